// Helpers shared by the Piquet sources.
#pragma once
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
void piq_box(GameState& game, const char* text, const char* caption);
// "You" for the human, the computer's table name for the computer: who a box says scored.
std::string piq_side_name(const GameState& game, int side);
