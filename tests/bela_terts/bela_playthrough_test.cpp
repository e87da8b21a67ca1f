// Whole games played through the table, in Demo (the computer plays both sides, one step per
// click) and in True game with a small bot clicking for the human. Every click is checked for
// lost or doubled cards, illegal answers and points that do not add up.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "bela_test_util.h"
#include "bt_restore.h"
#include "sanitizer_scale.h"
#include "table/draw.h"

using namespace belatest;

namespace {

class BelaPlaythrough : public BelaTable {
protected:
  std::mt19937 rng;
  int deals = 0, tricks = 0, games = 0, saves = 0, refused_cards = 0;
  std::set<int> played_this_deal; // ids of cards played in the deal's tricks
  int trick_points = 0;           // card points of the finished tricks of the deal

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  // Whether `side` could play (suit, pos) as an answer with its holding `rows` before the trick.
  bool legal_answer(const int (&rows)[2][8], int side, int led, int led_pos, int suit, int pos) {
    const int tr = g.trump_suit;
    auto has = [&](int s) { return rows[side][4 + s] > 0; };
    int must = -1;
    if (has(led))
      must = led;
    else if (has(tr))
      must = tr;
    if (must < 0) return true;
    if (suit != must) return false;
    if (led == tr && must == tr) {
      bool higher = false;
      for (int p = led_pos + 1; p < 8; ++p)
        if (bt_holds(rows[side][tr], rows[side][4 + tr], p)) higher = true;
      if (higher) return pos > led_pos;
    }
    return true;
  }

  // Cards that left a side's holding during a click.
  std::vector<int> gone(const int (&before)[2][8], int side) {
    std::vector<int> out;
    for (int s = 0; s < 4; ++s)
      for (int p = 0; p < 8; ++p)
        if (bt_holds(before[side][s], before[side][4 + s], p) &&
            !bt_holds(g.suit_codes[side][s], g.suit_codes[side][4 + s], p))
          out.push_back(bt_card_id(g, s, p));
    return out;
  }

  void check_step(const int (&rows)[2][8], int phase_before, int leader_before, int led_before,
                  int tv_before, int trick_before) {
    ASSERT_EQ(bela_check_state(g), "");
    if (phase_before != 8) {
      // Trick play has just begun: the computer may have led already.
      played_this_deal.clear();
      if (g.deal_phase >= 7 && g.leader == 0 && g.trick_values[0] != 0)
        played_this_deal.insert(g.bt_hand_list0[9]);
      return;
    }
    // A deal that ended in this click has cleared the holdings: its settlement is checked by
    // the scoring tests.
    const bool deal_over = g.deal_phase != 8;
    if (deal_over) return;
    std::vector<int> c = gone(rows, 0), h = gone(rows, 1);
    ASSERT_LE(h.size(), 1u);
    ASSERT_LE(c.size(), 2u);
    for (int id : c) ASSERT_TRUE(played_this_deal.insert(id).second) << "card played twice";
    for (int id : h) ASSERT_TRUE(played_this_deal.insert(id).second) << "card played twice";
    if (h.empty()) return;
    const int hid = h[0];
    if (leader_before == 0 && tv_before != 0) {
      // The human's side answered the computer's lead.
      const int lead_pos = (tv_before - 1) % 8;
      ASSERT_TRUE(
          legal_answer(rows, 1, led_before, lead_pos, bt_card_suit(hid), bt_card_pos(g, hid)))
          << "illegal answer " << hid;
    } else if (!c.empty()) {
      // The computer answered the human's lead; a second card is its next lead.
      int answer = c[0];
      if (c.size() == 2) answer = c[0] == g.bt_hand_list0[9] ? c[1] : c[0];
      const int led = bt_card_suit(hid), lead_pos = bt_card_pos(g, hid);
      ASSERT_TRUE(
          legal_answer(rows, 0, led, lead_pos, bt_card_suit(answer), bt_card_pos(g, answer)))
          << "illegal computer answer " << answer << " to " << hid;
    }
    (void)trick_before;
    if (!deal_over) {
      ASSERT_EQ(g.deal_phase, 8);
      for (int side = 0; side < 2; ++side) {
        int n = 0;
        for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
        const bool on_table = side == 0 && g.leader == 0 && g.trick_values[0] != 0;
        ASSERT_EQ(n, 9 - g.trick_no - (on_table ? 1 : 0)) << "side " << side;
      }
      // Card points of the finished tricks, the melds scored and any BELA make the deal's
      // points.
      int pts = 0;
      std::set<int> finished(played_this_deal);
      if (g.leader == 0 && g.trick_values[0] != 0) finished.erase(g.bt_hand_list0[9]);
      for (int id : finished) {
        const int v = bt_card_pos(g, id) + (bt_card_suit(id) == g.trump_suit ? 9 : 1);
        pts += bela_card_points(v);
      }
      const int melds = g.bela_meld_totals[0] + g.bela_meld_totals[1] - g.bela_pending_melds[0] -
                        g.bela_pending_melds[1];
      const int d = g.bela_score_sheet[2 * g.deal_no] + g.bela_score_sheet[2 * g.deal_no + 1];
      const int extra = d - pts - melds;
      ASSERT_TRUE(extra == 0 || extra == 20)
          << "deal points " << d << " cards " << pts << " melds " << melds;
    }
  }

