/*
 * Plays the computer seats' betting in Draw Poker: scores their hands, chooses between fold,
 * check, call and raise, and moves their stakes. dpoker_betting_round scores the seats that may
 * act before the first of them acts, because a decision reads the other seats' scores too.
 * seat_turn then picks strong_turn or weak_turn, which lead on to opening, raising, checking or
 * fold_or_call. Two amounts run side by side: the plan (planned_bet or planned_bet_late), which
 * holds the increases a seat has decided on, and round_bets, its stake on the table. A raise
 * passes through dpoker_answer_raise, which uses to_act to say who must respond.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

int col(int s) {
  return s == 0 || s == 5 ? 0 : (s == 1 || s == 4 ? 1 : 2);
}

int label_x(const GameState& game, int s) {
  return col(s) * game.seat_step + 14;
}

int label_y(int s) {
  return s < 3 ? 134 : 398;
}

// Phases 0 and 1 use the plan from before the draw, later phases the one after it. It returns a
// reference, so writing to the result changes the seat's stored plan.
int& plan_of(GameState& game, int s, int phase) {
  return phase < 2 ? game.planned_bet[s] : game.planned_bet_late[s];
}

int pscore(const GameState& g, int s) {
  return g.pairs.score[s];
}
int sscore(const GameState& g, int s) {
  return g.straights.score[s];
}
int fscore(const GameState& g, int s) {
  return g.flushes.score[s];
}

// Waits only when sound is off or sound_result is 0.
void quiet_pause(GameState& game, int n) {
  if (game.sound_on == 0 || game.sound_result == 0) pause(game, n, 30000);
}

int top_stake(GameState& game) {
  return dpoker_bet_extremes(game, 0);
}

// A seat never puts in more than it has: a short seat goes in for its whole cash and the
// settlement's levels give it only what it could match, so the table keeps its chips.
int affordable(const GameState& game, int seat, int stake) {
  // Cash still includes the stake of the running hand, so the ceiling is the cash itself and not
  // cash less stake. With 300 in cash and 50 staked, a stake of 400 becomes 300. A stake already
  // above the cash is never pulled back.
  const int most =
      game.cash[seat] > game.round_bets[seat] ? game.cash[seat] : game.round_bets[seat];
  return stake < most ? stake : most;
}

// A raise that the seat's cash cuts down to no more than the highest stake is a call of all
// it has: it changes nobody's turn.
bool all_in_call(GameState& game, int seat, int top) {
  // Call this only after round_bets has been updated, with the highest stake read before that. On
  // true the action is already recorded as a call, so the caller must not set a raise text,
  // last_raiser or anyone's to_act.
  if (game.round_bets[seat] > top) return false;
  game.text_buf[0] = '\0';
  play_sound(game, "drop.wav", false);
  game.last_action[seat] = 5;
  return true;
}

void round_down5(int& v) {
  v -= v % 5;
}

// Whether seat s may take part in this pass; the action pass lifts the wait behind a raise.
bool gated_in(const GameState& game, int s, int phase, bool action_pass) {
  if (game.to_act[s] == 0) return false;
  // In the opening pass of either round the seats below turn_seat wait: with turn_seat 3, seats 3
  // and 4 may act and 0 to 2 may not. A turn_seat of 0 holds nobody back.
  if ((phase == 0 || phase == 3) && game.turn_seat != 0 && s < game.turn_seat) return false;
  if (game.folded[DPOKER_HUMAN] == 0 && game.to_act[DPOKER_HUMAN] != 0) {
    // While the human still has to act, seats below the highest one that has checked (1) or raised
    // (10, 20) wait for the human. If seat 2 raised, seats 0 and 1 wait while 3 and 4 may go on.
    int kstar = 0;
    for (int k = 4; k >= 0; --k) {
      if (action_pass && k < s && game.last_action[k] > 9) break;
      if (game.last_action[k] > 9 || game.last_action[k] == 1) {
        kstar = k;
        break;
      }
    }
    if (s < kstar) return false;
  }
  return true;
}

bool marked_any(const GameState& game, int s, int i) {
  return game.pairs.marks[s][i] != 0 || game.straights.marks[s][i] != 0 ||
         game.flushes.marks[s][i] != 0;
}

// Leaves the seat with fresh scores and with marks on the cards it would keep in the draw. A pairs
// category of 2 or more settles the matter. Below that, a flush or straight may decide which cards
// are kept, and pairs are the fallback.
void evaluate_seat(GameState& game, int s, int phase) {
  AnalisBasic* all[3] = {&game.pairs, &game.straights, &game.flushes};
  for (AnalisBasic* an : all) {
    an->cat[s] = 0;
    an->score[s] = 0;
    for (int i = 0; i < 5; ++i) an->marks[s][i] = 0;
  }
  game.pairs.score_pairs(game, game.seat_cards[s], s);
  if (game.pairs.cat[s] >= 2) return;
  // marked_any joins the marks of all three analysers, so marks left over from the pairs would
  // keep extra cards beside those of a flush or straight. The pairs score itself stays.
  for (int i = 0; i < 5; ++i) game.pairs.marks[s][i] = 0;
  // Sorting by code brings cards of one suit together for score_flush. Marks belong to card
  // positions, so the order by rank is restored before mark_keep_cards and score_straight read the
  // row.
  dpoker_sort_all_hands(game);
  const int f = game.flushes.score_flush(game, game.seat_cards[s], s, phase);
  dpoker_sort_hands(game, 0, 5);
  game.flushes.mark_keep_cards(game, game.seat_cards[s], s);
  if (f == 2) return;
  const int t = game.straights.score_straight(game, game.seat_cards[s], s, phase);
  // When both report 1, the flush decides which cards stay and the straight's marks are dropped,
  // as the two sets together could keep too many cards.
  if (f == 1 && t == 1) {
    for (int i = 0; i < 5; ++i) game.straights.marks[s][i] = 0;
  } else if (t == 0 && f == 0) {
    // Neither flush nor straight came to anything, so the pairs are scored again to bring back the
    // marks cleared above.
    game.pairs.cat[s] = 0;
    for (int i = 0; i < 5; ++i) game.pairs.marks[s][i] = 0;
    game.pairs.score_pairs(game, game.seat_cards[s], s);
  }
}

// The amount goes into the seat's text and after the action word of the label text.
void set_bet_text(GameState& game, int seat, int amount) {
  std::snprintf(game.bet_texts[seat], sizeof game.bet_texts[seat], "%d", amount);
  const size_t used = std::strlen(game.text_buf);
  std::snprintf(game.text_buf + used, sizeof game.text_buf - used, "%d", amount);
}

// Builds v, roughly the chance in a hundred of calling, and compares it with a random roll. Folded
// opponents and a good hand raise v; callers, stronger opponents and a dear call lower it. The
// late variant, used for poor hands or heavier betting, folds more readily.
void fold_or_call(GameState& game, int seat, bool late) {
  const int C = game.initial_cash;
  const int P = pscore(game, seat), S = sscore(game, seat), F = fscore(game, seat);
  int gone = 0, stronger = 0, opp = 0, callers = 0;
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (k == seat) continue;
    if (game.folded[k] != 0) {
      ++gone;
      continue;
    }
    const int pk = pscore(game, k), sk = sscore(game, k), fk = fscore(game, k);
    if (std::max({pk, sk, fk}) > std::max({P, S, F})) ++stronger;
    // A straight or flush score of an opponent counts here only above 700, while a pairs score
    // counts at any height.
    opp = std::max({opp, pk, sk > 700 ? sk : 0, fk > 700 ? fk : 0});
    if (game.last_action[k] == 5 || game.last_action[k] == 20) ++callers;
  }
  if (callers == game.players_in - 2)
    callers = 4;
  else if (callers == game.players_in - 3 && callers > 0)
    callers = 3;
  // With two seats folded and one caller left uncorrected, v = 28 + 42 - 10 = 60.
  int v = 14 * gone + 42 - 10 * callers;
  const int tp = game.table_phase;
  // Before the draw a better straight or flush score replaces the pairs score at any height, after
  // it only above 800.
  int own = P;
  if (S > own && (tp < 2 || S > 800)) own = S;
  if (F > own && (tp < 2 || F > 800)) own = F;
  // Weak hands lose tenths of v, good ones gain tenths of what is missing to 100. From v = 60, own
  // = 150 gives 60 - 3 * 6 = 42, own = 650 gives 60 + 4 * 4 = 76, and own = 1100 or more gives 60
  // + 4 * 9 = 96.
  if (own < 200)
    v -= (4 - own / 100) * (v / 10);
  else if (own < 1100)
    v += ((100 - v) / 10) * (own / 100 - 2);
  else
    v += ((100 - v) / 10) * 9;
  if (own < 399 && opp > 599) opp -= 200;
  // d is what a call still costs. Its step makes the divisors below larger: with d = 30 the step
  // is 1, so a v of 60 divided by 2 + step falls to 20.
  const int d = top_stake(game) - game.round_bets[seat];
  const int step = d < 25 ? 0 : (d < 50 ? 1 : 2);
  if (tp < 2) {
    if (opp - P > 300 && (late || P < 600) && F == 0 && S == 0) v /= 2 + step;
  } else if (!late && tp > 2) {
    if (P < opp && P < 900 && F < 999 && S < 999) v /= stronger + 1 + step;
  } else if (late && tp > 1) {
    if (opp > P && F == 0 && S == 0) v /= 2 + step;
  }
  // style3 works in tenths: 8 turns a v of 50 into 40.
  v = game.profiles[seat].style3 * v / 10;
  if (late && own < 200 && opp > 500) v = 2;
  if (late && own < 100) v = 1;
  int r = pick_random(100);
  // A roll of 0 means a call for any v above 0. It is forced for a flush or straight score before
  // the draw and for a seat that already has much at stake: with a starting cash of 2000, more
  // than 250 before the draw.
  if (tp < 2 && (F != 0 || S != 0)) r = 0;
  if (tp < 2 && game.round_bets[seat] > C / 8) r = 0;
  if (tp >= 2 && game.round_bets[seat] > (late ? C / 7 : C / 6) && game.planned_bet_late[seat] != 0)
    r = 0;
  // After the draw such a poor hand folds whatever the roll was, even one set to 0 above.
  const bool force = late && tp > 1 && F < 800 && S < 800 && P < 199 && P % 100 < 11;
  game.text_buf[0] = '\0';
  // The late test also folds on equality, so a v of 1 calls only on a roll of 0, once in a
  // hundred.
  if (late ? (r >= v || force) : r > v) {
    if (!late) std::strcat(game.text_buf, "Fold ");
    play_sound(game, "pas.wav", false);
    // dpoker_computer_draw deals nothing to a seat whose draw is marked done, so a folded seat
    // takes no cards.
    if (seat < 5) game.draw_done[seat] = 1;
    game.folded[seat] = 1;
    game.last_action[seat] = 0;
  } else {
    play_sound(game, "drop.wav", false);
    game.round_bets[seat] = affordable(game, seat, top_stake(game));
    game.folded[seat] = 0;
    game.last_action[seat] = 5;
    if (!late) game.opener_mark[seat] = 0;
  }
}

// The strong hand's ladder for the round, raising the plan.
void strong_ladder(GameState& game, int s, int phase, int others, int unit, int threshold) {
  // others is the sum of the other seats' plans: the more they have planned, the smaller the step.
  // Where the plan does not grow or is set to 0, strong_turn finds no increase and does not raise.
  const int C = game.initial_cash;
  const int P = pscore(game, s), S = sscore(game, s), F = fscore(game, s);
  int& plan = plan_of(game, s, phase);
  // Adds a units while others is below lo, b units from lo up to hi, and nothing from hi on. With
  // a starting cash of 2000, tiers(10, 5, C / 8, C / 6) adds 5 units when others is 300, which
  // lies between 250 and 333.
  auto tiers = [&](int a, int b, int lo, int hi) {
    if (others < lo)
      plan += a * unit;
    else if (others < hi)
      plan += b * unit;
  };
  if (phase < 2) {
    if (F > 1599 || S > 1599 || P > 1499)
      plan += game.raise_cap;
    else if (F > 599 || S > 599) {
      if (others < C / 5)
        plan += 15 * unit;
      else if (C / 3 < 300)
        plan += 8 * unit;
    } else if (P > 1099)
      tiers(10, 5, C / 8, C / 6);
    else if (P > 899)
      tiers(5, 2, C / 18, C / 10);
    else
      plan = others < C / 25 ? 2 * unit : 0;
  } else {
    if (F > 1599 || S > 1599 || P > 1499)
      plan += 20 * unit;
    else if (F > 599 || S > 599)
      tiers(12, 6, C / 9, C / 5);
    else if (P > 1099)
      tiers(10, 5, C / 16, C / 9);
    else if (P > threshold + 300)
      tiers(5, 2, C / 30, C / 15);
    else
      plan = 0;
  }
}

// Varies the size of the increase so that the same hand does not always bet the same. In six rolls
// of ten it is replaced by a table entry; otherwise, or when no row fits, it stays. The roll is
// returned because strong_turn uses it again.
int replan(GameState& game, int s, int phase, int prev, int unit) {
  int& plan = plan_of(game, s, phase);
  static constexpr int kFirst[4][6] = {
      {2, 6, 5, 8, 10, 3}, {5, 6, 8, 10, 20, 3}, {2, 8, 6, 10, 20, 3}, {2, 5, 4, 14, 20, 3}};
  static constexpr int kSecond[4][6] = {
      {2, 5, 4, 8, 10, 3}, {5, 8, 4, 10, 20, 3}, {2, 8, 4, 10, 20, 3}, {3, 5, 4, 14, 20, 2}};
  const int r = pick_random(10);
  const int inc = plan - prev;
  int row = -1;
  // Before the draw an increase of 10 units falls to row 3, and a roll of 3 turns it into 14
  // units. The test for more than 14 units must come first, or row 3 would take those too.
  if (inc > (phase < 2 ? 14 : 13) * unit)
    row = 0;
  else if (inc == 2 * unit)
    row = 1;
  else if (inc == 5 * unit)
    row = 2;
  else if (inc > 5 * unit)
    row = 3;
  if (row >= 0 && r < 6) plan = prev + (phase < 2 ? kFirst : kSecond)[row][r] * unit;
  return r;
}

void cap_increase(int& plan, int prev, int cap) {
  if (plan - prev > cap) plan = prev + cap;
}

void passive(GameState& game, int s, int others, int catch_late) {
  const int x = label_x(game, s), y = label_y(s);
  if (others == 0)
    dpoker_check_or_call(game, s, y, x);
  else if (catch_late == 0)
    dpoker_fold_or_call(game, s, y, x);
  else
    dpoker_fold_or_call_late(game, s, y, x);
}

// Raises the plan first and then decides whether to act on it. With no plans from the others the
// seat opens or checks; against a bet it raises, or falls back to calling or folding. The part of
// the plan above prev is the size of the bet.
void strong_turn(GameState& game, int s, int phase, int others, int waiting, int unit,
                 int threshold, int catch_late, int dist) {
  const int C = game.initial_cash;
  const int x = label_x(game, s), y = label_y(s);
  int& plan = plan_of(game, s, phase);
  const int prev = plan;
  strong_ladder(game, s, phase, others, unit, threshold);
  int r = replan(game, s, phase, prev, unit);
  // A seat short of cash, or after the draw one with a small limit on its bet, raises its plan by
  // just one big blind.
  if (plan > prev && (phase < 2 ? plan > game.big_blind && game.cash[s] < C / 10
                                : game.cash[s] < C / 10 || dpoker_bet_extremes(game, 1) < C / 7))
    plan = prev + game.big_blind;
  game.text_buf[0] = '\0';
  // A seat that opened before the draw may bet again even if the ladder gave it no plan: on rolls
  // 0 to 3, or up to 7 with mark 2. A roll of 3 plans 2 * 4 = 8 units.
  if (phase > 1 && game.opener_mark[s] != 0 && game.planned_bet_late[s] == 0 && others == 0) {
    r = pick_random(10);
    if (r < 4 || (r < 8 && game.opener_mark[s] == 2))
      game.planned_bet_late[s] = prev + 2 * (r + 1) * unit;
  }
  if (game.opener_mark[s] == 3 && others == 0) game.planned_bet_late[s] = prev + 2 * (r + 1) * unit;

  if (others == 0 && (phase < 2 || game.planned_bet_late[s] != 0)) {
    const int P = pscore(game, s);
    // pos rises with the distance from the dealer and lowers the bar for opening. At distance 4 a
    // pairs score of 800 gives 8 + 7 = 15, so before the draw bluff must exceed 10 instead of 25.
    const int bonus = P > 699 && P < 1000 ? (dist == 4 ? 7 : dist + 2) : 0;
    const int pos = 2 * dist + bonus;
    int bluff = (pick_random(10) + 1) * game.profiles[s].style2;
    // Walks back from the dealer towards this seat. If each seat on the way has folded or acted,
    // nobody is left to speak after it and bluff becomes 99. The double modulo keeps the index in
    // 0 to 5: dealer 1 and i = 3 give 4.
    for (int i = 0; i < 5; ++i) {
      const int seat = ((game.dealer - i) % 6 + 6) % 6;
      if (seat == s) {
        bluff = 99;
        break;
      }
      if (!(game.folded[seat] != 0 || game.last_action[seat] != -1)) break;
    }
    // An opponent who took no cards in the draw cancels the bluff. The value -1, for a seat that
    // has not drawn yet, does not count.
    if (phase > 1)
      for (int k = 0; k < DPOKER_SEATS; ++k)
        if (k != s && game.folded[k] == 0 && game.cards_drawn[k] == 0) bluff = 0;
    if (game.opener_mark[s] != 0 && phase > 1) {
      bluff = game.opener_mark[s] == 2 ? 8 : bluff * 5 / 3;
      // 16 - pos is one above the bar of 15 - pos, and the additions below only increase it, so a
      // seat with mark 3 opens here whatever the others drew.
      if (game.opener_mark[s] == 3) bluff = 16 - pos;
    }
    if (game.last_raiser == s) bluff += 3;
    // With nobody waiting both conditions hold, which adds 4 in all.
    if (waiting == 0 || game.players_in == 2) bluff += 2;
    if (waiting < 2 || game.players_in == 3) bluff += 2;
    if (bluff > (phase < 2 ? 25 : 15) - pos) {
      cap_increase(plan, prev, dpoker_bet_extremes(game, 1));
      dpoker_computer_open(game, s, y, x, phase, prev);
      // Mark 1 stands for an opening from this branch, mark 2 for one from weak_turn. Mark 3, set
      // during the draw, is kept, since later turns depend on it.
      if (game.opener_mark[s] != 3) game.opener_mark[s] = 1;
    } else {
      play_sound(game, "ping.wav", false);
      game.last_action[s] = 1;
      // Other seats add up the plans to see whether there has been a bet, so a seat that checks
      // must leave none behind.
      plan = 0;
    }
    return;
  }
  if (plan - prev < 1) {
    passive(game, s, others, catch_late);
    return;
  }
  if (game.to_act[s] == 0) return;
  int cap = dpoker_bet_extremes(game, 1);
  int opp = 0;
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (k == s || game.folded[k] != 0) continue;
    opp = std::max({opp, pscore(game, k), sscore(game, k) > 700 ? sscore(game, k) : 0,
                    fscore(game, k) > 700 ? fscore(game, k) : 0});
  }
  // When an opponent's hand is better, a low style3 makes a raise less likely. With style3 = 6, q
  // runs from 4 to 40 in steps of 4, and the two values above 32 stop the raise.
  int q = opp > pscore(game, s) ? (pick_random(10) + 1) * (10 - game.profiles[s].style3) : 0;
  if (phase > 1)
    for (int k = 0; k < DPOKER_SEATS; ++k)
      if (k != s && game.folded[k] == 0 && game.cards_drawn[k] == 0) cap = 0;
  cap_increase(plan, prev, cap);
  if (game.opener_mark[s] == 3) q = 16;
  const int top = top_stake(game);
  // A raise must also leave the seat more than a twentieth of the starting cash: at 2000, more
  // than 100.
  if (cap < 31 || q > 32 || game.cash[s] <= game.raise_cap ||
      game.cash[s] - (top + plan - prev) <= C / 20) {
    catch_late == 0 ? dpoker_fold_or_call(game, s, y, x) : dpoker_fold_or_call_late(game, s, y, x);
    return;
  }
  // Rounding comes before the limits, since it could push the increase below the big blind.
  round_down5(plan);
  if (plan - prev < game.big_blind) plan = prev + game.big_blind;
  if (plan - prev > game.raise_cap) plan = prev + game.raise_cap;
  quiet_pause(game, 3);
  const int amount = plan - prev;
  // The stake moves first because all_in_call judges by the new stake. Only a real raise gets past
  // it to become last_raiser and reopen the others' turns.
  game.round_bets[s] = affordable(game, s, top + amount);
  if (all_in_call(game, s, top)) return;
  std::strcpy(game.text_buf, "Rise ");
  game.last_raiser = s;
  set_bet_text(game, s, amount);
  play_sound(game, "bmbm2.wav", false);
  game.last_action[s] = 20;
  dpoker_answer_raise(game, s, top);
}

// For hands below the strong threshold: middling hands may bluff an opening, promising draws stay
// in more cheaply, and the rest check or take the late fold-or-call.
void weak_turn(GameState& game, int s, int phase, int others, int waiting, int catch_late,
               int dist) {
  const int C = game.initial_cash;
  const int x = label_x(game, s), y = label_y(s);
  const int P = pscore(game, s), S = sscore(game, s), F = fscore(game, s);
  const bool draw_first = phase < 2 && (F > 399 || S > 399);
  if ((P > 249 && phase > 1) || (P > 199 && phase < 2) || ((F > 199 || S > 199) && phase < 2)) {
    if (P < 499 && !draw_first) {
      if (others == 0) {
        int danger = 0;
        for (int k = 0; k < DPOKER_SEATS; ++k) {
          if (k == s) continue;
          const int pk = pscore(game, k), sk = sscore(game, k), fk = fscore(game, k);
          if (!(pk > 200 || fk > 1000 || sk > 1000)) continue;
          danger += fk > 1000 ? 24 : sk > 1000 ? 23 : pk > 400 ? 10 : pk > 300 ? 5 : 2;
        }
        // Distance from the dealer speaks for a bluff, the opponents' hands against it. At
        // distance 4, opponents with pairs scores of 350 and 250 give 16 - 7 = 9; style1 = 6 and a
        // roll of 8 give 54, and 63 is enough to open.
        const int val = dist * dist - danger;
        int bluff = (pick_random(10) + 1) * game.profiles[s].style1;
        if (game.opener_mark[s] == 3) bluff = 61;
        if (bluff + val > 60 || (waiting == 0 && bluff > 19) || (waiting == 1 && bluff > 27)) {
          int& plan = plan_of(game, s, phase);
          const int prev = plan;
          plan = prev + 10 + 10 * pick_random(5);
          cap_increase(plan, prev, dpoker_bet_extremes(game, 1));
          dpoker_computer_open(game, s, y, x, phase, prev);
          if (game.opener_mark[s] != 3) game.opener_mark[s] = 2;
        } else {
          dpoker_check_or_call(game, s, y, x);
        }
      } else if (others < C / 30 && catch_late == 0) {
        dpoker_fold_or_call(game, s, y, x);
      } else {
        dpoker_fold_or_call_late(game, s, y, x);
      }
    }
    // A flush or straight draw puts up with more betting than a middling pair before the late
    // variant takes over: with a starting cash of 2000, plans below 200 instead of below 66.
    if (draw_first && game.folded[s] == 0 && game.to_act[s] != 0) {
      if (others == 0)
        dpoker_check_or_call(game, s, y, x);
      else if (others < C / 10 && catch_late == 0)
        dpoker_fold_or_call(game, s, y, x);
      else
        dpoker_fold_or_call_late(game, s, y, x);
    }
    return;
  }
  if (others == 0)
    dpoker_check_or_call(game, s, y, x);
  else
    dpoker_fold_or_call_late(game, s, y, x);
}

void seat_turn(GameState& game, int s, int phase) {
  int others = 0, waiting = 0;
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (k == s) continue;
    others += plan_of(game, k, phase);
    waiting += game.to_act[k] != 0;
  }
  // Bet sizes are counted in eighteenths of the span from big blind to raise cap, so they follow
  // the stakes: 20 and 200 give a unit of 10.
  const int unit = (game.raise_cap - game.big_blind) / 18;
  // The more players and the more of them still to act, the better the pairs score must be to
  // count as strong.
  int threshold = 199;
  if (game.players_in > 4 && waiting > 1)
    threshold = 599;
  else if (game.players_in == 4 && waiting > 0)
    threshold = 299;
  else if (game.players_in == 3)
    threshold = 202;
  const int P = pscore(game, s), S = sscore(game, s), F = fscore(game, s);
  const int catch_late = phase > 1 && F < 800 && S < 800 && P < 199 && P % 100 < 11;
  // After an all-in for less than a full raise the seat may only call or fold, so it never reaches
  // the code that raises.
  if (game.to_act[s] == kCallOrFold) {
    const int x = label_x(game, s), y = label_y(s);
    catch_late == 0 ? dpoker_fold_or_call(game, s, y, x) : dpoker_fold_or_call_late(game, s, y, x);
    return;
  }
  // Counts places after the dealer among the five computer seats, with the human as dealer treated
  // as seat 0. Dealer 3 and seat 1 give -2, wrapped to 3.
  const int d0 = game.dealer == DPOKER_HUMAN ? 0 : game.dealer;
  const int dist = ((s - d0) % 5 + 5) % 5;
  const bool strong =
      P > threshold || F > 599 || S > 599 || (game.opener_mark[s] == 3 && game.table_phase > 1);
  if (strong)
    strong_turn(game, s, phase, others, waiting, unit, threshold, catch_late, dist);
  else
    weak_turn(game, s, phase, others, waiting, catch_late, dist);
}

bool anyone_to_act(const GameState& game) {
  for (int k = 0; k < DPOKER_SEATS; ++k)
    if (game.to_act[k] != 0) return true;
  return false;
}

} // namespace

// Starts out null, so it must be tested before it is called through.
void (*dpoker_action_observer)(const GameState& game, int seat,
                               const DpokerBeforeAction& before) = nullptr;

// Take this before the seat's turn, which changes stakes and to_act. The value-initialised top
// starts at 0.
DpokerBeforeAction dpoker_before_action(const GameState& game) {
  DpokerBeforeAction b{};
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    b.to_act[k] = game.to_act[k];
    b.round_bets[k] = game.round_bets[k];
    b.top = std::max(b.top, game.round_bets[k]);
  }
  return b;
}

bool dpoker_marked(const GameState& game, int hand, int card) {
  return marked_any(game, hand, card);
}

// Phase 100 is the playing-out pass and repeats, since a raise gives others a new turn. Other
// phases make a single pass, after which the human may have to act.
void dpoker_betting_round(GameState& game, int phase) {
  // A pass in which nobody may act would repeat for ever in the playing-out pass: stop.
  for (int guard = 0; guard < 64; ++guard) {
    const int eval_phase = phase == 100 ? (game.table_phase < 2 ? 1 : 4) : phase;
    for (int s = 0; s < 5; ++s) {
      if (!gated_in(game, s, phase, false)) continue;
      if (game.folded[s] != 0) {
        game.last_action[s] = 0;
        continue;
      }
      evaluate_seat(game, s, eval_phase);
    }
    bool acted = false;
    for (int s = 0; s < 5; ++s) {
      // Asked again for each seat, because the actions earlier in this pass may have changed who
      // must wait.
      if (!gated_in(game, s, phase, true) || game.folded[s] != 0) continue;
      const DpokerBeforeAction before = dpoker_before_action(game);
      seat_turn(game, s, eval_phase);
      // Cleared only after the turn, because strong_turn and weak_turn still test it. The turns a
      // raise gave to other seats remain.
      game.to_act[s] = 0;
      dpoker_acted(game, s, before);
      dpoker_show_action(game, s);
      acted = true;
      quiet_pause(game, 5);
    }
    if (phase != 100 || !anyone_to_act(game) || !acted) break;
  }
  if (phase == 100)
    for (int k = 0; k < DPOKER_SEATS; ++k)
      if (game.folded[k] != 0) game.to_act[k] = 0;
  if (game.folded[DPOKER_HUMAN] == 0 && game.to_act[DPOKER_HUMAN] != 0 &&
      (game.table_phase == 0 || game.table_phase == 3))
    play_sound(game, "bum.wav", true);
}

// The caller has already raised the plan; prev is its value before that, and the difference
// becomes the bet once it is rounded and kept within the limits.
void dpoker_computer_open(GameState& game, int seat, int, int, int phase, int prev) {
  std::strcpy(game.text_buf, game.bet_made == 0 ? "Open " : "Rise ");
  game.bet_made = 1;
  int& plan = plan_of(game, seat, phase);
  round_down5(plan);
  if (plan - prev < game.big_blind) plan = prev + game.big_blind;
  // A seat whose cash is no more than the raise cap bets all it has left. With 130 in cash, 20
  // staked and an increase of 40, the increase becomes 110.
  if (game.cash[seat] <= game.raise_cap && game.round_bets[seat] + plan - prev < game.cash[seat])
    plan = prev + game.cash[seat] - game.round_bets[seat];
  if (plan - prev > game.raise_cap) plan = prev + game.raise_cap;
  int amount = plan - prev;
  round_down5(amount);
  const int top = top_stake(game);
  // The pause comes before the stake moves, so that the table never shows a stake its label
  // and plate do not tell yet.
  quiet_pause(game, 10);
  game.round_bets[seat] = affordable(game, seat, top + amount);
  if (!all_in_call(game, seat, top)) {
    set_bet_text(game, seat, amount);
    play_sound(game, "bmbm2.wav", false);
    game.last_action[seat] = 10;
    game.last_raiser = seat;
    dpoker_answer_raise(game, seat, top);
  }
  if (phase > 2) {
    dpoker_show_action(game, seat);
    quiet_pause(game, 9);
  }
}

// top_before must be the highest stake from before the raise. With a big blind of 20, going from
// 100 to 110 is not a full raise: seats that had acted may only call or fold, while those still
// due to act keep their free choice.
void dpoker_answer_raise(GameState& game, int seat, int top_before) {
  // Less than a full raise can only come from a stack going in whole; it asks those who have
  // already acted for the difference, not for a new decision.
  const bool full = game.round_bets[seat] - top_before >= game.big_blind;
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (k == seat || game.folded[k] != 0)
      game.to_act[k] = 0;
    else if (k != DPOKER_HUMAN && game.round_bets[k] >= game.cash[k])
      game.to_act[k] = 0; // all in: nothing left to decide
    else if (full)
      game.to_act[k] = 1;
    else if (game.to_act[k] != 1)
      game.to_act[k] = kCallOrFold;
  }
}

void dpoker_check_or_call(GameState& game, int seat, int y, int x) {
  // Callers come here because the others' plans add up to 0, but stakes can differ even then, so
  // the stakes themselves decide whether a check is possible.
  const int mine = game.round_bets[seat];
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (k != seat && game.round_bets[k] > mine) {
      dpoker_fold_or_call(game, seat, y, x);
      return;
    }
  }
  play_sound(game, "ping.wav", false);
  game.last_action[seat] = 1;
}

void dpoker_fold_or_call(GameState& game, int seat, int, int) {
  fold_or_call(game, seat, false);
}

void dpoker_fold_or_call_late(GameState& game, int seat, int, int) {
  fold_or_call(game, seat, true);
}
