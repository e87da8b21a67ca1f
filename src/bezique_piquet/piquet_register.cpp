#include "bezique_piquet/piquet.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what piquet_shell_entry sets, and drops `playable = false`.
void piquet_register() {
  GameEntry entry;
  piquet_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_PIQUET, entry);
}
