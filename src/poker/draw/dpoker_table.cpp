// The Draw Poker table painters: cards, action labels, name plates, the status panel, the draw
// hint and the stake panel. They read the hand and write nothing to it, so a repaint shows the
// table exactly as play left it.
#include <cstdio>
#include <cstring>

#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/poker_limits.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

constexpr int kBetBoxesY = 190;
// The speed gauge's frame, 155 pixels tall, and the dealer button, 24 pixels square.
constexpr int kGaugeX = 741, kGaugeY = 301, kGaugeHeight = 155;
constexpr int kButtonSize = 24;

bool top_row(int seat) {
  return seat < 3;
}

int label_x(const GameState& game, int seat) {
  return seat == DPOKER_HUMAN ? 13 : dpoker_seat_column(seat) * game.seat_step + 14;
}

int label_y(int seat) {
  return seat == DPOKER_HUMAN ? 378 : (top_row(seat) ? 134 : 398);
}

int digits(long v) {
  int n = 1;
  for (long a = v < 0 ? -v : v; a >= 10; a /= 10) ++n;
  return n;
}

// x of a pot-sized figure in the big digit strip.
int figure_x(int v) {
  const int n = digits(v);
  return n >= 6 ? 48 : n == 5 ? 51 : n == 4 ? 54 : n == 3 ? 58 : 61;
}

int opponent_cell(const GameState& game, int seat) {
  for (int k = 0; k < 12; ++k)
    if (std::strcmp(game.opp_names[k], game.profiles[seat].name) == 0) return k;
  return 12;
}

// The hand name's strip cell: high card, pair, two pairs, three, straight, flush, full house,
// four of a kind, straight flush.
int hand_name_cell(const GameState& game, int s) {
  if (game.straights.cat[s] == CAT_STRAIGHT) return game.flushes.cat[s] == CAT_FLUSH ? 8 : 4;
  if (game.flushes.cat[s] == CAT_FLUSH) return game.flushes.score[s] < 1701 ? 5 : 8;
  static const int kByPairs[6] = {0, 1, 3, 7, 2, 6};
  const int c = game.pairs.cat[s];
  return c >= 0 && c < 6 ? kByPairs[c] : 0;
}

int seats_in(const GameState& game) {
  int n = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) n += game.folded[s] == 0;
  return n;
}

// An action cell of strip 776 with, for an open or raise, its amount.
void draw_cell_and_amount(GameState& game, int cell, int x, int y, long amount, int strip) {
  draw_number(game, cell, 776, x, y, 37);
  const int n = digits(amount);
  draw_number(game, static_cast<int>(amount), strip,
              n >= 5   ? x + 37
              : n == 4 ? x + 39
              : n == 3 ? x + 41
                       : x + 44,
              y, 7);
}

void draw_hand_names(GameState& game) {
  if (seats_in(game) < 2) return;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    if (game.folded[s] != 0) continue;
    game.aux_code = hand_name_cell(game, s);
    if (s == DPOKER_HUMAN)
      draw_picture(game, 778, 195, 440, 0);
    else
      draw_picture(game, 778, dpoker_seat_column(s) * game.seat_step + 14, top_row(s) ? 150 : 372,
                   0);
    game.aux_code = 1;
  }
}

bool after_draw(const GameState& game) {
  return game.table_phase == 3 || game.table_phase == 4 || game.table_phase == 11;
}

} // namespace

// After the draw and until a seat acts again, its label says how many cards it took. It
// stands in the seat's action label, which is empty until then: further right the name plate
// would cover it.
void dpoker_draw_cards_taken(GameState& game, int seat) {
  const int x = label_x(game, seat);
  const int y = label_y(seat);
  char buf[24];
  const int n = game.cards_taken[seat];
  if (n < 0) return;
  if (n == 0)
    std::snprintf(buf, sizeof buf, "Stands pat");
  else
    std::snprintf(buf, sizeof buf, "Draw %d card%s", n, n == 1 ? "" : "s");
  erase_rect(game, y - 8, y + 12, x - 10, x + 76);
  draw_picture(game, 745, x - 12, y - 7, 0);
  // Light on the dark plate: the dark red of the hint's text would not show there. It starts
  // near the label's left edge so that "Draw 3 cards" ends before the name plate.
  draw_text(game, x - 9, y - 6, buf, 7, -5, 2);
  dpoker_draw_seat(game, seat);
}

