#include <initializer_list>

#include "state/game_state.h"
#include "table/game_table.h"
#include "tournament/tournament.h"
#include "truth_exceptions.h"

namespace {

// A message the tournament shows over the human's table while it waits, and takes away (or
// leaves the table for the start screen) after the wait.
struct Message {
  const char* picture;
  const char* why;
  int x1, y1, x2, y2; // on the large table
  bool moves;         // on the small table 100 to the left and 70 up; else at the same place
  bool shootout_only;
  bool won_only; // shown when the human has won, with chips in hand
};

} // namespace

// A tournament plays at the Hold'em and Omaha tables, whose own list applies there too; what
// only the tournament's table draws (its names, notices and lobby) is listed here.
TruthExceptions tournament_truth_exceptions() {
  TruthExceptions e;
  // The broke notice is the Hold'em table's own, listed there.
  const Message messages[] = {
      {"WAIT COUPLE SECONDS", "the wait message shows while a player changes tables", 368, 258, 530,
       278, true, false, false},
      {"Time accelerator",
       "the time accelerator's box and bar show while a shootout round is closed", 338, 262, 502,
       300, true, true, true},
      {"All tables are finished", "the new round's message shows for its pauses", 297, 270, 548,
       288, true, true, true},
      {"winnr", "the winner's picture shows for its pauses before the tournament ends", 328, 298,
       532, 412, true, false, true},
      {"Game over", "the last player's notice shows for the win's pauses before the end", 18, 148,
       160, 182, false, false, false},
  };
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA})
    for (const Message& m : messages)
      for (const bool large : {true, false}) {
        const int dx = large || !m.moves ? 0 : 100, dy = large || !m.moves ? 0 : 70;
        RepaintException x =
            pause_exception(game_id, m.why, m.x1 - dx, m.y1 - dy, m.x2 - dx, m.y2 - dy);
        x.picture = m.picture;
        const bool shootout = m.shootout_only, won = m.won_only;
        // All of them are shown at the end of a hand, after the pots are paid.
        x.when = [large, shootout, won](const GameState& g) {
          return g.tournament_on == 1 && g.table_phase == 5 && (g.layout_dx != 0) == large &&
                 (!shootout || g.trn_kind == TRN_SHOOTOUT) && (!won || g.cash[9] > 0);
        };
        e.repaint.push_back(x);
      }
  e.fit = {{"tournament", "control over picture: control TrackBar1 / bet4_.bmp",
            "intended: the bet slider lies on its own panel"}};
  return e;
}
