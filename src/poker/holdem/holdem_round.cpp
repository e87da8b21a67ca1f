// The end of a betting round, the next street, and the hand played on without the human.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

constexpr SuitRank kEmpty{};

// The longest a hand can take without the human: four streets, each with its passes. The
// bound only keeps a broken state from spinning the handler.
constexpr int kMaxStreetLoops = 8;

int seats_in(const GameState& game) {
  int n = 0;
  for (int s = 0; s < kAllSeats; ++s)
    if (game.folded[s] == 0) ++n;
  return n;
}

bool anyone_to_act(const GameState& game) {
  for (int s = 0; s < kAllSeats; ++s)
    if (game.to_act[s] != 0) return true;
  return false;
}

int mark_all_ins(GameState& game) {
  int n = 0;
  for (int s = 0; s < kAllSeats; ++s) {
    if (game.allin_info[s][0] == 0) continue;
    ++n;
    holdem_set_all_in(game, s);
    game.folded[s] = 1;
    game.last_action[s] = 0;
    game.to_act[s] = 0;
  }
  return n;
}

bool large_layout(const GameState& game) {
  return game.layout_dx != 0;
}

void draw_pot_column(GameState& game) {
  game.pot_chips_shown = game.pot;
  holdem_draw_pot_chips(game);
}

} // namespace

void holdem_draw_pot_chips(GameState& game) {
  static const int values[] = {500, 200, 100, 50, 20, 10};
  long long amount = game.pot_chips_shown;
  const int step500 = amount < 4000 ? 3 : (amount < 6000 ? 2 : 1);
  int drawn = 0;
  int of500 = 0;
  for (int k = 0; k < 6; ++k) {
    while (amount >= values[k]) {
      amount -= values[k];
      if (k == 0 && of500 >= 22) continue;
      if (k == 0) ++of500;
      const int step = k == 0 ? step500 : 2;
      // Spaced as the table's repaint lays the column out, so a repaint leaves it in place.
      draw_picture(game, 748, 150, 190 + 17 * k + drawn * step, k);
      ++drawn;
    }
  }
}

namespace {

void draw_check_or_call(GameState& game, bool betters) {
  draw_picture(game, betters ? 763 : 769, 250, 200, 0);
  holdem_draw_blinds_line(game);
}

// Seats still betting against the human: a bet or raise in the round, or an all-in the
// human has not matched yet.
int count_betters(GameState& game, int* checkers) {
  const int top = holdem_top_bet(game);
  int betters = 0;
  if (checkers) *checkers = 0;
  for (int s = 0; s < kComputerSeats; ++s) {
    const bool allin = holdem_all_in(game, s) && game.folded[s] != 0;
    if (game.last_action[s] >= 10 || (allin && game.round_bets[kHumanSeat] < top)) ++betters;
    if (checkers && game.last_action[s] == 1) ++*checkers;
  }
  return betters;
}

// A seat still in may start a street above the level its bets count from (a small blind that
// never completed leaves the others' bets over its own): what stands in front of the seats is
// laid as a repaint lays it, all at once, and their nameplates and the dealer's button over
// the stacks it lays again.
void lay_bets_over_the_street_level(GameState& game) {
  if (!large_layout(game) || game.hand_over != 0 || game.table_phase == 5) return;
  bool laid[kAllSeats] = {};
  bool any = false;
  const int mark = game.chips_pot_mark;
  game.chips_pot_mark = game.pot;
  for (int s = 0; s < kAllSeats; ++s) {
    if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) continue;
    if (holdem_bet_row_amount(game, s) < 10) continue;
    holdem_lay_seat(game, s);
    laid[s] = any = true;
  }
  game.chips_pot_mark = mark;
  if (!any) return;
  for (int s = 0; s < kAllSeats; ++s)
    if (laid[s] || s == holdem_small_blind_seat(game)) poker_draw_nameplate(game, s);
}

