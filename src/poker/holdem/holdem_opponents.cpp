// The twelve named opponents of the Hold'em and Omaha table and the start of a session.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

struct Roster {
  const char* name;
  int seated[3];  // the default line-up's numbers (opponents 0..8 only)
  int joining[3]; // when he joins a table later
};

constexpr Roster kRoster[12] = {
    {"Kirk", {10, 4, 10}, {10, 4, 10}}, {"Darren", {8, 6, 8}, {8, 6, 8}},
    {"Kim", {7, 8, 4}, {7, 7, 5}},      {"Sol", {6, 10, 5}, {6, 10, 6}},
    {"Linda", {3, 5, 9}, {3, 5, 10}},   {"Rod", {9, 9, 2}, {9, 9, 3}},
    {"Don", {3, 8, 3}, {3, 8, 4}},      {"Pablo", {9, 5, 10}, {2, 2, 2}},
    {"Elvis", {8, 10, 8}, {8, 3, 9}},   {"Diro", {0, 0, 0}, {1, 6, 4}},
    {"Ali", {0, 0, 0}, {10, 8, 10}},    {"Kevin", {0, 0, 0}, {3, 3, 9}},
};

void empty_profile(OpponentProfile& p) {
  poker_fill_opponent(p, 10, 4, 10, "Nobody ");
}

// One removal call of the table-size seating: the opponent numbered like the seat, and the
// player count below which `players` follows.
struct Toggle {
  int k, limit;
};

} // namespace

bool holdem_wide_screen() {
  // The width at which the window takes the large table: a narrower screen shows the 800-pixel
  // window, whose right edge the fifth column of seats would cross.
  return plat::platform().screen_width() >= 1000;
}

bool holdem_session_pattern(int table_seats, int seat) {
  if (seat == 9 || seat == 4) return true;
  if (seat < 0 || seat > 9) return false;
  const bool wide = holdem_wide_screen();
  switch (table_seats) {
  case 2:
    return false;
  case 6:
    return wide ? (seat == 1 || seat == 2 || seat == 6 || seat == 7)
                : (seat == 0 || seat == 3 || seat == 5 || seat == 8);
  case 8:
    return wide ? (seat != 5 && seat != 8) : (seat != 6 && seat != 7);
  case 9:
    // A narrow screen meets a table of 9 only after a tournament; it keeps seat 4 alone.
    return wide ? seat != 5 : false;
  default:
    return table_seats >= 10;
  }
}

void poker_fill_opponent(OpponentProfile& record, int style1, int style2, int style3,
                         const char* name) {
  record.style1 = style1;
  record.style2 = style2;
  record.style3 = style3;
  std::snprintf(record.name, sizeof record.name, "%s", name ? name : "");
}

void holdem_joining_record(int k, OpponentProfile& record) {
  if (k < 0 || k >= 12) {
    empty_profile(record);
    return;
  }
  const Roster& r = kRoster[k];
  poker_fill_opponent(record, r.joining[0], r.joining[1], r.joining[2], r.name);
}

void holdem_default_record(int k, OpponentProfile& record) {
  if (k < 0 || k >= 9) {
    empty_profile(record);
    return;
  }
  const Roster& r = kRoster[k];
  poker_fill_opponent(record, r.seated[0], r.seated[1], r.seated[2], r.name);
}

const char* poker_opponent_name(const OpponentProfile& record) {
  return record.name;
}

void holdem_reset_session(GameState& game) {
  game.turn_seat = game.dealer = game.last_raiser = 0;
  game.players = game.players_in = game.table_seats;
  game.bet_made = 0;
  game.poker_street = 0;
  game.pot_chips_shown = 0;
  game.allin_count = 0;
  game.bet_structures_on = 1;
  game.bet_structure = 3;
  for (int s = 0; s < 10; ++s)
    if (holdem_session_pattern(game.table_seats, s)) game.seat_out[s] = 0;
  game.initial_cash = 4000;
  game.raise_cap = 4;
  game.big_blind = 40;
  game.page_code = 0;
  game.human_action_count = 0;
  for (int s = 0; s < 10; ++s) {
    if (!holdem_session_pattern(game.table_seats, s)) continue;
    game.last_action[s] = -1;
    game.folded[s] = 0;
    game.to_act[s] = 1;
    game.free_seats[s] = -1;
    game.opp_selected[s] = 1;
    game.cash[s] = 4000;
    game.allin_info[s][0] = game.allin_info[s][1] = 0;
    game.round_bets[s] = s < 2 ? 20 : 0;
  }
  // Index 9 was the human's seat above; opponent 9 has no place in the default line-up.
  game.opp_selected[9] = 0;
  for (int k = 0; k < 12; ++k)
    std::snprintf(game.opp_names[k], sizeof game.opp_names[k], "%s", kRoster[k].name);
  for (int k = 0; k < 9; ++k) holdem_default_record(k, game.profiles[k]);
}

