#include "poker/draw/dpoker.h"
#include "poker/draw/dpoker_options.h"
#include "poker/draw/dpoker_save.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what dpoker_shell_entry sets, and drops `playable = false`.
void dpoker_register() {
  GameEntry entry;
  dpoker_shell_entry(entry);
  entry.playable = false;
  entry.save = dpoker_write_save;
  entry.load = dpoker_read_save;
  // The draw writes its checkpoint under this name.
  entry.reserved_save_name = kDrawCheckpointName;
  entry.options_screen = dpoker_options_screen;
  entry.options_click = [](GameState& game, int x, int y, int) {
    dpoker_options_click(game, x, y);
  };
  register_game(GAME_DRAW, entry);
}
