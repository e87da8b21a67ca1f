// How much a computer seat opens or raises, and putting the chips in.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "poker/holdem/holdem_ai.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// Settles how much a computer seat puts in when it opens or raises, and books it. Both entry
// points start from the seat's planned bet, a target that includes `base`, and bend it by hand
// strength, chance and stack sizes before rounding and bounding it. The result then passes through
// the betting structure into round_bets, and the labels, chips and turn flags follow from that. A
// seat that may not raise is handed to holdem_computer_call before either routine changes the
// state. Steps communicate through the game state, so the order of reads and writes matters.
constexpr int kNoLimit = 3;

// The human's Check/Call button, as the seat's raise leaves it; at the Limit table the blinds
// line above it goes with it, as the table's repaint lays them.
void draw_call_button(GameState& game) {
  draw_picture(game, 763, 250, 200, 0);
  holdem_draw_blinds_line(game);
}

// The seat holds the best hand still in play. `choose` is the opener's version: draws only
// count there once made (above 1000).
int strongest_hand(const GameState& game, int s, bool choose) {
  const int P = game.pairs.score[s], S = game.straights.score[s], F = game.flushes.score[s];
  int V = P;
  if (S > 1000) V = S;
  if (choose ? F > 1000 : F > V) V = F;
  for (int k = 0; k < kAllSeats; ++k) {
    const bool allin = holdem_all_in(game, k);
    if (!(game.folded[k] == 0 || allin)) continue;
    // An all-in seat counts even if its folded flag is set, but only when it has put in more than
    // this seat. Equal scores do not beat V, and callers test the result only against 0.
    if (allin && game.round_bets[k] <= game.round_bets[s]) continue;
    const int pk = game.pairs.score[k], sk = game.straights.score[k], fk = game.flushes.score[k];
    const bool above = choose ? ((fk > V && fk > 1000) || (sk > V && sk > 1000) || pk > V)
                              : (fk > V || sk > V || pk > V);
    if (above) return 0;
  }
  return V;
}

// Q scaled by the table's average stack against the starting cash.
int64_t by_stacks(const GameState& game, int64_t q, int factor) {
  const int64_t cash0 = std::max(holdem_starting_stake(game), 1);
  // Multiplies before dividing to keep the fraction: 200 at factor 3, with an average stack of
  // 1500 and starting cash of 1000, gives 900. The floor of 1 on cash0 prevents a division by
  // zero.
  return q * factor * game.average_stack / cash0;
}

int64_t escalate_late(const GameState& game, int64_t Q, int base, int cap, int t2) {
  // A higher t2 pushes q towards 8, where the bet stays as it is. With t2 at 6, a draw of 1 gives
  // 4 and bets the cap, while a draw of 5 gives 8 and changes nothing.
  const int q = holdem_random(8) + t2 / 2;
  if (q >= 8) return Q;
  if (q / 2 == 2) return int64_t{base} + cap;
  return by_stacks(game, Q, q / 2 == 1 ? 3 : 2);
}

int blinds_times(int q) {
  // Not a rising scale: 4 and 5 give two blinds, 2 and 3 give three, and other values give one.
  return q / 2 == 2 ? 2 : (q / 2 == 1 ? 3 : 1);
}

void display_rounding(GameState& game, int s, int64_t& Q, int base, int cap) {
  // A bet of exactly the cap is exempt, so rounding cannot pull it below the limit. Raises under
  // 70 are also left as they are.
  if (game.bet_structure != 1 && Q != int64_t{base} + cap) {
    const int64_t R = Q - base;
    if (R >= 70 && R <= 125)
      Q = base + 100;
    else if (R >= 126 && R <= 170)
      Q = base + 150;
    else if (R >= 171 && R <= 4999)
      Q = base + R / 100 * 100;
    else if (R >= 5000)
      Q = base + R / 1000 * 1000;
  }
  poker_bet_extremes(game, 1);
  const int largest = game.largest_rest;
  // Tops the bet up when it is already close to the largest rest: 1300 against 1400 gives 13 and
  // becomes 1400, while 1290 gives 11 and stays. Q < largest also keeps the divisor above zero.
  if (largest <= game.cash[s] && Q < largest && Q / (largest - Q) > 12) Q = largest;
}

