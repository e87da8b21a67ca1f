// Pictures of the Draw Poker table for a look by eye: the draw with its hint and proposal,
// the table after the draw, the stake panel with a chosen amount, and a showdown.
#include "dpoker_table_util.h"

using namespace dpokertest;

namespace {

class DrawSnapshot : public DrawTable {
protected:
  // Checks or calls until the draw, from a seed that reaches it with several players in.
  void to_draw() {
    for (int i = 0; i < 20 && g.table_phase != 2; ++i) click(kCheckCall);
    ASSERT_EQ(g.table_phase, 2);
  }
};

TEST_F(DrawSnapshot, DrawShowdownAndStakePanel) {
  launch();
  bool reached = false;
  // Some deals end before the draw; the next one is taken until one reaches it.
  for (int hand = 0; hand < 20 && !reached; ++hand) {
    for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
    int in = 0;
    for (int s = 0; s < 6; ++s) in += g.folded[s] == 0;
    reached = g.table_phase == 2 && in >= 3;
    if (!reached) {
      for (int i = 0; i < 20 && g.table_phase != 5; ++i)
        click(g.table_phase == 2 ? kDrawButton : kCheckCall);
      click(kNextHand);
    }
  }
  ASSERT_TRUE(reached);
  hg.snapshot("dpoker_before_draw");
  click(kDrawButton);
  ASSERT_EQ(g.table_phase, 4);
  hg.snapshot("dpoker_after_draw");
  click(kRaise);
  ASSERT_EQ(g.table_phase, 11);
  click(stake(50));
  click(stake(20));
  hg.snapshot("dpoker_stake_panel");
  click(kConfirm);
  for (int i = 0; i < 20 && g.table_phase != 5; ++i) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  hg.snapshot("dpoker_showdown");
}

TEST_F(DrawSnapshot, LargeTable) {
  launch(1280);
  ASSERT_NE(g.layout_dy, 0);
  for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
  hg.snapshot("dpoker_large_table", 1000, 750);
}

} // namespace
