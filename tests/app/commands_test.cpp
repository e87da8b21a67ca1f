// The shell's menu commands: speed, sound, the name box, About, Setup, the mail link, and the
// Save and Restore panels.
#include <cstring>

#include "app/settings.h"
#include "bezique_piquet/piquet.h"
#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// Calls the form's menu handlers, as the menus, shortcuts, boxes and labels would, and checks what
// they leave behind: fields of the game state, visible panels, message boxes, opened addresses,
// files and drawn pictures. SetUp plugs a test game into every slot and activates the form, so a
// test begins on the start screen until start() puts a game on the table. What reaches the game
// itself is counted in the global g_test_game, while boxes and addresses collect in platform().
// Tests that loop clear the boxes first, so that a count belongs to one pass.
class CommandsTest : public ShellTest {
protected:
  // The base fixture goes first, because plug() and form() build on it.
  void SetUp() override {
    ShellTest::SetUp();
    for (int id = 1; id <= kGameCount; ++id) plug(id);
    form().activate();
  }
  // Pictures drawn while `fn` runs.
  template <class Fn> std::vector<DrawCall> drawn(Fn fn) {
    // The draw log is a pointer to this local vector, so it must be taken away again before the
    // function returns. Otherwise later drawing would write to a vector that is gone.
    std::vector<DrawCall> log;
    set_draw_log(&log);
    fn();
    set_draw_log(nullptr);
    return log;
  }
};

TEST_F(CommandsTest, SpeedSteps) {
  start(GAME_GIN);
  // A step is a fifth of the speed in whole numbers, but at least 1: 24 / 5 = 4 gives 28 and 20,
  // while 4 / 5 = 0 still moves to 5 and 3. Speed 1 goes no lower. At the top, 499 + 99 = 598 is
  // allowed, yet 598 does not rise further, though it can fall by 119 to 479.
  const struct {
    int from, up, down;
  } cases[] = {{24, 28, 20}, {10, 12, 8}, {9, 10, 8},      {5, 6, 4},
               {4, 5, 3},    {1, 2, 1},   {499, 598, 400}, {598, 598, 479}};
  for (auto& c : cases) {
    game().game_speed = c.from;
    form().Speedup1Click();
    EXPECT_EQ(game().game_speed, c.up) << c.from;
    // Set back to the starting value, or the step down would begin from the result of the step up.
    game().game_speed = c.from;
    form().Speeddown1Click();
    EXPECT_EQ(game().game_speed, c.down) << c.from;
  }
}

// No start() here, so the commands arrive on the start screen, where speed and sound both stay 0.
TEST_F(CommandsTest, StartScreenBlocksSpeedAndSound) {
  form().Speedup1Click();
  form().Speeddown1Click();
  form().Sound1Click();
  EXPECT_EQ(game().game_speed, 0);
  EXPECT_EQ(game().sound_on, 0);
}

TEST_F(CommandsTest, SpeedDownRedrawsOnlyTheCurrentGamesMarkers) {
  start(GAME_PIQUET);
  game().play_mode = MODE_DEMO;
  auto log = drawn([&] { form().Speeddown1Click(); });
  // Order matters in the log: the panel background comes first and the demo marker is painted over
  // it. The third picture is only counted.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].what, "knp38_.bmp");
  EXPECT_EQ(log[0].x, kPiqPanelX);
  EXPECT_EQ(log[0].y, kPiqPanelY);
  EXPECT_EQ(log[1].what, "dem_game.bmp");
  EXPECT_EQ(log[1].x, kPiqMarkerX);
  EXPECT_EQ(log[1].y, kPiqMarkerY);
}

TEST_F(CommandsTest, SoundTogglesAndDrawsTheMarker) {
  start(GAME_GIN);
  // A known starting value makes the first click the one that turns sound on. sound_result must
  // follow sound_on both ways.
  game().sound_on = 0;
  auto log = drawn([&] { form().Sound1Click(); });
  EXPECT_EQ(game().sound_on, 1);
  EXPECT_EQ(game().sound_result, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, "matiuk.bmp");
  EXPECT_EQ(log[0].x, 686);
  EXPECT_EQ(log[0].y, 491);
  log = drawn([&] { form().Sound1Click(); });
  EXPECT_EQ(game().sound_on, 0);
  EXPECT_EQ(game().sound_result, 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, "matiukof.bmp");
}

