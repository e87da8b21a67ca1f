// The betting-round driver: brings every computer seat's scores up to date for the street,
// then lets each seat that must act assess its hand, act, and end its turn.
#include <cstring>

#include "poker/holdem/holdem_ai.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_eval.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

// With the human out the passes alternate until no seat must act; every decision either
// acts or clears its seat's flag, so this many passes means a broken state, not a long round.
constexpr int kMaxPasses = 64;

// Stays null until a watcher is set. For a seat that really acts it is called twice: with true
// just before the decision, and with false once end_of_turn is done.
HoldemTurnWatch turn_watch = nullptr;

bool first_pass(int phase) {
  return phase == 0 || phase == 3;
}

void omaha_flush_check(GameState& game, int s) {
  if (game.game_id != GAME_OMAHA || game.pairs.cat[s] >= 2 || game.best_scores[s][1] <= 599) return;
  // The board code is read by decimal digit: thousands, hundreds and tens hold the suited count
  // for streets 1, 2 and 3, and the units digit holds the suit. A code of 3042 on street 1 gives a
  // count of 3 in suit 2, so the check goes on.
  static const int place[4] = {1, 1000, 100, 10};
  const int street = game.poker_street;
  if (street < 1 || street > 3) return;
  if ((game.board_suit_code / place[street]) % 10 <= 2) return;
  const int suit = game.board_suit_code % 10;
  int m = 0;
  for (int i = 0; i < 4; ++i) {
    const SuitRank& c = game.seat_cards[s][i];
    if (c.suit == suit && c.rank > m) m = c.rank;
  }
  const int looseness = holdem_looseness(game, s);
  // A stored value other than -1000 makes holdem_looseness return it for whichever seat asks,
  // until poker_betting_round puts -1000 back.
  game.driver_looseness = looseness;
  if (m + looseness > 7 || m > 10) {
    game.flushes.score[s] = 0;
    game.best_scores[s][1] = 0;
  }
}

void reevaluate(GameState& game, int s, bool eligible) {
  const bool later = game.poker_street != 0;
  SuitRank hole[4];
  if (later) {
    // The seat's cards are saved before the evaluation cards are loaded and put back after the
    // analysis, so the row ends as it began.
    for (int i = 0; i < 4; ++i) hole[i] = game.seat_cards[s][i];
    poker_load_eval_cards(game, s, s + 1);
  }
  holdem_analyse_seat_row(game, s);
  if (later) {
    for (int i = 0; i < 4; ++i) game.seat_cards[s][i] = hole[i];
    // The analysis can only raise the flush and straight scores here; a lower result leaves the
    // stored one standing.
    if (game.best_scores[s][1] > game.flushes.score[s])
      game.flushes.score[s] = game.best_scores[s][1];
    if (game.best_scores[s][2] > game.straights.score[s])
      game.straights.score[s] = game.best_scores[s][2];
  }
  // A seat that may not act in this pass still gets fresh scores, because holdem_assess_seat
  // compares the acting seat with all the others.
  if (!eligible) return;
  // holdem_plan_and_act counts earlier raisers from last_action without testing folded, so a
  // folded seat must not keep an old action.
  if (game.folded[s] != 0)
    game.last_action[s] = 0;
  else if (game.to_act[s] != 0)
    omaha_flush_check(game, s);
}

void end_of_turn(GameState& game, int s) {
  game.to_act[s] = 0;
  holdem_status_update(game);
  poker_draw_status(game, 0);
  holdem_quiet_pause(game, 10);
  // Cash still includes what was bet this round, so bets equal to cash mean nothing is left
  // behind.
  if (game.cash[s] <= game.round_bets[s]) {
    game.round_bets[s] = game.cash[s];
    // Every capped seat goes all-in: a seat left in the betting with nothing behind would
    // be asked to bet from an empty stack.
    if (!holdem_all_in(game, s)) {
      holdem_set_all_in(game, s);
      ++game.allin_count;
    }
    game.action_sound = 0;
  }
  // The sound code doubles as the kind of action: 10 and 20 are raises. Anything lower drops the
  // seat's plan, so later seats do not add it up as pressure from a raiser.
  if (game.action_sound < 10) {
    if (game.poker_street < 2)
      game.planned_bet[s] = 0;
    else
      game.planned_bet_late[s] = 0;
  }
  if (game.action_sound != -1 && game.sound_on != 0) {
    switch (game.action_sound) {
    case 0:
      play_sound(game, "pas.wav", false);
      break;
    case 1:
      play_sound(game, "ping.wav", false);
      break;
    case 5:
      play_sound(game, "drop.wav", false);
      break;
    case 10:
    case 20:
      poker_play_raise_sound(game, s);
      break;
    default:
      break;
    }
  }
}

