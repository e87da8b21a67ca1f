// The bet slider, the tactic slider and the four stake buttons of the Hold'em and Omaha table.
#include <algorithm>

#include "table/form.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/holdem/holdem_bet_panel.h"
#include "table/draw.h"

using namespace holdem;

namespace {

// Style numbers by tactic position (row 10 - position) and opponent slot.
constexpr int kStyle1[11][9] = {
    {10, 8, 7, 6, 3, 9, 3, 9, 8}, {9, 8, 6, 5, 2, 8, 2, 8, 7}, {8, 7, 5, 4, 2, 7, 2, 7, 6},
    {7, 6, 5, 4, 2, 6, 2, 6, 5},  {6, 5, 4, 3, 1, 5, 1, 5, 4}, {5, 4, 3, 3, 1, 4, 1, 4, 3},
    {4, 3, 3, 2, 1, 3, 1, 3, 2},  {3, 2, 2, 1, 0, 2, 0, 2, 1}, {2, 1, 0, 0, 0, 1, 0, 1, 1},
    {1, 0, 0, 0, 0, 1, 0, 1, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr int kStyle2[11][9] = {
    {4, 6, 8, 10, 3, 9, 8, 2, 10}, {3, 5, 7, 9, 2, 8, 7, 2, 9}, {3, 5, 6, 8, 2, 7, 6, 2, 8},
    {3, 4, 6, 7, 2, 6, 6, 1, 7},   {2, 4, 5, 6, 1, 5, 5, 1, 6}, {2, 3, 4, 5, 1, 4, 4, 1, 5},
    {2, 3, 3, 4, 1, 3, 3, 1, 4},   {1, 2, 2, 3, 0, 2, 2, 0, 3}, {1, 1, 1, 2, 0, 1, 1, 0, 2},
    {0, 0, 0, 1, 0, 1, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr int kStyle3[11][9] = {
    {10, 8, 4, 5, 9, 2, 3, 10, 8}, {9, 8, 3, 4, 8, 2, 2, 9, 7}, {8, 7, 3, 4, 7, 1, 2, 8, 6},
    {7, 6, 3, 3, 6, 1, 2, 7, 5},   {6, 5, 2, 3, 5, 1, 1, 6, 4}, {5, 4, 2, 2, 5, 1, 1, 5, 3},
    {4, 3, 2, 2, 4, 0, 1, 4, 2},   {3, 2, 1, 1, 3, 0, 0, 3, 1}, {2, 1, 1, 1, 2, 0, 0, 2, 1},
    {1, 0, 0, 0, 1, 0, 0, 1, 0},   {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

void fill_from_column(GameState& game, int seat, int column, int position) {
  const int row = 10 - position;
  OpponentProfile& p = game.profiles[seat];
  char name[sizeof p.name];
  set_text(name, p.name);
  poker_fill_opponent(p, kStyle1[row][column], kStyle2[row][column], kStyle3[row][column], name);
}

} // namespace

int holdem_slider_amount(int min, int max, int position, int big_blind) {
  return poker_slider_amount(min, max, position, big_blind);
}

void holdem_set_bet_slider(GameState& game, int position) {
  if (!game.form) return;
  game.aux_code = 9;
  game.form->TrackBar1->set_position(position);
  game.aux_code = 1;
}

void holdem_bet_slider_changed(GameState& game) {
  if (!game.form) return;
  const plat::TrackBar& t = *game.form->TrackBar1;
  // Only the player's own move of the slider is a betting action; positions the program
  // sets (the raise entry, the amount bar while it is drawn, a stake button) are not.
  if (game.aux_code == 9 || !t.changed_by_user()) return;
  game.bet_slider_saved = 0;
  const int a = holdem_slider_amount(t.min(), t.max(), t.position(), game.big_blind);
  draw_picture(game, 734, 337, 324, 0);
  if (t.visible()) {
    char buf[24];
    set_number(buf, a);
    if (a >= 100000)
      draw_text(game, 391, 322, buf, 14, -3, 2);
    else
      draw_text(game, 393, 325, buf, 14, -1, 2);
  }
  game.table_request = 1;
  if (game.action_sound == -10) return;
  if (game.table_phase == 1) poker_end_first_round(game);
  if (!game.form->TrackBar1->visible()) return;
  if (game.table_phase < 10) holdem_human_action(game, 180, 270);
  // The move that opened the entry also sets its amount: the box, the knob and OK agree.
  if (game.table_phase == 10 || game.table_phase == 11)
    poker_enter_bet(game, game.table_phase, 180, 270);
  // The entry the move opened or changed: the panel shows it as a repaint of the table does,
  // its own OK in place of the strip and the amount taken from the slider in the box.
  if ((game.table_phase == 10 || game.table_phase == 11) && game.form->TrackBar1->visible())
    holdem_redraw_entry_panel(game);
}

void holdem_tactic_changed(GameState& game) {
  if (!game.form) return;
  const int p = std::clamp(game.form->TrackBar2->position(), 0, 10);
  for (int seat : {0, 1, 2, 3, 4, 6}) fill_from_column(game, seat, seat, p);
  // Names stay with their seats: only the style numbers follow the tables' columns.
  fill_from_column(game, 7, 5, p);
  if (game.table_seats == 10) fill_from_column(game, 5, 7, p);
  if (game.table_seats == 9) fill_from_column(game, 8, 8, p);
}

void holdem_stake_clicked(GameState& game, int stake) {
  if (!game.form) return;
  holdem_draw_stake_frame(game, 2);
  // The hand being played keeps the blinds it was dealt with, and the bets and the slider's
  // range that follow from them: the stake chosen is the next hand's.
  game.chosen_big_blind = stake == game.big_blind ? 0 : stake;
  holdem_draw_stake_frame(game, 13);
}

void holdem_refresh_panel(GameState& game) {
  if (game.folded[kHumanSeat] != 0 || game.hand_over != 0) return;
  if (game.bet_structure == 1) {
    // The Limit table's Check/Call button, where it stands, as the status lays it.
    const int ph = game.table_phase;
    if (ph == 2 || ph == 5 || ph == 10 || ph == 11) return;
    if (game.shown_button != 763 && game.shown_button != 769) return;
    draw_picture(game, 763, 250, 200, 0);
    holdem_draw_blinds_line(game);
    return;
  }
  if (poker_refresh_bet_panel(game) && game.bet_structures_on != 0)
    draw_text(game, 235, 185, " ", 7, -5, 2);
}
