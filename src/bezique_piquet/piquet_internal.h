// Helpers shared by the Piquet sources.
#pragma once
#include <algorithm>
#include <string>

#include "bezique_piquet/piquet.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

inline constexpr int kPiqNoPoint = -5;

inline int* piq_list(GameState& game, int side) {
  return game.piq_hand_list[side];
}
inline bool piq_demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}
inline bool piq_true_or_sharper(const GameState& game) {
  return game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER;
}
// Cards a side holds now: 12 before play, then 12 less the tricks it has played to.
inline int piq_held(const GameState& game, int side) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += piq_count_cards(game.suit_codes[side][4 + s]);
  return n;
}

// Plays a sound (when sound is on) without waiting.
inline void piq_sound(GameState& game, const char* name) {
  play_sound(game, name, true);
}
// A sound and then a pause of n units.
inline void piq_sound_pause(GameState& game, const char* name, int units) {
  play_sound(game, name, true);
  pause(game, units, 0);
}
// Adds n to a side's deal points and shows them at once: a wait that follows shows the score
// the game holds.
inline void piq_add_points(GameState& game, int side, int n) {
  piq_deal_points(game, side) += n;
  piq_draw_score_panel(game);
}
// The won-trick pips of both sides with their labels.
void piq_draw_trick_markers(GameState& game);
void piq_box(GameState& game, const char* text, const char* caption);
// "You" for the human, the computer's table name for the computer: who a box says scored.
std::string piq_side_name(const GameState& game, int side);

// The felt over the middle of the table, stopping at the speed panel's left edge below its
// top: the panel stays whole.
inline void piq_erase_middle(GameState& game, int y1, int y2, int x1, int x2) {
  if (y2 <= kPiqPanelY || x2 <= kPiqPanelX) {
    piq_erase(game, y1, y2, x1, x2);
    return;
  }
  if (y1 < kPiqPanelY) piq_erase(game, y1, kPiqPanelY, x1, x2);
  piq_erase(game, std::max(y1, kPiqPanelY), y2, x1, kPiqPanelX);
}
