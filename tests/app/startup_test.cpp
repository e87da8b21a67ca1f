// Start-up: window place and size, seat count, start values, static tables and menu bars.
#include <cstring>
#include <set>

#include "table/name_pool.h"
#include "shell_fixture.h"
#include "state/game_state.h"

namespace {

// One screen size, w by h, with the window place and the seat count expected for it.
struct ScreenCase {
  int w, h;
  int left, top, seats;
};

class StartupTest : public ShellTest {};

TEST(StartupScreen, CentresTheWindowAndCountsSeatsByScreen) {
  // The place is (w - 800) / 2 and (h - 600) / 2, although the window is 592 high: a 768 screen
  // gives top 84. Division rounds toward zero, so 599 gives 0 while 590 gives -5. Screens smaller
  // than the window give negative places. The ninth seat comes at a width of 1000, hence the pair
  // 999 and 1000.
  const ScreenCase cases[] = {
      {999, 768, 99, 84, 8},  {1000, 768, 100, 84, 9}, {1280, 590, 240, -5, 9},
      {1280, 599, 240, 0, 9}, {1280, 600, 240, 0, 9},  {640, 480, -80, -60, 8},
  };
  for (const ScreenCase& c : cases) {
    // Each case needs its own shell, because the start-up sequence runs only on the first
    // activate() of a form. The screen size has to be set before that call.
    HeadlessGame hg;
    hg.platform().screen_w = c.w;
    hg.platform().screen_h = c.h;
    hg.form().activate();
    EXPECT_EQ(hg.form().width(), 800);
    EXPECT_EQ(hg.form().height(), 592);
    EXPECT_EQ(hg.form().left(), c.left) << c.w << "x" << c.h;
    EXPECT_EQ(hg.form().top(), c.top) << c.w << "x" << c.h;
    EXPECT_EQ(hg.game().table_seats, c.seats) << c.w;
  }
}

// Gin is plugged in only so that its startup hook can be counted.
TEST_F(StartupTest, EndsOnTheStartScreenAsTheGuest) {
  plug(GAME_GIN);
  form().activate();
  EXPECT_STREQ(game().player_name, "Guest");
  EXPECT_STREQ(game().seat_name, "Guest");
  EXPECT_STREQ(game().opponent_name2, "Guest");
  EXPECT_STREQ(game().bela_opponent, "Diro");
  EXPECT_EQ(form().Edit1->text(), "Guest");
  EXPECT_EQ(game().start_screen_on, 1);
  // Speed and session flag are still 0 because no game has been entered; tg_enter would have set
  // them to 400 and 1.
  EXPECT_EQ(game().game_speed, 0);
  EXPECT_EQ(game().session_on, 0);
  EXPECT_EQ(game().table_closed, 1);
  EXPECT_EQ(game().shown_button, 999);
  EXPECT_EQ(game().trn_clock_start, platform().now_seconds());
  EXPECT_EQ(form().menu(), form().MainMenu9);
  // Start-up moves the bar here from the 10 it holds in the layout, as
  // LayoutHoldsTheShellComponents checks.
  EXPECT_EQ(form().TrackBar2->position(), 4);
  EXPECT_TRUE(form().Edit1->visible());
  EXPECT_TRUE(form().RadioButton2->checked());
  EXPECT_FALSE(form().RadioButton1->checked());
  EXPECT_FALSE(form().TournamentStart1->enabled);
  EXPECT_EQ(g_test_game.startups, 1);

  // Only the first showing runs the sequence.
  std::strcpy(game().player_name, "Ann");
  // A second run of the sequence would turn "Ann" back into "Guest" and raise the startup count to
  // 2.
  form().activate();
  EXPECT_STREQ(game().player_name, "Ann");
  EXPECT_EQ(g_test_game.startups, 1);
}

TEST_F(StartupTest, LoadsTheIconWhenItIsThere) {
  form().activate();
  EXPECT_EQ(form().icon(), "kng.ico");
}

TEST_F(StartupTest, StartsWithoutTheIcon) {
  // The work folder holds no kng.ico, so the lookup fails. The folder must be switched before
  // activate(), which is when the icon is loaded.
  form().canvas().set_picture_dir(headless().work_dir());
  form().activate();
  EXPECT_EQ(form().icon(), "");
  EXPECT_EQ(game().start_screen_on, 1);
}

TEST_F(StartupTest, FillsTheLobbyTables) {
  form().activate();
  // Entry e is named by its table, e / 10 + 1, followed by its seat, e % 10 + 1. Entry 9 is table
  // 1 seat 10, "PName110", and entry 100 is table 11 seat 1, "PName111". The last table has only 8
  // seats, which ends the list at 107.
  const struct {
    int e;
    const char* name;
  } names[] = {{0, "PName11"},    {9, "PName110"},   {10, "PName21"},
               {99, "PName1010"}, {100, "PName111"}, {107, "PName118"}};
  for (auto& n : names) {
    ASSERT_NE(game().trn_name_labels[n.e], nullptr) << n.e;
    EXPECT_EQ(game().trn_name_labels[n.e]->name(), n.name);
  }
  // Collects the label addresses, so two entries that point to the same label would leave fewer
  // than 108.
  std::set<const void*> distinct;
  for (int e = 0; e < 108; ++e) {
    ASSERT_NE(game().trn_chip_labels[e], nullptr);
    distinct.insert(game().trn_name_labels[e]);
  }
  EXPECT_EQ(distinct.size(), 108u);
  EXPECT_EQ(game().trn_chip_labels[107]->name(), "PScore118");
  // There is one shape, one number and one header for each of the 18 lobby tables, unlike the name
  // and chip labels, which go by seat.
  for (int k = 0; k < 18; ++k) {
    ASSERT_NE(game().trn_table_shapes[k], nullptr);
    ASSERT_NE(game().trn_number_labels[k], nullptr);
    ASSERT_NE(game().trn_header_labels[k], nullptr);
  }
  EXPECT_EQ(game().trn_number_labels[17]->name(), "Tnumber18");
  // The grid measures are taken from the controls themselves: top and frame height from the first
  // table's shape, and the bottom from five pixels below the last chip label.
  EXPECT_EQ(game().trn_grid_top, game().trn_table_shapes[0]->top());
  EXPECT_EQ(game().trn_frame_height, game().trn_table_shapes[0]->height());
  EXPECT_EQ(game().trn_grid_bottom,
            game().trn_chip_labels[107]->top() + game().trn_chip_labels[107]->height() + 5);
}

TEST(NamePool, HoldsZodTwiceAndMatchesTheTable) {
  EXPECT_STREQ(name_pool[0], "Pilot");
  EXPECT_STREQ(name_pool[6], "Zod");
  EXPECT_STREQ(name_pool[26], "Zod");
  EXPECT_STREQ(name_pool[kNamePoolSize - 1], "Mutant");
  // Strings are compared by their text, not by address, so "Zod" at 6 and 26 counts once. With 109
  // distinct names the pool must therefore have at least 110 entries.
  std::set<std::string> distinct;
  for (int i = 0; i < kNamePoolSize; ++i) {
    EXPECT_STREQ(name_table[i], name_pool[i]);
    distinct.insert(name_pool[i]);
  }
  EXPECT_EQ(distinct.size(), 109u);
}

// The bar and item fields are component names used for the lookup; caption and shortcut are the
// texts expected there. An empty shortcut means that the item has none.
struct ItemCase {
  const char* bar;
  const char* item;
  const char* caption;
  const char* shortcut;
};

TEST_F(StartupTest, MenuBarsCarryTheirCaptionsAndShortcuts) {
  const ItemCase items[] = {
      {"MainMenu1", "Newgame1", "New game", "F4"},
      {"MainMenu1", "Restore1", "Restore", "F3"},
      {"MainMenu1", "Save1", "Save", "F2"},
      {"MainMenu1", "Quit1", "Exit current game", "F10"},
      {"MainMenu1", "QuitKelvaro1", "Quit Kelvaro", "Ctrl+F10"},
      {"MainMenu1", "Speedup1", "Speed up", "F5"},
      {"MainMenu1", "Speeddown1", "Speed down", "F6"},
      {"MainMenu1", "Sound1", "Sound", "Ctrl+S"},
      {"MainMenu1", "Setup1", "Setup", "Ctrl+U"},
      {"MainMenu1", "TournamentStart1", "TournamentStart", "Ctrl+T"},
      {"MainMenu1", "T30_3", "Turbo No Limit 30 Players / 3 Tables", ""},
      {"MainMenu1", "O81_9", "Omaha No Limit Shootout 81 Players / 9 Tables", ""},
      {"MainMenu1", "ShowTournamentLobby1", "Show Tournament Lobby", "Ins"},
      {"MainMenu1", "Help1", "Rules of the game Poker", "F1"},
      {"MainMenu1", "Help3", "Texas and Omaha features", ""},
      {"MainMenu1", "About1", "About", ""},
      {"MainMenu8", "Setup1", "Setup", "Ctrl+U"},
      {"MainMenu8", "Help3", "Strategy for Poker", ""},
      {"MainMenu5", "TrueGame1", "True game", "F7"},
      {"MainMenu5", "Demo1", "Demo", "F8"},
      {"MainMenu5", "Test1", "Test", "F9"},
      {"MainMenu5", "Sharper1", "Sharper", "F11"},
      {"MainMenu5", "Help3", "Bonuses", ""},
      {"MainMenu3", "Setup1", "Setup", "Ctrl+U"},
      {"MainMenu3", "Help1", "Rules of the game Bezique", "F1"},
      {"MainMenu2", "Distribute1", "Distribute", "Ctrl+F12"},
      {"MainMenu2", "Help3", "To play first trick as leader", ""},
      {"MainMenu4", "Help1", "Rules of the game Claberjas", "F1"},
      {"MainMenu6", "Help3", "Strategy", ""},
      {"MainMenu7", "Help2", "Melds, Ginning, Knocking and Laying-off", ""},
      {"MainMenu9", "QuitKelvaro1", "Quit Kelvaro", "Ctrl+F10"},
      {"MainMenu9", "Help7", "Thousand rules", ""},
      {"MainMenu9", "About1", "About", ""},
  };
  // Items are looked up within their own bar because names repeat with different captions: Help3
  // is "Strategy for Poker" on MainMenu8 but "Bonuses" on MainMenu5.
  for (const ItemCase& c : items) {
    plat::MenuBar* bar = nullptr;
    for (plat::MenuBar* b : form().menu_bars())
      if (b->name == c.bar) bar = b;
    // Stays null when no bar has the name. The check must end the test here, since the next line
    // calls through the pointer.
    ASSERT_NE(bar, nullptr) << c.bar;
    plat::MenuItem* item = bar->find(c.item);
    ASSERT_NE(item, nullptr) << c.bar << " " << c.item;
    EXPECT_EQ(item->caption, c.caption) << c.bar << " " << c.item;
    EXPECT_EQ(item->shortcut, c.shortcut) << c.bar << " " << c.item;
  }
  EXPECT_EQ(form().menu_bars().size(), 9u);
  // Gin Rummy has no mode items and no Setup; the start screen has only Quit in Game.
  EXPECT_EQ(form().MainMenu7->find("TrueGame1"), nullptr);
  EXPECT_EQ(form().MainMenu7->find("Setup1"), nullptr);
  EXPECT_EQ(form().MainMenu9->find("Newgame1"), nullptr);
  EXPECT_EQ(form().MainMenu9->items[0]->items.size(), 1u);
}

// These values are read before any activate(), so they are what the layout and the new game state
// begin with. Calling start() or activate() first would change some of them, such as the position
// of TrackBar2.
TEST_F(StartupTest, LayoutHoldsTheShellComponents) {
  EXPECT_EQ(form().caption(), "Kelvaro");
  EXPECT_EQ(form().Panel3->width(), 316);
  EXPECT_EQ(form().Panel3->height(), 230);
  EXPECT_EQ(form().Panel6->width(), 225);
  EXPECT_EQ(form().Panel6->height(), 77);
  EXPECT_EQ(form().Panel7->height(), 74);
  EXPECT_EQ(form().Edit3->text(), "Myhand1");
  EXPECT_EQ(form().Edit4->text(), "Myhand1");
  EXPECT_EQ(form().Button5->caption(), "Restore");
  EXPECT_EQ(form().Button6->caption(), "Save");
  EXPECT_EQ(form().ProductName->caption(), "Kelvaro");
  EXPECT_EQ(form().Version->caption(), "Version 7.1");
  EXPECT_EQ(form().Label58->caption(), "Send e-mail");
  EXPECT_EQ(form().Edit1->left(), 249);
  EXPECT_EQ(form().Edit1->top(), 443);
  EXPECT_EQ(form().TrackBar1->min(), 40);
  EXPECT_EQ(form().TrackBar1->max(), 3500);
  EXPECT_EQ(form().TrackBar2->position(), 10); // before start-up
  EXPECT_EQ(form().Stak4->caption(), "200");
  EXPECT_EQ(form().TournamentsPanel->width(), 801);
  EXPECT_FALSE(form().TournamentsPanel->visible());
  // Both marks are already set in the game state before start-up has run.
  EXPECT_EQ(game().bar_redraw_mark, 75);
  EXPECT_EQ(game().bet_widgets_off, 117);
}

} // namespace