void show_next_street(GameState& game, bool first_round) {
  // The last call went in without the status panel: its pot, its stack and what is owed
  // stand as the call left them before the street's banner.
  if (game.table_phase != 5 && game.hand_over == 0) poker_draw_status(game, 0);
  holdem_erase_bet_rows(game, large_layout(game), first_round || large_layout(game));
  // The bets the rows showed are cleared with them, so the street's banner shows a table
  // without them.
  for (int s = 0; s < kAllSeats; ++s) game.bets_this_round[s] = game.chips_level[s] = 0;
  if (large_layout(game) && game.table_phase != 5) draw_pot_column(game);
  if (!first_round) play_sound(game, "st2.wav", true);
  if (first_round) {
    game.table_phase = 3;
    game.poker_street = 1;
  } else {
    ++game.poker_street;
  }
  // From the river on the player's name below his plates gives way.
  if (game.poker_street == 3) poker_draw_nameplate(game, kHumanSeat);
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.folded[s] == 0 && !holdem_all_in(game, s)) {
      game.street_base_bet = game.round_bets[s];
      break;
    }
  }
  lay_bets_over_the_street_level(game);
  game.raise_seen = game.raises = game.bet_made = game.street_raise_size = 0;
  game.last_full_raise = 0;

  game.aux_code = 21;
  erase_rect(game, 175, 372, 151, 442);
  game.aux_code = 1;
  draw_picture(game, 757 + game.poker_street, 260, 250, 0);
  pause(game, 30, 0);
  pause(game, 30, 0);
  game.aux_code = 21;
  erase_rect(game, 175, 372, 151, 442);
  game.aux_code = 1;

  if (!first_round)
    for (SuitRank& c : game.card_slots) c = kEmpty;
  for (int i = 0; i <= game.poker_street + 1 && i < 5; ++i) {
    const SuitRank& c = game.board_cards[i];
    draw_picture(game, c.suit * 13 + c.rank, 446 + 22 * i, 210, 0);
  }

  for (int s = 0; s < kAllSeats; ++s) {
    game.planned_bet_late[s] = 0;
    game.pairs.score[s] = game.straights.score[s] = game.flushes.score[s] = 0;
    game.play_interest[s] = 0;
    game.best_scores[s][0] = game.best_scores[s][1] = game.best_scores[s][2] = 0;
    game.raise_marks[s] = 0;
    std::strcpy(game.bet_texts[s], "_");
  }
  game.entry_figure = 0;
  game.bar_redraw_mark = 77;
  holdem_start_round(game);
  if (game.bet_structure == 2 && game.hand_over == 0) {
    game.aux_code = 38;
    draw_picture(game, 770, 151, 176, 0);
    game.aux_code = 1;
  }
}

// With at most one seat left that could bet and nothing for it to call, nobody can bet
// against anybody: the board runs out to the showdown.
bool run_out_board(GameState& game) {
  if (game.hand_over != 0 || seats_in(game) > 1) return false;
  const int top = holdem_top_bet(game);
  for (int s = 0; s < kAllSeats; ++s)
    if (game.folded[s] == 0 && game.round_bets[s] < top) return false;
  holdem_close_betting(game);
  poker_end_round(game);
  return true;
}

// The first seat to act on the flop, turn and river: the small blind's, and heads-up the
// big blind's, so that the button acts last.
int first_after_flop(const GameState& game) {
  if (!holdem_heads_up(game)) return game.dealer;
  for (int i = 1; i < kAllSeats; ++i) {
    const int s = (game.dealer + i) % kAllSeats;
    if (game.seat_out[s] == 0) return s;
  }
  return game.dealer;
}

void end_of_hand_button(GameState& game) {
  draw_picture(game, 762, 151, 176, 0);
  holdem_draw_winnings(game);
}

} // namespace

int holdem_last_raiser(GameState& game) {
  return game.last_raiser == kHumanSeat ? 0 : game.last_raiser;
}

