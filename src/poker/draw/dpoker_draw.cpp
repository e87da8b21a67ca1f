#include <cstdio>
#include <cstring>

#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/draw/dpoker_save.h"
#include "poker/poker_limits.h"
#include "poker/poker_pots.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

int code_of(const SuitRank& c) {
  return c.suit * 13 + c.rank;
}

SuitRank card_of(int code) {
  return {code / 13, code % 13};
}

void quiet_pause(GameState& game, int n) {
  if (game.sound_on == 0 || game.sound_result == 0) pause(game, n, 30000);
}

// A replacement must be a card nobody holds, nobody threw away and not yet drawn this turn.
bool in_play(const GameState& game, int code, int fresh) {
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i)
      if (code_of(game.seat_cards[s][i]) == code) return true;
  for (int i = 0; i < 52 && game.card_slots[i].rank != -1; ++i)
    if (code_of(game.card_slots[i]) == code) return true;
  for (int i = 0; i < 5; ++i)
    if (code_of(game.human_cards[i]) == code) return true;
  for (int i = 0; i < fresh; ++i)
    if (game.board_cards[i].rank != -1 && code_of(game.board_cards[i]) == code) return true;
  return false;
}

int fresh_card(const GameState& game, int fresh) {
  int code;
  do code = pick_random(52);
  while (in_play(game, code, fresh));
  return code;
}

void throw_away(GameState& game, const SuitRank& c) {
  for (int i = 0; i < 52; ++i) {
    if (game.card_slots[i].rank == -1) {
      game.card_slots[i] = c;
      return;
    }
  }
}

int unmarked_of_seats(const GameState& game) {
  int total = 0;
  for (int s = 0; s < 5; ++s) {
    if (game.folded[s] != 0) continue;
    for (int i = 0; i < 5; ++i) total += !dpoker_marked(game, s, i);
  }
  return total;
}

// The first round's actions are over once the draw begins: each seat's label gives way to the
// cards it takes as it draws.
void clear_actions_for_draw(GameState& game) {
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (game.folded[k] != 0) continue;
    game.last_action[k] = -1;
    dpoker_draw_label(game, k);
  }
}

void reopen_round(GameState& game) {
  game.active_seat_tally = 0;
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    game.last_action[k] = -1;
    // A computer seat that is all in has nothing left to decide in the second round.
    game.to_act[k] =
        game.folded[k] == 0 && (k == DPOKER_HUMAN || game.round_bets[k] < game.cash[k]);
    if (k < 5 && game.folded[k] == 0) ++game.active_seat_tally;
  }
}

} // namespace

void dpoker_start_draw(GameState& game) {
  for (int k = 0; k < DPOKER_SEATS; ++k) {
    if (game.to_act[k] == 0) continue;
    if (game.to_act[DPOKER_HUMAN] != 0) {
      bool raised = false;
      for (int s = 0; s < 5; ++s) raised = raised || game.last_action[s] >= 10;
      draw_picture(game, raised ? 763 : 769, 230, 200, 0);
    }
    return;
  }
  game.table_phase = 2;
  erase_rect(game, 165, 371, 160, 512);
  int per_suit[4] = {};
  for (int i = 0; i < 5; ++i)
    if (game.human_cards[i].suit >= 0) ++per_suit[game.human_cards[i].suit];
  for (int suit = 0; suit < 4; ++suit) {
    if (per_suit[suit] < 4) continue;
    for (int i = 0; i < 5; ++i)
      if (game.human_cards[i].suit == suit) game.flushes.marks[DPOKER_HUMAN][i] = 1;
    break;
  }
  if (game.discard_count == 0 && game.pairs.score[DPOKER_HUMAN] < 1300 &&
      game.straights.score[DPOKER_HUMAN] < 1000 && game.flushes.score[DPOKER_HUMAN] < 1300) {
    for (int i = 0; i < 5; ++i)
      if (!dpoker_marked(game, DPOKER_HUMAN, i)) game.discard_list[game.discard_count++] = i;
  }
  dpoker_draw_hint(game);
}

void dpoker_toggle_discard(GameState& game, int index) {
  if (index < 0 || index > 4) return;
  for (int j = 0; j < game.discard_count; ++j) {
    if (game.discard_list[j] != index) continue;
    for (int m = j; m < 4; ++m) game.discard_list[m] = game.discard_list[m + 1];
    game.discard_list[4] = -1;
    --game.discard_count;
    return;
  }
  if (game.discard_count < 5) game.discard_list[game.discard_count++] = index;
}

