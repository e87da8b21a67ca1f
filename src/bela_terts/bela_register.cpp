#include "bela_terts/bela.h"
#include "bela_terts/bela_internal.h"

void bela_register() {
  GameEntry entry;
  entry.menu_bar = "MainMenu4";
  entry.click_dy = 45;
  entry.enter = bela_new_game;
  entry.click = bela_click;
  entry.repaint = bela_repaint;
  entry.new_game = bela_restart;
  entry.save = bela_save_game;
  entry.load = bela_load_game;
  register_game(GAME_BELA, entry);
}
