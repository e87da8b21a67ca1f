#include "bela_terts/bela.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what bela_shell_entry sets, and drops `playable = false`.
void bela_register() {
  GameEntry entry;
  bela_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_BELA, entry);
}
