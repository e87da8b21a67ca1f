// Repaint dispatch, the pot drawn as chips, the layout pass and the resize handler.
#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// Every id from 1 to kGameCount gets the test game before activate(), so a start() in these tests
// reaches the recording functions behind g_test_game.
class RepaintTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int id = 1; id <= kGameCount; ++id) plug(id);
    form().activate();
  }
  // The log is a local vector, so the draw log is set back to nullptr before returning; a later
  // paint would otherwise write through a pointer to a vector that is gone.
  std::vector<DrawCall> paint() {
    std::vector<DrawCall> log;
    set_draw_log(&log);
    form().paint();
    set_draw_log(nullptr);
    return log;
  }
};

TEST_F(RepaintTest, PotOfManyFiveHundredsDrawsTwentyTwoOfThem) {
  platform().screen_w = 1280; // the tall chips stand on the large table only
  start(GAME_HOLDEM);
  game().table_phase = 1;
  // 12170 splits into 24 chips of 500, then one each of 100, 50 and 20. Only 22 of the 500s are
  // drawn, which makes 22 + 3 = 25 chip calls.
  game().pot_chips_shown = 24 * 500 + 170;
  ASSERT_NE(game().layout_dx, 0);
  std::vector<int> ys;
  // rfind() from position 0 can match only at the start, so this picks the pictures whose names
  // begin with "chips".
  for (const DrawCall& d : paint())
    if (d.what.rfind("chips", 0) == 0) {
      EXPECT_EQ(d.x, 150);
      ys.push_back(d.y - game().layout_dy);
    }
  // This must stop the test on a wrong count, because the lines below index up to ys[24].
  ASSERT_EQ(ys.size(), 25u);
  for (int n = 0; n < 22; ++n) EXPECT_EQ(ys[n], 190 + n) << n;
  // The 500s stand one pixel apart, from 190 to 211. The smaller chips follow at 268, 287 and 306:
  // two pixels for each chip before them and 17 for each step down in value.
  EXPECT_EQ(ys[22], 190 + 22 * 2 + 17 * 2); // 100
  EXPECT_EQ(ys[23], 190 + 23 * 2 + 17 * 3); // 50
  EXPECT_EQ(ys[24], 190 + 24 * 2 + 17 * 4); // 20
}

TEST_F(RepaintTest, SmallPotsAndFinishedHandsDrawNoChips) {
  start(GAME_OMAHA);
  game().table_phase = 1;
  game().pot_chips_shown = 9;
  for (const DrawCall& d : paint()) EXPECT_EQ(d.what.rfind("chips", 0), std::string::npos);
  game().pot_chips_shown = 3000;
  // The pot is raised to 3000 so that the phase, not a small pot, is what keeps the chips away
  // here.
  game().table_phase = 5;
  for (const DrawCall& d : paint()) EXPECT_EQ(d.what.rfind("chips", 0), std::string::npos);
}

TEST_F(RepaintTest, PaintGoesToTheGameOrTheStartScreen) {
  auto log = paint();
  bool title = false;
  for (const DrawCall& d : log) title |= d.what == "zstv4.bmp";
  EXPECT_TRUE(title);
  EXPECT_EQ(g_test_game.repaints, 0);
  start(GAME_TERTS);
  form().paint();
  EXPECT_EQ(g_test_game.repaints, 1);
  // The options screen hides the start screen's repaint.
  game().table_closed = 1;
  game().start_screen_on = 1;
  game().overlay_page = 5;
  EXPECT_TRUE(paint().empty());
}

TEST_F(RepaintTest, RedrawWithoutAGameOnlyShowsTheStartScreen) {
  redraw_game(game());
  EXPECT_EQ(g_test_game.repaints, 0);
  EXPECT_EQ(game().start_screen_on, 1);
}

