// What Piquet puts on the table: hand rows, talon piles, markers, the score panel and the
// partie sheet, and the full repaint.
#include <cctype>
#include <string>

#include "bezique_piquet/bp_draw.h"
#include "bezique_piquet/piquet_internal.h"
#include "table/prompt.h"
#include "table/saves.h"

namespace {

constexpr int kNameX = 353; // the computer's name, right of its row

// Each name on clean felt: written again over itself its letters would thicken.
void write_name(GameState& game, int side) {
  if (side == 0) {
    erase_rect(game, 5, 24, kNameX, 414);
    draw_text(game, kNameX, 5, game.opponent_name, kTextOnFelt, -3, 2);
  } else {
    erase_rect(game, 496, 515, 352, 416);
    draw_text(game, 355, 496, game.seat_name, kTextOnFelt, -3, 2);
  }
}

int mode_marker(int mode) {
  switch (mode) {
  case MODE_TEST:
    return 741;
  case MODE_DEMO:
    return 743;
  case MODE_SHARPER:
    return 744;
  default:
    return 742;
  }
}

// The sheet marks the elder's figures in yellow beside the others' light green: both read at
// a glance on the felt (purple did not).
constexpr int kSheetElder = 14;

void draw_text_number(GameState& game, int x, int y, int value, int colour, int size) {
  draw_text(game, x, y, std::to_string(value).c_str(), colour, size, 2);
}

} // namespace

void piq_write_names(GameState& game) {
  write_name(game, 0);
  write_name(game, 1);
}

namespace {

// `paced`: with sound on, the row is dealt out with a beat between suits; a repaint draws it at
// once.
void draw_hand(GameState& game, int side, int places, int b, bool paced) {
  const bool display = b != 0;
  const int only_suit = display ? (b - 5) / 10 : -1;
  if (places < 1) places = 1;
  const int x1 = display ? 90 : 0;
  // A row's felt ends where the computer's name begins (its cards end at 349).
  const int x2 = display ? places * 22 + 134 : kNameX;
  // In play the talon cards' markers the row's felt cuts are drawn again; a repaint draws them
  // all afterwards.
  auto erase = paced ? piq_erase : erase_rect;
  if (side == 1) {
    if (display)
      erase(game, 249, 354, x1, x2);
    else
      erase(game, places == 24 ? 334 : 364, 476, x1, x2);
  } else {
    if (display)
      erase(game, 120, 240, x1, x2);
    else
      erase(game, 1, 121, x1, x2);
  }
  const int y = side == 1 ? (display ? 245 : (places == 24 ? 345 : 375)) : (display ? 125 : 1);
  const bool face_up =
      side == 1 || display || game.play_mode == MODE_TEST || game.play_mode == MODE_SHARPER;
  const int width = 22 * places;
  int j = 0;
  for (int s = 0; s < 4; ++s) {
    const int low = piq_low(game, side, s), cnt = piq_count(game, side, s);
    for (int r = 7; r >= 0; --r) {
      if (!piq_holds(low, cnt, r)) continue;
      const int id = s * 8 + r + 1;
      if (display && s != only_suit) {
        ++j;
        continue;
      }
      if (display) game.piq_shown_cards[id - 1] = side == 0 ? 1 : 2;
      if (paced && game.sound_on && places == 12 && (s == 1 || s == 3)) pause(game, 1, 0);
      if (face_up)
        draw_card(game, (22 * j) % width + 12 * s + 10 + (display ? 90 : 0), y, id);
      else
        draw_card(game, (22 * j) % width + 10, y, 0);
      ++j;
    }
  }
  write_name(game, display ? 1 : side);
}

} // namespace

void piq_draw_hand(GameState& game, int side, int places, int b) {
  draw_hand(game, side, places, b, true);
}

void piq_draw_trick_markers(GameState& game) {
  // Drawn after every trick: on clean felt, or the labels would thicken.
  erase_rect(game, 96, 119, 470, 616);
  erase_rect(game, 497, 533, 418, 570);
  for (int j = 0; j < game.piq_tricks_won[1]; ++j) draw_picture(game, 53, 433 + 11 * j, 499, 0);
  draw_text(game, 423, 504, "won", kTextOnFelt, -3, 2);
  draw_text(game, 420, 516, "tricks", kTextOnFelt, -3, 2);
  for (int j = 0; j < game.piq_tricks_won[0]; ++j) draw_picture(game, 53, 480 + 11 * j, 97, 0);
  draw_text(game, 473, 103, "won tricks", kTextOnFelt, -3, 2);
}

