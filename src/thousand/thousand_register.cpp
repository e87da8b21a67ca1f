/*
 * Builds Thousand's GameEntry and registers it under GAME_THOUSAND: `thousand_shell_entry`
 * supplies the menu, prompt and drawing values, and the assignments after it add the play, save
 * and start-up hooks.
 */
#include "state/codes.h"
#include "table/game_table.h"
#include "thousand/thousand.h"

void thousand_register() {
  GameEntry entry;
  thousand_shell_entry(entry);
  entry.enter = thou_enter;
  entry.click = thou_click;
  entry.step_flag = &GameState::thou_step_running;
  entry.repaint = thou_redraw;
  entry.new_game = thou_restart_match;
  entry.save = thou_save_game;
  entry.load = thou_load_game;
  entry.check_state = thou_check_state;
  entry.startup = thou_startup;
  entry.wire_menu = thou_wire_menu;
  register_game(GAME_THOUSAND, entry);
}
