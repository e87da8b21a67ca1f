// The save file: round trips at the awkward moments, older files, and damaged copies.
#include <functional>
#include <random>

#include "sanitizer_scale.h"
#include "watchdog.h"
#include "piquet_test_util.h"

using namespace piqtest;

namespace {

class PiquetSave : public PiquetTable {
protected:
  // Demo clicks until `done` holds (at most n clicks).
  template <class F> void demo_until(F done, int n = 400) {
    for (int i = 0; i < n && !done(); ++i) {
      if (g.deal_phase == 8 || (g.deal_phase == 7 && g.advance_flag && g.trick_no == 12))
        click_next_deal();
      else
        click_table();
    }
    ASSERT_TRUE(done());
  }
  void write(const std::string& file, const std::vector<std::string>& tokens) {
    std::ofstream out(file);
    for (const auto& t : tokens) out << t << ' ';
  }
  std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
  }
};

TEST_F(PiquetSave, RoundTripsDuringTheExchangeAndAfterTheLastTrick) {
  start(17);
  ASSERT_EQ(g.leader, 1);
  press("Begin_game");
  press("four");
  click_card(g.piq_hand_list[1][0] - 1);
  click_card(g.piq_hand_list[1][3] - 1);
  ASSERT_EQ(g.piq_marks_made[1], 2);
  const std::string marking = saved("marks.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("marks.mmr"));
  ASSERT_TRUE(piq_read_save(g, "marks.mmr").ok);
  EXPECT_EQ(saved("again.mmr"), marking);

  piq_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 12; }));
  EXPECT_EQ(g.deal_phase, 7);
  EXPECT_EQ(g.advance_flag, 1);
  saved("end.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("end.mmr"));
  auto o = other_state();
  ASSERT_TRUE(piq_read_save(*o, "end.mmr").ok);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(o->piq_stock_list[i], g.piq_stock_list[i]);
  piq_mouse_down(*o, 100, 450); // the next click deals the next deal
  EXPECT_EQ(o->deal_no, 1);
  EXPECT_EQ(o->trick_no, -1);
}

TEST_F(PiquetSave, TheFastestSpeedsReadBack) {
  start(17);
  for (int i = 0; i < 60; ++i) click(676, 330);
  EXPECT_GT(g.game_speed, 500);
  saved("fast.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("fast.mmr"));
  // Speeding up from 499 gives the fastest speed of all.
  g.game_speed = 499;
  click(676, 330);
  EXPECT_EQ(g.game_speed, 598);
  saved("fastest.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("fastest.mmr"));
}

TEST_F(PiquetSave, OlderFilesWithoutTheTailRead) {
  start(23);
  piq_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 4; }));
  const auto full = tokens(saved("full.mmr"));
  ASSERT_EQ(full.size(), static_cast<size_t>(kPiqSaveValues + kPiqSaveExtra));
  // The first files had no tail; the next ones stopped before the prompt line's message.
  for (int n : {kPiqSaveValues, kPiqSaveValues + kPiqSaveExtra - 1}) {
    auto t = full;
    t.resize(static_cast<size_t>(n));
    write("old.mmr", t);
    auto o = other_state();
    o->prompt_code = 4;
    const SaveResult r = piq_read_save(*o, "old.mmr");
    ASSERT_TRUE(r.ok) << n << ": " << r.message;
    EXPECT_EQ(o->trick_no, 4) << n;
    EXPECT_EQ(o->piq_all_combined, n == kPiqSaveValues ? 0 : g.piq_all_combined) << n;
    // The line shows the phase's message, not whatever the reading program showed last.
    EXPECT_EQ(o->prompt_code, piq_phase_message(*o)) << n;
  }
}

TEST_F(PiquetSave, RefusedFilesLeaveThePartieAsItWas) {
  start(29);
  piq_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 3; }));
  const std::string before = saved("before.mmr");
  const auto good = tokens(before);

  std::vector<std::pair<std::string, std::vector<std::string>>> bad;
  auto with = [&](size_t i, const std::string& v) {
    auto t = good;
    t[i] = v;
    return t;
  };
  bad.push_back({"no game", with(0, "-10")});
  bad.push_back({"led suit", with(0, "7")});
  bad.push_back({"a word", with(40, "seven")});
  bad.push_back({"a hand card twice", with(3, std::to_string(std::stoi(good[3]) ^ 1))});
  bad.push_back({"exchange count", with(311, "9")});
  bad.push_back({"prompt message", with(kPiqSaveValues + kPiqSaveExtra - 1, "500")});
  bad.push_back({"truncated", std::vector<std::string>(good.begin(), good.begin() + 200)});
  bad.push_back({"empty", {}});
  for (const auto& [what, t] : bad) {
    write("bad.mmr", t);
    const SaveResult r = piq_read_save(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << what;
    EXPECT_FALSE(r.message.empty()) << what;
    EXPECT_EQ(saved("after.mmr"), before) << what;
  }
  EXPECT_EQ(piq_read_save(g, "missing.mmr").message, "File don't exist");
}

