// The save file: exact round trips, the computer's lead restored on the table, and damaged files
// refused without touching the running game.
#include <functional>
#include <random>

#include "watchdog.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

class TertsSave : public TertsTable {
protected:
  std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
  }
  void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
  std::string join(const std::vector<std::string>& t) {
    std::string s;
    for (const auto& v : t) s += v + " ";
    return s;
  }
  // Plays on until the computer's lead lies on the table in the middle of the deal.
  void reach_computer_lead() {
    // In the stock phase, so that the stock's cards count too.
    auto there = [&] {
      return g.leader == 0 && g.trick_values[0] != 0 && g.trick_no > 2 && g.trick_no < 7;
    };
    for (int i = 0; i < 400 && !there(); ++i) click(400, 300);
    ASSERT_EQ(g.leader, 0);
    ASSERT_NE(g.trick_values[0], 0);
  }
};

TEST_F(TertsSave, RoundTripRestoresTheTableAndPlaysOn) {
  start(17, MODE_DEMO);
  g.game_speed = 37;
  ASSERT_NO_FATAL_FAILURE(reach_computer_lead());
  const std::string text = saved("mid.mmr");
  EXPECT_EQ(tokens(text).size(), static_cast<size_t>(kTertsSaveValues));
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("mid.mmr"));

  auto o = other_state();
  ASSERT_TRUE(terts_load_game(*o, "mid.mmr").ok);
  EXPECT_EQ(o->bt_hand_list0[9], g.bt_hand_list0[9]) << "the computer's lead is back on the table";
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(o->bt_hand_list0[k], g.bt_hand_list0[k]);
    EXPECT_EQ(o->bt_hand_list1[k], g.bt_hand_list1[k]);
  }
  for (int i = 0; i < 14; ++i) EXPECT_EQ(o->bt_stock_list[i], g.bt_stock_list[i]);
  EXPECT_EQ(o->game_speed, 37);
  EXPECT_EQ(o->play_mode, MODE_DEMO);
  EXPECT_EQ(terts_check_state(*o), "");
  // Both go on alike.
  o->form = nullptr;
  for (int i = 0; i < 30; ++i) {
    click(400, 300);
    terts_click(*o, 400, 300);
  }
  EXPECT_EQ(saved("a.mmr"), (terts_save_game(*o, "b.mmr"), read_file("b.mmr")));
}

