#include "app/game_table.h"
#include "gin/gin.h"

// Each game adds its registration call here when it is plugged in.
void register_all_games() {
  gin_register();
}
