// A computer seat's planned bet for the street and the choice of what it does with it.
#include "poker/holdem/holdem_ai.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

int plus_units(int base, double units, double unit) {
  // The fraction is cut off: 100 plus 5 units of 12.5 gives 162.
  return static_cast<int>(base + units * unit);
}

// A1: the size a hand of this strength plans before the turn.
int base_tier_early(const GameState& game, int plan, int P, int S, int F, int O, double U, int M) {
  // Tests run from the strongest hand down, and in most tiers the addition shrinks as the others'
  // plans O grow against the starting stake. The first test takes Hold'em pairs above 1499 but
  // Omaha ones only above 1599, so the next pair tier serves Omaha alone.
  const int g = game.game_id == GAME_HOLDEM ? 1 : 2;
  const int ic = holdem_starting_stake(game);
  if (F > 1599 || S > 1599 || P > 100 * g + 1399) return plan + M;
  if (F > 599 || S > 599)
    return ic / 5 > O ? plus_units(plan, 15, U) : (ic / 3 < 300 ? plus_units(plan, 8, U) : plan);
  // With a starting stake of 1000, others' plans of 150 are below 250 and give 18 units; 300 is
  // below 400 and gives 10; 400 or more leaves the plan as it was.
  if (P > 1499)
    return ic / 4 > O ? plus_units(plan, 18, U) : (2 * ic / 5 > O ? plus_units(plan, 10, U) : plan);
  if (P > 1099)
    return ic / 8 > O ? plus_units(plan, 10, U) : (ic / 6 > O ? plus_units(plan, 5, U) : plan);
  if (P > 899)
    return ic / 18 > O ? plus_units(plan, 5, U) : (ic / 10 > O ? plus_units(plan, 2, U) : plan);
  // The base here is 0 and not the plan, so a weak hand loses what it had planned before and
  // starts again at two units or nothing.
  return ic / 25 > O || (g == 1 && P > 199) ? plus_units(0, 2, U) : 0;
}

// A1': the same on turn and river.
int base_tier_late(const GameState& game, int plan, int P, int S, int F, int O, double U, int T) {
  const int ic = holdem_starting_stake(game);
  if (F > 1599 || S > 1599) return plus_units(plan, 20, U);
  if (F > 599 || S > 599)
    return ic / 9 > O ? plus_units(plan, 12, U) : (ic / 5 > O ? plus_units(plan, 6, U) : plan);
  if (P > 1499)
    return ic / 7 > O ? plus_units(plan, 14, U) : (ic / 4 > O ? plus_units(plan, 8, U) : plan);
  if (P > 1099)
    return ic / 16 > O ? plus_units(plan, 10, U) : (ic / 9 > O ? plus_units(plan, 5, U) : plan);
  // This tier is tied to the seat's own threshold, so the pair score that earns an addition moves
  // with the number of live seats and the caution.
  if (P > T + 300)
    return ic / 30 > O ? plus_units(plan, 5, U) : (ic / 15 > O ? plus_units(plan, 2, U) : plan);
  const bool texas = game.game_id == GAME_HOLDEM;
  return texas && P > 50 * game.poker_street + 199 ? plus_units(0, 2, U) : 0;
}

// Keeps a pre-flop plan if the seat's mood w or its pair is strong enough for the raises so far.
// In Hold'em w = 6 with P = 320 passes when nobody has raised, but fails after one raise, which
// asks for w above 6 or P above 608.
bool entry_filter_keeps(const GameState& game, int w, int P, int F) {
  const int n = game.raises;
  if (game.game_id == GAME_HOLDEM) {
    if (n <= 0) return w > 7 || (w > 5 && P > 300) || P > 399;
    if (n == 1) return w > 9 || (w > 6 && P > 206) || P > 608;
    return (w > 10 && P > 399) || P > 610;
  }
  if (n <= 0) return w > 9 || (w > 6 && P > 399) || P > 609 || (F > 300 && P > 300);
  if (n == 1) return w > 13 || (w > 10 && P > 399) || P > 610;
  return (w > 11 && P > 609) || P > 612;
}