TEST_F(CommandsTest, NameBoxCutsByCharacter) {
  form().Edit1->set_text("Alexandra");
  EXPECT_STREQ(game().player_name, "Alexand");
  EXPECT_STREQ(game().seat_name, "Alexandra");
  // Letters outside ASCII take two bytes in UTF-8, so a cut by bytes would differ or split a
  // letter. The 7 characters of "Ærøskøb" are 10 bytes, and the 16 characters kept in seat_name
  // are 21.
  form().Edit1->set_text("Ærøskøbing Ærøskøbing");
  EXPECT_STREQ(game().player_name, "Ærøskøb");
  EXPECT_STREQ(game().seat_name, "Ærøskøbing Ærøsk");
}

TEST_F(CommandsTest, AboutOverTheTableSitsLeftAndHigher) {
  start(GAME_GIN);
  form().About1Click();
  // This works out to left = 242 - 110 = 132 and, below, top = 181 - 2 = 179.
  EXPECT_EQ(form().Panel3->left(), (800 - 316) / 2 - 110);
  EXPECT_EQ(form().Panel3->top(), (592 - 230) / 2 - 2);
  // While it is open New game, Save, Restore and table clicks do nothing.
  form().shortcut("F4");
  form().shortcut("F2");
  form().shortcut("F3");
  form().mouse_down(300, 300);
  EXPECT_EQ(g_test_game.new_games, 0);
  EXPECT_FALSE(form().Panel6->visible());
  EXPECT_FALSE(form().Panel7->visible());
  EXPECT_TRUE(g_test_game.clicks.empty());
}

TEST_F(CommandsTest, MailLinkOpensTheContactAddress) {
  form().Label58->click();
  ASSERT_EQ(platform().urls.size(), 1u);
  EXPECT_EQ(platform().urls[0], std::string("mailto:") + kContactMail);
  form().Label58->mouse_move(3, 3);
  EXPECT_EQ(form().Label58->font().color, kClRed);
  EXPECT_TRUE(form().Label58->hand_cursor());
  form().Label58->mouse_leave();
  EXPECT_EQ(form().Label58->font().color, kClYellow);
  EXPECT_TRUE(platform().boxes.empty());

  // Without a mail program the player is told where to write instead.
  platform().url_opens = false;
  form().Label58->click();
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_EQ(platform().boxes[0].caption, "Notice");
  EXPECT_NE(platform().boxes[0].text.find(kContactMail), std::string::npos);
}

TEST_F(CommandsTest, HelpItemsOpenTheirPagesWithoutANotice) {
  for (auto [bar, item] : {std::pair{form().MainMenu9, "Help3"}, {form().MainMenu7, "Help1"}}) {
    platform().boxes.clear();
    bar->find(item)->trigger();
    EXPECT_TRUE(platform().boxes.empty()) << bar->name << " " << item;
    EXPECT_TRUE(form().Panel1->visible()) << bar->name << " " << item;
  }
  platform().boxes.clear();
  form().MainMenu9->find("About1")->trigger();
  EXPECT_TRUE(platform().boxes.empty());
  EXPECT_TRUE(form().Panel3->visible());
}

TEST_F(CommandsTest, SetupOpensThePokerOptionsScreen) {
  // Static, so that the lambda below can write it without a capture. The -1 tells "never called"
  // apart from a real page code.
  static int drawn_with_code = -1;
  GameEntry e = test_game_entry(GAME_DRAW);
  e.options_screen = [](GameState& g) { drawn_with_code = g.page_code; };
  register_game(GAME_DRAW, e);
  start(GAME_DRAW);
  form().Panel1->show();
  EXPECT_TRUE(form().shortcut("Ctrl+U"));
  // page_code is 16 only while the options screen is being drawn and is back at 0 afterwards.
  // overlay_page keeps the 5, which marks the screen as still shown.
  EXPECT_EQ(drawn_with_code, 16);
  EXPECT_EQ(game().overlay_page, 5);
  EXPECT_EQ(game().page_code, 0);
  EXPECT_FALSE(form().Panel1->visible());
}

