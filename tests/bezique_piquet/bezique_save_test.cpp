// The save file: round trips at the awkward moments of a deal, and a reader that refuses a
// damaged file without touching the game.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "bezique_test_util.h"
#include "sanitizer_scale.h"
#include "watchdog.h"

using namespace beztest;

namespace {

class BezSave : public BezTable {
protected:
  // Plays Demo clicks until `done` holds (at most `limit` clicks).
  template <typename F> void demo_until(F done, int limit = 2000) {
    g.play_mode = MODE_DEMO;
    for (int i = 0; i < limit && !done(); ++i) {
      if (g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag))
        click(100, 450);
      else
        click(100, 200);
    }
    ASSERT_TRUE(done());
  }
};

TEST_F(BezSave, RoundTripsMidTrickAfterTheStockAndWithTheMenuOpen) {
  start(17);
  // The computer's led card waits for the human's reply.
  demo_until(
      [&] { return g.leader == 0 && g.deal_phase == 2 && !g.advance_flag && g.trick_no > 3; });
  g.play_mode = MODE_TRUE;
  saved("lead.txt");
  expect_round_trip("lead.txt");
  {
    auto o = other_state();
    ASSERT_TRUE(bez_read_save(*o, "lead.txt").ok);
    EXPECT_EQ(o->bez_hand_list0[9], g.bez_hand_list0[9]);
    EXPECT_NE(o->bez_hand_list0[9], 0);
  }
  // Hands of fewer than eight cards after the stock.
  demo_until([&] { return g.trick_no > 26 && g.deal_phase == 2 && !g.advance_flag; });
  saved("late.txt");
  expect_round_trip("late.txt");
  // The score screen.
  demo_until([&] { return g.deal_phase == 2 && g.advance_flag == 1; });
  saved("sheet.txt");
  expect_round_trip("sheet.txt");
}

TEST_F(BezSave, TheFastestSpeedsReadBack) {
  start(5);
  // The arrow from the starting speed ends at 537; from 499 it reaches 598.
  for (int i = 0; i < 60; ++i) click(650, 330);
  EXPECT_EQ(g.game_speed, 537);
  saved("fast.txt");
  expect_round_trip("fast.txt");
  g.game_speed = 499;
  click(650, 330);
  EXPECT_EQ(g.game_speed, 598);
  saved("fastest.txt");
  expect_round_trip("fastest.txt");
}