void piq_draw_lead_marker(GameState& game) {
  if (game.leader == 0) {
    bp_erase_lead_marker(game, 386, 372);
    draw_game_picture(game, 105, 363, 94);
  } else {
    bp_erase_lead_marker(game, 363, 94);
    draw_game_picture(game, 105, 386, 372);
  }
}

void piq_draw_talon(GameState& game) {
  const int elder = game.leader;
  for (int d = 0; d < 3; ++d) draw_card(game, 10 + 10 * d + 480 * elder, 146 - 3 * d, 0);
  for (int e = 0; e < 5; ++e) draw_card(game, 10 + 10 * e + 480 * (1 - elder), 146 - 3 * e, 0);
}

namespace {

// The talon's piles once the elder has taken e cards and the younger y.
void draw_talon_piles(GameState& game, int e, int y) {
  const int elder_x = game.leader == 0 ? 480 : 0, younger_x = 480 - elder_x;
  for (int i = 0; i < 5 - e - y; ++i) draw_card(game, 10 + 10 * i + elder_x, 146 - 3 * i, 0);
  const int younger_left = e + y < 5 ? 3 : 8 - e - y;
  for (int i = 0; i < younger_left; ++i) draw_card(game, 10 + 10 * i + younger_x, 146 - 3 * i, 0);
}

} // namespace

void piq_draw_talon_left(GameState& game) {
  draw_talon_piles(game, game.piq_exchange_count[0], game.piq_exchange_count[1]);
}

void piq_draw_discard_mark(GameState& game, int suit, int place) {
  draw_picture(game, 53, 12 * suit + 22 * place + 2, 355, 0);
}

namespace {

// Where a side's talon-card marker of hand slot `a` lies (10 x 10): under the computer's row,
// above the human's.
constexpr int kSlotMarkSize = 10;
int slot_mark_x(int a) {
  return 22 * a + 2;
}
int slot_mark_y(int side) {
  return side == 1 ? 355 : 119;
}

void draw_slot_marks(GameState& game) {
  for (int side = 0; side < 2; ++side)
    for (int a = 0; a < 12; ++a)
      if (game.piq_slot_marks[side] & (1 << a))
        draw_picture(game, 53, slot_mark_x(a), slot_mark_y(side), 0);
}

} // namespace

void piq_draw_hand_slot(GameState& game, int a, int colour, int dir, int y, int index) {
  if ((y != 136 && y != 338) || a < 0 || a >= 12 || index < 1 || index > 8) return;
  const int side = y == 338 ? 1 : 0;
  piq_list(game, side)[a] = game.piq_stock_list[index - 1];
  piq_setcolor(game, colour);
  // The marker lies where a repaint draws it, under the row the card goes into.
  draw_picture(game, colour == 2 ? 54 : 53, slot_mark_x(a), slot_mark_y(side), 0);
  if (colour == 2)
    game.piq_slot_marks[side] &= ~(1 << a);
  else
    game.piq_slot_marks[side] |= 1 << a;
  if (y > 200 && dir < 0) pause(game, 1, 0);
}

void piq_erase(GameState& game, int y1, int y2, int x1, int x2) {
  erase_rect(game, y1, y2, x1, x2);
  for (int side = 0; side < 2; ++side)
    for (int a = 0; a < 12; ++a) {
      if (!(game.piq_slot_marks[side] & (1 << a))) continue;
      const int mx = slot_mark_x(a), my = slot_mark_y(side);
      if (mx >= x2 || mx + kSlotMarkSize <= x1 || my >= y2 || my + kSlotMarkSize <= y1) continue;
      if (mx >= x1 && mx + kSlotMarkSize <= x2 && my >= y1 && my + kSlotMarkSize <= y2)
        game.piq_slot_marks[side] &= ~(1 << a);
      else
        draw_picture(game, 53, mx, my, 0);
    }
}

void piq_clear_slot_marks(GameState& game, int side) {
  for (int a = 0; a < 12; ++a)
    if (game.piq_slot_marks[side] & (1 << a))
      erase_rect(game, slot_mark_y(side), slot_mark_y(side) + kSlotMarkSize, slot_mark_x(a),
                 slot_mark_x(a) + kSlotMarkSize);
  game.piq_slot_marks[side] = 0;
}

