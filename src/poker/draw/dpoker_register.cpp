/*
 * Makes Draw Poker available to the shell and sets the table up for play. Registration collects
 * the game's callbacks in one entry and files it under GAME_DRAW. Entering the game writes the
 * table defaults, clears the hand and then hands over to dpoker_new_game, while a restart resets
 * seats, stakes and opponents itself and goes straight to the deal.
 */
#include "poker/draw/dpoker.h"
#include "poker/draw/dpoker_options.h"
#include "poker/draw/dpoker_save.h"

#include <cstdio>

#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/holdem/holdem_engine.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"

namespace {

// The table as a fresh launch finds it: six players of 2000 with the first five opponents
// seated, a minimum bet of 20 and a maximum of 200.
void dpoker_table_setup(GameState& game) {
  game.turn_seat = game.dealer = game.bet_made = game.last_raiser = 0;
  game.players = game.players_in = DPOKER_SEATS;
  game.initial_cash = 2000;
  game.page_code = 0;
  game.raise_cap = 200;
  game.big_blind = 20;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    game.seat_out[s] = 0;
    game.free_seats[s] = -1;
    game.opp_selected[s] = 1;
    game.opp_selected[s + 6] = 0;
    game.cash[s] = 2000;
    game.round_bets[s] = 20;
    std::snprintf(game.bet_texts[s], sizeof game.bet_texts[s], ".");
  }
  // The loop chose opponents 0 to 5 and cleared 6 to 11; dropping 5 leaves 0 to 4, one for each
  // computer seat, as seat 5 is the human's.
  game.opp_selected[5] = 0;
  game.table_phase = game.hand_over = 0;
}

void dpoker_enter(GameState& game) {
  dpoker_table_setup(game);
  dpoker_reset_hand(game);
  dpoker_new_game(game);
}

// "New game": six players back at the starting cash, the first five opponents in their seats.
void dpoker_restart(GameState& game) {
  game.overlay_page = 0;
  game.turn_seat = 0;
  game.dealer = 2;
  game.last_raiser = 0;
  game.players = game.players_in = DPOKER_SEATS;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    game.free_seats[s] = -1;
    if (s < DPOKER_SEATS - 1) game.opp_selected[s] = 1;
    game.seat_out[s] = 0;
  }
  // Stakes picked during a hand wait until here; they must be in place before dpoker_deal starts
  // the next one.
  dpoker_apply_chosen_stakes(game);
  dpoker_seat_players(game);
  struct Default {
    const char* name;
    int s1, s2, s3;
  };
  // Row s fills seat s. Each name must match one in opp_names and appear once, or
  // dpoker_check_state rejects the table.
  static const Default kLineUp[5] = {{"Kirk", 10, 4, 10},
                                     {"Darren", 8, 6, 8},
                                     {"Kim", 7, 8, 4},
                                     {"Sol", 6, 10, 5},
                                     {"Linda", 3, 5, 9}};
  for (int s = 0; s < 5; ++s)
    poker_fill_opponent(game.profiles[s], kLineUp[s].s1, kLineUp[s].s2, kLineUp[s].s3,
                        kLineUp[s].name);
  dpoker_reset_hand(game);
  game.table_phase = 0;
  // A value of 1 left from a paid showdown would keep the new hand from being settled.
  game.hand_over = 0;
  erase_rect(game, 0, 568, 0, 796);
  dpoker_deal(game);
}

} // namespace

void dpoker_register() {
  GameEntry entry;
  // Runs first, so the assignments below win over anything it sets.
  dpoker_shell_entry(entry);
  entry.click_dy = 10;
  entry.enter = dpoker_enter;
  entry.click = dpoker_mouse_down;
  entry.repaint = dpoker_repaint;
  entry.new_game = dpoker_restart;
  entry.save = dpoker_write_save;
  entry.load = dpoker_read_save;
  entry.check_state = dpoker_check_state;
  // The draw writes its checkpoint under this name.
  entry.reserved_save_name = kDrawCheckpointName;
  entry.options_screen = dpoker_options_screen;
  register_game(GAME_DRAW, entry);
}
