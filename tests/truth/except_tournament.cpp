#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

// A tournament plays at the Hold'em and Omaha tables, whose own list applies there too; what
// only the tournament's table draws (its names, notices and lobby) is listed here.
TruthExceptions tournament_truth_exceptions() {
  TruthExceptions e;
  // While a player moves to or from the human's table, the message shows over the table for
  // the wait and is taken away after it; no repaint writes it.
  struct Place {
    int x1, y1, x2, y2;
    bool large;
  };
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA})
    for (const Place& p : {Place{368, 258, 530, 278, true}, Place{268, 188, 430, 208, false}}) {
      RepaintException wait = pause_exception(
          game_id, "the wait message shows while a player changes tables", p.x1, p.y1, p.x2, p.y2);
      wait.picture = "WAIT COUPLE SECONDS";
      const bool large = p.large;
      wait.when = [large](const GameState& g) {
        return g.tournament_on == 1 && (g.layout_dx != 0) == large;
      };
      e.repaint.push_back(wait);
    }
  e.fit = {{"tournament", "control over picture: control TrackBar1 / bet4_.bmp",
            "intended: the bet slider lies on its own panel"}};
  return e;
}
