#include "poker/draw/dpoker_options.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/poker_options.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

constexpr int kCashChoices[4] = {250, 500, 1000, 2000};

void fill_choices(GameState& game) {
  static const int kCash[4] = {500, 1000, 2000, 5000};
  static const int kMin[4][4] = {
      {10, 20, 30, 50}, {10, 30, 50, 80}, {10, 20, 50, 100}, {50, 100, 150, 200}};
  static const int kMax[4][4] = {
      {100, 150, 200, 300}, {100, 200, 300, 400}, {200, 300, 500, 700}, {300, 500, 700, 1000}};
  int row = -1;
  for (int i = 0; i < 4; ++i)
    if (game.initial_cash == kCash[i]) row = i;
  // A starting cash without a row of its own keeps the choices last shown; before any were
  // shown, those of the nearest row.
  if (row < 0 && std::min({game.min_bet_choices[0], game.max_bet_choices[0]}) > 0) return;
  if (row < 0) row = 0;
  std::memcpy(game.min_bet_choices, kMin[row], sizeof game.min_bet_choices);
  std::memcpy(game.max_bet_choices, kMax[row], sizeof game.max_bet_choices);
}

void paint_players(GameState& game) {
  static const int kOpponents[4] = {1, 2, 3, 5};
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2;
    const bool current = game.players == i + 2 || (i == 3 && game.players == 6);
    options_button(game, current, 7, 168 + 78 * c, 75 + 80 * r, kOpponents[i], 198 + 78 * c,
                   98 + 80 * r, true);
  }
}

void paint_cash(GameState& game) {
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2, v = kCashChoices[i];
    options_button(game, game.initial_cash == v, 13, 168 + 78 * c, 285 + 80 * r, v,
                   (v < 1000 ? 193 : 189) + 78 * c, 308 + 80 * r, true);
  }
}

int selected_count(const GameState& game) {
  int n = 0;
  for (int v : game.opp_selected) n += v != 0 ? 1 : 0;
  return n;
}

// A seat that leaves takes its stack and its stake with it and no longer acts.
void empty_seat(GameState& game, int s) {
  game.seat_out[s] = 1;
  game.to_act[s] = 0;
  game.round_bets[s] = 0;
  game.folded[s] = 1;
  game.last_action[s] = 0;
  game.cards_drawn[s] = -1;
  game.draw_done[s] = 1;
  game.cash[s] = 0;
}

// A seat that joins brings its stack but sits the running hand out: it was dealt no cards,
// so it neither antes, acts nor draws; the reset before the next hand deals it in.
void join_seat(GameState& game, int s) {
  game.seat_out[s] = 0;
  game.to_act[s] = 0;
  game.round_bets[s] = 0;
  game.folded[s] = 1;
  game.last_action[s] = -1;
  game.cards_drawn[s] = -1;
  game.draw_done[s] = 1;
  game.cash[s] = game.initial_cash;
}

// No table of five: a count that lands on five moves on by one more.
void step_players(GameState& game, int by) {
  game.players += by;
  game.players_in += by;
  if (game.players == 5) {
    game.players += by;
    game.players_in += by;
  }
}

void remove_opponent(GameState& game, int k, int n) {
  for (int s = 0; s < 5; ++s) {
    if (game.seat_out[s] != 0 ||
        std::strcmp(poker_opponent_name(game.profiles[s]), game.opp_names[k]) != 0)
      continue;
    empty_seat(game, s);
    game.page_code = 5;
    if (game.players >= n) step_players(game, -1);
    int j = 0;
    while (j < 3 && game.free_seats[j] != -1) ++j;
    game.free_seats[j] = s;
    poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
  }
}

void add_opponent(GameState& game, int k, int n) {
  if (n >= 5) return;
  game.page_code = 5;
  if (game.players <= n) step_players(game, 1);
  int s = game.players - 2;
  for (int j = 3; j >= 0; --j)
    if (game.free_seats[j] >= 0) {
      s = game.free_seats[j];
      game.free_seats[j] = -1;
      break;
    }
  // Never on top of a seated opponent: the first empty computer seat instead.
  if (s < 0 || s > 4 || game.seat_out[s] == 0)
    for (int t = 0; t < 5; ++t)
      if (game.seat_out[t] != 0) {
        s = t;
        break;
      }
  if (s < 0 || s > 4 || game.seat_out[s] == 0) return;
  join_seat(game, s);
  holdem_joining_record(k, game.profiles[s]);
}

