// Stand-ins for the routines of the Hold'em and Omaha TABLE that the engine calls: the
// showdown, the painters and the human's buttons. They keep the hand playable and its chips
// right, headless and on screen, until the table's own versions replace this file.
// To the table's developer: delete this file when your versions land. The engine expects
// that no painter changes the hand; the engine itself runs holdem_status_update where play
// redraws the status panel, and records chips_level before poker_draw_seat_chips(x, y, seat).
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_eval.h"
#include "poker/poker_limits.h"
#include "poker/poker_pots.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

// Fills game.card_slots at the showdown, before the hands are evaluated.
constexpr SuitRank kEmpty{};

bool limit_structure(const GameState& game) {
  return game.bet_structure == 1;
}

// Larger pots start further left so the figure stays roughly centred: 75 is drawn at x 61, 2500 at
// 54 and 120000 at 48.
void draw_pot(GameState& game) {
  draw_picture(game, 766, 0, 178, 0);
  draw_picture(game, 753, 56, 200, 0);
  const int p = game.pot;
  const int x = p >= 100000 ? 48 : p >= 10000 ? 51 : p >= 1000 ? 54 : p >= 100 ? 58 : 61;
  draw_number(game, p, 773, x, 220, 10);
}

} // namespace

// Ends the hand and pays it out once. Driver passes 8 and 9 just repaint picture 762, and a second
// call with hand_over already set returns at once, so the pots are not settled twice.
void poker_showdown(GameState& game) {
  const bool redraw = game.driver_pass_mark == 8 || game.driver_pass_mark == 9;
  if (game.hand_over != 0 && !redraw) return;
  draw_picture(game, 762, 151, 176, 0);
  if (redraw) return;
  game.table_phase = 5;
  // Street 3 makes holdem_draw_table lay out the full five-card board, even when the betting
  // stopped on an earlier street.
  game.poker_street = 3;
  game.allin_count = 0;
  game.shown_button = 999;
  holdem_close_betting(game);
  // An all-in seat can carry the folded flag because holdem_human_action sets it to keep the seat
  // out of further betting. The flag has to come off before the evaluation, or the seat would
  // count as folded when the pots are settled.
  for (int s = 0; s < kAllSeats; ++s) {
    if (holdem_all_in(game, s)) game.folded[s] = 0;
  }
  // The slots are emptied first so that nothing from an earlier evaluation is left in them.
  for (SuitRank& c : game.card_slots) c = kEmpty;
  holdem_evaluate_all(game);
  holdem_evaluate_best_fives(game);
  for (int i = 0; i < 5; ++i) {
    // The picture number is suit * 13 + rank, so suit 2 with rank 12 is picture 38. The same
    // formula serves the hole cards and the board in holdem_draw_table.
    const SuitRank& c = game.board_cards[i];
    draw_picture(game, c.suit * 13 + c.rank, 446 + 22 * i, 210, 0);
  }
  holdem_settle_pots(game);
  game.hand_over = 1;
  game.table_phase = 5;
  game.poker_street = 3;
  game.to_act[kHumanSeat] = 0;
  for (int s = 0; s < kAllSeats; ++s) {
    // The round's bets are copied to prev_bets before they are cleared; the other way round the
    // copy would hold zeros.
    game.prev_bets[s] = game.round_bets[s];
    game.round_bets[s] = 0;
    game.showdown_marks[s] = -1;
    game.raise_marks[s] = 0;
  }
  game.raise_seen = 0;
  draw_pot(game);
}

// Writes the amount won beside each winning seat, taken from pot_table, so it has figures to show
// once the pots are settled.
void holdem_draw_winnings(GameState& game) {
  for (int s = 0; s < kAllSeats; ++s) {
    const int won = game.pot_table[s].seat_won;
    if (won <= 0) continue;
    const int x = 54 + holdem_seat_column(s) * game.seat_step;
    const int y = holdem_top_row(s) ? 156 : 378;
    char text[24];
    std::snprintf(text, sizeof text, "$%d", won);
    // The 54 added to x cancels out, which puts the text at the seat column's left edge: y 99 for
    // the top row and 422 for the bottom row.
    draw_text(game, x - 54, holdem_top_row(s) ? y - 57 : y + 44, text, 14, -6, 1);
  }
}

