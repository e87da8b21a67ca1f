// The end of a Hold'em or Omaha hand: the uncalled bet back, the contributions made even, the
// cards turned over, the pots settled and every hand named. The same routine redraws a
// finished hand, paying and playing nothing then.
#include <algorithm>
#include <string>

#include "table/form.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/poker_eval.h"
#include "poker/poker_pots.h"
#include "table/draw.h"
#include "table/draw_log.h"
#include "table/services.h"

using namespace holdem;

namespace {

constexpr int kCardWidth = 71;

// An all-in seat whose uncalled excess has gone back keeps its reduced contribution.
constexpr int kExcessReturned = 22;

bool redraw_mode(const GameState& game) {
  return game.driver_pass_mark == 8 || game.driver_pass_mark == 9;
}

// A seat's chip stack, laid again once chips went back to it: the stack a finished hand shows is
// what the seat holds before its winnings. The human's stack painter leaves the felt as it is
// once the hand is over, so his rows are cleared here.
void draw_stack_again(GameState& game, int s) {
  if (!large_layout(game)) return;
  const bool top = holdem_top_row(s);
  const int x = holdem_seat_column(s) * game.seat_step + 2, y = top ? 127 : 391;
  if (s == 9) erase_rect(game, y - 36, y + 25, x, x + 180);
  poker_draw_chip_stack(game, s, x, y);
  if (s != 9) holdem_draw_seat_cell(game, s);
}

void give_back_uncalled(GameState& game) {
  int top = 0, at_top = 0, second = 0, seat = -1;
  for (int s = 0; s < 10; ++s) top = std::max(top, game.round_bets[s]);
  for (int s = 0; s < 10; ++s) {
    if (game.round_bets[s] == top) {
      ++at_top;
      seat = s;
    } else {
      second = std::max(second, game.round_bets[s]);
    }
  }
  if (at_top != 1 || second <= 0) return;
  game.pot = game.pot - top + second;
  poker_draw_pot_panel(game);
  game.round_bets[seat] = second;
  game.prev_bets[seat] = second;
  if (all_in(game, seat)) game.allin_info[seat][0] = kExcessReturned;
  draw_stack_again(game, seat);
  poker_draw_nameplate(game, seat);
}

// An all-in seat has put in its whole stack. The seats still betting are never charged to
// meet it: what they put in is what they bet, and the pot split hands back what nobody
// matched.
void settle_all_ins(GameState& game) {
  for (int s = 0; s < 10; ++s) {
    if (!all_in(game, s) || game.allin_info[s][0] == kExcessReturned) continue;
    poker_draw_nameplate(game, s);
    game.round_bets[s] = game.cash[s];
  }
  const int old_pot = game.pot;
  game.pot = sum_round_bets(game);
  for (int limit : {1000, 10000, 100})
    if (old_pot >= limit && game.pot < limit) {
      draw_picture(game, 766, 0, 178, 0);
      draw_picture(game, 753, 56, 200, 0);
      break;
    }
}

void draw_hole_card(GameState& game, const SuitRank& c, bool face_up, int x, int y) {
  if (!face_up) {
    draw_picture(game, PIC_CARD_BACK, x, y, 0);
    return;
  }
  if (c.suit < 0 || c.rank < 0) return;
  draw_picture(game, c.suit * 13 + c.rank, x, y, 0);
}

// The human's own cards stay face up at the end of a hand he won uncontested. The table hides
// card faces once all but one seat have folded, which keeps a lone winner's cards secret; the
// human's are his to see, so they go past that rule, placed here as the table places his row.
void draw_human_card(GameState& game, const SuitRank& c, int x) {
  if (c.suit < 0 || c.rank < 0) return;
  constexpr int kUnplaced = 40;
  draw_picture(game, c.suit * 13 + c.rank, x, 431 + game.layout_dy_low, kUnplaced);
}

// A seat that shows its best five lays its cards in two rows of short cards: its hole cards
// on the table's edge, where they were dealt, and its best five beside them towards the middle,
// one above the other and clear of the name, the stack box and the dealer button. A short card
// is the card's top, its corner index and the top of its face, closed by the card's own
// bottom edge.
constexpr int kShortRows = 46, kEdgeRows = 3;
constexpr int kTopHoleY = 1, kTopBestY = 52, kLowBestY = 431, kLowHoleY = 482;
constexpr int kBestLeft = 5, kBestStep = 17;

bool lays_two_rows(const GameState& game, int s, bool real) {
  return real && in_hand(game, s) && game.trn_transfer_marks[s] == 0 &&
         (game.last_action[s] != 0 || all_in(game, s));
}

int hole_card_x(const GameState& game, int s, int i) {
  const int x0 = holdem_seat_column(s) * game.seat_step;
  return omaha(game) ? x0 + kBestLeft + 21 * i : x0 + 10 + 40 * i;
}

// `y` on the 800-pixel table: the lower rows move down on the large one.
void draw_short_card(GameState& game, const SuitRank& c, int x, int y) {
  if (!game.form || c.suit < 0 || c.rank < 0) return;
  if (y > 338) y += game.layout_dy_low;
  const std::string file = picture_file(game, c.suit * 13 + c.rank, 0);
  plat::Canvas& canvas = game.form->canvas();
  int w = 0, h = 0;
  if (!canvas.picture_size(file, w, h) || h < kShortRows + kEdgeRows) return;
  record_draw_call(DrawCall::copy(file, 0, 0, w, kShortRows, x, y));
  canvas.copy_picture_rect(file, 0, 0, w, kShortRows, x, y);
  record_draw_call(DrawCall::copy(file, 0, h - kEdgeRows, w, kEdgeRows, x, y + kShortRows));
  canvas.copy_picture_rect(file, 0, h - kEdgeRows, w, kEdgeRows, x, y + kShortRows);
}

// The seat in a row's column, or -1.
int seat_at(bool top, int column) {
  static const int kTop[5] = {2, 3, 4, 5, 6}, kLow[5] = {1, 0, 9, 8, 7};
  if (column < 0 || column > 4) return -1;
  return top ? kTop[column] : kLow[column];
}

// The place of a seat's cards is cleared of the cards the deal laid there, whole, and its hole
// cards go into their short row, face up. The stack boxes the cards reach (its own and, in
// Omaha, its left neighbour's) go on top again, as the status panel leaves them.
void lay_hole_row(GameState& game, int s) {
  const bool top = holdem_top_row(s), texas = !omaha(game);
  const int x0 = holdem_seat_column(s) * game.seat_step;
  const int dealt_left = texas ? x0 + 10 : top ? x0 - 5 : x0 - 9;
  const int left = std::min(dealt_left, x0 + kBestLeft);
  const int right = x0 + kBestLeft + 4 * kBestStep + kCardWidth;
  if (top)
    erase_rect(game, kTopHoleY, kTopBestY + kShortRows + kEdgeRows, left, right);
  else
    erase_rect(game, kLowBestY, kLowHoleY + kShortRows + kEdgeRows, left, right);
  const int y = top ? kTopHoleY : kLowHoleY;
  for (int i = 0; i < hole_cards(game); ++i) {
    const SuitRank c = s == 9 ? game.human_cards[11 + i] : game.pocket_cards[s][i];
    draw_short_card(game, c, hole_card_x(game, s, i), y);
  }
  holdem_draw_stack_box(game, s);
  const int left_seat = seat_at(top, holdem_seat_column(s) - 1);
  if (left_seat >= 0 && !texas) holdem_draw_stack_box(game, left_seat);
}

int seats_in_hand(const GameState& game) {
  int n = 0;
  for (int s = 0; s < 10; ++s) n += in_hand(game, s) ? 1 : 0;
  return n;
}

} // namespace