// The quiet check or call of a seat that plays actively but does not raise.
void check_or_call(GameState& game, int s, int x, int y, int top) {
  draw_picture(game, 745, x - 12, y - 7, 0);
  const int cell = game.allin_info[s][1] != 0 ? 6 : (game.bet_made != 0 ? 2 : 3);
  holdem_draw_action_label(game, s, cell);
  // Remembered so that chips and nameplate are redrawn only when money went in; a check leaves
  // them alone.
  const int before = game.round_bets[s];
  // A call that would take the whole stack is capped at cash and becomes an all-in, and
  // last_action is left as it was.
  if (top >= game.cash[s]) {
    ++game.allin_count;
    game.round_bets[s] = game.cash[s];
    holdem_set_all_in(game, s);
    game.action_sound = 0;
  } else {
    game.action_sound = 1;
    game.last_action[s] = 1;
    if (game.bet_made != 0) {
      // A call is recorded as 5 and a check as 1. Other seats take values above 1 as a sign of
      // betting, so a check does not count as pressure.
      game.last_action[s] = 5;
      game.round_bets[s] = top;
    }
  }
  // What a call puts in goes down at once, with the plate's Total: a call that closes the
  // street leaves the seat as a repaint draws it.
  if (game.round_bets[s] != before) {
    holdem_seat_chips(game, x - 12, y - 7, s);
    poker_draw_nameplate(game, s);
  }
  game.to_act[s] = 0;
}

int caution_cut(int c) {
  // The cut grows in steps with caution and is taken from the raise strength R when the seat faces
  // a bet.
  return c < 3 ? 2 : c < 6 ? 6 : c < 11 ? 12 : c < 16 ? 20 : 40;
}

void weak_branch(GameState& game, int s, SeatAssessment& a, int& plan, int street_code, int pos) {
  const bool texas = game.game_id == GAME_HOLDEM;
  const int street = game.poker_street;
  const int P = game.pairs.score[s], S = game.straights.score[s], F = game.flushes.score[s];
  const int O = a.others_plans, prior = a.prior_plan, C = a.caution;
  const int ic = holdem_starting_stake(game);
  const int x = a.x, y = a.y;

  // With no pair and no draw before the flop there is nothing to weigh, so the seat only answers
  // whether others have plans.
  if (street == 0 && P <= (texas ? 1 : 0) && F <= 199 && S <= 199) {
    if (O == 0)
      holdem_act_unopened(game, s, y, x, prior);
    else
      holdem_act_continue(game, s, y, x, prior);
    return;
  }
  if (P < 499 && !(street < 2 && (F > 399 || S > 399))) {
    if (O == 0) {
      int threat = 0;
      for (int k = 0; k < kAllSeats; ++k) {
        if (k == s) continue;
        const int pk = game.pairs.score[k], fk = game.flushes.score[k],
                  sk = game.straights.score[k];
        if (!(pk > 200 || fk > 1000 || sk > 1000)) continue;
        // Each strong hand elsewhere makes a bluff less likely, and only its first matching kind
        // counts: a pair score of 320 adds 5, a flush above 1000 adds 24.
        threat += fk > 1000 ? 24 : sk > 1000 ? 23 : pk > 400 ? 10 : pk > 300 ? 5 : 2;
      }
      const int G = pos * pos - threat;
      const int style1 = game.profiles[s].style1;
      const int dice = holdem_random(10) + 1;
      int V = style1 * dice;
      if (street >= 1 && C != 0) V -= C < 3 ? 3 : C < 6 ? 7 : C < 11 ? 16 : C < 16 ? 38 : 60;
      // Late position and a bold style can carry a weak hand into a raise. At distance 5 with a
      // threat of 5, G is 20; style1 6 times dice 8 is 48, less 7 for a caution of 4 gives 41, and
      // 61 just passes. More than 80 must also be left behind.
      if (V + G > 60 && game.cash[s] - game.round_bets[s] > 80) {
        const int r = holdem_random(5);
        // The size depends on style and dice without the caution cut: a product above 30 bets in
        // units, a lower one gets there mainly through position and bets a small flat amount.
        if (style1 * dice > 30) {
          const int early[3] = {3, 5, 10}, late[3] = {5, 10, 14};
          const int i = r < 2 ? 0 : (r < 4 ? 1 : 2);
          plan = plus_units(prior, street < 2 ? early[i] : late[i], a.bet_unit);
        } else {
          plan = 10 * r + prior + 10;
        }
        const int ext1 = poker_bet_extremes(game, 1);
        if (plan - prior > ext1) plan = prior + ext1;
        holdem_choose_raise(game, s, y, x, street_code, prior);
        // Mark 2 records an opening made with a weak hand. Like mark 1 it halves the threshold on
        // later streets when caution allows, and it gives a late follow-up bet a wider chance.
        game.opener_mark[s] = 2;
      } else {
        holdem_act_unopened(game, s, y, x, prior);
      }
    } else if ((game.street_raise_size == 0 || game.bet_made == 0) && street >= 1) {
      holdem_act_unopened(game, s, y, x, prior);
    } else if (O < ic / 30) {
      holdem_act_facing_bet(game, s, y, x, prior);
    } else {
      holdem_act_continue(game, s, y, x, prior);
    }
  }
  // Hands too strong for the block above come straight here. The others arrive after it and act
  // again only if the seat still has to act or its last action is -1.
  if (game.last_action[s] == -1 || game.to_act[s] == 1) {
    if (O == 0)
      holdem_act_unopened(game, s, y, x, prior);
    else if (O < ic / 10)
      holdem_act_facing_bet(game, s, y, x, prior);
    else
      holdem_act_continue(game, s, y, x, prior);
  }
}

} // namespace

