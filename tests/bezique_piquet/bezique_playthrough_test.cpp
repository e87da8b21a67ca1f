// Whole games played through the table's clicks: Demo lets the computer play both sides; a
// small bot plays True game through the human's real click positions. Every click is checked
// for lost or doubled cards, legal replies, hand sizes and scores that add up.
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <random>

#include "bezique_test_util.h"
#include "keep_heap.h"
#include "repaint_compare.h"
#include "second_program.h"
#include "sanitizer_scale.h"

using namespace beztest;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 10;
#else
constexpr int kScale = 1;
#endif

class BezPlaythrough : public BezTable {
protected:
  std::mt19937 rng;
  int deals = 0, games = 0, saves = 0, menus = 0, sevens = 0, refusals = 0;

  bool finished() const { return g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1); }

  void check(const std::string& where) {
    SCOPED_TRACE(where);
    // The game's own check, as the table registers it.
    ASSERT_EQ(game_info(GAME_BEZIQUE)->check_state(g), "");
    ASSERT_EQ(bez_check_cards(g), "");
    ASSERT_TRUE(g.deal_phase >= 1 && g.deal_phase <= 3);
    if (!finished()) {
      const int want = g.trick_no < 24 ? 8 : 32 - g.trick_no;
      for (int side = 0; side < 2; ++side) {
        const int table = bez_hand(g, side)[9] != 0 ? 1 : 0;
        ASSERT_EQ(bez_hand_size(g, side) + table, want) << "side " << side;
      }
    } else {
      // Every finished deal's row is in the totals exactly once.
      int sum[2] = {};
      for (int r = 0; r <= g.deal_no; ++r)
        for (int s = 0; s < 2; ++s) sum[s] += g.bez_sheet[r][s];
      ASSERT_EQ(sum[0], g.bez_totals[0]);
      ASSERT_EQ(sum[1], g.bez_totals[1]);
    }
  }

  // After the stock a reply follows the led suit, or else trumps, when it can.
  static void check_follow(const std::vector<int>& before, int played, int led, int trump) {
    if (led < 0 || led > 3) return;
    bool has_led = false, has_trump = false;
    for (int id : before) {
      has_led = has_led || bez_suit_of(id) == led;
      has_trump = has_trump || bez_suit_of(id) == trump;
    }
    const int s = bez_suit_of(played);
    if (has_led) {
      ASSERT_EQ(s, led) << name(played) << " does not follow";
    } else if (has_trump) {
      ASSERT_EQ(s, trump) << name(played) << " is no trump";
    }
  }

  static std::vector<int> minus(std::vector<int> a, const std::vector<int>& b) {
    for (int id : b) {
      auto it = std::find(a.begin(), a.end(), id);
      if (it != a.end()) a.erase(it);
    }
    return a;
  }

  // Another run of the program, launched into Bezique, that restores the saves.
  std::unique_ptr<HeadlessGame> other;
  std::string pictures = hg.form().canvas().picture_dir();
  int restored_elsewhere = 0;
  static constexpr int kRestores = sanitizer_scaled(12, 3);

  // The save restored by the other program shows exactly this table.
  void restore_elsewhere(const std::string& file) {
    if (!other) other = second_program(hg, GAME_BEZIQUE, [](GameState& o) { bez_enter(o); });
    const SaveResult r = bez_read_save(other->game(), file);
    ASSERT_TRUE(r.ok) << r.message;
    hg.form().canvas().set_picture_dir(pictures);
    const std::string diff = repaint_difference(hg, *other, "bez_restored");
    hg.form().canvas().set_picture_dir(hg.work_dir() + "/no-pictures");
    ASSERT_EQ(diff, "") << "the restored table is drawn otherwise";
    ++restored_elsewhere;
  }

  // Every step's save reads back to the same game; the small files live in memory where the
  // system offers it, and one reader state serves them all.
  const std::string dir = std::filesystem::is_directory("/dev/shm")
                              ? "/dev/shm/bezplay-" + std::to_string(getpid())
                              : std::string(".");
  const bool heap_kept = (keep_freed_heap(), true);
  std::unique_ptr<GameState> reader = other_state();

  void read_back() {
    ++saves;
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/step.txt";
    saved(file);
    ASSERT_NO_FATAL_FAILURE(expect_round_trip_into(*reader, file));
  }

  void round_trip() {
    saved("mid.txt");
    if (restored_elsewhere < kRestores) {
      ASSERT_NO_FATAL_FAILURE(restore_elsewhere("mid.txt"));
    }
  }

  void TearDown() override {
    if (dir != ".") std::filesystem::remove_all(dir);
  }

  // One click of the bot. In Demo any table click plays the next step; in True game the bot
  // answers menus and seven offers and clicks a legal card of its hand.
  void step(bool demo) {
    if (finished()) {
      click(100, 450);
      return;
    }
    if (demo) {
      const auto h0 = hand_of(g, 0), h1 = hand_of(g, 1);
      const int t = g.trick_no, leader = g.leader, led = g.led_suit, table0 = g.bez_hand_list0[9];
      click(100, 200);
      if (t < 24 || g.trick_no == t || finished()) return;
      const auto played1 = minus(h1, hand_of(g, 1));
      ASSERT_EQ(played1.size(), 1u);
      if (leader == 0) {
        ASSERT_NO_FATAL_FAILURE(check_follow(h1, played1[0], led, g.trump_suit));
        (void)table0;
      } else {
        auto played0 = minus(h0, hand_of(g, 0));
        if (g.bez_hand_list0[9] != 0) played0 = minus(played0, {g.bez_hand_list0[9]});
        ASSERT_EQ(played0.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(
            check_follow(h0, played0[0], bez_suit_of(played1[0]), g.trump_suit));
      }
      return;
    }
    if (g.bez_meld_menu_open) {
      ++menus;
      const int pick = static_cast<int>(rng() % 8);
      if (pick == 0) {
        ++refusals;
        click(450, 100);
      } else if (pick == 1) {
        ++refusals;
        click(kBezPassX + 10, kBezPassY + 16);
      } else {
        // Any of the three rows of options, empty cells included.
        click(160 + (rng() % 2) * 130, 200 + 42 * static_cast<int>(rng() % 3));
      }
      return;
    }
    if (g.bez_seven_offer != 0 && rng() % 2 == 0) {
      ++sevens;
      click(360, 340);
      return;
    }
    const auto hand = hand_of(g, 1);
    ASSERT_FALSE(hand.empty());
    std::vector<int> legal;
    const bool reply = g.leader == 0;
    for (size_t n = 0; n < hand.size(); ++n) {
      if (reply && g.trick_no >= 24) {
        bool has_led = false, has_trump = false;
        for (int id : hand) {
          has_led = has_led || bez_suit_of(id) == g.led_suit;
          has_trump = has_trump || bez_suit_of(id) == g.trump_suit;
        }
        const int s = bez_suit_of(hand[n]);
        if (has_led && s != g.led_suit) continue;
        if (!has_led && has_trump && s != g.trump_suit) continue;
      }
      legal.push_back(static_cast<int>(n));
    }
    ASSERT_FALSE(legal.empty());
    const int n = legal[rng() % legal.size()];
    const int x = 22 * n + 12 * bez_suit_of(hand[n]) + 1 + 3;
    click(x, 420);
    ASSERT_EQ(g.bez_click_acted, 1) << "the click on " << name(hand[n]) << " played nothing";
  }

  void play(int seed, int mode, int target_deals) {
    // The rules are what is checked here; the table's pictures are left out to keep it quick
    // (the snapshot tests look at them).
    hg.form().canvas().set_picture_dir(hg.work_dir() + "/no-pictures");
    rng.seed(seed);
    start(seed * 7919L, mode);
    const int stop = deals + target_deals;
    int clicks = 0;
    for (; deals < stop && clicks < target_deals * 200; ++clicks) {
      // Now and then another run of the program restores the save and shows the same table.
      if (rng() % 50 == 0) {
        ASSERT_NO_FATAL_FAILURE(round_trip());
      }
      // Now and then the speed arrows, up to the fastest speed and back.
      if (rng() % 40 == 0) {
        const bool up = rng() % 3 != 0;
        for (int i = static_cast<int>(rng() % 30); i >= 0; --i) click(650, up ? 330 : 480);
      }
      const bool was_finished = finished();
      const int won = g.bez_games_won[0] + g.bez_games_won[1];
      ASSERT_NO_FATAL_FAILURE(step(mode == MODE_DEMO));
      const std::string where = "seed " + std::to_string(seed) + " click " + std::to_string(clicks);
      ASSERT_NO_FATAL_FAILURE(check(where));
      {
        SCOPED_TRACE(where);
        ASSERT_NO_FATAL_FAILURE(read_back());
      }
      if (was_finished && g.deal_phase == 1) {
        ++deals;
        if (g.bez_games_won[0] + g.bez_games_won[1] != won) ++games;
      }
    }
    ASSERT_EQ(deals, stop) << "seed " << seed << " stalled";
  }
};

