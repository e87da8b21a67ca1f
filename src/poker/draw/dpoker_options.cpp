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
  return options_selected_count(game);
}

int seated_opponent(const GameState& game, int s) {
  return options_seated_opponent(game, s);
}

int seat_of(const GameState& game, int k) {
  return options_seat_of(game, k, 5);
}

// The page only chooses who will sit at the table: the hand being played keeps its seats,
// stakes and pot, and the choice is seated before the next deal.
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
  } else {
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
  }
  game.players = selected_count(game) + 1;
  game.page_code = 5;
}

// The number of opponents the button shows: those chosen last leave first (those not yet
// seated, then the seats from the right), and the first free ones join.
void set_players(GameState& game, int players) {
  const int want = players - 1;
  for (int k = 11; k >= 0 && selected_count(game) > want; --k)
    if (game.opp_selected[k] != 0 && seat_of(game, k) < 0) game.opp_selected[k] = 0;
  for (int s = 4; s >= 0 && selected_count(game) > want; --s)
    if (const int k = seated_opponent(game, s); k >= 0 && game.opp_selected[k] != 0)
      game.opp_selected[k] = 0;
  for (int k = 0; k < 12 && selected_count(game) < want; ++k)
    if (game.opp_selected[k] == 0 && seat_of(game, k) >= 0) game.opp_selected[k] = 1;
  for (int k = 0; k < 12 && selected_count(game) < want; ++k) game.opp_selected[k] = 1;
  game.players = players;
  game.page_code = 16;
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

void dpoker_apply_roster(GameState& game) {
  options_clear_empty_chairs(game, 5);
  for (int s = 0; s < 5; ++s) {
    if (game.seat_out[s] != 0) continue;
    // A seat whose player is not one of the page's twelve is not the page's to empty.
    const int k = seated_opponent(game, s);
    if (k < 0 || game.opp_selected[k] != 0) continue;
    // The opponent leaves between hands and takes his stack with him.
    game.seat_out[s] = 1;
    game.cash[s] = game.round_bets[s] = game.to_act[s] = 0;
    game.folded[s] = game.draw_done[s] = 1;
    poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
  }
  // A chosen opponent who sits out short of chips keeps his seat and his chips until a new
  // game: only those without a seat sit down, with the starting cash.
  for (int k = 0; k < 12; ++k) {
    if (game.opp_selected[k] == 0 || options_named_seat(game, k, 5) >= 0) continue;
    int s = 0;
    while (s < 5 && !(game.seat_out[s] != 0 && options_named_opponent(game, s) < 0)) ++s;
    if (s == 5) break;
    game.seat_out[s] = 0;
    game.cash[s] = game.initial_cash;
    holdem_joining_record(k, game.profiles[s]);
  }
}

void dpoker_apply_chosen_stakes(GameState& game) {
  if (game.chosen_min_bet > 0) game.big_blind = game.chosen_min_bet;
  if (game.chosen_max_bet > 0) game.raise_cap = game.chosen_max_bet;
  game.chosen_min_bet = game.chosen_max_bet = 0;
}

void dpoker_seat_chosen(GameState& game) {
  dpoker_apply_roster(game);
  int seated = 0, pushed = 0;
  for (int& f : game.free_seats) f = -1;
  for (int s = 0; s < 5; ++s) {
    const int k = options_named_opponent(game, s);
    const bool chosen = k >= 0 && game.opp_selected[k] != 0;
    game.seat_out[s] = chosen ? 0 : 1;
    game.cash[s] = chosen ? game.initial_cash : 0;
    game.round_bets[s] = chosen ? game.big_blind : 0;
    if (!chosen) {
      poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
      game.free_seats[pushed++] = s;
    }
    seated += chosen ? 1 : 0;
  }
  game.seat_out[DPOKER_HUMAN] = 0;
  game.cash[DPOKER_HUMAN] = game.initial_cash;
  game.round_bets[DPOKER_HUMAN] = game.big_blind;
  game.players = game.players_in = seated + 1;
  // A table whose seats hold none of the twelve (nobody chosen) is seated by its count.
  if (seated == 0) {
    game.players = game.players_in = DPOKER_SEATS;
    dpoker_seat_players(game);
  }
}

void dpoker_options_screen(GameState& game) {
  fill_choices(game);
  options_correct_stakes(game);
  if (!game.form) return;
  // The page shows the stakes chosen, also those the running hand has not taken up yet.
  struct ShowChosen {
    GameState& g;
    int min_bet, max_bet;
    explicit ShowChosen(GameState& game)
        : g(game), min_bet(game.big_blind), max_bet(game.raise_cap) {
      if (g.chosen_min_bet > 0) g.big_blind = g.chosen_min_bet;
      if (g.chosen_max_bet > 0) g.raise_cap = g.chosen_max_bet;
    }
    ~ShowChosen() {
      g.big_blind = min_bet;
      g.raise_cap = max_bet;
    }
  } shown(game);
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
    // The hand in play keeps its stakes: the ante paid and the bets made stand by them.
    game.chosen_min_bet = game.min_bet_choices[i];
    game.page_code = 1;
  }
  if (const int i = options_maximum_hit(x, y); i >= 0) {
    game.chosen_max_bet = game.max_bet_choices[i];
    game.page_code = 2;
  }
  if (const int i = options_players_hit(x, y); i >= 0) {
    static const int kPlayers[4] = {2, 3, 4, 6};
    set_players(game, kPlayers[i]);
  }
  if (const int i = options_cash_hit(x, y); i >= 0) {
    // The cash a new game and a newly seated opponent start with: the stacks on the table
    // stay as they are.
    game.initial_cash = kCashChoices[i];
    game.page_code = 4;
  }
  dpoker_options_screen(game);
  game.page_code = 0;
}
