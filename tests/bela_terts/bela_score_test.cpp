// Settling a Bela deal: hanging points, the lost hand, ties, the totals and the full sheet.
#include <vector>

#include "bela_test_util.h"
#include "table/draw.h"

using namespace belatest;

namespace {

class BelaScore : public BelaTable {
protected:
  std::vector<DrawCall> log;
  void deal_result(int d0, int d1, int chooser) {
    g.bela_score_sheet[2 * g.deal_no] = d0;
    g.bela_score_sheet[2 * g.deal_no + 1] = d1;
    g.bela_chooser[0] = chooser == 0;
    g.bela_chooser[1] = chooser == 1;
    log.clear();
    set_draw_log(&log);
    bela_score_deal(g);
    set_draw_log(nullptr);
  }
  bool wrote(const std::string& text) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text) return true;
    return false;
  }
  int row(int r, int side) const { return g.bela_score_sheet[2 * r + side]; }
};

TEST_F(BelaScore, TakerWithFewerPointsLosesTheHand) {
  deal_result(80, 82, 0);
  EXPECT_EQ(row(0, 0), 0);
  EXPECT_EQ(row(0, 1), 162);
  EXPECT_EQ(g.bela_score_sheet[39], 162);
  EXPECT_TRUE(wrote("Trump chooser   82 : 80"));
  EXPECT_TRUE(wrote("lose the hand"));
  EXPECT_EQ(g.deal_no, 1);
}

TEST_F(BelaScore, TiesHangAndArePaidOut) {
  deal_result(81, 81, 0);
  EXPECT_EQ(g.bela_hanging, -162); // the human did not choose the trump
  EXPECT_TRUE(wrote("GAME"));
  EXPECT_TRUE(wrote("HANGS"));

  struct Case {
    int hanging, d0, d1, row0, row1;
  };
  const Case cases[] = {{162, 100, 62, 262, 62}, {162, 62, 100, 143, 181}};
  for (const Case& c : cases) {
    for (int& v : g.bela_score_sheet) v = 0;
    g.deal_no = 0;
    g.bela_hanging = c.hanging;
    deal_result(c.d0, c.d1, -1);
    EXPECT_EQ(row(0, 0), c.row0);
    EXPECT_EQ(row(0, 1), c.row1);
    EXPECT_EQ(g.bela_hanging, 0);
  }
}

TEST_F(BelaScore, BothPastFiveHundredCountsOnlyTheHumansGame) {
  g.bela_score_sheet[38] = g.bela_score_sheet[39] = 450;
  deal_result(60, 70, 0);
  EXPECT_EQ(g.bela_games_won[1], 1);
  EXPECT_EQ(g.bela_games_won[0], 0);
  EXPECT_TRUE(wrote("VICTORY"));
  // The won game's sheet stays, for a repaint to show, until the next deal starts a new one.
  EXPECT_EQ(g.bela_score_sheet[39], 520);
  bela_deal(g, 100, 480);
  EXPECT_EQ(g.bela_score_sheet[38], 0);
  EXPECT_EQ(g.bela_score_sheet[39], 0);
}

TEST_F(BelaScore, LostHandThatWinsTheGameEndsIt) {
  g.bela_score_sheet[38] = 400;
  deal_result(90, 72, 1);
  EXPECT_EQ(g.bela_games_won[0], 1);
  // The won game's total stands on its sheet until the next deal.
  EXPECT_EQ(g.bela_score_sheet[38], 562);
  EXPECT_TRUE(wrote("VICTORY"));
  EXPECT_FALSE(wrote("lose the hand"));
}

TEST_F(BelaScore, FullSheetScrollsAndKeepsTheTotals) {
  for (int r = 0; r < 19; ++r) {
    g.deal_no = r;
    deal_result(10 + r, 11 + r, -1);
  }
  EXPECT_EQ(g.deal_no, 18);
  EXPECT_EQ(g.bela_score_sheet[38], 19 * 10 + 171);
  EXPECT_EQ(g.bela_score_sheet[39], 19 * 11 + 171);
  EXPECT_EQ(row(0, 0), 11); // the first row scrolled away
  EXPECT_EQ(row(17, 0), 28);
  EXPECT_EQ(row(18, 0), 0);
  // The settled full sheet waits for the next deal as a sound state.
  g.deal_phase = 1;
  g.advance_flag = 1;
  g.play_mode = MODE_TRUE;
  g.game_speed = 14;
  EXPECT_EQ(bela_check_state(g), "");
  // The sheet on the table shows the latest 13 rows above the totals.
  EXPECT_TRUE(wrote("28"));
  EXPECT_FALSE(wrote("15"));
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Text && c.what != "361" && c.what != "380") {
      EXPECT_LT(c.y, 360) << c.what;
    }
}

} // namespace
