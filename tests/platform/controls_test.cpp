/*
 * Exercises the control model and the canvas through the form and game that HeadlessGame builds,
 * with no Qt window attached. Handlers are small callbacks that count their calls, so a test can
 * tell an event that got through from one that was refused. The tests about covering first start
 * Piquet by pressing the mouse on the start screen, since the panels to be covered are looked up
 * by name on that game's form.
 */
#include <gtest/gtest.h>

#include <functional>

#include "headless_fixture.h"
#include "help/help.h"

TEST(Controls, TrackBarRunsChangeHandlerOnlyWhenPositionChanges) {
  HeadlessGame h;
  plat::TrackBar& bar = *h.form().TrackBar1;
  int calls = 0;
  bar.on_change = [&] { ++calls; };
  // The second call sets the position the bar already has, so the count stays at 1. The clamped
  // call below counts again because the maximum differs from 100.
  bar.set_position(100);
  bar.set_position(100);
  EXPECT_EQ(calls, 1);
  bar.set_position(99999); // clamped to max
  EXPECT_EQ(bar.position(), bar.max());
  EXPECT_EQ(calls, 2);
}

// Neither button is given a parent panel, so both belong to the form's own group, and checking the
// second must clear the first.
TEST(Controls, CheckingARadioButtonUnchecksItsSiblings) {
  HeadlessGame h;
  auto* a = h.form().make<plat::RadioButton>("A");
  auto* b = h.form().make<plat::RadioButton>("B");
  a->set_checked(true);
  b->set_checked(true);
  EXPECT_FALSE(a->checked());
  EXPECT_TRUE(b->checked());
}

// A box out of sight, by its own flag or its panel's, takes no key.
TEST(Controls, AHiddenBoxTakesNoKey) {
  HeadlessGame h;
  auto* panel = h.form().make<plat::Panel>("P");
  auto* box = h.form().make<plat::Edit>("E", panel);
  int keys = 0;
  box->on_key_up = [&](int) { ++keys; };
  // Three releases are tried: all in sight, then with only the panel hidden, then with only the
  // box hidden. The first alone is counted, so the panel's state matters even while the box's own
  // flag says visible.
  box->key_up(13);
  panel->hide();
  box->key_up(13);
  panel->show();
  box->hide();
  box->key_up(13);
  EXPECT_EQ(keys, 1);
}

// F4 exists on the first bar only. It is refused while the second bar is live and again once its
// item is disabled, which leaves one hit.
TEST(Controls, OnlyTheLiveMenuBarTakesShortcuts) {
  HeadlessGame h;
  auto* one = h.form().make_menu_bar("One");
  auto* two = h.form().make_menu_bar("Two");
  int hits = 0;
  one->add("Game", "Game")->add("New", "New game", "F4")->on_click = [&] { ++hits; };
  two->add("Game", "Game");
  h.form().set_menu(two);
  EXPECT_FALSE(h.form().shortcut("F4"));
  h.form().set_menu(one);
  EXPECT_TRUE(h.form().shortcut("F4"));
  one->find("New")->enabled = false;
  EXPECT_FALSE(h.form().shortcut("F4"));
  EXPECT_EQ(hits, 1);
}

// The line from x = 2 to x = 10 paints 2 to 9. The black fill gives pixel 10 a known colour to
// keep.
TEST(Canvas, LineLeavesItsEndPointUnpainted) {
  HeadlessGame h;
  plat::Canvas& c = h.canvas();
  c.set_brush_color({0, 0, 0});
  c.fill_rect(0, 0, 20, 20);
  c.set_pen_color({255, 0, 0});
  c.move_to(2, 5);
  c.line_to(10, 5);
  EXPECT_EQ(c.pixel(2, 5), (plat::Color{255, 0, 0}));
  EXPECT_EQ(c.pixel(9, 5), (plat::Color{255, 0, 0}));
  EXPECT_EQ(c.pixel(10, 5), (plat::Color{0, 0, 0}));
}

TEST(Canvas, MissingPictureDrawsNothingAndReportsFailure) {
  HeadlessGame h;
  EXPECT_FALSE(h.canvas().draw_picture("no-such-picture.bmp", 0, 0));
  EXPECT_FALSE(h.canvas().copy_picture_rect("no-such-picture.bmp", 0, 0, 5, 5, 0, 0));
}

TEST(Controls, AHelpPageCoversTheGamesPanelsUntilItCloses) {
  HeadlessGame h;
  GameState& g = h.game();
  h.form().activate();
  h.form().mouse_down(680, 160); // Piquet on the start screen
  ASSERT_EQ(g.game_id, GAME_PIQUET);
  // The exchange question, made by the game after the help panel, is up.
  plat::Control* question = h.form().find("Quest_how");
  plat::Control* count = h.form().find("One");
  ASSERT_TRUE(question && count);
  // Both are shown by hand, so that a refused click below can only come from the page and not from
  // a hidden control.
  question->show();
  count->show();
  int answers = 0;
  count->on_click = [&] { ++answers; };
  // The label is a child of the question panel: covering a panel must reach the controls inside it
  // too.
  plat::Control* label = question->children().at(0);
  label->on_click = [&] { ++answers; };

  help_show_page(g, 1);
  ASSERT_TRUE(h.form().Panel1->visible());
  EXPECT_TRUE(count->covered());
  EXPECT_TRUE(label->covered());
  count->click();
  label->click();
  EXPECT_EQ(answers, 0) << "a click meant for the page reached the game's panel";
  // The page's own controls are not covered by it.
  EXPECT_FALSE(h.form().Labels[5]->covered());

  help_close(g);
  EXPECT_FALSE(count->covered());
  // Being covered is kept apart from the visible flag, so closing the page brings the panel back
  // without anyone showing it again.
  EXPECT_TRUE(count->visible());
  count->click();
  EXPECT_EQ(answers, 1);
}

// The about box and the save and restore boxes cover a game's panel they lie over, as a help
// page does.
TEST(Controls, TheShellsBoxesCoverTheGamesPanels) {
  HeadlessGame h;
  h.form().activate();
  h.form().mouse_down(680, 160); // Piquet on the start screen
  ASSERT_EQ(h.game().game_id, GAME_PIQUET);
  plat::Control* count = h.form().find("One");
  ASSERT_TRUE(count);
  int answers = 0;
  count->on_click = [&] { ++answers; };
  TForm1& f = h.form();
  const struct {
    const char* name;
    std::function<void()> open;
    plat::Control* box;
  } boxes[] = {{"about", [&] { f.About1Click(); }, f.Panel3},
               {"save", [&] { f.Save1Click(); }, f.Panel7},
               {"restore", [&] { f.Restore1Click(); }, f.Panel6}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    b.open();
    ASSERT_TRUE(b.box->visible());
    // Placed 10 pixels inside the box, the panel overlaps it wherever the form puts the box.
    count->set_bounds(b.box->left() + 10, b.box->top() + 10, 30, 20);
    count->show();
    EXPECT_TRUE(count->covered());
    count->click();
    EXPECT_EQ(answers, 0);
    b.box->hide();
    EXPECT_FALSE(count->covered());
  }
}
