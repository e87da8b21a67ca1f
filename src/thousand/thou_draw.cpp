// Thousand's table: hands, plaques, markers, the score sheet and the full repaint.
#include <cstdlib>
#include <string>

#include "platform/canvas.h"
#include "table/form.h"
#include "table/prompt.h"
#include "thousand/thousand_internal.h"

namespace {

struct HandPlace {
  int x, y; // first face-up card
  int back_x, back_step;
  int erase[4]; // rows y1..y2, columns x1..x2
  int name_x, name_y;
};
constexpr HandPlace kHands[3] = {
    // Ten face-up cards reach column 298; the erase stops short of the lead marker at 308.
    {30, 1, 30, 22, {0, 120, 19, 305}, 182, 139},
    // Nine face-up cards reach column 784.
    {501, 180, 500, 21, {180, 282, 405, 785}, 688, 305},
    // The erase stops above the prompt line, whose band starts at row 493, and right of the
    // dealer's star and the barrel marks in the corner.
    {50, 394, 50, 22, {394, 492, 20, 352}, 350, 483},
};

const char* name_of(const GameState& game, int p) {
  return p == 0 ? game.opponent_name2 : p == 1 ? game.opponent_name : game.seat_name;
}

// A number right-aligned by its size; a negative one with a minus sign before it.
void draw_value(GameState& game, int v, const int (&xs)[3], int y) {
  const int a = std::abs(v);
  const int x = a > 99 || v < -9 ? xs[0] : a > 9 ? xs[1] : xs[2];
  if (v < 0 && game.form) {
    // The minus is a bar in the digits' amber, midway up them. Four signs fill the box of a
    // total, so the bar is narrower than a digit and stands in the gap before the first digit's
    // glyph (which starts two pixels into its cell), clear of the box's frame.
    plat::Canvas& canvas = game.form->canvas();
    canvas.set_brush_color({255, 210, 96});
    canvas.fill_rect(x - 6, y + 8, x - 1, y + 10);
  }
  if (a > 0) draw_number(game, a, 773, x, y, 12);
}

// The human sets the contract from the moment the second card is given.
bool human_setting_contract(const GameState& game) {
  return game.deal_phase + game.advance_flag == 6 && game.leader == 2 && game.contracts[2] == 0 &&
         !thou_demo_or_test(game) && !game.thou_deal_settled;
}

bool human_lead_marker_on(const GameState& game) {
  return game.leader == 2 && game.deal_phase + game.advance_flag >= 6 &&
         !human_setting_contract(game);
}

constexpr int kTotalX[3][3] = {{472, 478, 484}, {672, 678, 684}, {157, 162, 166}};
constexpr int kTotalY[3] = {40, 126, 340};
constexpr int kPointsX[3][3] = {{412, 417, 422}, {617, 622, 627}, {97, 102, 106}};
constexpr int kPointsY[3] = {41, 127, 341};

} // namespace

void thou_draw_hand(GameState& game, int player, int /*n*/) {
  const HandPlace& h = kHands[player];
  erase_rect(game, h.erase[0], h.erase[1], h.erase[2], h.erase[3]);
  // The erase takes the lower left corner of the human's lead marker with it, and player 1's
  // barrel marks, which its cards then cover in part.
  if (player == 2 && human_lead_marker_on(game)) thou_draw_lead_marker(game, 2);
  if (player == 1 && game.thou_barrel_deals[1] > 0)
    thou_draw_barrel_marks(game, 1, game.thou_barrel_deals[1]);
  if (player == 2) thou_count_human_suits(game);
  const bool face_up = player == 2 || game.play_mode == MODE_TEST || game.play_mode == MODE_SHARPER;
  const int size = thou_hand_size(game, player);
  const int step = size >= 10 && player != 2 ? 19 : 22;
  int j = 0;
  for (int s = 0; s < 4; ++s)
    for (int kind = 5; kind >= 0; --kind) {
      if (!thou_holds(thou_low(game, player, s), thou_count(game, player, s), kind)) continue;
      if (face_up)
        draw_card(game, h.x + step * j + 12 * s, h.y, thou_id(s, kind));
      else
        draw_card(game, h.back_x + h.back_step * j, h.y, 0);
      ++j;
    }
  thou_draw_name(game, player);
}

