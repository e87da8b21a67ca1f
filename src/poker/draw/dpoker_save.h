// The Draw Poker save file and the checkpoint the draw leaves behind.
#pragma once
#include <string>

#include "table/game_table.h"

struct GameState;

inline constexpr int kDrawPokerSaveTokens = 437;
// The seats' opponents, the draw's counts, the pot and the winnings shown: files written
// before these were kept lack them and still read.
inline constexpr int kDrawPokerTailTokens = 23;
// Written after every draw; a named save may not take its name.
inline constexpr const char* kDrawCheckpointName = "rndr2";
inline constexpr const char* kDrawCheckpointFile = "rndr2.mmr";

SaveResult dpoker_write_save(GameState& game, const std::string& path);
// Checks the whole file on a copy of the game; a refused file leaves the game as it was.
SaveResult dpoker_read_save(GameState& game, const std::string& path);
// The one check of the table's whole state (empty when sound): the reader refuses a file that
// fails it (a file without the seats' names is read with the names the table has, which are
// not its own, so their part is left out), and whatever play reaches passes it.
std::string dpoker_check_state(const GameState& game);
// The checkpoint after the draw, replaced whole or not at all; a failure is told once.
void dpoker_write_checkpoint(GameState& game);
