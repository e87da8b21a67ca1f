// Whole games played through the table: the computer plays both sides in Demo, and a small bot
// plays True game through the real click positions and meld buttons. Every click is checked
// for lost or doubled cards, illegal cards, the stock's count and points that do not add up.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "bt_restore.h"
#include "sanitizer_scale.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

bool settled(const GameState& g) {
  return g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
}

class TertsPlaythrough : public TertsTable {
protected:
  std::mt19937 rng;
  int deals = 0, games = 0, saves = 0, repaints = 0, wrong_cards = 0, melds = 0, answers = 0;
  int restored = 0; // saves restored into a second program and compared

  // Scratch copies of the game, made once: a copy is large.
  std::unique_ptr<GameState> before_ = std::make_unique<GameState>();
  std::unique_ptr<GameState> trial_ = std::make_unique<GameState>();

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  // Cards that went to the played tallies in this click, by the side that held them.
  static std::vector<int> played_by(const GameState& before, const GameState& after, int side) {
    std::vector<int> out;
    for (int s = 0; s < 4; ++s)
      for (int p = 0; p < 8; ++p)
        if (terts_pos_held(before.suit_codes[side][s], before.suit_codes[side][4 + s], p) &&
            terts_pos_held(after.bt_played_weights[s], after.bt_played_counts[s], p) &&
            !terts_pos_held(before.bt_played_weights[s], before.bt_played_counts[s], p))
          out.push_back(s * 8 + p);
    return out;
  }

  void check_state(const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(terts_check_state(g), "");
    ASSERT_TRUE(g.deal_phase >= 1 && g.deal_phase <= 3) << g.deal_phase;
    ASSERT_TRUE(g.advance_flag == 0 || g.advance_flag == 1);
    // The hand lists show exactly the packed holdings.
    for (int side = 0; side < 2; ++side) {
      const int* list = side == 0 ? g.bt_hand_list0 : g.bt_hand_list1;
      const int n = held(g, side);
      for (int k = 0; k < n; ++k) {
        const int id = list[k];
        ASSERT_TRUE(id >= 1 && id <= 32);
        const int s = suit_of(id);
        ASSERT_TRUE(terts_pos_held(g.suit_codes[side][s], g.suit_codes[side][4 + s], pos_of(g, id)))
            << "side " << side << " lists " << name(id) << " it does not hold";
      }
    }
    if (!settled(g)) {
      ASSERT_LT(g.trick_no, 16);
      const int share = g.trick_no < 7 ? 9 : 16 - g.trick_no;
      ASSERT_EQ(held(g, 1), share);
      ASSERT_EQ(held(g, 0), share - (g.trick_values[0] != 0 ? 1 : 0));
      ASSERT_EQ(g.trick_values[0] != 0, g.leader == 0) << "the computer's lead is not on the table";
    }
    ASSERT_LE(g.deal_no, 8);
  }

  // One click's cards were legal and the points they brought went to the right side.
  void check_click(const GameState& before, const std::string& where) {
    SCOPED_TRACE(where);
    if (before.deal_phase != 2 || g.deal_no != before.deal_no || settled(before)) return;
    const auto human = played_by(before, g, 1), computer = played_by(before, g, 0);
    ASSERT_LE(human.size(), 1u);
    ASSERT_LE(computer.size(), 2u);
    if (human.empty()) {
      ASSERT_TRUE(computer.empty());
      return;
    }
    const int h = human[0];
    int follow = -1;
    if (before.leader == 0) {
      ASSERT_TRUE(terts_card_allowed(before, 1, h / 8, h % 8)) << "the human's follow";
      follow = before.trick_values[0] != 0 ? -2 : -1;
    } else {
      GameState* x = trial_.get();
      *x = before;
      x->led_suit = h / 8;
      x->trick_values[1] = terts_trick_value(*x, h / 8, h % 8);
      terts_remove_card(*x, h % 8, 1, h / 8);
      // Melds the computer declares before it follows may end the game at once.
      if (computer.empty() && settled(g)) return;
      ASSERT_FALSE(computer.empty()) << "the computer did not follow";
      // When the computer won it led the next trick too: that card lies on the table.
      const int lead_now = g.bt_hand_list0[9];
      for (int c : computer)
        if (terts_card_id(g, c / 8, c % 8) != lead_now || computer.size() == 1) follow = c;
      ASSERT_TRUE(terts_card_allowed(*x, 0, follow / 8, follow % 8))
          << "the computer's follow " << name(terts_card_id(g, follow / 8, follow % 8));
    }
    // Points: the trick's card points (and the last trick's 10) go to the winner; melds add
    // multiples of ten to either side.
    int led = -1, answer = -1;
    if (before.leader == 0) {
      led = before.trick_values[0];
      answer = terts_trick_value(before, h / 8, h % 8);
    } else {
      GameState* x = trial_.get();
      *x = before;
      x->led_suit = h / 8;
      led = terts_trick_value(*x, h / 8, h % 8);
      answer = terts_trick_value(*x, follow / 8, follow % 8);
    }
    int winner;
    if (before.leader == 0)
      winner = led > answer ? 0 : 1;
    else
      winner = answer > led ? 0 : 1;
    const int points =
        terts_card_points(led) + terts_card_points(answer) + (before.trick_no == 15 ? 10 : 0);
    const int row = before.deal_no * 2;
    const int d_win = g.terts_sheet[row + winner] - before.terts_sheet[row + winner];
    const int d_lose = g.terts_sheet[row + 1 - winner] - before.terts_sheet[row + 1 - winner];
    // Melds that take a side past 500 before the trick is decided end the deal unscored.
    const bool trick_unscored = settled(g) && d_win % 10 == 0 && d_lose % 10 == 0 &&
                                (d_win - points < 0 || (d_win - points) % 10 != 0);
    if (!trick_unscored) {
      ASSERT_GE(d_win - points, 0) << "winner " << winner;
      ASSERT_EQ((d_win - points) % 10, 0) << "winner " << winner << " points " << points;
    }
    ASSERT_GE(d_lose, 0);
    ASSERT_EQ(d_lose % 10, 0);
    if (d_win > points || d_lose > 0) ++melds;
  }

