// Drawing that Bezique and Piquet share.
#pragma once
#include "table/draw.h"

// The lead marker's picture (104 x 25) and the felt over exactly its place: a wider erase
// would cut into the score panel that Bezique puts right under it.
inline constexpr int kBpLeadMarkerW = 104, kBpLeadMarkerH = 25;
inline void bp_erase_lead_marker(GameState& game, int x, int y) {
  erase_rect(game, y, y + kBpLeadMarkerH, x, x + kBpLeadMarkerW);
}