TEST_F(RepaintTest, HoldemRepaintStartsTheRequestedSession) {
  // The lambda captures nothing, so it can reach these counters only because they are static.
  static int sessions = 0;
  static int request_seen = 0;
  GameEntry e = test_game_entry(GAME_HOLDEM);
  e.new_session = [](GameState& g) {
    ++sessions;
    request_seen = g.table_request;
  };
  register_game(GAME_HOLDEM, e);
  start(GAME_HOLDEM);
  ASSERT_EQ(game().table_request, 2);
  form().paint();
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(request_seen, 3);
  EXPECT_EQ(game().table_request, 0);
  // The first paint ran new_session in place of the repaint and cleared the request. With the
  // request at 0, this one goes to tg_repaint, so two paints give one session and one repaint.
  form().paint();
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(g_test_game.repaints, 1);
}

TEST_F(RepaintTest, LayoutPassFollowsTheWindowSize) {
  start(GAME_HOLDEM);
  game().table_request = 0;
  // A table of eight, whose seats the small window holds.
  game().seat_out[6] = game().seat_out[7] = 1;
  const struct {
    int w, h, dx, dy, dy_low;
  } cases[] = {{905, 700, 100, 70, 145}, {900, 700, 0, 0, 0}, {1200, 900, 200, 150, 300}};
  // The first two sizes share the height 700, yet only 905 wide gets offsets, so the width
  // decides. The small size stands between two large ones to show that old offsets are cleared and
  // then set again.
  for (auto& c : cases) {
    form().set_bounds(0, 0, c.w, c.h);
    form().resize();
    EXPECT_EQ(game().layout_dx, c.dx) << c.w;
    EXPECT_EQ(game().layout_dy, c.dy) << c.w;
    EXPECT_EQ(game().layout_dy_low, c.dy_low) << c.w;
  }
}

// A resize to the launch's own size moves nothing: the offsets are those the launch gave.
TEST_F(RepaintTest, DrawPokerInTheLargeWindowKeepsItsSeatStep) {
  start(GAME_DRAW);
  EXPECT_EQ(form().width(), 1000);
  EXPECT_EQ(game().seat_step, 275);
  const int dx = game().layout_dx, dy = game().layout_dy, low = game().layout_dy_low;
  form().resize();
  EXPECT_EQ(game().layout_dx, dx);
  EXPECT_EQ(game().layout_dy, dy);
  EXPECT_EQ(game().layout_dy_low, low);
  EXPECT_EQ(game().layout_dy_low, 145);
  EXPECT_EQ(game().seat_step, 275);
}

// Dragging the window edge sends one resize per width on the way; the spacing at a width
// must not depend on the widths passed through before it.
TEST_F(RepaintTest, SeatStepFollowsTheWidthWithoutDrifting) {
  const struct {
    int game_id, step_1200, step_1300;
  } cases[] = {{GAME_HOLDEM, 222, 240}, {GAME_DRAW, 330, 357}};
  // The expected steps keep a fixed share of the width, rounded down: 1300 * 185 / 1000 gives 240
  // for Hold'em and 1300 * 275 / 1000 gives 357 for draw poker.
  for (auto& c : cases) {
    SCOPED_TRACE(c.game_id);
    start(c.game_id);
    game().table_request = 0;
    const int widths[] = {1200, 1300, 1200, 1300, 1250, 1200};
    for (int w : widths) {
      form().set_bounds(0, 0, w, 900);
      form().resize();
    }
    EXPECT_EQ(game().seat_step, c.step_1200);
    form().set_bounds(0, 0, 1300, 900);
    form().resize();
    EXPECT_EQ(game().seat_step, c.step_1300);
    // Leaves the game so that the click in the next start() lands on the start screen.
    form().Quit1Click();
  }
}

// The requested 1280 x 1000 is cut back to 800 x 585, and the window is centred in the requested
// width, at left 240.
TEST_F(RepaintTest, TrickGamesAreHeldAtTheSmallWindow) {
  start(GAME_GIN);
  form().set_bounds(0, 0, 1280, 1000);
  form().resize();
  EXPECT_EQ(form().width(), 800);
  EXPECT_EQ(form().height(), 585);
  EXPECT_EQ(form().left(), (1280 - 800) / 2);
  EXPECT_EQ(form().top(), 0);
}

} // namespace
