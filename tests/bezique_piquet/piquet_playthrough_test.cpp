// Whole parties played through the table: Demo parties where the computer plays both hands one
// click at a time, and True game parties where a small bot clicks the count buttons, the
// refusal labels and the real card positions. Every click is checked for lost or doubled
// cards, illegal cards and scores that do not add up, and, where the table is drawn, for a
// table that differs from a full repaint of the same state.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

#include "keep_heap.h"
#include "piquet_test_util.h"
#include "repaint_compare.h"
#include "repaint_truth.h"
#include "second_program.h"
#include "sanitizer_scale.h"

using namespace piqtest;

namespace {

class PiquetPlaythrough : public PiquetTable {
protected:
  std::mt19937 rng;
  int parties = 0, tricks = 0, saves = 0, refused_clicks = 0, repiques = 0;
  size_t boxes_seen = 0;

  // A repique's box names the points it adds.
  void check_boxes() {
    const auto& boxes = hg.platform().boxes;
    for (; boxes_seen < boxes.size(); ++boxes_seen) {
      const auto& b = boxes[boxes_seen];
      if (b.caption != "Repique") continue;
      ++repiques;
      EXPECT_NE(b.text.find(std::to_string(kPiqRepiquePoints) + " bonus points"), std::string::npos)
          << b.text;
    }
  }
  int deal_seen = -1, seq_winner = -1, set_winner = -1;

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  int table_card() const {
    return g.leader == 0 && g.trick_values[0] > 0 && g.trick_no >= 0 && g.trick_no < 12
               ? g.led_suit * 8 + g.trick_values[0] - 1
               : -1;
  }

  void check(const std::string& after) {
    SCOPED_TRACE(after);
    // The game's own check, as the table registers it.
    ASSERT_EQ(game_info(GAME_PIQUET)->check_state(g), "");
    ASSERT_EQ(piq_check_cards(g), "");
    // The hand lists show the held cards in order.
    for (int side = 0; side < 2; ++side) {
      int n = 0;
      for (int s = 0; s < 4; ++s)
        for (int r = 7; r >= 0; --r)
          if (holds(side, s * 8 + r)) {
            ASSERT_EQ(g.piq_hand_list[side][n], s * 8 + r + 1) << "side " << side << " slot " << n;
            ++n;
          }
    }
    const int t = g.trick_no;
    ASSERT_TRUE(t >= -1 && t <= 12);
    ASSERT_EQ(held(1), t < 0 ? 12 : 12 - t);
    ASSERT_EQ(held(0), (t < 0 ? 12 : 12 - t) - (table_card() >= 0 ? 1 : 0));
    // Totals are the sum of the deals scored so far.
    const int scored = t == 12 ? g.deal_no : g.deal_no - 1;
    for (int side = 0; side < 2; ++side) {
      int sum = 0;
      for (int d = 0; d <= scored; ++d)
        sum += d == 9 ? g.piq_tenth_deal[side] : g.piq_score_sheet[d * 2 + side];
      ASSERT_EQ(sum, g.piq_score_sheet[18 + side]) << "side " << side;
    }
    // Sequences and sets score for one side once in a deal.
    if (g.deal_no != deal_seen || t < 0) {
      deal_seen = g.deal_no;
      seq_winner = set_winner = -1;
    }
    if (seq_winner != -1) {
      ASSERT_EQ(g.piq_sequence_winner, seq_winner);
    }
    if (set_winner != -1) {
      ASSERT_EQ(g.piq_set_winner, set_winner);
    }
    seq_winner = g.piq_sequence_winner;
    set_winner = g.piq_set_winner;
    // Panels only in their phase.
    const bool true_mode = g.play_mode == MODE_TRUE || g.play_mode == MODE_SHARPER;
    if (shown("Begin_game")) {
      ASSERT_TRUE(true_mode && g.leader == 1 && t < 0 && g.deal_phase <= 2);
    }
    if (shown("Quest_how")) {
      ASSERT_TRUE(true_mode && t < 0 && (g.deal_phase == 3 || g.deal_phase == 4));
    }
    if (shown("ref_terz")) {
      ASSERT_TRUE(true_mode && t < 0 && (g.deal_phase == 10 || g.deal_phase == 11));
    }
  }

