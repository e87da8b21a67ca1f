// The Hold'em and Omaha table painters: card backs, the human's cards, the board, each seat's
// action cell, chips and nameplate, the status panel and the stake selector.
#include <algorithm>
#include <cstring>
#include <string>

#include "table/form.h"
#include "platform/platform.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/poker_limits.h"
#include "table/draw.h"
#include "table/draw_group.h"
#include "table/draw_log.h"
#include "table/services.h"

using namespace holdem;

namespace {

constexpr int kChipValues[6] = {500, 200, 100, 50, 20, 10};
// The dealer button stands this far into its seat's column, right of the seat's cards (Omaha's
// four as well as Hold'em's two, and the best five the showdown lays) and left of the next
// column's, below the stack box of a top seat and above a lower seat's.
constexpr int kButtonDx = 146;
// The least distance of a tournament entrant's name from the window's left edge.
constexpr int kTrnNameMargin = 10;

void deal_sound(GameState& game) {
  if (game.sound_on == 0) return;
  play_sound(game, "zvcart1.wav", true);
  pause(game, 5, 30000);
}

bool dealing(const GameState& game) {
  return game.sound_on != 0 && game.action_sound == -10;
}

// The amount that stands in front of a seat: what it put in this hand (what it had put in,
// once every contribution has been cleared), never more than its stack while the hand runs.
int shown_contribution(const GameState& game, int s) {
  int a = sum_round_bets(game) < 1 ? game.prev_bets[s] : game.round_bets[s];
  if (game.table_phase < 5) a = std::min(a, game.cash[s]);
  return a;
}

// Chips by denomination from the largest; `pace` lays them out one by one.
void draw_chip_row(GameState& game, long long amount, int x, int yc, int spacing, bool top,
                   bool pace) {
  const int step500 = amount < 4000 ? 3 : amount < 6000 ? 2 : 1;
  int q = 0;
  for (int j = 0; j < 6; ++j) {
    if (j == 1 && q > 10) q = 10;
    int drawn500 = 0;
    while (amount >= kChipValues[j]) {
      amount -= kChipValues[j];
      if (j == 0 && drawn500 >= 22) continue;
      if (pace && game.pot != game.chips_pot_mark) {
        if (amount < 1500)
          pause(game, 5, 25000);
        else
          pause(game, 2, 10000);
      }
      const int s = j == 0 ? step500 : 3;
      draw_picture(game, 748, x + q * s + spacing * j + 2, yc, (top ? 40 : 30) + j);
      ++q;
      if (j == 0) ++drawn500;
    }
  }
}

// Where a computer seat's action label and the amount after it stand, from the seat's column
// (its column times the seat step, plus 10). Every painter, in play and in a repaint, places
// them here.
int label_dx(int code, long amount) {
  switch (code) {
  case 0:
  case 1:
    return amount >= 100000 ? 1 : 4;
  case 4:
  case 5:
    return 16;
  default:
    return 14;
  }
}

int amount_dx(int code, long a) {
  if (code == 0) return a < 1000 ? 47 : a < 10000 ? 45 : a < 100000 ? 42 : 38;
  return a < 1000 ? 45 : a < 10000 ? 43 : a < 100000 ? 41 : 38;
}

// The human's label and amount, from the left of his column, where the betting buttons put
// them on his cell.
int human_label_dx(int code, long amount) {
  static constexpr int kAt[7] = {10, 10, 23, 21, 27, 26, 24};
  if ((code == 0 || code == 1) && amount >= 10000) return 6;
  return code >= 0 && code < 7 ? kAt[code] : 10;
}

int human_amount_dx(long a) {
  return a < 1000 ? 52 : a < 10000 ? 50 : a < 100000 ? 48 : 45;
}

// `x` is the seat's column plus 10, for the human as for the computer seats.
void draw_label(GameState& game, int seat, int code, int x, int y, long amount) {
  const int at = seat == 9 ? x - 10 + human_label_dx(code, amount) : x + label_dx(code, amount);
  // An all-in shown on the table marks the hand as one with an all-in.
  if (code == 6) game.allin_flag = 1;
  draw_number(game, code, 776, at, y, 0);
}

void draw_label_amount(GameState& game, int seat, int code, int x, int y, long amount) {
  const int at = seat == 9 ? x - 10 + human_amount_dx(amount) : x + amount_dx(code, amount);
  draw_number(game, static_cast<int>(amount), code == 0 ? 772 : 7720, at, y, 7);
}

// The big blind's Rise with a bet text beside the blind: the word shows without its figure.
constexpr int kRiseWithoutFigure = -2;

// The word a seat's cell shows when none was recorded, from the seat's last action: a strip
// cell, kNoWord for a bare plate, or kRiseWithoutFigure. A bet nobody can answer any more
// shows as a call.
int derived_cell_word(GameState& game, int seat) {
  const bool fits = !all_in(game, seat) &&
                    (game.hand_over != 0 ||
                     (game.prev_bets[seat] <= game.cash[seat] && game.raise_marks[seat] == 0) ||
                     (game.prev_bets[seat] < game.cash[seat] && game.raise_marks[seat] != 0));
  if (!fits) return 6;
  const bool preflop = game.poker_street == 0;
  const long a = parse_long(game.bet_texts[seat]);
  int action = game.last_action[seat];
  if (seat < 9 && action > 5 && holdem_others_can_act(game, seat) == 0) action = 5;
  switch (action) {
  case 0:
    return 4;
  case 1:
    return 3;
  case 5:
    return 2;
  case 10: {
    const int small = holdem_small_blind_seat(game);
    if (preflop && seat == small && game.round_bets[seat] == game.big_blind / 2) return 5;
    game.deal_no = seat;
    if (a <= 0) return kNoWord;
    // Before the flop the blinds have opened the betting: any bet on them raises.
    return preflop ? 1 : 0;
  }
  case 20: {
    game.deal_no = seat;
    const bool big_blind_post = preflop && game.round_bets[seat] == game.big_blind;
    const int small = holdem_small_blind_seat(game);
    int first_after_small = -1;
    for (int k = 1; k <= 10 && first_after_small < 0; ++k) {
      const int s = (small + k) % 10;
      if (game.seat_out[s] == 0) first_after_small = s;
    }
    if (big_blind_post && seat == first_after_small) return 5;
    if (a <= 0) return kNoWord;
    return big_blind_post ? kRiseWithoutFigure : 1;
  }
  default:
    return kNoWord;
  }
}

// Once the hand is paid a winner's cell shows what it won, in letters read at a glance from
// across the table, in place of its last word. `x`, `y` are the cell's plate on the 800-pixel
// table.
void draw_cell_winnings(GameState& game, int x, int y, int won) {
  constexpr int kPlateWidth = 94, kPoints = 12;
  if (!game.form) return;
  char buf[24];
  std::snprintf(buf, sizeof buf, "$%d", won);
  plat::Canvas& canvas = game.form->canvas();
  const std::string kept_face = canvas.font_face();
  canvas.set_font_face("Arial");
  canvas.set_font_points(kPoints);
  canvas.set_font_style(true, false, false);
  const TextColour c = text_colour(14);
  canvas.set_font_color(
      {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
  if (y > 338) y += game.layout_dy_low;
  const int tx = x + std::max(0, (kPlateWidth - canvas.text_width(buf)) / 2);
  record_draw_call(DrawCall::text_call(buf, tx, y, 14, kPoints, canvas.font_face()));
  canvas.text_out(tx, y, buf);
  canvas.set_font_style(false, false, false);
  canvas.set_font_face(kept_face);
}

// A seat's action cell and its amount, as the table painter draws it: the word the move was
// played with where it was recorded, else the one its last action stands for.
void draw_action_cell(GameState& game, int seat, int x, int y) {
  const int cy = y - 4;
  const int won = game.pot_table[seat].seat_won;
  if (game.table_phase == 5 && won > 0) {
    draw_cell_winnings(game, seat == kHumanSeat ? x - 9 : x - 8, y - 7, won);
    return;
  }
  const int word =
      game.cell_words[seat] >= 0 ? game.cell_words[seat] : derived_cell_word(game, seat);
  if (word == kNoWord) return;
  const long a = parse_long(game.bet_texts[seat]);
  draw_label(game, seat, word == kRiseWithoutFigure ? 1 : word, x, cy, a);
  if (word == 0 || word == 1) {
    game.deal_no = seat;
    draw_label_amount(game, seat, word, x, cy, a);
  }
}

// The human's action cell: its plate one column left of the computer seats' and his move on
// it from the state, as the betting buttons leave it.
void draw_human_cell(GameState& game) {
  const int base = 2 * game.seat_step;
  draw_picture(game, 745, base + 1, 391, 0);
  if (entry_composed(game)) {
    // The raise being entered, as the entry's buttons preview it; its figure shows beside the
    // slider's panel only.
    const int code = human_raising(game) ? 1 : 0;
    draw_label(game, 9, code, base + 10, 394, game.entry_amount);
    if (game.form && game.form->TrackBar1->visible()) {
      game.deal_no = 9;
      draw_label_amount(game, 9, code, base + 10, 394, game.entry_amount);
    }
    return;
  }
  draw_action_cell(game, 9, base + 10, 398);
}

// A nameplate's plate starts where its seat's action cell ends. The cell's plate (the same
// picture, drawn at the column's left) reaches six pixels into the nameplate's place; a plate
// cut there leaves the cell's edge as it is, so the table shows the same picture whichever of
// the two a step draws last.
void draw_nameplate_plate(GameState& game, int x, int y) {
  constexpr int kCellOverlap = 6;
  if (!game.form) return;
  // Where the picture layer puts this plate on the large table.
  if (game.overlay_page == 5) {
    x += game.layout_dx;
    y += game.layout_dy;
  } else if (y > 338) {
    y += game.layout_dy_low;
  }
  const std::string file = picture_file(game, 745, 0);
  plat::Canvas& canvas = game.form->canvas();
  int w = 0, h = 0;
  if (!canvas.picture_size(file, w, h) || w <= kCellOverlap) return;
  record_draw_call(DrawCall::copy(file, kCellOverlap, 0, w - kCellOverlap, h, x + kCellOverlap, y));
  canvas.copy_picture_rect(file, kCellOverlap, 0, w - kCellOverlap, h, x + kCellOverlap, y);
}

// The human's name stands on the felt below his plates, where only the chip stack's erase
// reaches its top rows: it is written on a fresh piece of felt, since anti-aliased letters
// written over themselves grow bolder and a repaint writes them once. The piece stops short of
// the dealer button's place in his column.
// On the large table his chip stack ends on the name's first two rows (its chips' last painted
// row is the line's second): the piece starts below them, where the letters' ascenders start,
// so showing or hiding the name never cuts the stack, whichever of the two was laid last.
// From the river on, while he plays, the name is not shown: its piece of felt is laid bare.
void draw_human_name(GameState& game, int x, int y, const char* name, bool shown) {
  constexpr int kLineHeight = 15, kUnderStack = 2;
  const int room = kButtonDx - 35 - 1;
  if (game.form) {
    plat::Canvas& canvas = game.form->canvas();
    canvas.set_font_face("Times New Roman");
    canvas.set_font_points(9);
    const int w = shown ? std::min(canvas.text_width(name) + 2, room) : room;
    const int top = large_layout(game) ? y + kUnderStack : y;
    erase_rect(game, top, y + kLineHeight, x, x + w);
  }
  if (shown) draw_text(game, x, y, name, 15, -6, 2);
}

// A one-pixel frame in window coordinates, round a selector's current option. Colour 2 takes
// a frame away: the felt is laid again under its lines (the pen table's green is not the
// felt's).
void draw_frame(GameState& game, int colour, int x1, int y1, int x2, int y2) {
  TForm1& f = *game.form;
  if (colour == 2) {
    const int edges[4][4] = {{x1, y1, x2 + 1, y1 + 1},
                             {x1, y2, x2 + 1, y2 + 1},
                             {x1, y1, x1 + 1, y2},
                             {x2, y1, x2 + 1, y2}};
    for (const auto& e : edges) {
      game.aux_code = e[3];
      draw_picture(game, 779, e[0], e[1], e[2]);
    }
    game.aux_code = 1;
    return;
  }
  f.setcolor(colour);
  plat::Canvas& c = f.canvas();
  c.move_to(x1, y1);
  c.line_to(x2, y1);
  c.line_to(x2, y2);
  c.line_to(x1, y2);
  c.line_to(x1, y1);
}

// A computer seat's name picture, above a top seat's plates and below a bottom seat's.
void draw_name_picture(GameState& game, int seat) {
  const char* name = poker_opponent_name(game.profiles[seat]);
  int k = 12;
  for (int i = 0; i < 12; ++i)
    if (std::strcmp(game.opp_names[i], name) == 0) {
      k = i;
      break;
    }
  const int x0 = holdem_seat_column(seat) * game.seat_step;
  draw_number(game, k, 777, x0 + 39, holdem_top_row(seat) ? 109 : 417, 37);
}

void draw_board(GameState& game) {
  for (int k = 0; k <= game.poker_street + 1 && k < 5; ++k) {
    const SuitRank c = game.board_cards[k];
    if (c.suit < 0 || c.rank < 0) continue;
    draw_picture(game, c.suit * 13 + c.rank, 446 + 22 * k, 210, 0);
  }
}

} // namespace

void poker_play_raise_sound(GameState& game, int seat) {
  if (game.sound_on == 0) return;
  play_sound(game, seat <= 2 ? "open.wav" : "bmbm2.wav", false);
}

void holdem_draw_human_cell(GameState& game) {
  draw_human_cell(game);
}

void holdem_keep_cell_word(GameState& game, int seat) {
  if (game.cell_words[seat] >= 0) return;
  const int deal_no = game.deal_no;
  const int word = derived_cell_word(game, seat);
  game.deal_no = deal_no;
  if (word != kRiseWithoutFigure) game.cell_words[seat] = word;
}

void holdem_draw_seat_cell(GameState& game, int seat) {
  if (seat == kHumanSeat) {
    draw_human_cell(game);
    return;
  }
  const int x = holdem_seat_column(seat) * game.seat_step + 10, y = holdem_anchor_y(seat);
  draw_picture(game, 745, x - 8, y - 7, 0);
  draw_action_cell(game, seat, x, y);
}

void holdem_show_seat_bet(GameState& game, int seat) {
  const int x = holdem_seat_column(seat) * game.seat_step + 2;
  if (seat == kHumanSeat) {
    poker_draw_seat_chips(game, x, 391, seat);
  } else {
    game.chips_level[seat] = holdem_sum_bets_this_round(game);
    poker_draw_seat_chips(game, x, holdem_anchor_y(seat) - 7, seat);
  }
  poker_draw_nameplate(game, seat);
}

void holdem_draw_action_label(GameState& game, int seat, int code, long amount) {
  if (seat >= 0 && seat < 9) game.cell_words[seat] = code;
  const int x = holdem_seat_column(seat) * game.seat_step + 10;
  const int y = holdem_anchor_y(seat) - 4;
  draw_label(game, seat, code, x, y, amount);
  if (code == 0 || code == 1) {
    game.deal_no = seat;
    draw_label_amount(game, seat, code, x, y, amount);
  }
}

void poker_draw_pot_panel(GameState& game) {
  const DrawGroup group(game, kGroupPokerPot);
  draw_picture(game, 766, 0, 178, 0);
  draw_picture(game, 753, 56, 200, 0);
  draw_number(game, game.pot, 773, pot_figure_x(game.pot), 220, 10);
}

void holdem_draw_stake_selector(GameState& game, int colour) {
  draw_text(game, 450, 342, "Big Blind", 7, -5, 2);
  holdem_draw_stake_frame(game, colour);
}

void holdem_draw_stake_frame(GameState& game, int colour) {
  if (!game.form) return;
  // The frame marks the stake chosen, also one the hand in play has not taken up yet.
  const int bb = game.chosen_big_blind > 0 ? game.chosen_big_blind : game.big_blind;
  const int k = bb == 20 ? 0 : bb == 40 ? 1 : bb == 100 ? 2 : 3;
  const int x1 = 446 + 35 * k + game.layout_dx, x2 = 481 + 35 * k + game.layout_dx;
  const int y1 = 317 + game.layout_dy, y2 = 342 + game.layout_dy;
  draw_frame(game, colour, x1, y1, x2, y2);
}

int holdem_small_blind_seat(const GameState& game) {
  // The blinds are posted from the dealer mark by the seats in play: a mark left on a chair
  // that emptied (a session's first hand at a table with gaps) passes to the next seat.
  const int from = ((game.dealer % 10) + 10) % 10;
  for (int k = 0; k < 10; ++k) {
    const int s = (from + k) % 10;
    if (game.seat_out[s] == 0) return s;
  }
  return from;
}

int holdem_dealer_button_seat(const GameState& game) {
  // The button sits before the small blind; heads-up it is the small blind's own.
  int d = holdem_small_blind_seat(game);
  for (int k = 0; k < 10 && !holdem_heads_up(game); ++k) {
    d = d == 0 ? 9 : d - 1;
    if (game.seat_out[d] == 0) break;
  }
  return d;
}

void holdem_draw_dealer_button(GameState& game) {
  const int d = holdem_dealer_button_seat(game);
  const int x = holdem_seat_column(d) * game.seat_step + kButtonDx;
  draw_picture(game, 756, x, holdem_top_row(d) ? 33 : 416, 0);
}

void holdem_erase_bet_rows(GameState& game, bool large, bool pot_column) {
  if (large) {
    erase_rect(game, 180, 241, 0, 735 + 2 * game.layout_dx);
    erase_rect(game, 292, 356, 0, 735 + 2 * game.layout_dx);
  } else {
    erase_rect(game, 145, 164, 0, 700);
    for (int s = 2; s <= 6; ++s) {
      const int x = holdem_seat_column(s) * game.seat_step + 2;
      erase_rect(game, 144, 145, x, x + 3);
    }
    // The lower bet row stops above the bottom seats' plates (row 391) and short of the sound
    // mark, which stands in its last columns.
    erase_rect(game, 371, 390, 0, 695);
  }
  if (pot_column) erase_rect(game, 190, 375, 149, 215);
}

void holdem_draw_stack_box(GameState& game, int s) {
  if (game.seat_out[s] != 0) return;
  // Every seat's box is drawn after any seat's move; one or two of them change.
  const DrawGroup group(game, kGroupPokerStackBox + s);
  const int bx = holdem_seat_column(s) * game.seat_step + (omaha(game) ? 20 : 10);
  const int by = holdem_top_row(s) ? 0 : large_layout(game) ? 508 : 498;
  draw_picture(game, 746, bx + 110, by, 0);
  const int rest = game.cash[s] - game.round_bets[s];
  const bool short_stack = rest < game.big_blind || (rest <= game.big_blind && game.players_in < 3);
  if (short_stack && (s != 9 || rest == 0)) return;
  const int d = rest < 100 ? 24 : rest < 1000 ? 20 : rest < 10000 ? 16 : rest < 100000 ? 12 : 7;
  draw_number(game, rest, 771, bx + 110 + d, by + 9, 7);
}

void holdem_draw_speed_gauge(GameState& game) {
  draw_picture(game, 765, 741, 377, 0);
  // The large table's sound mark and the narrow Omaha table's last stack box reach a few
  // pixels onto the gauge's frame: they lie on top of it.
  holdem_draw_sound_mark(game, game.sound_on != 0);
  const int gauge_x = 741 + 2 * game.layout_dx;
  for (int s = 0; s < kAllSeats; ++s) {
    const int box_right = holdem_seat_column(s) * game.seat_step + (omaha(game) ? 20 : 10) + 170;
    if (!holdem_top_row(s) && box_right > gauge_x) holdem_draw_stack_box(game, s);
  }
}

void poker_draw_nameplate(GameState& game, int seat) {
  // A seat a player moved to or from shows its transfer note in place of the plate.
  if (seat < 0 || seat > 9 || game.seat_out[seat] != 0 || game.trn_transfer_marks[seat] != 0)
    return;
  // The plates are drawn after every move, most of them as they stand.
  const DrawGroup group(game, kGroupPokerNameplate + seat);
  const int x0 = holdem_seat_column(seat) * game.seat_step;
  const int y0 = holdem_top_row(seat) ? 126 : 390;
  draw_nameplate_plate(game, x0 + 90, y0 + 1);
  // A tournament writes the entrant's name; a cash game shows the opponent's name picture. A
  // top seat's name stands clear of the chip stack below it, whose redraw erases from y 120.
  const int name_y = holdem_top_row(seat) ? y0 - 20 : y0 + 21;
  // The entrant's name starts at its plate's left edge; the first column's, at the window's
  // edge, stands in as far as the cards do.
  const HoldemHooks& hooks = holdem_hooks();
  if (seat != 9 && !(hooks.draw_seat_name &&
                     hooks.draw_seat_name(game, seat, std::max(x0, kTrnNameMargin), name_y)))
    draw_name_picture(game, seat);
  const int amount = shown_contribution(game, seat);
  draw_text(game, x0 + 98, y0 + 2, "Total:", 16, -6, 2);
  game.deal_no = seat;
  draw_number(game, amount, 772,
              amount >= 100000  ? x0 + 128
              : amount >= 10000 ? x0 + 132
                                : x0 + 136,
              y0 + 4, 7);
  if (seat == 9) holdem_draw_human_name(game);
  if (seat == holdem_small_blind_seat(game)) holdem_draw_dealer_button(game);
}

void holdem_draw_human_name(GameState& game) {
  const int x0 = holdem_seat_column(9) * game.seat_step, y0 = 390;
  const char* name = std::strlen(game.seat_name) >= 7 ? game.seat_name : game.player_name;
  // All in he is out of the betting as one who folded, also once the showdown has taken
  // his fold mark away.
  const bool out = game.folded[9] != 0 || all_in(game, 9);
  // Once the hand is over his cards lie below the name, which shows again.
  draw_human_name(game, x0 + 35, y0 + 22, name,
                  out || game.poker_street < 3 || game.table_phase == 5);
}

void poker_draw_chip_stack(GameState& game, int seat, int x, int y) {
  if (!large_layout(game)) return;
  const bool top = y < 301;
  long long stack = game.cash[seat] - ((sum_round_bets(game) < 1 && game.table_phase != 5)
                                           ? game.prev_bets[seat]
                                           : game.round_bets[seat]);
  if (game.table_phase < 5) stack = std::max(0LL, stack);
  if (game.hand_over != 0) stack = game.cash[seat] - game.pot_table[seat].seat_won;
  if (!(seat == 9 && game.table_phase == 5)) {
    if (top)
      erase_rect(game, y - 7, y + 54, x, x + 180);
    else // the 61 rows of the chips: the dealer button stands on the row below
      erase_rect(game, y - 36, y + 25, x, x + 180);
  }
  draw_chip_row(game, stack, x, top ? y - 7 : y - 36, 15, top, false);
  // A large pot's column reaches down into the first bottom seat's rows: it lies on top.
  if (!top && x < 166 && game.table_phase != 5) holdem_draw_pot_chips(game);
  // A top seat's stack starts on the bottom rows of its name picture: the name stays on top.
  if (top && seat != 9 && game.tournament_on == 0) draw_name_picture(game, seat);
  if (seat != 9) return;
  draw_human_cell(game);
  poker_draw_nameplate(game, 9);
}

long long holdem_bet_row_amount(const GameState& game, int seat) {
  const long long base = game.street_base_bet;
  long long a = shown_contribution(game, seat) - base;
  if (game.table_phase < 5) a = std::min<long long>(a, game.cash[seat] - base);
  return a;
}

void poker_draw_seat_chips(GameState& game, int x, int y, int seat) {
  if (game.driver_pass_mark == 8) return;
  int out = 0;
  for (int s = 0; s < 10; ++s) out += (all_in(game, s) ? 1 : 0) + (game.folded[s] != 0 ? 1 : 0);
  int m = 0;
  // Seats numbered from 100 are laid by the table's repaint, which lays the panel itself.
  const bool repaint = seat >= 100;
  if (seat < 100) {
    for (int b : game.bets_this_round) m += b;
    // What the seat's bet row shows, as a repaint lays it again (the human's too).
    if (seat >= 0 && seat < 10) game.chips_level[seat] = m;
    // In play the seat's plate is laid bare below; its word follows when the move is shown.
    if (seat >= 0 && seat < 9) game.cell_words[seat] = kNoWord;
  } else {
    seat -= 100;
    m = game.chips_level[seat];
  }
  if (seat < 0 || seat > 9) return;
  // The move is booked: the panel shows what it leaves the human while its chips are laid.
  if (!repaint) holdem_refresh_panel(game);
  const int raise_cap = holdem_raise_cap(game);
  if (game.folded[9] == 0 && !all_in(game, 9) &&
      ((raise_cap == 4 && m > 3) || (raise_cap < 4 && game.bets_this_round[9] >= raise_cap)))
    draw_picture(game, 751, 151, 190, 0);
  m = std::min(m, 10);
  if (game.raise_cap == 4) m = std::min(m, 4);
  if (game.raise_cap < 4) m = std::min(m, (10 - out) * game.raise_cap);
  if (!large_layout(game)) {
    // A top seat's coins lie in the band below its plates (the plates end at row 145), as a
    // bottom seat's lie in the band above its own; under the plate they would not show.
    const int yc = y < 301 ? y + 20 : y - 19;
    for (int i = 0; i < m; ++i) draw_picture(game, 748, x + 18 * (i % 4) + 7 * (i / 4) + 2, yc, 0);
  } else {
    const bool top = y < 301;
    const int yc = top ? y + 53 : y - 97;
    if (game.hand_over == 0) erase_rect(game, yc, yc + 61, x + 2, x + 182);
    // Once the hand is over the bets have gone to the pot: the showdown cleared their rows.
    if (game.table_phase != 5)
      draw_chip_row(game, holdem_bet_row_amount(game, seat), x, yc, 16, top, true);
  }
  poker_draw_chip_stack(game, seat, x, y);
  if (seat == 9 && !large_layout(game))
    draw_human_cell(game);
  else if (seat != 9)
    draw_picture(game, 745, x, y, 0);
  game.chips_pot_mark = game.pot;
  if (!repaint) holdem_refresh_panel(game);
}

namespace {

// The bet structure selector, its current option framed.
void draw_structure_selector(GameState& game) {
  draw_picture(game, 738, large_layout(game) ? 634 : 623, 178, 0);
  if (game.tournament_on != 0 || !game.form) return;
  const int i = std::clamp(game.bet_structure, 1, 3);
  const int b = (large_layout(game) ? 600 : 604) + 2 * game.layout_dx;
  const int x1 = b + 34, x2 = b + 115;
  const int y1 = 199 + 38 * (i - 1) + game.layout_dy, y2 = 221 + 38 * (i - 1) + game.layout_dy;
  draw_frame(game, 12, x1, y1, x2, y2);
}

} // namespace

// The Limit table's bets line, above its Check/Call button. Every painter of the button writes
// it again: anti-aliased letters written over themselves grow bolder where a repaint writes them
// once, so the line goes on a fresh piece of felt, down to its descenders' last row, short of
// the Tactic captions to its right and of the button below.
void holdem_draw_blinds_line(GameState& game) {
  constexpr int kTop = 185, kHeight = 15, kLeft = 235, kRight = 445;
  if (game.bet_structure != 1 || game.bet_structures_on == 0 || game.folded[9] != 0) return;
  erase_rect(game, kTop, kTop + kHeight, kLeft, kRight);
  char buf[16];
  // Under Limit the big blind is the small bet and twice it the big bet; the blinds are half
  // of those, so the line names the two bets.
  // The figures stand well inside the betting panel's erase (to x 442): a tournament's
  // five-figure bets end short of it.
  draw_text(game, kLeft, kTop, "Small bet", 7, -5, 2);
  draw_text(game, 336, kTop, "Big bet", 7, -5, 2);
  set_number(buf, 2LL * game.big_blind);
  draw_text(game, 384, kTop, buf, 7, -5, 2);
  set_number(buf, game.big_blind);
  draw_text(game, 294, kTop, buf, 7, -5, 2);
}

int holdem_shown_player_count(const GameState& game) {
  return game.seating_changed != 0 ? game.players : game.players_in;
}

void holdem_draw_count_column(GameState& game) {
  // Drawn with the status panel after every move, nearly always as it stands.
  const DrawGroup group(game, kGroupPokerCountColumn);
  if (game.tournament_on == 0) {
    // Placed by the table's layout, not the screen: a large table resized to the small one
    // on a wide screen keeps the buttons clear of the speed gauge.
    const bool wide = large_layout(game);
    // A seat that left takes its button away: the buttons' column and their tab are cleared
    // (clear of the seats' plates and hand names beside them) before they are laid out again.
    if (wide)
      erase_rect(game, 180, 474, 947, 988);
    else
      erase_rect(game, 55, 334, 747, 788);
    erase_rect(game, 170, 304, 733, 747);
    // The count's tab lies under the structure selector drawn next; at ten players its top
    // would show above the selector's frame, a stray sliver, so it is left out there.
    // A count chosen for the next hand shows at once, not only when that hand is dealt.
    constexpr int kSelectorTop = 178;
    const int count = holdem_shown_player_count(game);
    const int tab_y = 270 - 10 * count;
    if (count > 2 && tab_y >= kSelectorTop) draw_picture(game, 732, 733, tab_y, 0);
    for (int k = 0; k <= 8; ++k) {
      if (10 - k >= count) continue;
      draw_picture(game, 731, 747, 35 * k + (wide ? 90 : 20), 0);
      draw_number(game, 10 - k, 771, 767, 35 * k + (wide ? 99 : 29), 7);
    }
  }
  // The structure selector lies over the buttons' tab: it is drawn with them, so the pause
  // below never shows the buttons over a selector they will end under.
  draw_structure_selector(game);
}

void poker_draw_status(GameState& game, int /*mode*/) {
  long long shown = 0, bets = 0;
  for (int s = 0; s < 10; ++s) {
    if (game.seat_out[s] != 0) continue;
    shown += game.table_phase == 5 ? game.prev_bets[s] : game.round_bets[s];
    bets += game.round_bets[s];
  }
  // The panel is drawn after every seat's move, and a move changes a few of its parts: each
  // part is a group of its own (see DrawGroup), left as it stands when it would be drawn the
  // same.
  holdem_draw_count_column(game);
  for (int s = 0; s < 10; ++s) holdem_draw_stack_box(game, s);
  // The figure never shows less than the bets on the table.
  int pot = game.pot;
  if ((bets > 0 || game.table_phase == 5) && pot < shown)
    pot = static_cast<int>(std::min<long long>(shown, 2000000000));
  {
    const DrawGroup group(game, kGroupPokerPot);
    if (game.pic766_upper_on_screen == 0) {
      draw_picture(game, 766, 0, 178, 0);
      draw_picture(game, 753, 56, 200, 0);
    }
    draw_number(game, pot, 773, pot_figure_x(pot), 220, 10);
  }
  const int top = poker_bet_extremes(game, 0);
  // Once the hand is over nothing is owed, though the last bets still stand on the plates.
  const bool in_play = game.hand_over == 0 && game.table_phase != 5;
  {
    const DrawGroup group(game, kGroupPokerOwed);
    if (in_play && game.round_bets[9] < top && game.folded[9] == 0) {
      draw_picture(game, 766, 0, 264, 0);
      draw_picture(game, 754, 52, 285, 0);
      const int owe = top - game.round_bets[9];
      draw_number(game, owe, 773, pot_figure_x(owe), 308, 10);
    } else {
      erase_rect(game, 263, 344, 0, 149);
    }
  }
  const int ph = game.table_phase;
  if (ph != 2 && ph != 5 && ph != 10 && ph != 11 && game.folded[9] == 0) {
    {
      const DrawGroup group(game, kGroupPokerBetButton);
      draw_picture(game, game.round_bets[9] < top ? 763 : 769, 250, 200, 0);
      if (game.bet_structures_on != 0) {
        if (game.bet_structure == 1) {
          holdem_draw_blinds_line(game);
        } else {
          draw_text(game, 235, 185, " ", 7, -5, 2);
        }
      }
    }
    pause(game, 1, 30000);
  }
  if (ph == 5) {
    if (game.page_code != 1 && game.shown_button != 762) draw_picture(game, 762, 151, 176, 0);
    holdem_draw_winnings(game);
    if (holdem_hooks().draw_over_seats) holdem_hooks().draw_over_seats(game);
  }
  if ((ph == 10 || ph == 11) && game.bet_structure != 1 && game.form &&
      !game.form->TrackBar1->visible())
    draw_picture(game, 770, 151, 176, 0);
}

void holdem_lay_seat(GameState& game, int s) {
  // A repaint lays every seat as it stands: its chips are many small pictures.
  const DrawGroup group(game, kGroupPokerSeat + s);
  const int x = holdem_seat_column(s) * game.seat_step + 10;
  const int y = holdem_top_row(s) ? 134 : 398;
  poker_draw_seat_chips(game, x - 8, y - 7, s + 100);
  set_text(game.text_buf, "     ");
  if (s == 9) {
    draw_human_cell(game);
  } else {
    draw_picture(game, 745, x - 8, y - 7, 0);
    draw_action_cell(game, s, x, y);
  }
}

void holdem_draw_table(GameState& game) {
  int lone = 0, left = 0;
  for (int s = 0; s < 10; ++s)
    if (game.folded[s] == 0) {
      ++left;
      lone = s;
    }
  if (left != 1) lone = 0;
  const int n = hole_cards(game);
  const bool texas = !omaha(game);
  draw_picture(game, 765, 741, 377, 0);
  draw_picture(game, 747, 0, 0, 0);
  holdem_draw_sound_mark(game, game.sound_on != 0);

  for (int s = 0; s < 10; ++s) {
    if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) continue;
    const int x = holdem_seat_column(s) * game.seat_step + 10;
    const bool top = holdem_top_row(s);
    if (game.sound_on && lone == 0 && game.table_phase != 5 && game.action_sound == -10 && s < 4)
      deal_sound(game);
    if (top && game.table_phase != 5) {
      for (int k = 0; k < n; ++k) {
        if (dealing(game)) pause(game, 2, 0);
        // A seat all in still holds its cards, though it no longer acts; they lie where the
        // deal laid them, however many seats are left.
        if (in_hand(game, s)) {
          const int cx = texas ? x + 40 * k : x + 21 * k - 5;
          draw_picture(game, PIC_CARD_BACK, cx, 1, 0);
        } else if (k == 0) {
          erase_rect(game, 4, 103, x, texas ? x + 65 : x + 56);
        }
      }
    }
    holdem_lay_seat(game, s);
  }

  // The lower row's cards lie under the stack boxes, nameplates and dealer button drawn next,
  // as every step that redraws those leaves them.
  for (int s : {7, 8, 0, 1}) {
    if (game.seat_out[s] != 0 || game.trn_transfer_marks[s] != 0) continue;
    const int x = holdem_seat_column(s) * game.seat_step + 10;
    if (game.sound_on && lone == 0 && game.table_phase != 5 && game.action_sound == -10 && s < 4 &&
        game.folded[s] == 0)
      deal_sound(game);
    if (game.table_phase == 5) continue;
    for (int k = 0; k < n; ++k) {
      if (dealing(game)) pause(game, 2, 0);
      if (in_hand(game, s))
        draw_picture(game, PIC_CARD_BACK, texas ? x + 20 * k : x + 22 * k - 9, 431, 0);
      else if (k == 0)
        erase_rect(game, 430, 525, texas ? x : x - 9, texas ? x + 65 : x + 56);
    }
  }

  if (game.table_phase != 5) {
    // A human who folded sees his cards named in small letters where they lay.
    const bool gone = game.folded[9] != 0 && !all_in(game, 9);
    for (int k = 0; k < n; ++k) {
      const SuitRank c = game.human_cards[11 + k];
      if (c.suit < 0 || c.rank < 0) continue;
      const int x = texas ? 2 * game.seat_step + 10 + 40 * k : 2 * game.seat_step + 1 + 22 * k;
      if (gone)
        holdem_draw_card_text(game, c.suit, c.rank, 2 * game.seat_step, 430, k);
      else // his own, face up for him however many seats have folded
        draw_picture(game, c.suit * 13 + c.rank, x, 431 + game.layout_dy_low, 40);
    }
  }

  poker_draw_status(game, 1);
  for (int s = 0; s < 10; ++s) poker_draw_nameplate(game, s);
  if (game.table_phase == 2) poker_end_first_round(game);

  if (game.poker_street != 0) {
    draw_board(game);
    if (game.table_phase == 5) {
      const int kept = game.driver_pass_mark;
      game.driver_pass_mark = 8;
      poker_showdown(game);
      game.driver_pass_mark = kept == 9 ? 9 : 0;
      draw_picture(game, 762, 151, 176, 0);
      holdem_draw_winnings(game);
    }
  }
}
