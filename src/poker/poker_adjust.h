// How a computer seat's hand weighs against the table at Hold'em and Omaha.
#pragma once

struct GameState;

// Betting pressure the other players put on the seat (0 or more).
int holdem_pressure_level(GameState& game, int seat);
// Caution for board straights and flushes the seat does not hold, raised when hands still
// in are ahead of it (0 or more).
int holdem_draw_potential(GameState& game, int seat);
// The seat's pair score reduced to what it adds to a paired board; stored back as its
// pair score and returned.
int holdem_board_adjust(GameState& game, int seat);