int64_t rest_of(const GameState& game, int s) {
  return int64_t{game.cash[s]} - game.round_bets[s];
}

// A push puts in what the shortest stack in play can answer, or the seat's whole rest.
void push(GameState& game, int s, int64_t& Q, int base, int small) {
  game.raise_seen = 1;
  ++game.raise_marks[s];
  const int64_t rest = rest_of(game, s);
  Q = base + (small < rest ? small : rest);
}

// The push's stack ratios; a seat with nothing behind has no ratio and simply goes all-in.
bool stack_push(const GameState& game, int s, bool pot_needs_no_limit) {
  const int64_t rest = rest_of(game, s);
  if (rest <= 0) return true;
  // Whole-number division makes this "at least three times": 900 in against 300 behind pushes, 899
  // does not. The pot test below likewise needs five times the rest.
  if (game.round_bets[s] / rest > 2) return true;
  return game.pot / rest > 4 && (!pot_needs_no_limit || game.bet_structure == kNoLimit);
}

bool no_limit(const GameState& game) {
  // With the structures switched off this holds even for bet_structure 1, which structure_raise
  // still sends through the legal raise.
  return game.bet_structure == kNoLimit || game.bet_structures_on == 0;
}

// The raise a seat makes within the betting structure; under No Limit also a short rest
// goes in with it, as every size is allowed there.
int64_t structure_raise(const GameState& game, int s, int64_t a) {
  if (game.bet_structures_on == 0 && game.bet_structure != 1) return a;
  return holdem_legal_raise(game, s, a);
}

void store(GameState& game, int s, int64_t Q) {
  // Clamped while still 64 bits wide, so the narrowing to int cannot wrap. Streets 0 and 1 share
  // one plan and later streets another; planned() must use the same split.
  const int64_t clamp = Q > POKER_NO_STACK ? POKER_NO_STACK : (Q < 0 ? 0 : Q);
  (game.poker_street < 2 ? game.planned_bet[s] : game.planned_bet_late[s]) =
      static_cast<int>(clamp);
}

int64_t planned(const GameState& game, int s) {
  return game.poker_street < 2 ? game.planned_bet[s] : game.planned_bet_late[s];
}

} // namespace

int holdem_round_bet(int a) {
  if (a < 50) return 50;
  if (a < 150) return 100;
  if (a < 180) return 150;
  if (a < 200) return 200;
  const int h = a / 100 * 100;
  const int m = a % 100;
  // From 500 up, the step to the half hundred comes sooner: 249 gives 200 and 250 stays, but 520
  // gives 500 and 521 gives 550. A remainder of 80 or more goes to the next hundred.
  const int low = a < 500 ? 49 : 20;
  if (m <= low) return h;
  if (m < 80) return h + 50;
  return h + 100;
}