// Writes one card as a suit letter and a rank, with rows 21 pixels apart. Suit 3 with rank 8 reads
// "h" and "10". A suit or rank out of range draws nothing, which also keeps the two lookups within
// their arrays.
void holdem_draw_card_text(GameState& game, int suit, int rank, int x, int y, int row) {
  static const char* suits[] = {"s", "c", "d", "h"};
  static const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  if (suit < 0 || suit > 3 || rank < 0 || rank > 12) return;
  draw_text(game, x + 20, y + 21 * row + 18, suits[suit], 7, 3, 2);
  draw_text(game, x + 32, y + 21 * row + 18, ranks[rank], 7, 3, 2);
}

// Repaints from the stored state without changing the hand: card backs for computer seats still
// in, then nameplates, the human's cards, the board and the pot.
void holdem_draw_table(GameState& game) {
  const int n = holdem_hole_count(game);
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.seat_out[s] != 0 || game.folded[s] != 0) continue;
    const int x = holdem_seat_column(s) * game.seat_step + 10;
    // Picture 52 follows the 52 card faces, which take numbers 0 to 51.
    for (int k = 0; k < n; ++k) draw_picture(game, 52, x + 20 * k, holdem_top_row(s) ? 1 : 431, 0);
  }
  for (int s = 0; s < kAllSeats; ++s) poker_draw_nameplate(game, s);
  // In phase 5 the human's hole cards are left out, and a card with a negative rank is skipped as
  // not dealt.
  for (int k = 0; k < n && game.table_phase != 5; ++k) {
    const SuitRank& c = game.human_cards[k];
    if (c.rank >= 0)
      draw_picture(game, c.suit * 13 + c.rank, 2 * game.seat_step + 10 + 40 * k, 431, 0);
  }
  if (game.poker_street != 0) {
    // The last index is street + 1, so street 1 shows three cards, street 2 four and street 3
    // five. Street 0 shows none.
    for (int k = 0; k <= game.poker_street + 1 && k < 5; ++k) {
      const SuitRank& c = game.board_cards[k];
      draw_picture(game, c.suit * 13 + c.rank, 446 + 22 * k, 210, 0);
    }
  }
  poker_draw_status(game, 1);
}

void poker_draw_status(GameState& game, int) {
  draw_pot(game);
}

void poker_draw_nameplate(GameState& game, int seat) {
  if (seat < 0 || seat >= kAllSeats || game.seat_out[seat] != 0) return;
  const int x0 = holdem_seat_column(seat) * game.seat_step;
  const int y0 = holdem_top_row(seat) ? 126 : 390;
  draw_picture(game, 745, x0 + 90, y0 + 1, 0);
  const char* name =
      seat == kHumanSeat ? game.player_name : poker_opponent_name(game.profiles[seat]);
  draw_text(game, x0, y0 + 2, name, 15, -6, 2);
}

void poker_draw_seat_chips(GameState& game, int x, int y, int seat) {
  if (game.driver_pass_mark == 8) return;
  // Seat numbers from 100 up stand for the same seats: 103 draws the chips of seat 3.
  const int s = seat >= 100 ? seat - 100 : seat;
  if (s < 0 || s >= kAllSeats) return;
  // At most ten chips are drawn, whatever the level; a level of zero or less draws none.
  const int m = game.chips_level[s] < 10 ? game.chips_level[s] : 10;
  // Chips go in groups of four, 18 pixels apart, and each new group starts 7 pixels further right
  // on the same line. Chip 5 lands at x + 27. Top-row seats get them below y, bottom-row seats
  // above it.
  for (int i = 0; i < m; ++i)
    draw_picture(game, 748, x + 18 * (i % 4) + 7 * (i / 4) + 2, y < 301 ? y + 9 : y - 19, 0);
}

void poker_play_raise_sound(GameState& game, int seat) {
  play_sound(game, seat <= 2 ? "open.wav" : "bmbm2.wav", false);
}

void holdem_draw_stake_selector(GameState& game, int) {
  draw_text(game, 450, 342, "Big Blind", 7, -5, 2);
}

// --- the human's buttons ------------------------------------------------------------------