void holdem_seat_opponents(GameState& game) {
  const int n = game.table_seats;
  if (n >= 10) return;
  const bool wide = holdem_wide_screen();
  static const Toggle wide_rows[4][4] = {{{5, 10}, {-1, 0}},
                                         {{8, 9}, {-1, 0}},
                                         {{0, 10}, {3, 9}, {-1, 0}},
                                         {{1, 8}, {2, 7}, {6, 10}, {7, 9}}};
  static const Toggle narrow_rows[4][4] = {{{6, 10}, {-1, 0}},
                                           {{7, 9}, {-1, 0}},
                                           {{1, 8}, {2, 7}, {-1, 0}},
                                           {{5, 6}, {8, 5}, {0, 4}, {3, 3}}};
  const int below[4] = {10, 9, 8, 6};
  for (int row = 0; row < 4 && n < below[row]; ++row) {
    for (const Toggle& t : (wide ? wide_rows : narrow_rows)[row]) {
      if (t.k < 0) break;
      holdem_toggle_opponent(game, t.k, t.limit);
    }
  }
}

void holdem_new_session(GameState& game) {
  const bool first = game.session_on == 0;
  if (first) holdem_seat_opponents(game);
  holdem_reset_session(game);
  if (first) {
    game.turn_seat = game.dealer = game.last_raiser = 0;
    game.players_in = game.players;
    poker_seat_players(game);
    for (int s = 0; s < 10; ++s)
      if (game.opp_selected[s] == 1) game.seat_out[s] = 0;
    game.hand_over = 0;
    poker_reset_hand(game);
    holdem_post_blinds(game);
    game.table_phase = 0;
  }
  game.game_speed = 24;
  game.session_on = 1;
  holdem_bet_slider_range(game, 40, 4000);
  game.initial_cash = 4000;
  for (int& c : game.cash) c = 4000;
  if (game.game_id == GAME_HOLDEM) {
    game.raise_cap = 4;
    game.big_blind = 40;
  }
  // The opponents chosen are those the session seated: the seating above leaves the marks of
  // the opponents it took away or could not seat as they were.
  for (int k = 0; k < 12; ++k) game.opp_selected[k] = 0;
  int seated = 0;
  for (int s = 0; s < 9; ++s) {
    if (game.seat_out[s] != 0) continue;
    for (int k = 0; k < 12; ++k)
      if (std::strcmp(game.profiles[s].name, game.opp_names[k]) == 0) game.opp_selected[k] = 1;
    ++seated;
  }
  game.players = game.players_in = seated + 1;
  game.seating_changed = 0;
  poker_new_deal(game);
}

void holdem_toggle_opponent(GameState& game, int k, int limit) {
  if (k < 0 || k >= 12) return;
  game.seating_changed = 1;
  if (game.opp_selected[k] == 1)
    game.opp_selected[k] = 0;
  else if (game.session_on == 1)
    game.opp_selected[k] = 1;
  else
    return;

  if (game.opp_selected[k] == 0) {
    for (int s = 0; s < 9; ++s) {
      if (std::strcmp(game.profiles[s].name, game.opp_names[k]) != 0) continue;
      game.seat_out[s] = 1;
      game.to_act[s] = 0;
      game.round_bets[s] = 0;
      game.folded[s] = 1;
      game.last_action[s] = 0;
      game.reopen_count[s] = 0;
      game.cash[s] = 0;
      game.page_code = 5;
      if (game.players - 1 >= limit) {
        --game.players;
        --game.players_in;
      }
      for (int i = 0; i < 6; ++i) {
        if (game.free_seats[i] == -1) {
          game.free_seats[i] = s;
          break;
        }
      }
      empty_profile(game.profiles[s]);
    }
    return;
  }

  if (limit >= 9) return;
  game.page_code = 5;
  if (game.players - 1 <= limit) {
    ++game.players;
    ++game.players_in;
  }
  int s = game.players - 2;
  for (int i = 5; i >= 0; --i) {
    if (game.free_seats[i] != -1) {
      s = game.free_seats[i];
      game.free_seats[i] = -1;
      break;
    }
  }
  // A full table has no seat left to give; the count above may point past seat 8.
  if (s < 0 || s > 8) return;
  game.seat_out[s] = 0;
  game.to_act[s] = 1;
  game.round_bets[s] = 0;
  game.folded[s] = 0;
  game.bets_this_round[s] = 0;
  game.chips_level[s] = 0;
  game.reopen_count[s] = 0;
  game.last_action[s] = -1;
  game.cash[s] = game.initial_cash;
  holdem_joining_record(k, game.profiles[s]);
}

void holdem_reduce_players(GameState& game, int n) {
  if (n >= game.players_in) return;
  const int old = game.players_in;
  static const int narrow[] = {2, 8, 3, 1, 5, 0};
  static const int wide[] = {2, 6, 7, 1, 5, 0, 8, 3};
  const bool is_wide = holdem_wide_screen();
  const int* order = is_wide ? wide : narrow;
  const int len = is_wide ? 8 : 6;
  for (int j = 0; j < old - n; ++j) {
    int start = n - 2 + j;
    if (start < 0) start = 0;
    // One round of the order at most: when none of its seats is still in play there is
    // nobody left to remove.
    int seat = -1;
    for (int step = 0; step < len; ++step) {
      const int cand = order[(start + step) % len];
      if (game.seat_out[cand] == 0) {
        seat = cand;
        break;
      }
    }
    if (seat < 0) break;
    holdem_toggle_opponent(game, seat, game.players);
  }
  game.players = n;
  game.players_in = n;
  // The seats that left take their cards, chips and plates with them: the table is painted
  // afresh, as a repaint paints it.
  // Painted at once, as a repaint is: no pause shows it half done.
  const int kept = game.skip_delays;
  game.skip_delays = 1;
  erase_rect(game, 0, 581, 0, 796);
  holdem_repaint(game);
  game.skip_delays = kept;
}