void piq_draw_score_panel(GameState& game) {
  draw_game_picture(game, 736, 415, 1);
  draw_game_picture(game, 736, 385, 400);
  auto at = [](int v, int x) { return v < 10 ? x : v < 100 ? x - 4 : x - 8; };
  const int t0 = game.piq_partie_totals[0], t1 = game.piq_partie_totals[1];
  draw_number(game, t0, 773, at(t0, 578), 43, 12);
  draw_number(game, t1, 773, at(t1, 548), 442, 12);
  const int w0 = game.piq_games_won[0], w1 = game.piq_games_won[1];
  draw_number(game, w0, 773, w0 < 10 ? 464 : 457, 43, 12);
  draw_number(game, w1, 773, w1 < 10 ? 434 : 427, 442, 12);
  const int d0 = piq_deal_points(game, 0), d1 = piq_deal_points(game, 1);
  auto at5 = [](int v, int x) { return v < 10 ? x : v < 100 ? x - 5 : x - 10; };
  draw_number(game, d0, 773, at5(d0, 525), 43, 12);
  draw_number(game, d1, 773, at5(d1, 495), 442, 12);
}

int piq_payment(int winner_total, int loser_total) {
  if (loser_total < 100) return winner_total + loser_total + 100;
  return winner_total - loser_total + 100;
}

namespace {

// Whether the sheet of a finished deal names a finished partie.
bool sheet_partie_over(const GameState& game) {
  return game.trick_no == 12 &&
         piq_partie_over(game.deal_no, game.piq_partie_totals[0], game.piq_partie_totals[1]);
}

} // namespace

void piq_draw_score_sheet(GameState& game) {
  erase_rect(game, 0, 595, 0, 796);
  draw_game_picture(game, 734, 8, 370);

  const int* sheet = game.piq_score_sheet;
  auto points = [&](int deal, int side) {
    return deal >= 9 ? game.piq_tenth_deal[side] : sheet[deal * 2 + side];
  };
  const int last = game.deal_no;
  for (int r = 0; r <= last / 2; ++r) {
    const int d = 2 * r;
    draw_text_number(game, 63, 48 + 50 * r, points(d, 0), kSheetElder, -1);
    draw_text_number(game, 183, 48 + 50 * r, points(d, 1), kTextOnFelt, -1);
    if (d == last) continue;
    draw_text_number(game, 63, 73 + 50 * r, points(d + 1, 0), kTextOnFelt, -1);
    draw_text_number(game, 183, 73 + 50 * r, points(d + 1, 1), kSheetElder, -1);
  }
  const int total[2] = {game.piq_partie_totals[0], game.piq_partie_totals[1]};
  const bool over = sheet_partie_over(game);

  // The player's name is shown in capitals once the partie is over; the name itself stays
  // as typed, since it also names the automatic save.
  std::string name = game.player_name;
  if (over)
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  draw_text(game, 125, 25, name.c_str(), kTextOnFelt, -1, 2);
  draw_text(game, 3, 25, game.opponent_name, kTextOnFelt, -1, 2);
  draw_text(game, 261, 60, "1", kTextOnFelt, -1, 2);
  draw_text(game, 261, 110, "2", kTextOnFelt, -1, 2);
  draw_text(game, 261, 160, "3", kTextOnFelt, -1, 2);
  draw_text(game, 261, 200, "Additional", kTextOnFelt, -5, 2);
  draw_text(game, 261, 230, "   games", kTextOnFelt, -5, 2);
  draw_text_number(game, 63, 301, total[0], kTextOnFelt, -1);
  draw_text_number(game, 183, 301, total[1], kTextOnFelt, -1);

  if (over) {
    // A dark fill, so that the totals written on it stay readable.
    piq_setcolor(game, 9);
    for (int x = 61; x <= 120; ++x) piq_line(game, x, 296, x, 322);
    for (int x = 181; x <= 240; ++x) piq_line(game, x, 296, x, 322);
    draw_text_number(game, 63, 301, total[0], kTextOnFelt, -1);
    draw_text_number(game, 183, 301, total[1], kTextOnFelt, -1);
    const bool human_won = total[1] > total[0];
    const int pay = human_won ? piq_payment(total[1], total[0]) : piq_payment(total[0], total[1]);
    draw_text_number(game, human_won ? 183 : 63, 324, pay, kTextOnFelt, -1);
  }
  piq_setcolor(game, 15);
  for (int x : {1, 121, 241}) piq_line(game, x, 45, x, 295);
  for (int i = 0; i <= 10; ++i) piq_line(game, 1, 45 + 25 * i, 241, 45 + 25 * i);

  // The speed, mode and sound controls stay usable under the sheet.
  piq_redraw(game, 1);
  draw_game_picture(game, game.sound_on ? 10 : 11, 606, 486);
}

