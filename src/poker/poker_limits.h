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

// The betting structure's rules for a raise, on top of the top bet (Limit, or Pot Limit and
// No Limit while `bet_structures_on` is set):
// - the smallest raise: under Limit the fixed step (the big blind before the turn, twice it
//   from the turn on), otherwise the last full bet or raise of the round, at least the big
//   blind;
// - the largest raise seat may make: the Limit step, the pot after its call under Pot Limit,
//   no bound under No Limit;
// - whether the round's cap still allows a raise (Limit: a bet and three raises).
int holdem_min_raise(const GameState& game);
int holdem_structure_max_raise(const GameState& game, int seat);
bool holdem_raise_open(const GameState& game);
// Whether the seat has acted in this betting round by its own choice (a posted blind is not
// an action).
bool holdem_acted_this_round(const GameState& game, int seat);
// Whether the seat may raise now: the cap allows it, and a seat that has acted in this round
// faces at least a full raise since. An all-in for less than a full raise only asks the seats
// that have acted to call or fold.
bool holdem_may_raise(const GameState& game, int seat);
// The raise seat makes when it wants `wanted` on top of the top bet: within the structure's
// bounds, or all it has left after the call when that is less (the only short raise).
int holdem_legal_raise(const GameState& game, int seat, long long wanted);
// The count of bets and raises a round allows (Limit's raise_cap; 999, no count, elsewhere),
// and whether the human has reached it.
int holdem_raise_cap(const GameState& game);
bool holdem_cap_reached(const GameState& game);
// What the human may raise now on top of the top bet: at least `least`, at most `most`. His
// whole rest when it is short of a full raise (then least = most); both 0 when he has nothing
// behind a call or nobody left could answer a raise.
struct HoldemRaiseBounds {
  int least = 0;
  int most = 0;
};
HoldemRaiseBounds holdem_human_raise_bounds(const GameState& game);
// Books a full raise of `amount` on top of the top bet as the round's new smallest raise.
void holdem_note_raise(GameState& game, int amount);
