// The betting-round driver's cases and the computer seats' decisions and bet sizes, with the
// engine's chance scripted where a decision draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "holdem_engine_util.h"
#include "poker/poker_limits.h"
#include "table/services.h"

using namespace engine_test;

namespace {

void script(std::vector<int> values) {
  holdem_script_random(values.data(), static_cast<int>(values.size()));
}

TEST(EngineBetSize, RoundBetTable) {
  const int cases[][2] = {{49, 50},   {50, 100},  {149, 100}, {150, 150}, {179, 150},
                          {180, 200}, {220, 200}, {221, 200}, {250, 250}, {280, 300},
                          {520, 500}, {521, 550}, {579, 550}, {580, 600}, {1990, 2000}};
  for (const auto& c : cases) EXPECT_EQ(holdem_round_bet(c[0]), c[1]) << c[0];
}

TEST(EngineDriver, HumanFoldedAndOneSeatLeftMarksItAsCalling) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  g.folded[2] = 1;
  g.to_act[5] = 1;
  g.folded[9] = 1;
  g.to_act[9] = 1;
  g.round_bets[5] = 40;
  poker_betting_round(g, 100);
  EXPECT_EQ(g.last_action[5], 5);
  EXPECT_EQ(g.to_act[9], 0);
  EXPECT_EQ(g.round_bets[5], 40) << "no seat acts";
}

TEST(EngineDriver, PassAfterTheHumanDoesNothingWhileTheFirstPassStands) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  g.to_act[2] = g.to_act[5] = 1;
  g.driver_pass_mark = 1;
  poker_betting_round(g, 4);
  EXPECT_EQ(g.to_act[2], 1);
  EXPECT_EQ(g.to_act[5], 1);
}

TEST(EngineDriver, FirstPassLeavesTheSeatsBeforeTheTurnSeatAlone) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  holdem_post_blinds(g); // seat 2 small blind, 5 big blind
  g.to_act[2] = g.to_act[5] = g.to_act[9] = 1;
  g.round_bets[9] = 40;
  g.last_action[2] = 0; // as a seat the pass must not record as folded
  g.turn_seat = 5;
  // The human still has chips behind: a pass for the human out runs as a first pass.
  poker_betting_round(g, 100);
  EXPECT_EQ(g.to_act[2], 1);
  EXPECT_EQ(g.to_act[5], 0);
  EXPECT_EQ(g.folded[2], 0);
}

TEST(EngineDecision, TexasShouldPlayThresholds) {
  struct Case {
    int street, P, S, style3, r, raises, expected;
  };
  const Case cases[] = {
      {0, 5, 0, 6, 4, 0, 0},     // weak pre-flop, t 10: 6 + 4 is not above
      {0, 5, 0, 6, 5, 0, 1},     // 6 + 5 is
      {0, 5, 0, 0, 5, 0, 0},     // the tactic slider at 0: r alone against 10
      {3, 100, 700, 0, 1, 0, 0}, // a river draw on a weak hand: t 1
      {3, 100, 700, 0, 2, 0, 1}, {0, 112, 0, 5, 1, 0, 0}, // ace high, nobody in: t 6
      {0, 112, 0, 5, 2, 0, 1},   {0, 112, 0, 5, 5, 3, 0}, // ace high against three callers: t 14
  };
  for (const Case& c : cases) {
    Table t;
    GameState& g = t.g();
    two_computer_table(g);
    g.poker_street = c.street;
    g.pairs.score[2] = c.P;
    g.straights.score[2] = c.S;
    g.profiles[2].style3 = c.style3;
    g.raises = c.raises;
    script({c.r});
    EXPECT_EQ(holdem_texas_should_play(g, 2), c.expected)
        << "street " << c.street << " P " << c.P << " r " << c.r;
  }
}

TEST(EngineDecision, OmahaShouldPlayStartsWithoutADraw) {
  Table t(GAME_OMAHA);
  GameState& g = t.g();
  two_computer_table(g);
  g.pairs.score[2] = 100; // weak, no draws: pre-flop the cell 9 halves to 4
  script({4});
  EXPECT_EQ(holdem_omaha_should_play(g, 2), 0);
  script({5});
  EXPECT_EQ(holdem_omaha_should_play(g, 2), 1);
}

