#include "state/codes.h"
#include "thousand/thousand.h"

void thousand_register() {
  GameEntry entry;
  entry.menu_bar = "MainMenu2";
  entry.click_dy = 10;
  entry.enter = thou_enter;
  entry.click = thou_click;
  entry.repaint = thou_redraw;
  entry.new_game = thou_restart_match;
  entry.save = thou_save_game;
  entry.load = thou_load_game;
  entry.startup = thou_startup;
  register_game(GAME_THOUSAND, entry);
}
