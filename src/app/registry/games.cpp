#include "table/game_table.h"
#include "bela_terts/bela.h"
#include "bela_terts/terts.h"
#include "bezique_piquet/bezique.h"
#include "bezique_piquet/piquet.h"
#include "gin/gin.h"
#include "poker/draw/dpoker.h"
#include "poker/holdem/holdem.h"
#include "thousand/thousand.h"

// Every game's registration line; a game fills its entry in its own folder.
void register_all_games() {
  holdem_register();
  dpoker_register();
  piquet_register();
  bezique_register();
  thousand_register();
  bela_register();
  terts_register();
  gin_register();
}
