#include "poker/draw/dpoker.h"

#include "state/codes.h"
#include "table/game_table.h"

// Not playable yet: the shell shows its notice when the game is chosen. The playable game
// fills its hooks on top of what dpoker_shell_entry sets, and drops `playable = false`.
void dpoker_register() {
  GameEntry entry;
  dpoker_shell_entry(entry);
  entry.playable = false;
  register_game(GAME_DRAW, entry);
}