TEST_F(CommandsTest, SetupWithoutAnOptionsScreenChangesNothing) {
  start(GAME_HOLDEM);
  form().Setup1Click();
  EXPECT_EQ(game().overlay_page, 0);
}

TEST_F(CommandsTest, SaveAndRestorePanelsAreRefusedInTournaments) {
  start(GAME_HOLDEM);
  game().tournament_on = 1;
  form().Save1Click();
  form().Restore1Click();
  // Both refusals are collected before checking, so the boxes stand in the order of the calls:
  // Save, then Restore.
  ASSERT_EQ(platform().boxes.size(), 2u);
  EXPECT_EQ(platform().boxes[0].caption, "Notice");
  EXPECT_EQ(platform().boxes[0].text,
            "Save option isn't available in tournaments. Play tournaments without pauses.");
  EXPECT_EQ(platform().boxes[1].text,
            "Restore option isn't available in tournaments. Play tournaments without pauses.");
  EXPECT_FALSE(form().Panel6->visible());
  EXPECT_FALSE(form().Panel7->visible());
}

TEST_F(CommandsTest, PanelsDoNotOpenOnTheStartScreenOrOverEachOther) {
  form().Save1Click();
  EXPECT_FALSE(form().Panel7->visible());
  start(GAME_GIN);
  form().Save1Click();
  EXPECT_TRUE(form().Panel7->visible());
  // Refused because the Save panel is still open from the line before.
  form().Restore1Click();
  EXPECT_FALSE(form().Panel6->visible());
}