void dpoker_keep_high_cards(GameState& game, int count, int total) {
  for (int i = 0; i < count; ++i) {
    if (count == 1000 && total < 23) return;
    const int k = (game.dealer + i) % DPOKER_SEATS;
    if (k == DPOKER_HUMAN || game.folded[k] != 0) continue;
    if (dpoker_marked(game, k, 1) || dpoker_marked(game, k, 3)) continue;
    if (count == 1000) {
      game.pairs.marks[k][dpoker_marked(game, k, 0) ? 1 : 0] = 1;
      --total;
      continue;
    }
    const SuitRank* row = game.seat_cards[k];
    if (pick_random(row[0].rank >= 10 ? 2 : 4) != 0) continue;
    game.pairs.marks[k][0] = 1;
    if (pick_random(row[1].rank >= 9 ? 2 : 4) == 0) game.pairs.marks[k][1] = 1;
  }
}

void dpoker_computer_draw(GameState& game, int seat) {
  game.bet_made = 0;
  const int r = pick_random(8);
  if (r < 3 && (game.opener_mark[seat] != 0 || r == 0)) {
    int m = 0;
    for (int i = 0; i < 5; ++i) m += game.pairs.marks[seat][i] != 0;
    if ((game.opener_mark[seat] == 2 || m == 4) && (r == 0 || game.opener_mark[seat] != 0)) {
      for (int i = 0; i < 5; ++i) game.pairs.marks[seat][i] = 1;
      game.opener_mark[seat] = 3;
    }
    if (m == 2 && game.pairs.marks[seat][0] == 0 && game.seat_cards[seat][0].rank > 10) {
      game.pairs.marks[seat][0] = 1;
      game.opener_mark[seat] = 3;
    }
  }
  if (game.draw_done[seat] == 0) {
    for (int i = 0; i < 5; ++i) game.board_cards[i] = {};
    for (int i = 0; i < 5; ++i)
      if (!dpoker_marked(game, seat, i)) game.board_cards[i] = card_of(fresh_card(game, i));
    quiet_pause(game, 15);
    int n = 0;
    for (int i = 0; i < 5; ++i) {
      if (dpoker_marked(game, seat, i)) continue;
      throw_away(game, game.seat_cards[seat][i]);
      game.seat_cards[seat][i] = game.board_cards[i];
      ++n;
    }
    game.cards_drawn[seat] = n;
    game.cards_taken[seat] = n;
    if (game.cards_drawn[1] == 0) game.cards_drawn[1] = 1;
    if (game.cards_drawn[2] == 0) game.cards_drawn[2] = 1;
    int in = 0;
    for (int k = 0; k < DPOKER_SEATS; ++k) in += game.folded[k] == 0;
    if (in > 1) dpoker_draw_cards_taken(game, seat);
    dpoker_sort_hands(game, seat, seat + 1);
    game.draw_done[seat] = 1;
    if (in > 1 && game.sound_on != 0) {
      play_sound(game, "zvcart1.wav", true);
      pause(game, 5, 30000);
    }
    dpoker_draw_seat_cards(game, seat, false);
  }
  dpoker_draw_status(game);
}

// The human's marked cards are exchanged when the human's turn in the draw comes, so that the
// table shows the old cards until the new ones are dealt.
void exchange_human_cards(GameState& game) {
  for (int i = 0; i < 5; ++i) game.board_cards[i] = {};
  for (int i = 0; i < game.discard_count; ++i) game.board_cards[i] = card_of(fresh_card(game, i));
  for (int i = 0; i < game.discard_count; ++i) {
    SuitRank& held = game.human_cards[game.discard_list[i]];
    throw_away(game, held);
    held = game.board_cards[i];
  }
  dpoker_sort_human_hand(game);
  dpoker_score_hand(game, DPOKER_HUMAN, 1);
}

