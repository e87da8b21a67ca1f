// The real form in its Qt window, driven with mouse clicks and keys under the offscreen
// platform: start screen, a game chosen, its menu bar live, and back to the start screen.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "platform/qt/qt_platform.h"
#include "qt_window.h"
#include "shell_fixture.h"
#include "state/game_state.h"

namespace {

class GuiTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_test_game = TestGameLog{};
    old_cwd_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/kelvaro-gui-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directories(KV_SNAPSHOT_DIR);
    platform_ = std::make_unique<plat::QtPlatform>();
    plat::set_platform(platform_.get());
    register_all_games();
    register_game(GAME_BELA, test_game_entry(GAME_BELA));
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
    unregister_game(GAME_BELA);
    register_all_games();
    std::filesystem::current_path(old_cwd_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path old_cwd_, dir_;
  std::unique_ptr<plat::QtPlatform> platform_;
  std::unique_ptr<GameState> game_;
  std::unique_ptr<TForm1> form_;
  plat::FormWindow* window_ = nullptr;
};

TEST_F(GuiTest, StartScreenGameMenuAndBack) {
  TForm1& form = *form_;
  GameState& game = *game_;
  ASSERT_TRUE(run_until([&] { return form.menu() == form.MainMenu9; }, 10000));
  ASSERT_TRUE(run_until([&] { return menu_titles(window_) == "Game|Help"; }, 10000));
  EXPECT_EQ(window_->windowTitle().toStdString(), "Kelvaro");
  EXPECT_EQ(window_->client()->width(), form.client_width());
  run_events(100);
  EXPECT_TRUE(grab_window(window_, "shell_gui_start_screen"));

  // A click outside every area changes nothing.
  click_table(window_, 400, 480);
  run_events(100);
  EXPECT_EQ(game.start_screen_on, 1);

  // Bela's area on the start screen.
  click_table(window_, 687, 230);
  ASSERT_TRUE(run_until([&] { return game.start_screen_on == 0; }, 10000));
  EXPECT_EQ(game.game_id, GAME_BELA);
  EXPECT_EQ(g_test_game.enters, 1);
  ASSERT_TRUE(run_until([&] { return menu_titles(window_) == "Game|Options|Help"; }, 10000));
  EXPECT_EQ(window_->windowTitle().toStdString(), "Quorvel Bela (Claberjas)");
  EXPECT_EQ(form.menu(), form.MainMenu4);

  // Its shortcuts are live: F5 speeds up; a click on the table reaches the game, y + 45.
  const int speed = game.game_speed;
  press_key(window_, Qt::Key_F5);
  ASSERT_TRUE(run_until([&] { return game.game_speed == speed + speed / 5; }, 10000));
  click_table(window_, 300, 300);
  ASSERT_TRUE(run_until([&] { return !g_test_game.clicks.empty(); }, 10000));
  EXPECT_EQ(g_test_game.clicks[0], std::make_pair(300, 345));

  // "Exit current game" (F10) returns to the start screen; the guest is not saved.
  press_key(window_, Qt::Key_F10);
  ASSERT_TRUE(run_until([&] { return game.start_screen_on == 1; }, 10000));
  ASSERT_TRUE(run_until([&] { return menu_titles(window_) == "Game|Help"; }, 10000));
  EXPECT_EQ(game.session_on, 0);
  EXPECT_EQ(game.game_speed, 0);
  EXPECT_TRUE(g_test_game.saves.empty());
  EXPECT_EQ(window_->windowTitle().toStdString(), "Kelvaro");
  EXPECT_TRUE(form.Edit1->visible());
}

} // namespace
