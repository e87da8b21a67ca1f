// Shared helpers of the Thousand tests: card names, fixed hands and click positions.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/services.h"
#include "thousand/thousand.h"

namespace thoutest {

// "9s", "Jc", "Qd", "Kh", "Ts", "Ah".
inline int card(const std::string& name) {
  static const std::string kinds = "9JQKTA", suits = "scdh";
  const auto k = kinds.find(name.at(0)), s = suits.find(name.at(1));
  if (k == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return thou_id(static_cast<int>(s), static_cast<int>(k));
}
inline std::string name(int id) {
  if (id < 1 || id > 24) return "--";
  return std::string(1, "9JQKTA"[thou_kind_of(id)]) + "scdh"[thou_suit_of(id)];
}
inline std::vector<int> cards(const std::string& list) {
  std::istringstream in(list);
  std::vector<int> out;
  for (std::string w; in >> w;) out.push_back(card(w));
  return out;
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The cards of a player's packed holding, in display order.
inline std::vector<int> held(const GameState& g, int p) {
  std::vector<int> out;
  for (int s = 0; s < 4; ++s)
    for (int k = 5; k >= 0; --k)
      if (thou_holds(g.thou_suit_codes[p][s], g.thou_suit_codes[p][s + 4], k))
        out.push_back(thou_id(s, k));
  return out;
}

// A deal about to be scored as row 3 of an otherwise empty sheet: the totals before it, the
// contracts, the points taken, the deals on the barrel and the run of empty deals.
struct DealToScore {
  int totals[3], contracts[3], row[3], barrel[3], empty[3];
};
inline void lay_deal_to_score(GameState& g, const DealToScore& d) {
  for (int& v : g.thou_score_sheet) v = 0;
  g.deal_no = 3;
  for (int p = 0; p < 3; ++p) {
    thou_totals(g)[p] = d.totals[p];
    g.contracts[p] = d.contracts[p];
    g.thou_score_sheet[9 + p] = d.row[p];
    g.thou_barrel_deals[p] = d.barrel[p];
    g.thou_empty_deals[p] = d.empty[p];
  }
}

// A Thousand table on the headless platform.
class ThouTable : public ::testing::Test {
public:
  HeadlessGame hg;
  GameState& g = hg.game();

  void SetUp() override {
    g.game_id = GAME_THOUSAND;
    g.start_screen_on = 0;
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", "Tester");
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  }

  // A fresh game dealt from a seeded generator.
  void start(long seed) {
    seed_random(seed);
    game_info(GAME_THOUSAND)->launch_values(g);
    thou_enter(g);
  }

  // A click at (x, y) in the game's own click coordinates, through the form.
  void click(int x, int y) { hg.form().FormMouseDown(x, y - 40); }
  void click_deal() { click(70, 490); }
  void click_bid() { click(300, 280); }
  void click_pass() { click(300, 340); }
  void click_raise() { click(290, 280); }
  void click_lower() { click(340, 280); }
  void click_confirm() { click(300, 340); }
  // Clicks the human's card by its id (it must be in the hand).
  void click_card(int id) {
    const std::vector<int> hand = held(g, 2);
    for (size_t j = 0; j < hand.size(); ++j)
      if (hand[j] == id) {
        click(thou_human_card_x(static_cast<int>(j), thou_suit_of(id)) + 5, 470);
        return;
      }
    ADD_FAILURE() << "the human does not hold " << name(id);
  }

  // Replaces the hands of the current deal (7 cards each during the auction) and the talon.
  void set_hands(const std::string& p0, const std::string& p1, const std::string& p2,
                 const std::string& talon) {
    for (auto& row : g.thou_suit_codes)
      for (int& v : row) v = 0;
    const std::string hands[3] = {p0, p1, p2};
    for (int p = 0; p < 3; ++p) {
      const std::vector<int> ids = cards(hands[p]);
      int* list = thou_list(g, p);
      for (int i = 0; i < 14; ++i) list[i] = i < static_cast<int>(ids.size()) ? ids[i] : 0;
      thou_evaluate_hand(g, p + 1, static_cast<int>(ids.size()));
      thou_build_hand_list(g, p, static_cast<int>(ids.size()));
    }
    const std::vector<int> t = cards(talon);
    for (int i = 0; i < 3 && i < static_cast<int>(t.size()); ++i) {
      g.thou_stock_list[i] = t[i];
      g.thou_talon_list[i] = t[i] - 1;
    }
  }

  std::string saved(const std::string& file) {
    // A new file each time: writing over one makes the file system flush it to the disk.
    std::remove(file.c_str());
    const SaveResult r = thou_save_game(g, file);
    EXPECT_TRUE(r.ok) << r.message;
    return read_file(file);
  }
};

} // namespace thoutest
