// The hand reset, the blinds, the deal's board codes, and the end of betting rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holdem_engine_util.h"
#include "poker/poker_limits.h"
#include "table/services.h"

using namespace engine_test;

namespace {

// A table of the given computer seats with the blinds walked from `dealer`.
void seat_table(GameState& g, std::vector<int> seats, int dealer, int big_blind) {
  for (int s = 0; s < 9; ++s) {
    g.seat_out[s] = 1;
    g.cash[s] = 0;
  }
  for (int s : seats) {
    g.seat_out[s] = 0;
    g.cash[s] = 1000;
  }
  g.cash[9] = 1000;
  g.big_blind = big_blind;
  g.dealer = dealer;
  poker_reset_hand(g);
}

TEST(EngineBlinds, SmallAndBigBlindFromTheFirstSeatsAfterTheDealer) {
  Table t;
  GameState& g = t.g();
  seat_table(g, {1, 4, 6}, 2, 45); // the dealer's seat 2 is empty
  holdem_post_blinds(g);
  EXPECT_EQ(g.round_bets[4], 22);
  EXPECT_EQ(g.chips_level[4], 1);
  EXPECT_EQ(g.last_action[4], 10);
  EXPECT_EQ(g.round_bets[6], 45);
  EXPECT_EQ(g.bets_this_round[6], 1);
  EXPECT_EQ(g.last_action[6], 20);
  EXPECT_EQ(g.round_bets[9], 0);
}

// Heads-up both players post: the button the small blind, the other the big blind. The
// button opens before the flop and acts last after it.
TEST(EngineBlinds, HeadsUpTheButtonPostsTheSmallBlindOpensAndActsLastAfterTheFlop) {
  struct Case {
    int dealer, button, big, flop_first;
  };
  // The dealer's chair 3 is empty: the button moves on to the computer's seat 4.
  for (const Case c : {Case{3, 4, 9, 9}, Case{9, 9, 4, 4}}) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealer));
    Table t;
    GameState& g = t.g();
    g.game_speed = 24;
    seat_table(g, {4}, c.dealer, 40);
    ASSERT_EQ(g.players_in, 2);
    holdem_post_blinds(g);
    EXPECT_EQ(g.dealer, c.button);
    EXPECT_EQ(g.round_bets[c.button], 20);
    EXPECT_EQ(g.round_bets[c.big], 40);
    EXPECT_EQ(g.last_action[c.button], 10);
    EXPECT_EQ(g.last_action[c.big], 20);
    EXPECT_EQ(g.bets_this_round[c.big], 1);
    poker_new_deal(g);
    EXPECT_EQ(g.turn_seat, c.button);
    if (c.button == 9) {
      // Nobody acts before the human's first click.
      EXPECT_EQ(g.last_action[4], 20);
      EXPECT_EQ(g.to_act[9], 1);
    } else {
      EXPECT_NE(g.last_action[4], 10) << "the button acted first";
    }
    if (g.hand_over != 0) continue;
    // On the flop the big blind opens.
    g.poker_street = 1;
    g.table_phase = 3;
    holdem_start_round(g);
    EXPECT_EQ(g.turn_seat, c.flop_first);
  }
}

TEST(EngineReset, ShortSeatsLeaveAndTheNameIsCapitalised) {
  Table t;
  GameState& g = t.g();
  std::snprintf(g.player_name, sizeof g.player_name, "aNNa");
  seat_table(g, {2, 3}, 0, 40);
  g.cash[2] = 39;
  g.cash[3] = 40;
  poker_reset_hand(g);
  EXPECT_EQ(g.seat_out[2], 1);
  EXPECT_EQ(g.seat_out[3], 0);
  EXPECT_EQ(g.players_in, 2);
  EXPECT_STREQ(g.player_name, "Anna");
}

struct BoardCase {
  const char* name;
  int board[5]; // card codes in dealing order
  int straight_code, suit_code;
};

// Scripts a whole deal: four cards to each seated computer, four to the human, then the board.
std::vector<int> scripted_deal(const GameState& g, const int* board) {
  std::vector<int> codes;
  int next = 0;
  auto fresh = [&] {
    for (;;) {
      const int c = next++;
      bool on_board = false;
      for (int i = 0; i < 5; ++i)
        if (board[i] == c) on_board = true;
      if (!on_board) return c;
    }
  };
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0)
      for (int i = 0; i < 4; ++i) codes.push_back(fresh());
  for (int i = 0; i < 4; ++i) codes.push_back(fresh());
  for (int i = 0; i < 5; ++i) codes.push_back(board[i]);
  return codes;
}

TEST(EngineDeal, BoardCodesDescribeTheLinksAndTheMainSuit) {
  auto c = [](int suit, int rank) { return suit * 13 + rank; };
  const BoardCase cases[] = {
      {"four hearts", {c(3, 12), c(3, 11), c(3, 10), c(3, 3), c(1, 0)}, 80808, 3443},
      {"spades on the river", {c(0, 7), c(2, 6), c(1, 0), c(0, 5), c(0, 1)}, 80812, 30},
      {"no suit of three", {c(0, 12), c(1, 9), c(2, 5), c(3, 2), c(0, 0)}, 1, 0},
  };
  for (const BoardCase& bc : cases) {
    Table t;
    GameState& g = t.g();
    g.game_speed = 24;
    seat_table(g, {2, 5}, 0, 40);
    holdem_post_blinds(g);
    const std::vector<int> script = scripted_deal(g, bc.board);
    holdem_script_random(script.data(), static_cast<int>(script.size()));
    poker_new_deal(g);
    EXPECT_EQ(g.board_straight_code, bc.straight_code) << bc.name;
    EXPECT_EQ(g.board_suit_code, bc.suit_code) << bc.name;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(g.board_cards[i].suit * 13 + g.board_cards[i].rank, bc.board[i]) << bc.name;
  }
}