void holdem_human_action(GameState& game, int x, int y) {
  const bool limit = limit_structure(game);
  // Under Limit any point is accepted; otherwise a click outside these rectangles changes nothing.
  const bool in_block = limit || (y > 334 && y < 375 && x < 270) ||
                        (y > 181 && y < 197 && (x < 200 || x > 385)) || (y > 196 && y < 345);
  if (!in_block) return;
  ++game.human_action_count;
  // Phases 0 and 3 move on to 1 and 4, the human's turn before and after the first street. The
  // divisions by 3 below rely on this numbering.
  if (game.table_phase % 3 == 0) ++game.table_phase;
  game.driver_pass_mark = 0;
  game.human_turn_pending[game.poker_street] = 0;
  game.turn_seat = holdem_last_raiser(game);
  // A computer seat that is all-in has no more decisions to make. Clearing to_act and setting
  // folded keeps the betting from waiting for it; poker_showdown takes the flag off again.
  for (int s = 0; s < kComputerSeats; ++s) {
    if (holdem_all_in(game, s) && game.to_act[s] != 0) {
      game.to_act[s] = 0;
      game.folded[s] = 1;
      game.last_action[s] = 0;
    }
  }
  int top = holdem_top_bet(game);
  const bool raise_area =
      limit ? (x > 335 && y < 299)
            : ((y > 181 && y < 197 && (x < 200 || x > 385)) || (y > 196 && y < 335));
  bool raise = raise_area;
  // With the top bet at or above the human's cash there is nothing left to raise with. The click
  // is moved to 265, 345, inside the check/call rectangle, and becomes an all-in call.
  if (!limit && raise_area && top >= game.cash[kHumanSeat]) {
    raise = false;
    x = 265;
    y = 345;
  }
  if (raise) {
    const int bets = holdem_sum_bets_this_round(game);
    // A cap of 4 is measured against the sum for the round, a lower cap against the human's own
    // bets. With a cap of 3, his fourth bet is refused. The return leaves his to_act as it was.
    if ((game.raise_cap == 4 && bets >= 4) ||
        (game.raise_cap < 4 && game.bets_this_round[kHumanSeat] >= game.raise_cap))
      return;
    if (game.cash[kHumanSeat] <= game.round_bets[kHumanSeat]) {
      plat::platform().message_box("You haven't money. You cannot rise.", "Warning",
                                   plat::MsgButtons::OkCancel);
      return;
    }
    // Reached under Limit, since in the other structures the same case has already been turned
    // into a call.
    if (game.cash[kHumanSeat] <= top) {
      plat::platform().message_box("You may only all-in.", "Warning", plat::MsgButtons::OkCancel);
      return;
    }
    // Limit has a fixed amount, so the raise is booked at once. Otherwise phase 1 becomes 10, or 4
    // becomes 11, and the amount follows through poker_enter_bet.
    if (limit) {
      poker_enter_bet(game, game.table_phase / 3 + 10, 215, 270);
    } else {
      game.table_phase = game.table_phase / 3 + 10;
      return;
    }
  } else {
    game.to_act[kHumanSeat] = 0;
    const bool check_call = limit ? y < 299 : (y > 334 && y < 355 && x < 270);
    if (check_call) {
      const int hx = 2 * game.seat_step;
      draw_picture(game, 745, hx + 1, 391, 0);
      // last_action holds 1 for a check, 5 for a call and 10 or more for a raise; the counts
      // further down depend on these values.
      if (game.round_bets[kHumanSeat] == top || game.shown_button == 769) {
        game.last_action[kHumanSeat] = 1;
        draw_number(game, 3, 776, hx + 21, 394, 0);
        play_sound(game, "ping.wav", false);
      } else {
        draw_number(game, 2, 776, hx + 23, 394, 0);
        play_sound(game, "drop.wav", false);
        // The old last_action must be read before it is overwritten, so that a seat which has
        // already called or raised is not counted again.
        if (game.last_action[kHumanSeat] < 5) ++game.raises;
        game.last_action[kHumanSeat] = 5;
      }
      game.round_bets[kHumanSeat] = top;
      // A call for more than the human has is cut to his cash: with 500 against a top bet of 800,
      // round_bets ends at 500 and he is all-in.
      if (game.round_bets[kHumanSeat] >= game.cash[kHumanSeat]) {
        game.round_bets[kHumanSeat] = game.cash[kHumanSeat];
        holdem_set_all_in(game, kHumanSeat);
        ++game.allin_count;
        poker_draw_nameplate(game, kHumanSeat);
        holdem_finish_without_human(game, 0);
        int out = 0;
        for (int s = 0; s < kAllSeats; ++s)
          if (game.folded[s] != 0 || holdem_all_in(game, s)) ++out;
        if (out > 7) return;
      }
      game.chips_level[kHumanSeat] = holdem_sum_bets_this_round(game);
      poker_draw_seat_chips(game, hx + 1, 391, kHumanSeat);
      poker_draw_nameplate(game, kHumanSeat);
      poker_betting_round(game, game.table_phase);
      game.turn_seat = holdem_last_raiser(game);
      int raisers = 0, checkers = 0;
      for (int s = 0; s < kAllSeats; ++s) {
        if (game.last_action[s] >= 10) ++raisers;
        if (game.last_action[s] == 1) ++checkers;
      }
      // The first street can close here when fewer than two seats have raised and either nobody
      // checked or everyone still in did.
      if (raisers < 2 && (checkers == 0 || checkers == game.players_in) && game.table_phase < 2) {
        draw_picture(game, 728, 151, 326, 0);
        const int street = game.poker_street;
        poker_end_first_round(game);
        // A changed street means the round was closed and the next one begun, so the rest of this
        // click's work no longer applies.
        if (game.poker_street != street) return;
      } else {
        poker_betting_round(game, game.table_phase < 2 ? 0 : 3);
        game.turn_seat = holdem_last_raiser(game);
      }
      if (game.hand_over == 0) {
        game.table_phase = game.poker_street == 0 ? 1 : 4;
        draw_picture(game, 763, 250, 200, 0);
      } else if (game.poker_street == 0) {
        poker_end_first_round(game);
      }
    } else {
      holdem_finish_without_human(game, 0);
    }
  }

  // Betting is closed before the round is ended, the same order as in the block below.
  if (game.folded[kHumanSeat] != 0 && game.table_phase < 5) {
    holdem_close_betting(game);
    poker_end_round(game);
  }
  int out = 0;
  for (int s = 0; s < kAllSeats; ++s)
    if (game.folded[s] != 0 || holdem_all_in(game, s)) ++out;
  // The top bet is read again because the betting rounds above may have moved it.
  top = holdem_top_bet(game);
  // With nine or more seats folded or all-in there is nobody left to bet against. The round ends
  // if the human has acted or owes less than a big blind, for example 50 at a blind of 100.
  if (game.table_phase < 5 && out > 8 &&
      (game.to_act[kHumanSeat] == 0 || top - game.round_bets[kHumanSeat] < game.big_blind)) {
    holdem_close_betting(game);
    poker_end_round(game);
  }
  if (game.table_phase != 5) {
    holdem_status_update(game);
    poker_draw_status(game, 0);
    bool anyone = false;
    for (int s = 0; s < kAllSeats; ++s)
      if (game.to_act[s] != 0) anyone = true;
    if (!anyone) {
      if (game.poker_street == 0)
        poker_end_first_round(game);
      else if (game.table_phase > 2)
        poker_end_round(game);
    }
  }
}

