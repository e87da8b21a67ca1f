// Shared helpers of the Piquet tests: card names, fixed hands and click positions.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "table/form.h"
#include "bezique_piquet/piquet.h"
#include "headless_fixture.h"
#include "repaint_check.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"

namespace piqtest {

// "7s", "Th", "As", "Kd": rank 7 8 9 T J Q K A, suit s c d h. Returns the card index.
inline int card(const std::string& name) {
  static const std::string ranks = "789TJQKA", suits = "scdh";
  const auto r = ranks.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return static_cast<int>(s * 8 + r);
}
inline std::vector<int> cards(const std::string& list) {
  std::istringstream in(list);
  std::vector<int> out;
  for (std::string w; in >> w;) out.push_back(card(w));
  return out;
}
inline std::string name(int index) {
  if (index < 0 || index > 31) return "--";
  return std::string(1, "789TJQKA"[index % 8]) + "scdh"[index / 8];
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A Piquet table on the headless platform.
class PiquetTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_PIQUET;
    g.start_screen_on = 0;
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  }

  // A fresh launch as the shell makes it: the launch values, then the game's start.
  void start(long seed) {
    seed_random(seed);
    game_info(GAME_PIQUET)->launch_values(g);
    piq_enter(g);
  }

  // The second deal of a fresh partie, where the computer is elder and has exchanged first.
  void deal_computer_elder(long seed) {
    start(seed);
    g.deal_no = 1;
    piq_clear_deal_tables(g);
    piq_deal(g);
    piq_set_deal_phase(g);
    ASSERT_EQ(g.leader, 0);
  }

  // Gives a side exactly these cards (its codes and list), nothing else changed.
  void give(int side, const std::string& hand) {
    for (int k = 0; k < 8; ++k) g.suit_codes[side][k] = 0;
    int n = 0;
    for (int i : cards(hand)) {
      g.suit_codes[side][i / 8] += kPiqLowWeight[i % 8];
      g.suit_codes[side][4 + i / 8] += kPiqCountValue[i % 8];
      g.piq_hand_list[side][n++] = i + 1;
    }
    piq_build_hand_list(g, side, n);
  }
  bool holds(int side, int index) {
    return piq_holds(g.suit_codes[side][index / 8], g.suit_codes[side][4 + index / 8], index % 8);
  }
  int held(int side) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += piq_count_cards(g.suit_codes[side][4 + s]);
    return n;
  }

  void click(int x, int y) { piq_mouse_down(g, x, y); }
  // The x of the human's card (inside its visible strip) on the hand row.
  int card_x(int index) {
    int n = 0;
    for (int s = 0; s < 4; ++s)
      for (int r = 7; r >= 0; --r)
        if (piq_holds(g.suit_codes[1][s], g.suit_codes[1][4 + s], r)) {
          if (s * 8 + r == index) return 22 * n + 12 * s + 8;
          ++n;
        }
    ADD_FAILURE() << name(index) << " is not in the human's hand";
    return 0;
  }
  void click_card(int index) { click(card_x(index), 430); }
  void click_next_deal() { click(100, 450); }
  void click_table() { click(200, 430); }

  plat::Control* control(const char* n) { return hg.form().find(n); }
  bool shown(const char* n) {
    plat::Control* c = control(n);
    return c && c->visible();
  }
  void press(const char* n) {
    plat::Control* c = control(n);
    ASSERT_NE(c, nullptr) << n;
    c->click();
  }

  std::string saved(const std::string& file = "state.mmr") {
    EXPECT_TRUE(piq_write_save(g, file).ok);
    return read_file(file);
  }
  std::unique_ptr<GameState> other_state() {
    auto o = std::make_unique<GameState>();
    o->form = g.form;
    o->game_id = GAME_PIQUET;
    o->start_screen_on = 0;
    return o;
  }
  // The file reads back, in a fresh state, to the very same file.
  void expect_round_trip(const std::string& file) {
    auto o = other_state();
    const SaveResult r = piq_read_save(*o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(piq_write_save(*o, file + ".again").ok);
    EXPECT_EQ(read_file(file + ".again"), read_file(file));
  }
};

} // namespace piqtest
