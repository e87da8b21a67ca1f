// What the shell and the drawing layer look up for Draw Poker.
#include "poker/draw/dpoker.h"

#include <algorithm>
#include <initializer_list>

#include "poker/poker_table.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, false, true);
  add_help_menu(bar, {"Rules of the game Poker", "Poker hand ranking", "Strategy for Poker"});
}

bool dpoker_shifted_id(int id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Draw Poker's 1000 x 750 placement.
void place_draw_poker(const GameState& game, int id, int& x, int& y) {
  if (dpoker_shifted_id(id, {734, 737, 741, 757, 762, 763, 768, 769, 770}) ||
      game.overlay_page == 5) {
    x += game.layout_dx;
    y += game.layout_dy;
  } else if (dpoker_shifted_id(id, {110, 111, 765})) {
    x += 2 * game.layout_dx;
    y += game.layout_dy_low;
  } else if (dpoker_shifted_id(id, {742, 743})) {
    // The bet boxes stand in the middle band, as the figures written on them do.
    x += 2 * game.layout_dx;
    y += game.layout_dy;
  } else if (y > 338) {
    y += game.layout_dy_low;
  } else if (y > 156) {
    y += game.layout_dy;
  }
}

bool place_picture(GameState& game, int& id, int& x, int& y, int extra) {
  if (id == 763 || id == 769) {
    // Check where the human owes nothing (that block has no Fold), Call where he owes.
    int top = 0;
    for (int s = 0; s < 6; ++s) top = std::max(top, game.round_bets[s]);
    id = game.round_bets[5] < top ? 763 : 769;
    y -= 3;
  }
  if (id != 779 && extra / 10 != 4) place_draw_poker(game, id, x, y);
  return true;
}

} // namespace

void dpoker_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu8";
  e.table_kind = 2;
  e.build_menu = build_menu;
  e.has_gauge = true;
  e.gauge_x = 759;
  e.gauge_y = 322;
  e.draw_speed_marks = [](GameState& g) { draw_picture(g, 765, 741, 301, 0); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_picture(g, on ? 110 : 111, 695, 341, 0); };
  e.place_picture = place_picture;
  poker_table_entry(e);
}
