// Pictures of the table for a look by eye: mid-hand and a hand result.
#include "gin_test_util.h"

using namespace gintest;

namespace {

using GinSnapshot = GinTable;

TEST_F(GinSnapshot, MidHandAndResult) {
  g.sound_on = 1;
  start(21, 1);
  ASSERT_EQ(g.gin_upcard_offer, 1);
  hg.snapshot("gin_upcard_offer");
  click_pass();
  ASSERT_EQ(g.gin_phase, 2);
  hg.snapshot("gin_human_to_draw");
  click_stock();
  ASSERT_EQ(g.gin_draw_source, 1);
  hg.snapshot("gin_mid_hand");
  gin_redraw(g);
  hg.snapshot("gin_mid_hand_repainted");

  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  gin_redraw(g);
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  hg.snapshot("gin_hand_result");
  gin_redraw(g);
  hg.snapshot("gin_hand_result_repainted");
}

} // namespace