TEST(EngineDecision, ShouldRaiseOnTheTurnUsesTheTurnRuleAlone) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  g.poker_street = 2;
  g.pairs.score[2] = 650; // the river rule would want more than 799
  script({6});
  EXPECT_EQ(holdem_should_raise(g, 2, 1), 0);
  script({7});
  EXPECT_EQ(holdem_should_raise(g, 2, 1), 1);
  g.poker_street = 3;
  script({9});
  EXPECT_EQ(holdem_should_raise(g, 2, 1), 0);
}

TEST(EngineDecision, SmallBlindFoldsAWeakHandWithTheCheckSound) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  holdem_post_blinds(g);
  g.pairs.score[2] = 50;
  EXPECT_EQ(holdem_blind_preflop(g, 2, 200, 134), 1);
  EXPECT_EQ(g.folded[2], 1);
  EXPECT_EQ(g.action_sound, 1);
  EXPECT_EQ(g.to_act[2], 0);
}

TEST(EngineDecision, BigBlindWithAStrongHandRaises) {
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  holdem_post_blinds(g);
  g.round_bets[2] = 40; // the small blind completed
  g.pairs.score[5] = 250;
  g.pairs.score[9] = 300; // someone holds more: no escalation
  script({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(holdem_blind_preflop(g, 5, 200, 134), 1);
  EXPECT_GT(g.round_bets[5], 40);
  EXPECT_EQ(g.last_action[5], 10);
  EXPECT_EQ(g.last_raiser, 5);
  EXPECT_EQ(g.to_act[2], 1);
  EXPECT_EQ(g.to_act[9], 1);
}

TEST(EngineDecision, UnopenedSeatChecksUnlessARaiseMakesItGiveUp) {
  for (int raise_seen : {0, 1}) {
    Table t;
    GameState& g = t.g();
    two_computer_table(g);
    g.poker_street = 1;
    for (int s : {2, 5, 9}) g.round_bets[s] = 40;
    g.to_act[2] = 1;
    g.raise_seen = raise_seen;
    g.pairs.score[2] = 100;
    script({0});
    holdem_act_unopened(g, 2, 134, 200, 0);
    EXPECT_EQ(g.last_action[2], raise_seen ? 0 : 1);
    EXPECT_EQ(g.folded[2], raise_seen);
    EXPECT_EQ(g.round_bets[2], 40);
    EXPECT_EQ(g.to_act[2], 0);
  }
}

TEST(EngineBetSize, LimitRaisesByOneBetBeforeTheTurnAndTwoAfter) {
  for (int street : {0, 2}) {
    Table t;
    GameState& g = t.g();
    two_computer_table(g, 1);
    g.poker_street = street;
    g.round_bets[2] = 40;
    g.round_bets[5] = 80;
    g.to_act[2] = 1;
    g.pairs.score[9] = 500; // the seat does not hold the best hand
    script({11});
    holdem_computer_raise(g, 2, 134, 200, 0, 0);
    EXPECT_EQ(g.round_bets[2], 80 + (street < 2 ? 40 : 80)) << "street " << street;
    EXPECT_EQ(g.last_action[2], 20);
    EXPECT_EQ(g.to_act[5], 1);
    EXPECT_EQ(g.to_act[2], 0);
  }
}

TEST(EngineBetSize, ASeatWithNothingBehindGoesAllInWithoutDividingByItsRest) {
  for (bool choose : {true, false}) {
    Table t;
    GameState& g = t.g();
    two_computer_table(g);
    g.poker_street = 1;
    g.allin_count = 1; // an earlier all-in of the hand
    g.cash[2] = 300;
    g.round_bets[2] = 300;
    g.round_bets[5] = 300;
    g.to_act[2] = 1;
    script({0, 0, 0, 0, 0, 0, 0, 0});
    if (choose)
      holdem_choose_raise(g, 2, 134, 200, 1, 0);
    else
      holdem_computer_raise(g, 2, 134, 200, 0, 0);
    EXPECT_NE(g.allin_info[2][0], 0);
    EXPECT_EQ(g.round_bets[2], 300);
  }
}

// On the flop the human bet 200 and seat 2 called; seat 5 then went all in for 260, a raise
// of 60 where a full raise is 200. Under Limit the same with a bet of 40 and an all-in of 60.
void short_all_in(GameState& g, int structure) {
  two_computer_table(g, structure);
  const bool limit = structure == 1;
  const int bet = limit ? 40 : 200, push = limit ? 60 : 260;
  g.big_blind = 40;
  g.raise_cap = limit ? 4 : 999;
  g.poker_street = 1;
  g.table_phase = 4;
  g.cash[5] = 40 + push;
  g.round_bets[9] = g.round_bets[2] = 40 + bet;
  g.round_bets[5] = 40 + push;
  g.street_base_bet = 40;
  g.last_full_raise = bet;
  g.last_action[9] = 10;
  g.bets_this_round[9] = 1;
  g.last_action[2] = 5;
  g.bets_this_round[5] = 1;
  holdem_set_all_in(g, 5);
  g.to_act[9] = g.to_act[2] = 1;
}

TEST(EngineShortAllIn, OnlySeatsThatHaveNotActedOrFaceAFullRaiseMayRaise) {
  for (int structure : {1, 3}) {
    SCOPED_TRACE(structure == 1 ? "Limit" : "No Limit");
    Table t;
    GameState& g = t.g();
    short_all_in(g, structure);
    EXPECT_FALSE(holdem_may_raise(g, 9)) << "the bettor";
    EXPECT_FALSE(holdem_may_raise(g, 2)) << "the caller";
    g.last_action[2] = -1;
    EXPECT_TRUE(holdem_may_raise(g, 2)) << "a seat yet to act";
    g.last_action[2] = 5;
    // An all-in that makes a full raise reopens the betting.
    g.cash[5] = g.round_bets[5] = g.round_bets[9] + g.last_full_raise;
    EXPECT_TRUE(holdem_may_raise(g, 9));
    EXPECT_TRUE(holdem_may_raise(g, 2));
  }
  // Before the flop the blinds have only posted: the big blind may raise a called pot.
  Table t;
  GameState& g = t.g();
  two_computer_table(g);
  holdem_post_blinds(g);
  g.round_bets[9] = 40;
  g.last_action[9] = 5;
  EXPECT_FALSE(holdem_acted_this_round(g, 5));
  EXPECT_TRUE(holdem_may_raise(g, 5));
  EXPECT_FALSE(holdem_may_raise(g, 9));
}

TEST(EngineShortAllIn, AComputerThatHasActedCallsInsteadOfRaising) {
  for (int structure : {1, 3}) {
    for (bool choose : {true, false}) {
      SCOPED_TRACE(std::string(structure == 1 ? "Limit" : "No Limit") +
                   (choose ? " open path" : " raise path"));
      Table t;
      GameState& g = t.g();
      short_all_in(g, structure);
      g.pairs.score[2] = 1500; // the best hand at the table
      script({0, 0, 0, 0, 0, 0, 0, 0});
      if (choose)
        holdem_choose_raise(g, 2, 134, 200, 1, g.round_bets[5]);
      else
        holdem_computer_raise(g, 2, 134, 200, 0, g.round_bets[5]);
      EXPECT_EQ(g.round_bets[2], g.round_bets[5]) << "a whole call";
      EXPECT_EQ(g.bets_this_round[2], 0);
      EXPECT_EQ(g.to_act[9], 1) << "the human still owes the all-in's extra";
    }
  }
}

// The computer measures stacks against what everybody sat down with: a tournament of 8,000 a
// head plays as a cash table that started everybody with 8,000, whatever the cash table's
// own starting cash.
TEST(EngineBetSize, StacksAreMeasuredAgainstTheStakeThePlayersSatDownWith) {
  int differ = 0;
  for (int hand = 0; hand < 24; ++hand) {
    int bets[2][10];
    for (int k = 0; k < 2; ++k) {
      Table t(GAME_HOLDEM, 10);
      GameState& g = t.g();
      g.game_speed = 24;
      holdem_reset_session(g);
      g.big_blind = 100;
      g.raise_cap = 999;
      for (int s = 0; s < 10; ++s) g.cash[s] = 8000;
      g.initial_cash = k == 0 ? 8000 : 4000;
      g.tournament_on = k;
      std::snprintf(g.trn_title, sizeof g.trn_title, "%s", k ? "Tournament Double Stake" : "");
      g.dealer = 9; // eight computer seats act before the human
      seed_random(500 + hand);
      poker_reset_hand(g);
      holdem_post_blinds(g);
      poker_new_deal(g);
      for (int s = 0; s < 10; ++s) bets[k][s] = g.round_bets[s];
    }
    for (int s = 0; s < 10; ++s) {
      EXPECT_EQ(bets[1][s], bets[0][s]) << "hand " << hand << " seat " << s;
      differ += bets[0][s] != 100 && bets[0][s] != 50 && bets[0][s] != 0 ? 1 : 0;
    }
  }
  EXPECT_GT(differ, 0) << "some computer raised";
}

} // namespace
