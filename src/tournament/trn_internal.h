// Helpers the tournament's files share.
#pragma once

struct GameState;

// Where the tactic slider's "Tide" label starts: the messages written beside it are taken
// away short of it.
inline constexpr int kTideLeft = 446;

// The name of an empty or vacated entrant place.
inline constexpr const char* kTrnNoName = "  ";

// Sets both forms of entrant e's name.
void trn_set_name(GameState& game, int e, const char* name);
// Empties entrant e's place: no chips, no name.
void trn_vacate(GameState& game, int e);
void trn_hide_stake_buttons(GameState& game);
// Draws the next-hand button again where it is up, after a message over it is taken away.
void trn_restore_button(GameState& game);
// An erase's right edge held on the table: the drawing layer leaves out a small table's erase
// that reaches past x 808, and seats on a narrow screen stand close to that edge.
int trn_erase_right(const GameState& game, int x2);

// What a repaint of the hand's end draws over the transfer notes, which run into the seats
// beside theirs: the winnings and the info line.
void trn_draw_over_notes(GameState& game);
// The human's table drawn whole from the state, over bare felt, as a repaint draws it: for a
// change of seats that moves more than its notes show (the dealer's button, a new round).
void trn_redraw_table(GameState& game);

// The balancing and break-up step of the simulated tables, on the current counts.
void trn_balance(GameState& game);
