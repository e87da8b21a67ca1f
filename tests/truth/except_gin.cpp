#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions gin_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_GIN, "Gin Rummy: see truth_gin.txt")};
  return e;
}