void holdem_set_all_in(GameState& game, int seat) {
  if (seat < 0 || seat >= kAllSeats) return;
  const int top = holdem_top_bet(game);
  if (top == 0) return;
  game.folded[seat] = 1;
  game.last_action[seat] = 0;
  game.to_act[seat] = 0;
  if (game.allin_info[seat][0] == 0) game.allin_info[seat][0] = game.poker_street + 1;
  if (game.allin_info[seat][0] == game.poker_street + 1) {
    int64_t all = 0;
    for (int b : game.round_bets) all += b;
    const int64_t own = game.round_bets[seat];
    game.allin_info[seat][1] = static_cast<int>((all - own) * own / top / 10 * 10);
  }
  game.allin_flag = 1;
}

void holdem_status_update(GameState& game) {
  const int bb = game.big_blind;
  bool pushed[kAllSeats] = {};
  for (int s = 0; s < kAllSeats; ++s) {
    if (game.seat_out[s] != 0 || game.folded[s] != 0) continue;
    const int64_t rest = int64_t{game.cash[s]} - game.round_bets[s];
    const bool short_stack = rest < bb || (rest <= bb && game.players_in < 3);
    if (short_stack && (s != kHumanSeat || rest == 0) && game.hand_over == 0 &&
        game.allin_count == 0) {
      int others_top = 0;
      for (int k = 0; k < kAllSeats; ++k)
        if (k != s) others_top = std::max({others_top, game.round_bets[k], game.prev_bets[k]});
      game.round_bets[s] = game.cash[s];
      // The stub pushed in after a raise makes the raise larger: an all-in of a full raise
      // counts as one.
      if (game.round_bets[s] > others_top) holdem_note_raise(game, game.round_bets[s] - others_top);
      holdem_set_all_in(game, s);
      ++game.allin_count;
      pushed[s] = true;
      // The chips pushed in may lift the top bet over seats that had already called: each
      // of them owes the rest and answers it, calling or folding.
      for (int k = 0; k < kAllSeats; ++k)
        if (k != s && game.seat_out[k] == 0 && game.folded[k] == 0 &&
            game.round_bets[k] < game.round_bets[s])
          game.to_act[k] = 1;
    }
  }
  int64_t t = 0, b = 0;
  for (int s = 0; s < kAllSeats; ++s) {
    if (game.seat_out[s] != 0) continue;
    t += game.table_phase == 5 ? game.prev_bets[s] : game.round_bets[s];
    b += game.round_bets[s];
  }
  if ((b > 0 || game.table_phase == 5) && game.pot < t) game.pot = static_cast<int>(t);
  // A seat put all-in here shows it at once: its chips go in, its Total: and its word follow.
  for (int s = 0; s < kAllSeats; ++s) {
    if (!pushed[s]) continue;
    holdem_show_seat_bet(game, s);
    if (s != kHumanSeat) holdem_draw_action_label(game, s, 6);
  }
}

void holdem_start_round(GameState& game) {
  if (run_out_board(game)) return;
  for (SuitRank& c : game.card_slots) c = kEmpty;
  for (int s = 0; s < kAllSeats; ++s) {
    game.last_action[s] = -1;
    if (game.folded[s] == 0) {
      game.to_act[s] = 1;
      if (s < kComputerSeats) ++game.active_seat_tally;
    }
    game.pairs.score[s] = game.straights.score[s] = game.flushes.score[s] = 0;
    game.bets_this_round[s] = 0;
    game.chips_level[s] = 0;
    game.play_interest[s] = 0;
    game.best_scores[s][0] = game.best_scores[s][1] = game.best_scores[s][2] = 0;
    std::strcpy(game.bet_texts[s], "_");
  }
  game.entry_figure = 0;
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.folded[s] != 0) continue;
    game.cell_words[s] = -1;
    draw_picture(game, 745, holdem_seat_column(s) * game.seat_step + 2,
                 holdem_top_row(s) ? 127 : 391, 0);
  }
  // The human's cell starts the street bare while he bets; once he is out (folded, or all in)
  // it keeps the word he went out with, as a computer seat's does.
  if (game.folded[kHumanSeat] == 0) game.cell_words[9] = -1;
  holdem_draw_human_cell(game);
  // The street's banner took the betting panel away; it stands again while the seats ahead
  // of the human bet, as the table's repaint shows it in the betting phase.
  if (game.bet_structure != 1 && game.hand_over == 0) draw_picture(game, 770, 151, 176, 0);

  game.turn_seat = first_after_flop(game);
  poker_betting_round(game, 3);
  if (run_out_board(game)) return;
  game.bet_widgets_off = 0;
  draw_picture(game, 728, 151, 326, 0);

  int checkers = 0;
  const int betters = count_betters(game, &checkers);
  if (game.table_phase < 5) game.table_phase = game.table_phase < 2 ? 1 : 4;
  if (game.hand_over != 0) return;
  bool check = betters == 0 && (checkers == 0 || checkers == game.active_seat_tally);
  if (!check) check = game.round_bets[kHumanSeat] == game.big_blind / 2;
  draw_check_or_call(game, !check);
}

