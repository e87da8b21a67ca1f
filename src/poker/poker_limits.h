// Money queries of the poker table: the top bet, the smallest stack left, the largest bet
// the betting structure allows now, and whether anybody else can still act.
#pragma once

struct GameState;

// Stands for "no stack limits this": above any stack a table or a tournament can hold.
inline constexpr int POKER_NO_STACK = 1000000000;

// which 0: the highest commitment of the hand; otherwise the smallest positive rest of the
// seats in play (POKER_NO_STACK when none), leaving the largest in largest_rest.
int poker_bet_extremes(GameState& game, int which);
int dpoker_bet_extremes(GameState& game, int which);
int holdem_max_bet(GameState& game);
int holdem_others_can_act(const GameState& game, int seat);
