#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions gin_truth_exceptions() {
  TruthExceptions e;
  return e;
}
