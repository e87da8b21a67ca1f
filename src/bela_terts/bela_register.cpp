#include "bela_terts/bela.h"
#include "bela_terts/bela_internal.h"
#include "state/codes.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

// The four play-mode items of Bela's Options menu restart the game in their mode.
void wire_modes(TForm1& form) {
  plat::MenuBar* bar = form.MainMenu4;
  if (!bar) return;
  const struct {
    const char* item;
    int mode;
  } modes[] = {{"TrueGame1", MODE_TRUE},
               {"Demo1", MODE_DEMO},
               {"Test1", MODE_TEST},
               {"Sharper1", MODE_SHARPER}};
  for (const auto& m : modes) {
    plat::MenuItem* item = bar->find(m.item);
    if (!item) continue;
    const int mode = m.mode;
    TForm1* f = &form;
    item->on_click = [f, mode] {
      GameState& game = f->game;
      if (game.game_id != GAME_BELA || game.start_screen_on || f->panel_open()) return;
      // Not from inside a step that waits in a pause: the new game would start under it.
      if (game.bt_step_running) return;
      bela_set_mode(game, mode);
    };
  }
}

} // namespace

void bela_register() {
  GameEntry entry;
  bela_shell_entry(entry);
  entry.enter = bela_new_game;
  entry.click = bela_click;
  entry.step_flag = &GameState::bt_step_running;
  entry.repaint = bela_repaint;
  entry.new_game = bela_restart;
  entry.save = bela_save_game;
  entry.load = bela_load_game;
  entry.check_state = bela_check_state;
  entry.wire_menu = wire_modes;
  register_game(GAME_BELA, entry);
}
