// The human's clicks at the table: the amount bar, Check and Call, the raise cap, Limit
// raises, the minimum bet, the betting-structure rows and the large table's right edge.
#include <algorithm>
#include <utility>

#include "holdem_table_util.h"
#include "poker/poker_limits.h"

using namespace holdemtest;

namespace {

class HoldemHuman : public HoldemEightSeats {};

TEST_F(HoldemHuman, AmountBarEndsStartTheEntryWithTheLargestAndSmallestBet) {
  ASSERT_EQ(g.bet_structure, 3);
  click(390, 194);
  ASSERT_EQ(g.table_phase, 10);
  EXPECT_EQ(g.entry_amount, max_bet());
  click(400, 370); // clear
  EXPECT_EQ(g.entry_amount, 0);
  click(195, 194);
  EXPECT_EQ(g.entry_amount, g.big_blind);
}

TEST_F(HoldemHuman, CheckButtonOnViewCountsAsACheck) {
  ASSERT_LT(g.round_bets[9], top());
  g.shown_button = 769;
  holdem_human_action(g, 250, 345);
  // The pass after the human may have moved on; what the human did is what counts.
  EXPECT_TRUE(g.last_action[9] == 1 || g.hand_over == 1 || g.poker_street > 0);
  EXPECT_EQ(g.human_action_count, 1);
}

// Only Limit caps a round at four bets; there the Raise button says so and books nothing. Pot
// Limit and No Limit keep the raising open, whatever cap a Limit table left behind.
TEST_F(HoldemHuman, OnlyLimitStopsTheRaisingAtFourBets) {
  for (int structure : {1, 2, 3}) {
    SCOPED_TRACE(structure);
    g.bet_structure = structure;
    g.raise_cap = 4;
    g.table_phase = 1;
    g.cash[9] = 100000;
    for (int s = 0; s < 4; ++s) g.bets_this_round[s] = 1;
    for (int s = 4; s < 10; ++s) g.bets_this_round[s] = 0;
    const int bet = g.round_bets[9];
    const size_t boxes = hg.platform().boxes.size();
    holdem_human_action(g, structure == 1 ? 350 : 300, 250);
    EXPECT_EQ(g.round_bets[9] == bet && g.table_phase < 10, structure == 1);
    EXPECT_EQ(hg.platform().boxes.size() > boxes, structure == 1) << "the refusal's word";
    if (structure != 1) {
      ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11) << "the raise entry opens";
      g.table_phase = g.phase_before_raise;
    }
  }
}

TEST_F(HoldemHuman, LimitRaisesByTheBigBlindThenByTwoFromTheTurn) {
  for (int street : {0, 2}) {
    g.bet_structure = 1;
    g.bet_structures_on = 1;
    g.raise_cap = 999;
    g.poker_street = street;
    g.table_phase = street == 0 ? 1 : 4;
    g.hand_over = 0;
    for (int& b : g.bets_this_round) b = 0;
    g.cash[9] = 100000;
    const int before_top = top();
    poker_enter_bet(g, street == 0 ? 10 : 11, 215, 270);
    if (street == 0) {
      EXPECT_EQ(g.round_bets[9], before_top + g.big_blind);
    } else {
      EXPECT_EQ(g.round_bets[9], before_top + 2 * g.big_blind);
    }
    if (g.hand_over != 0) break;
  }
}

TEST_F(HoldemHuman, RaiseBelowTheBigBlindShowsTheMinimumAndBooksNothing) {
  const int bet = g.round_bets[9];
  log.clear();
  EXPECT_EQ(holdem_apply_human_bet(g, 10, 30, max_bet()), 30);
  EXPECT_EQ(g.round_bets[9], bet);
  ASSERT_EQ(drawn("min_bet1.bmp").size(), 1u);
  EXPECT_TRUE(wrote("40"));
  // The figure stands on the notice (130 x 45), under its caption, not on the felt beside it.
  auto at = std::find_if(log.begin(), log.end(),
                         [](const DrawCall& c) { return c.what == "min_bet1.bmp"; });
  const DrawCall notice = *at;
  at = std::find_if(at, log.end(),
                    [](const DrawCall& c) { return c.kind == DrawCall::Text && c.what == "40"; });
  ASSERT_NE(at, log.end());
  EXPECT_GE(at->x, notice.x);
  EXPECT_LE(at->x + 20, notice.x + 130);
  EXPECT_GE(at->y, notice.y + 20);
  EXPECT_LE(at->y, notice.y + 30);
}

// A raise at least the big blind but short of the last full raise is refused: nothing is
// booked, the human keeps his turn on the raise panel and no computer seat acts on it.
TEST_F(HoldemHuman, RaiseShortOfTheLastFullRaiseIsRefusedAndNobodyAnswersIt) {
  ASSERT_EQ(g.bet_structure, 3);
  g.bet_structures_on = 1;
  g.cash[9] = 100000;
  click(195, 194); // the amount bar's low end: the big blind
  ASSERT_EQ(g.table_phase, 10);
  g.last_full_raise = 10 * g.big_blind;
  g.entry_amount = 2 * g.big_blind;
  const int bet = g.round_bets[9], bets = g.bets_this_round[9];
  int acted[9];
  for (int s = 0; s < 9; ++s) acted[s] = g.last_action[s];
  click(285, 350); // confirm
  EXPECT_EQ(g.round_bets[9], bet);
  EXPECT_EQ(g.bets_this_round[9], bets) << "a refused raise counted as the human's bet";
  EXPECT_EQ(g.table_phase, 10);
  for (int s = 0; s < 9; ++s) EXPECT_EQ(g.last_action[s], acted[s]) << "seat " << s << " acted";
}

