// Drawing that Bezique and Piquet share.
#pragma once
#include "table/draw.h"

// The lead marker's picture (104 x 25) and the felt over its place: the erase covers the
// picture's last row and column, which the felt's one-row-short rectangle would leave.
inline constexpr int kBpLeadMarkerW = 104, kBpLeadMarkerH = 25;
inline void bp_erase_lead_marker(GameState& game, int x, int y) {
  erase_rect(game, y - 1, y + kBpLeadMarkerH + 1, x - 1, x + kBpLeadMarkerW + 1);
}
