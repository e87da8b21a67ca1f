// Whole matches played through the table: a small bot clicks for the human against the computer
// and every click is checked for lost or doubled cards and consistent scores, and many a click
// for a table that equals its full repaint.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "gin_test_util.h"
#include "repaint_compare.h"
#include "repaint_truth.h"
#include "second_program.h"
#include "sanitizer_scale.h"

using namespace gintest;

namespace {

class GinPlaythrough : public GinTable {
protected:
  std::mt19937 rng;
  int matches = 0;
  int knocks_refused = 0, results = 0, continues = 0, saves = 0, restored_elsewhere = 0;
  std::unique_ptr<HeadlessGame> other;
  int kinds[7] = {};

  // The table has the window a second program restoring its saves has.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(launch_from_start_screen());
    GinTable::SetUp();
  }

  // The message boxes of both programs land on the platform made last.
  size_t message_boxes() {
    return hg.platform().boxes.size() + (other ? other->platform().boxes.size() : 0);
  }

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  // The human's deadwood after discarding `slot` from the eleven cards, from the marks of the
  // eleven-card analysis (approximate: good enough to decide when to knock).
  int deadwood_without(int slot) {
    int dead = 0;
    for (int i = 0; i < 11; ++i)
      if (i != slot && set_marks(g, 5)[i] < 2 && run_marks(g, 5)[i] < 2)
        dead += gin_card_value(gin_slot_code(g.human_cards[i]));
    return dead;
  }

  void check(const std::string& after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(game_info(GAME_GIN)->check_state(g), "");
    ASSERT_TRUE(g.gin_phase == 0 || g.gin_phase == 2 || g.gin_phase == 5);
    if (g.gin_phase == 0) {
      ASSERT_TRUE(g.gin_upcard_offer == 1 && g.gin_draw_count == 0);
    }
    const int held = g.gin_draw_source != 0 ? 11 : 10;
    for (int i = 0; i < 11; ++i) {
      ASSERT_EQ(gin_slot_code(g.human_cards[i]) >= 0, i < held) << "human slot " << i;
      ASSERT_EQ(gin_slot_code(g.seat_cards[0][i]) >= 0, i < 10) << "computer slot " << i;
    }
    if (g.gin_draw_source != 0) {
      ASSERT_EQ(g.gin_phase, 2);
    }
    const int h = gin_hand_slot(g);
    const int ph = g.gin_history[1][50 + h], pc = g.gin_history[0][50 + h];
    if (g.gin_phase == 5) {
      ASSERT_EQ(g.gin_hand_pending, 1);
      ASSERT_TRUE(g.gin_result_kind >= 1 && g.gin_result_kind <= 6);
      ASSERT_TRUE((ph > 0) != (pc > 0)) << ph << " " << pc;
      // An undercut of a gin hand scores exactly like gin: the saved values alone cannot tell
      // them apart, for either side, but the kind on view is kept when it fits.
      const int derived = gin_kind_from_history(g);
      ASSERT_TRUE(derived == g.gin_result_kind || (g.gin_result_kind == 6 && derived == 1) ||
                  (g.gin_result_kind == 3 && derived == 4))
          << "kind " << g.gin_result_kind << " derived " << derived << " hand " << h << " dc "
          << g.gin_history[0][h] << " dh " << g.gin_history[1][h] << " pc " << pc << " ph " << ph;
      ASSERT_EQ(gin_kind_from_history(g, g.gin_result_kind), g.gin_result_kind);
      if (g.gin_hand_no < 49) {
        ASSERT_EQ(g.gin_wins[0] + g.gin_wins[5], g.gin_hand_no + 1);
      }
      const GinGameEnd end = gin_game_end(g, false);
      ASSERT_EQ(g.gin_bonus_pending, end.ended ? 1 : 0);
      ASSERT_EQ(g.gin_game_result != 0, end.ended);
    } else {
      ASSERT_EQ(g.gin_hand_pending, 0);
      ASSERT_EQ(g.gin_game_result, 0);
    }
    ASSERT_EQ(g.gin_tallies[1] + g.gin_tallies[2], matches);
  }

