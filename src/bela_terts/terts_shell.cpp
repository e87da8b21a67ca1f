// What the shell and the drawing layer look up for Terts.
#include <cstdio>

#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

// Supplies the menu, launch values, layout numbers and drawing hooks of a GameEntry.
// terts_register calls terts_shell_entry first and then adds the play callbacks to the same entry.
void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, true, false);
  add_help_menu(bar, {"Rules of the game Terts", "Scoring", "Strategy", "How to learn"});
}

void launch_values(GameState& game) {
  // The size bound cuts a long name and still ends it with a zero; terts_register gives the entry
  // the same name, so change both together.
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%s", "Diro");
}

} // namespace

void terts_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu6";
  e.click_dy = 38;
  e.build_menu = build_menu;
  e.launch_values = launch_values;
  e.menu_after_restore = true;
  e.prompt = terts_prompt;
  e.button_clears_prompt = true;
  e.has_gauge = true;
  e.gauge_x = 604;
  e.gauge_y = 358;
  e.draw_speed_marks = [](GameState& g) { draw_card_game_marks(g, 569, 285, 654, 342); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_game_picture(g, on ? 10 : 11, 524, 380); };
  e.ten_after_king = true;
  e.text_dx = 3;
  e.text_dy = -3;
}
