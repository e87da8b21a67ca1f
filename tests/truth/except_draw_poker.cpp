#include "table/game_table.h"
#include "truth_exceptions.h"

TruthExceptions draw_poker_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {whole_game_fault(GAME_DRAW, "Draw Poker: see truth_draw_poker.txt")};
  return e;
}