void alert_human(GameState& game) {
  if (game.folded[kHumanSeat] == 0 && game.to_act[kHumanSeat] != 0 && game.sound_on != 0 &&
      (game.table_phase == 0 || game.table_phase == 3))
    play_sound(game, "bum.wav", true);
}

} // namespace

void holdem_watch_turns(HoldemTurnWatch watch) {
  turn_watch = watch;
}

void poker_betting_round(GameState& game, int phase) {
  if (game.game_id == GAME_DRAW) return;
  const int bb = game.big_blind;
  // Only Limit counts the raises of a round.
  game.driver_cap = holdem_raise_cap(game);
  int max_bet = holdem_max_bet(game);
  // The halved limit is rounded down to a multiple of ten: with a big blind of 50 and a limit of
  // 250, 125 becomes 120.
  if (game.bet_structure > 1 && 4 * bb < max_bet) max_bet = max_bet / 2 / 10 * 10;
  game.driver_max_bet = max_bet;
  game.driver_looseness = -1000;
  game.action_sound = -1;

  const bool human_betting = game.folded[kHumanSeat] == 0 && !holdem_all_in(game, kHumanSeat);
  // Phase 100 would run further passes, so it becomes 3 while the human still has more than a big
  // blind behind; the round then stops after one pass.
  if (human_betting && phase == 100 && game.round_bets[kHumanSeat] + bb < game.cash[kHumanSeat])
    phase = 3;

  if (game.poker_street != 0) {
    holdem_evaluate_all(game);
    poker_load_eval_cards(game, 0, kHumanSeat);
  }
  holdem_analyse_human(game);

  int allin_seats = 0, folded_seats = 0;
  for (int s = 0; s < kComputerSeats; ++s) {
    if (holdem_all_in(game, s)) ++allin_seats;
    folded_seats += game.folded[s];
  }
  // All-in seats still count as in the hand, so they are taken back out of the folded total: five
  // folded flags and two all-ins give 3.
  game.driver_out_count = folded_seats - allin_seats;

  // With the human and eight computer seats out and nobody all-in, one seat is left and there is
  // nothing to bet against.
  if (game.folded[kHumanSeat] != 0 && !holdem_all_in(game, kHumanSeat) &&
      game.driver_out_count == 8 && allin_seats == 0) {
    for (int s = 0; s < kComputerSeats; ++s)
      if (game.to_act[s] != 0) game.last_action[s] = 5;
    game.to_act[kHumanSeat] = 0;
    return;
  }

  const int street = game.poker_street < 0 ? 0 : (game.poker_street > 3 ? 3 : game.poker_street);
  if (game.folded[kHumanSeat] == 0 && game.human_turn_pending[street] == 0 && first_pass(phase) &&
      game.to_act[kHumanSeat] != 0)
    game.human_turn_pending[street] = 1;
  if (first_pass(phase) && game.folded[kHumanSeat] == 0) game.driver_pass_mark = 1;
  // A phase 0 or 3 call with the human in sets the mark, and while it is set a phase 1 or 4 call
  // does nothing.
  if ((phase == 1 || phase == 4) && game.folded[kHumanSeat] == 0 && game.driver_pass_mark != 0)
    return;

  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // The lambda holds phase by reference, so the switch at the end of a pass changes who may act:
    // phase 3 skips seats before turn_seat, phase 100 lets them in again.
    auto eligible = [&](int s) {
      return !(first_pass(phase) && game.turn_seat != 0 && s < game.turn_seat);
    };
    // This must be a loop of its own: the first seat to act is already measured against the scores
    // of the last.
    for (int s = 0; s < kComputerSeats; ++s) reevaluate(game, s, eligible(s));

    for (int s = 0; s < kComputerSeats; ++s) {
      if (!eligible(s) || game.folded[s] != 0 || game.to_act[s] == 0) continue;
      game.text_buf[0] = '\0';
      SeatAssessment a = holdem_assess_seat(game, s);
      if (a.done) {
        game.to_act[s] = 0;
        continue;
      }
      if (turn_watch) turn_watch(game, s, true);
      holdem_plan_and_act(game, s, a);
      end_of_turn(game, s);
      if (turn_watch) turn_watch(game, s, false);
    }

    bool anyone = false;
    for (int s = 0; s < kAllSeats; ++s)
      if (game.to_act[s] != 0) anyone = true;
    // With the human in, one pass is enough unless the phase was 100, and control goes back to the
    // caller.
    if ((phase != 100 && game.folded[kHumanSeat] == 0) || !anyone) {
      alert_human(game);
      return;
    }
    phase = phase == 100 ? 3 : 100;
  }
  // The passes did not settle: close the computer seats' turns so the hand goes on.
  for (int s = 0; s < kComputerSeats; ++s) game.to_act[s] = 0;
  alert_human(game);
}
