// Shared helpers of the Bezique tests: a headless table, card names and the save round trip.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bezique_piquet/bezique.h"
#include "headless_fixture.h"
#include "table/game_table.h"
#include "repaint_check.h"
#include "state/game_state.h"
#include "table/services.h"

namespace beztest {

// "7s", "Tc", "Ad", "Kh": ranks 7 8 9 T J Q K A, suits s c d h.
inline int card(const std::string& name) {
  static const std::string ranks = "789JQKTA", suits = "scdh";
  const auto r = ranks.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return bez_id(static_cast<int>(s), static_cast<int>(r));
}
inline std::string name(int id) {
  if (id < 1 || id > 32) return "--";
  return std::string(1, "789JQKTA"[bez_pos_of(id)]) + "scdh"[bez_suit_of(id)];
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<int> hand_of(const GameState& g, int side) {
  const int* h = bez_hand(g, side);
  std::vector<int> v;
  for (int i = 0; i < 8; ++i)
    if (h[i] != 0) v.push_back(h[i]);
  return v;
}

class BezTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_BEZIQUE;
    g.start_screen_on = 0;
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  }
  void start(long seed, int mode = MODE_TRUE) {
    seed_random(seed);
    bez_enter(g);
    if (mode != MODE_TRUE) {
      bez_choose_mode(g, mode);
    }
  }
  void click(int x, int y) { table_click(g, x, y - 10); }

  // Sets both hands (8 cards each, or fewer after the stock) and rebuilds the codes.
  void set_hands(const std::vector<std::string>& computer, const std::vector<std::string>& human) {
    for (int side = 0; side < 2; ++side) {
      int* h = bez_hand(g, side);
      for (int i = 0; i < 14; ++i) h[i] = 0;
      const auto& names = side == 0 ? computer : human;
      for (size_t i = 0; i < names.size(); ++i) h[i] = card(names[i]);
      bez_tally_hand(g, side + 1, 8);
      bez_build_hand_list(g, side, 8);
    }
  }

  std::string saved(const std::string& file = "bez.txt") {
    EXPECT_TRUE(bez_write_save(g, file).ok);
    return read_file(file);
  }
  std::unique_ptr<GameState> other_state() {
    auto o = std::make_unique<GameState>();
    o->form = g.form;
    o->game_id = GAME_BEZIQUE;
    return o;
  }
  // The file reads back, in a fresh state, to the very same file and the same cards.
  void expect_round_trip(const std::string& file) {
    auto o = other_state();
    expect_round_trip_into(*o, file);
  }
  // The same into a game that may hold another one: the reader replaces all of it.
  void expect_round_trip_into(GameState& o, const std::string& file) {
    const SaveResult r = bez_read_save(o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(bez_write_save(o, file + ".again").ok);
    ASSERT_EQ(read_file(file + ".again"), read_file(file));
    for (int side = 0; side < 2; ++side) {
      auto a = hand_of(g, side), b = hand_of(o, side);
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      ASSERT_EQ(a, b) << "hand of side " << side;
      ASSERT_EQ(bez_hand(o, side)[9], bez_hand(g, side)[9]) << "table card of side " << side;
    }
    const int drawn = std::min(g.trick_no, 24) * 2;
    for (int i = drawn; i < 48; ++i) ASSERT_EQ(o.bez_stock_list[i], g.bez_stock_list[i]) << i;
    ASSERT_EQ(bez_check_state(o), "");
  }
};

} // namespace beztest
