// Texas Hold'em in the real Qt window under the offscreen platform: chosen on the start
// screen, a hand played to its end with mouse clicks on the table, and the next hand dealt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "platform/qt/qt_platform.h"
#include "qt_window.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

class HoldemGui : public ::testing::Test {
protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/kelvaro-holdem-gui-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directories(KV_SNAPSHOT_DIR);
    platform_ = std::make_unique<plat::QtPlatform>();
    plat::set_platform(platform_.get());
    register_all_games();
    game_ = std::make_unique<GameState>();
    form_ = std::make_unique<TForm1>(*game_);
    form_->canvas().set_picture_dir(KV_ASSET_DIR);
    window_ = plat::attach_qt_window(*form_, platform_.get());
    window_->show();
  }
  void TearDown() override {
    form_.reset();
    game_.reset();
    platform_.reset();
    plat::set_platform(nullptr);
    std::filesystem::current_path(old_cwd_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A click at a point of the 800 x 592 table (the dispatcher adds 10 to y).
  void click(int x, int y) {
    const GameState& g = *game_;
    int wx = x, wy = y;
    if (g.layout_dy != 0) {
      if (x > 90) wx = x + g.layout_dx;
      wy = y > 355 ? y + g.layout_dy_low : y > 120 ? y + g.layout_dy : y;
    }
    click_table(window_, wx, wy - 10);
  }

  std::filesystem::path old_cwd_, dir_;
  std::unique_ptr<plat::QtPlatform> platform_;
  std::unique_ptr<GameState> game_;
  std::unique_ptr<TForm1> form_;
  plat::FormWindow* window_ = nullptr;
};

TEST_F(HoldemGui, HandPlayedWithClicks) {
  GameState& g = *game_;
  ASSERT_TRUE(run_until([&] { return form_->menu() == form_->MainMenu9; }, 10000));
  click_table(window_, 100, 80); // Texas Hold'em on the start screen
  ASSERT_TRUE(run_until([&] { return g.start_screen_on == 0; }, 10000));
  EXPECT_EQ(g.game_id, GAME_HOLDEM);
  // The first hand is dealt at the first paint of the table.
  ASSERT_TRUE(run_until([&] { return g.table_request == 0 && g.session_on == 1; }, 20000));
  ASSERT_TRUE(run_until([&] { return g.human_cards[11].suit >= 0; }, 20000));
  EXPECT_TRUE(form_->TrackBar2->visible());
  EXPECT_TRUE(form_->Stak1->visible());
  run_events(100);
  // Nothing but the table shows: one window, and every control shown lies on its table.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_TRUE(w == window_ || !w->isVisible()) << w->metaObject()->className();
  for (QWidget* w : window_->client()->findChildren<QWidget*>())
    if (w->isVisibleTo(window_->client())) {
      EXPECT_TRUE(window_->client()->rect().contains(w->geometry()))
          << w->objectName().toStdString() << " outside the table";
    }
  int clicks = 0;
  while (g.table_phase != 5 && clicks < 40) {
    const int count = g.human_action_count;
    click(250, 345); // Check or Call
    run_until([&] { return g.human_action_count != count || g.table_phase == 5; }, 5000);
    ++clicks;
  }
  ASSERT_EQ(g.table_phase, 5) << "the hand ended";
  EXPECT_EQ(g.hand_over, 1);
  run_events(100);
  EXPECT_TRUE(grab_window(window_, "holdem_gui_hand_over"));
  click(300, 290); // next hand
  ASSERT_TRUE(run_until([&] { return g.hand_over == 0; }, 10000));
  EXPECT_NE(g.table_phase, 5);
}

} // namespace