void holdem_plan_and_act(GameState& game, int s, SeatAssessment& a) {
  const bool texas = game.game_id == GAME_HOLDEM;
  const int g = texas ? 1 : 2;
  const int street = game.poker_street;
  const int bb = game.big_blind;
  const int bs = holdem_board_score(game);
  // These copies are taken after holdem_assess_seat has cut the scores, so that call must come
  // first in the same turn; threshold, caution and prior plan come from it too.
  const int P = game.pairs.score[s], S = game.straights.score[s], F = game.flushes.score[s];
  const int T = a.threshold;
  int C = a.caution;
  const int O = a.others_plans;
  const double U = a.bet_unit;
  const int prior = a.prior_plan;
  const int ic = holdem_starting_stake(game);
  const int cap = game.driver_cap;
  const int M = game.driver_max_bet;
  const int top = holdem_top_bet(game);
  const int nb = holdem_sum_bets_this_round(game);
  const int pos = holdem_dealer_distance(game, s);
  const int h0 = holdem_pocket_rank(game, s, 0), h1 = holdem_pocket_rank(game, s, 1);
  const int x = a.x, y = a.y;
  // Streets 0, 1, 2 and 3 become codes 0, 1, 3 and 4, the numbering passed to holdem_choose_raise.
  const int street_code = street < 2 ? street : street + 1;
  const OpponentProfile& prof = game.profiles[s];
  // A reference into the game's table, so each change is at once part of what later seats sum up
  // as others' plans.
  int& plan = street < 2 ? game.planned_bet[s] : game.planned_bet_late[s];

  // A made flush or straight plays whatever the pair threshold says, except when T is 1000, the
  // mark that no other seat can act.
  const bool active = P > T || (F > 599 && T != 1000) || (S > 599 && T != 1000) ||
                      (!texas && street == 0 && a.omaha_draw < 4 && (F > 300 || P > 300));
  if (!active) {
    weak_branch(game, s, a, plan, street_code, pos);
    return;
  }

  // A. The planned bet.
  plan = street < 2 ? base_tier_early(game, plan, P, S, F, O, U, M)
                    : base_tier_late(game, plan, P, S, F, O, U, T);
  // Values up to 6 replace the tier's size, so the wider Omaha ranges keep the tier more often.
  // The draw is used again below for the size of an opener's follow-up bet.
  const int r1 = texas ? holdem_random(10) : holdem_random(street < 2 ? 30 : 20);
  if (r1 <= 6) {
    static const int early[7] = {2, 5, 8, 10, 14, 20, 3};
    static const int late[7] = {2, 5, 14, 8, 10, 3, 20};
    // The chosen size starts from the prior plan, so what the tier added is dropped and not
    // stacked.
    plan = plus_units(prior, street < 2 ? early[r1] : late[r1], U);
  } else if (!texas && street == 0) {
    plan = r1 < 15 ? plus_units(prior, 1, U) : prior;
  }
  const int ext1 = poker_bet_extremes(game, 1);
  if (street < 2) {
    if (plan > bb && game.cash[s] < ic / 10 && plan > prior) plan = prior + bb;
  } else if (plan > bb && (game.cash[s] < ic / 10 || ext1 < ic / 7) && plan > prior) {
    // On the turn and river a small bet extreme also cuts the plan to one big blind, not just a
    // seat down to a tenth of the starting stake.
    plan = prior + bb;
  }
  // A seat that opened earlier keeps betting: with moderate caution a plan under one and a half
  // big blinds is replaced by 5, 10 or 14 units.
  if (street >= 1 && C < 20 && game.opener_mark[s] != 0 && plan < 3 * bb / 2)
    plan = plus_units(prior, r1 < 4 ? 5 : (r1 < 7 ? 10 : 14), U);
  // In Limit the sizes chosen above give way to a fixed step of one big blind, or two from the
  // turn on.
  if (game.bet_structure == 1) plan = prior + (street < 2 ? bb : 2 * bb);
  // When matching the top bet already takes the whole stack, a plan of 0 leaves nothing to add,
  // and the seat ends among those that do not raise.
  if (street >= 2 && top >= game.cash[s]) plan = 0;
  const int r2 = holdem_random(10);
  // Large early plans are usually trimmed. With a unit of 10 and no prior plan, 140 becomes 50 on
  // a draw of 2 and 30 on a draw of 6; before the flop only a 9 keeps it.
  if (plan > plus_units(prior, 5, U) && ((street == 0 && r2 < 9) || (street == 1 && r2 < 8)))
    plan = plus_units(prior, r2 < 3 ? 5 : 3, U);
  game.text_buf[0] = '\0';
  int last_draw = r2;
  if (street >= 2 && game.opener_mark[s] != 0 && game.planned_bet_late[s] == 0 && O == 0 &&
      C < 16 - 4 * g) {
    const int r3 = holdem_random(10);
    last_draw = r3;
    // From the turn on, plan refers to this same entry, so the follow-up size shows in the
    // increase computed below. A draw of 4 gives 10 units. A weak opener, mark 2, also bets on 7
    // and 8.
    if (r3 < 7 || (r3 < 9 && game.opener_mark[s] == 2))
      game.planned_bet_late[s] =
          game.bet_structure == 1 ? 2 * bb : plus_units(prior, 2 * (r3 + 1), U);
  }
  if (street == 0 && (P > 199 || (!texas && (F > 300 || P > 300)))) {
    const int w = holdem_random(5) + prof.style2;
    if (entry_filter_keeps(game, w, P, F)) {
      // last_draw decides below whether V is drawn at all: that happens only when it is larger
      // than P, so 50 or 0 means no resistance for a pair above 199.
      last_draw = 50;
    } else {
      game.planned_bet[s] = 0;
      last_draw = 0;
    }
  }
  // Fixed here on purpose of the tests below: later limits change plan but not inc, which keeps
  // the size first wanted.
  const int inc = plan - prior;

  // B1. Taking the initiative.
  if (O == 0 && (street < 2 || game.planned_bet_late[s] != 0)) {
    int q = 0;
    // A strong pair adds to the position bonus, which lowers the bar for raising. On the flop at
    // distance 3 with P = 750, q is 5 and pf is 11; a caution of 7 turns V into 25, which beats 25
    // - 11 = 14.
    if (P > 699 && P < 1000) q = pos == 5 ? 9 : (pos == 4 ? 7 : pos + 2);
    int pf = pos == 5 ? 5 : 2 * pos + q;
    int V = 50;
    // The second test guards the division, since caution can be negative and C = -7 would make the
    // divisor zero.
    if (street >= 1 && C != 0 && C + 7 != 0) V = 7 * V / (C + 7);
    if (street == 3 && C == 0) V = 26;
    if (game.bet_structure > 1 && V > 15 - pf && inc > M) {
      // A maximum below the big blind allows no proper bet, so V is dropped; otherwise the
      // increase is held to the maximum.
      if (M < bb)
        V = 0;
      else
        plan = prior + M;
    }
    if (top + game.planned_bet[s] - prior > game.cash[s] - bb) V = 0;
    if (game.allin_count != 0 && game.cash[s] <= top + plan - prior) pf = 0;
    if (street >= 1 && game.play_interest[s] != 0) {
      int k = 0;
      // High first cards take part of the interest bonus back as bets and live seats add up. One
      // bet, four live seats and h1 = 8 give 3 + 3 + 1 = 7, leaving 2 of a bonus of 9.
      if (texas && h0 > 10) k = 3 * nb + a.live_count - 1 + (11 - h1) / 3;
      V += (game.play_interest[s] == 2 ? 9 : 5) - k;
    }
    if (texas && street == 0 && (h0 == 12 || (h0 == 11 && game.players_in < 4)))
      V += (holdem_random(10) + prof.style1 + 2 * h1) / 3;
    // Scores above 1599 raise even when V has been set to 0.
    const bool raise = V != -1 && ((street < 2 && V > 25 - pf) || (street >= 2 && V > 15 - pf) ||
                                   P > 1599 || F > 1599);
    if (raise) {
      if (plan - prior > ext1) plan = prior + ext1;
      holdem_choose_raise(game, s, y, x, street_code, prior);
      game.opener_mark[s] = 1;
    } else {
      check_or_call(game, s, x, y, top);
      // The seat only checked or called, so its plan must not remain for other seats to count.
      plan = 0;
    }
    return;
  }

  // B2. Nothing to add.
  if (inc < 1) {
    if (O == 0)
      holdem_act_unopened(game, s, y, x, prior);
    else
      holdem_act_facing_bet(game, s, y, x, prior);
    return;
  }
  if (game.to_act[s] == 0) return;

  // B3. Facing a bet.
  int R = ext1;
  // Here V works against a raise, the reverse of its part when taking the initiative: it must stay
  // below 33. With style3 at 6 a draw of 7 gives 32 and passes, while 8 gives 36 and blocks.
  int V = last_draw > P ? (holdem_random(10) + 1) * (10 - prof.style3) : 0;
  if (street + 1 < game.reopen_count[s] && P < 1299 && (P <= 599 || street != 0)) R = 0;
  // The plan is capped with R as it stands now; the later changes to R only decide whether to
  // raise, not how much.
  if (inc > R) plan = prior + R;
  if (street == 0 && ((texas && P > 199) || (!texas && P > 207))) {
    V = 0;
    R = 50;
  }
  if (P > 1300 && C == 0 && (street < 3 || prior < 20 * bb)) {
    V = 0;
    R = 70;
  }
  if (street >= 1 && C != 0) {
    C -= holdem_random(5);
    if (C < 0) C = 0;
    // Caution is first softened by a draw, then taken off. An R of 70 with C at 8 becomes 58.
    R -= caution_cut(C);
    if (street == 3 && C > 4 && holdem_random(3) == 1) R = 0;
  }
  // Each bet already made this round takes a seventh off, so R reaches 0 at seven. From 58, two
  // bets leave 41 and three leave 33, both above the required 30, while four leave 24.
  R = (7 - game.bets_this_round[s]) * R / 7;
  if (game.bet_structure > 1 && plan - prior > M) {
    if (M < bb)
      R = 0;
    else
      plan = prior + M;
  }
  if (top + game.planned_bet[s] - prior > game.cash[s] - bb) R = 0;
  // With someone already all-in, a plan that would use up the whole stack is not raised.
  if (game.allin_count != 0 && game.cash[s] <= top + plan - prior) R = 0;
  // A cap of 999 means no raise count applies, so a draw ends the raising instead: the more bets
  // the seat has made, the likelier V becomes 100.
  if (cap == 999 && !texas && holdem_random(10) - 3 * game.bets_this_round[s] < 0) V = 100;
  if (texas && street == 0 && (F > 499 || S > 399)) {
    int rr = 0;
    if (game.players_in != 2) {
      for (int k = 0; k < kAllSeats; ++k)
        if (game.last_action[k] > 1) ++rr;
      // Two seats with an action above 1 are taken as normal; each one beyond that costs 3 points
      // below. With two players the count is skipped.
      rr -= 2;
    }
    int b;
    if (S == 412)
      b = F > 499 ? (h1 > 8 ? 9 : 4) : 3;
    else if (S == 411)
      b = F > 499 ? (h1 > 8 ? 4 : 1) : -1;
    else
      b = F > 499 && S > 399 ? 4 : (F > 499 ? 1 : 0);
    // For S = 412, F = 520 and h1 = 9, b is 9. A draw of 2, style2 of 5, rr of 1 and interest of 1
    // total 15, above 11, and V becomes -1.
    const int w = holdem_random(5) + prof.style2 + b - 3 * rr + 2 * game.play_interest[s];
    if (w > 11) V = -1;
  }
  // 10 stays if no other seat can still bet; the final test then refuses a raise once there has
  // been a raise or an all-in.
  int first = 10;
  for (int k = 0; k < kAllSeats; ++k) {
    if (k != s && game.folded[k] == 0 && !holdem_all_in(game, k)) {
      first = k;
      break;
    }
  }
  if (street >= 1 && texas && game.play_interest[s] != 0) {
    int k = 0;
    if (h0 > 10) k = 4 * nb + a.live_count + (10 - h1) + (h0 == 11 ? 2 : 0);
    V += (game.play_interest[s] == 2 ? 9 : 5) - k;
  }
  // The hand is little better than the board everyone shares, so a seat that did not open, or has
  // already bet, stops raising.
  if (street >= 2 && P - bs < 200 && S - bs < 200 && F - bs < 200 &&
      (game.opener_mark[s] == 0 || game.bets_this_round[s] != 0))
    V = 100;
  if (nb > 3 && cap == 4) R = -1;
  if (game.bets_this_round[s] >= cap) V = 101;
  if (cap == 999 && holdem_random(10) - 4 * game.bets_this_round[s] < 0) V = 100;
  const bool texas_preflop = texas && street == 0;
  // R = -1 and V = 101 are absolute refusals. Hold'em before the flop skips the R and V limits, so
  // there a V of 100 does not stop a pair of 200 or more, while a weaker hand needs the V = -1
  // earned by its draws.
  const bool raise =
      R != -1 && V != 101 && ((R > 30 && V < 33) || texas_preflop) &&
      !(texas_preflop && P < 200 && V != -1) &&
      !(first == 10 && (game.raise_seen != 0 || game.allin_count != 0 || game.allin_flag != 0));
  if (raise)
    holdem_computer_raise(game, s, y, x, 0, 0);
  else
    holdem_act_facing_bet(game, s, y, x, 0);
}