void thou_draw_name(GameState& game, int player) {
  const HandPlace& h = kHands[player];
  // The name lies outside the hand's erase: its own band is cleared first, or each redraw of
  // the hand writes it over itself.
  erase_rect(game, h.name_y, h.name_y + 20, h.name_x, h.name_x + 100);
  draw_text(game, h.name_x, h.name_y, name_of(game, player), kTextOnFelt, -1, 2);
}

void thou_draw_bids(GameState& game) {
  static const int kPlaque[3][2] = {{315, 1}, {520, 86}, {1, 300}};
  for (const auto& pl : kPlaque) draw_game_picture(game, 736, pl[0], pl[1]);
  const int* totals = thou_totals(game);
  const int opener = (game.thou_dealer + 1) % 3;
  if (game.deal_phase < 6) {
    for (int p = 0; p < 3; ++p) draw_value(game, totals[p], kTotalX[p], kTotalY[p]);
    for (int p = 0; p < 3; ++p) {
      const int x = kThouBidX[p], y = kThouBidY[p];
      if (game.thou_passed[p]) {
        draw_game_picture(game, 750, kThouBidX[p], kThouBidY[p]);
      } else if (game.thou_passes >= 2 && p == 2) {
        if (game.thou_declared[2] >= 100) draw_number(game, game.thou_declared[2], 773, x, y, 12);
      } else if (p == opener && game.thou_bids[p] <= 100) {
        draw_number(game, p == 2 && thou_on_barrel(game, 2) ? thou_barrel_min(game) : 100, 773, x,
                    y, 12);
      } else if (game.thou_bids[p] > 100) {
        draw_number(game, game.thou_bids[p], 773, x, y, 12);
      }
    }
    return;
  }
  const int* row = game.thou_score_sheet + 3 * game.deal_no;
  for (int p = 0; p < 3; ++p) draw_value(game, row[p], kPointsX[p], kPointsY[p]);
  const bool human_setting =
      game.deal_phase == 6 && !game.advance_flag && game.leader == 2 && game.contracts[2] == 0;
  for (int p = 0; p < 3; ++p) {
    const int x = kThouBidX[p], y = kThouBidY[p];
    if (human_setting) {
      if (p < 2)
        draw_game_picture(game, 750, kThouBidX[p], kThouBidY[p]);
      else if (game.thou_declared[2] >= 100)
        draw_number(game, game.thou_declared[2], 773, x, y, 12);
    } else if (game.contracts[p] > 0) {
      draw_number(game, game.contracts[p], 773, x, y, 12);
    } else {
      draw_game_picture(game, 750, kThouBidX[p], kThouBidY[p]);
    }
  }
  for (int p = 0; p < 3; ++p) {
    int points = row[p];
    if (game.contracts[p] > 0 && points > game.contracts[p]) points = game.contracts[p];
    draw_value(game, totals[p] + points, kTotalX[p], kTotalY[p]);
  }
}

void thou_draw_dealer_marker(GameState& game, int dealer) {
  erase_rect(game, 0, 19, 0, 19);
  erase_rect(game, 110, 129, 720, 738);
  erase_rect(game, 430, 449, 0, 19);
  static const int kCentre[3][2] = {{10, 10}, {729, 120}, {10, 440}};
  const int cx = kCentre[dealer][0], cy = kCentre[dealer][1];
  set_pen(game, 7);
  draw_line(game, cx - 8, cy, cx + 8, cy);
  draw_line(game, cx, cy - 8, cx, cy + 8);
  draw_line(game, cx - 6, cy - 6, cx + 6, cy + 6);
  draw_line(game, cx - 6, cy + 6, cx + 6, cy - 6);
  set_pen(game, 15);
}

void thou_draw_barrel_marks(GameState& game, int player, int count) {
  static const int kPlace[3][2] = {{1, 39}, {776, 224}, {1, 438}};
  set_pen(game, 6);
  for (int k = 0; k < count && k < 4; ++k) {
    const int x = kPlace[player][0], y = kPlace[player][1] + 20 * k;
    for (int row = 0; row < 16; row += 3) {
      const int bulge = row == 0 || row == 15 ? 1 : 0;
      draw_line(game, x + bulge, y + row, x + 13 - bulge, y + row);
    }
    draw_line(game, x, y, x, y + 15);
    draw_line(game, x + 13, y, x + 13, y + 15);
  }
}

void thou_draw_turn_marker(GameState& game, int on) {
  draw_game_picture(game, on ? 735 : 733, 230, 210);
}

