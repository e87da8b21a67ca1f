#include "truth_exceptions.h"

TruthExceptions all_truth_exceptions() {
  TruthExceptions all;
  for (TruthExceptions (*game)() :
       {holdem_truth_exceptions, draw_poker_truth_exceptions, gin_truth_exceptions,
        bezique_truth_exceptions, piquet_truth_exceptions, bela_truth_exceptions,
        terts_truth_exceptions, thousand_truth_exceptions}) {
    TruthExceptions one = game();
    all.repaint.insert(all.repaint.end(), one.repaint.begin(), one.repaint.end());
    all.fit.insert(all.fit.end(), one.fit.begin(), one.fit.end());
  }
  return all;
}

RepaintException whole_game_fault(int game_id, const char* what) {
  RepaintException e;
  e.game_id = game_id;
  e.why = what;
  e.known = true;
  return e;
}
