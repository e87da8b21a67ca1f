#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A known fault of Piquet's table, inside a rectangle (x2, y2 exclusive).
RepaintException known(const char* why, int x1, int y1, int x2, int y2, bool pause_only,
                       const char* picture = "") {
  RepaintException e = known_exception(GAME_PIQUET, why, x1, y1, x2, y2, picture);
  e.pause_only = pause_only;
  return e;
}

} // namespace

TruthExceptions piquet_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {
      known("Piquet: the Demo notice's last line runs into the player's name", 352, 496, 420, 515,
            false, "text"),
      // What the steps inside one click show while the game waits (the deal, the exchange card
      // by card, declarations, the trick being decided) is drawn from the state at the end of
      // the click; these are not sorted out yet.
      known("Piquet: the computer's row during the deal and the exchange", 0, 0, 420, 125, true),
      known("Piquet: talon, exchange, declared and trick cards while the game waits", 0, 119, 625,
            375, true),
      known("Piquet: the human's row and discard marks during the deal and the exchange", 0, 330,
            420, 480, true),
      known("Piquet: the score panels before their figures are drawn again", 385, 0, 665, 466,
            true),
      known("Piquet: after a full erase the speed panel and sound mark come back only after a "
            "pause",
            600, 275, 795, 540, true, "matiuk"),
  };
  return e;
}