int holdem_hand_name_cell(const GameState& game, int s) {
  const int straight = game.straights.cat[s], flush = game.flushes.cat[s];
  if (straight == 7 && flush == 9) return 8;
  if (straight == 7) return 4;
  if (flush == 9 && game.flushes.score[s] > 1700) return 8;
  if (flush == 9) return 5;
  switch (game.pairs.cat[s]) {
  case 1:
    return 1;
  case 4:
    return 2;
  case 2:
    return 3;
  case 5:
    return 6;
  case 3:
    return 7;
  default:
    return 0;
  }
}

namespace {

// The name of a seat's hand, on its label in the band between its plates and the middle of
// the table (a seat a player moved to or from shows its transfer note instead).
void draw_hand_name(GameState& game, int s) {
  if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) return;
  if (!(game.last_action[s] > 0 || game.folded[s] == 0 || all_in(game, s))) return;
  game.aux_code = holdem_hand_name_cell(game, s);
  const int col = holdem_seat_column(s);
  const int x = (col == 3 && large_layout(game) ? 55 : 54) + col * game.seat_step;
  const bool top = holdem_top_row(s);
  if (!large_layout(game))
    draw_picture(game, 778, x + 29, top ? 154 : 374, 0);
  else if (top)
    draw_picture(game, 778, x + 43, 179, 0);
  else
    draw_picture(game, 778, x + 43, 342, 30);
  game.aux_code = 1;
}