TEST_F(BezSave, FileWithoutAGameOrWithoutAFileChangesNothing) {
  start(5);
  const std::string before = saved("before.txt");
  {
    std::ofstream out("empty.txt");
    out << "-10 ";
  }
  const SaveResult r = bez_read_save(g, "empty.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(saved("after.txt"), before);
  EXPECT_EQ(g.trick_no, 0);
  const SaveResult missing = bez_read_save(g, "no-such-file.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "File don't exist");
  EXPECT_EQ(saved("after.txt"), before);
}

TEST_F(BezSave, ReaderRefusesFilesThatDoNotAddUp) {
  start(9);
  const std::string good = saved("good.txt");
  std::vector<std::string> values;
  {
    std::istringstream in(good);
    for (std::string w; in >> w;) values.push_back(w);
  }
  ASSERT_EQ(values.size(), static_cast<size_t>(kBezSaveValuesWithPrompt));
  auto with = [&](int index, const std::string& v) {
    auto copy = values;
    copy[index] = v;
    std::string text;
    for (auto& s : copy) text += s + " ";
    return text;
  };
  struct Case {
    const char* what;
    int index;
    const char* value;
  } cases[] = {
      {"trick number below zero", 109, "-3"},
      {"led suit out of range", 0, "7"},
      {"speed zero", 182, "0"},
      {"a stock card not a card", 130, "40"},
      {"a hand of nine cards", 3, "333"},
      {"phase out of range", 169, "7"},
      {"a hand's count code that no cards make", 7, "6"},
      {"a prompt message there is none of", kBezSaveValues, "99"},
  };
  for (const Case& c : cases) {
    std::ofstream("bad.txt") << with(c.index, c.value);
    auto o = other_state();
    EXPECT_FALSE(bez_read_save(g, "bad.txt").ok) << c.what;
    EXPECT_EQ(saved("after.txt"), good) << c.what;
  }
  std::ofstream("short.txt") << good.substr(0, good.size() / 2);
  EXPECT_FALSE(bez_read_save(g, "short.txt").ok);
  EXPECT_EQ(saved("after.txt"), good);
}

// Files from before the prompt line's message was saved read, showing the message of their
// moment.
TEST_F(BezSave, OlderFilesWithoutThePromptMessageRead) {
  start(9);
  std::string text = saved("new.txt");
  text = text.substr(0, text.find_last_not_of(' '));
  std::ofstream("old.txt") << text.substr(0, text.find_last_of(' ') + 1);
  auto o = other_state();
  o->prompt_code = 70;
  const SaveResult r = bez_read_save(*o, "old.txt");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(o->prompt_code, bez_phase_message(*o));
  EXPECT_EQ(o->trick_no, g.trick_no);
}

// Damaged copies of a real save: none crashes the reader; a refused one leaves the game as it
// was; an accepted one saves again to the very same values and plays on.
TEST_F(BezSave, MutatedFilesAreRefusedCleanlyOrPlayOn) {
  start(23);
  hg.form().canvas().set_picture_dir(hg.work_dir() + "/no-pictures");
  demo_until([&] { return g.trick_no > 10 && g.leader == 0 && !g.advance_flag; });
  const std::string good = saved("real.txt");
  std::vector<std::string> values;
  {
    std::istringstream in(good);
    for (std::string w; in >> w;) values.push_back(w);
  }
  std::mt19937 rng(99);
  const char* const kOdd[] = {"-1",         "0",           "1",           "2",  "3",   "5",
                              "7",          "8",           "9",           "10", "-10", "31",
                              "32",         "33",          "47",          "63", "99",  "1001",
                              "2147483647", "-2147483648", "99999999999", "x",  "1e3", ""};
  int accepted = 0, refused = 0;
  auto o = other_state();
  // Thousands of small files: in memory where the system offers it.
  const std::string dir =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm/bez-" + std::to_string(getpid()) : ".";
  std::filesystem::create_directories(dir);
  const std::string damaged = dir + "/damaged.txt", again = dir + "/again.txt";
  bool restore = true;
  const int files = sanitizer_scaled(3000, 600);
  for (int n = 0; n < files; ++n) {
    auto copy = values;
    const int kind = static_cast<int>(rng() % 4);
    const size_t at = rng() % copy.size();
    if (kind == 0) {
      copy[at] = kOdd[rng() % (sizeof kOdd / sizeof *kOdd)];
    } else if (kind == 1) {
      copy[at] = std::to_string(std::stoi(copy[at]) + static_cast<int>(rng() % 7) - 3);
    } else if (kind == 2) {
      copy.erase(copy.begin() + static_cast<long>(at));
    } else {
      std::swap(copy[at], copy[rng() % copy.size()]);
    }
    std::string text;
    for (auto& s : copy) text += s + " ";
    std::ofstream(damaged) << text;
    // The game as the real save left it (a refused copy leaves it so), then the damaged copy.
    if (restore) {
      ASSERT_TRUE(bez_read_save(*o, "real.txt").ok);
    }
    restore = false;
    const SaveResult r = bez_read_save(*o, damaged);
    if (!r.ok) {
      ++refused;
      EXPECT_FALSE(r.message.empty());
      bez_write_save(*o, again);
      ASSERT_EQ(read_file(again), good) << "a refused file changed the game";
      continue;
    }
    ++accepted;
    restore = true;
    bez_write_save(*o, again);
    // A copy one value short reads as a file from before the prompt message was saved.
    const std::string written = copy.size() == static_cast<size_t>(kBezSaveValues)
                                    ? text + std::to_string(o->prompt_code) + " "
                                    : text;
    ASSERT_EQ(read_file(again), written) << "copy " << n;
    ASSERT_EQ(bez_check_state(*o), "") << "copy " << n;
    // The game goes on from the file: a few dozen steps, every card in one place after each.
    // The player's answer to what the file offers comes first, in the file's own mode: the
    // menu is passed and the seven taken. Then the computer plays both sides.
    if (o->bez_meld_menu_open) bez_mouse_down(*o, kBezPassX + 10, kBezPassY + 16);
    if (o->bez_seven_offer) bez_mouse_down(*o, 360, 340);
    ASSERT_EQ(bez_check_state(*o), "") << "copy " << n << " after the answers";
    o->play_mode = MODE_DEMO;
    Watchdog guard(std::chrono::seconds(sanitizer_scaled(20, 120)),
                   "playing on from damaged copy " + std::to_string(n));
    for (int i = 0; i < 30; ++i) {
      const bool fin = o->deal_phase == 3 || (o->deal_phase == 2 && o->advance_flag);
      bez_mouse_down(*o, 100, fin ? 450 : 200);
      ASSERT_EQ(bez_check_state(*o), "") << "copy " << n << " click " << i;
    }
  }
  if (dir != ".") std::filesystem::remove_all(dir);
  EXPECT_GT(accepted, files / 30);
  EXPECT_GT(refused, files / 3);
}

// States that play never makes, each reached from a real game and saved: the reader refuses
// every one, naming the rule it breaks, and the game that read it stays as it was.
TEST_F(BezSave, ReaderRefusesStatesPlayNeverReaches) {
  struct Case {
    const char* name;
    std::function<bool(const GameState&)> reached;
    std::function<void(GameState&)> damage;
    const char* why;
  };
  const Case cases[] = {
      {"the computer to lead with no card on the table",
       [](const GameState& s) { return s.deal_phase == 1 && s.leader == 1; },
       [](GameState& s) { s.leader = 0; }, "the computer's lead is not on the table"},
      {"the score screen with the waiting flag",
       [](const GameState& s) { return s.deal_phase == 3; },
       [](GameState& s) { s.advance_flag = 1; }, "the score screen waits"},
      {"trick 32 without the deal settled",
       [](const GameState& s) {
         return s.deal_phase == 2 && s.advance_flag == 1 && s.trick_no == 32;
       },
       [](GameState& s) { s.advance_flag = 0; }, "the last trick is not settled"},
      {"totals that are not the sum of the rows",
       [](const GameState& s) {
         return s.deal_no >= 1 && s.deal_phase == 2 && s.advance_flag == 0;
       },
       [](GameState& s) { s.bez_totals[1] += 10; }, "the totals are not the sum"},
  };
  auto o = other_state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(31, MODE_DEMO);
    // A settled deal first shows its score screen, then the next deal is dealt.
    for (int i = 0; i < 400 && !c.reached(g); ++i)
      if (g.deal_phase == 3)
        click(100, 450);
      else
        click(300, g.deal_phase == 2 && g.advance_flag ? 300 : 200);
    ASSERT_TRUE(c.reached(g));
    ASSERT_EQ(bez_check_state(g), "");
    saved("good.txt");
    ASSERT_TRUE(bez_read_save(*o, "good.txt").ok);
    c.damage(g);
    EXPECT_NE(bez_check_state(g), "");
    saved("bad.txt");
    const SaveResult r = bez_read_save(*o, "bad.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
    bez_write_save(*o, "again.txt");
    EXPECT_EQ(read_file("again.txt"), read_file("good.txt"));
  }
}

} // namespace