  void check_save_round_trip() {
    saved("round.mmr");
    ASSERT_NO_FATAL_FAILURE(expect_round_trip("round.mmr"));
    // Restored into a fresh program, the table is the same pixel for pixel.
    const std::string file = hg.work_dir() + "/round.mmr";
    auto prepare = [](GameState& o) {
      launched_for_restore(o, GAME_BELA);
      std::snprintf(o.bela_opponent, sizeof o.bela_opponent, "%s", "Diro");
    };
    auto load = [&](GameState& o) { return bela_load_game(o, file); };
    ASSERT_EQ(restored_elsewhere(hg, prepare, load, "bela_restored"), "")
        << "phase " << g.deal_phase << "+" << g.advance_flag << " trick " << g.trick_no;
    const SaveResult r = bela_load_game(g, "round.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ++saves;
  }

  // The bot's click for the human in True game.
  void bot_click() {
    const int phase = g.deal_phase + g.advance_flag;
    if (g.deal_phase == 1 || g.deal_phase == 2) return click_deal();
    if (g.deal_phase == 3) return click(300, chance(40) ? 220 : 280);
    if (phase == 6) return click(60 + 58 * static_cast<int>(rng() % 3), chance(30) ? 220 : 280);
    if (g.deal_phase == 7) {
      if (g.seven_exchange) return click(chance(50) ? 320 : 370, 270);
      if (g.meld_rows > 0) {
        const int rows = (365 - (g.meld_rows + 39)) / 19;
        const int r = static_cast<int>(rng() % (rows + 1));
        return click(400, g.meld_rows + 39 + 19 * r + 5);
      }
      return click(240, 340);
    }
    if (g.deal_phase == 8) {
      if (g.bela_bela_pending && bela_holds_k_or_q(g, 1) && chance(50)) return click(240, 330);
      // A random card of the hand: illegal ones are refused with a message.
      const int n = 9 - g.trick_no;
      const int k = static_cast<int>(rng() % std::max(1, n));
      const int id = g.bt_hand_list1[k];
      if (!bt_valid_card(id)) return click(5, 450);
      const size_t boxes = hg.platform().boxes.size();
      click_card(id);
      if (hg.platform().boxes.size() > boxes) ++refused_cards;
      return;
    }
    click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
  }

  void play(int mode, int target_deals, int seed) {
    const int refused_before = bela_refused_human_plays(g);
    rng.seed(seed);
    start(seed * 7919, mode);
    int save_at = 20 + static_cast<int>(rng() % 50);
    for (int clicks = 0; deals < target_deals && clicks < 100000; ++clicks) {
      int rows[2][8];
      for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 8; ++i) rows[s][i] = g.suit_codes[s][i];
      const int phase = g.deal_phase + g.advance_flag >= 9 ? 8 : g.deal_phase;
      const int phase_before = g.advance_flag ? -1 : phase;
      const int leader = g.leader, led = g.led_suit, tv = g.trick_values[0], trick = g.trick_no;
      const int games_before = g.bela_games_won[0] + g.bela_games_won[1];
      const HumanHandBefore hand(g);
      if (clicks == save_at) {
        ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
        save_at += 200 + static_cast<int>(rng() % 200);
        continue;
      }
      if (mode == MODE_TRUE || mode == MODE_SHARPER)
        bot_click();
      else if (g.deal_phase <= 2 || (g.deal_phase == 1 && g.advance_flag))
        click_deal();
      else
        click(5, 5);
      if (g.deal_phase == 1 && g.advance_flag) {
        if (phase_before == 8 || phase == 8) ++deals;
        played_this_deal.clear();
      }
      if (g.deal_phase == 3) played_this_deal.clear();
      ASSERT_EQ(hand.check(g), "") << "seed " << seed << " click " << clicks;
      // Every click in trick play comes at the human's turn: the guard never has to refuse.
      ASSERT_EQ(bela_refused_human_plays(g), refused_before)
          << "seed " << seed << " click " << clicks;
      ASSERT_NO_FATAL_FAILURE(check_step(rows, phase_before, leader, led, tv, trick))
          << "seed " << seed << " click " << clicks;
      ASSERT_EQ(read_back_now(), "") << "seed " << seed << " click " << clicks;
      // Whenever the human is to act in the play, the prompt line tells what to do.
      if ((mode == MODE_TRUE || mode == MODE_SHARPER) && g.advance_flag == 0 &&
          (g.deal_phase == 7 || g.deal_phase == 8)) {
        std::vector<DrawCall> log;
        set_draw_log(&log);
        bela_prompt(g, 1);
        set_draw_log(nullptr);
        const bool said = std::any_of(log.begin(), log.end(),
                                      [](const DrawCall& d) { return d.kind == DrawCall::Text; });
        ASSERT_TRUE(said) << "a blank prompt line, seed " << seed << " click " << clicks
                          << " phase " << g.deal_phase << " BELA " << g.bela_bela_pending;
      }
      games += g.bela_games_won[0] + g.bela_games_won[1] - games_before;
    }
  }
};

// The sanitizers make every click some twenty times slower.
int scaled(int plain) {
#if defined(__SANITIZE_ADDRESS__)
  return std::max(20, plain / 20);
#else
  return plain;
#endif
}

TEST_F(BelaPlaythrough, DemoDeals) {
  const int target = scaled(2000);
  for (int seed = 1; deals < target; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(MODE_DEMO, std::min(target, deals + 100), seed));
  EXPECT_GE(deals, target);
  EXPECT_GT(games, target / 10);
  EXPECT_GT(saves, 0);
}

TEST_F(BelaPlaythrough, TrueGameBot) {
  const int target = scaled(300);
  for (int seed = 1; deals < target; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(MODE_TRUE, std::min(target, deals + 50), seed));
  EXPECT_GE(deals, target);
  EXPECT_GT(refused_cards, 0);
}

// Test plays like Demo and Sharper like True game, with the computer's cards face up.
TEST_F(BelaPlaythrough, TestAndSharper) {
  const int target = scaled(100);
  for (int seed = 1; deals < target; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(MODE_TEST, std::min(target, deals + 50), seed));
  for (int seed = 1; deals < 2 * target; ++seed)
    ASSERT_NO_FATAL_FAILURE(play(MODE_SHARPER, std::min(2 * target, deals + 50), seed));
  EXPECT_GE(deals, 2 * target);
}

// Clicks anywhere on the table (cards, panels, buttons, menus' mode changes, repaints) in
// True game and Sharper: after every click each card is in one place, and a hand loses a card
// only to a trick (one card a click) or to the seven exchange.
class BelaRandomClicks : public BelaTable {
protected:
  std::mt19937 rng;

