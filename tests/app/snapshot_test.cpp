// Pictures of the start screen and of the About, Save and Restore panels, as the window shows
// them (the panels are controls, so the Qt window is grabbed with its widgets).
#include "qt_window.h"
#include "shell_fixture.h"
#include "state/game_state.h"

namespace {

class SnapshotTest : public ShellTest {
protected:
  plat::FormWindow* show_window() {
    plat::FormWindow* w = plat::attach_qt_window(form(), nullptr);
    w->show();
    EXPECT_TRUE(run_until([&] { return form().menu() == form().MainMenu9; }, 10000));
    run_events(100);
    return w;
  }
};

TEST_F(SnapshotTest, StartScreenCanvas) {
  form().activate();
  headless().snapshot("shell_start_screen");
  // The felt, not the form's bare colour, covers the table.
  EXPECT_NE(form().canvas().pixel(400, 520), (plat::Color{0, 128, 0}));
}

TEST_F(SnapshotTest, AboutPanelOnTheStartScreen) {
  plat::FormWindow* w = show_window();
  form().About1Click();
  run_events(100);
  EXPECT_TRUE(form().Panel3->visible());
  EXPECT_EQ(form().Panel3->left(), (800 - 316) / 2);
  EXPECT_EQ(form().Panel3->top(), (592 - 230) / 2);
  EXPECT_TRUE(grab_window(w, "shell_about_panel"));
  form().OKButtonClick();
  EXPECT_FALSE(form().Panel3->visible());
}

TEST_F(SnapshotTest, SaveAndRestorePanelsOverAGame) {
  // The real Gin Rummy table when it is plugged in, else the test game.
  if (!game_entry(GAME_GIN)) plug(GAME_GIN);
  plat::FormWindow* w = show_window();
  int x = 0, y = 0;
  start_area_point(GAME_GIN, x, y);
  click_table(w, x, y);
  ASSERT_TRUE(run_until([&] { return game().start_screen_on == 0; }, 10000));
  run_events(100);
  form().shortcut("F2");
  run_events(100);
  ASSERT_TRUE(form().Panel7->visible());
  EXPECT_EQ(form().Panel7->left(), (800 - 225) / 2);
  EXPECT_EQ(form().Panel7->top(), (592 - 74) / 2 - 30);
  EXPECT_TRUE(grab_window(w, "shell_save_panel"));
  form().Button8Click();
  form().shortcut("F3");
  run_events(100);
  ASSERT_TRUE(form().Panel6->visible());
  EXPECT_TRUE(grab_window(w, "shell_restore_panel"));
  form().Button7Click();
  EXPECT_FALSE(form().Panel6->visible());
}

} // namespace
