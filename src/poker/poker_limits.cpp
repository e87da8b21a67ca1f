/*
 * Works out how many chips may be bet or raised under Limit, Pot Limit and No Limit, and whether a
 * seat may raise at all. A seat's cash still contains its round_bets, so what it has left is the
 * difference, and raise amounts are counted on top of the call. holdem_note_raise stores the last
 * full raise, holdem_min_raise reads it, and the bounds, the right to raise and the final clamping
 * build on that minimum, so a raise has to be noted before the next seat is judged.
 */
#include "poker/poker_limits.h"

#include <algorithm>
#include <cstdint>

#include "state/game_state.h"

namespace {

constexpr int kSeats = 10;
constexpr int kDrawSeats = 6;
constexpr int kHuman = 9;
constexpr int kLimit = 1;
constexpr int kPotLimit = 2;
constexpr int kNoLimit = 3;

int64_t rest_of(const GameState& game, int s) {
  return int64_t{game.cash[s]} - game.round_bets[s];
}

} // namespace

int poker_bet_extremes(GameState& game, int which) {
  // Cleared before any branch: only a Hold'em or Omaha call with which != 0 fills it again.
  game.largest_rest = 0;
  if (game.game_id == GAME_DRAW) return dpoker_bet_extremes(game, which);
  if (which == 0) {
    int top = 0;
    for (int s = 0; s < kSeats; ++s) {
      if (game.round_bets[s] > top) top = game.round_bets[s];
      if (game.prev_bets[s] > top) top = game.prev_bets[s];
    }
    return top;
  }
  int smallest = POKER_NO_STACK;
  for (int s = 0; s < kSeats; ++s) {
    if (game.seat_out[s] != 0 || game.folded[s] != 0) continue;
    const int64_t r = rest_of(game, s);
    // A seat with nothing left is passed over, or the smallest stack would be 0 as soon as someone
    // is all in. If no seat qualifies, POKER_NO_STACK comes back.
    if (r <= 0) continue;
    if (r < smallest) smallest = static_cast<int>(r);
    if (r > game.largest_rest) game.largest_rest = static_cast<int>(r);
  }
  return smallest;
}

int dpoker_bet_extremes(GameState& game, int which) {
  if (which == 0) {
    int top = 0;
    for (int s = 0; s < kDrawSeats; ++s) {
      if (game.round_bets[s] > top) top = game.round_bets[s];
    }
    return top;
  }
  int smallest = POKER_NO_STACK;
  for (int s = 0; s < kDrawSeats; ++s) {
    if (game.seat_out[s] != 0 || game.folded[s] != 0) continue;
    const int64_t r = rest_of(game, s);
    if (r > 0 && r < smallest) smallest = static_cast<int>(r);
  }
  return smallest;
}

