#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions piquet_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_PIQUET, "Piquet: see truth_piquet.txt")};
  return e;
}
