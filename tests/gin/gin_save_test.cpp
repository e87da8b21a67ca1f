// The save file: exact round trips, restoring a shown result, and damaged files refused.
#include <chrono>
#include <functional>
#include <memory>
#include <random>

#include "watchdog.h"
#include "sanitizer_scale.h"

#include "gin_test_util.h"

using namespace gintest;

namespace {

class GinSave : public GinTable {
protected:
  std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
  }
  void write(const std::string& file, const std::string& text) {
    std::remove(file.c_str()); // a new file: writing over one makes the file system flush it
    std::ofstream(file) << text;
  }
  std::string join(const std::vector<std::string>& t) {
    std::string s;
    for (const auto& v : t) s += v + " ";
    return s;
  }
  void knock_hand() {
    fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
    click_stock();
    click_knock();
    discard(card("Kc"));
    ASSERT_EQ(g.gin_phase, 5);
  }
};

TEST_F(GinSave, MidTurnRoundTripAndPlayOn) {
  start(7);
  if (g.gin_upcard_offer) click_pass();
  ASSERT_EQ(g.gin_phase, 2);
  click_stock();
  ASSERT_EQ(g.gin_draw_source, 1);
  const std::string text = saved("mid.mmr");
  EXPECT_EQ(tokens(text).size(), static_cast<size_t>(kGinSaveValues + kGinSaveTail));

  ASSERT_NO_FATAL_FAILURE(expect_round_trip("mid.mmr"));
  auto o = other_state();
  ASSERT_TRUE(gin_load_game(*o, "mid.mmr").ok);

  // The restored game discards at once and plays on.
  EXPECT_EQ(o->gin_draw_source, 1);
  gin_click(*o, 10 + 20 * 10 + 10, 470);
  EXPECT_EQ(o->gin_draw_source, 0);
  EXPECT_EQ(gin_check_cards(*o), "");
}

TEST_F(GinSave, RestoredResultContinuesTheGame) {
  g.gin_hand_no = 2;
  g.gin_game_no = 1;
  g.gin_history[1][101] = 40;
  g.gin_history[0][101] = 55;
  g.gin_history[1][100] = 180; // the game before, won by the human
  g.gin_history[0][50] = 55;   // the earlier hands of this game, which make its totals
  g.gin_history[1][51] = 40;
  knock_hand();
  const int kind = g.gin_result_kind, hand_points = g.gin_history[1][52];
  ASSERT_GT(hand_points, 0);
  ASSERT_TRUE(gin_save_game(g, "result.mmr").ok);

  // A fresh program restores it and the player continues.
  auto o = other_state();
  ASSERT_TRUE(gin_load_game(*o, "result.mmr").ok);
  EXPECT_EQ(o->gin_phase, 5);
  EXPECT_EQ(o->gin_result_kind, kind);
  gin_click(*o, 475, 400);
  EXPECT_EQ(o->gin_hand_no, 3);
  EXPECT_EQ(o->gin_game_no, 1);
  EXPECT_EQ(o->gin_history[1][101], 40 + hand_points);
  EXPECT_EQ(o->gin_history[1][100], 180);
  EXPECT_EQ(o->gin_history[0][101], 55);
  EXPECT_NE(o->gin_phase, 5);
}

// The human knocks with 5 against the computer's gin hand: an undercut that scores exactly
// what a computer gin against 5 would. The restored box explains the undercut; a file of the
// older length still reads, its kind worked out from the scores.
TEST_F(GinSave, RestoredResultExplainsTheHandThatWasPlayed) {
  fixed_hand("9s 9c 9d 3d 4d 5d Th Jh Qh Kh", "5h 6h 7h 8h Qs Qc Qd Ac 2c 2s", "2d", "Kc");
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  ASSERT_EQ(g.gin_result_kind, 3);
  const std::string text = saved("undercut.mmr");
  auto o = other_state();
  ASSERT_TRUE(gin_load_game(*o, "undercut.mmr").ok);
  EXPECT_EQ(o->gin_result_kind, 3);
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("undercut.mmr"));

  auto t = tokens(text);
  t.resize(kGinSaveValues);
  write("older.mmr", join(t));
  auto older = other_state();
  older->gin_result_kind = 6; // what the program showed last must not decide
  ASSERT_TRUE(gin_load_game(*older, "older.mmr").ok);
  EXPECT_EQ(older->gin_phase, 5);
  EXPECT_EQ(older->gin_result_kind, gin_kind_from_history(*older));
}