// Damaged copies of a real save: no crash, and a refused file changes nothing. A file that
// reads is a game that goes on.
TEST_F(PiquetSave, MutatedFiles) {
  start(31);
  piq_set_mode(g, MODE_DEMO);
  ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 2; }));
  const std::string before = saved("before.mmr");
  const auto good = tokens(before);
  std::mt19937 rng(5);
  const char* odd[] = {"-1",  "0",   "1",          "2",           "8",           "12", "33",  "90",
                       "999", "-63", "2147483647", "-2147483648", "99999999999", "x",  "1.5", ""};
  int accepted = 0;
  for (int round = 0; round < 600; ++round) {
    auto t = good;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const size_t i = rng() % t.size();
      switch (rng() % 4) {
      case 0:
        t[i] = odd[rng() % (sizeof odd / sizeof *odd)];
        break;
      case 1:
        t[i] = std::to_string(std::stol(good[i]) + static_cast<long>(rng() % 5) - 2);
        break;
      case 2:
        t.resize(i);
        break;
      default:
        t.insert(t.begin() + static_cast<long>(i), "1");
        break;
      }
      if (t.empty()) break;
    }
    write("mut.mmr", t);
    const SaveResult r = piq_read_save(g, "mut.mmr");
    if (!r.ok) {
      ASSERT_EQ(saved("after.mmr"), before) << "round " << round << ": " << r.message;
      continue;
    }
    ++accepted;
    ASSERT_EQ(piq_check_state(g), "") << round;
    Watchdog guard(std::chrono::seconds(sanitizer_scaled(20, 120)),
                   "playing on from damaged copy " + std::to_string(round));
    for (int i = 0; i < 30; ++i) {
      click_table();
      ASSERT_EQ(piq_check_state(g), "") << round << " click " << i;
    }
    ASSERT_TRUE(piq_read_save(g, "before.mmr").ok);
  }
  EXPECT_GT(accepted, 0);
}

// States that play never makes, each reached from a real partie and saved: the reader refuses
// every one, naming the rule it breaks, and the partie that read it stays as it was.
TEST_F(PiquetSave, ReaderRefusesStatesPlayNeverReaches) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> damage;
    const char* why;
  };
  const Case cases[] = {
      // Taking the talon would hand the computer a card its discards already hold.
      {"the computer's discards naming a card still in the talon",
       [](GameState& s) {
         const int c = s.piq_talon_list[7 - s.piq_cards_exchanged];
         s.piq_discard_codes[0][c / 8] += kPiqLowWeight[c % 8];
         s.piq_discard_codes[0][4 + c / 8] += kPiqCountValue[c % 8];
       },
       "a card still in the talon is in play"},
      {"the waiting flag of a scored deal in trick 3", [](GameState& s) { s.advance_flag = 1; },
       "the deal is scored before its last trick"},
  };
  start(29);
  piq_set_mode(g, MODE_DEMO);
  // A deal whose exchanges left talon cards untaken, in trick play.
  for (int deal = 0; deal < 40; ++deal) {
    ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 3 && g.advance_flag == 0; }));
    if (g.piq_cards_exchanged < 8) break;
    ASSERT_NO_FATAL_FAILURE(demo_until([&] { return g.trick_no == 12; }));
  }
  ASSERT_LT(g.piq_cards_exchanged, 8);
  ASSERT_EQ(g.deal_phase, 7);
  ASSERT_EQ(piq_check_state(g), "");
  const std::string before = saved("before.mmr");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = other_state();
    *o = g;
    o->form = nullptr;
    c.damage(*o);
    EXPECT_NE(piq_check_state(*o), "");
    ASSERT_TRUE(piq_write_save(*o, "bad.mmr").ok);
    const SaveResult r = piq_read_save(g, "bad.mmr");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
    EXPECT_EQ(saved("after.mmr"), before);
  }
}

} // namespace
