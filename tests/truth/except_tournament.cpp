#include "truth_exceptions.h"

// A tournament plays at the Hold'em and Omaha tables, whose own list applies there too; what
// only the tournament's table draws (its names, notices and lobby) is listed here.
TruthExceptions tournament_truth_exceptions() {
  TruthExceptions e;
  e.fit = {{"tournament", "control over picture: control TrackBar1 / bet4_.bmp",
            "intended: the bet slider lies on its own panel"}};
  return e;
}
