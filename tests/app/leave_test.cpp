// Leaving a game: exactly one automatic save with the game's writer, whichever way the game is
// left; none for the guest and none from the start screen.
#include <cstring>
#include <fstream>
#include <iterator>

#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

enum class Way { Close, Exit, Quit };

class LeaveTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    plug(GAME_BELA);
    plug(GAME_THOUSAND);
  }
  void play_as(const char* name, int game_id = GAME_BELA) {
    form().activate();
    form().Edit1->set_text(name);
    start(game_id);
    ASSERT_EQ(game().start_screen_on, 0);
    game().deal_no = 3;
  }
  void leave(Way way) {
    switch (way) {
    case Way::Close:
      form().close();
      break;
    case Way::Exit:
      form().shortcut("F10");
      break;
    case Way::Quit:
      form().shortcut("Ctrl+F10");
      break;
    }
  }
};

TEST_F(LeaveTest, EveryWayOutWritesOneAutomaticSave) {
  for (Way way : {Way::Close, Way::Exit, Way::Quit}) {
    HeadlessGame hg;
    replug();
    g_test_game = TestGameLog{};
    hg.form().activate();
    hg.form().Edit1->set_text("Maximilian");
    int x = 0, y = 0;
    start_area_point(GAME_BELA, x, y);
    hg.form().mouse_down(x, y);
    hg.game().deal_no = 3;
    switch (way) {
    case Way::Close:
      hg.form().close();
      break;
    case Way::Exit:
      hg.form().shortcut("F10");
      break;
    case Way::Quit:
      hg.form().shortcut("Ctrl+F10");
      break;
    }
    // The window closing after "Quit Kelvaro" or a second close must not save again.
    hg.form().close();
    EXPECT_EQ(g_test_game.saves.size(), 1u) << static_cast<int>(way);
    std::ifstream in(hg.work_dir() + "/cMaximil.lft");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "7 3 ") << static_cast<int>(way);
    EXPECT_TRUE(hg.platform().quit_requested);
  }
}

TEST_F(LeaveTest, ThousandSaveForAShortName) {
  play_as("Al", GAME_THOUSAND);
  leave(Way::Exit);
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"yAl.lft"});
}

TEST_F(LeaveTest, GuestWritesNothingAndShowsNoSavingPicture) {
  for (const char* guest : {"Guest", "GUEST"}) {
    HeadlessGame hg;
    replug();
    g_test_game = TestGameLog{};
    std::vector<DrawCall> log;
    hg.form().activate();
    hg.form().Edit1->set_text(guest);
    int x = 0, y = 0;
    start_area_point(GAME_BELA, x, y);
    hg.form().mouse_down(x, y);
    set_draw_log(&log);
    hg.form().shortcut("F10");
    set_draw_log(nullptr);
    EXPECT_TRUE(g_test_game.saves.empty()) << guest;
    bool saving_picture = false;
    for (const DrawCall& d : log) saving_picture |= d.what == "knp11e.bmp";
    EXPECT_FALSE(saving_picture) << guest;
  }
}

TEST_F(LeaveTest, NamedPlayerSeesTheSavingPicture) {
  std::vector<DrawCall> log;
  form().activate();
  form().Edit1->set_text("Maxim");
  int x = 0, y = 0;
  start_area_point(GAME_BELA, x, y);
  form().mouse_down(x, y);
  set_draw_log(&log);
  form().shortcut("F10");
  set_draw_log(nullptr);
  bool saving_picture = false;
  for (const DrawCall& d : log) saving_picture |= d.what == "knp11e.bmp";
  EXPECT_TRUE(saving_picture);
}

TEST_F(LeaveTest, SmallGuestIsNoGuest) {
  play_as("guest");
  leave(Way::Close);
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"cguest.lft"});
}

TEST_F(LeaveTest, StartScreenWaysOutWriteNothing) {
  form().activate();
  form().Edit1->set_text("Ann");
  game().session_on = 1; // even with a stale session mark
  leave(Way::Quit);
  form().close();
  EXPECT_TRUE(g_test_game.saves.empty());
  EXPECT_TRUE(files_in_work_dir().empty());
  EXPECT_TRUE(platform().quit_requested);
}

TEST_F(LeaveTest, ExitReturnsToTheStartState) {
  play_as("Ann");
  form().About1Click(); // the About panel does not keep the game
  leave(Way::Exit);
  EXPECT_EQ(g_test_game.saves.size(), 1u);
  EXPECT_FALSE(platform().quit_requested);
  EXPECT_EQ(game().game_id, GAME_HOLDEM);
  EXPECT_EQ(game().session_on, 0);
  EXPECT_EQ(game().game_speed, 0);
  EXPECT_EQ(game().table_request, 2);
  EXPECT_EQ(game().start_screen_on, 1);
  EXPECT_EQ(game().table_closed, 1);
  EXPECT_EQ(game().last_action[4], -1);
  EXPECT_EQ(form().menu(), form().MainMenu9);
  EXPECT_EQ(form().caption(), "Kelvaro");
  EXPECT_EQ(form().width(), 800);
  EXPECT_TRUE(form().Edit1->visible());
  // A second game can be played and left again.
  form().OKButtonClick();
  start(GAME_BELA);
  EXPECT_EQ(game().start_screen_on, 0);
  leave(Way::Exit);
  EXPECT_EQ(g_test_game.saves.size(), 2u);
}

TEST_F(LeaveTest, FailedAutomaticSaveIsReportedAndKeepsTheOldFile) {
  write_file("cAnn.lft", "7 1 ");
  play_as("Ann"); // restores the old file
  g_test_game.fail_save = true;
  leave(Way::Exit);
  ASSERT_FALSE(platform().boxes.empty());
  EXPECT_EQ(platform().boxes.back().caption, "Error");
  EXPECT_NE(platform().boxes.back().text.find("cAnn.lft"), std::string::npos);
  EXPECT_EQ(read_file("cAnn.lft"), "7 1 ");
}

// An automatic save the reader refuses is kept aside: the new game's own save on leaving does
// not take its place, and a second refusal keeps both.
TEST_F(LeaveTest, ARefusedAutomaticSaveIsKeptAsideFromTheNewGamesSave) {
  for (const char* text : {"garbage", "more garbage"}) {
    write_file("cAnn.lft", text);
    play_as("Ann");
    ASSERT_GE(platform().boxes.size(), 2u);
    EXPECT_NE(platform().boxes.back().text.find("kept as cAnn.lft.kept"), std::string::npos)
        << platform().boxes.back().text;
    leave(Way::Exit);
    EXPECT_NE(read_file("cAnn.lft"), text) << "the new game is saved in its place";
  }
  EXPECT_EQ(read_file("cAnn.lft.kept"), "garbage");
  EXPECT_EQ(read_file("cAnn.lft.kept2"), "more garbage");
}

// A file saved by another player, restored and then left, goes to the file of the player who
// is playing; the other player's automatic save is untouched.
TEST_F(LeaveTest, RestoringAnotherPlayersFileKeepsWhoIsPlaying) {
  write_file("cTester.lft", "7 1 Tester ");
  write_file("fromtest.mmr", "7 9 Tester ");
  play_as("Alice");
  form().Restore1Click();
  form().Edit4->set_text("fromtest");
  form().Button5Click();
  EXPECT_EQ(game().deal_no, 9);
  EXPECT_STREQ(game().player_name, "Alice");
  leave(Way::Exit);
  EXPECT_EQ(read_file("cTester.lft"), "7 1 Tester ");
  EXPECT_EQ(read_file("cAlice.lft"), "7 9 ");
}

} // namespace
