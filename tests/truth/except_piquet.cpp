#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions piquet_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_PIQUET, "Piquet: see truth_piquet.txt")};
  e.fit = {
      {"piquet", "outside: knp38_.bmp", "Piquet: the speed panel cut at the right edge"},
      {"piquet", "outside: tr_game.bmp", "Piquet: the mode marker reads \"True gam\""},
      {"piquet", "outside: card_shr.bmp at (-2, 146)",
       "Piquet: the computer's talon card starts 2 pixels left of the window"},
  };
  return e;
}
