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

// A window dragged a few pixels past the large layout it keeps (as when it is taken back to
// 1000 x 750 from a larger size) shows felt to its edges, no strip of bare form.
TEST(HoldemResize, TheFeltReachesTheWindowsEdges) {
  HeadlessGame hg;
  hg.platform().screen_w = 1280;
  hg.platform().screen_h = 1024;
  hg.form().activate();
  hg.form().mouse_down(100, 80);
  hg.form().paint();
  TForm1& f = hg.form();
  f.set_bounds(f.left(), f.top(), 1008, 777);
  f.resize();
  f.paint();
  ASSERT_EQ(f.client_width(), 1000);
  // The felt's tile, not the form's own colour (nor the plain green a grown canvas starts with).
  auto felt = [](plat::Color c) {
    return c.g > c.r + 15 && c.g > c.b && !(c == plat::Color{0, 128, 0});
  };
  int bare = 0;
  for (int y = 0; y < f.client_height(); y += 7)
    for (int x = f.client_width() - 5; x < f.client_width(); ++x) {
      bare += felt(f.canvas().pixel(x, y)) ? 0 : 1;
    }
  for (int x = 0; x < 700; x += 7)
    for (int y = f.client_height() - 5; y < f.client_height(); ++y) {
      bare += felt(f.canvas().pixel(x, y)) ? 0 : 1;
    }
  EXPECT_EQ(bare, 0);
}

} // namespace
