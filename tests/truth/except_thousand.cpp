#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions thousand_truth_exceptions() {
  TruthExceptions e;
  return e;
}