void dpoker_human_draw(GameState& game) {
  // The hint's whole picture, 370 x 175 at (190, 177), with its frame.
  erase_rect(game, 175, 356, 157, 561);
  erase_rect(game, 390, 410, 0, 125);
  game.table_phase = 3;
  clear_actions_for_draw(game);
  dpoker_draw_status(game);
  game.active_seat_tally = 0;
  const int total = game.discard_count + unmarked_of_seats(game);
  dpoker_keep_high_cards(game, total < 23 ? 6 : 1000, total);
  for (int i = 0; i < DPOKER_SEATS; ++i) {
    const int k = (game.dealer + i) % DPOKER_SEATS;
    if (k != DPOKER_HUMAN) {
      dpoker_computer_draw(game, k);
    } else {
      // The deal's sound plays over the old cards; the new ones are taken only after it, so
      // that the table holds what it shows while the sound plays.
      if (game.sound_on != 0) {
        play_sound(game, "zvcart1.wav", true);
        pause(game, 5, 30000);
      }
      exchange_human_cards(game);
      dpoker_draw_human_cards(game);
      // The cards reach down over the cash box, which stands in front of them.
      dpoker_draw_status(game);
    }
    if (game.folded[k] == 0) quiet_pause(game, 20);
  }
  game.cards_drawn[DPOKER_HUMAN] = game.discard_count;
  reopen_round(game);
  for (int k = 0; k < DPOKER_SEATS; ++k) dpoker_draw_label(game, k);
  game.turn_seat = game.dealer;
  dpoker_betting_round(game, 3);
  game.table_phase = 4;
  dpoker_write_checkpoint(game);
}

void dpoker_draw_without_human(GameState& game) {
  // The human's five cards stay out of the deck too: with every seat drawing on nothing the
  // deck would run dry, so a short deck makes the seats keep high cards as the full draw does.
  const int total = unmarked_of_seats(game);
  dpoker_keep_high_cards(game, total < 23 ? 6 : 1000, total);
  clear_actions_for_draw(game);
  for (int i = 0; i < 5; ++i) {
    const int k = (game.dealer + i) % 5;
    dpoker_computer_draw(game, k);
    if (game.folded[k] == 0) quiet_pause(game, 20);
  }
}

void dpoker_go_showdown(GameState& game) {
  game.table_phase = 5;
  dpoker_showdown(game);
}

void dpoker_showdown(GameState& game) {
  if (game.hand_over != 0) return;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    dpoker_score_hand(game, s, 1);
    if (game.flushes.cat[s] == CAT_FLUSH_DRAW) game.flushes.score[s] = 0;
    if (game.straights.cat[s] == CAT_STRAIGHT_DRAW) game.straights.score[s] = 0;
  }
  int in = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) in += game.folded[s] == 0;
  if (in > 1) {
    for (int s = 0; s < 5; ++s) {
      if (game.folded[s] != 0) continue;
      if (game.sound_on != 0 && game.last_action[s] > 0) {
        play_sound(game, "zvcart1.wav", true);
        pause(game, 5, 30000);
      }
      pause(game, 3, 30000);
      dpoker_draw_seat_cards(game, s, true);
      // The cash box stands in front of the cards' corner.
      dpoker_draw_status(game);
    }
  }
  dpoker_settle_pots(game);
  int solvent = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    if (game.cash[s] < 0) game.cash[s] = 0;
    if (game.seat_out[s] == 0 && game.cash[s] >= game.initial_cash / 10) ++solvent;
  }
  int pot = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) pot += game.round_bets[s];
  if (pot > 0) game.shown_pot = pot;
  for (int s = 0; s < DPOKER_SEATS; ++s) game.round_bets[s] = 0;
  game.hand_over = 1;
  dpoker_redraw(game);
  play_sound(game, "st2.wav", false);
  if (game.cash[DPOKER_HUMAN] > 0 && solvent < 2) {
    // The human has beaten every opponent: a new game begins.
    play_sound(game, "st2.wav", true);
    erase_rect(game, 220, 340, 220, 430);
    draw_picture(game, 741, 220, 220, 0);
    for (int i = 0; i < 4; ++i) pause(game, 30, 0);
    erase_rect(game, 220, 340, 220, 430);
    game.turn_seat = 0;
    game.dealer = DPOKER_HUMAN;
    game.last_raiser = DPOKER_HUMAN;
    game.players_in = game.players;
    dpoker_seat_players(game);
    game.hand_over = 0;
    dpoker_reset_hand(game);
    game.table_phase = 0;
    dpoker_deal(game);
  }
}