void poker_end_first_round(GameState& game) {
  if (game.game_id == GAME_DRAW || game.hand_over != 0) return;
  mark_all_ins(game);
  const int top = holdem_top_bet(game);
  // A human still in who owes any part of a call answers it before the hand closes.
  const bool human_free = game.folded[kHumanSeat] != 0 || game.round_bets[kHumanSeat] >= top;
  if (!human_free) game.to_act[kHumanSeat] = 1;
  if (seats_in(game) == 1 && human_free) {
    holdem_close_betting(game);
    poker_end_round(game);
    game.to_act[kHumanSeat] = 0;
  } else if (!anyone_to_act(game)) {
    show_next_street(game, true);
  } else if (game.bet_structure == 1 && game.to_act[kHumanSeat] != 0) {
    draw_check_or_call(game, count_betters(game, nullptr) != 0);
  }
}

void poker_end_round(GameState& game) {
  if (game.game_id == GAME_DRAW || game.hand_over != 0) return;
  const int allins = mark_all_ins(game);
  const int in = seats_in(game);
  const bool human_out = game.folded[kHumanSeat] != 0 || game.to_act[kHumanSeat] == 0;
  if (game.poker_street < 3 && allins > 0 && in == 1 && human_out) {
    poker_showdown(game);
    end_of_hand_button(game);
  } else if (game.poker_street == 3) {
    game.table_phase = 5;
    game.to_act[kHumanSeat] = 0;
    poker_showdown(game);
    poker_draw_status(game, 0);
    end_of_hand_button(game);
  } else if (game.poker_street == 1 && game.folded[kHumanSeat] == 0 &&
             game.human_action_count <= 1) {
    // The round waits for the human.
  } else if (in >= 2 || (!holdem_all_in(game, kHumanSeat) && game.to_act[kHumanSeat] != 0)) {
    if (game.poker_street < 3 && game.human_turn_pending[game.poker_street] == 0)
      show_next_street(game, false);
  } else {
    game.to_act[kHumanSeat] = 0;
    game.table_phase = 5;
    game.poker_street = 3;
    poker_showdown(game);
    if (game.page_code < 2 && game.shown_button != 762 && game.table_phase == 5)
      end_of_hand_button(game);
  }
}

void holdem_close_betting(GameState& game) {
  if (game.hand_over != 0) return;
  // The cells are not drawn again: a seat still to act keeps the word its cell shows (its
  // blind, say), not the call the close files for it.
  for (int s = 0; s < kAllSeats; ++s)
    if (game.to_act[s] != 0) holdem_keep_cell_word(game, s);
  game.table_phase = 5;
  game.poker_street = 3;
  for (int s = 0; s < kAllSeats; ++s) {
    if (game.to_act[s] != 0) game.last_action[s] = game.folded[s] == 0 ? 5 : 0;
    game.to_act[s] = 0;
  }
}

