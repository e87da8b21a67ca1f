// Pictures of the table for a look by eye: the auction, the talon and the cards passed, trick
// play and the score sheet.
#include "repaint_truth.h"
#include "thou_test_util.h"

using namespace thoutest;

namespace {

using ThouSnapshot = ThouTable;

TEST_F(ThouSnapshot, AuctionTalonTricksAndSheet) {
  start(51);
  g.thou_dealer = 0;
  g.deal_no = 0;
  thou_deal(g, 70, 490);
  hg.snapshot("thousand_auction");

  // The human declares and passes its two cards.
  g.deal_phase = 3;
  g.advance_flag = 0;
  g.thou_bids[0] = 95;
  g.thou_bids[1] = 100;
  g.thou_bids[2] = 120;
  g.thou_passed[0] = g.thou_passed[1] = 1;
  g.thou_passes = 2;
  thou_end_auction(g);
  hg.snapshot("thousand_talon");
  click_card(held(g, 2).back());
  ASSERT_EQ(held(g, 2).size(), 9u);
  hg.snapshot("thousand_passing");
  click_card(held(g, 2).back());
  ASSERT_EQ(held(g, 2).size(), 8u);
  hg.snapshot("thousand_contract");
  click_confirm();
  ASSERT_GT(g.contracts[2], 0);
  click_card(held(g, 2).front());
  hg.snapshot("thousand_trick");
  thou_redraw(g);
  hg.snapshot("thousand_trick_repainted");

  // Demo plays the deal out to the score sheet.
  thou_set_mode(g, MODE_TEST);
  click(700, 100);
  for (int i = 0; i < 40 && !(g.deal_phase == 7 && g.bid_limits[0] == 3); ++i) {
    if (g.deal_phase == 1 || (g.deal_phase == 2 && !g.advance_flag))
      click_deal();
    else
      click(700, 100);
  }
  hg.snapshot("thousand_test_mode");
  for (int i = 0; i < 40 && g.deal_phase != 1; ++i) click(700, 100);
  hg.snapshot("thousand_score_sheet");
  thou_redraw(g);
  hg.snapshot("thousand_score_sheet_repainted");
}

// A negative total carries its minus inside its box, as plain to read as the digits.
TEST_F(ThouSnapshot, NegativeTotalShowsItsSign) {
  start(51);
  int* totals = thou_totals(g);
  totals[0] = -105;
  totals[1] = -5;
  totals[2] = 105;
  thou_draw_bids(g);
  hg.snapshot("thousand_negative_totals");
  auto bright = [&](int x, int y) {
    const plat::Color c = hg.canvas().pixel(x, y);
    return c.r > 200 && c.g > 200 && c.b < 120;
  };
  // The sign sits left of the first digit, midway up the digits; the positive total has none.
  EXPECT_TRUE(bright(472 - 5, 40 + 8));
  EXPECT_TRUE(bright(684 - 5, 126 + 8));
  EXPECT_FALSE(bright(157 - 5, 340 + 8));
}

} // namespace

namespace {

class ThouRepaint : public ThouTable {
protected:
  void SetUp() override {
    hg.form().activate();
    hg.form().mouse_down(680, 370);
    ASSERT_EQ(g.game_id, GAME_THOUSAND);
    ThouTable::SetUp();
  }
};

// Each deal's table equals a full repaint of it: the names are written once (not over
// themselves, nor over the speed panel) and the prompt line keeps its message whole above the
// human's hand.
TEST_F(ThouRepaint, DealsLeaveWhatARepaintShows) {
  RepaintTruth truth(hg);
  for (int seed = 1; seed <= 6; ++seed) {
    start(seed * 7919);
    truth.check("dealt, seed " + std::to_string(seed));
  }
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

} // namespace
