#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions bela_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_BELA, "Bela: see truth_bela.txt")};
  e.fit = {{"bela", "outside: knp15b.bmp", "Bela: the score panel 3 pixels past the right edge"}};
  return e;
}