void thou_draw_sheet(GameState& game, int rows, bool scoring) {
  const int first = rows > 28 ? rows - 28 : 0;
  const int shown = rows - first;
  const int blocks = shown > 14 ? 2 : 1;
  const int w = game.thou_winner - 1;
  const char* names[3] = {game.opponent_name2, game.opponent_name, game.player_name};
  for (int b = 0; b < blocks; ++b)
    for (int p = 0; p < 3; ++p)
      draw_text(game, 15 + 90 * p + 300 * b, 24, names[p], p == w ? 14 : kTextOnFelt, -1, 2);
  if (w >= 0) {
    set_pen(game, 4);
    for (int b = 0; b < blocks; ++b)
      for (int x = 11 + 90 * w + 300 * b; x <= 99 + 90 * w + 300 * b; x += 2)
        draw_line(game, x, 21, x, 388);
  }
  static const int kCellX[3] = {43, 143, 233};
  for (int j = 0; j < shown; ++j) {
    const int* row = game.thou_score_sheet + 3 * (first + j);
    const int b = j / 14, y = 47 + 23 * (j % 14);
    for (int p = 0; p < 3; ++p) {
      const std::string text = std::to_string(row[p] / 5 * 5);
      draw_text(game, kCellX[p] + 300 * b, y, text.c_str(), kTextOnFelt, -1, 2);
    }
  }
  const int* totals = thou_totals(game);
  for (int b = 0; b < blocks; ++b)
    for (int p = 0; p < 3; ++p) {
      int total = totals[p];
      if (p == w)
        total = 1000;
      else if (total > game.thou_barrel_point)
        total = game.thou_barrel_point;
      const std::string text = std::to_string(total);
      draw_text(game, 45 + 90 * p + 300 * b, 367, text.c_str(), kTextOnFelt, -1, 2);
    }
  if (scoring) play_sound(game, "rise.wav", true);
  static const int kWonX[3] = {12, 102, 195}, kWonTextX[3] = {32, 122, 205};
  for (int p = 0; p < 3; ++p) {
    if (game.thou_games_won[p] <= 0) continue;
    const std::string n = std::to_string(game.thou_games_won[p]);
    draw_text(game, kWonX[p], 4, n.c_str(), 14, -3, 2);
    draw_text(game, kWonTextX[p], 5, "won games", 14, -5, 2);
  }
  set_pen(game, 7);
  for (int b = 0; b < blocks; ++b) {
    const int dx = 300 * b;
    for (int x : {10, 100, 190, 280}) draw_line(game, x + dx, 20, x + dx, 388);
    for (int k = 0; k <= 16; ++k) draw_line(game, 10 + dx, 20 + 23 * k, 280 + dx, 20 + 23 * k);
  }
  if (w >= 0 && scoring) pause_long(game);
}

void thou_draw_barrel_picture(GameState& game, int p, bool crossed) {
  draw_picture(game, 764, 25 + 90 * p, 115, 0);
  if (!crossed) return;
  set_pen(game, 4);
  draw_line(game, 25 + 90 * p, 115, 55 + 90 * p, 150);
  draw_line(game, 55 + 90 * p, 115, 25 + 90 * p, 150);
}

void thou_draw_sheet_notes(GameState& game) {
  const int notes = game.thou_sheet_notes;
  if (notes & kThouNoteFailed) {
    // In the face of the sheet's figures: a face left as the last text set it would differ
    // between the scoring and a repaint.
    draw_text(game, 218, 403, "player didn't score obligatory", kTextOnFelt, -1, 2);
    draw_text(game, 262, 420, "number of points", kTextOnFelt, -1, 2);
  }
  if (notes & kThouNoteEmpty)
    draw_text(game, 205, 450, "player scores nothing 3 times running", 14, -1, 2);
  for (int p = 0; p < 3; ++p) {
    const int mark = notes >> (kThouNoteBarrelShift + 2 * p) & 3;
    if (mark != 0) thou_draw_barrel_picture(game, p, mark == kThouBarrelOff);
  }
}

void thou_prompt(GameState& game, int code) {
  write_prompt(game, code);
}

bool thou_sheet_up(const GameState& game) {
  // A click beside "Next deal" leaves the sheet up, waiting in phase 2; once the cards are
  // dealt, the table being laid out is what a repaint shows.
  const bool sheet_waits = game.deal_phase == 2 && game.advance_flag == 0 && game.deal_no > 0 &&
                           thou_hand_size(game, 2) == 0;
  // The deal is being scored (played out or conceded).
  const bool scoring = (game.thou_sheet_notes & kThouNotesKnown) != 0;
  return game.deal_phase == 1 || game.deal_phase >= 8 || sheet_waits || scoring;
}

