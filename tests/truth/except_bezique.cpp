#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions bezique_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_BEZIQUE, "Bezique: see truth_bezique.txt")};
  e.fit = {
      {"bezique", "outside: knp15b.bmp", "Bezique: the score panel 3 pixels past the right edge"}};
  return e;
}
