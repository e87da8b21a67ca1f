// Bezique's table: hand rows, stock, trick cards, score panels, the seven panel, the score
// sheet, and the full repaint.
#include <algorithm>
#include <string>

#include "table/form.h"
#include "bezique_piquet/bezique.h"
#include "table/prompt.h"
#include "bezique_piquet/bp_draw.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

// Deal rows the score sheet shows between its header and its totals; older rows scroll off.
constexpr int kSheetRowsShown = 13;

bool deal_finished(const GameState& game) {
  return game.deal_phase == 3 || (game.deal_phase == 2 && game.advance_flag == 1);
}

void text(GameState& game, int x, int y, const std::string& s, int colour, int size) {
  draw_text(game, x, y, s.c_str(), colour, size, 2);
}

} // namespace

void bez_draw_hand(GameState& game, int side, int count) {
  if (side == 1)
    erase_rect(game, 369, 471, 0, 267);
  else
    erase_rect(game, 1, 121, 0, 271);
  const int* h = bez_hand(game, side);
  const int n = bez_hand_size(game, side);
  // The row wraps at `count` cards; never at zero.
  const int span = 22 * std::max(count, std::max(n, 1));
  const bool open = game.play_mode == MODE_TEST || game.play_mode == MODE_SHARPER;
  for (int j = 0; j < n; ++j) {
    const int s = bez_suit_of(h[j]);
    if (side == 1)
      draw_card(game, (22 * j) % span + 12 * s + 11, 370, h[j]);
    else if (open)
      draw_card(game, (22 * j) % span + 12 * s + 11, 1, h[j]);
    else
      draw_card(game, (22 * j) % span + 11, 1, 0);
  }
  // The lead marker lies over the last column of an open row.
  if (side == 0 && game.leader == 0) draw_game_picture(game, 105, 270, 25);
  bez_draw_names(game);
}

void bez_draw_names(GameState& game) {
  // Each name on clean felt: written again over itself its letters would thicken.
  erase_rect(game, 58, 76, 336, 384);
  draw_text(game, 340, 60, game.opponent_name, kTextOnFelt, -5, 2);
  erase_rect(game, 518, 536, 322, 430);
  draw_text(game, 330, 520, game.seat_name, kTextOnFelt, -5, 2);
}

void bez_draw_trump_label(GameState& game, int side) {
  if (game.bez_seven_offer == 0) return;
  const int colour = game.trump_suit == 2 || game.trump_suit == 3 ? kRedOnLight : 0;
  draw_game_picture(game, game.trump_suit + 1, 486 - 59 * side, 169 + 140 * side);
  const int y = 196 + 140 * side;
  // Inside the panel's frame, as the turned-up card's rank is at the other end.
  text(game, 347 - 30 * side, y, "7", colour, -3);
  // What a click on the panel does, in the player's words, where the click is taken.
  const bool exchange = side == 0 || game.bez_seven_offer < 10;
  if (side == 1) {
    text(game, 340, 318, exchange ? "Exchange" : "Announce", 0, -6);
    text(game, 338, 338, exchange ? "+20 points" : "+10 points", 0, -6);
  }
  if (side != 0 && !exchange) return;
  static const char* const kRanks[8] = {"8", "8", "9", "J", "Q", "K", "10", "A"};
  const int pos = ((game.bez_talon_list[0] % 8) + 8) % 8;
  text(game, (pos == BZ10 ? 483 : 485) - 30 * side, y, kRanks[pos], colour, -3);
}

void bez_draw_seven_panel(GameState& game) {
  if (game.bez_seven_offer == 0) return;
  draw_game_picture(game, 735, 301, 300);
  bez_draw_trump_label(game, 1);
}

int bez_draw_score_panel(GameState& game) {
  const int result = bez_standing(game, 0) > 1000 ? 120 : bez_standing(game, 1) > 1000 ? 220 : 0;
  if (game.bez_totals[0] == 0 && game.bez_totals[1] == 0 && game.bez_games_won[0] == 0 &&
      game.bez_games_won[1] == 0 && game.trick_no == 0)
    return 0;
  draw_number(game, game.bez_games_won[0], 773, 610, 44, 12);
  draw_number(game, game.bez_games_won[1], 773, 535, 461, 12);
  const bool finished = deal_finished(game);
  for (int side = 0; side < 2; ++side) {
    const int y = side == 0 ? 44 : 461;
    const int total = finished ? game.bez_totals[side] : bez_standing(game, side);
    const int tx = side == 0 ? 536 : 463;
    if (total < 1000) draw_number(game, total, 773, total >= 100 ? tx : tx + 4, y, 12);
    const int deal = bez_deal_points(game, side);
    const int dx = side == 0 ? 471 : 398;
    draw_number(game, deal, 773, deal >= 1000 ? dx : deal >= 100 ? dx + 5 : dx + 9, y, 12);
    const int tricks = game.bez_tricks_won[side];
    if (tricks < 4) {
      draw_number(game, tricks, 773, side == 0 ? 434 : 358, y, 12);
    } else {
      if (game.form) game.form->setcolor(6);
      text(game, side == 0 ? 427 : 349, side == 0 ? 40 : 458, ">3", kRedOnDark, -1);
    }
  }
  return result;
}