void piq_show_score_sheet(GameState& game) {
  piq_draw_score_sheet(game);
  piq_prompt(game, 4);
  const bool over = sheet_partie_over(game);
  if (over && game.sound_on) pause_long(game);
  play_sound(game, "rise.wav", false);
  if (over && !is_guest_name(game.player_name) && piq_true_or_sharper(game)) {
    pause(game, 28, 0);
    if (game.sound_result == 0) pause(game, 28, 0);
  }
}

void piq_redraw(GameState& game, int kind) {
  if (game.overlay_page != 0) return;
  const int s = game.deal_phase + game.advance_flag;
  if (kind == 1) {
    draw_game_picture(game, 737, kPiqPanelX, kPiqPanelY);
    draw_game_picture(game, mode_marker(game.play_mode), kPiqMarkerX, kPiqMarkerY);
    draw_picture(game, 747, 0, 0, 0);
    return;
  }
  // The whole table, from the state alone: nothing here changes the game, waits or sounds.
  erase_rect(game, 0, 595, 0, 796);
  draw_hand(game, 1, 12 - game.trick_no, 0, false);
  piq_redraw(game, 1);
  draw_game_picture(game, game.sound_on ? 10 : 11, 606, 486);
  piq_draw_lead_marker(game);
  write_name(game, 1);
  // Only once a trick is won, as play shows them: the exchange is no time for them.
  if (game.piq_tricks_won[0] + game.piq_tricks_won[1] > 0) {
    piq_setcolor(game, 4);
    piq_draw_trick_markers(game);
  }
  piq_draw_score_panel(game);
  // Demo and Test wait at phase 12 with the talon still whole until the click exchanges.
  const bool demo_talon = piq_demo_or_test(game) && game.trick_no < 0 && s == 12;
  // The talon stays while the player marks his discards, until the last mark exchanges.
  const bool elder = game.leader == 1;
  const bool marking = game.trick_no < 0 && s == 6 &&
                       game.piq_marks_made[elder ? 1 : 0] < game.piq_exchange_count[elder ? 0 : 1];
  if ((s < 6 && s != 3 && game.trick_values[0] == 0 && game.trick_values[1] == 0) || demo_talon ||
      marking) {
    // Only the computer's exchange as elder is done before the player's marks are complete.
    if (!elder && game.piq_exchange_count[0] > 0)
      draw_talon_piles(game, game.piq_exchange_count[0], 0);
    else
      piq_draw_talon(game);
  }
  // The panels follow the phase.
  piq_sync_panels(game);
  if (piq_panel_live(game, PiqPanel::Question))
    piq_show_panel(game, PiqPanel::Question, true, piq_count_buttons(game));
  if (piq_panel_live(game, PiqPanel::Refusals)) piq_show_panel(game, PiqPanel::Refusals, true);
  if (piq_panel_live(game, PiqPanel::BeginGame)) {
    piq_show_panel(game, PiqPanel::BeginGame, true);
    piq_show_panel(game, PiqPanel::OpenCapot, true);
  }
  draw_hand(game, 0, 12, 0, false);
  // The trick on the table, the card led first: the other lies over it.
  if (game.trick_no >= 0 && game.trick_no < 12 && s > 5) {
    const int first = game.piq_trick_leader == 1 ? 1 : 0;
    for (int side : {first, 1 - first}) {
      const int id = piq_list(game, side)[12];
      if (game.trick_values[side] != 0 && id > 0)
        draw_card(game, side == 0 ? 25 : 57, side == 0 ? 141 : 170, id);
    }
  }
  if (s == 8 && game.trick_no == 12) piq_draw_score_sheet(game);
  if ((s == 5 || s == 6) && game.trick_no < 0) {
    // Discards marked so far get their markers back while the player is still marking: the
    // last mark clears them and the exchange begins.
    const int marks = game.piq_marks_made[elder ? 1 : 0];
    const int* list = piq_list(game, 1);
    if (marks < game.piq_exchange_count[elder ? 0 : 1])
      for (int i = 0; i < 12; ++i)
        for (int m = 0; m < marks && m < 7; ++m)
          if (game.piq_discard_marks[m] == list[i] && list[i] > 0)
            piq_draw_discard_mark(game, (list[i] - 1) / 8, i);
  }
  draw_slot_marks(game);
  // The prompt line shows the message written last.
  rewrite_prompt(game);
}

void piq_repaint(GameState& game) {
  piq_redraw(game, 0);
}

void piq_prompt(GameState& game, int code) {
  write_prompt(game, code);
}
