// PENDING-ENGINE: the engine's routines as its Parts name them, until its header lands.
#pragma once
#include "state/game_state.h"

// Declares the calls through which the table runs a hand and its session. The hand's state travels
// in the GameState the caller passes and changes in place; the two opponent-record routines take
// no game and write to the caller's record instead.
void poker_seat_players(GameState& game);
void poker_reset_hand(GameState& game);
void holdem_post_blinds(GameState& game);
void poker_new_deal(GameState& game);
int holdem_last_raiser(GameState& game);
void holdem_set_all_in(GameState& game, int seat);
void holdem_start_round(GameState& game);
void poker_end_first_round(GameState& game);
void poker_end_round(GameState& game);
void holdem_close_betting(GameState& game);
void holdem_finish_without_human(GameState& game, int reason);
void poker_betting_round(GameState& game, int phase);
void poker_fill_opponent(OpponentProfile& record, int style1, int style2, int style3,
                         const char* name);
void holdem_reset_session(GameState& game);
void holdem_seat_opponents(GameState& game);
void holdem_new_session(GameState& game);
void holdem_toggle_opponent(GameState& game, int k, int limit);
void holdem_reduce_players(GameState& game, int n);
// The caller owns the record and should fill it beforehand if k may fall outside 0 to 11.
void holdem_joining_record(int k, OpponentProfile& record);
void holdem_status_update(GameState& game);
void holdem_next_hand(GameState& game);