TEST_F(GinSave, RestoredGameEndingResultStoresTheGameScore) {
  // Two hands played: the computer's 10, the human's 90.
  g.gin_hand_no = 2;
  g.gin_history[0][50] = g.gin_history[0][100] = 10;
  g.gin_history[1][51] = 90;
  g.gin_history[1][100] = 90;
  knock_hand(); // the human's 26 points end the game 116 to 10, two hands to one
  ASSERT_EQ(g.gin_game_result, 2);
  ASSERT_TRUE(gin_save_game(g, "end.mmr").ok);
  gin_click(g, 475, 400);
  const int stored = g.gin_history[1][100];
  EXPECT_EQ(stored, 116 + 25 * (2 - 1) + 100 - 10);

  auto o = other_state();
  ASSERT_TRUE(gin_load_game(*o, "end.mmr").ok);
  gin_click(*o, 475, 400);
  EXPECT_EQ(o->gin_history[1][100], stored);
  EXPECT_EQ(o->gin_game_no, 1);
  EXPECT_EQ(o->gin_hand_no, 0);
}

// The laid-off points of a shown result follow from the cards marked as laid off: other
// figures in the file give way to them, so the restored game saves back the true ones.
TEST_F(GinSave, RestoredResultTakesItsLaidOffPointsFromTheCards) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 4h Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  ASSERT_EQ(g.gin_tallies[0], 4); // the computer's 4h goes onto the run 5h..8h
  ASSERT_EQ(g.gin_tallies[5], 0);
  const std::string good = saved("laid.mmr");
  std::vector<std::string> t = tokens(good);
  const size_t tallies = static_cast<size_t>(kGinSaveValues) - 21 + 2; // gin_tallies[0]
  ASSERT_EQ(t[tallies], "4");
  t[tallies] = "30";
  t[tallies + 15] = "7"; // gin_tallies[5]
  write("laid.mmr", join(t));

  auto o = other_state();
  ASSERT_TRUE(gin_load_game(*o, "laid.mmr").ok);
  EXPECT_EQ(o->gin_tallies[0], 4);
  EXPECT_EQ(o->gin_tallies[5], 0);
  ASSERT_TRUE(gin_save_game(*o, "laid.again").ok);
  EXPECT_EQ(read_file("laid.again"), good);
}

TEST_F(GinSave, DamagedFilesAreRefusedAndChangeNothing) {
  start(11);
  const std::string good = saved("good.mmr");
  const auto t = tokens(good);
  ASSERT_EQ(t.size(), static_cast<size_t>(kGinSaveValues + kGinSaveTail));
  // Token positions: seat rows 0..269, human 270..291, pile 292..395, draw source 396,
  // stock 397..460, phase 461, set marks 462.., hand 1066, game 1067, first 1086, draw count 1087.
  auto with = [&](std::function<void(std::vector<std::string>&)> change) {
    auto c = t;
    change(c);
    return join(c);
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"truncated", with([](auto& c) { c.resize(1000); })},
      {"one value short of an older file", with([](auto& c) { c.pop_back(), c.pop_back(); })},
      {"one value more", with([](auto& c) { c.push_back("0"); })},
      {"garbage", "GIN SAVE v1 hello world"},
      {"a word among the numbers", with([](auto& c) { c[500] = "x1"; })},
      {"a huge number", with([](auto& c) { c[500] = "99999999999999999999"; })},
      {"a suit out of range", with([](auto& c) { c[0] = "7"; })},
      {"a rank out of range", with([](auto& c) { c[271] = "13"; })},
      {"half an empty slot", with([](auto& c) { c[270] = "-1"; })},
      {"a card twice", with([](auto& c) { c[270] = c[0], c[271] = c[1]; })},
      {"draw count past the stock", with([](auto& c) { c[1087] = "31"; })},
      {"negative draw count", with([](auto& c) { c[1087] = "-1"; })},
      {"draw source", with([](auto& c) { c[396] = "3"; })},
      {"phase", with([](auto& c) { c[461] = "3"; })},
      {"hand number", with([](auto& c) { c[1066] = "50"; })},
      {"game number", with([](auto& c) { c[1067] = "9"; })},
      {"first player", with([](auto& c) { c[1086] = "2"; })},
      {"a meld mark", with([](auto& c) { c[462] = "100000"; })},
      {"kind of result", with([](auto& c) { c[1089] = "7"; })},
  };
  for (const auto& c : cases) {
    write("bad.mmr", c.text);
    hg.platform().boxes.clear();
    const SaveResult r = gin_load_game(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(saved("after.mmr"), good) << c.what;
  }
  const SaveResult missing = gin_load_game(g, "no-such-file.mmr");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "File don't exist");
  EXPECT_EQ(saved("after.mmr"), good);
  // The good file itself still loads.
  EXPECT_TRUE(gin_load_game(g, "good.mmr").ok);
}

