// Shared helpers of the Hold'em and Omaha table tests: a headless table, cards by name and
// the drawing log.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "table/form.h"
#include "headless_fixture.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_bet_panel.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/poker_limits.h"
#include "poker/poker_eval.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace holdemtest {

// "Ah", "Ts", "2c": rank 2..9 T J Q K A, suit s c d h.
inline SuitRank card(const std::string& name) {
  static const std::string ranks = "23456789TJQKA", suits = "scdh";
  const auto r = ranks.find(name.at(0)), s = suits.find(name.at(1));
  if (r == std::string::npos || s == std::string::npos) ADD_FAILURE() << "bad card " << name;
  return SuitRank{static_cast<int>(s), static_cast<int>(r)};
}

inline std::string read_file(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

inline long long table_chips(const GameState& g) {
  long long sum = 0;
  for (int s = 0; s < 10; ++s) sum += g.cash[s];
  return sum;
}

// Hole cards of a seat (9 the human) as the deal leaves them: the seat's row, its copy and
// the evaluation slots.
inline void give(GameState& g, int seat, const std::vector<std::string>& names) {
  for (size_t i = 0; i < 4; ++i) {
    const SuitRank c = i < names.size() ? card(names[i]) : SuitRank{};
    if (seat == 9) {
      g.human_cards[i] = c;
      g.human_cards[11 + i] = c;
    } else {
      g.seat_cards[seat][i] = c;
      g.pocket_cards[seat][i] = c;
    }
  }
}

inline void board(GameState& g, const std::vector<std::string>& names) {
  for (size_t i = 0; i < 5; ++i) g.board_cards[i] = card(names.at(i));
  holdem_build_combos(g);
}

// Distinct random cards for every seat that is in and the board.
inline void deal_random(GameState& g) {
  bool used[52] = {};
  auto draw = [&]() {
    int c;
    do c = pick_random(52);
    while (used[c]);
    used[c] = true;
    return SuitRank{c / 13, c % 13};
  };
  for (int s = 0; s < 10; ++s) {
    if (g.seat_out[s] != 0) continue;
    for (int i = 0; i < 4; ++i) {
      const SuitRank c = draw();
      if (s == 9) {
        g.human_cards[i] = g.human_cards[11 + i] = c;
      } else {
        g.seat_cards[s][i] = g.pocket_cards[s][i] = c;
      }
    }
  }
  for (int i = 0; i < 5; ++i) g.board_cards[i] = draw();
  holdem_build_combos(g);
}

// A Hold'em table on the headless platform, drawing logged.
class HoldemTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  std::vector<DrawCall> log;

  void SetUp() override {
    forget_missing_pictures();
    set_draw_log(&log);
    g.game_id = GAME_HOLDEM;
    g.start_screen_on = 0;
    g.table_closed = 0;
    g.game_speed = 24;
    g.session_on = 1;
    seed_random(20261217);
  }
  void TearDown() override { set_draw_log(nullptr); }

  void large_layout() {
    g.layout_dx = 100;
    g.layout_dy = 70;
    g.layout_dy_low = 145;
    g.seat_step = 1000 * 925 / 1000 / 5;
  }
  // A click at a point of the 800 x 592 table, as the window receives it.
  void click(int x, int y) {
    int wx = x, wy = y;
    if (g.layout_dy != 0) {
      if (x > 90) wx = x + g.layout_dx;
      wy = y > 355 ? y + g.layout_dy_low : y > 120 ? y + g.layout_dy : y;
    }
    hg.form().mouse_down(wx, wy - 10);
  }
  // The game chosen on the start screen of a window on a screen this wide, dealt at once.
  void open_from_start(int game_id, int screen_w) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    hg.form().activate();
    g.game_speed = 0;
    hg.form().mouse_down(100, game_id == GAME_OMAHA ? 190 : 80);
    hg.form().paint();
    ASSERT_EQ(g.game_id, game_id);
  }
  void narrow_screen() {
    hg.platform().screen_w = 800;
    hg.platform().screen_h = 600;
  }

  std::vector<DrawCall> drawn(const std::string& file) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : log)
      if (c.what.find(file) != std::string::npos) out.push_back(c);
    return out;
  }
  bool wrote(const std::string& text) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text) return true;
    return false;
  }
};

// The eight-seat session of a narrow screen, its first hand dealt: the table the human's
// moves are tried at.
class HoldemEightSeats : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    narrow_screen();
    g.table_seats = 8;
    g.table_request = 0;
    holdem_reset_session(g);
    holdem_new_session(g);
    ASSERT_EQ(g.hand_over, 0);
  }
  // A click at a point of the 800 x 592 table as the dispatcher passes it on.
  void click(int x, int y) { holdem_table_click(g, x, y); }
  int top() { return poker_bet_extremes(g, 0); }
  // The largest bet as the raise entry asks for it.
  int max_bet() {
    g.aux_code = 7;
    const int m = holdem_max_bet(g);
    g.aux_code = 1;
    return m;
  }
};

} // namespace holdemtest