void holdem_choose_raise(GameState& game, int s, int, int, int, int base) {
  if (game.game_id == GAME_DRAW) return;
  if (!holdem_may_raise(game, s) || holdem_legal_raise(game, s, 0) <= 0) {
    holdem_computer_call(game, s);
    return;
  }
  const int street = game.poker_street;
  const int bb = game.big_blind;
  const int t2 = holdem_tactic(game);
  const int P = game.pairs.score[s], S = game.straights.score[s], F = game.flushes.score[s];
  const int bs = holdem_board_score(game);
  const int x = holdem_anchor_x(game, s), y = holdem_anchor_y(s);
  const int cap = holdem_max_bet(game);
  const int V = strongest_hand(game, s, true);
  // Must be read before bet_made is set on the next line; the choice between the opening and
  // raising labels depends on it.
  const bool opening = game.bet_made == 0;
  game.bet_made = 1;
  const int64_t avg = game.average_stack;
  const int64_t cash0 = std::max(holdem_starting_stake(game), 1);
  int64_t Q = planned(game, s);

  if (game.bet_structure == 1) {
    Q = base + (street < 2 ? bb : 2 * bb);
  } else {
    const int64_t unit = int64_t{bb} * avg / cash0;
    // Reins in a large plan while little is at stake. With a unit of 40, a planned raise of 400
    // qualifies if the seat has under 240 in and the pot is under 600. A q below the limit then
    // cuts it to one, two or three units.
    if (Q - base > 8 * unit && game.opener_mark[s] == 0 && game.round_bets[s] < 6 * unit &&
        game.pot < 15 * unit) {
      int q, limit;
      bool boost;
      if (street < 2) {
        q = holdem_random(9) + t2 / 3;
        limit = 9;
        boost = (street != 0 && P - game.board_pair_scores[0] > 100) || (street == 0 && P > 500) ||
                (F > 1000 && S > 1000);
      } else {
        q = holdem_random(8) + t2 / 2;
        limit = 8;
        boost = P - bs > 200 || F > 1000 || S > 1000;
      }
      // Good hands enlarge q so that the large plan survives more often: at t2 8, a q of 5 becomes
      // 10 and passes the limit, where unboosted it would cut the raise to two units.
      if (boost) q = t2 < 4 ? q * 4 / 3 : (t2 < 7 ? q * 3 / 2 : q * 2);
      if (q < limit) Q = base + int64_t{bb} * avg * blinds_times(q) / cash0;
    }
    const int64_t R = Q - base;
    const bool strong = V != 0 || (R > 0 && (game.round_bets[s] / R > 4 || game.pot / R > 10));
    if (strong && (street >= 2 || t2 > 1)) {
      if (street < 2) {
        // Here a higher t2 makes escalation likelier, the reverse of escalate_late. At t2 10 the
        // draw gets 4 added: 0 gives the cap, 3 doubles Q, and 4 reaches 8 and leaves it alone.
        const int q = holdem_random(8) + (18 - t2) / 2;
        if (q < 8) Q = q / 2 == 2 ? int64_t{base} + cap : (q / 2 == 1 ? 3 * Q : 2 * Q);
      } else {
        Q = escalate_late(game, Q, base, cap, t2);
      }
    }
    Q = holdem_round_bet(static_cast<int>(Q > POKER_NO_STACK ? POKER_NO_STACK : Q));
    int64_t r = Q - base;
    if (r > cap) Q = base + cap;
    // Comes after the cap, so the big blind wins if the cap is smaller.
    if (Q - base < bb) Q = base + bb;
    r = Q - base;
    // Moves the raise up to the next hundred, 250 to 300 for example; the test against the cap
    // ensures the result stays below it.
    if (r + 100 < cap && r > 100) Q = base + r / 100 * 100 + 100;
  }

  const int small = poker_bet_extremes(game, 1);
  const int r = t2 < 2 ? 30 : holdem_random((34 - t2) / 2);
  const int64_t rest = rest_of(game, s);
  const int64_t twentieth = game.cash[s] / 20;
  // With street 3 and no bet yet this round, draws 0 to 2 pass; one earlier bet adds 3 and even 0
  // fails. The stack must also exceed `small` by less than a twentieth of the seat's cash.
  const bool nerve = r - street + 3 * game.bets_this_round[s] < 0 && street != 0 &&
                     game.allin_count == 0 && game.bet_structure == kNoLimit && twentieth < rest &&
                     twentieth < small && rest - small < twentieth;
  if (nerve || stack_push(game, s, false)) push(game, s, Q, base, small);

  draw_call_button(game);
  // The seat thinks before it bets: the table still shows its bet before.
  holdem_quiet_pause(game, 7);
  const int top = holdem_top_bet(game);
  // Matches the top bet first, so the rest_of calls below measure what is left after calling.
  game.round_bets[s] = top;
  display_rounding(game, s, Q, base, cap);
  if (bb <= rest_of(game, s) && Q - base < bb) Q = base + bb;
  int64_t a = structure_raise(game, s, (Q - base) / 10 * 10);
  game.round_bets[s] = static_cast<int>(top + a < POKER_NO_STACK ? top + a : POKER_NO_STACK);
  game.street_raise_size = static_cast<int>(a);
  const int64_t left = rest_of(game, s);
  // Sweeps in a remainder too small to play on: with a big blind of 20 and cash of 1000, a bet of
  // 970 leaves 30, under 40, and becomes 1000.
  if (left > 0 && left < 2 * bb && no_limit(game)) {
    Q += left;
    a = (Q - base) / 10 * 10;
    game.street_raise_size = static_cast<int>(a);
    game.round_bets[s] = game.cash[s];
  }
  if (game.cash[s] <= game.round_bets[s]) {
    game.raise_seen = 1;
    game.raise_marks[s] = 1;
  }
  store(game, s, Q);
  holdem_set_bet_text(game, s, a);
  ++game.bets_this_round[s];
  draw_call_button(game);
  holdem_seat_chips(game, x - 12, y - 7, s);
  poker_draw_nameplate(game, s);
  game.deal_no = s;

  const bool allin = game.cash[s] <= game.round_bets[s];
  if (game.raise_marks[s] == 0 || !allin) {
    // Before the flop the blinds have opened: the first bet on them is a raise.
    const bool opens = opening && game.poker_street != 0;
    if (opening || a > 0) holdem_draw_action_label(game, s, opens ? 0 : 1, static_cast<long>(a));
  } else {
    holdem_draw_action_label(game, s, 6);
    game.allin_flag = 1;
  }
  // Tests the previous action, so it has to run before last_action is overwritten below.
  if (game.last_action[s] < 5) ++game.raises;
  if (!allin) {
    game.action_sound = 10;
    game.last_action[s] = 10;
  } else {
    ++game.allin_count;
    game.round_bets[s] = game.cash[s];
    holdem_set_all_in(game, s);
    game.action_sound = 0;
  }
  // The raise is what the seat put in over the top bet, its all-in rest included: an all-in
  // of at least a full raise is one.
  holdem_note_raise(game, game.round_bets[s] - top);
  game.last_raiser = s;
  // Every other unfolded seat must answer the new bet, so its turn is reopened, while this seat's
  // own is closed.
  for (int k = 0; k < kAllSeats; ++k)
    if (k != s && game.folded[k] == 0) game.to_act[k] = 1;
  game.to_act[s] = 0;
  if (street == 3) {
    holdem_status_update(game);
    poker_draw_status(game, 0);
    holdem_quiet_pause(game, 5);
  }
}

