// What the Hold'em and Omaha table-truth tests share.
#pragma once
#include "repaint_truth.h"
#include "state/game_state.h"

namespace holdemtest {

// While a seat's chips are laid down one a pause the pot is ahead of the chips shown: the
// table is caught mid-animation there, and only there.
inline void allow_chip_laying(RepaintTruth& truth, const char* why = "chips laid one a pause") {
  RepaintException laying;
  laying.why = why;
  laying.pause_only = true;
  laying.when = [](const GameState& s) { return s.pot != s.chips_pot_mark; };
  truth.allow(laying);
}

} // namespace holdemtest