  // Cards a side holds, by index.
  std::vector<int> hand(int side) {
    std::vector<int> out;
    for (int i = 0; i < 32; ++i)
      if (holds(side, i)) out.push_back(i);
    return out;
  }
  bool holds_suit(const std::vector<int>& h, int suit) {
    for (int i : h)
      if (i / 8 == suit) return true;
    return false;
  }

  // A trick click: afterwards both cards of the trick must have followed suit where they could.
  void play_click(bool bot) {
    const auto before0 = hand(0), before1 = hand(1);
    const int led_before = table_card();
    const int leader = g.leader, t = g.trick_no,
              total_before = g.piq_tricks_won[0] + g.piq_tricks_won[1];
    if (bot) {
      std::vector<int> legal;
      for (int i : before1)
        if (leader == 1 || !holds_suit(before1, g.led_suit) || i / 8 == g.led_suit)
          legal.push_back(i);
      ASSERT_FALSE(legal.empty());
      if (leader == 0 && chance(3) && legal.size() < before1.size()) {
        // A card of a lower suit than the led one while holding it is refused.
        int wrong = -1;
        for (int i : before1)
          if (i / 8 < g.led_suit) wrong = i;
        if (wrong >= 0) {
          const size_t boxes = hg.platform().boxes.size();
          click_card(wrong);
          ASSERT_EQ(hg.platform().boxes.size(), boxes + 1);
          ASSERT_EQ(g.trick_no, t);
          ++refused_clicks;
          return;
        }
      }
      click_card(legal[rng() % legal.size()]);
    } else {
      click_table();
    }
    if (g.trick_no == t && g.piq_tricks_won[0] + g.piq_tricks_won[1] == total_before) return;
    ++tricks;
    const auto after0 = hand(0), after1 = hand(1);
    std::vector<int> gone0, gone1;
    for (int i : before0)
      if (std::find(after0.begin(), after0.end(), i) == after0.end()) gone0.push_back(i);
    for (int i : before1)
      if (std::find(after1.begin(), after1.end(), i) == after1.end()) gone1.push_back(i);
    ASSERT_EQ(gone1.size(), 1u);
    const int next_lead = table_card();
    int lead, follow, follower_side;
    std::vector<int> follower_hand;
    if (leader == 0) {
      lead = led_before;
      follow = gone1[0];
      follower_hand = before1;
      follower_side = 1;
    } else {
      lead = gone1[0];
      follow = -1;
      for (int i : gone0)
        if (i != next_lead) follow = i;
      follower_hand = before0;
      follower_side = 0;
    }
    ASSERT_GE(lead, 0);
    ASSERT_GE(follow, 0);
    if (holds_suit(follower_hand, lead / 8)) {
      ASSERT_EQ(follow / 8, lead / 8) << "side " << follower_side << " did not follow "
                                      << name(lead) << " with " << name(follow);
    }
  }

  // What each click leaves on the table against a full repaint (the waits inside a click show
  // their own passing pictures and are not looked at here), in the first parties of a run: a
  // repaint and its comparison cost many times the click itself.
  std::unique_ptr<RepaintTruth> truth;
  static constexpr int kTruthParties = sanitizer_scaled(3, 1);
  void watch_table() {
    truth = std::make_unique<RepaintTruth>(hg);
    hg.platform().on_wait = nullptr;
  }
  void expect_table_true() {
    if (!truth) return;
    for (const RepaintDiff& f : truth->faults()) ADD_FAILURE() << f.describe();
  }

  // Another run of the program, launched into Piquet, that restores the saves.
  std::unique_ptr<HeadlessGame> other;
  int restored_elsewhere = 0;
  static constexpr int kRestores = sanitizer_scaled(12, 3);

