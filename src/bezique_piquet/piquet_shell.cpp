// What the shell and the drawing layer look up for Piquet.
#include <cstdio>

#include "bezique_piquet/piquet.h"
#include "platform/controls.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, true, false);
  add_help_menu(bar, {"Rules of the game Piquet", "Scoring", "Bonuses", "How to learn"});
}

// Piquet has no trump: 12 lies outside suits 0..3, and the save check refuses a state with another
// value here.
void launch_values(GameState& game) {
  game.trump_suit = 12;
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%s", "Diro");
}

// The declaration and exchange controls stay on the form when the game is left.
void hide_controls(GameState& game) {
  // Without a form there is nothing to hide, and the lookup below would go through a null pointer.
  if (!game.form) return;
  static const char* const names[] = {"Quest_how", "One",    "two",        "three",     "four",
                                      "five",      "six",    "seven",      "ref_terz",  "RefSet",
                                      "RefAll",    "AnnAll", "Begin_game", "Open_capot"};
  // A name the form does not know is skipped, so a control renamed on the form but not in this
  // list would stay visible.
  for (const char* name : names)
    if (plat::Control* c = game.form->find(name)) c->hide();
}

} // namespace

// Sets just the shell's part of the entry; piquet_register adds the hooks for play and saving
// afterwards.
void piquet_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu5";
  e.build_menu = build_menu;
  e.launch_values = launch_values;
  e.prompt_after_enter = true;
  e.leave = hide_controls;
  e.prompt = piquet_prompt;
  e.has_gauge = true;
  e.gauge_x = kPiqGaugeX;
  e.gauge_y = kPiqGaugeY;
  e.draw_speed_marks = [](GameState& g) {
    draw_card_game_marks(g, kPiqPanelX, kPiqPanelY, kPiqMarkerX, kPiqMarkerY);
  };
  // Both states draw at the same spot, picture 10 for on and 11 for off.
  e.draw_sound_mark = [](GameState& g, bool on) { draw_game_picture(g, on ? 10 : 11, 606, 486); };
}