  // A save taken now reads back, in a program of its own without a window, to the very same
  // file and a state that passes the game's check, with what the file does not hold rebuilt
  // as it was. Taken after every click.
  const std::unique_ptr<const GameState> blank = std::make_unique<GameState>();
  std::unique_ptr<GameState> reader = std::make_unique<GameState>();
  int read_backs = 0;
  void check_read_back() {
    // New files each time: writing over a file makes the file system flush it to the disk.
    std::remove("step.mmr");
    std::remove("step2.mmr");
    ASSERT_TRUE(gin_save_game(g, "step.mmr").ok);
    *reader = *blank;
    reader->game_id = GAME_GIN;
    const SaveResult r = gin_load_game(*reader, "step.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(game_info(GAME_GIN)->check_state(*reader), "");
    ASSERT_TRUE(gin_save_game(*reader, "step2.mmr").ok);
    ASSERT_EQ(read_file("step2.mmr"), read_file("step.mmr"));
    ASSERT_EQ(reader->gin_result_kind, g.gin_result_kind);
    ASSERT_EQ(reader->gin_hand_pending, g.gin_hand_pending);
    ASSERT_EQ(reader->gin_bonus_pending, g.gin_bonus_pending);
    ASSERT_EQ(reader->gin_game_result, g.gin_game_result);
    ASSERT_EQ(reader->gin_match_result, g.gin_match_result);
    ++read_backs;
  }

  // A save written now reads back, in a fresh state, to the very same file; the match then
  // goes on from the restored file.
  void check_save_round_trip() {
    saved("round.mmr");
    ASSERT_NO_FATAL_FAILURE(expect_round_trip("round.mmr"));
    // What the file does not hold is rebuilt as it was: the result on view and what its
    // continue will credit.
    auto o = other_state();
    ASSERT_TRUE(gin_load_game(*o, "round.mmr").ok);
    if (g.gin_phase == 5) {
      EXPECT_EQ(o->gin_result_kind, g.gin_result_kind);
    }
    EXPECT_EQ(o->gin_hand_pending, g.gin_hand_pending);
    EXPECT_EQ(o->gin_bonus_pending, g.gin_bonus_pending);
    EXPECT_EQ(o->gin_game_result, g.gin_game_result);
    EXPECT_EQ(o->gin_match_result, g.gin_match_result);
    ASSERT_NO_FATAL_FAILURE(restore_elsewhere("round.mmr"));
    const SaveResult r = gin_load_game(g, "round.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ++saves;
  }

  // The file restored into a second program, launched into Gin from its start screen, shows
  // the very table this one shows, pixel for pixel. The same player restores it, with the same
  // sound and speed: the file holds the game, and those belong to the program.
  void restore_elsewhere(const std::string& name) {
    const std::string file = std::filesystem::absolute(name).string();
    if (!other) {
      other = launch_second_program(100, 410);
      ASSERT_EQ(other->game().game_id, GAME_GIN);
    }
    GameState& o = other->game();
    std::snprintf(o.seat_name, sizeof o.seat_name, "%s", g.seat_name);
    o.sound_on = g.sound_on;
    o.game_speed = g.game_speed;
    const SaveResult r = gin_load_game(o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(repaint_difference(hg, *other, "gin_restored"), "");
    ++restored_elsewhere;
  }

  void step() {
    if (chance(1) && chance(50)) {
      gin_next_hand(g); // "New game"
      return;
    }
    if (chance(1)) {
      // A stray click anywhere on the table.
      click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
      return;
    }
    if (g.gin_phase == 5) {
      const int game_result = g.gin_game_result, match_result = g.gin_match_result;
      ++results;
      ++kinds[g.gin_result_kind];
      if (chance(20)) {
        const std::string before = saved("before.mmr");
        gin_redraw(g);
        ASSERT_EQ(saved("before.mmr"), before) << "a repaint changed the game";
      }
      click_continue();
      ++continues;
      if (match_result != 0) ++matches;
      if (game_result != 0) {
        ASSERT_EQ(g.gin_hand_no, 0);
      }
      return;
    }
    if (g.gin_phase == 0) {
      if (chance(50))
        click_pile();
      else
        click_pass();
      return;
    }
    if (g.gin_draw_source == 0) {
      if (chance(3)) {
        const size_t boxes = message_boxes();
        click_discard_slot(static_cast<int>(rng() % 10));
        ASSERT_EQ(message_boxes(), boxes + 1);
        return;
      }
      if (chance(30))
        click_pile();
      else
        click_stock();
      return;
    }
    if (chance(2)) {
      const size_t boxes = message_boxes();
      click_stock();
      ASSERT_EQ(message_boxes(), boxes + 1);
      return;
    }
    // Throw the highest unmatched card, or any card when all are matched.
    int slot = static_cast<int>(rng() % 11);
    for (int i = 0; i < 11; ++i)
      if (set_marks(g, 5)[i] < 2 && run_marks(g, 5)[i] < 2) {
        slot = i;
        break;
      }
    if ((deadwood_without(slot) <= 10 && chance(80)) || chance(3)) {
      click_knock();
      const int hand = g.gin_hand_no;
      click_discard_slot(slot);
      if (g.gin_phase != 5 || g.gin_hand_no != hand) ++knocks_refused;
      return;
    }
    click_discard_slot(slot);
  }
};

// A dozen matches keep the test program quick; KV_GIN_MATCHES=n plays n (a soak run).
TEST_F(GinPlaythrough, SeededMatches) {
  // Now and then a click arrives while a step waits in a pause, as a platform that let input
  // through during a pause would deliver it: the game drops it.
  hg.platform().on_wait = [this](uint32_t) {
    if (rng() % 20 != 0) return;
    const int phase = g.gin_phase, draws = g.gin_draw_count, source = g.gin_draw_source;
    const int knock = g.gin_knock_flag, hand = g.gin_hand_no, sound = g.sound_on;
    click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
    EXPECT_EQ(g.gin_phase, phase);
    EXPECT_EQ(g.gin_draw_count, draws);
    EXPECT_EQ(g.gin_draw_source, source);
    EXPECT_EQ(g.gin_knock_flag, knock);
    EXPECT_EQ(g.gin_hand_no, hand);
    EXPECT_EQ(g.sound_on, sound);
  };
  const char* env = std::getenv("KV_GIN_MATCHES");
  const int kSeeds = env ? std::max(1, std::atoi(env)) : 12;
  const int kRestoreEvery = sanitizer_scaled(40, 200);
  const int kTruthEvery = sanitizer_scaled(32, 160);
  // The pauses inside a click show what the computer is doing; the table check's own drive
  // looks at those.
  RepaintTruth truth(hg);
  truth.pause_checks(true);
  for (int seed = 1; seed <= kSeeds; ++seed) {
    rng.seed(seed);
    start(seed * 7919, seed % 2);
    const int target = matches + 1;
    const int save_at = static_cast<int>(rng() % 40);
    const int saves_before = saves;
    for (int clicks = 0; matches < target && clicks < 6000; ++clicks) {
      if (clicks == save_at) {
        ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
      }
      const int phase = g.gin_phase, draws = g.gin_draw_count;
      ASSERT_NO_FATAL_FAILURE(step());
      // The table after a click equals a full repaint: after every click that changes the
      // phase (a knock, a result left, a deal) or turns the stock over, and after some others.
      if (g.gin_phase != phase || g.gin_draw_count < draws || clicks % kTruthEvery == 0) {
        truth.pause_checks(false);
        truth.check("seed " + std::to_string(seed) + " click " + std::to_string(clicks));
        truth.pause_checks(true);
      }
      ASSERT_NO_FATAL_FAILURE(
          check("seed " + std::to_string(seed) + " click " + std::to_string(clicks)));
      ASSERT_NO_FATAL_FAILURE(check_read_back());
      // A few more moments of each match restored into the second program.
      if (clicks % kRestoreEvery == kRestoreEvery - 1) {
        saved("moment.mmr");
        ASSERT_NO_FATAL_FAILURE(restore_elsewhere("moment.mmr"));
      }
    }
    EXPECT_EQ(matches, target) << "seed " << seed << " did not finish a match";
    // A match that ended before the chosen click is saved at its end instead.
    if (saves == saves_before) {
      ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
    }
  }
  EXPECT_GT(results, 10);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
  EXPECT_EQ(saves, kSeeds);
  EXPECT_GT(read_backs, 50 * kSeeds);
  EXPECT_GE(restored_elsewhere, kSeeds);
  if (env) {
    printf("hands %d, refused knocks %d, kinds:", results, knocks_refused);
    for (int k = 1; k <= 6; ++k) printf(" %d", kinds[k]);
    printf("\n");
  }
}

} // namespace
