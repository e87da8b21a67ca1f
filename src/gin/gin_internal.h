// Helpers shared by the Gin Rummy sources.
#pragma once
#include "gin/gin.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

inline constexpr const char* kGinCardSound = "zvcart1.wav";
inline constexpr int kGinComputerRow = 0;
inline constexpr int kGinHumanRow = 5;

// Plays a sound (when sound is on) and then pauses n units whatever the sound setting.
inline void gin_play(GameState& game, const char* name, int units) {
  play_sound(game, name, true);
  pause(game, units, 0);
}

inline void gin_erase_table(GameState& game) {
  erase_rect(game, 0, 568, 0, 796);
}

inline int* gin_set_marks(GameState& game, int row) {
  return game.pairs.marks[row];
}
inline int* gin_run_marks(GameState& game, int row) {
  return game.straights.marks[row];
}
inline const int* gin_set_marks(const GameState& game, int row) {
  return game.pairs.marks[row];
}
inline const int* gin_run_marks(const GameState& game, int row) {
  return game.straights.marks[row];
}

// Analysis row of a side and back: side 0 row 0, side 1 row 5.
inline int gin_row_of_side(int side) {
  return side == 0 ? kGinComputerRow : kGinHumanRow;
}
inline int gin_side_of_row(int row) {
  return row == kGinHumanRow ? 1 : 0;
}

inline int gin_code_at(GameState& game, int row, int slot) {
  return gin_slot_code(gin_cards(game, row)[slot]);
}

// Removes slot `slot` from a hand of 11 cards: the later cards move up, slot 10 is emptied.
inline void gin_remove_slot(SuitRank* cards, int slot) {
  for (int i = slot; i < 10; ++i) cards[i] = cards[i + 1];
  cards[10] = SuitRank{};
}
