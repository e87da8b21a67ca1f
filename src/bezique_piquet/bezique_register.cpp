#include "bezique_piquet/bezique.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what bezique_shell_entry sets, and drops `playable = false`.
void bezique_register() {
  GameEntry entry;
  bezique_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_BEZIQUE, entry);
}