  int pick(int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); }

  int held(int side) const {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
    return n;
  }
  // Trick play has begun (trick_no is the computer's bid rating until then).
  bool in_play() const {
    return g.advance_flag == 0 &&
           (g.deal_phase == 8 || (g.deal_phase == 7 && g.seven_exchange == 0));
  }

  // The Save and Restore menus: the hands read back as they were.
  void save_and_restore() {
    std::multiset<int> hands[2];
    for (int side = 0; side < 2; ++side)
      for (int k = 0; k < held(side); ++k) hands[side].insert(bt_hand_list(g, side)[k]);
    saved("clicks.mmr");
    const SaveResult r = bela_load_game(g, "clicks.mmr");
    ASSERT_TRUE(r.ok) << r.message << " phase " << g.deal_phase << "+" << g.advance_flag
                      << " trick " << g.trick_no << " exchange " << g.seven_exchange;
    bela_repaint(g);
    for (int side = 0; side < 2; ++side) {
      std::multiset<int> now;
      for (int k = 0; k < held(side); ++k) now.insert(bt_hand_list(g, side)[k]);
      ASSERT_EQ(now, hands[side]) << "side " << side << " phase " << g.deal_phase;
    }
  }

  bool replaced = false; // the click's menu item started or restored another game

  void set_mode(int mode) {
    bela_set_mode(g, mode);
    replaced = true;
  }

