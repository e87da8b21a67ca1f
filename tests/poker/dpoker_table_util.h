// A Draw Poker table chosen on the headless start screen, played through the window's clicks,
// with the drawing logged.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace dpokertest {

// Places on the 800 x 592 table, in the coordinates the table's click handler receives.
struct Point {
  int x, y;
};
inline constexpr Point kCheckCall{285, 270}, kRaise{340, 270}, kFold{300, 330};
inline constexpr Point kNextHand{295, 290}, kDrawButton{350, 280};
inline constexpr Point kClear{230, 360}, kConfirm{327, 355};
// The stake panel's buttons: 10, 20, 30, 40 in the upper row, 50, 100, 200, 500 below.
inline Point stake(int value) {
  static const int kValues[8] = {10, 20, 30, 40, 50, 100, 200, 500};
  static const int kX[4] = {240, 300, 370, 430};
  for (int i = 0; i < 8; ++i)
    if (kValues[i] == value) return {kX[i % 4], i < 4 ? 250 : 300};
  ADD_FAILURE() << "no stake button " << value;
  return {0, 0};
}
inline Point card_at(int i) {
  return {10 + 25 * i + 12, 450};
}

inline long long table_cash(const GameState& g) {
  long long sum = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) sum += g.cash[s];
  return sum;
}

// Empty when every card held or thrown away is a real card held once.
inline std::string card_check(const GameState& g) {
  std::set<int> seen;
  std::string bad;
  auto add = [&](const SuitRank& c, const std::string& where) {
    if (c.rank == -1 && c.suit == -1) return;
    if (c.rank < 0 || c.rank > 12 || c.suit < 0 || c.suit > 3)
      bad += where + " bad; ";
    else if (!seen.insert(c.suit * 13 + c.rank).second)
      bad += where + " doubled; ";
  };
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i) {
      if (g.seat_out[s] == 0 && g.seat_cards[s][i].rank == -1)
        bad += "seat " + std::to_string(s) + " short; ";
      add(g.seat_cards[s][i], "seat " + std::to_string(s));
    }
  for (int i = 0; i < 5; ++i) add(g.human_cards[i], "human");
  for (int i = 0; i < 52; ++i) add(g.card_slots[i], "thrown");
  return bad;
}

// The same pictures and texts at the same places, in the same order.
inline bool same_drawing(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].what != b[i].what || a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

// Chooses Draw Poker on the start screen of a `screen_w` wide screen, as the player does.
inline void launch_draw(HeadlessGame& hg, int screen_w, unsigned seed) {
  hg.platform().screen_w = screen_w;
  hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
  hg.form().activate();
  seed_random(seed);
  hg.game().sound_on = 0;
  hg.form().mouse_down(100, 300);
  hg.form().paint();
}

class DrawTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  std::vector<DrawCall> log;

  void SetUp() override {
    forget_missing_pictures();
    set_draw_log(&log);
  }
  void TearDown() override { set_draw_log(nullptr); }

  void launch(int screen_w = 800) { launch_draw(hg, screen_w, 20261217); }

  // A click at a point of the 800 x 592 table, where the large table shows that point: the
  // human's cards keep their x, the stake panel moves by one offset, the right half by two.
  void click(Point p) {
    int wx = p.x, wy = p.y;
    if (g.layout_dy != 0) {
      const bool panel = (g.table_phase == 10 || g.table_phase == 11) && p.x > 200 && p.x < 470;
      if (p.y > 355 && p.x <= 205)
        wx = p.x;
      else if (panel)
        wx = p.x + g.layout_dx;
      else if (p.x > 350)
        wx = p.x + 2 * g.layout_dx;
      else if (p.x > 90)
        wx = p.x + g.layout_dx;
      wy = p.y > 355 ? p.y + g.layout_dy_low : p.y > 120 ? p.y + g.layout_dy : p.y;
    }
    hg.form().mouse_down(wx, wy - 10);
  }

  bool wrote(const std::string& text) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text) return true;
    return false;
  }
  bool wrote_at(const std::string& text, int x, int y) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text && c.x == x + g.layout_dx &&
          c.y == y + g.layout_dy)
        return true;
    return false;
  }
  int count_drawn(const std::string& file) const {
    int n = 0;
    for (const DrawCall& c : log) n += c.what == file;
    return n;
  }
};

} // namespace dpokertest
