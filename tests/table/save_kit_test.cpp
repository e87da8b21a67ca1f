// The reader kit every game's save file goes through.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "table/save_kit.h"

namespace {

// Checks the two save readers, the checker that words a refusal, the loader that commits or
// discards a restored game, and the range of the speed controls. The fixture serves the reader
// tests: a case is written to a temporary file, a reader is run on it, and the test compares the
// returned flag and a fragment of the reason. TearDown deletes what write() recorded, so a test
// that creates something by other means must remove it itself. The checker, loader and speed tests
// need no files and use no fixture.
class SaveKitTest : public ::testing::Test {
protected:
  std::string path(const std::string& name) {
    // The process number keeps test programs running at the same time from sharing a file.
    return (std::filesystem::temp_directory_path() /
            ("kv_save_kit_" + std::to_string(::getpid()) + "_" + name))
        .string();
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string p = path(name);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // reader opens the path. Opening it also truncates, which lets a loop reuse one name.
    std::ofstream(p) << text;
    written_.push_back(p);
    return p;
  }
  void TearDown() override {
    for (const auto& p : written_) std::remove(p.c_str());
  }

private:
  std::vector<std::string> written_;
};

struct ReadCase {
  const char* text;
  size_t count;
  bool no_game_marker;
  // This one field decides the expected result: an empty text means the reader must succeed,
  // anything else must appear in its reason.
  const char* why_part; // empty when the file is read
};

TEST_F(SaveKitTest, IntegersAreCountedConvertedAndBounded) {
  // The last two rows hold the same text and differ only in the marker flag: with it set, a
  // leading -10 means there is no game and the file is refused, without it the three values are
  // read as plain numbers.
  const ReadCase cases[] = {
      {"1 2 3 ", 3, false, ""},
      {"  1\n-2\t3", 3, false, ""},
      {"1 2 ", 3, false, "holds 2 of 3 values"},
      {"1 2 3 4 ", 3, false, "holds 4 values, and a Test saved game holds 3"},
      {"1 x 3 ", 3, false, "\"x\" where a number belongs"},
      {"1 2.5 3 ", 3, false, "where a number belongs"},
      {"1 99999999999 3 ", 3, false, "where a number belongs"},
      {"-10 0 0 ", 3, true, "holds no"},
      {"-10 0 0 ", 3, false, ""},
  };
  for (const ReadCase& c : cases) {
    std::vector<int> values;
    std::string why;
    const bool ok = read_save_integers(write("ints", c.text), c.count, "Test", 1024,
                                       c.no_game_marker, values, why);
    EXPECT_EQ(ok, *c.why_part == 0) << c.text << ": " << why;
    if (*c.why_part) {
      EXPECT_NE(why.find(c.why_part), std::string::npos) << why;
    } else {
      EXPECT_EQ(values.size(), c.count);
    }
  }
  std::vector<int> values;
  std::string why;
  EXPECT_FALSE(read_save_integers(path("missing"), 3, "Test", 1024, false, values, why));
  EXPECT_EQ(why, "File don't exist");
  // 2000 characters exceed the limit of 1024. They form a single token and one value is asked for,
  // so the length has to be reported, not the count.
  EXPECT_FALSE(read_save_integers(write("long", std::string(2000, '1')), 1, "Test", 1024, false,
                                  values, why));
  EXPECT_NE(why.find("far too long"), std::string::npos);
}

// A pipe or a folder under a save's name is refused at once, as it was opened: a reader that
// waited for a pipe's writer would hang the program.
TEST_F(SaveKitTest, OnlyARegularFileIsRead) {
  const std::string fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = path("folder");
  std::filesystem::create_directory(folder);
  for (const std::string& p : {fifo, folder}) {
    std::vector<int> values;
    std::vector<std::string> tokens;
    std::string why;
    EXPECT_FALSE(read_save_integers(p, 3, "Test", 1024, false, values, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << p << ": " << why;
    // Emptied so that the second reader cannot pass on the message the first one left.
    why.clear();
    EXPECT_FALSE(read_save_tokens(p, 3, "Test", 1024, tokens, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << p << ": " << why;
  }
  // Neither path went through write(), so TearDown does not know them.
  std::remove(fifo.c_str());
  std::filesystem::remove(folder);
}

// A file with as many values as another game's saves hold is named as that game's, whether it
// has more or fewer values than the reader's, words or numbers; the reader's own older files
// read on as before.
TEST_F(SaveKitTest, AnotherGamesSaveIsNamed) {
  // Together the shapes cover 17 to 21 values without overlapping, so a count in that range points
  // to one game.
  register_save_shape("Short", 17, 17);
  register_save_shape("Long", 20, 21);
  register_save_shape("Reader", 18, 19);
  // Builds n tokens: the given first one, then 2 up to n.
  const auto numbers = [](int n, const std::string& first = "1") {
    std::string text = first + " ";
    for (int i = 2; i <= n; ++i) text += std::to_string(i) + " ";
    return text;
  };
  struct Case {
    std::string text;
    const char* why_part;
  } cases[] = {
      {numbers(17), "holds a saved Short game, not a Reader game"},
      {numbers(21), "holds a saved Long game, not a Reader game"},
      {numbers(20, "Kirk"), "holds a saved Long game"},
      {numbers(18), "incomplete: it holds 18 of 19 values"},
      {numbers(22), "holds 22 values, and a Reader saved game holds 19"},
  };
  for (const Case& c : cases) {
    std::vector<int> values;
    std::vector<std::string> tokens;
    std::string why;
    EXPECT_FALSE(
        read_save_integers(write("shape", c.text), 19, "Reader", 1024, false, values, why));
    EXPECT_NE(why.find(c.why_part), std::string::npos) << c.text << ": " << why;
    why.clear();
    EXPECT_FALSE(read_save_tokens(write("shape", c.text), 19, "Reader", 1024, tokens, why));
    EXPECT_NE(why.find(c.why_part), std::string::npos) << c.text << ": " << why;
  }
}

// The first failure sticks: once the phase is refused, later checks return false, even that(true,
// ...), and the reason stays the first one. Callers can therefore run checks in a row and read
// why() once at the end.
TEST(SaveCheck, NamesTheFirstValueThatFails) {
  SaveCheck check;
  EXPECT_TRUE(check.in("the speed", 598, 1, kHighestSpeed));
  EXPECT_FALSE(check.in("the phase", 7, 0, 5));
  EXPECT_FALSE(check.in("the speed", 0, 1, kHighestSpeed));
  EXPECT_FALSE(check.that(true, "not reached"));
  EXPECT_FALSE(check.ok());
  EXPECT_EQ(check.why(), "the phase is out of range (7)");

  SaveCheck cross;
  // An empty text counts as no fault, so the result of another check can be passed on
  // unconditionally.
  cross.also("");
  EXPECT_TRUE(cross.ok());
  cross.also("a card is held twice");
  EXPECT_EQ(cross.why(), "a card is held twice");
}

TEST(LoadChecked, ARefusedFileLeavesTheGameAsItWas) {
  GameState game;
  game.deal_no = 4;
  game.game_speed = 30;
  // The callback works on a copy and returns a reason. A non-empty reason discards the copy, so
  // deal 9 and speed 700 never reach the game, while an empty one, as in the second call, commits
  // it.
  SaveResult r = load_checked(game, "Bela", [](GameState& copy) -> std::string {
    copy.deal_no = 9;
    copy.game_speed = 700;
    SaveCheck check;
    check.in("the speed", copy.game_speed, 1, kHighestSpeed);
    return check.why();
  });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            "This Bela saved game is damaged (the speed is out of range (700)) and was not "
            "restored.");
  EXPECT_EQ(game.deal_no, 4);
  EXPECT_EQ(game.game_speed, 30);

  r = load_checked(game, "Bela", [](GameState& copy) -> std::string {
    copy.deal_no = 9;
    return {};
  });
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(game.deal_no, 9);
}

// Readers check the speed against kHighestSpeed, so it must be what the controls reach.
TEST(Speed, StepsStayWithinWhatReadersAccept) {
  std::set<int> reached{14, 24, 9, 10, 1};
  for (int start : {1, 9, 10, 14, 24}) {
    int s = start;
    // Sixty steps up and then sixty down from wherever the climb ended, with each speed on the way
    // recorded.
    for (int i = 0; i < 60; ++i) reached.insert(s = faster_speed(s));
    for (int i = 0; i < 60; ++i) reached.insert(s = slower_speed(s));
  }
  // The set is ordered and 1 was put in by hand, so this fails only if a step went below 1.
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_LE(*reached.rbegin(), kHighestSpeed);
  EXPECT_EQ(faster_speed(499), kHighestSpeed);
  // Covers the speeds that the walks above never land on.
  for (int s = 1; s <= kHighestSpeed; ++s) {
    EXPECT_LE(faster_speed(s), kHighestSpeed);
    EXPECT_GE(slower_speed(s), 1);
  }
}

} // namespace
