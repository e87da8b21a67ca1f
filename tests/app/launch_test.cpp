// Launching a game: the restore offer, the restore and fresh paths, and "New game".
#include <cstring>
#include <fstream>

#include "shell_fixture.h"
#include "state/game_state.h"

namespace {

// Each test types a player name, puts a save file in the work directory if it needs one, then
// clicks a game on the start screen and reads the outcome from the game state, the form, the
// recorded message boxes and the shared g_test_game log. A restore shows up there as a load, a
// fresh start as an enter. Tests that loop over cases build their own HeadlessGame each round, so
// no state carries over.
class LaunchTest : public ShellTest {
protected:
  // The base set-up comes first because plug() and form() build on it; ids run from 1 to
  // kGameCount inclusive.
  void SetUp() override {
    ShellTest::SetUp();
    for (int id = 1; id <= kGameCount; ++id) plug(id);
    form().activate();
  }
  // Call it before start(), since the launch picks the save file by the name in Edit1.
  void name(const char* n) { form().Edit1->set_text(n); }
};

// The file name is a game letter plus at most seven characters of the player's name, so
// "Maximilian" looks for rMaximil.lft. No answer is queued, and the offer then counts as accepted.
TEST_F(LaunchTest, OffersTheAutomaticSaveAndRestoresIt) {
  name("Maximilian");
  write_file("rMaximil.lft", "7 9 ");
  start(GAME_GIN);
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_EQ(platform().boxes[0].caption, "Offer");
  EXPECT_EQ(platform().boxes[0].text,
            "Previously played game is saved. Would you like to restore this game?");
  EXPECT_EQ(platform().boxes[0].buttons, plat::MsgButtons::OkCancel);
  EXPECT_EQ(g_test_game.loads, std::vector<std::string>{"rMaximil.lft"});
  EXPECT_EQ(g_test_game.enters, 0);
  // The second number in the file is the deal, so "7 9 " comes back as deal 9.
  EXPECT_EQ(game().deal_no, 9);
  EXPECT_EQ(game().game_speed, 14); // whatever the file held
  EXPECT_EQ(game().session_on, 1);
  EXPECT_EQ(game().table_closed, 0);
  EXPECT_STREQ(game().opponent_name, "Zod ");
  EXPECT_STREQ(game().opponent_name2, "Rur ");
  EXPECT_EQ(form().menu(), form().MainMenu7);
  EXPECT_EQ(g_test_game.repaints, 1);
}

TEST_F(LaunchTest, RestoredGamesGetTheirMenuBarAndSpeed) {
  const struct {
    int game_id;
    const char* file;
    int speed;
  } cases[] = {{GAME_DRAW, "dAnn.lft", 24},
               {GAME_OMAHA, "oAnn.lft", 24},
               {GAME_PIQUET, "pAnn.lft", 14},
               {GAME_TERTS, "tAnn.lft", 14}};
  for (auto& c : cases) {
    HeadlessGame hg;
    replug();
    g_test_game = TestGameLog{};
    hg.form().activate();
    hg.form().Edit1->set_text("Ann");
    // The temporary stream closes at the end of the statement, so the save is complete on disk
    // before the click looks for it.
    std::ofstream(hg.work_dir() + "/" + c.file) << "7 2 ";
    int x = 0, y = 0;
    start_area_point(c.game_id, x, y);
    hg.form().mouse_down(x, y);
    EXPECT_EQ(hg.form().menu()->name, menu_bar_of(c.game_id)) << c.game_id;
    EXPECT_EQ(hg.game().game_speed, c.speed) << c.game_id;
    EXPECT_EQ(g_test_game.loads.size(), 1u);
  }
}

TEST_F(LaunchTest, PokerRestoreUsesTheLargeWindowOnAWideScreen) {
  name("Ann");
  write_file("hAnn.lft", "7 2 ");
  start(GAME_HOLDEM);
  EXPECT_EQ(form().width(), 1000);
  EXPECT_EQ(form().height(), 750);
  // On the 1280 x 1024 test screen this gives left 140 and top 122; the top calculation holds back
  // 30 pixels of height.
  EXPECT_EQ(form().left(), (1280 - 1000) / 2);
  EXPECT_EQ(form().top(), (1024 - 750 - 30) / 2);
  EXPECT_EQ(game().layout_dx, 100);
  EXPECT_EQ(game().layout_dy, 70);
  EXPECT_EQ(game().layout_dy_low, 145);
  EXPECT_EQ(game().table_request, 0);
  EXPECT_EQ(g_test_game.after_restores, 1);
  EXPECT_TRUE(form().TrackBar2->visible());
  EXPECT_EQ(form().TrackBar2->left(), 550);
  EXPECT_TRUE(form().Stak1->visible());
  EXPECT_EQ(form().Stak4->left(), 655);
  EXPECT_EQ(form().Stak4->top(), 390);
}

// The limit is inclusive: a screen 999 wide keeps the 800 window with no shift, while 1000 gets
// the large one with dx 100.
TEST_F(LaunchTest, PokerWindowSizeFollowsTheScreenWidth) {
  const struct { int screen_w, width, dx; } cases[] = {{999, 800, 0}, {1000, 1000, 100}};
  for (auto& c : cases) {
    HeadlessGame hg;
    replug();
    hg.platform().screen_w = c.screen_w;
    hg.form().activate();
    int x = 0, y = 0;
    start_area_point(GAME_DRAW, x, y);
    hg.form().mouse_down(x, y);
    EXPECT_EQ(hg.form().width(), c.width) << c.screen_w;
    EXPECT_EQ(hg.game().layout_dx, c.dx) << c.screen_w;
  }
}

// Case is ignored after the capital G, and a longer name that begins this way counts as a guest
// too.
TEST_F(LaunchTest, GuestNamesGetNoOffer) {
  for (const char* guest : {"Guest", "GUEST", "GuEst", "Guesthouse"}) {
    HeadlessGame hg;
    replug();
    // The log outlives each HeadlessGame; without this reset the second round would count two
    // enters.
    g_test_game = TestGameLog{};
    hg.form().activate();
    hg.form().Edit1->set_text(guest);
    // With matching saves present for "Guest" and "GUEST", the missing offer comes from the name
    // and not from a missing file.
    std::ofstream(hg.work_dir() + "/rGuest.lft") << "7 2 ";
    std::ofstream(hg.work_dir() + "/rGUEST.lft") << "7 2 ";
    int x = 0, y = 0;
    start_area_point(GAME_GIN, x, y);
    hg.form().mouse_down(x, y);
    EXPECT_TRUE(hg.platform().boxes.empty()) << guest;
    EXPECT_EQ(g_test_game.enters, 1);
  }
}

TEST_F(LaunchTest, CancelStartsFresh) {
  name("Gaston");
  write_file("cGaston.lft", "7 2 ");
  // Queued ahead of start(), because the offer is answered during the click itself.
  platform().answers.push_back(plat::MsgResult::Cancel);
  start(GAME_BELA);
  EXPECT_EQ(platform().boxes.size(), 1u);
  EXPECT_TRUE(g_test_game.loads.empty());
  EXPECT_EQ(g_test_game.enters, 1);
  // The declined mark is set while the game is entered and cleared again by the time the launch
  // returns.
  EXPECT_EQ(g_test_game.declined_seen, 1);
  EXPECT_EQ(game().launch_declined, 0);
  EXPECT_STREQ(game().bela_opponent, "Diro");
  EXPECT_EQ(form().menu(), form().MainMenu4);
}

TEST_F(LaunchTest, UnreadableSaveIsReportedAndAFreshGameStarts) {
  name("Ann");
  write_file("cAnn.lft", "garbage");
  std::strcpy(game().opponent_name, "Old");
  start(GAME_BELA);
  // Box 0 is the offer and box 1 the read error.
  ASSERT_EQ(platform().boxes.size(), 2u);
  EXPECT_EQ(platform().boxes[1].caption, "Error");
  EXPECT_NE(platform().boxes[1].text.find("Not a saved game."), std::string::npos);
  EXPECT_EQ(g_test_game.enters, 1);
  EXPECT_EQ(game().game_speed, g_test_game.start_speed);
  // Bela's opponent has a field of its own, so neither the failed read nor the fresh start touches
  // this one.
  EXPECT_STREQ(game().opponent_name, "Old");
  // The refused file is set aside under a new name with its contents intact.
  EXPECT_EQ(read_file("cAnn.lft.kept"), "garbage");
}

TEST_F(LaunchTest, FreshStartsSetTheShellFieldsOfEachGame) {
  const struct {
    int game_id;
    int trump;
    const char* opponent;
  } cases[] = {{GAME_PIQUET, 12, "Diro"}, {GAME_THOUSAND, 5, ""}, {GAME_TERTS, 0, "Diro"}};
  for (auto& c : cases) {
    HeadlessGame hg;
    replug();
    hg.form().activate();
    // A leftover value that a fresh start has to clear.
    hg.game().trick_values[1] = 7;
    int x = 0, y = 0;
    start_area_point(c.game_id, x, y);
    hg.form().mouse_down(x, y);
    EXPECT_EQ(hg.game().trump_suit, c.trump) << c.game_id;
    EXPECT_STREQ(hg.game().opponent_name, c.opponent) << c.game_id;
    EXPECT_EQ(hg.game().trick_values[1], 0);
    EXPECT_EQ(hg.form().menu()->name, menu_bar_of(c.game_id));
  }
}

TEST_F(LaunchTest, SoundFollowsTheStartScreenChoice) {
  form().RadioButton1Click();
  EXPECT_FALSE(form().RadioButton2->checked());
  start(GAME_GIN);
  EXPECT_EQ(game().sound_on, 1);
}

TEST_F(LaunchTest, NewGameRestartsOnlyOnTheTable) {
  form().shortcut("F4");
  EXPECT_EQ(g_test_game.new_games, 0);
  start(GAME_GIN);
  EXPECT_TRUE(form().shortcut("F4"));
  EXPECT_EQ(g_test_game.new_games, 1);
  form().Panel7->show();
  form().shortcut("F4");
  // The count is cumulative, so staying at 1 means the open panel blocked the second F4.
  EXPECT_EQ(g_test_game.new_games, 1);
}

TEST_F(LaunchTest, OnlyTheCurrentBarsShortcutsAreLive) {
  EXPECT_FALSE(form().shortcut("F4")); // the start screen's bar has no New game
  EXPECT_FALSE(form().shortcut("F5"));
  start(GAME_GIN);
  EXPECT_FALSE(form().shortcut("F7")); // Gin Rummy has no play modes
  EXPECT_TRUE(form().shortcut("F5"));
}

TEST_F(LaunchTest, NewGameDuringATournamentRestartsIt) {
  // Static, so the lambda can count without a capture.
  static int restarts = 0;
  GameEntry e = test_game_entry(GAME_HOLDEM);
  e.tournament_restart = [](GameState&) { ++restarts; };
  register_game(GAME_HOLDEM, e);
  start(GAME_HOLDEM);
  form().Newgame1Click();
  EXPECT_EQ(restarts, 0);
  game().tournament_on = 1;
  form().Newgame1Click();
  EXPECT_EQ(restarts, 1);
  // The tournament restart runs in addition to the ordinary new game: two clicks give two new
  // games but one restart.
  EXPECT_EQ(g_test_game.new_games, 2);
}

} // namespace
