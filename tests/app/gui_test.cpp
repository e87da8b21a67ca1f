// The real form in its Qt window, driven with mouse clicks and keys under the offscreen
// platform: start screen, a game chosen, its menu bar live, and back to the start screen.
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "help/help.h"
#include "platform/qt/control_peers.h"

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

  // The start screen, then Bela (the test game) on the table.
  void enter_bela() {
    ASSERT_TRUE(run_until([&] { return form_->menu() == form_->MainMenu9; }, 10000));
    click_table(window_, 687, 230);
    ASSERT_TRUE(run_until([&] { return game_->start_screen_on == 0; }, 10000));
    ASSERT_TRUE(run_until([&] { return window_->idle(); }, 10000));
  }
  // A menu shortcut, then the given panel open with the keyboard in its name box.
  void open_panel(int key, plat::Panel* panel, plat::Edit* box) {
    press_key(window_, key);
    ASSERT_TRUE(run_until([&] { return panel->visible(); }, 10000));
    ASSERT_TRUE(run_until([&] { return window_->focusWidget() == plat::control_widget(*box); }));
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

// Once a Save or Restore panel has done its work and gone, Enter is a stray key: it neither
// restores the game again nor saves over the file, nor after a box the game showed.
TEST_F(GuiTest, EnterSavesOrRestoresOnlyWhileItsPanelShows) {
  TForm1& form = *form_;
  GameState& game = *game_;
  ASSERT_NO_FATAL_FAILURE(enter_bela());
  std::ofstream("bela2.mmr") << "7 5 ";

  ASSERT_NO_FATAL_FAILURE(open_panel(Qt::Key_F3, form.Panel6, form.Edit4));
  type_text(window_, "bela2");
  type_key(window_, Qt::Key_Return, "\r");
  ASSERT_TRUE(run_until([&] { return g_test_game.loads.size() == 1; }));
  EXPECT_EQ(game.deal_no, 5);
  EXPECT_FALSE(form.Panel6->visible());
  game.deal_no = 8; // played on
  type_key(window_, Qt::Key_Return, "\r");
  type_text(window_, "zz");
  run_events(100);
  EXPECT_EQ(g_test_game.loads.size(), 1u);
  EXPECT_EQ(game.deal_no, 8);
  EXPECT_EQ(form.Edit4->text(), "bela2");

  ASSERT_NO_FATAL_FAILURE(open_panel(Qt::Key_F2, form.Panel7, form.Edit3));
  type_text(window_, "bela3");
  type_key(window_, Qt::Key_Return, "\r");
  ASSERT_TRUE(run_until([&] { return g_test_game.saves.size() == 1; }));
  EXPECT_FALSE(form.Panel7->visible());
  type_key(window_, Qt::Key_Return, "\r");
  run_events(100);
  EXPECT_EQ(g_test_game.saves.size(), 1u);

  // A click the game answers with an "Error" box; Enter closes the box.
  GameEntry boxed = test_game_entry(GAME_BELA);
  boxed.click = [](GameState&, int, int) {
    plat::platform().message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::Ok);
  };
  register_game(GAME_BELA, boxed);
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    answer.stop();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
  });
  answer.start(10);
  click_table(window_, 300, 300);
  ASSERT_FALSE(answer.isActive()) << "the box was never shown";
  type_key(window_, Qt::Key_Return, "\r");
  type_key(window_, Qt::Key_Return, "\r");
  run_events(100);
  EXPECT_EQ(g_test_game.saves.size(), 1u);
  EXPECT_EQ(g_test_game.loads.size(), 1u);
}

// Esc closes whatever lies over the table: a help page, the About box, the name panels.
TEST_F(GuiTest, EscClosesHelpAboutAndTheNamePanels) {
  TForm1& form = *form_;
  GameState& game = *game_;
  ASSERT_NO_FATAL_FAILURE(enter_bela());
  press_key(window_, Qt::Key_F1);
  ASSERT_TRUE(run_until([&] { return form.Panel1->visible(); }));
  type_key(window_, Qt::Key_Escape);
  ASSERT_TRUE(run_until([&] { return !form.Panel1->visible(); }));
  EXPECT_EQ(game.overlay_page, 0);

  form.MainMenu4->find("About1")->trigger();
  ASSERT_TRUE(form.Panel3->visible());
  run_events();
  type_key(window_, Qt::Key_Escape);
  ASSERT_TRUE(run_until([&] { return !form.Panel3->visible(); }));

  ASSERT_NO_FATAL_FAILURE(open_panel(Qt::Key_F2, form.Panel7, form.Edit3));
  type_key(window_, Qt::Key_Escape);
  ASSERT_TRUE(run_until([&] { return !form.Panel7->visible(); }));
  EXPECT_TRUE(g_test_game.saves.empty());
}

// Dragged smaller than the table, the window stops where the whole table still shows.
TEST_F(GuiTest, TheWindowKeepsTheWholeTable) {
  TForm1& form = *form_;
  ASSERT_NO_FATAL_FAILURE(enter_bela());
  window_->resize(600, 400);
  run_events(200);
  ASSERT_TRUE(run_until([&] { return window_->idle(); }));
  EXPECT_GE(window_->client()->width(), 800 - plat::Form::kFrameWidth);
  EXPECT_GE(window_->client()->height(), 585 - plat::Form::kFrameHeight);
  EXPECT_GE(form.width(), 800);
  EXPECT_GE(form.height(), 585);
}

// A click on a menu title opens its menu and does nothing else: not even the item the menu
// opens under the mouse ("New game" stands first under "Game") takes the press's release,
// nor the second press of a quick double click.
TEST_F(GuiTest, AClickOnTheGameMenuTitleOnlyOpensTheMenu) {
  enter_bela();
  QMenuBar* bar = window_->menuBar();
  QAction* title = nullptr;
  for (QAction* a : bar->actions())
    if (a->text().remove('&') == "Game") title = a;
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->menu(), nullptr);
  const QRect r = bar->actionGeometry(title);
  const int new_games = g_test_game.new_games, enters = g_test_game.enters;
  auto mouse = [&](QWidget* w, QEvent::Type type, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent e(type, QPointF(at), global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  // Pressed low on the title and let go a few pixels lower, where the menu's first item is.
  const QPoint low(r.center().x(), r.bottom() - 1);
  mouse(bar, QEvent::MouseButtonPress, low);
  ASSERT_TRUE(run_until([&] { return title->menu()->isVisible(); }, 10000));
  QMenu* menu = title->menu();
  const QPoint first = menu->mapFromGlobal(bar->mapToGlobal(low + QPoint(0, 6)));
  ASSERT_NE(menu->actionAt(first), nullptr);
  ASSERT_EQ(menu->actionAt(first)->text().remove('&').toStdString().rfind("New game", 0), 0u);
  mouse(menu, QEvent::MouseButtonRelease, first);
  run_events(100);
  EXPECT_EQ(g_test_game.new_games, new_games);
  EXPECT_EQ(g_test_game.enters, enters);
  EXPECT_TRUE(menu->isVisible()) << "the menu stays open for the player to choose";
  // A second quick click on the title closes it again, and starts nothing either.
  mouse(bar, QEvent::MouseButtonPress, r.center());
  mouse(bar, QEvent::MouseButtonRelease, r.center());
  run_events(100);
  EXPECT_EQ(g_test_game.new_games, new_games);
  EXPECT_EQ(g_test_game.enters, enters);
  menu->hide();
}

} // namespace