namespace {

// The amount box stands in the panel's right column (the panel is 265 pixels wide from x 200,
// its frame's inner line 7 pixels in), under the "Amount" caption and above the frame's foot.
constexpr int kAmountBoxX = 356, kAmountBoxY = 338;

} // namespace

void dpoker_draw_amount_box(GameState& game) {
  draw_picture(game, 734, kAmountBoxX, kAmountBoxY, 0);
}

namespace {

// The amount the human is putting together, in the stake panel and in the human's label.
void draw_chosen_raise(GameState& game) {
  dpoker_draw_amount_box(game);
  if (game.chosen_raise <= 0) return;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", game.chosen_raise);
  draw_text(game, kAmountBoxX + 58, kAmountBoxY, buf, 14, -1, 2);
  const bool open =
      game.table_phase == 10 ? dpoker_no_computer_plan(game, 1) : dpoker_no_computer_plan(game, 4);
  erase_rect(game, 370, 392, 1, 92);
  draw_picture(game, 745, 1, 371, 0);
  draw_cell_and_amount(game, open ? 0 : 1, 7, 374, game.chosen_raise, open ? 772 : 7720);
}

} // namespace

int dpoker_seat_column(int seat) {
  return seat == 0 || seat == 5 ? 0 : (seat == 1 || seat == 4 ? 1 : 2);
}

void dpoker_draw_label(GameState& game, int seat) {
  if (seat < 0 || seat >= DPOKER_SEATS || game.seat_out[seat] != 0) return;
  const int x = label_x(game, seat), y = label_y(seat);
  erase_rect(game, y - 8, y + 12, x - 10, x + 76);
  draw_picture(game, 745, x - 12, y - 7, 0);
  const int cy = y - 4;
  // A seat that folded keeps saying so after the draw has cleared every action.
  const int action = game.folded[seat] != 0 ? 0 : game.last_action[seat];
  switch (action) {
  case 0:
    draw_number(game, 4, 776, x + 11, cy, 37);
    break;
  case 1:
    draw_number(game, 3, 776, x + 7, cy, 37);
    break;
  case 5:
    draw_number(game, 2, 776, x + 10, cy, 37);
    break;
  case 10:
  case 20: {
    const bool open = game.last_action[seat] == 10;
    draw_cell_and_amount(game, open ? 0 : 1, x - 2, cy, parse_long(game.bet_texts[seat]),
                         open ? 772 : 7720);
    break;
  }
  default:
    if (seat != DPOKER_HUMAN && game.folded[seat] == 0 &&
        (after_draw(game) || game.folded[DPOKER_HUMAN] != 0) && game.cards_taken[seat] >= 0 &&
        seats_in(game) > 1)
      dpoker_draw_cards_taken(game, seat);
    break;
  }
  // The label's backing reaches two pixels under the name plate, which stands in front of it.
  dpoker_draw_seat(game, seat);
}

void dpoker_draw_seat(GameState& game, int seat) {
  if (seat < 0 || seat >= DPOKER_SEATS || game.seat_out[seat] != 0) return;
  const int x0 = dpoker_seat_column(seat) * game.seat_step;
  const int y0 = seat == DPOKER_HUMAN ? 370 : (top_row(seat) ? 126 : 390);
  if (seat == game.dealer) {
    int b = seat;
    for (int k = 0; k < DPOKER_SEATS; ++k) {
      b = b == 0 ? 5 : b - 1;
      if (game.seat_out[b] == 0) break;
    }
    if (b < 3) {
      draw_picture(game, 756, (b % 3) * game.seat_step + 187, 33, 0);
    } else {
      const int x = ((5 - b) % 3) * game.seat_step + 187;
      // On the narrow table the speed gauge stands beside the right-hand seat's cards, where
      // the button would go; it goes under the gauge, still beside that seat's last card.
      const bool under_gauge = x + kButtonSize > kGaugeX + 2 * game.layout_dx;
      draw_picture(game, 756, x, under_gauge ? kGaugeY + kGaugeHeight + 6 : 412, 0);
    }
  }
  // The plate names the seat also when the showdown has cleared the stakes; the stake shows
  // while there is one.
  const int stake = game.round_bets[seat];
  erase_rect(game, y0, y0 + 20, x0 + 94, x0 + 180);
  draw_picture(game, 745, x0 + 95, y0 + 1, 0);
  if (seat != DPOKER_HUMAN) draw_number(game, opponent_cell(game, seat), 775, x0 + 104, y0 + 5, 37);
  if (stake >= 5) {
    const int n = digits(stake);
    draw_number(game, stake, 772,
                n >= 5   ? x0 + 145
                : n == 4 ? x0 + 146
                : n == 3 ? x0 + 148
                         : x0 + 151,
                y0 + 4, 7);
  }
  // Light on the dark plate, as the opponents' names are.
  if (seat == DPOKER_HUMAN)
    draw_text(game, x0 + 106, y0 + 2, game.seat_name[0] ? game.seat_name : game.player_name, 7, -6,
              2);
}

