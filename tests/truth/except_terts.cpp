#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions terts_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_TERTS, "Terts: see truth_terts.txt")};
  e.fit = {{"terts", "outside: knp15b.bmp", "Terts: the score panel 3 pixels past the right edge"}};
  return e;
}
