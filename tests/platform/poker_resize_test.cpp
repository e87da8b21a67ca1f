// The poker table in the real Qt window, resized again and again while hands are played: the
// game's resize handler never runs inside Qt's own resize of the window, and play goes on.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "platform/qt/form_window.h"
#include "platform/qt/qt_platform.h"
#include "qt_support.h"
#include "sanitizer_scale.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

// A screen large enough for the large poker table.
class LargeScreen : public plat::QtPlatform {
public:
  int screen_width() override { return 1280; }
  int screen_height() override { return 1024; }
};

// Marks the time Qt spends resizing or laying out the window.
class ResizeWatch : public QObject {
public:
  int depth = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Resize && e->type() != QEvent::LayoutRequest) return false;
    ++depth;
    const bool done = watched->event(e);
    --depth;
    return done;
  }
};

class PokerResize : public ::testing::Test {
protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/kelvaro-resize-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    platform_ = std::make_unique<LargeScreen>();
    plat::set_platform(platform_.get());
    register_all_games();
    game_ = std::make_unique<GameState>();
    form_ = std::make_unique<TForm1>(*game_);
    form_->canvas().set_picture_dir(KV_ASSET_DIR);
    window_ = plat::attach_qt_window(*form_, platform_.get());
    window_->installEventFilter(&watch_);
    window_->client()->installEventFilter(&watch_);
    auto resize = form_->on_resize;
    form_->on_resize = [this, resize] {
      ++resizes_;
      if (watch_.depth > 0) ++inside_qt_resize_;
      resize();
    };
    window_->show();
  }
  void TearDown() override {
    form_.reset();
    game_.reset();
    run_events(5);
    platform_.reset();
    plat::set_platform(nullptr);
    std::filesystem::current_path(old_cwd_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A click at a point of the 800 x 592 table, moved as the large layout moves it.
  void click(int x, int y) {
    const GameState& g = *game_;
    int wx = x, wy = y;
    if (g.layout_dy != 0) {
      if (x > 90) wx = x + g.layout_dx;
      wy = y > 355 ? y + g.layout_dy_low : y > 120 ? y + g.layout_dy : y;
    }
    post_click(window_->client(), {wx, wy - 10});
  }
  // Sets the form's outer size through the window, as dragging its frame would.
  void drag_to(int w, int h) {
    window_->resize(w - plat::Form::kFrameWidth,
                    window_->height() - window_->client()->height() + h - plat::Form::kFrameHeight);
  }

  std::filesystem::path old_cwd_, dir_;
  std::unique_ptr<LargeScreen> platform_;
  std::unique_ptr<GameState> game_;
  std::unique_ptr<TForm1> form_;
  plat::FormWindow* window_ = nullptr;
  ResizeWatch watch_;
  int resizes_ = 0;
  int inside_qt_resize_ = 0;
};

TEST_F(PokerResize, TableResizedWhileHandsArePlayedPlaysOn) {
  GameState& g = *game_;
  ASSERT_TRUE(run_until([&] { return form_->menu() == form_->MainMenu9; }, 10000));
  post_click(window_->client(), {100, 80}); // Texas Hold'em on the start screen
  ASSERT_TRUE(run_until([&] { return g.start_screen_on == 0 && g.session_on == 1; }, 20000));
  ASSERT_TRUE(
      run_until([&] { return g.table_request == 0 && g.human_cards[11].suit >= 0; }, 20000));

  // Resizes come from the window system on their own clock, between and during the pauses of
  // the hands the test keeps playing.
  const int total = 50;
  int done = 0;
  QTimer resizer;
  resizer.setInterval(sanitizer_scaled(25, 60));
  QObject::connect(&resizer, &QTimer::timeout, [&] {
    if (done >= total) return;
    if (done % 2 == 0)
      drag_to(1000, 750);
    else
      drag_to(1250, 980);
    ++done;
  });
  resizer.start();
  int hands = 0;
  bool was_over = g.hand_over != 0;
  const auto play_step = [&] {
    click(g.table_phase == 5 ? 300 : 250, g.table_phase == 5 ? 290 : 345);
    run_events(sanitizer_scaled(20, 50));
    if (was_over && g.hand_over == 0) ++hands;
    was_over = g.hand_over != 0;
  };
  for (int guard = 0; done < total && guard < 5000; ++guard) play_step();
  resizer.stop();
  ASSERT_EQ(done, total);
  EXPECT_GT(resizes_, 0) << "the game never heard of the new sizes";
  EXPECT_EQ(inside_qt_resize_, 0) << "the game's resize ran inside Qt's resize of the window";

  // Play goes on at the size the window was left at.
  const int before = hands;
  run_events(100);
  for (int guard = 0; hands < before + 2 && guard < 2000; ++guard) play_step();
  EXPECT_GE(hands, before + 2);
  run_events(50);
  EXPECT_EQ(window_->client()->size(), QSize(form_->client_width(), form_->client_height()));
}

TEST_F(PokerResize, ABurstOfResizesIsTakenUpAfterIt) {
  ASSERT_TRUE(run_until([&] { return form_->menu() == form_->MainMenu9; }, 10000));
  run_events(50);
  resizes_ = 0;
  for (int i = 0; i < 10; ++i) drag_to(900 + 10 * i, 700);
  EXPECT_EQ(resizes_, 0) << "the game ran inside the burst";
  run_events(50);
  // One for the burst, and at most one more for the size the game itself then asks for.
  EXPECT_GE(resizes_, 1);
  EXPECT_LE(resizes_, 2);
  EXPECT_EQ(inside_qt_resize_, 0);
}

// The crash on resize came from inside the main window's layout moving the table through a
// geometry animation; the window sets the table's geometry at once instead.
TEST_F(PokerResize, TheWindowMovesTheTableWithoutAnimation) {
  ASSERT_TRUE(run_until([&] { return form_->menu() == form_->MainMenu9; }, 10000));
  run_events(50);
  for (int i = 0; i < 6; ++i) {
    drag_to(i % 2 ? 1250 : 1000, i % 2 ? 980 : 750);
    EXPECT_TRUE(window_->findChildren<QPropertyAnimation*>().isEmpty()) << "resize " << i;
  }
}

} // namespace