void dpoker_draw_status(GameState& game) {
  int pot = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    if (game.seat_out[s] != 0) continue;
    pot += game.round_bets[s];
    const int xs =
        s < 3 ? s * game.seat_step + 10 : game.seat_step * 450 / 220 - (s - 3) * game.seat_step;
    const int ys = s < 3 ? 0 : 508;
    draw_picture(game, 746, xs + 163, ys, 0);
    const int rest = game.cash[s] - game.round_bets[s];
    if (rest < 0) continue;
    const int n = digits(rest);
    const int dx = n >= 5 ? 12 : n == 4 ? 16 : n == 3 ? 20 : n == 2 ? 24 : 29;
    draw_number(game, rest, 771, xs + 163 + dx, ys + 9, 7);
  }
  // Once the showdown has cleared the stakes the figure keeps the pot just played for.
  const int shown = pot > 0 ? pot : game.shown_pot;
  if (game.pic766_upper_on_screen == 0) {
    draw_picture(game, 766, 0, 178, 0);
    draw_picture(game, 753, 56, 200, 0);
  }
  draw_number(game, shown, 773, figure_x(shown), 220, 10);
  const int top = dpoker_bet_extremes(game, 0);
  const bool human_in = game.folded[DPOKER_HUMAN] == 0;
  if (game.round_bets[DPOKER_HUMAN] < top && human_in) {
    draw_picture(game, 766, 0, 264, 1);
    draw_picture(game, 754, 52, 285, 0);
    const int owe = top - game.round_bets[DPOKER_HUMAN];
    draw_number(game, owe, 773, figure_x(owe), 308, 12);
  } else {
    erase_rect(game, 263, 344, 0, 149);
  }
  const int ph = game.table_phase;
  if (ph != 2 && ph != 5 && ph != 10 && ph != 11 && human_in) {
    draw_picture(game, game.round_bets[DPOKER_HUMAN] < top ? 763 : 769, 230, 200, 0);
  }
  if (ph == 5 && game.page_code == 0 && game.shown_button != 762) {
    erase_rect(game, 169, 372, 151, 512);
    draw_picture(game, 762, 230, 250, 0);
  }
  if (ph == 5) {
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      const int won = game.pot_table[s].seat_won;
      if (won <= 0) continue;
      const int c = dpoker_seat_column(s) * game.seat_step;
      const int y0 = top_row(s) ? 154 : 380;
      const int x1 = c + 54;
      draw_picture(game, 755, c + 2, top_row(s) ? y0 - 27 : y0 + 11, 0);
      char buf[24];
      std::snprintf(buf, sizeof buf, "$%d", won);
      if (s == DPOKER_HUMAN)
        draw_text(game, x1 + 45, y0 + 14, buf, 14, -6, 1);
      else if (top_row(s))
        draw_text(game, x1 - 50, y0 - 39, buf, 14, -6, 1);
      else
        draw_text(game, x1 - 50, y0, buf, 14, -6, 1);
    }
  }
}

void dpoker_draw_hint(GameState& game) {
  draw_picture(game, 737, 190, 177, 0);
  draw_text(game, 215, 212, "The program offers cards to draw. You may", 1, -5, 2);
  draw_text(game, 215, 230, "change current discard settings by clicking", 1, -5, 2);
  draw_text(game, 215, 248, "left mouse button. Then click button below.", 1, -5, 2);
  // The button the last line speaks of, inside the area that draws; lines are not moved by the
  // drawing layer, so they take the panel's offsets here.
  set_pen(game, 1);
  const int x1 = 318 + game.layout_dx, x2 = 422 + game.layout_dx;
  const int y1 = 266 + game.layout_dy, y2 = 289 + game.layout_dy;
  draw_line(game, x1, y1, x2, y1);
  draw_line(game, x2, y1, x2, y2);
  draw_line(game, x2, y2, x1, y2);
  draw_line(game, x1, y2, x1, y1);
  draw_text(game, 336, 268, "Draw cards", 1, -3, 2);
  for (int j = 0; j < game.discard_count && j < 5; ++j) {
    const int i = game.discard_list[j];
    if (i >= 0 && i < 5) draw_picture(game, 53, 25 * i + 11, 395, 0);
  }
}