  // The save restored by the other program shows exactly this table.
  void restore_elsewhere(const std::string& file) {
    if (!other) {
      other = second_program(hg, GAME_PIQUET, [](GameState& o) {
        game_info(GAME_PIQUET)->launch_values(o);
        piq_enter(o);
      });
    }
    const SaveResult r = piq_read_save(other->game(), file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(repaint_difference(hg, *other, "piq_restored"), "")
        << "the restored table is drawn otherwise";
    ++restored_elsewhere;
  }

  // Every step's save reads back to the same file and the same hands; the small files live in
  // memory where the system offers it, and one reader state serves them all.
  const std::string dir = std::filesystem::is_directory("/dev/shm")
                              ? "/dev/shm/piqplay-" + std::to_string(getpid())
                              : std::string(".");
  // It draws nowhere: the reader repaints the game it restores.
  const bool heap_kept = (keep_freed_heap(), true);
  std::unique_ptr<GameState> reader = [] {
    auto o = std::make_unique<GameState>();
    o->game_id = GAME_PIQUET;
    return o;
  }();

  void read_back() {
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/step.mmr", again = dir + "/again.mmr";
    ASSERT_TRUE(piq_write_save(g, file).ok);
    const SaveResult r = piq_read_save(*reader, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(piq_write_save(*reader, again).ok);
    ASSERT_EQ(read_file(again), read_file(file));
    // The slots that count: the cards held, and the computer's card on the table.
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < held(side); ++i)
        ASSERT_EQ(reader->piq_hand_list[side][i], g.piq_hand_list[side][i])
            << "side " << side << " slot " << i;
    if (table_card() >= 0) {
      ASSERT_EQ(reader->piq_hand_list[0][12], g.piq_hand_list[0][12]);
    }
    ASSERT_EQ(piq_check_state(*reader), "");
  }

  void TearDown() override {
    if (dir != ".") std::filesystem::remove_all(dir);
  }

  void check_save_round_trip() {
    saved("round.mmr");
    ASSERT_NO_FATAL_FAILURE(expect_round_trip("round.mmr"));
    // Only where this table is drawn (the Demo parties run without one).
    if (g.form && restored_elsewhere < kRestores) {
      ASSERT_NO_FATAL_FAILURE(restore_elsewhere("round.mmr"));
    }
    const SaveResult r = piq_read_save(g, "round.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ++saves;
  }

  // One click of the bot in True game or Sharper.
  void bot_step() {
    if (shown("Begin_game")) {
      if (chance(5)) press("Open_capot");
      if (chance(3)) click_table(); // a click on the table changes nothing yet
      press("Begin_game");
      return;
    }
    if (shown("Quest_how")) {
      int n = 0;
      for (const char* b : {"One", "two", "three", "four", "five", "six", "seven"})
        if (shown(b)) ++n;
      ASSERT_GE(n, 1);
      static const char* const names[] = {"One", "two", "three", "four", "five", "six", "seven"};
      press(names[rng() % n]);
      return;
    }
    if (shown("ref_terz")) {
      if (chance(5)) click_table(); // ignored while the labels wait
      static const char* const labels[] = {"ref_run", "Ref_Set", "Ref_All", "Ann_All"};
      press(labels[chance(70) ? 3 : rng() % 3]);
      return;
    }
    if (g.deal_phase == 8 || (g.deal_phase == 7 && g.advance_flag && g.trick_no == 12)) {
      click_next_deal();
      return;
    }
    if (g.trick_no < 0 && (g.deal_phase == 5 || g.deal_phase == 6)) {
      // Mark discards: a random held card, sometimes unmarking one.
      const auto h = hand(1);
      click_card(h[rng() % h.size()]);
      return;
    }
    if (g.trick_no >= 0 && g.trick_no < 12) {
      ASSERT_NO_FATAL_FAILURE(play_click(true));
      return;
    }
    click_table();
  }

  void demo_step() {
    if (g.deal_phase == 8 || (g.deal_phase == 7 && g.advance_flag && g.trick_no == 12)) {
      click_next_deal();
      return;
    }
    if (g.trick_no >= 0 && g.trick_no < 12 && !(g.deal_phase == 6 && g.advance_flag) &&
        !(g.deal_phase == 5 && g.advance_flag)) {
      ASSERT_NO_FATAL_FAILURE(play_click(false));
      return;
    }
    click_table();
  }

  void play_parties(int count, int mode, long seed_base) {
    for (int p = 0; p < count; ++p) {
      rng.seed(static_cast<unsigned>(seed_base + p));
      seed_random(seed_base * 31 + p);
      if (p == 0) start(seed_base);
      if (g.play_mode != mode) piq_set_mode(g, mode);
      const int won_before = g.piq_games_won[0] + g.piq_games_won[1];
      bool saved_once = false;
      // Saves and speed changes draw from their own sequence, leaving the bot's as it was.
      std::mt19937 extra(static_cast<unsigned>(seed_base * 7 + p));
      for (int clicks = 0; clicks < 4000; ++clicks) {
        // Now and then a save is read back into the game itself, and by another program.
        if (extra() % 60 == 0) {
          ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
          saved_once = true;
        }
        // Now and then the speed arrows, up to the fastest speed and back.
        if (extra() % 80 == 0) {
          const bool up = extra() % 3 != 0;
          for (int i = static_cast<int>(extra() % 30); i >= 0; --i) click(676, up ? 330 : 480);
        }
        const int deal = g.deal_no;
        if (mode == MODE_DEMO || mode == MODE_TEST)
          ASSERT_NO_FATAL_FAILURE(demo_step());
        else
          ASSERT_NO_FATAL_FAILURE(bot_step());
        const std::string step = "party " + std::to_string(p) + " click " + std::to_string(clicks);
        ASSERT_NO_FATAL_FAILURE(check(step));
        check_boxes();
        {
          SCOPED_TRACE(step);
          ASSERT_NO_FATAL_FAILURE(read_back());
        }
        if (truth && g.form && p < kTruthParties) truth->check(step);
        if (g.piq_games_won[0] + g.piq_games_won[1] != won_before) {
          // A partie ends only after the sixth, eighth or tenth deal.
          ASSERT_TRUE(deal == 5 || deal == 7 || deal == 9) << "ended after deal index " << deal;
          ++parties;
          break;
        }
      }
      ASSERT_EQ(g.piq_games_won[0] + g.piq_games_won[1], won_before + 1)
          << "party " << p << " did not end";
      if (!saved_once) {
        ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
      }
      click_next_deal(); // the sheet's click starts the next partie
      ASSERT_EQ(g.deal_no, 0);
    }
  }
};

int parties_from_env(const char* name, int fallback) {
  const char* env = std::getenv(name);
  return env ? std::max(1, std::atoi(env)) : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make every step many times slower.
constexpr int kDemoParties = 30, kBotParties = 8, kOtherParties = 4;
#else
constexpr int kDemoParties = 1000, kBotParties = 100, kOtherParties = 20;
#endif

// KV_PIQUET_PARTIES=n plays n Demo parties (a soak run). The table is not drawn: the drawing
// is the same in every mode and the True game parties below draw every step.
TEST_F(PiquetPlaythrough, DemoParties) {
  const int n = parties_from_env("KV_PIQUET_PARTIES", kDemoParties);
  TForm1* form = g.form;
  g.form = nullptr;
  play_parties(n, MODE_DEMO, 1);
  g.form = form;
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(parties, n);
  EXPECT_GT(tricks, n * 60);
  if (n >= 100) {
    EXPECT_GT(repiques, 0);
  }
}

TEST_F(PiquetPlaythrough, TrueGameBot) {
  const int n = parties_from_env("KV_PIQUET_BOT_PARTIES", kBotParties);
  watch_table();
  ASSERT_NO_FATAL_FAILURE(play_parties(n, MODE_TRUE, 7));
  expect_table_true();
  EXPECT_EQ(parties, n);
  EXPECT_GT(refused_clicks, 0);
  EXPECT_GT(restored_elsewhere, 0);
}

TEST_F(PiquetPlaythrough, SharperAndTest) {
  watch_table();
  ASSERT_NO_FATAL_FAILURE(play_parties(kOtherParties, MODE_SHARPER, 11));
  ASSERT_NO_FATAL_FAILURE(play_parties(kOtherParties, MODE_TEST, 13));
  expect_table_true();
  EXPECT_EQ(parties, 2 * kOtherParties);
  EXPECT_GT(restored_elsewhere, 0);
}

} // namespace