// 2,000 deals in four runs of seeds that ctest can spread over its jobs; KV_BEZ_DEALS=n plays
// n deals per run (a soak run).
class BezDemoPlaythrough : public BezPlaythrough, public ::testing::WithParamInterface<int> {};

TEST_P(BezDemoPlaythrough, DealsKeepEveryCardAndTheScores) {
  const char* env = std::getenv("KV_BEZ_DEALS");
  const int total = (env ? std::max(1, std::atoi(env)) : 500) / kScale;
  for (int seed = GetParam() * 1000 + 1; deals < total; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(seed, MODE_DEMO, std::min(40, total - deals)));
  EXPECT_GT(games, 0);
  EXPECT_GT(restored_elsewhere, 0);
}
INSTANTIATE_TEST_SUITE_P(Seeds, BezDemoPlaythrough, ::testing::Values(0, 1, 2, 3));

TEST_F(BezPlaythrough, TrueGameBotClicksThroughWholeGames) {
  // Now and then a click arrives while a step waits in a pause, as a platform that let input
  // through during a pause would deliver it: the game drops it.
  hg.platform().on_wait = [this](uint32_t) {
    if (rng() % 20 == 0) click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
  };
  const int total = 200 / kScale;
  for (int seed = 101; deals < total; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(seed, MODE_TRUE, std::min(20, total - deals)));
  EXPECT_GT(menus, 0);
  EXPECT_GT(refusals, 0);
  EXPECT_GT(sevens, 0);
  EXPECT_GT(restored_elsewhere, 0);
}

} // namespace
