#include "app/game_table.h"

// Each game adds its registration call here when it is plugged in.
void register_all_games() {}