TEST_F(CommandsTest, OpenPanelTakesTheKeyboardAndEscClosesIt) {
  start(GAME_GIN);
  for (bool restore : {false, true}) {
    plat::Panel* panel = restore ? form().Panel6 : form().Panel7;
    plat::Edit* box = restore ? form().Edit4 : form().Edit3;
    // Only the increase is checked, since the box may have asked for the keyboard before.
    const int asked = box->focus_requests();
    restore ? form().Restore1Click() : form().Save1Click();
    EXPECT_EQ(box->focus_requests(), asked + 1);
    // 27 is Esc. The panel has to close here, or the Save panel of the first pass would keep
    // Restore from opening in the second.
    box->key_up(27);
    EXPECT_FALSE(panel->visible());
  }
  EXPECT_TRUE(g_test_game.saves.empty());
  EXPECT_TRUE(g_test_game.loads.empty());
  EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(CommandsTest, NamedSaveAndRestoreGoThroughTheGame) {
  start(GAME_GIN);
  game().deal_no = 11;
  form().Save1Click();
  // The name is cut to 8 characters, so "Tournament2" ends up in Tourname.mmr.
  form().Edit3->set_text("Tournament2");
  form().Edit3->key_up(65); // not Enter
  EXPECT_TRUE(form().Panel7->visible());
  form().Edit3->key_up(13);
  EXPECT_FALSE(form().Panel7->visible());
  EXPECT_EQ(read_file("Tourname.mmr"), "7 11 ");

  // Cleared so that the 11 checked after the restore can only have come from the file.
  game().deal_no = 0;
  const int repaints = g_test_game.repaints;
  form().Restore1Click();
  form().Edit4->set_text("Tourname");
  form().Button5Click();
  EXPECT_EQ(game().deal_no, 11);
  EXPECT_EQ(g_test_game.repaints, repaints + 1);
  EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(CommandsTest, RestoringAMissingNameSaysSoAndKeepsTheGame) {
  start(GAME_GIN);
  game().deal_no = 6;
  form().Restore1Click();
  form().Edit4->set_text("nothere");
  form().Edit4->key_up(13);
  EXPECT_FALSE(form().Panel6->visible());
  // The game's reader is not called at all when the file is missing. Unlike a refused name in the
  // Save panel, this closes the panel.
  EXPECT_TRUE(g_test_game.loads.empty());
  EXPECT_EQ(game().deal_no, 6);
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_EQ(platform().boxes[0].text, "File don't exist");
  EXPECT_EQ(platform().boxes[0].caption, "Not found");
}

TEST_F(CommandsTest, UnsafeOrEmptyNamesAreRefusedAndThePanelStays) {
  start(GAME_GIN);
  // Covers an empty name, a leading dot, a leading dash and a slash inside the name. Each must be
  // turned down before the game's writer is called, so neither a save nor a file appears.
  for (const char* bad : {"", "../up", ".dot", "-x", "a/b"}) {
    platform().boxes.clear();
    form().Save1Click();
    form().Edit3->set_text(bad);
    form().Button6Click();
    ASSERT_EQ(platform().boxes.size(), 1u) << bad;
    EXPECT_EQ(platform().boxes[0].caption, "Error");
    EXPECT_TRUE(form().Panel7->visible());
    // A refusal leaves the panel up, so this ends the pass before Save is called again.
    form().Button8Click();
  }
  EXPECT_TRUE(g_test_game.saves.empty());
  EXPECT_TRUE(files_in_work_dir().empty());
}

TEST_F(CommandsTest, AGamesReservedNameIsRefusedForNamedSaves) {
  start(GAME_GIN);
  GameEntry e = test_game_entry(GAME_GIN);
  e.reserved_save_name = "rndr2";
  // Registered after start(), so the reserved name has to count for a game that is already on the
  // table.
  register_game(GAME_GIN, e);
  // The comparison ignores case, and the box shows the name as the game spells it.
  for (const char* taken : {"rndr2", "RNDR2"}) {
    platform().boxes.clear();
    form().Save1Click();
    form().Edit3->set_text(taken);
    form().Button6Click();
    ASSERT_EQ(platform().boxes.size(), 1u) << taken;
    EXPECT_NE(platform().boxes[0].text.find("rndr2"), std::string::npos);
    EXPECT_TRUE(form().Panel7->visible());
    form().Button8Click();
  }
  EXPECT_TRUE(g_test_game.saves.empty());
  form().Save1Click();
  // Only the whole name is reserved: "rndr22" merely begins with it and is saved.
  form().Edit3->set_text("rndr22");
  form().Button6Click();
  EXPECT_EQ(g_test_game.saves.size(), 1u);
  // Restoring the game's own file stays possible.
  form().Restore1Click();
  form().Edit4->set_text("rndr2");
  write_file("rndr2.mmr", "7 3 ");
  form().Button5Click();
  EXPECT_EQ(game().deal_no, 3);
}

TEST_F(CommandsTest, ReaderFailureIsReportedAndTheGameKept) {
  start(GAME_GIN);
  game().deal_no = 4;
  // The test game's reader rejects this text. deal_no staying at 4 shows that a failed read leaves
  // the running game as it was.
  write_file("bad.mmr", "1 2 3");
  form().Restore1Click();
  form().Edit4->set_text("bad");
  form().Button5Click();
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_EQ(platform().boxes[0].caption, "Error");
  EXPECT_EQ(game().deal_no, 4);
}

TEST_F(CommandsTest, WriterFailureIsReported) {
  start(GAME_GIN);
  g_test_game.fail_save = true;
  form().Save1Click();
  // No name is typed, so the save uses the one already in the box, which gives Myhand1.mmr.
  form().Button6Click();
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_NE(platform().boxes[0].text.find("Myhand1.mmr"), std::string::npos);
  EXPECT_NE(platform().boxes[0].text.find("the disk is full"), std::string::npos);
  // A failed save must not leave a file behind, not even a partly written one.
  EXPECT_TRUE(files_in_work_dir().empty());
}

} // namespace