// Files whose every value is in range but whose state play never reaches: each is refused with
// a reason, and the game stays as it was.
TEST_F(GinSave, StatesPlayNeverReachesAreRefused) {
  start(5, 0);
  if (g.gin_upcard_offer) click_pass();
  click_stock();
  discard(gin_slot_code(g.human_cards[3]));
  ASSERT_EQ(g.gin_phase, 2);
  ASSERT_EQ(g.gin_draw_source, 0);
  ASSERT_GE(g.gin_draw_count, 2);
  const auto between = tokens(saved("between.mmr"));
  click_stock();
  const auto holding = tokens(saved("holding.mmr"));
  // Token positions: computer slot 10 at 20, 21; your slot 10 at 290, 291; draw source 396;
  // phase 461; the human's game total 1056; draw count 1087; the up-card offer 1088.
  using Change = std::function<void(std::vector<std::string>&)>;
  struct Case {
    const char* what;
    const std::vector<std::string>* from;
    Change change;
  };
  const Case cases[] = {
      {"the computer's eleventh slot holds one of its cards", &between,
       [](auto& c) { c[20] = c[0], c[21] = c[1]; }},
      {"your eleventh slot holds a card without a draw", &between,
       [](auto& c) { c[290] = c[292], c[291] = c[293]; }},
      {"phase 0 while a drawn card is held", &holding, [](auto& c) { c[461] = "0"; }},
      {"phase 0 with a draw count", &between, [](auto& c) { c[461] = "0", c[1088] = "1"; }},
      {"the up-card offered in the middle of play", &between, [](auto& c) { c[1088] = "1"; }},
      {"a game total that is not the sum of its hands", &between, [](auto& c) { c[1056] = "25"; }},
      {"a suit of INT_MAX", &between, [](auto& c) { c[270] = "2147483647"; }},
      {"a rank of INT_MAX", &holding, [](auto& c) { c[291] = "2147483647"; }},
      {"a suit of INT_MIN", &between, [](auto& c) { c[0] = "-2147483648"; }},
  };
  const std::string before = saved("before.mmr");
  for (const auto& c : cases) {
    auto t = *c.from;
    c.change(t);
    write("unreached.mmr", join(t));
    const SaveResult r = gin_load_game(g, "unreached.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(saved("after.mmr"), before) << c.what;
  }
  // The files the program wrote read back.
  EXPECT_TRUE(gin_load_game(g, "between.mmr").ok);
  EXPECT_TRUE(gin_load_game(g, "holding.mmr").ok);
}

// Damaged copies of a real save: a refused file changes nothing; an accepted one holds every
// card once and the hand plays on from it, a few dozen clicks, without hanging.
TEST_F(GinSave, DamagedCopiesPlayOnOrChangeNothing) {
  start(23);
  if (g.gin_upcard_offer) click_pass();
  click_stock();
  const std::string original = saved("real.mmr");
  const std::vector<std::string> values = tokens(original);
  std::mt19937 rng(20261217);
  static const char* const kOdd[] = {"-1", "0",  "1",  "2",   "3",          "4",          "5",
                                     "6",  "9",  "10", "12",  "13",         "30",         "31",
                                     "49", "50", "99", "100", "2147483647", "-2147483648"};
  int refused = 0, accepted = 0;
  const int rounds = sanitizer_scaled(300, 60);
  for (int n = 0; n < rounds; ++n) {
    std::vector<std::string> v = values;
    const size_t at = rng() % v.size();
    const int kind = static_cast<int>(rng() % 8);
    if (kind < 6)
      v[at] = kOdd[rng() % (sizeof kOdd / sizeof kOdd[0])];
    else if (kind == 6)
      v[at] = std::to_string(std::stoi(v[at]) + ((rng() % 2) ? 1 : -1));
    else
      v.resize(at);
    write("damaged.mmr", join(v));
    const SaveResult r = gin_load_game(g, "damaged.mmr");
    if (!r.ok) {
      ++refused;
      ASSERT_EQ(saved("after.mmr"), original) << "a refused file changed the game";
      continue;
    }
    ++accepted;
    SCOPED_TRACE("value " + std::to_string(at) + " set to " +
                 (at < v.size() ? v[at] : std::string("(cut)")));
    // The registered check of the whole state passes on the file read and after each of 30
    // moves of play from it.
    const auto check_state = game_info(GAME_GIN)->check_state;
    ASSERT_EQ(check_state(g), "");
    {
      Watchdog dog(std::chrono::seconds(sanitizer_scaled(10, 60)),
                   "play on from an accepted damaged Gin Rummy file");
      for (int click_no = 0; click_no < 30; ++click_no) {
        if (g.gin_phase == 5)
          click_continue();
        else if (g.gin_phase == 0 && g.gin_upcard_offer)
          click_pass();
        else if (g.gin_draw_source == 0)
          click_stock();
        else
          click_discard_slot(static_cast<int>(rng() % 11));
        ASSERT_EQ(check_state(g), "") << "click " << click_no;
        ASSERT_TRUE(g.gin_hand_no >= 0 && g.gin_hand_no < kGinHandSlots);
        ASSERT_TRUE(g.gin_game_no >= 0 && g.gin_game_no < kGinGameSlots);
      }
    }
    ASSERT_TRUE(gin_load_game(g, "real.mmr").ok);
  }
  EXPECT_GT(refused, rounds / 3);
  EXPECT_GT(accepted, rounds / 10);
}

} // namespace
