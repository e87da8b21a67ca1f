// A betting round closes only with every seat still in and not all-in at the same bet: the
// blinds' own check or call before the flop leaves no seat short of the big blind.
#include <gtest/gtest.h>

#include <string>

#include "holdem_engine_util.h"
#include "poker/poker_limits.h"
#include "table/services.h"

using namespace engine_test;

namespace {

// Seats 2 (the small blind), 5 (the big blind) and the human, blinds posted, nothing raised.
void blinds_table(GameState& g) {
  two_computer_table(g);
  holdem_post_blinds(g);
  g.round_bets[9] = g.big_blind; // the human called
  g.last_action[9] = 5;
}

struct BlindCase {
  const char* what;
  bool bet_made;    // the human opened the raise entry and called after all
  int human_all_in; // 0, or the human all-in for this much
  int last_action;  // what the small blind's turn records
};

TEST(HoldemBettingRound, SmallBlindThatStaysInPutsTheWholeBigBlindIn) {
  const BlindCase cases[] = {
      {"nothing opened: the small blind completes as a check", false, 0, 1},
      {"a bet made before it: the small blind calls", true, 0, 5},
      {"an all-in short of the big blind: the small blind calls the big blind", false, 30, 5},
  };
  for (const BlindCase& c : cases) {
    SCOPED_TRACE(c.what);
    Table t;
    GameState& g = t.g();
    blinds_table(g);
    const int bb = g.big_blind;
    g.bet_made = c.bet_made ? 1 : 0;
    if (c.human_all_in != 0) {
      g.cash[9] = g.round_bets[9] = c.human_all_in;
      holdem_set_all_in(g, 9);
    }
    g.pairs.score[2] = 150; // neither folds nor raises
    ASSERT_EQ(holdem_blind_preflop(g, 2, 200, 134), 1);
    EXPECT_EQ(g.folded[2], 0);
    EXPECT_EQ(g.last_action[2], c.last_action);
    EXPECT_EQ(g.round_bets[2], bb) << "the small blind stays in for less than the big blind";
    EXPECT_EQ(g.round_bets[5], bb);
  }
}

} // namespace