  void check_save_round_trip() {
    saved("round.mmr");
    ASSERT_NO_FATAL_FAILURE(expect_round_trip("round.mmr"));
    // Restored into a fresh program, the table is the same pixel for pixel (where this one
    // draws).
    if (g.form) {
      auto prepare = [](GameState& o) {
        launched_for_restore(o, GAME_TERTS);
        std::snprintf(o.opponent_name, sizeof o.opponent_name, "%s", "Diro");
      };
      const std::string file = hg.work_dir() + "/round.mmr";
      auto load = [&](GameState& o) { return terts_load_game(o, file); };
      ASSERT_EQ(restored_elsewhere(hg, prepare, load, "terts_restored"), "")
          << "phase " << g.deal_phase << "+" << g.advance_flag << " trick " << g.trick_no;
      ++restored;
    }
    const SaveResult r = terts_load_game(g, "round.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ++saves;
  }

  // The bot's click for the human in True game.
  void human_click() {
    // The computer's announcement waits for an answer from the list or a card.
    if (g.terts_saved_meld > 0) ++answers;
    if (g.meld_rows > 0 && g.terts_list_rows > 0 && chance(70)) {
      click_list_row(static_cast<int>(rng() % g.terts_list_rows));
      return;
    }
    if (g.terts_bela_offer && chance(60)) return click_bela_button();
    if (g.terts_quartet_offer > 0 && chance(60)) return click_set_button();
    if (g.seven_exchange > 0 && g.terts_quartet_offer == 0 && chance(40)) return click_set_button();
    const int n = held(g, 1);
    std::vector<int> legal, illegal;
    for (int k = 0; k < n; ++k) {
      const int id = g.bt_hand_list1[k];
      (terts_card_allowed(g, 1, suit_of(id), pos_of(g, id)) ? legal : illegal).push_back(k);
    }
    if (!illegal.empty() && chance(5)) {
      const size_t boxes = hg.platform().boxes.size();
      const std::string before = saved("wrong.mmr");
      click_slot(illegal[rng() % illegal.size()]);
      ASSERT_EQ(hg.platform().boxes.size(), boxes + 1);
      ASSERT_EQ(saved("wrong.mmr"), before) << "a refused card changed the game";
      ++wrong_cards;
      return;
    }
    ASSERT_FALSE(legal.empty());
    click_slot(legal[rng() % legal.size()]);
  }

  void step(int mode, const std::string& where) {
    if (chance(3)) {
      const std::string before = saved("repaint.mmr");
      terts_repaint(g);
      ASSERT_EQ(saved("repaint.mmr"), before) << "a repaint changed the game";
      ++repaints;
    }
    GameState* before = before_.get();
    *before = g;
    if (settled(g)) {
      if (g.deal_phase == 2) {
        click(400, 300);
        ASSERT_EQ(g.deal_phase, 3);
      }
      const bool game_over =
          g.terts_sheet[kTertsTotals] > 500 || g.terts_sheet[kTertsTotals + 1] > 500;
      const int won = g.terts_games_won[0] + g.terts_games_won[1];
      click_next_deal();
      ++deals;
      if (game_over) {
        ++games;
        ASSERT_EQ(g.terts_games_won[0] + g.terts_games_won[1], won + 1);
        ASSERT_EQ(g.deal_no, 0);
      }
      return;
    }
    if (mode == MODE_DEMO) {
      click(400, 300);
    } else {
      ASSERT_NO_FATAL_FAILURE(human_click());
    }
    ASSERT_NO_FATAL_FAILURE(check_click(*before, where));
  }

  // Seeds past `drawn_seeds` play without a form to draw on: drawing is most of the time a
  // deal takes, and the drawn seeds already exercise it.
  void play(int mode, int seeds, int deals_per_seed, int drawn_seeds) {
    TForm1* const form = g.form;
    for (int seed = 1; seed <= seeds; ++seed) {
      g.form = seed <= drawn_seeds ? form : nullptr;
      rng.seed(seed);
      start(seed * 7919, mode);
      ASSERT_EQ(g.play_mode, mode);
      const int target = deals + deals_per_seed;
      const int save_at = static_cast<int>(rng() % 200);
      for (int clicks = 0; deals < target && clicks < deals_per_seed * 60; ++clicks) {
        const std::string where = "seed " + std::to_string(seed) + " click " +
                                  std::to_string(clicks) + " trick " + std::to_string(g.trick_no);
        if (clicks == save_at) {
          ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
        }
        ASSERT_NO_FATAL_FAILURE(step(mode, where));
        ASSERT_NO_FATAL_FAILURE(check_state(where));
        ASSERT_EQ(read_back_now(), "") << where;
      }
      ASSERT_EQ(deals, target) << "seed " << seed << " stalled";
    }
    g.form = form;
  }
};

// Under the sanitizers drawing is slow: one seed is drawn there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDrawnSeeds = 1;
#else
constexpr int kDrawnSeeds = 2;
#endif

int scaled(int n) {
  if (const char* env = std::getenv("KV_TERTS_DEALS")) return std::max(1, std::atoi(env));
#if defined(__SANITIZE_ADDRESS__)
  return std::max(1, n / 10);
#else
  return n;
#endif
}

TEST_F(TertsPlaythrough, DemoDeals) {
  const int per_seed = 100;
  play(MODE_DEMO, std::max(1, scaled(2000) / per_seed), per_seed, kDrawnSeeds);
  EXPECT_GT(games, 0);
  EXPECT_GT(melds, 0);
  EXPECT_GT(saves, 0);
  EXPECT_GT(restored, 0);
}

TEST_F(TertsPlaythrough, TrueGameThroughTheClicks) {
  const int per_seed = 40;
  // Now and then a click arrives while a step waits in a pause, as a platform that let input
  // through during a pause would deliver it: the game drops it.
  hg.platform().on_wait = [this](uint32_t) {
    if (chance(5)) click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
  };
  play(MODE_TRUE, std::max(1, scaled(600) / per_seed), per_seed, kDrawnSeeds + 1);
  EXPECT_GT(games, 0);
  EXPECT_GT(wrong_cards, 0);
  EXPECT_GT(melds, 0);
  EXPECT_GT(answers, 0);
}

// Clicks anywhere on the table (cards, buttons, the meld list, the sound and speed controls),
// with mode changes, New game, repaints and clicks that arrive inside a pause: after every one
// the state passes its check and the save of that moment reads back.
class TertsRandomClicks : public TertsTable {
protected:
  std::mt19937 rng;
  int pick(int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); }
};