// The stand-in books the amount in bet_step (at least the big blind; the fixed raise under
// Limit) at once, as a click on the confirm button would.
int poker_enter_bet(GameState& game, int phase, int, int) {
  if (phase != 10 && phase != 11) return game.table_phase;
  const bool limit = limit_structure(game);
  const int bb = game.big_blind;
  int amount = game.bet_step > bb ? game.bet_step : bb;
  // Limit bets double from street 2 on: with a blind of 100, 100 on streets 0 and 1, then 200.
  if (limit) amount = game.poker_street < 2 ? bb : 2 * bb;
  game.aux_code = 7;
  const int max = holdem_max_bet(game);
  game.aux_code = 1;
  game.bet_made = 1;
  game.last_raiser = kHumanSeat;
  int& planned = phase == 10 ? game.planned_bet[kHumanSeat] : game.planned_bet_late[kHumanSeat];
  planned += amount;
  // A bet reopens the action, so computer seats that can still play must answer it again, even
  // those that had already acted.
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.folded[s] == 0 && !holdem_all_in(game, s)) {
      game.to_act[s] = 1;
      ++game.reopen_count[s];
    }
  }
  const int booked = holdem_apply_human_bet(game, phase, amount, max);
  // An all-in bet plays the hand on inside holdem_apply_human_bet, so the hand may be over by now.
  if (game.hand_over != 0) return 5;
  // The amount can come back below the blind, such as 60 when 60 is all that is left at a blind of
  // 100. It is then not counted in bets_this_round, and no betting round is run from here.
  if (booked < bb) return game.table_phase;
  ++game.bets_this_round[kHumanSeat];
  game.chips_level[kHumanSeat] = holdem_sum_bets_this_round(game);
  poker_draw_seat_chips(game, 2 * game.seat_step + 1, 391, kHumanSeat);
  game.turn_seat = 0;
  poker_betting_round(game, phase == 10 ? 1 : 4);
  // If every computer seat still has to act, the pass above reached none of them, and the round is
  // run again from its opening phase, 0 or 3.
  bool all_nine = true;
  for (int s = 0; s < kComputerSeats; ++s)
    if (game.to_act[s] == 0) all_nine = false;
  if (all_nine) poker_betting_round(game, phase == 10 ? 0 : 3);
  bool raised = false, called = false;
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.last_action[s] >= 10) raised = true;
    if (game.last_action[s] == 5) called = true;
  }
  // Without a reraise the street is finished. With one, the human has to answer, so his button is
  // drawn and the phase goes back to his turn.
  if (!raised) {
    if (phase == 10 && called)
      poker_end_first_round(game);
    else
      poker_end_round(game);
  } else {
    draw_picture(game, 763, 250, 200, 0);
    if (phase == 11) game.table_phase = 4;
  }
  draw_picture(game, 728, 151, 326, 0);
  return game.table_phase;
}

