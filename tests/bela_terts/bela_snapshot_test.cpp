// Pictures of the Bela table for a look by eye: bidding, the meld list, trick play, the score
// sheet and the victory banner.
#include <QImage>

#include "bela_test_util.h"
#include "platform/canvas_impl.h"
#include "repaint_truth.h"

using namespace belatest;

namespace {

using BelaSnapshot = BelaTable;

TEST_F(BelaSnapshot, ThroughADeal) {
  g.sound_on = 1;
  int seed = 1;
  for (; seed < 100; ++seed) {
    start(seed);
    if (g.deal_phase == 3 && g.leader == 1) break;
  }
  hg.snapshot("bela_bidding_round1");
  click(300, 280); // pass
  if (g.deal_phase == 5 && g.advance_flag) {
    hg.snapshot("bela_bidding_round2");
    bela_repaint(g);
    hg.snapshot("bela_bidding_round2_repainted");
  }

  // The meld list waits for the human.
  fixed_play("7s 8s 9s Ad Kd", "Tc Jc Qc Kc 7h", 3, 0);
  g.bt_stock_list[18] = card("8h");
  g.bt_talon_list[0] = card("9d") - 1;
  bela_declare_melds(g, 0, -1);
  g.deal_phase = 7;
  bela_repaint(g);
  hg.snapshot("bela_meld_list");
  click(400, g.meld_rows + 39 + 19 * 2 + 5);
  hg.snapshot("bela_trick_play");

  // Trick play in Sharper, the computer's cards face up.
  g.play_mode = MODE_SHARPER;
  g.trick_no = 4;
  bela_repaint(g);
  hg.snapshot("bela_trick_play_sharper");

  // The last trick ends the deal: the score sheet.
  fixed_play("7s", "As", 3, 1);
  g.bela_score_sheet[38] = 120;
  g.bela_score_sheet[39] = 140;
  click_card(card("As"));
  hg.snapshot("bela_score_sheet");
  bela_repaint(g);
  hg.snapshot("bela_score_sheet_repainted");

  // A game won: the victory banner over the sheet.
  fixed_play("7s", "As", 3, 1);
  g.bela_score_sheet[39] = 480;
  click_card(card("As"));
  hg.snapshot("bela_victory");
}

// The seven-exchange offer names its two choices where they are clicked; either answer
// leaves no part of the offer on the table.
TEST_F(BelaSnapshot, SevenExchangeOffer) {
  for (long seed = 1; seed < 2000 && g.seven_exchange == 0; ++seed) {
    start(seed);
    if (g.deal_phase == 3) click(300, 280);
  }
  ASSERT_NE(g.seven_exchange, 0);
  hg.snapshot("bela_seven_offer");
  const std::string offer = saved("offer.mmr");
  // The panel's area after the answer equals a repaint of the same state.
  const QRect panel(255, 185, 196, 78);
  for (const int x : {320, 370}) { // Take, Keep
    ASSERT_TRUE(bela_load_game(g, "offer.mmr").ok);
    bela_repaint(g);
    click(x, 270);
    ASSERT_EQ(g.seven_exchange, 0);
    const QImage after = hg.canvas().impl().image.copy(panel);
    bela_repaint(g);
    EXPECT_TRUE(after == hg.canvas().impl().image.copy(panel)) << "answer at x " << x;
  }
  hg.snapshot("bela_seven_answered");
}

// The BELA offer: the word, the points and the trump sign apart; when the pair's cards are
// gone from both hands without a call, the offer goes whole.
TEST_F(BelaSnapshot, BelaOffer) {
  fixed_play("7s 8s 7h 8h 9d", "Kh Qh 9s 7d Td", 3, 1);
  g.bela_bela_pending = 1;
  bela_repaint(g);
  hg.snapshot("bela_bela_offer");
  // The human plays the king and the queen without calling: the offer goes when both are gone.
  for (const char* c : {"9s", "Kh", "Qh"})
    if (g.deal_phase == 8) click_card(card(c));
  ASSERT_EQ(g.deal_phase, 8);
  ASSERT_EQ(g.bela_bela_pending, 0);
  const QRect offer(185, 270, 140, 80);
  const QImage after = hg.canvas().impl().image.copy(offer);
  bela_repaint(g);
  EXPECT_TRUE(after == hg.canvas().impl().image.copy(offer));
}

// The computer's lead after a trick it won lies where a repaint draws it.
TEST_F(BelaSnapshot, ComputerLeadStandsWhereARepaintDrawsIt) {
  fixed_play("As 7h 8d", "7s 8h 9d", 0, 1);
  click_card(card("7s"));
  ASSERT_EQ(g.leader, 0);
  ASSERT_NE(g.trick_values[0], 0);
  const QRect table_cards(5, 120, 130, 145);
  const QImage after = hg.canvas().impl().image.copy(table_cards);
  bela_repaint(g);
  EXPECT_TRUE(after == hg.canvas().impl().image.copy(table_cards));
}

} // namespace

namespace {

// Whether the whole table equals a full repaint of the same state, as the table check sees it.
bool table_is_repaint(HeadlessGame& hg) {
  hg.game().table_closed = 0; // on the table, as the shell launches it
  RepaintTruth truth(hg);
  truth.check("after the step");
  return truth.faults().empty() ? true : (ADD_FAILURE() << truth.report(), false);
}

// The score sheet shows no speed or sound controls: clicks on their places draw nothing over
// the sheet and change nothing.
TEST_F(BelaSnapshot, ScoreSheetTakesNoControlClicks) {
  fixed_play("7s", "As", 3, 1);
  g.bela_bid_stage = 1; // the deal was taken
  bela_repaint(g);
  click_card(card("As"));
  ASSERT_EQ(g.deal_phase, 1);
  const int speed = g.game_speed, sound = g.sound_on;
  const std::pair<int, int> spots[] = {{570, 370}, {570, 515}, {700, 550}};
  for (const auto& [x, y] : spots) {
    click(x, y);
    EXPECT_TRUE(table_is_repaint(hg)) << "click at " << x << ", " << y;
  }
  EXPECT_EQ(g.game_speed, speed);
  EXPECT_EQ(g.sound_on, sound);
  // The next deal shows the controls again, and they take clicks.
  click_deal();
  ASSERT_EQ(g.deal_phase, 3);
  click(700, 550);
  EXPECT_NE(g.sound_on, sound);
}

// The computer leads while the human's meld list waits: its card lies on the table at once,
// where a repaint draws it, and stays there after the human's answer.
TEST_F(BelaSnapshot, ComputerLeadShowsWhileTheMeldListWaits) {
  fixed_play("As Ks 7h 8d 9d 7c 8c 9c Ac", "Tc Jc Qc Kc 9h 8h 7d 8s 9s", 3, 0);
  g.bt_talon_list[0] = card("Th") - 1;
  g.bt_talon_list[1] = card("Ah") - 1;
  g.bt_stock_list[18] = card("Ah");
  g.trick_no = 0;
  g.deal_phase = 7; // the table as the bidding leaves it
  bela_repaint(g);
  bela_start_play(g);
  ASSERT_EQ(g.deal_phase, 7);
  ASSERT_GT(g.meld_rows, 0);
  ASSERT_NE(g.trick_values[0], 0);
  EXPECT_TRUE(table_is_repaint(hg));
  hg.snapshot("bela_lead_while_melds_wait");
  click(400, g.meld_rows + 39 + 5); // the list's first row
  ASSERT_EQ(g.deal_phase, 8);
  EXPECT_TRUE(table_is_repaint(hg));
}

} // namespace
