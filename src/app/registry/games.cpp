#include "table/game_table.h"
#include "bela_terts/bela.h"
#include "bela_terts/bela_internal.h"
#include "bela_terts/terts.h"
#include "bezique_piquet/bezique.h"
#include "bezique_piquet/piquet.h"
#include "gin/gin.h"
#include "poker/draw/dpoker.h"
#include "poker/draw/dpoker_save.h"
#include "poker/holdem/holdem.h"
#include "table/save_kit.h"
#include "thousand/thousand.h"
#include "tournament/tournament_table.h"

namespace {

// How many values each game's saved files hold, from its oldest format to its newest, under
// the name its reader gives: a file restored in the wrong game is named as the other game's.
void register_save_shapes() {
  register_save_shape("Hold'em or Omaha", kHoldemSaveTokens,
                      kHoldemSaveTokens + kHoldemSaveTailTokens);
  register_save_shape("Draw Poker", kDrawPokerSaveTokens,
                      kDrawPokerSaveTokens + kDrawPokerTailTokens);
  register_save_shape("Piquet", kPiqSaveValues, kPiqSaveValues + kPiqSaveExtra);
  register_save_shape("Bezique", kBezSaveValues, kBezSaveValuesWithPrompt);
  register_save_shape("Thousand", kThouSaveValues, kThouSaveValues);
  register_save_shape("Bela", kBelaSaveValues, kBelaSaveValues);
  register_save_shape("Terts", kTertsSaveValues, kTertsSaveValues);
  register_save_shape("Gin Rummy", kGinSaveValues, kGinSaveValues + kGinSaveTail);
}

} // namespace

// Every game's registration line; a game fills its entry in its own folder.
void register_all_games() {
  holdem_register();
  // The tournaments are played at the Hold'em and Omaha table, through its hooks.
  tournament_register();
  dpoker_register();
  piquet_register();
  bezique_register();
  thousand_register();
  bela_register();
  terts_register();
  gin_register();
  register_save_shapes();
}
