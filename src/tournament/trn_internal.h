// Helpers the tournament's files share.
#pragma once

struct GameState;

// The name of an empty or vacated entrant place.
inline constexpr const char* kTrnNoName = "  ";

// Sets both forms of entrant e's name.
void trn_set_name(GameState& game, int e, const char* name);
// Empties entrant e's place: no chips, no name.
void trn_vacate(GameState& game, int e);
void trn_hide_stake_buttons(GameState& game);

// The balancing and break-up step of the simulated tables, on the current counts.
void trn_balance(GameState& game);