// A lower seat's hole cards as the showdown lays them, face up unless the seat won alone.
void draw_lower_hole_cards(GameState& game, int s, bool face_up) {
  const bool texas = !omaha(game);
  const int x0 = holdem_seat_column(s) * game.seat_step + 10;
  for (int i = 0; i < hole_cards(game); ++i) {
    const int x = texas ? x0 + 40 * i : x0 - 9 + 22 * i;
    if (s == 9)
      draw_human_card(game, game.human_cards[11 + i], x);
    else
      draw_hole_card(game, game.pocket_cards[s][i], face_up, x, 431);
  }
}

} // namespace

void holdem_draw_card_text(GameState& game, int suit, int rank, int x, int y, int row) {
  static const char* const kSuits[4] = {"s", "c", "d", "h"};
  static const char* const kRanks[13] = {"2", "3",  "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q", "K", "A"};
  if (suit < 0 || suit > 3 || rank < 0 || rank > 12) return;
  draw_text(game, x + 20, y + 21 * row + 18, kSuits[suit], 7, 3, 2);
  draw_text(game, x + 32, y + 21 * row + 18, kRanks[rank], 7, 3, 2);
}

void holdem_draw_winnings(GameState& game) {
  const bool real = seats_in_hand(game) > 1;
  for (int s = 0; s < 10; ++s) {
    const int won = game.pot_table[s].seat_won;
    if (won <= 0) continue;
    const bool top = holdem_top_row(s);
    const int x = 54 + holdem_seat_column(s) * game.seat_step;
    const int y = top ? 156 : 378;
    if (large_layout(game)) {
      static const int kValues[6] = {500, 200, 100, 50, 20, 10};
      long long a = won;
      const int step500 = a < 4000 ? 3 : a < 6000 ? 2 : 1;
      int n = 0, drawn500 = 0;
      for (int k = 0; k < 6; ++k) {
        if (k == 1 && n > 10) n = 10;
        while (a >= kValues[k]) {
          a -= kValues[k];
          if (k == 0 && drawn500 >= 23) continue;
          const int step = k == 0 ? step500 : 3;
          draw_picture(game, 748, x - 50 + 18 * k + n * step, top ? y + 31 : y - 99,
                       (top ? 40 : 30) + k);
          ++n;
          if (k == 0) ++drawn500;
        }
      }
    }
    // The plate stands in the band between the seat's plates and the middle of the table and
    // ends under the hand's label beside it: the label goes on top again, the plate's word left
    // whole. On the small table a lower seat's plate starts below the betting panel's erase and
    // its foot, under the frame's edge, lies under the action cell drawn next.
    if (top)
      draw_picture(game, 755, large_layout(game) ? x - 44 : x - 54,
                   large_layout(game) ? y + 16 : y - 10, 0);
    else
      draw_picture(game, 755, large_layout(game) ? x - 44 : x - 54,
                   large_layout(game) ? y - 37 : y - 5, 0);
    if (real) draw_hand_name(game, s);
    // What the seat won stands on its action cell, whose word the finished hand no longer
    // needs; the cell's painters write it there from now on.
    holdem_draw_seat_cell(game, s);
  }
}

void holdem_forget_hand_scores(GameState& game, int seat) {
  game.hand_key_full[seat] = game.hand_key_comb[seat] = 0;
  game.pairs.score[seat] = game.straights.score[seat] = game.flushes.score[seat] = 0;
  for (int& v : game.best_scores[seat]) v = 0;
}