  // The Restore menu with a file saved earlier in the run.
  void restore_older() {
    if (!std::ifstream("older.mmr")) return;
    const SaveResult r = bela_load_game(g, "older.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    replaced = true;
    bela_repaint(g);
  }

  void random_click() {
    const int r = pick(0, 99);
    if (r < 45) return click(pick(0, 300), pick(395, 545));   // the hand row
    if (r < 75) return click(pick(180, 470), pick(150, 420)); // panels and offers
    if (r < 80) return click_deal();
    if (r < 81) return set_mode(pick(0, 1) ? MODE_TRUE : MODE_SHARPER);
    if (r < 83) return bela_repaint(g);
    if (r < 85) return save_and_restore();
    if (r < 86) return (void)bela_save_game(g, "older.mmr");
    if (r < 87) return restore_older();
    if (r < 88) return set_mode(pick(0, 1) ? MODE_DEMO : MODE_TEST);
    if (r < 89 && pick(0, 3) == 0) {
      bela_restart(g); // the New game menu
      replaced = true;
      return;
    }
    if (r < 89) {
      // A help page over the table takes the clicks; leaving it repaints.
      g.overlay_page = 1;
      click(pick(0, 799), pick(0, 640));
      g.overlay_page = 0;
      return bela_repaint(g);
    }
    click(pick(0, 799), pick(0, 640));
  }

  void check_click(int held0, int held1, int trick, bool was_in_play) {
    ASSERT_EQ(bela_check_state(g), "");
    if (!in_play()) return;
    const bool on_table = g.leader == 0 && g.trick_values[0] != 0;
    ASSERT_EQ(held(1), 9 - g.trick_no) << "trick " << g.trick_no;
    ASSERT_EQ(held(0), 9 - g.trick_no - (on_table ? 1 : 0)) << "trick " << g.trick_no;
    if (was_in_play && g.trick_no == trick && !replaced) {
      ASSERT_EQ(held1, held(1)) << "a card left the hand outside a trick";
      ASSERT_GE(held0 - held(0), 0);
    }
  }
};

TEST_F(BelaRandomClicks, EveryCardStaysInOnePlace) {
  const int seeds = sanitizer_scaled(40, 4);
  const int refused_before = bela_refused_human_plays(g);
  // Now and then a click arrives while a step waits in a pause, as a platform that let input
  // through during a pause would deliver it: the game drops it.
  hg.platform().on_wait = [this](uint32_t) {
    if (pick(0, 19) == 0) click(pick(0, 799), pick(0, 640));
  };
  for (int seed = 1; seed <= seeds; ++seed) {
    rng.seed(seed);
    start(seed * 104729, seed % 2 ? MODE_TRUE : MODE_SHARPER);
    std::remove("older.mmr");
    for (int clicks = 0; clicks < 3000; ++clicks) {
      const int held0 = held(0), held1 = held(1), trick = g.trick_no;
      const bool was_in_play = in_play();
      const HumanHandBefore hand(g);
      const int t0 = g.bela_score_sheet[38], t1 = g.bela_score_sheet[39], deal = g.deal_no;
      replaced = false;
      ASSERT_NO_FATAL_FAILURE(random_click()) << "seed " << seed << " click " << clicks;
      if (!replaced) {
        ASSERT_EQ(hand.check(g), "") << "seed " << seed << " click " << clicks;
        // No click on the table starts a new game: the sheet starts again only after a game
        // was won.
        if (t0 <= 500 && t1 <= 500) {
          ASSERT_GE(g.bela_score_sheet[38], t0) << "seed " << seed << " click " << clicks;
          ASSERT_GE(g.bela_score_sheet[39], t1) << "seed " << seed << " click " << clicks;
          ASSERT_GE(g.deal_no, deal) << "seed " << seed << " click " << clicks;
        }
      }
      ASSERT_NO_FATAL_FAILURE(check_click(held0, held1, trick, was_in_play))
          << "seed " << seed << " click " << clicks;
      ASSERT_EQ(read_back_now(), "") << "seed " << seed << " click " << clicks;
      ASSERT_EQ(bela_refused_human_plays(g), refused_before)
          << "seed " << seed << " click " << clicks;
    }
  }
}

} // namespace
