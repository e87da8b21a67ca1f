/*
 * Answers small questions about seats, bets and table columns from the game state, and supplies
 * random numbers. Draws come from a shared script of preset values until it runs out, then from
 * pick_random. The seat-to-column map underlies both the anchor positions and the large-table
 * test.
 */
#include "poker/holdem/holdem_seat.h"

#include <cstdio>
#include <vector>

#include "table/form.h"
#include "platform/controls.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

std::vector<int>& script() {
  static std::vector<int> values;
  return values;
}
size_t& script_at() {
  static size_t at = 0;
  return at;
}

} // namespace

int holdem_random(int n) {
  std::vector<int>& s = script();
  if (script_at() < s.size()) {
    const int v = s[script_at()++];
    // Tested after the entry is taken, so a zero range still uses up one scripted value, and
    // before the modulo, which would divide by zero.
    if (n == 0) return 0;
    const long long span = n > 0 ? n : -static_cast<long long>(n);
    // The remainder takes v's sign, so span is added back: v = -7 with n = 5 gives -2, then 3.
    const long long r = ((v % span) + span) % span;
    return static_cast<int>(r);
  }
  return pick_random(n);
}

void holdem_script_random(const int* values, int count) {
  // Replaces what was left of an earlier script; a count of zero or less empties it, so draws go
  // to pick_random.
  script().assign(values, values + (count > 0 ? count : 0));
  script_at() = 0;
}

int holdem_tactic(GameState& game) {
  // Stored in the state, so the last position still answers when there is no slider to read.
  if (game.form && game.form->TrackBar2) game.tactic_position = game.form->TrackBar2->position();
  return game.tactic_position;
}

void holdem_bet_slider_range(GameState& game, int min, int max) {
  if (!game.form || !game.form->TrackBar1) return;
  game.form->TrackBar1->set_min(min);
  game.form->TrackBar1->set_max(max);
}

int holdem_seat_column(int seat) {
  switch (seat) {
  case 1:
  case 2:
    return 0;
  case 0:
  case 3:
    return 1;
  case 5:
  case 8:
    return 3;
  case 6:
  case 7:
    return 4;
  default:
    return 2;
  }
}

bool holdem_needs_large_table(const GameState& game) {
  for (int s = 0; s < kAllSeats; ++s)
    if (holdem_seat_column(s) == 4 && game.seat_out[s] == 0) return true;
  return false;
}

int holdem_anchor_x(const GameState& game, int seat) {
  return holdem_seat_column(seat) * game.seat_step + 14;
}

bool holdem_all_in(const GameState& game, int seat) {
  return game.allin_info[seat][0] != 0;
}

bool holdem_in(const GameState& game, int seat) {
  return game.folded[seat] == 0;
}

int holdem_top_bet(GameState& game) {
  return poker_bet_extremes(game, 0);
}

int holdem_sum_bets_this_round(const GameState& game) {
  int n = 0;
  for (int b : game.bets_this_round) n += b;
  return n;
}

int holdem_hole_count(const GameState& game) {
  return game.game_id == GAME_OMAHA ? 4 : 2;
}

void holdem_set_bet_text(GameState& game, int seat, long long amount) {
  std::snprintf(game.bet_texts[seat], sizeof game.bet_texts[seat], "%lld", amount);
}

void holdem_quiet_pause(GameState& game, int units) {
  if (game.sound_result == 0 || game.sound_on == 0) pause(game, units, 30000);
}