void dpoker_draw_seat_cards(GameState& game, int seat, bool face_up) {
  if (seat < 0 || seat > 4 || game.seat_out[seat] != 0 || game.folded[seat] != 0) return;
  const int x = dpoker_seat_column(seat) * game.seat_step + 14;
  const int y = top_row(seat) ? 1 : 417;
  for (int i = 0; i < 5; ++i) {
    const SuitRank c = game.seat_cards[seat][i];
    const bool known = c.suit >= 0 && c.rank >= 0;
    draw_picture(game, face_up && known ? c.suit * 13 + c.rank : PIC_CARD_BACK, x + 24 * i, y, 0);
  }
}

void dpoker_draw_human_cards(GameState& game) {
  for (int i = 0; i < 5; ++i) {
    const SuitRank c = game.human_cards[i];
    if (c.suit < 0 || c.rank < 0) continue;
    draw_picture(game, c.suit * 13 + c.rank, 10 + 25 * i, 417, 0);
  }
}

void dpoker_show_action(GameState& game, int seat) {
  if (seat < 5 && game.folded[seat] != 0) {
    const int x = dpoker_seat_column(seat) * game.seat_step + 14;
    // The whole of the last card, 71 pixels wide at x + 96; the cash box it reaches under is
    // drawn again by the status below.
    if (top_row(seat))
      erase_rect(game, 1, 108, x - 6, x + 167);
    else
      erase_rect(game, 410, 533, x - 6, x + 167);
  }
  dpoker_draw_label(game, seat);
  dpoker_draw_seat(game, seat);
  dpoker_draw_status(game);
}

void dpoker_repaint(GameState& game) {
  const bool dealing = game.page_code == 16 && game.sound_on != 0;
  const bool contested = seats_in(game) > 1;
  for (int s = 0; s < 5; ++s) {
    if (game.seat_out[s] != 0) continue;
    if (dealing) {
      play_sound(game, "zvcart1.wav", true);
      pause(game, 5, 30000);
    }
    dpoker_draw_seat_cards(game, s, game.table_phase == 5 && contested);
  }
  for (int s = 0; s < DPOKER_SEATS; ++s) dpoker_draw_label(game, s);
  if (dealing) {
    play_sound(game, "zvcart1.wav", true);
    pause(game, 5, 30000);
  }
  dpoker_draw_human_cards(game);
  dpoker_draw_status(game);
  for (int s = 0; s < DPOKER_SEATS; ++s) dpoker_draw_seat(game, s);
  char buf[16];
  // The bet boxes stand in the free felt above the speed gauge, clear of the right-hand
  // seats' cards.
  // Each figure stands in its box's light band, under the title (rows 22 to 41 of the box);
  // the font leaves six rows above its digits.
  draw_picture(game, 743, 648, kBetBoxesY, 0);
  std::snprintf(buf, sizeof buf, "%d", game.big_blind);
  draw_text(game, 685, kBetBoxesY + 19, buf, 5, 3, 2);
  draw_picture(game, 742, 648, kBetBoxesY + 50, 0);
  std::snprintf(buf, sizeof buf, "%d", game.raise_cap);
  draw_text(game, 680, kBetBoxesY + 69, buf, 5, 3, 2);
  if (game.table_phase == 2) dpoker_draw_hint(game);
  if (game.table_phase == 5) draw_hand_names(game);
  draw_picture(game, 765, kGaugeX, kGaugeY, 0);
  draw_picture(game, 747, 0, 0, 0);
  draw_picture(game, game.sound_on ? 110 : 111, 695, 341, 0);
  if (game.table_phase == 10 || game.table_phase == 11) {
    draw_picture(game, 770, 200, 166, 0);
    draw_chosen_raise(game);
  }
}

void dpoker_redraw(GameState& game) {
  erase_rect(game, 0, 581, 0, 796);
  dpoker_repaint(game);
}