TEST_F(TertsRandomClicks, EverySaveReadsBack) {
  const int seeds = sanitizer_scaled(12, 2);
  hg.platform().on_wait = [this](uint32_t) {
    if (pick(0, 19) == 0) click(pick(0, 799), pick(0, 640));
  };
  for (int seed = 1; seed <= seeds; ++seed) {
    rng.seed(seed);
    start(seed * 104729, seed % 2 ? MODE_TRUE : MODE_SHARPER);
    for (int clicks = 0; clicks < 1500; ++clicks) {
      const int r = pick(0, 99);
      if (r < 45)
        click(pick(0, 330), pick(400, 550)); // the hand row
      else if (r < 75)
        click(pick(90, 500), pick(90, 390)); // the list, the offers and their buttons
      else if (r < 82)
        click(pick(0, 200), pick(440, 530)); // the next-deal button
      else if (r < 84)
        terts_set_mode(g, pick(1, 4));
      else if (r < 85)
        terts_restart(g);
      else if (r < 88)
        terts_repaint(g);
      else
        click(pick(0, 799), pick(0, 640));
      ASSERT_EQ(terts_check_state(g), "") << "seed " << seed << " click " << clicks;
      ASSERT_EQ(read_back_now(), "") << "seed " << seed << " click " << clicks;
    }
  }
}

} // namespace
