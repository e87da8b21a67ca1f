// What the shell and the drawing layer look up for Bela.
#include <cstdio>

#include "bela_terts/bela.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, true, false);
  add_help_menu(bar, {"Rules of the game Claberjas", "Scoring", "How to bid", "How to learn"});
}

void name_opponent(GameState& game) {
  std::snprintf(game.bela_opponent, sizeof game.bela_opponent, "%s", "Diro");
}

} // namespace

void bela_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu4";
  e.click_dy = 45;
  e.build_menu = build_menu;
  e.startup = name_opponent;
  e.launch_values = name_opponent;
  e.prompt = bela_prompt;
  // Between the human's hand (its erase ends at row 471) and the foot of the table.
  e.prompt_reach[0] = 10;
  e.prompt_reach[1] = 16;
  e.button_clears_prompt = true;
  e.has_gauge = true;
  e.gauge_x = 554;
  e.gauge_y = 358;
  e.draw_speed_marks = [](GameState& g) { draw_card_game_marks(g, 519, 285, 604, 342); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_game_picture(g, on ? 10 : 11, 686, 491); };
  e.ten_after_king = true;
  e.text_dx = 3;
  e.text_dy = -3;
}
