#include "poker/holdem/holdem.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what holdem_shell_entry sets, and drops `playable = false`.
void holdem_register() {
  GameEntry entry;
  holdem_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_HOLDEM, entry);
  register_game(GAME_OMAHA, entry);
}
