// What the shell and the drawing layer look up for Gin Rummy.
#include "gin/gin.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, false, false);
  add_help_menu(bar, {"Deal and Discard", "Melds, Ginning, Knocking and Laying-off", "Scoring"});
}

// The poker fields that Gin Rummy's routines share with the poker table start clean.
void launch_values(GameState& game) {
  game.dealer = 0;
  game.bet_made = 0;
  game.last_raiser = 0;
  game.page_code = 0;
  for (int i = 0; i < 6; ++i) {
    game.round_bets[i] = 0;
    game.planned_bet_late[i] = 0;
  }
}

bool place_picture(GameState&, int& id, int&, int&, int) {
  // Gin ranks run ace to king; the faces run two to ace.
  if (id >= 0 && id < 52) id = id % 13 == 0 ? id + 12 : id - 1;
  if (id == 766) return false;
  if (id == 763 || id == 769) id = 636;
  return true;
}

} // namespace

void gin_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu7";
  e.click_dy = 10;
  e.build_menu = build_menu;
  e.launch_values = launch_values;
  e.button_clears_prompt = true;
  e.has_gauge = true;
  e.gauge_x = 738;
  e.gauge_y = 359;
  e.draw_speed_marks = [](GameState& g) { draw_picture(g, 765, 720, 339, 0); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_picture(g, on ? 110 : 111, 686, 491, 0); };
  e.place_picture = place_picture;
}
