// The reader kit every game's save file goes through.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "table/save_kit.h"

namespace {

class SaveKitTest : public ::testing::Test {
protected:
  std::string path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("kv_save_kit_" + std::to_string(::getpid()) + "_" + name))
        .string();
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string p = path(name);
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
  const char* why_part; // empty when the file is read
};

TEST_F(SaveKitTest, IntegersAreCountedConvertedAndBounded) {
  const ReadCase cases[] = {
      {"1 2 3 ", 3, false, ""},
      {"  1\n-2\t3", 3, false, ""},
      {"1 2 ", 3, false, "holds 2 of 3 values"},
      {"1 2 3 4 ", 3, false, "more values"},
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
  EXPECT_FALSE(read_save_integers(write("long", std::string(2000, '1')), 1, "Test", 1024, false,
                                  values, why));
  EXPECT_NE(why.find("far too long"), std::string::npos);
}

TEST(SaveCheck, NamesTheFirstValueThatFails) {
  SaveCheck check;
  EXPECT_TRUE(check.in("the speed", 598, 1, kHighestSpeed));
  EXPECT_FALSE(check.in("the phase", 7, 0, 5));
  EXPECT_FALSE(check.in("the speed", 0, 1, kHighestSpeed));
  EXPECT_FALSE(check.that(true, "not reached"));
  EXPECT_FALSE(check.ok());
  EXPECT_EQ(check.why(), "the phase is out of range (7)");

  SaveCheck cross;
  cross.also("");
  EXPECT_TRUE(cross.ok());
  cross.also("a card is held twice");
  EXPECT_EQ(cross.why(), "a card is held twice");
}

TEST(LoadChecked, ARefusedFileLeavesTheGameAsItWas) {
  GameState game;
  game.deal_no = 4;
  game.game_speed = 30;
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
    for (int i = 0; i < 60; ++i) reached.insert(s = faster_speed(s));
    for (int i = 0; i < 60; ++i) reached.insert(s = slower_speed(s));
  }
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_LE(*reached.rbegin(), kHighestSpeed);
  EXPECT_EQ(faster_speed(499), kHighestSpeed);
  for (int s = 1; s <= kHighestSpeed; ++s) {
    EXPECT_LE(faster_speed(s), kHighestSpeed);
    EXPECT_GE(slower_speed(s), 1);
  }
}

} // namespace
