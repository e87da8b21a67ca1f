// Draw Poker's betting as the table offers it: stakes chosen mid-hand wait for the next hand,
// and the human is not asked where there is nothing to decide.
#include "dpoker_table_util.h"
#include "poker/draw/dpoker_options.h"

namespace {

using DrawBetting = dpokertest::DrawTable;
using dpokertest::kCheckCall;
using dpokertest::kDrawButton;
using dpokertest::kNextHand;

// The index of a choice other than `current`.
int other_choice(const int (&choices)[4], int current) {
  for (int i = 0; i < 4; ++i)
    if (choices[i] != current && choices[i] > 0) return i;
  return 0;
}

TEST_F(DrawBetting, StakesChosenMidHandApplyFromTheNextHand) {
  launch();
  ASSERT_TRUE(g.table_phase == 0 || g.table_phase == 1);
  const int ante = g.big_blind, cap = g.raise_cap;
  g.page_code = 16; // the options page, its choices shown
  dpoker_options_screen(g);
  g.page_code = 0;
  const int mi = other_choice(g.min_bet_choices, ante);
  const int ma = other_choice(g.max_bet_choices, cap);
  // The options page's minimum and maximum groups, first row.
  dpoker_options_click(g, 7 + 78 * (mi % 2) + 30, 75 + 80 * (mi / 2) + 28);
  dpoker_options_click(g, 7 + 78 * (ma % 2) + 30, 285 + 80 * (ma / 2) + 28);
  EXPECT_EQ(g.big_blind, ante) << "the hand keeps the ante it was dealt at";
  EXPECT_EQ(g.raise_cap, cap);
  for (int i = 0; i < 60 && g.table_phase != 5; ++i) {
    EXPECT_EQ(g.raise_cap, cap);
    click(g.table_phase == 2 ? kDrawButton : kCheckCall);
  }
  ASSERT_EQ(g.table_phase, 5);
  click(kNextHand);
  EXPECT_EQ(g.big_blind, g.min_bet_choices[mi]);
  EXPECT_EQ(g.raise_cap, g.max_bet_choices[ma]);
}

// Every opponent still in has put in all he holds and the human owes nothing: no bet could be
// answered, so the hand goes on to the draw without asking him.
TEST_F(DrawBetting, NobodyLeftToBetAgainstAsksTheHumanNothing) {
  launch();
  ASSERT_EQ(g.table_phase, 0);
  int top = 0;
  for (int s = 0; s < 6; ++s) top = std::max(top, g.round_bets[s]);
  for (int s = 0; s < 5; ++s) {
    if (g.folded[s] != 0) continue;
    g.cash[s] = top;
    g.round_bets[s] = top;
    g.to_act[s] = 0;
  }
  g.round_bets[5] = top;
  g.to_act[5] = 1;
  click(dpokertest::Point{600, 150}); // the felt
  EXPECT_NE(g.table_phase, 0) << "the human was left to act";
  EXPECT_EQ(g.folded[5], 0);
}

} // namespace
