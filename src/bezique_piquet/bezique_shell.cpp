// What the shell and the drawing layer look up for Bezique.
#include <cstdio>

#include "bezique_piquet/bezique.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

// Supplies the part of Bezique's table entry that the shell and drawing layer use: menus, starting
// opponent name, prompt writer, gauge place, option marks and picture numbers. bezique_register
// calls bezique_shell_entry first and then adds the play and save handlers to the same entry.
void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, true, true);
  add_help_menu(bar, {"Rules of the game Bezique", "Scoring", "How to learn"});
}

void launch_values(GameState& game) {
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%s", "Diro");
}

// Translates a picture code into this game's picture number, so 736 gives 362; -1 means Bezique
// has no picture for the code.
int game_picture(GameState&, int code) {
  switch (code) {
  case 733:
    return 733;
  case 736:
    return 362;
  case 739:
    return 767;
  default:
    return -1;
  }
}

} // namespace

void bezique_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu3";
  e.build_menu = build_menu;
  e.launch_values = launch_values;
  e.prompt_after_enter = true;
  e.prompt = bezique_prompt;
  e.button_clears_prompt = true;
  e.has_gauge = true;
  e.gauge_x = 634;
  e.gauge_y = 354;
  e.draw_speed_marks = [](GameState& g) { draw_card_game_marks(g, 599, 280, 684, 337); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_game_picture(g, on ? 10 : 11, 552, 375); };
  e.ten_after_king = true;
  e.game_picture = game_picture;
}