// Books the human's bet and returns the amount actually taken. The amount comes on top of the
// call, so it is measured against both the limit and the chips he has left.
int holdem_apply_human_bet(GameState& game, int phase, int amount, int max) {
  const int top = holdem_top_bet(game);
  const int bb = game.big_blind;
  const int rest = game.cash[kHumanSeat] - game.round_bets[kHumanSeat];
  // Too small a bet from a player who can afford more books nothing: the button changes to 743,
  // and the caller sees the refusal by a result below the big blind.
  if (amount < bb && top < rest - bb) {
    play_sound(game, "rise.wav", true);
    draw_picture(game, 743, 212, 176, 0);
    game.shown_button = 743;
    return amount;
  }
  if ((amount > max && !limit_structure(game)) || amount > rest) {
    play_sound(game, "rise.wav", false);
    // The smaller of max and rest wins: asking 800 with a max of 900 and 650 left gives 650.
    if (max > rest) max = rest;
    amount = max;
  }
  game.table_phase = phase == 10 ? 1 : 4;
  game.to_act[kHumanSeat] = 0;
  erase_rect(game, 175, 372, 151, 442);
  // The call is included here, so a bet within rest can still use up the cash: cash 1000, round
  // bets 100, top 300 and amount 700 make exactly 1000, which takes the all-in branch.
  game.round_bets[kHumanSeat] = top + amount;
  if (game.round_bets[kHumanSeat] < game.cash[kHumanSeat]) {
    bool behind = false;
    for (int s = 0; s < kComputerSeats; ++s)
      if (game.bets_this_round[s] > game.bets_this_round[kHumanSeat]) behind = true;
    if (game.last_action[kHumanSeat] < 5) ++game.raises;
    // 20 marks a bet made when a computer seat has bet more often this round, or the human's
    // second bet on the first street; 10 marks the others.
    if (behind || (game.poker_street == 0 && game.bets_this_round[kHumanSeat] == 1))
      game.last_action[kHumanSeat] = 20;
    else
      game.last_action[kHumanSeat] = 10;
    game.last_raiser = kHumanSeat;
    holdem_set_bet_text(game, kHumanSeat, amount);
    game.bet_made = 1;
    poker_play_raise_sound(game, 5);
  } else {
    if (game.last_action[kHumanSeat] < 5) ++game.raises;
    // All-in is recorded as 0, so the checks for last_action of 10 or more do not take it for a
    // raise.
    game.last_action[kHumanSeat] = 0;
    game.round_bets[kHumanSeat] = game.cash[kHumanSeat];
    holdem_set_all_in(game, kHumanSeat);
    game.allin_flag = 1;
    ++game.allin_count;
    poker_draw_nameplate(game, kHumanSeat);
    holdem_finish_without_human(game, 0);
  }
  return amount;
}
