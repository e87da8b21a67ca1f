/*
 * Builds single repaint exceptions and joins the per-game lists into one, in the order the loop
 * names the games; a game missing from that loop adds nothing to the joined list.
 */
#include "truth_exceptions.h"

TruthExceptions all_truth_exceptions() {
  TruthExceptions all;
  for (TruthExceptions (*game)() :
       {holdem_truth_exceptions, draw_poker_truth_exceptions, gin_truth_exceptions,
        bezique_truth_exceptions, piquet_truth_exceptions, bela_truth_exceptions,
        terts_truth_exceptions, thousand_truth_exceptions, tournament_truth_exceptions}) {
    TruthExceptions one = game();
    all.repaint.insert(all.repaint.end(), one.repaint.begin(), one.repaint.end());
    all.fit.insert(all.fit.end(), one.fit.begin(), one.fit.end());
  }
  return all;
}

RepaintException pause_exception(int game_id, const char* why, int x1, int y1, int x2, int y2) {
  RepaintException e;
  e.game_id = game_id;
  e.why = why;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  e.pause_only = true;
  return e;
}

// Starts from a pause entry, then clears pause_only so that it holds after steps too, and marks it
// known.
RepaintException known_exception(int game_id, const char* why, int x1, int y1, int x2, int y2,
                                 const char* picture) {
  RepaintException e = pause_exception(game_id, why, x1, y1, x2, y2);
  e.pause_only = false;
  e.picture = picture;
  e.known = true;
  return e;
}
