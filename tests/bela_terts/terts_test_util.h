// Shared helpers of the Terts tests: card names, fixed hands and the table's click positions.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bela_terts/terts.h"
#include "bt_read_back.h"
#include "headless_fixture.h"
#include "table/game_table.h"
#include "state/game_state.h"
#include "table/services.h"

namespace tertstest {

// "7s", "Th", "Jd", "Ac": rank 7 8 9 T J Q K A, suit s c d h. The card id's order of ranks is
// 7 8 9 J Q K 10 A.
inline int card(const std::string& name) {
  static const std::string ranks = "789JQKTA", suits = "scdh";
  const auto r = ranks.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return static_cast<int>(s * 8 + r + 1);
}
inline std::vector<int> cards(const std::string& list) {
  std::istringstream in(list);
  std::vector<int> out;
  for (std::string w; in >> w;) out.push_back(card(w));
  return out;
}
inline std::string name(int id) {
  if (id < 1 || id > 32) return "--";
  return std::string(1, "789JQKTA"[(id - 1) % 8]) + "scdh"[(id - 1) / 8];
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline int held(const GameState& g, int side) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += terts_suit_cards(g.suit_codes[side][4 + s]);
  return n;
}

// Suit and packed position of a card id in the current deal.
inline int suit_of(int id) {
  return (id - 1) / 8;
}
inline int pos_of(const GameState& g, int id) {
  return terts_raw_to_pos(g, suit_of(id), (id - 1) % 8);
}

class TertsTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_TERTS;
    g.start_screen_on = 0;
    g.table_closed = 0; // the game is on the table, as the shell launches it
    std::snprintf(g.opponent_name, sizeof g.opponent_name, "%s", "Diro");
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  }

  void start(long seed, int mode = MODE_TRUE) {
    seed_random(seed);
    terts_new_game(g);
    if (mode != MODE_TRUE) terts_set_mode(g, mode);
  }

  // A deal with hearts as trump, nothing played or declared and no offer up.
  void clean_deal(int trick_no = 0) {
    terts_clear_deal_state(g);
    g.trump_suit = g.led_suit = 3;
    g.deal_phase = 2;
    g.advance_flag = 0;
    g.trick_no = trick_no;
    g.trick_values[0] = g.trick_values[1] = 0;
    g.bt_hand_list0[9] = g.bt_hand_list1[9] = 0;
    g.meld_rows = 0;
    g.terts_melds_done = g.terts_meld_owner = 0;
    g.terts_saved_meld = -1;
    g.terts_bela_offer = g.terts_quartet_offer = g.seven_exchange = 0;
  }

  // Gives a side exactly these cards (packed and listed in table order).
  void set_hand(int side, const std::string& list) {
    const auto c = cards(list);
    int* l = side == 0 ? g.bt_hand_list0 : g.bt_hand_list1;
    for (int i = 0; i < 14; ++i) l[i] = 0;
    for (size_t i = 0; i < c.size(); ++i) l[i] = c[i];
    terts_pack_hand(g, side + 1, static_cast<int>(c.size()));
    terts_list_hand(g, side, static_cast<int>(c.size()));
  }

  void click(int x, int y) { table_click(g, x, y - 38); }
  // The click that plays the human's card at hand position k.
  void click_slot(int k) {
    const int id = g.bt_hand_list1[k];
    click(k * 22 + 12 * suit_of(id) + 6, 450);
  }
  void play(const std::string& c) {
    const int id = card(c);
    for (int k = 0; k < 9; ++k)
      if (g.bt_hand_list1[k] == id) return click_slot(k);
    ADD_FAILURE() << c << " is not in the hand";
  }
  void click_set_button() { click(280, 350); }
  void click_bela_button() { click(160, 350); }
  void click_next_deal() { click(90, 480); }
  void click_list_row(int r) { click(400, g.meld_rows + 37 + 19 * r + 9); }

  std::string saved(const std::string& file = "state.txt") {
    EXPECT_TRUE(terts_save_game(g, file).ok);
    return read_file(file);
  }
  std::unique_ptr<GameState> other_state() {
    auto o = std::make_unique<GameState>();
    o->form = g.form;
    o->game_id = GAME_TERTS;
    return o;
  }
  // The save of this moment read back in memory (the file's text without the file).
  std::unique_ptr<GameState> scratch;
  std::string read_back_now() {
    if (!scratch) scratch = std::make_unique<GameState>();
    const bool settled = g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
    return bt_read_back(g, *scratch, terts_save_values, terts_apply_values, 14,
                        !settled && g.leader == 0 && g.trick_values[0] != 0);
  }

  void expect_round_trip(const std::string& file) {
    auto o = other_state();
    const SaveResult r = terts_load_game(*o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(terts_save_game(*o, file + ".again").ok);
    EXPECT_EQ(read_file(file + ".again"), read_file(file));
    // The fresh game shows what this one shows: both hands in their order, the computer's card
    // on the table and the stock.
    for (int side = 0; side < 2; ++side) {
      int n = 0;
      for (int s = 0; s < 4; ++s) n += terts_suit_cards(g.suit_codes[side][4 + s]);
      for (int k = 0; k < n && k < 9; ++k) {
        EXPECT_EQ(bt_hand_list(*o, side)[k], bt_hand_list(g, side)[k]) << side << " slot " << k;
      }
    }
    if (g.leader == 0 && g.trick_values[0] != 0) {
      EXPECT_EQ(o->bt_hand_list0[9], g.bt_hand_list0[9]);
    }
    for (int k = 0; k < 14; ++k) EXPECT_EQ(o->bt_stock_list[k], g.bt_stock_list[k]) << k;
  }
};

} // namespace tertstest
