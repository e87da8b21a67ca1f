// PENDING-ENGINE: do-nothing stand-ins until the engine lands.
#include "poker/holdem/holdem_engine_pending.h"

#include <cstdio>

// Empty bodies here leave the game as it is through the deal, the streets and the betting round.
// Working code covers the last raiser, the opponent records and the status bookkeeping, which
// alone writes to GameState: it puts in a short seat's whole stack, then lifts the pot to cover
// the bets.
void poker_seat_players(GameState&) {}
void poker_reset_hand(GameState&) {}
void holdem_post_blinds(GameState&) {}
void poker_new_deal(GameState&) {}
int holdem_last_raiser(GameState& game) {
  // 0 stands for seat 0 as well as for the human.
  return game.last_raiser == 9 ? 0 : game.last_raiser;
}
void holdem_set_all_in(GameState&, int) {}
void holdem_start_round(GameState&) {}
void poker_end_first_round(GameState&) {}
void poker_end_round(GameState&) {}
void holdem_close_betting(GameState&) {}
void holdem_finish_without_human(GameState&, int) {}
void poker_betting_round(GameState&, int) {}
void poker_fill_opponent(OpponentProfile& r, int a, int b, int c, const char* name) {
  r.style1 = a;
  r.style2 = b;
  r.style3 = c;
  // A name too long for the field is cut and still ends in a null.
  std::snprintf(r.name, sizeof r.name, "%s", name);
}
void holdem_reset_session(GameState&) {}
void holdem_seat_opponents(GameState&) {}
void holdem_new_session(GameState&) {}
void holdem_toggle_opponent(GameState&, int, int) {}
void holdem_reduce_players(GameState&, int) {}
void holdem_status_update(GameState& game) {
  for (int s = 0; s < 10; ++s) {
    if (game.seat_out[s] != 0 || game.folded[s] != 0) continue;
    const int rest = game.cash[s] - game.round_bets[s];
    // With a big blind of 20, 15 left is short at any table, exactly 20 only with two players.
    const bool short_stack =
        rest < game.big_blind || (rest <= game.big_blind && game.players_in < 3);
    // The human goes in only with nothing left. The count raised below stops a second seat from
    // following.
    if (short_stack && (s != 9 || rest == 0) && game.hand_over == 0 && game.allin_count == 0) {
      game.round_bets[s] = game.cash[s];
      holdem_set_all_in(game, s);
      ++game.allin_count;
    }
  }
  int t = 0, b = 0;
  for (int s = 0; s < 10; ++s) {
    if (game.seat_out[s] != 0) continue;
    t += game.table_phase == 5 ? game.prev_bets[s] : game.round_bets[s];
    b += game.round_bets[s];
  }
  // The pot only rises: bets of 20, 40 and 40, folded seats included, lift 60 to 100.
  if ((b > 0 || game.table_phase == 5) && game.pot < t) game.pot = t;
}
void holdem_next_hand(GameState&) {}
void holdem_joining_record(int k, OpponentProfile& r) {
  static const struct {
    const char* name;
    int a, b, c;
  } kJoin[12] = {{"Kirk", 10, 4, 10}, {"Darren", 8, 6, 8}, {"Kim", 7, 7, 5},   {"Sol", 6, 10, 6},
                 {"Linda", 3, 5, 10}, {"Rod", 9, 9, 3},    {"Don", 3, 8, 4},   {"Pablo", 2, 2, 2},
                 {"Elvis", 8, 3, 9},  {"Diro", 1, 6, 4},   {"Ali", 10, 8, 10}, {"Kevin", 3, 3, 9}};
  // Any other k leaves the caller's record untouched.
  if (k < 0 || k > 11) return;
  poker_fill_opponent(r, kJoin[k].a, kJoin[k].b, kJoin[k].c, kJoin[k].name);
}