void thou_redraw(GameState& game) {
  if (game.overlay_page != 0) return;
  thou_erase_table(game);
  const int stage = game.deal_phase + game.advance_flag;
  const bool scoring = (game.thou_sheet_notes & kThouNotesKnown) != 0;
  if (thou_sheet_up(game)) {
    const int* current = game.thou_score_sheet + 3 * game.deal_no;
    const int rows = scoring && (current[0] != 0 || current[1] != 0 || current[2] != 0)
                         ? game.deal_no + 1
                         : game.deal_no;
    // A sheet restored from an older file tells its notice by the last row alone.
    const int* row = game.thou_score_sheet + 3 * (game.deal_no > 0 ? game.deal_no - 1 : 0);
    if (game.thou_sheet_notes & kThouNotesKnown) {
      thou_draw_sheet_notes(game);
    } else if (game.deal_no > 0 && (row[0] < 0 || row[1] < 0 || row[2] < 0)) {
      bool failed = false;
      for (int p = 0; p < 3; ++p) failed = failed || (row[p] < 0 && row[p] % 120 != 0);
      if (failed) {
        draw_text(game, 218, 403, "player didn't score obligatory", kTextOnFelt, -1, 2);
        draw_text(game, 262, 420, "number of points", kTextOnFelt, -1, 2);
      } else {
        draw_text(game, 205, 450, "player scores nothing 3 times running", 14, -1, 2);
      }
    }
    thou_draw_sheet(game, rows, false);
    draw_game_picture(game, 734, 8, 410);
    return;
  }
  const bool setting = human_setting_contract(game);
  thou_draw_dealer_marker(game, game.thou_dealer);
  thou_draw_hand(game, 2, 8);
  // The human declarer's cards to give: the triangle before the first, the fan to player 0
  // before the second.
  const bool giving = game.leader == 2 && thou_talon_taken(game) && !thou_demo_or_test(game) &&
                      !game.thou_deal_settled;
  if (giving && stage == 5) thou_draw_fan(game, 12, 120, 400, 60, 260);
  if (giving && stage == 4) {
    set_pen(game, 9);
    draw_line(game, 180, 380, 200, 360);
    draw_line(game, 200, 360, 220, 380);
    draw_line(game, 220, 380, 180, 380);
  }
  draw_game_picture(game, 737, 518, 285);
  draw_game_picture(game, thou_mode_marker(game.play_mode), 603, 342);
  game.aux_code = 1;
  draw_game_picture(game, game.sound_on ? 10 : 11, 491, 481);
  draw_picture(game, 747, 0, 0, 0);
  if (stage >= 6) {
    if (game.trump_suit >= 0 && game.trump_suit < 4) {
      draw_game_picture(game, 738, 670, 0);
      draw_game_picture(game, game.trump_suit + 1, 724, 22);
      draw_picture(game, 302, 650, 66, 0);
    }
    if (!setting) thou_draw_lead_marker(game, game.leader);
  }
  if (setting) draw_game_picture(game, 735, 230, 210);
  if (!thou_talon_taken(game))
    for (int i = 0; i < 3; ++i) draw_card(game, 14 + 30 * i, 140, 0);
  thou_draw_bids(game);
  for (int p = 0; p < 3; ++p)
    if (game.thou_barrel_deals[p] > 0) thou_draw_barrel_marks(game, p, game.thou_barrel_deals[p]);
  thou_draw_hand(game, 0, 8);
  thou_draw_hand(game, 1, 8);
  for (int p = 0; p < 3; ++p)
    if (const int id = thou_table_card(game, p)) thou_draw_table_card(game, p, id);
  if (!thou_demo_or_test(game)) {
    if (!thou_talon_taken(game))
      thou_draw_turn_marker(game, 0);
    else if (game.deal_phase == 6 && game.leader == 2 && game.contracts[2] == 0)
      thou_draw_turn_marker(game, 1);
  }
  // The prompt line shows the message the play left there (a contract, a marriage); only a
  // table that has not shown one yet is given the message its phase asks for.
  if (game.prompt_code != 0)
    thou_prompt(game, game.prompt_code);
  else if (!thou_talon_taken(game))
    thou_prompt(game, 2 + game.thou_dealer);
  else if (!game.thou_deal_settled)
    thou_prompt(game, stage == 4 || stage == 5 ? 9 : setting ? 11 : 1);
}
