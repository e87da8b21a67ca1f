// What the shell and the drawing layer look up for Draw Poker.
#include "poker/draw/dpoker.h"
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
}