int holdem_max_bet(GameState& game) {
  // Stacks and pots of a large tournament make products beyond 32 bits: work in 64.
  int64_t a = POKER_NO_STACK;
  // Unlike poker_bet_extremes, this takes seats with nothing left into account, so a can drop to 0
  // here; the big blind floor below lifts it again.
  for (int s = 0; s < kSeats; ++s) {
    if (game.folded[s] == 0 && rest_of(game, s) < a) a = rest_of(game, s);
  }

  const int structure = game.bet_structure;
  const bool as_limit =
      game.bet_structures_on == 0 || (structure != kPotLimit && structure != kNoLimit);
  const int64_t human_rest = rest_of(game, kHuman);
  int64_t c;
  if (game.bet_structures_on == 0) {
    c = game.raise_cap;
  } else if (as_limit) {
    // Limit bets and raises are the street's fixed step: the cap counts raises, not chips.
    c = game.poker_street < 2 ? game.big_blind : 2 * int64_t{game.big_blind};
  } else if (structure == kNoLimit) {
    // With 700 chips left the middle case gives 2 * 600 / 3 = 400.
    if (game.allin_info[kHuman][1] != 0)
      c = 2 * a / 3;
    else if (human_rest > 300)
      c = 2 * (human_rest - 100) / 3;
    else
      c = 3 * a / 7;
  } else {
    // The pot after the human's call: facing 40 into 100, a raise of 140 at most.
    c = holdem_structure_max_raise(game, kHuman);
  }

  const int64_t top = poker_bet_extremes(game, 0);
  if (game.table_phase > 9 && (structure == kPotLimit || structure == kNoLimit)) {
    if (game.bet_structures_on != 0 || game.cash[kHuman] - top < game.raise_cap) {
      a = game.cash[kHuman] - top;
      if (structure == kNoLimit) c = a;
    }
  }
  // The floor on c lasts to the end, but below table_phase 10 the next block replaces a, so there
  // a stack shorter than the big blind can still limit the result.
  if (a < game.big_blind) a = game.big_blind;
  if (c < game.big_blind) c = game.big_blind;

  if (game.table_phase < 10) {
    a = POKER_NO_STACK;
    for (int s = 0; s < kSeats; ++s) {
      const int64_t left = game.cash[s] - top;
      if (game.folded[s] == 0 && left > 0 && left < a) a = left;
    }
  }

  // Here the largest stack among the computer seats still able to act caps the bet; m == 0 means
  // there is none, and the usual result stands.
  if (game.aux_code == 7) {
    int64_t m = 0;
    for (int s = 0; s < kHuman; ++s) {
      if (game.folded[s] == 0 && game.allin_info[s][0] == 0 && rest_of(game, s) > m)
        m = rest_of(game, s);
    }
    if (m != 0 && m < a && m < c) return static_cast<int>(m);
  }
  const int64_t result = a < c ? a : c;
  return static_cast<int>(result < POKER_NO_STACK ? result : POKER_NO_STACK);
}

int holdem_others_can_act(const GameState& game, int seat) {
  bool any_allin = false;
  bool other_active = false;
  for (int s = 0; s < kSeats; ++s) {
    if (s == seat) continue;
    if (game.allin_info[s][0] != 0)
      any_allin = true;
    else if (game.folded[s] == 0)
      other_active = true;
  }
  return !any_allin || other_active ? 1 : 0;
}

namespace {

bool structured(const GameState& game) {
  return game.bet_structures_on != 0 || game.bet_structure == kLimit;
}

// Same top as poker_bet_extremes for Hold'em and Omaha, but without touching largest_rest, so
// const callers can use it.
int64_t top_of(const GameState& game) {
  int top = 0;
  for (int s = 0; s < kSeats; ++s) top = std::max({top, game.round_bets[s], game.prev_bets[s]});
  return top;
}

int64_t limit_step(const GameState& game) {
  return game.poker_street < 2 ? game.big_blind : 2 * int64_t{game.big_blind};
}

} // namespace

int holdem_raise_cap(const GameState& game) {
  // Only Limit counts the raises of a round; Pot Limit and No Limit allow any number.
  const bool limit = game.bet_structure == kLimit || game.bet_structures_on == 0;
  return limit ? game.raise_cap : 999;
}

bool holdem_cap_reached(const GameState& game) {
  const int cap = holdem_raise_cap(game);
  int bets = 0;
  for (int b : game.bets_this_round) bets += b;
  // A cap of 4 counts the whole table's bets, a smaller one only the human's own; 999 meets
  // neither test.
  return (cap == 4 && bets >= 4) || (cap < 4 && game.bets_this_round[kHuman] >= cap);
}

