/*
 * Fills one GameEntry, first with the shell and drawing hooks, then with the play, save and check
 * hooks, and registers it under GAME_PIQUET.
 */
#include "bezique_piquet/piquet.h"

#include "state/codes.h"
#include "table/game_table.h"

void piquet_register() {
  GameEntry entry;
  piquet_shell_entry(entry);
  entry.enter = piq_enter;
  entry.click = piq_mouse_down;
  entry.repaint = piq_repaint;
  entry.new_game = piq_new_game;
  entry.save = piq_write_save;
  entry.load = piq_read_save;
  entry.opponent_name = "Diro";
  entry.check_state = piq_check_state;
  entry.wire_menu = piq_wire_form;
  register_game(GAME_PIQUET, entry);
}