TEST(EngineDeal, AHumanAllInFromTheBlindSeesTheHandPlayedOut) {
  Table t;
  GameState& g = t.g();
  g.game_speed = 24;
  seat_table(g, {2, 5}, 5, 40); // seats 5, 9, 2: the human posts the big blind
  g.cash[9] = 40;
  const long long before = chips(g);
  holdem_post_blinds(g);
  poker_new_deal(g);
  EXPECT_EQ(g.hand_over, 1);
  EXPECT_EQ(chips(g), before);
}

TEST(EngineRound, AllInShareAndTheTopBetOfNothing) {
  Table t;
  GameState& g = t.g();
  g.round_bets[3] = 0;
  holdem_set_all_in(g, 3);
  EXPECT_EQ(g.allin_info[3][0], 0) << "no bet stands: nothing to go all-in against";
  EXPECT_EQ(g.folded[3], 0);

  g.poker_street = 1;
  g.round_bets[3] = 100;
  g.round_bets[5] = 300;
  g.round_bets[9] = 300;
  holdem_set_all_in(g, 3);
  EXPECT_EQ(g.allin_info[3][0], 2);
  EXPECT_EQ(g.allin_info[3][1], 200);
  EXPECT_EQ(g.folded[3], 1);
  EXPECT_EQ(g.allin_flag, 1);
}

TEST(EngineRound, StatusBookkeepingPutsShortSeatsInTheHandAllIn) {
  Table t;
  GameState& g = t.g();
  seat_table(g, {2, 5, 6}, 0, 40);
  g.round_bets[2] = 980; // 20 behind: all-in
  g.round_bets[5] = 990; // folded with 10 behind: stays out of the pot
  g.folded[5] = 1;
  g.round_bets[9] = 990; // the human keeps chips he still holds
  holdem_status_update(g);
  EXPECT_EQ(g.round_bets[2], 1000);
  EXPECT_NE(g.allin_info[2][0], 0);
  EXPECT_EQ(g.round_bets[5], 990);
  EXPECT_EQ(g.allin_info[5][0], 0);
  EXPECT_EQ(g.round_bets[9], 990);
  EXPECT_EQ(g.pot, 1000 + 990 + 990);
}

TEST(EngineRound, ClosingTheBettingCallsForTheSeatsStillIn) {
  Table t;
  GameState& g = t.g();
  g.to_act[1] = 1;
  g.to_act[2] = 1;
  g.folded[2] = 1;
  g.last_action[3] = 10;
  holdem_close_betting(g);
  EXPECT_EQ(g.last_action[1], 5);
  EXPECT_EQ(g.last_action[2], 0);
  EXPECT_EQ(g.last_action[3], 10);
  EXPECT_EQ(g.table_phase, 5);
  EXPECT_EQ(g.poker_street, 3);
  for (int s = 0; s < 10; ++s) EXPECT_EQ(g.to_act[s], 0);
}

// A dealt hand on the flop with the computers' first pass behind it.
void deal_to_flop(GameState& g) {
  g.game_speed = 24;
  seat_table(g, {2, 5}, 0, 40);
  holdem_post_blinds(g);
  seed_random(5);
  poker_new_deal(g);
}

TEST(EngineRound, AComputerAllInAgainstOneSeatGoesStraightToTheShowdown) {
  Table t;
  GameState& g = t.g();
  deal_to_flop(g);
  ASSERT_EQ(g.hand_over, 0);
  g.poker_street = 1;
  for (int s : {2, 5, 9}) {
    g.round_bets[s] = 200;
    g.to_act[s] = 0;
  }
  g.cash[2] = 200;
  g.allin_info[2][0] = 2;
  g.folded[5] = 1;
  g.folded[9] = 0;
  g.to_act[9] = 0;
  const long long before = chips(g);
  poker_end_round(g);
  EXPECT_EQ(g.hand_over, 1);
  EXPECT_EQ(chips(g), before);
}

TEST(EngineRound, AStreetWaitsWhileTheHumanIsStillAsked) {
  Table t;
  GameState& g = t.g();
  deal_to_flop(g);
  g.poker_street = 2;
  g.human_action_count = 3;
  g.human_turn_pending[2] = 1;
  poker_end_round(g);
  EXPECT_EQ(g.poker_street, 2);
  g.human_turn_pending[2] = 0;
  poker_end_round(g);
  EXPECT_EQ(g.poker_street, 3);
}

TEST(EngineRound, AfterTheHumanFoldsTheComputersPlayOnToTheShowdown) {
  Table t;
  GameState& g = t.g();
  deal_to_flop(g);
  const long long before = chips(g);
  holdem_finish_without_human(g, 0);
  EXPECT_EQ(g.hand_over, 1);
  EXPECT_EQ(g.folded[9], 1);
  EXPECT_EQ(chips(g), before);
}

} // namespace