void bez_draw_score_sheet(GameState& game, int name_x) {
  draw_text(game, name_x, 7, game.player_name, kTextOnFelt, -3, 2);
  draw_text(game, 7, 7, game.opponent_name, kTextOnFelt, -3, 2);
  const int last = std::clamp(game.deal_no, 0, kBezSheetRows - 1);
  const int first = std::max(0, last - (kSheetRowsShown - 1));
  for (int r = first; r <= last; ++r) {
    const int y = 33 + 25 * (r - first);
    text(game, 9, y, std::to_string(game.bez_sheet[r][0]), kTextOnFelt, -3);
    text(game, 119, y, std::to_string(game.bez_sheet[r][1]), kTextOnFelt, -3);
  }
  text(game, 9, 356, std::to_string(game.bez_totals[0]), kTextOnFelt, -3);
  text(game, 119, 356, std::to_string(game.bez_totals[1]), kTextOnFelt, -3);
  if (!game.form) return;
  game.form->setcolor(15);
  for (int x : {1, 111, 221}) game.form->line_(x, 2, x, 377);
  for (int k = 0; k <= 15; ++k) game.form->line_(1, 2 + 25 * k, 220, 2 + 25 * k);
}

void bez_redraw(GameState& game) {
  if (game.overlay_page != 0) return;
  erase_rect(game, 0, 595, 0, 796);
  draw_game_picture(game, 738, kBezTopPanelX, 0);
  if (game.trump_suit >= 0 && game.trump_suit < 4)
    draw_game_picture(game, game.trump_suit + 1, kBezTopPanelX + 54, 22);
  const bool sheet = game.deal_phase + game.advance_flag == 3;
  const int t = game.trick_no;
  if (sheet) {
    draw_game_picture(game, 734, 8, 410);
    bez_draw_score_sheet(game, 119);
    bez_draw_names(game);
  } else {
    bez_draw_hand(game, 1, 8);
    // The human's menu waits for a click, beside the card just led: the options come from the
    // hand as it stands, as when the menu was opened.
    if (game.bez_meld_menu_open > 0 && game.bez_tricks_won[1] > 3 && t < 24 && game.leader == 1) {
      if (const int w = bez_menu_offer(game)) {
        draw_game_picture(game, 733, 140, 139);
        bez_draw_meld_menu(game, w, -1);
      }
    }
    // The prompt line shows the message written last.
    rewrite_prompt(game);
  }
  if (t < 24) {
    for (int i = 0; i < 47 - 2 * t; ++i) draw_card(game, 686 - 3 * i, 164 - i, 0);
    draw_card(game, 532 + 6 * t, 110 + 2 * t, game.bez_talon_list[0] + 1);
  }
  if (game.form) game.form->setcolor(0);
  bez_draw_mode_panel(game);
  if (t > 0) {
    draw_game_picture(game, 736, 384, 2);
    draw_game_picture(game, 736, 308, kBezLowPanelY);
    bez_draw_score_panel(game);
  }
  draw_game_picture(game, game.sound_on ? 10 : 11, 552, 375);
  bez_draw_lead_marker(game);
  if (sheet) return;
  bez_draw_hand(game, 0, 8);
  // The trick's cards: the human's lies over the computer's.
  for (int side : {0, 1}) {
    const int id = side == 0 ? game.bez_hand_list0[9] : game.bez_hand_list1[9];
    if (id == 0) continue;
    if (side == 0)
      draw_card(game, 25, 131, id);
    else
      draw_card(game, 57, 160, id);
  }
  bez_draw_seven_panel(game);
}

void bez_draw_lead_marker(GameState& game) {
  if (game.leader == 0) {
    draw_game_picture(game, 105, 270, 25);
    bp_erase_lead_marker(game, 359, kBezLowPanelY - 25);
  } else {
    draw_game_picture(game, 105, 359, kBezLowPanelY - 25);
    bp_erase_lead_marker(game, 270, 25);
  }
}

void bez_draw_mode_panel(GameState& game) {
  static const int kMarkers[5] = {742, 742, 743, 741, 744};
  draw_game_picture(game, 737, 599, 280);
  draw_game_picture(game, kMarkers[std::clamp(game.play_mode, 0, 4)], 684, 337);
  draw_picture(game, 747, 0, 0, 0);
}

void bez_prompt(GameState& game, int code) {
  if (game.form) game.form->nadp(code);
}
