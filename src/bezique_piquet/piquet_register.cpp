#include "bezique_piquet/piquet.h"
#include "state/codes.h"

void piquet_register() {
  GameEntry entry;
  entry.menu_bar = "MainMenu5";
  entry.click_dy = 10;
  entry.enter = piq_enter;
  entry.click = piq_mouse_down;
  entry.repaint = piq_repaint;
  entry.new_game = piq_new_game;
  entry.save = piq_write_save;
  entry.load = piq_read_save;
  entry.wire_menu = piq_wire_form;
  register_game(GAME_PIQUET, entry);
}