void holdem_finish_without_human(GameState& game, int reason) {
  const bool human_allin = holdem_all_in(game, kHumanSeat);
  if (reason == 0) {
    game.folded[kHumanSeat] = 1;
    if (!human_allin) game.last_action[kHumanSeat] = 0;
    // Out of the hand, his name shows again below his plates, from the river on too.
    holdem_draw_human_name(game);
  }
  if (reason != 0 || human_allin) {
    game.last_action[kHumanSeat] = 10;
    for (int s = 0; s < kComputerSeats; ++s)
      if (game.seat_out[s] == 0 && game.folded[s] == 0 && !holdem_all_in(game, s))
        game.to_act[s] = 1;
  }

  // The human bets no more this hand: his betting panel, its slider and the Limit table's
  // Check/Call button go before the others play the hand out.
  game.aux_code = 21;
  erase_rect(game, 175, 372, 151, 442);
  game.aux_code = 1;

  const int hx = 2 * game.seat_step;
  // All in, the human's last chips go to his bet row before the others play the hand out.
  if (reason == 0 && human_allin) poker_draw_seat_chips(game, hx + 2, 391, kHumanSeat);
  draw_picture(game, 745, hx + 1, 391, 0);
  game.cell_words[9] = reason == 0 && !human_allin ? 4 : 6;
  if (reason == 0 && !human_allin) {
    draw_number(game, 4, 776, hx + 27, 394, 0);
    // The cards go whole (the second Texas card ends on the stack box's first column); the
    // boxes and the dealer button the erase reaches are drawn again.
    if (game.game_id == GAME_OMAHA)
      erase_rect(game, 428, 539, hx + 1, hx + 154);
    else
      erase_rect(game, 428, 539, hx + 10, hx + 121);
    for (int s = 0; s < kAllSeats; ++s) holdem_draw_stack_box(game, s);
    holdem_draw_dealer_button(game);
    for (int i = 0; i < holdem_hole_count(game); ++i) {
      const SuitRank& c = game.human_cards[11 + i];
      holdem_draw_card_text(game, c.suit, c.rank, hx, 430, i);
    }
  } else {
    draw_number(game, 6, 776, hx + 24, 394, 0);
  }

  play_sound(game, "pas.wav", false);
  for (int& p : game.human_turn_pending) p = 0;

  // His fold is on the screen before the first computer seat plans its answer.
  if (reason == 0) show_table(game);
  poker_betting_round(game, game.poker_street < 2 ? 1 : 4);
  game.turn_seat = holdem_last_raiser(game);
  poker_betting_round(game, 100);
  game.turn_seat = holdem_last_raiser(game);
  if (reason == 1) play_sound(game, "pas.wav", false);
  game.folded[kHumanSeat] = 1;

  if (game.poker_street < 2) {
    game.turn_seat = game.dealer;
    for (int s = 0; s < kComputerSeats; ++s) {
      if (game.folded[s] == 0 && !holdem_all_in(game, s)) {
        // Its cell is not drawn again until it acts: it keeps the word it shows.
        holdem_keep_cell_word(game, s);
        game.last_action[s] = -1;
        game.to_act[s] = 1;
      }
    }
  }

  auto count_out = [&game]() {
    int out = 1;
    for (int s = 0; s < kComputerSeats; ++s)
      if (holdem_all_in(game, s) || game.folded[s] != 0) ++out;
    return out;
  };
  int out = count_out();
  if (game.poker_street < 2 && out >= 9) {
    poker_end_round(game);
    draw_picture(game, 728, 151, 326, 0);
    return;
  }
  for (int loop = 0; loop < kMaxStreetLoops; ++loop) {
    poker_end_round(game);
    if (game.poker_street == 0) {
      draw_picture(game, 728, 151, 326, 0);
      return;
    }
    if (game.poker_street == 3) {
      holdem_close_betting(game);
      poker_end_round(game);
      draw_picture(game, 728, 151, 326, 0);
      return;
    }
    poker_betting_round(game, 4);
    game.turn_seat = holdem_last_raiser(game);
    poker_betting_round(game, 100);
    game.turn_seat = holdem_last_raiser(game);
    out = count_out();
    const bool human_owes = game.to_act[kHumanSeat] != 0 &&
                            holdem_top_bet(game) - game.round_bets[kHumanSeat] >= game.big_blind;
    if (!(out < 9 || human_owes)) break;
  }
  holdem_close_betting(game);
  poker_end_round(game);
  draw_picture(game, 728, 151, 326, 0);
}
