// Pictures of the table for a look by eye: the auction, the talon and the cards passed, trick
// play and the score sheet.
#include <utility>

#include "repaint_compare.h"
#include "repaint_truth.h"
#include "second_program.h"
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

// A negative total carries its minus inside its box, as plain to read as the digits: "-105"
// leaves the box's frame as "105" has it.
TEST_F(ThouSnapshot, NegativeTotalShowsItsSign) {
  start(51);
  int* totals = thou_totals(g);
  auto frame = [&](int x0, int y0) {
    std::vector<plat::Color> px;
    for (int y = y0 + 2; y < y0 + 20; ++y)
      for (int x = x0 - 10; x < x0 - 7; ++x) px.push_back(hg.canvas().pixel(x, y));
    return px;
  };
  totals[0] = 105;
  totals[1] = 5;
  thou_draw_bids(g);
  const auto frame0 = frame(472, 40), frame1 = frame(684, 126);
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
  EXPECT_TRUE(bright(472 - 4, 40 + 8));
  EXPECT_TRUE(bright(684 - 4, 126 + 8));
  EXPECT_FALSE(bright(157 - 4, 340 + 8));
  EXPECT_TRUE(frame(472, 40) == frame0) << "the minus of -105 covers the box's frame";
  EXPECT_TRUE(frame(684, 126) == frame1) << "the minus of -5 reaches past its digit's gap";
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

// The sheet after a deal is scored equals its repaint, in this program and in another one the
// sheet is restored into: each notice written under it (a failed contract and three empty
// deals can come together) and each barrel picture, crossed when the player fell off.
TEST_F(ThouRepaint, ScoredSheetIsRepaintedWithItsNoticesAndBarrels) {
  const std::pair<const char*, DealToScore> cases[] = {
      {"a failed contract and three empty deals",
       {{200, 100, 300}, {100, 0, 0}, {90, 20, 0}, {0, 0, 0}, {0, 0, 2}}},
      {"three empty deals alone",
       {{200, 100, 300}, {0, 110, 0}, {10, 110, 0}, {0, 0, 0}, {0, 0, 2}}},
      {"a jump on the barrel", {{870, 0, 0}, {0, 100, 0}, {25, 100, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"three deals on the barrel fall off",
       {{880, 0, 0}, {0, 100, 0}, {10, 100, 10}, {3, 0, 0}, {0, 0, 0}}},
      {"a contract failed on the barrel",
       {{880, 0, 0}, {120, 0, 0}, {90, 20, 10}, {1, 0, 0}, {0, 0, 0}}},
      {"a contract made on the barrel wins",
       {{0, 880, 0}, {0, 120, 0}, {0, 130, 0}, {0, 1, 0}, {0, 0, 0}}},
  };
  RepaintTruth truth(hg);
  std::unique_ptr<HeadlessGame> other = launch_second_program(680, 370);
  GameState& o = other->game();
  std::snprintf(o.seat_name, sizeof o.seat_name, "%s", g.seat_name);
  std::snprintf(o.player_name, sizeof o.player_name, "%s", g.player_name);
  for (const auto& [what, deal] : cases) {
    SCOPED_TRACE(what);
    truth.pause_checks(true);
    start(5);
    lay_deal_to_score(g, deal);
    g.bid_limits[0] = 8;
    thou_end_deal(g);
    g.advance_flag = 1;
    g.deal_phase = 1;
    truth.pause_checks(false);
    truth.check(what);
    ASSERT_TRUE(thou_save_game(g, "sheet.mmr").ok);
    ASSERT_TRUE(thou_load_game(o, "sheet.mmr").ok);
    EXPECT_EQ(repaint_difference(hg, *other, "thousand_sheet_restored"), "");
  }
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
  hg.snapshot("thousand_sheet_barrel_won");
}

// When the computer names the human's contract in Test mode, the plaque shows the contract,
// as a repaint of the trick play that follows shows it, and not the bid under it.
TEST_F(ThouRepaint, ContractNamedForTheHumanReplacesItsBid) {
  RepaintTruth truth(hg);
  bool seen = false;
  for (int seed = 1; seed <= 40 && !seen; ++seed) {
    truth.pause_checks(true);
    start(seed);
    thou_set_mode(g, MODE_TEST);
    click_deal();
    g.thou_dealer = 1;
    g.deal_phase = 3;
    g.advance_flag = 0;
    g.thou_bids[0] = g.thou_bids[1] = 95;
    g.thou_bids[2] = 100;
    g.thou_passed[0] = g.thou_passed[1] = 1;
    g.thou_passed[2] = 0;
    g.thou_passes = 2;
    thou_redraw(g);
    thou_end_auction(g);
    if (g.deal_phase != 6 || g.contracts[2] == 100) continue;
    seen = true;
    truth.pause_checks(false);
    truth.check("the human's contract named, seed " + std::to_string(seed));
  }
  ASSERT_TRUE(seen);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

// A deal after one whose auction was over shows the human's opening bid on its plaque, as a
// repaint does, also when the human opens on the barrel and both computers raise over it (the
// plaque was drawn while the last deal's passes still counted, and stayed bare).
TEST_F(ThouRepaint, OpeningBidShowsAfterAFinishedAuction) {
  RepaintTruth truth(hg);
  int raised = 0;
  for (int seed = 1; seed <= 60 && raised < 3; ++seed) {
    truth.pause_checks(true);
    start(seed);
    g.thou_dealer = 1;
    g.thou_barrel_deals[2] = 1;
    g.thou_passes = 2;
    g.thou_passed[0] = g.thou_passed[2] = 1;
    thou_deal(g, 70, 490);
    if (g.thou_passes != 0) continue;
    ++raised;
    truth.pause_checks(false);
    truth.check("both computers raised, seed " + std::to_string(seed));
  }
  ASSERT_EQ(raised, 3);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

// The speed gauge is laid as a repaint lays it, over the sound marker it touches; on the score
// sheet, which shows no gauge, a click there changes the speed and draws nothing.
TEST_F(ThouRepaint, SpeedClicksLayTheGaugeAsARepaintDoes) {
  RepaintTruth truth(hg);
  start(5);
  const int speed = g.game_speed;
  click(560, 505);
  truth.check("slower");
  click(560, 360);
  truth.check("faster");
  EXPECT_EQ(g.game_speed, speed);
  thou_restart_match(g);
  ASSERT_TRUE(thou_sheet_up(g));
  click(560, 360);
  truth.check("faster on the sheet");
  EXPECT_GT(g.game_speed, speed);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

// The score sheet shows no sound marker: a click on its place switches the sound and draws
// nothing over the sheet.
TEST_F(ThouRepaint, SoundClickOnTheSheetDrawsNoMarker) {
  RepaintTruth truth(hg);
  truth.pause_checks(true);
  start(5);
  lay_deal_to_score(g, {{200, 100, 300}, {100, 0, 0}, {120, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  g.bid_limits[0] = 8;
  thou_end_deal(g);
  g.advance_flag = 1;
  g.deal_phase = 1;
  truth.pause_checks(false);
  const int sound = g.sound_on;
  click(505, 545);
  ASSERT_TRUE(thou_sheet_up(g));
  truth.check("sound switched on the sheet");
  EXPECT_NE(g.sound_on, sound);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

// Player 0's hand is laid after its lead marker, in a repaint as in play: its erase stops short
// of the marker, which stays whole (it lost two columns, and only some steps laid it again).
TEST_F(ThouRepaint, PlayerZerosLeadMarkerStaysWhole) {
  start(5);
  g.deal_phase = 7;
  g.advance_flag = 0;
  g.leader = 0;
  g.contracts[0] = 120;
  thou_redraw(g);
  auto marker = [&] {
    std::vector<int> px;
    for (int y = 102; y < 128; ++y)
      for (int x = 300; x < 336; ++x) {
        const plat::Color c = hg.canvas().pixel(x, y);
        px.push_back(c.r << 16 | c.g << 8 | c.b);
      }
    return px;
  };
  const std::vector<int> repainted = marker();
  draw_game_picture(g, 105, 308, 102);
  EXPECT_EQ(marker(), repainted);
}

} // namespace
