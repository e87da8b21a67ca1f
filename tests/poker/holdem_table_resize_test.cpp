// A large table the player makes small keeps every seat inside the window.
#include "holdem_table_util.h"
#include "window_fit.h"

using namespace holdemtest;

namespace {

TEST(HoldemResize, LargeTableResizedToTheSmallOneKeepsEverySeatInside) {
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA}) {
    SCOPED_TRACE(game_id);
    HeadlessGame hg;
    hg.platform().screen_w = 1280;
    hg.platform().screen_h = 1024;
    hg.form().activate();
    hg.form().mouse_down(100, game_id == GAME_HOLDEM ? 80 : 190);
    hg.form().paint();
    GameState& g = hg.game();
    TForm1& f = hg.form();
    ASSERT_GT(g.layout_dy, 0) << "the large table to start with";
    ASSERT_TRUE(g.seat_out[6] == 0 || g.seat_out[7] == 0) << "a seat of the fifth column taken";
    f.set_bounds(f.left(), f.top(), 800 + plat::Form::kFrameWidth, 592 + plat::Form::kFrameHeight);
    f.resize();
    f.paint();
    // The slider over the bet panel is the launch table's own, resized or not.
    for (const FitFinding& x : check_window_fit(hg))
      if (x.what == "outside") ADD_FAILURE() << x.describe();
  }
}

} // namespace
