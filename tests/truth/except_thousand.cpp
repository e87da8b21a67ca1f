#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions thousand_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_THOUSAND, "Thousand: see truth_thousand.txt")};
  return e;
}
