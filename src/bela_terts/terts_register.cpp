#include "bela_terts/terts.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what terts_shell_entry sets, and drops `playable = false`.
void terts_register() {
  GameEntry entry;
  terts_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_TERTS, entry);
}
