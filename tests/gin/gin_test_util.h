// Shared helpers of the Gin Rummy tests: card names, fixed deals and click positions.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gin/gin.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/services.h"

namespace gintest {

// "7h", "Ts", "As", "Kd": rank A 2..9 T J Q K, suit s c d h.
inline int card(const std::string& name) {
  static const std::string ranks = "A23456789TJQK", suits = "scdh";
  const auto r = ranks.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return static_cast<int>(s * 13 + r);
}
inline std::vector<int> cards(const std::string& list) {
  std::istringstream in(list);
  std::vector<int> out;
  for (std::string w; in >> w;) out.push_back(card(w));
  return out;
}
inline std::string name(int code) {
  if (code < 0) return "--";
  return std::string(1, "A23456789TJQK"[code % 13]) + "scdh"[code / 13];
}

inline int* set_marks(GameState& g, int row) {
  return g.pairs.marks[row];
}
inline int* run_marks(GameState& g, int row) {
  return g.straights.marks[row];
}

// Index of a code in a card row of n slots, or -1.
inline int slot_of(const SuitRank* row, int n, int code) {
  for (int i = 0; i < n; ++i)
    if (gin_slot_code(row[i]) == code) return i;
  return -1;
}

inline void put(SuitRank* row, const std::vector<int>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) row[i] = gin_slot_of(codes[i]);
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A Gin Rummy table on the headless platform.
class GinTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_GIN;
    g.start_screen_on = 0;
    seed_random(20261217);
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
  }

  // Launched from the start screen as a player does (before SetUp's own values), so that the
  // table has the window and the repaint a player's program has.
  void launch_from_start_screen() {
    hg.form().activate();
    hg.form().mouse_down(100, 410);
    ASSERT_EQ(g.game_id, GAME_GIN);
  }

  // A fresh match dealt from a seeded generator.
  void start(long seed, int first_player = 0) {
    seed_random(seed);
    g.gin_first_player = 1 - first_player; // gin_enter keeps it; the first deal uses it as set
    g.gin_first_player = first_player;
    gin_enter(g);
  }

  // A hand in play with chosen cards: the human to draw, `pile` on the pile (draw count 1),
  // `stock_top` the next stock card and the other cards below it in code order.
  void fixed_hand(const std::string& computer, const std::string& human, const std::string& pile,
                  const std::string& stock_top) {
    gin_reset_hand(g);
    const auto c = cards(computer), h = cards(human);
    const int p = card(pile), s = card(stock_top);
    put(g.seat_cards[0], c);
    put(g.human_cards, h);
    bool used[52] = {};
    for (int v : c) used[v] = true;
    for (int v : h) used[v] = true;
    used[p] = used[s] = true;
    g.board_cards[0] = gin_slot_of(p);
    g.board_cards[1] = gin_slot_of(s);
    int k = 2;
    for (int v = 0; v < 52; ++v)
      if (!used[v] && k < 32) g.board_cards[k++] = gin_slot_of(v);
    g.card_slots[0] = gin_slot_of(p);
    g.gin_draw_count = 1;
    g.gin_phase = 2;
    gin_analyse_melds(g, 10, 0);
    gin_reanalyse_hand(g, 5, 10);
    ASSERT_EQ(gin_check_cards(g), "") << "test deal is not a whole pack";
  }

  void click(int x, int y) { gin_click(g, x, y); }
  // Click positions, in the coordinates gin_click receives.
  void click_stock() { click(250, 250); }
  void click_pile() { click(400, 250); }
  void click_knock() { click(100, 220); }
  void click_continue() { click(475, 400); }
  void click_pass() { click(100, 300); }
  // Clicks the human's card in hand slot `slot` of a hand of 11 cards.
  void click_discard_slot(int slot) { click(10 + 20 * (10 - slot) + 10, 470); }
  void discard(int code) {
    const int slot = slot_of(g.human_cards, 11, code);
    ASSERT_GE(slot, 0) << name(code) << " is not in the hand";
    click_discard_slot(slot);
  }

  // The whole saved state as text.
  std::string saved(const std::string& file = "state.txt") {
    // A new file each time: writing over one makes the file system flush it to the disk.
    std::remove(file.c_str());
    EXPECT_TRUE(gin_save_game(g, file).ok);
    return read_file(file);
  }
  // A second game state drawing on the same form, as a fresh program would hold it.
  std::unique_ptr<GameState> other_state() {
    auto o = std::make_unique<GameState>();
    o->form = g.form;
    o->game_id = GAME_GIN;
    return o;
  }
  // The file reads back, in a fresh state, to the very same file.
  void expect_round_trip(const std::string& file) {
    auto o = other_state();
    const SaveResult r = gin_load_game(*o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(gin_save_game(*o, file + ".again").ok);
    EXPECT_EQ(read_file(file + ".again"), read_file(file));
  }
};

} // namespace gintest
