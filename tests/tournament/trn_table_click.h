// A click at a point of the 800 x 592 Hold'em table, as the window receives it on either
// layout (the dispatcher adds 10 to y).
#pragma once
#include "state/game_state.h"
#include "table/form.h"

inline void trn_table_click(GameState& g, TForm1& f, int x, int y) {
  int wx = x, wy = y;
  if (g.layout_dy != 0) {
    if (x > 90) wx = x + g.layout_dx;
    wy = y > 355 ? y + g.layout_dy_low : y > 120 ? y + g.layout_dy : y;
  }
  f.mouse_down(wx, wy - 10);
}