HoldemRaiseBounds holdem_human_raise_bounds(const GameState& game) {
  const int64_t top = top_of(game);
  const int64_t room = int64_t{game.cash[kHuman]} - top;
  if (room <= 0) return {};
  // Beyond the largest stack that can still answer, a raise would only come back.
  int64_t cover = 0;
  for (int s = 0; s < kHuman; ++s)
    if (game.seat_out[s] == 0 && game.folded[s] == 0 && game.allin_info[s][0] == 0)
      cover = std::max(cover, int64_t{game.cash[s]} - top);
  if (cover <= 0) return {};
  const int64_t least =
      std::max<int64_t>(1, structured(game) ? holdem_min_raise(game) : game.big_blind);
  // A stack that cannot exceed the minimum has one choice, all in. Leaving here also keeps least
  // below room, which std::clamp needs.
  if (room <= least) return {static_cast<int>(room), static_cast<int>(room)};
  int64_t most = holdem_structure_max_raise(game, kHuman);
  // With cash 1000, top 100 and the richest opponent at 400, room is 900 but cover only 300, so No
  // Limit tops out at 300.
  most = std::min(most, std::max(cover, least));
  most = std::clamp(most, least, room);
  return {static_cast<int>(least), static_cast<int>(most)};
}

int holdem_min_raise(const GameState& game) {
  if (game.bet_structure == kLimit) return static_cast<int>(limit_step(game));
  return std::max(game.big_blind, game.last_full_raise);
}

int holdem_structure_max_raise(const GameState& game, int seat) {
  if (!structured(game)) return POKER_NO_STACK;
  if (game.bet_structure == kLimit) return static_cast<int>(limit_step(game));
  if (game.bet_structure != kPotLimit) return POKER_NO_STACK;
  int64_t pot = 0;
  // Bets of 10, 20 and 60 make 90; the seat with 10 in must call 50, so it may raise by 140.
  for (int s = 0; s < kSeats; ++s) pot += std::max(0, game.round_bets[s]);
  const int64_t call = top_of(game) - game.round_bets[seat];
  return static_cast<int>(std::min<int64_t>(pot + std::max<int64_t>(call, 0), POKER_NO_STACK));
}

bool holdem_raise_open(const GameState& game) {
  if (game.bet_structure != kLimit) return true;
  int bets = 0;
  for (int b : game.bets_this_round) bets += b;
  return bets < 4;
}

bool holdem_acted_this_round(const GameState& game, int seat) {
  const int a = game.last_action[seat];
  if (a < 1) return false;
  if (game.poker_street == 0) {
    const int bb = game.big_blind;
    // A posted blind leaves an action code behind without the player having chosen anything. These
    // two tests recognise it by its exact amount and a count of 1, so the blinds keep their right
    // to raise.
    if (a == 10 && game.round_bets[seat] == bb / 2 && game.chips_level[seat] == 1) return false;
    if (a == 20 && game.round_bets[seat] == bb && game.bets_this_round[seat] == 1) return false;
  }
  return true;
}

bool holdem_may_raise(const GameState& game, int seat) {
  if (!holdem_raise_open(game)) return false;
  if (!holdem_acted_this_round(game, seat)) return true;
  // A seat that has acted may raise again only when facing a full raise: with 100 in, a top of 150
  // and a minimum of 100, the missing 50 does not reopen the betting.
  return top_of(game) - game.round_bets[seat] >= holdem_min_raise(game);
}

int holdem_legal_raise(const GameState& game, int seat, long long wanted) {
  const int64_t room = rest_of(game, seat) - (top_of(game) - game.round_bets[seat]);
  if (room <= 0) return 0;
  // The upper bound is lifted to the minimum so that the clamp's limits never cross. The stack is
  // applied last, which lets a short seat go all in for less than the minimum.
  int64_t a = std::clamp<int64_t>(
      wanted, holdem_min_raise(game),
      std::max<int64_t>(holdem_min_raise(game), holdem_structure_max_raise(game, seat)));
  if (game.bet_structure == kLimit && structured(game)) a = limit_step(game);
  return static_cast<int>(std::min(a, room));
}

void holdem_note_raise(GameState& game, int amount) {
  // An all-in below the minimum leaves the old step in force: with a minimum of 100, a raise of 60
  // changes nothing, while 250 makes 250 the next minimum.
  if (amount >= holdem_min_raise(game)) game.last_full_raise = amount;
}
