// The save file: a round trip at the points where a game can be saved, and damaged copies of
// a real save that must never crash the reader nor change a game they are refused for.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "watchdog.h"
#include "sanitizer_scale.h"

#include "thou_test_util.h"

using namespace thoutest;

namespace {

using ThouSave = ThouTable;

std::vector<long long> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<long long> out;
  for (long long v; in >> v;) out.push_back(v);
  return out;
}

void write(const std::string& file, const std::string& text) {
  std::remove(file.c_str()); // a new file: writing over one makes the file system flush it
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

// Everything the reader may change: Thousand's own fields and the shell's fields of the file.
std::vector<int> state_of(const GameState& g) {
  const ThousandState& t = g;
  std::vector<int> out(reinterpret_cast<const int*>(&t),
                       reinterpret_cast<const int*>(&t) + sizeof t / sizeof(int));
  for (int v : {g.led_suit, g.trump_suit, g.deal_no, g.deal_phase, g.advance_flag, g.play_mode,
                g.leader, g.sound_on, g.game_speed, g.save_pad})
    out.push_back(v);
  for (int v : g.trick_values) out.push_back(v);
  return out;
}

// Clicks a Demo game on to the next point where `ready` holds.
template <class F> void demo_until(ThouTable& t, GameState& g, F ready) {
  for (int i = 0; i < 400 && !ready(); ++i) {
    if (g.deal_phase == 1 || (g.deal_phase == 2 && g.advance_flag == 0))
      t.click_deal();
    else
      t.click(700, 100);
  }
  ASSERT_TRUE(ready());
}

TEST_F(ThouSave, RoundTripsAndRefusals) {
  start(31);
  thou_set_mode(g, MODE_DEMO);
  // During the auction, in the middle of a trick, and between deals.
  const std::function<bool()> points[] = {
      [&] { return g.deal_phase == 2 && g.advance_flag == 1; },
      [&] { return g.deal_phase == 7 && (g.trick_values[0] != 0 || g.trick_values[1] != 0); },
      [&] { return g.deal_phase == 1 && g.advance_flag == 1; },
  };
  for (const auto& ready : points) {
    ASSERT_NO_FATAL_FAILURE(demo_until(*this, g, ready));
    const std::string text = saved("point.mmr");
    ASSERT_EQ(numbers(text).size(), static_cast<size_t>(kThouSaveValues));
    int talon[3];
    for (int i = 0; i < 3; ++i) talon[i] = g.thou_stock_list[i];
    const SaveResult r = thou_load_game(g, "point.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(saved("point.mmr"), text);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.thou_stock_list[i], talon[i]);
  }

  // A file that holds no game, and a missing one, leave the game as it was.
  const std::string before = saved("before.mmr");
  write("empty.mmr", "-10 ");
  EXPECT_FALSE(thou_load_game(g, "empty.mmr").ok);
  const SaveResult missing = thou_load_game(g, "nothing.mmr");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "File don't exist");
  EXPECT_EQ(saved("before.mmr"), before);
}

// The notices and barrel pictures beside a scored sheet ride in the first reserved value,
// above who has passed; an older file without them reads as before, and a value no scoring
// writes is refused.
TEST_F(ThouSave, SheetNoticesRideInTheReservedValue) {
  start(34);
  g.deal_no = 3;
  g.contracts[0] = 100;
  g.thou_score_sheet[9] = 90;
  g.thou_score_sheet[10] = 20;
  g.thou_empty_deals[2] = 2;
  thou_end_deal(g);
  g.advance_flag = 1;
  g.deal_phase = 1;
  const int notes = kThouNotesKnown | kThouNoteFailed | kThouNoteEmpty;
  ASSERT_EQ(g.thou_sheet_notes, notes);
  std::vector<long long> v = numbers(saved("sheet.mmr"));
  const size_t slot = 223;
  ASSERT_EQ(v[slot], 8 * notes);
  auto with = [&](long long value) {
    std::vector<long long> copy = v;
    copy[slot] = value;
    std::string text;
    for (long long n : copy) text += std::to_string(n) + " ";
    return text;
  };
  const std::string before = saved("before.mmr");
  for (long long bad : {8LL * kThouNoteFailed, 8LL * (notes | 3 << kThouNoteBarrelShift), -8LL}) {
    write("bad.mmr", with(bad));
    EXPECT_FALSE(thou_load_game(g, "bad.mmr").ok) << bad;
    EXPECT_EQ(saved("before.mmr"), before);
  }
  write("older.mmr", with(0));
  ASSERT_TRUE(thou_load_game(g, "older.mmr").ok);
  EXPECT_EQ(g.thou_sheet_notes, 0);
}

TEST_F(ThouSave, PassesSurviveARestore) {
  start(32);
  // Dealer 2 lets player 1 act before the human; once it has passed it stays out.
  for (int seed = 33; seed < 60; ++seed) {
    if (g.thou_passes == 1 && g.thou_passed[1]) break;
    start(seed);
    g.thou_dealer = 2;
    g.deal_no = 0;
    thou_deal(g, 70, 490);
  }
  ASSERT_EQ(g.thou_passed[1], 1) << "no seed let player 1 pass at the deal";
  saved("auction.mmr");
  for (int& p : g.thou_passed) p = 0;
  ASSERT_TRUE(thou_load_game(g, "auction.mmr").ok);
  EXPECT_EQ(g.thou_passed[1], 1);
  EXPECT_EQ(g.thou_passes, 1);
}

TEST_F(ThouSave, DamagedCopiesOfARealSave) {
  start(41);
  thou_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(demo_until(*this, g, [&] {
    return g.deal_phase == 7 && g.bid_limits[0] >= 2 && g.trick_values[0] != 0;
  }));
  const std::string original = saved("real.mmr");
  const std::vector<long long> values = numbers(original);
  std::mt19937 rng(20261217);
  static const long long kOdd[] = {
      -10,         -1, 0,  1,  2,  3,  4,  5,   6,   7,   8,   9,   12,           13,
      19,          23, 24, 33, 58, 59, 60, 100, 179, 500, 501, 880, 2147483647LL, -2147483648LL,
      4294967296LL};
  int refused = 0, accepted = 0;
  for (int n = 0; n < 2000; ++n) {
    std::vector<long long> v = values;
    std::string text;
    const int kind = static_cast<int>(rng() % 10);
    const size_t at = rng() % v.size();
    if (kind < 6) {
      v[at] = kOdd[rng() % (sizeof kOdd / sizeof kOdd[0])];
    } else if (kind == 6) {
      v[at] += (rng() % 2) ? 1 : -1;
    } else if (kind == 7) {
      v.erase(v.begin() + static_cast<long>(at));
    } else if (kind == 8) {
      v.insert(v.begin() + static_cast<long>(at), 7);
    } else {
      v.resize(at);
    }
    for (long long x : v) text += std::to_string(x) + " ";
    if (n % 97 == 0) text.insert(rng() % (text.size() + 1), "x");
    write("damaged.mmr", text);

    const std::vector<int> before = state_of(g);
    const SaveResult r = thou_load_game(g, "damaged.mmr");
    if (!r.ok) {
      ++refused;
      ASSERT_FALSE(r.message.empty());
      ASSERT_EQ(state_of(g), before) << "a refused file changed the game: " << r.message;
      continue;
    }
    ++accepted;
    ASSERT_EQ(numbers(saved("again.mmr")), numbers(text))
        << "an accepted file saved back otherwise";
    // The registered check of the whole state passes on the file read and after each of 30
    // moves of play from it; play never hangs. The moves are played off the table (a copy of
    // the game without a window), which keeps them quick.
    const auto check_state = game_info(GAME_THOUSAND)->check_state;
    ASSERT_EQ(check_state(g), "");
    {
      auto play = std::make_unique<GameState>(g);
      play->form = nullptr;
      GameState& p = *play;
      Watchdog dog(std::chrono::seconds(sanitizer_scaled(10, 60)),
                   "play on from an accepted damaged Thousand file");
      for (int click_no = 0; click_no < 30; ++click_no) {
        if (p.deal_phase == 1 || (p.deal_phase == 2 && p.advance_flag == 0))
          thou_click(p, 70, 490 - 30);
        else
          thou_click(p, 700, 100 - 30);
        ASSERT_EQ(check_state(p), "") << "click " << click_no << " after value " << at;
      }
    }
    ASSERT_TRUE(thou_load_game(g, "real.mmr").ok);
  }
  EXPECT_GT(refused, 700);
  EXPECT_GT(accepted, 100);
}

// Files whose every value is in range but whose state play never reaches: each is refused with
// a reason, and the game stays as it was.
TEST_F(ThouSave, StatesPlayNeverReachesAreRefused) {
  // The human takes the talon in True game and is about to pass its first card.
  int seed = 60;
  for (; seed < 200; ++seed) {
    start(seed);
    for (int i = 0; i < 12 && !thou_talon_taken(g); ++i) click_bid();
    if (thou_talon_taken(g) && g.leader == 2 && g.deal_phase == 3 && g.advance_flag == 1) break;
  }
  ASSERT_LT(seed, 200) << "no seed let the human take the talon";
  const std::vector<long long> passing = numbers(saved("passing.mmr"));
  thou_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(
      demo_until(*this, g, [&] { return g.deal_phase == 7 && g.bid_limits[0] >= 1; }));
  const std::vector<long long> tricks = numbers(saved("tricks.mmr"));
  size_t contract = 260;
  while (contract < 262 && tricks[contract] == 0) ++contract;
  ASSERT_GT(tricks[contract], 0);
  // Value positions: totals 220..222, barrel deals 233 + 3p, phase 243, waiting flag 244,
  // bids 251..253, contracts 260..262, the leader of the trick 264.
  struct Case {
    const char* what;
    const std::vector<long long>* from;
    std::vector<std::pair<size_t, long long>> set;
  };
  const Case cases[] = {
      {"trick play waiting for a click while cards are held", &tricks, {{244, 1}}},
      {"a total that is not a multiple of 5", &tricks, {{220, 102}}},
      {"a bid that is not a multiple of 5", &passing, {{253, 121}}},
      {"a contract that is not a multiple of 5", &tricks, {{contract, tricks[contract] + 2}}},
      {"a barrel away from the barrel point", &tricks, {{220, 500}, {233, 1}}},
      {"the trick led by a computer while the human passes cards", &passing, {{264, 0}}},
      {"a contract set while the human passes cards", &passing, {{262, 120}}},
  };
  const std::vector<int> before = state_of(g);
  for (const auto& c : cases) {
    std::vector<long long> v = *c.from;
    for (const auto& [at, value] : c.set) v[at] = value;
    std::string text;
    for (long long x : v) text += std::to_string(x) + " ";
    write("unreached.mmr", text);
    const SaveResult r = thou_load_game(g, "unreached.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(state_of(g), before) << c.what;
  }
  // The files the program wrote read back; so does one written after the barrel point was
  // moved while a player sat on the barrel at the old one.
  EXPECT_TRUE(thou_load_game(g, "passing.mmr").ok);
  ASSERT_TRUE(thou_load_game(g, "tricks.mmr").ok);
  thou_totals(g)[0] = kThouDefaultBarrelPoint;
  g.thou_barrel_deals[0] = 1;
  thou_apply_settings(g, 900, false, true);
  saved("moved.mmr");
  EXPECT_TRUE(thou_load_game(g, "moved.mmr").ok);
}

// Every speed the controls reach, 598 the fastest, saves and reads back.
TEST_F(ThouSave, EverySpeedTheControlsReachReadsBack) {
  start(41);
  for (int speed : {1, 499, 500, kHighestSpeed}) {
    g.game_speed = speed;
    const std::string text = saved("speed.mmr");
    g.game_speed = 10;
    const SaveResult r = thou_load_game(g, "speed.mmr");
    ASSERT_TRUE(r.ok) << speed << ": " << r.message;
    EXPECT_EQ(g.game_speed, speed);
  }
  EXPECT_EQ(faster_speed(499), kHighestSpeed);
}

} // namespace