TEST_F(HoldemHuman, StructureRowsOverlapAndRestartTheGame) {
  g.bet_structure = 3;
  click(700, 236);
  EXPECT_EQ(g.bet_structure, 2) << "Limit, then Pot Limit";
  EXPECT_EQ(g.poker_street, 0);
  EXPECT_EQ(g.hand_over, 0);
}

TEST_F(HoldemHuman, LargeTableRightEdgeReachesTheGaugeAndTheSoundIcon) {
  hg.platform().screen_w = 1280;
  large_layout();
  g.game_speed = 24;
  click(960, 665); // low on the right edge: the slow end of the gauge
  EXPECT_LT(g.game_speed, 24);
  g.sound_on = 0;
  click(960, 500); // lower still on the far right: the sound icon
  EXPECT_EQ(g.sound_on, 1);
}

// The human has called; a computer then pushed all in for less than a full raise. The human
// may call the extra or fold, not raise: the Raise button, the raise shortcut and the amount
// bar book nothing and say why.
TEST_F(HoldemHuman, AfterAShortAllInTheHumanWhoActedMayOnlyCallOrFold) {
  int pusher = -1;
  for (int s = 0; s < 9 && pusher < 0; ++s)
    if (g.seat_out[s] == 0 && g.folded[s] == 0) pusher = s;
  ASSERT_GE(pusher, 0);
  const int called = top();
  g.round_bets[9] = called;
  g.last_action[9] = 5;
  g.cash[pusher] = g.round_bets[pusher] = called + g.big_blind / 2;
  holdem_set_all_in(g, pusher);
  g.to_act[9] = 1;
  for (auto [x, y] : {std::pair{300, 250}, std::pair{300, 350}, std::pair{390, 194}}) {
    const size_t boxes = hg.platform().boxes.size();
    click(x, y);
    EXPECT_NE(g.table_phase, 10) << x << "," << y;
    EXPECT_EQ(g.round_bets[9], called) << x << "," << y;
    // The Raise says why it does nothing.
    ASSERT_EQ(hg.platform().boxes.size(), boxes + 1) << x << "," << y;
    EXPECT_EQ(hg.platform().boxes.back().caption, "Raise");
  }
  click(250, 345); // call
  EXPECT_TRUE(g.round_bets[9] == called + g.big_blind / 2 || g.hand_over != 0);
}

// Where checking is free no Fold is offered: Check takes its place, and the human keeps his
// hand.
TEST_F(HoldemHuman, FoldWhereCheckingIsFreeChecks) {
  g.round_bets[9] = top();
  const int street = g.poker_street;
  click(250, 365);
  EXPECT_EQ(g.folded[9], 0);
  EXPECT_TRUE(g.last_action[9] == 1 || g.poker_street != street || g.hand_over != 0);
}

// The first hand at a table whose seat 0 is empty: the dealer mark moves to the small blind's
// seat, so the button is drawn and the blinds read "Blind", not "Open 20" and a blank.
TEST_F(HoldemTable, FirstHandWithSeatZeroEmptyShowsTheButtonAndTheBlinds) {
  hg.platform().screen_w = 1280;
  g.table_seats = 6;
  g.table_request = 0;
  g.session_on = 0;
  log.clear();
  holdem_new_session(g);
  ASSERT_EQ(g.seat_out[0], 1);
  EXPECT_EQ(g.dealer, 1) << "the small blind's seat";
  EXPECT_FALSE(drawn("f_hand2.bmp").empty()) << "the dealer button";
  // Cell 5 of the action strip, 37 pixels a cell, reads "Blind".
  int blinds = 0;
  for (const DrawCall& c : drawn("bets.bmp")) blinds += c.sx == 5 * 37 ? 1 : 0;
  EXPECT_EQ(blinds, 2) << "both blinds";
}

// Heads-up the human on the button posts the small blind and opens; the button is drawn at
// his seat and the computer's big blind reads "Blind".
TEST_F(HoldemTable, HeadsUpTheButtonIsTheSmallBlinds) {
  g.table_seats = 2;
  g.table_request = 0;
  g.session_on = 0;
  holdem_new_session(g);
  ASSERT_EQ(g.dealer, 4) << "the computer's button first";
  while (g.hand_over == 0) holdem_human_action(g, 265, 365);
  log.clear();
  holdem_next_hand(g);
  ASSERT_EQ(g.dealer, 9);
  EXPECT_EQ(g.round_bets[9], g.big_blind / 2);
  EXPECT_EQ(g.round_bets[4], g.big_blind);
  EXPECT_EQ(g.to_act[9], 1);
  EXPECT_FALSE(drawn("f_hand2.bmp").empty()) << "the dealer button";
  int blinds = 0;
  for (const DrawCall& c : drawn("bets.bmp")) blinds += c.sx == 5 * 37 ? 1 : 0;
  EXPECT_GE(blinds, 1) << "the computer's big blind";
  hg.snapshot("holdem_heads_up_800");
}

} // namespace