void poker_showdown(GameState& game) {
  const bool redraw = redraw_mode(game);
  if (game.hand_over != 0 && !redraw) return;
  const bool was_over = game.hand_over != 0;
  const bool texas = !omaha(game);
  const int n_cards = hole_cards(game);

  if (game.form && game.form->TrackBar1->visible()) {
    game.form->TrackBar1->hide();
    game.form->TrackBar1->set_top(game.form->height() - 25);
  }
  game.bet_slider_on = 0;
  draw_picture(game, 762, 151, 176, 0);
  game.table_phase = 5;
  game.poker_street = 3;
  // A hand won before the river has reached it now: the human's name shows again, clear of the
  // cards the showdown lays below it.
  if (!redraw) holdem_draw_human_name(game);
  holdem_erase_bet_rows(game, game.layout_dx != 0, game.layout_dx != 0);

  // What each seat put in, as its nameplate shows it once the contributions are cleared.
  if (!redraw)
    for (int s = 0; s < 10; ++s) {
      game.showdown_bets[s] = game.round_bets[s];
      if (game.round_bets[s] != 0) game.prev_bets[s] = game.round_bets[s];
    }
  give_back_uncalled(game);
  if (!redraw) settle_all_ins(game);

  game.allin_count = 0;
  game.shown_button = 999;
  holdem_close_betting(game);

  bool anything_bet = false;
  for (int s = 0; s < 10; ++s)
    anything_bet = anything_bet || game.round_bets[s] > 0 || game.prev_bets[s] > 0;
  if (anything_bet) {
    game.allin_count = 0;
    for (int s = 0; s < 10; ++s) game.allin_count += all_in(game, s) ? 1 : 0;
    const int all_ins = game.allin_count;
    for (int s = 0; s < 10; ++s) {
      if (!all_in(game, s)) continue;
      if (game.round_bets[s] == 0 && !redraw) game.round_bets[s] = game.cash[s];
      if (!redraw) game.to_act[9] = 0;
      if (all_ins > 1) {
        game.allin_info[s][0] = game.allin_info[s][1] = 0;
        game.last_action[s] = 5;
      }
      const bool was_out = game.folded[s] != 0;
      game.folded[s] = 0;
      // Back among the seats in the hand, the human's name gives way to his hand as it does
      // for a player who never went all in.
      if (s == 9 && was_out && !redraw) poker_draw_nameplate(game, 9);
      // His all-in now counts as a call: his cell says so at once.
      if (s == 9 && all_ins > 1 && !redraw) holdem_draw_human_cell(game);
    }
  }

  int in_count = 0;
  for (int s = 0; s < 10; ++s) in_count += in_hand(game, s) ? 1 : 0;
  const bool sole = in_count == 1;
  const bool real = !sole;

  // The table shows no card faces once all but one seat have folded: the board dealt so far
  // goes with the folded hands, as a repaint of the finished hand leaves it.
  if (sole && !redraw) erase_rect(game, 210, 306, 446, 446 + 4 * 22 + kCardWidth);
  if (real && anything_bet)
    for (int i = 0; i < 5; ++i) {
      const SuitRank c = game.board_cards[i];
      if (c.suit >= 0 && c.rank >= 0)
        draw_picture(game, c.suit * 13 + c.rank, 446 + 22 * i, 210, 0);
    }

  game.allin_count = 0;
  // The best five of every hand are found once, when the hand ends. A redraw shows them as they
  // stand: sorting them again would put cards of equal rank in another order with each
  // repaint, and a restored table would not match the one saved.
  if (!redraw) {
    for (auto& c : game.card_slots) c = SuitRank{};
    holdem_evaluate_all(game);
    holdem_evaluate_best_fives(game);
  }

  for (int s = 2; s <= 6; ++s) {
    if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) continue;
    const int x0 = (s - 2) * game.seat_step + 10;
    if (!in_hand(game, s)) {
      // A folded seat's cards go whole, wherever the table or this routine laid them (Omaha's
      // fourth card reaches 129 columns past the column); the stack box and the dealer button
      // over their last columns are drawn again.
      erase_rect(game, 0, 106, texas ? x0 : x0 - 9, texas ? x0 + 40 + kCardWidth : x0 + 130);
      holdem_draw_stack_box(game, s);
      holdem_draw_dealer_button(game);
      continue;
    }
    if (lays_two_rows(game, s, real)) {
      lay_hole_row(game, s);
      continue;
    }
    // Turned where the deal laid them, so no edge of a back shows beside them. The last card
    // reaches the first column of the seat's stack box, which stays on top as a repaint lays it.
    for (int i = 0; i < n_cards; ++i) {
      const int x = texas ? x0 + 40 * i : x0 - 5 + 21 * i;
      draw_hole_card(game, game.pocket_cards[s][i], !sole, x, 1);
    }
    holdem_draw_stack_box(game, s);
  }

  for (int s = 0; s < 10; ++s) {
    if (!lays_two_rows(game, s, real)) continue;
    if (!redraw) {
      if (game.sound_on) play_sound(game, "zvcart1.wav", true);
      pause(game, 5, 30000);
    }
    const bool top = holdem_top_row(s);
    // A lower seat's cards are turned with its best five, each seat in its turn.
    if (!top) lay_hole_row(game, s);
    const int x = holdem_seat_column(s) * game.seat_step + kBestLeft;
    for (int i = 0; i < 5; ++i) {
      if (!redraw) pause(game, 3, 30000);
      if (game.driver_pass_mark == 9) continue;
      const SuitRank c = s == 9 ? game.human_cards[i] : game.seat_cards[s][i];
      draw_short_card(game, c, x + kBestStep * i, top ? kTopBestY : kLowBestY);
    }
  }

  const int low_order[5] = {7, 8, 9, 0, 1};
  for (int j = 0; j < 5; ++j) {
    const int s = low_order[j];
    const int x0 = (4 - j) * game.seat_step + 10;
    const bool gone = game.folded[s] != 0 && !all_in(game, s);
    if (gone) {
      if (texas)
        erase_rect(game, 430, 539, x0, x0 + 40 + kCardWidth);
      else
        erase_rect(game, 430, 539, x0 - 9, x0 + 144);
    }
    if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) continue;
    if (s == 9 && game.folded[9] != 0 && !all_in(game, 9)) {
      for (int i = 0; i < n_cards; ++i) {
        const SuitRank c = game.human_cards[11 + i];
        holdem_draw_card_text(game, c.suit, c.rank, 2 * game.seat_step, 430, i);
      }
    } else if (in_hand(game, s) && !lays_two_rows(game, s, real)) {
      draw_lower_hole_cards(game, s, !sole);
    }
    // The cards and their erase reach the stack box's first column: the box stays on top, as
    // the repaint lays it, through the pauses still to come.
    if (gone || in_hand(game, s)) {
      holdem_draw_stack_box(game, s);
      holdem_draw_dealer_button(game);
    }
  }

  if (!redraw) {
    holdem_settle_pots(game);
    // The pots are paid: a seat that folded or sits empty keeps no score of its hand from a
    // street it did not finish, so the finished hand holds only the hands it named.
    for (int s = 0; s < 10; ++s)
      if (!in_hand(game, s) || game.seat_out[s] != 0) holdem_forget_hand_scores(game, s);
  }

  int able = 0;
  for (int s = 0; s < 10; ++s) {
    if (game.cash[s] == game.round_bets[s]) game.raise_marks[s] = 0;
    if (game.seat_out[s] == 0 && game.cash[s] >= game.big_blind) ++able;
  }
  if (real)
    for (int s = 0; s < 10; ++s) draw_hand_name(game, s);

  if (game.shown_button != 762 && !was_over) draw_picture(game, 762, 151, 176, 0);
  game.hand_over = 1;

  for (int s = 0; s < 10; ++s) {
    game.round_bets[s] = 0;
    game.showdown_marks[s] = -1;
    game.raise_marks[s] = 0;
  }
  game.raise_seen = 0;
  poker_draw_status(game, 0);
  // A tournament's other tables play now: the moves to and from this table pause over it, and
  // it shows the hand's end whole while they do.
  const HoldemHooks& hooks = holdem_hooks();
  if (hooks.hand_paid) hooks.hand_paid(game, able, !was_over && !redraw);

  if (redraw) return;
  if (game.sound_on) play_sound(game, "st2.wav", false);
  // A tournament says whether the hand wins it. The cash table is won when no opponent could
  // play another hand: `able` counts the human too, who may himself be left short of a big
  // blind.
  const int opponents = able - (game.seat_out[9] == 0 && game.cash[9] >= game.big_blind ? 1 : 0);
  const bool won = game.tournament_on == 1 ? hooks.showdown_won && hooks.showdown_won(game)
                                           : game.cash[9] > 0 && opponents < 1;
  if (won) {
    if (game.sound_on) play_sound(game, "st2.wav", true);
    erase_rect(game, 230, 340, 230, 430);
    draw_picture(game, 741, 230, 250, 0);
    for (int i = 0; i < 4; ++i) pause(game, 30, 29333);
    erase_rect(game, 230, 340, 230, 430);
    if (game.tournament_on == 1 && hooks.win_shown) hooks.win_shown(game);
  }
}