void toggle_opponent(GameState& game, int k) {
  const int n = selected_count(game);
  if (game.opp_selected[k] == 1) {
    // The human would sit alone and win every hand at once.
    if (n <= 1) {
      plat::platform().message_box("At least one opponent must stay at the table.", "Warning",
                                   plat::MsgButtons::Ok);
      return;
    }
    game.opp_selected[k] = 0;
    remove_opponent(game, k, n);
    return;
  }
  // Five computer seats: a sixth opponent has nowhere to sit.
  if (n > 4) {
    if (game.sound_on) play_sound(game, "rise.wav", true);
    plat::platform().message_box(
        "There are 6 players in the game. If you'd like to play with other player:" +
            std::string(40, ' ') +
            "Step 1 - remove one of 5 opponents; Step 2: add desired player.",
        "Warning", plat::MsgButtons::Ok);
    return;
  }
  game.opp_selected[k] = 1;
  add_opponent(game, k, n);
}

// The computer seats follow the number of opponents the button shows.
void set_players(GameState& game, int players) {
  game.players = game.players_in = players;
  game.page_code = 3;
  const int want = players - 1;
  int m = 0;
  for (int s = 0; s < 5; ++s) m += game.seat_out[s] == 0 ? 1 : 0;
  for (int s = 0; s < 5 && m < want; ++s)
    if (game.seat_out[s] != 0) {
      join_seat(game, s);
      ++m;
    }
  for (int s = 4; s >= 0 && m > want; --s)
    if (game.seat_out[s] == 0) {
      empty_seat(game, s);
      --m;
    }
}

void close_options(GameState& game) {
  game.overlay_page = 0;
  game.page_code = 0;
  const GameEntry* e = game_info(GAME_DRAW);
  if (!e || !e->repaint) return;
  erase_rect(game, 0, 581, 0, 796);
  e->repaint(game);
}

} // namespace

void dpoker_options_screen(GameState& game) {
  fill_choices(game);
  options_correct_stakes(game);
  if (!game.form) return;
  const int pc = game.page_code;
  if (pc == 16) options_static_page(game, true);
  if (options_one_of(pc, {16, 1})) options_minimum_group(game);
  if (options_one_of(pc, {16, 2})) options_maximum_group(game);
  if (options_one_of(pc, {16, 3, 5})) paint_players(game);
  if (options_one_of(pc, {16, 4})) paint_cash(game);
  if (options_one_of(pc, {16, 5})) options_opponents_group(game);
}

void dpoker_options_click(GameState& game, int x, int y) {
  if (options_ok_hit(x, y)) {
    close_options(game);
    return;
  }
  if (const int k = options_opponent_hit(x, y); k >= 0) toggle_opponent(game, k);
  if (const int i = options_minimum_hit(x, y); i >= 0) {
    game.big_blind = game.min_bet_choices[i];
    game.page_code = 1;
  }
  if (const int i = options_maximum_hit(x, y); i >= 0) {
    game.raise_cap = game.max_bet_choices[i];
    game.page_code = 2;
  }
  if (const int i = options_players_hit(x, y); i >= 0) {
    static const int kPlayers[4] = {2, 3, 4, 6};
    set_players(game, kPlayers[i]);
  }
  if (const int i = options_cash_hit(x, y); i >= 0) {
    const int old = game.initial_cash;
    game.initial_cash = kCashChoices[i];
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      if (game.seat_out[s] != 0) continue;
      // A smaller starting cash takes the difference, never more than the seat has left.
      game.cash[s] = std::max(game.cash[s] + game.initial_cash - old, game.round_bets[s]);
    }
    game.page_code = 4;
  }
  dpoker_options_screen(game);
  game.page_code = 0;
}
