// Save-file names, the guest rule and the safe writing of saves.
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "shell_fixture.h"
#include "state/game_state.h"
#include "table/saves.h"

namespace {

TEST(GuestName, FirstThreeLettersDecide) {
  for (const char* guest : {"Guest", "GUEST", "GuEst", "Guesthouse", "Gue"})
    EXPECT_TRUE(is_guest_name(guest)) << guest;
  for (const char* named : {"guest", "Gaston", "Gu", "", "G", "GUst", "Al"})
    EXPECT_FALSE(is_guest_name(named)) << named;
  EXPECT_FALSE(is_guest_name(nullptr));
}

struct AutosaveCase {
  int game_id;
  const char* player;
  const char* file;
};

TEST(AutosaveName, LetterSevenCharactersAndExtension) {
  const AutosaveCase cases[] = {
      {GAME_GIN, "Maximilian", "rMaximil.lft"},
      {GAME_BELA, "Maximilian", "cMaximil.lft"},
      {GAME_THOUSAND, "Al", "yAl.lft"},
      {GAME_HOLDEM, "Bob", "hBob.lft"},
      {GAME_OMAHA, "Bob", "oBob.lft"},
      {GAME_DRAW, "Bob", "dBob.lft"},
      {GAME_PIQUET, "Bob", "pBob.lft"},
      {GAME_BEZIQUE, "Bob", "bBob.lft"},
      {GAME_TERTS, "Bob", "tBob.lft"},
      // Unsafe characters become "_" in the file name only.
      {GAME_GIN, "../../x", "r.._.._x.lft"},
      {GAME_GIN, "a\\b/c", "ra_b_c.lft"},
      {GAME_GIN, "tab\there", "rtab_her.lft"},
      // Cut by character: seven letters of two bytes each stay whole.
      {GAME_GIN, "ÄÖÜäöüßx", "rÄÖÜäöüß.lft"},
      {GAME_GIN, ".hidden", "r.hidden.lft"},
  };
  for (const AutosaveCase& c : cases)
    EXPECT_EQ(autosave_name(c.game_id, c.player), c.file) << c.player;
}

TEST(NamedSave, CutToEightCharacters) {
  std::string file, why;
  ASSERT_TRUE(named_save_file("Tournament2", file, why));
  EXPECT_EQ(file, "Tourname.mmr");
  ASSERT_TRUE(named_save_file("Myhand1", file, why));
  EXPECT_EQ(file, "Myhand1.mmr");
  ASSERT_TRUE(named_save_file("Äpfelkuchen", file, why));
  EXPECT_EQ(file, "Äpfelkuc.mmr");
  // A separator past the eighth character is cut away with it.
  ASSERT_TRUE(named_save_file("abcdefgh/../../x", file, why));
  EXPECT_EQ(file, "abcdefgh.mmr");
}

TEST(NamedSave, RefusesNamesThatLeaveTheFolderOrHide) {
  for (const char* bad :
       {"", "..", "../x", ".hidden", "-rf", "a/b", "a\\b", "/etc", "a\nb", "x\x7f"}) {
    std::string file = "untouched", why;
    EXPECT_FALSE(named_save_file(bad, file, why)) << bad;
    EXPECT_TRUE(file.empty());
    EXPECT_FALSE(why.empty());
  }
}

// The Save panel says "( 3 - 8 symbols )": saving takes no shorter name and says so; restoring
// still opens a shorter name saved before the rule.
TEST(NamedSave, ShortestNameIsThree) {
  std::string file, why;
  for (const char* shorter : {"a", "ab", "Äb"}) {
    EXPECT_FALSE(named_save_file(shorter, file, why)) << shorter;
    EXPECT_NE(why.find("3 to 8 symbols"), std::string::npos) << why;
    EXPECT_TRUE(named_save_file(shorter, file, why, 1)) << shorter;
  }
  EXPECT_TRUE(named_save_file("abc", file, why));
  EXPECT_EQ(file, "abc.mmr");
}

TEST(Utf8Prefix, NeverSplitsACharacter) {
  EXPECT_EQ(utf8_prefix("Alexandra", 7), "Alexand");
  EXPECT_EQ(utf8_prefix("Al", 7), "Al");
  EXPECT_EQ(utf8_prefix("€€€", 2), "€€");
  EXPECT_EQ(utf8_prefix("a😀b", 2), "a😀");
  EXPECT_EQ(utf8_prefix("", 3), "");
}

class SaveWriteTest : public ShellTest {};

TEST_F(SaveWriteTest, WriterOutputReplacesTheOldFile) {
  GameEntry e = test_game_entry(GAME_GIN);
  write_file("old.mmr", "previous");
  game().deal_no = 5;
  SaveResult r = write_game_file(game(), e, "old.mmr");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(read_file("old.mmr"), "7 5 ");
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"old.mmr"});
  // The writer was handed a temporary file, not the save itself.
  ASSERT_EQ(g_test_game.saves.size(), 1u);
  EXPECT_NE(g_test_game.saves[0], "old.mmr");
}

TEST_F(SaveWriteTest, FailedWriterKeepsThePreviousFile) {
  GameEntry e = test_game_entry(GAME_GIN);
  write_file("old.mmr", "previous");
  g_test_game.fail_save = true;
  SaveResult r = write_game_file(game(), e, "old.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "the disk is full");
  EXPECT_EQ(read_file("old.mmr"), "previous");
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"old.mmr"});
}

TEST_F(SaveWriteTest, WriterThatWritesNothingIsAFailure) {
  GameEntry e = test_game_entry(GAME_GIN);
  e.save = [](GameState&, const std::string&) { return SaveResult::success(); };
  SaveResult r = write_game_file(game(), e, "x.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
  EXPECT_TRUE(files_in_work_dir().empty());
}

TEST_F(SaveWriteTest, RenameFailureIsReported) {
  GameEntry e = test_game_entry(GAME_GIN);
  std::filesystem::create_directory(headless().work_dir() + "/taken.mmr");
  std::filesystem::create_directory(headless().work_dir() + "/taken.mmr/inside");
  SaveResult r = write_game_file(game(), e, "taken.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("taken.mmr"), std::string::npos) << r.message;
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"taken.mmr"});
}

// Two programs saving under one name at once: each write goes through a temporary file of its
// own, so every save succeeds and the file is always one of them whole.
TEST_F(SaveWriteTest, TwoWritersUnderOneNameBothSucceed) {
  GameEntry e = test_game_entry(GAME_GIN);
  constexpr int kSaves = 200;
  const auto save_many = [&](int deal) {
    game().deal_no = deal;
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) failures += write_game_file(game(), e, "same.mmr").ok ? 0 : 1;
    return failures;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(std::min(save_many(2), 100));
  const int failures = save_many(1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = read_file("same.mmr");
  EXPECT_TRUE(text == "7 1 " || text == "7 2 ") << text;
  EXPECT_EQ(files_in_work_dir(), std::vector<std::string>{"same.mmr"});
}

// A temporary file that cannot be made is a failure that says why.
TEST_F(SaveWriteTest, AFolderThatTakesNoFileSaysWhy) {
  GameEntry e = test_game_entry(GAME_GIN);
  SaveResult r = write_game_file(game(), e, "no-such-folder/x.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("No such file or directory"), std::string::npos) << r.message;
}

} // namespace