// The Speed up menu item (F5) passes 500 (448 goes up to 537, 499 to 598): a game saved that
// fast reads back.
// A game that ends at 500 in the middle of a trick leaves the trick's cards where they lay;
// the save of that moment (the automatic save when the game is left) reads back, and the next
// deal goes on from it.
TEST_F(TertsSave, GameEndedAtFiveHundredWithACardOnTheTableReadsBack) {
  g.form = nullptr;
  bool found = false;
  for (long seed = 1; seed < 400 && !found; ++seed) {
    start(seed, MODE_DEMO);
    for (int i = 0; i < 3000 && !found; ++i) {
      const bool settled = g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
      const bool over = g.terts_sheet[kTertsTotals] > 500 || g.terts_sheet[kTertsTotals + 1] > 500;
      found = settled && over && (g.trick_values[0] != 0 || g.trick_values[1] != 0);
      if (!found)
        settled ? (g.deal_phase == 2 ? click(400, 300) : click_next_deal()) : click(400, 300);
    }
  }
  ASSERT_TRUE(found);
  saved("ended.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("ended.mmr"));
  auto o = other_state();
  o->form = nullptr;
  ASSERT_TRUE(terts_load_game(*o, "ended.mmr").ok);
  if (o->deal_phase == 2) terts_click(*o, 400, 300);
  terts_click(*o, 90, 480); // the next-deal button: a new game
  EXPECT_EQ(o->deal_no, 0);
  EXPECT_EQ(terts_check_state(*o), "");
}

// Files whose values are each in range but put the game where play never goes: refused whole.
TEST_F(TertsSave, StatesPlayNeverReachesAreRefused) {
  start(11, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(reach_computer_lead());
  ASSERT_EQ(terts_check_state(g), "");
  const std::string good = saved("good.mmr");
  struct Case {
    const char* what;
    std::function<void(GameState&)> change;
  };
  const Case cases[] = {
      // The next click would reach a phase no handler knows: a dead table.
      {"phase 3 with the flag", [](GameState& o) { o.deal_phase = 3, o.advance_flag = 1; }},
      {"phase 1 waiting for no click", [](GameState& o) { o.deal_phase = 1; }},
      {"a total that is not the sum of its rows",
       [](GameState& o) { o.terts_sheet[kTertsTotals + 1] += 5; }},
      {"a row after the current deal", [](GameState& o) { o.terts_sheet[2 * o.deal_no + 3] = 20; }},
  };
  for (const Case& c : cases) {
    auto o = other_state();
    *o = g;
    c.change(*o);
    write("bad.mmr", terts_save_values(*o));
    const SaveResult r = terts_load_game(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(saved("after.mmr"), good) << c.what;
  }
}

TEST_F(TertsSave, TheFastestSpeedReadsBack) {
  start(5);
  g.game_speed = 537;
  saved("fast.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("fast.mmr"));
}

TEST_F(TertsSave, FileOfNoGameIsRefusedAndChangesNothing) {
  start(3);
  const std::string good = saved("good.mmr");
  write("none.mmr", "-10 ");
  const SaveResult r = terts_load_game(g, "none.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "This file holds no Terts game.");
  EXPECT_EQ(saved("after.mmr"), good);
  EXPECT_EQ(g.trick_no, 0);
  const SaveResult missing = terts_load_game(g, "no-such-file.mmr");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "File don't exist");
}

TEST_F(TertsSave, DamagedFilesAreRefusedAndChangeNothing) {
  start(11, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(reach_computer_lead());
  const std::string good = saved("good.mmr");
  const auto t = tokens(good);
  ASSERT_EQ(t.size(), static_cast<size_t>(kTertsSaveValues));
  // Token positions: led 0, trump 1, deal 2, holdings 3..18, set code 19, cells 23..34, played
  // 35..42, declared 43..55, sheet 56..75, analysis and set marks 76..99, trick 100, values 108
  // and 110, stock 112..125, phase 126, continue 127, mode 128, leader 129, speed 141, offer 142.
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
      {"truncated", with([](auto& c) { c.resize(100); })},
      {"one value short", with([](auto& c) { c.pop_back(); })},
      {"one value more", with([](auto& c) { c.push_back("0"); })},
      {"garbage", "TERTS SAVE hello"},
      {"a word among the numbers", with([](auto& c) { c[50] = "x1"; })},
      {"a huge number", with([](auto& c) { c[50] = "99999999999999999999"; })},
      {"trump out of range", with([](auto& c) { c[1] = "5"; })},
      {"deal number", with([](auto& c) { c[2] = "9"; })},
      {"an impossible holding", with([](auto& c) { c[3] = "4"; })},
      {"a card twice", with([](auto& c) { c[113] = c[112]; })},
      {"a card lost", with([](auto& c) {
         for (int s = 0; s < 4; ++s)
           if (c[11 + s] != "0") {
             c[11 + s] = "0";
             c[15 + s] = std::to_string(std::stoi(c[15 + s]) / 7 * 7);
             return;
           }
       })},
      {"a run cell", with([](auto& c) { c[23] = "15"; })},
      {"a declared key", with([](auto& c) { c[43] = "10"; })},
      {"a negative score", with([](auto& c) { c[56] = "-5"; })},
      {"trick number", with([](auto& c) { c[100] = "17"; })},
      {"the computer's card", with([](auto& c) { c[108] = "30"; })},
      {"a card of the human on the table", with([](auto& c) { c[110] = "3"; })},
      {"the computer's lead taken back into its hand", with([](auto& c) {
         const int suit = std::stoi(c[0]), pos = (std::stoi(c[108]) - 1) % 8;
         int low = std::stoi(c[3 + suit]), count = std::stoi(c[7 + suit]);
         int played_low = std::stoi(c[35 + suit]), played_count = std::stoi(c[39 + suit]);
         bt_add_pos(low, count, pos);
         bt_sub_pos(played_low, played_count, pos);
         c[3 + suit] = std::to_string(low);
         c[7 + suit] = std::to_string(count);
         c[35 + suit] = std::to_string(played_low);
         c[39 + suit] = std::to_string(played_count);
         c[108] = "0";
       })},
      {"a stock card", with([](auto& c) { c[112] = "32"; })},
      {"phase", with([](auto& c) { c[126] = "7"; })},
      {"a busy continue mark", with([](auto& c) { c[127] = "-1"; })},
      {"play mode", with([](auto& c) { c[128] = "0"; })},
      {"leader", with([](auto& c) { c[129] = "2"; })},
      {"speed", with([](auto& c) { c[141] = "0"; })},
      {"exchange offer", with([](auto& c) { c[142] = "12"; })},
  };
  for (const auto& c : cases) {
    write("bad.mmr", c.text);
    const SaveResult r = terts_load_game(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(saved("after.mmr"), good) << c.what;
  }

  // Random damage: a refused file changes nothing; an accepted one is a game that plays on.
  std::mt19937 rng(99);
  int refused = 0, accepted = 0;
  for (int i = 0; i < 400; ++i) {
    auto c = t;
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < changes; ++k)
      c[rng() % c.size()] = std::to_string(static_cast<int>(rng() % 420) - 20);
    write("bad.mmr", join(c));
    auto o = other_state();
    o->form = nullptr;
    ASSERT_TRUE(terts_load_game(*o, "good.mmr").ok);
    const SaveResult r = terts_load_game(*o, "bad.mmr");
    if (!r.ok) {
      ++refused;
      terts_save_game(*o, "after.mmr");
      ASSERT_EQ(read_file("after.mmr"), good) << "a refused file changed the game";
      continue;
    }
    ++accepted;
    ASSERT_EQ(terts_check_state(*o), "");
    {
      Watchdog limit(std::chrono::seconds(60), "playing on from an accepted damaged Terts file");
      for (int k = 0; k < 40; ++k) {
        terts_click(*o, 400, 300);
        ASSERT_EQ(terts_check_state(*o), "") << "click " << k;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0);
  EXPECT_TRUE(terts_load_game(g, "good.mmr").ok);
}

} // namespace