void holdem_computer_raise(GameState& game, int s, int, int, int kind, int base) {
  const int street = game.poker_street;
  const int bb = game.big_blind;
  const int t2 = holdem_tactic(game);
  const int P = game.pairs.score[s], S = game.straights.score[s], F = game.flushes.score[s];
  const int bs = holdem_board_score(game);
  const int x = holdem_anchor_x(game, s), y = holdem_anchor_y(s);
  // A base below the big blind is treated as nothing, so the raise is then measured from zero.
  if (base < bb) base = 0;
  if (!holdem_may_raise(game, s) || holdem_legal_raise(game, s, 0) <= 0) {
    holdem_computer_call(game, s);
    return;
  }
  const int cap = holdem_max_bet(game);
  const int V = strongest_hand(game, s, false);
  game.last_raiser = s;
  ++game.bets_this_round[s];
  game.bet_made = 1;
  int64_t Q = planned(game, s);

  if (game.opener_mark[s] == 0 && Q - base > 6 * bb) {
    int q = holdem_random(12);
    const bool boost = street < 2 ? ((street != 0 && P - game.board_pair_scores[0] > 100) ||
                                     (street == 0 && P > 500) || (F > 1000 && S > 1000))
                                  : (P - bs > 200 || F > 1000 || S > 1000);
    // Doubling q makes a good hand likelier to keep its large plan: before street 2, a q of 5 cuts
    // it to two big blinds, while 10 leaves it.
    if (boost) q *= 2;
    if (q < (street < 2 ? 8 : 7)) Q = base + int64_t{blinds_times(q)} * bb;
  }
  if (street >= 2 && holdem_sum_bets_this_round(game) > 1 && holdem_random(12) < 8)
    game.planned_bet[s] = base + cap;
  int64_t R = Q - base;
  if (V != 0 || (R > 0 && (game.round_bets[s] / R > 4 || game.pot / R > 10)))
    Q = escalate_late(game, Q, base, cap, t2);
  Q = holdem_round_bet(static_cast<int>(Q > POKER_NO_STACK ? POKER_NO_STACK : Q));
  if (Q - base > cap) Q = base + cap;
  if (Q - base < bb) Q = base + bb;
  // Comes after the other sizing so that Limit's fixed raise replaces it: one big blind before
  // street 2, two from there on.
  if (game.bet_structure == 1) Q = base + (street < 2 ? bb : 2 * bb);

  const int small = poker_bet_extremes(game, 1);
  const int r = holdem_random(12);
  const int64_t rest = rest_of(game, s);
  const int64_t tenth = game.cash[s] / 10;
  // bets_this_round already includes this raise, hence the minus one.
  const bool nerve = r - street + 3 * (game.bets_this_round[s] - 1) < 0 && street != 0 &&
                     game.allin_count == 0 && game.bet_structure == kNoLimit && tenth < rest &&
                     tenth < small && rest - small < tenth;
  if (nerve || stack_push(game, s, true)) push(game, s, Q, base, small);

  draw_call_button(game);
  holdem_quiet_pause(game, 10);
  display_rounding(game, s, Q, base, cap);
  const int top = holdem_top_bet(game);
  int64_t a = structure_raise(game, s, (Q - base) / 10 * 10);
  game.round_bets[s] = static_cast<int>(top + a < POKER_NO_STACK ? top + a : POKER_NO_STACK);
  game.street_raise_size = static_cast<int>(a);
  int64_t left = rest_of(game, s);
  if (left > 0 && left < 2 * bb && no_limit(game)) {
    Q += left;
    a = (Q - base) / 10 * 10;
    game.street_raise_size = static_cast<int>(a);
    game.round_bets[s] = game.cash[s];
  }
  const size_t used = std::strlen(game.text_buf);
  std::snprintf(game.text_buf + used, sizeof game.text_buf - used, "%lld",
                static_cast<long long>(a));
  holdem_set_bet_text(game, s, a);
  draw_picture(game, 745, x - 12, y - 7, 0);
  // Kind 1 commits everything the seat has left. The all-in test must follow this, since
  // round_bets changes here.
  if (kind == 1 && no_limit(game)) {
    left = rest_of(game, s);
    Q += left > 0 ? left : 0;
    a = (Q - base) / 10 * 10;
    holdem_set_bet_text(game, s, a);
    game.street_raise_size = static_cast<int>(a);
    game.round_bets[s] = game.cash[s];
  }
  store(game, s, Q);
  const bool allin = game.cash[s] <= game.round_bets[s];
  if (allin) {
    // Trims a bet that ran past the seat's cash, so that the raise noted below is what it could
    // really put in.
    game.round_bets[s] = game.cash[s];
    holdem_set_all_in(game, s);
    ++game.allin_count;
  }
  holdem_note_raise(game, game.round_bets[s] - top);
  holdem_seat_chips(game, x - 12, y - 7, s);
  game.deal_no = s;
  if (a > 0) {
    if (allin) {
      holdem_draw_action_label(game, s, 6);
    } else {
      holdem_draw_action_label(game, s, 1, static_cast<long>(a));
    }
  }
  game.action_sound = 20;
  game.last_action[s] = 20;
  for (int k = 0; k < kAllSeats; ++k) {
    if (k != s && game.folded[k] == 0) {
      game.to_act[k] = 1;
      ++game.reopen_count[k];
    }
  }
  poker_draw_nameplate(game, s);
  game.to_act[s] = 0;
}
