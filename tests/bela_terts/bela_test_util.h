// Shared helpers of the Bela tests: a table on the headless platform, card names and clicks.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bela_terts/bela_internal.h"
#include "bt_read_back.h"
#include "headless_fixture.h"
#include "table/game_table.h"
#include "state/game_state.h"
#include "table/services.h"

namespace belatest {

// "Jh", "Ts", "7c": rank 7 8 9 T J Q K A, suit s c d h.
inline int card(const std::string& name) {
  static const std::string raws = "789JQKTA", suits = "scdh";
  const auto r = raws.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return static_cast<int>(s * 8 + r + 1);
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The human's cards as the holdings show them.
inline std::set<int> human_cards(const GameState& g) {
  std::set<int> ids;
  for (int s = 0; s < 4; ++s)
    for (int p = 0; p < 8; ++p)
      if (bt_holds(g.suit_codes[1][s], g.suit_codes[1][4 + s], p)) ids.insert(bt_card_id(g, s, p));
  return ids;
}

// What the human held before a click, to tell how a card may have left the hand.
struct HumanHandBefore {
  std::set<int> ids;
  int phase = 0; // deal_phase, or 0 while a step is owed (advance_flag)
  int trick = 0;

  explicit HumanHandBefore(const GameState& g)
      : ids(human_cards(g)), phase(g.advance_flag ? 0 : g.deal_phase), trick(g.trick_no) {}

  // Empty when every card that left the hand went where the rules send it in that phase: one
  // card a click to the trick while tricks are played, the trump seven for the up-card, or the
  // whole hand when the deal ends. A click in trick play that does not play leaves the hand as
  // it was, and nothing leaves it while the bidding, the exchange offer or the melds wait.
  std::string check(const GameState& g) const {
    if (phase <= 2 || g.deal_phase == 1) return {};
    const std::set<int> now = human_cards(g);
    std::vector<int> gone;
    for (int id : ids)
      if (!now.count(id)) gone.push_back(id);
    if (gone.empty()) return {};
    auto names = [&] {
      std::string out;
      for (int id : gone) out += " " + std::to_string(id);
      return out;
    };
    if (gone.size() > 1) return "cards left the hand together:" + names();
    const int id = gone[0];
    const int seven = g.trump_suit * 8 + 1;
    if (id == seven && g.bt_stock_list[18] == seven && phase <= 7) return {};
    const bool in_play = phase == 8 || (phase == 7 && g.deal_phase >= 7);
    if (in_play && g.bt_hand_list1[9] == id) return {};
    return "a card left the hand outside a trick:" + names() + " phase " + std::to_string(phase) +
           " -> " + std::to_string(g.deal_phase);
  }
};

class BelaTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_BELA;
    g.start_screen_on = 0;
    std::snprintf(g.bela_opponent, sizeof g.bela_opponent, "%s", "Diro");
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  }
  void start(long seed, int mode = MODE_TRUE) {
    seed_random(seed);
    bela_new_game(g);
    if (mode != MODE_TRUE) bela_set_mode(g, mode);
  }
  void click(int x, int y) { table_click(g, x, y - 45); }
  void click_deal() { click(100, 480); }

  // Gives both sides fixed hands for trick play with `trump`; `computer` and `human` are
  // lists of card names; the rest of the pack is played already.
  void fixed_play(const std::string& computer, const std::string& human, int trump, int leader) {
    bela_clear_card_state(g);
    g.trump_suit = trump;
    g.bela_upcard_suit = trump;
    g.led_suit = 5;
    g.leader = leader;
    bool used[33] = {};
    auto fill = [&](int side, const std::string& list) {
      std::istringstream in(list);
      int k = 0, *l = bt_hand_list(g, side);
      for (int i = 0; i < 14; ++i) l[i] = 0;
      for (std::string w; in >> w;) {
        l[k++] = card(w);
        used[card(w)] = true;
      }
      bt_pack_hand(g, side, k);
      bela_build_hand_list(g, side, k);
      return k;
    };
    const int n0 = fill(0, computer);
    const int n1 = fill(1, human);
    for (int id = 1; id <= 32; ++id)
      if (!used[id])
        bt_add_pos(g.bt_played_weights[bt_card_suit(id)], g.bt_played_counts[bt_card_suit(id)],
                   bt_card_pos(g, id));
    g.trick_no = 9 - (n0 > n1 ? n0 : n1);
    g.deal_phase = 8;
    g.advance_flag = 0;
    g.trick_values[0] = g.trick_values[1] = 0;
    for (int side = 0; side < 2; ++side) bela_start_side_facts(g, side);
  }

  // Clicks the human's card `id` in its hand row (raised coordinates).
  void click_card(int id) {
    for (int k = 0; k < 9; ++k)
      if (g.bt_hand_list1[k] == id) {
        click(1 + 22 * k + 12 * bt_card_suit(id) + 5, 450);
        return;
      }
    ADD_FAILURE() << "card " << id << " is not in the human's hand";
  }

  std::string saved(const std::string& file = "state.mmr") {
    EXPECT_TRUE(bela_save_game(g, file).ok);
    return read_file(file);
  }
  std::unique_ptr<GameState> other_state() {
    auto o = std::make_unique<GameState>();
    o->form = g.form;
    o->game_id = GAME_BELA;
    return o;
  }
  // The save of this moment read back in memory (the file's text without the file).
  std::unique_ptr<GameState> scratch;
  std::string read_back_now() {
    if (!scratch) scratch = std::make_unique<GameState>();
    return bt_read_back(g, *scratch, bela_save_values, bela_apply_values, 20,
                        g.leader == 0 && g.trick_values[0] != 0 &&
                            g.deal_phase + g.advance_flag >= 7);
  }

  void expect_round_trip(const std::string& file) {
    auto o = other_state();
    const SaveResult r = bela_load_game(*o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(bela_save_game(*o, file + ".again").ok);
    EXPECT_EQ(read_file(file + ".again"), read_file(file));
    EXPECT_EQ(bela_check_state(*o), "");
    // The fresh game shows what this one shows: both hands in their order, the computer's card
    // on the table and the stock.
    for (int side = 0; side < 2; ++side) {
      int n = 0;
      for (int s = 0; s < 4; ++s) n += bt_cards_in(g.suit_codes[side][4 + s]);
      for (int k = 0; k < n && k < 9; ++k) {
        EXPECT_EQ(bt_hand_list(*o, side)[k], bt_hand_list(g, side)[k]) << side << " slot " << k;
      }
    }
    if (g.leader == 0 && g.trick_values[0] != 0 && g.deal_phase + g.advance_flag >= 7) {
      EXPECT_EQ(o->bt_hand_list0[9], g.bt_hand_list0[9]) << "phase " << g.deal_phase;
    }
    for (int k = 0; k < 20; ++k) EXPECT_EQ(o->bt_stock_list[k], g.bt_stock_list[k]) << k;
  }
};

} // namespace belatest
