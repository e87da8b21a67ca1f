#include "thousand/thousand.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what thousand_shell_entry sets, and drops `playable = false`.
void thousand_register() {
  GameEntry entry;
  thousand_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_THOUSAND, entry);
}
