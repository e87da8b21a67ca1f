// Game ids, play modes and the card encodings shared by every game.
#pragma once

enum GameId {
  GAME_NONE = 0,
  GAME_HOLDEM = 1,
  GAME_OMAHA = 2,
  GAME_DRAW = 3,
  GAME_PIQUET = 4,
  GAME_BEZIQUE = 5,
  GAME_THOUSAND = 6,
  GAME_BELA = 7,
  GAME_TERTS = 8,
  GAME_GIN = 9,
};
inline constexpr int kGameCount = 9;

enum PlayMode { MODE_TRUE = 1, MODE_DEMO = 2, MODE_TEST = 3, MODE_SHARPER = 4 };

// 52-card code: suit x 13 + rank (suits spades, clubs, diamonds, hearts).
// A card slot holds the pair; rank -1 marks an empty slot.
struct SuitRank {
  int suit = -1;
  int rank = -1;
  bool operator==(const SuitRank&) const = default;
};

inline constexpr int PIC_CARD_BACK = 52;
inline constexpr int PIC_CARD32_BASE = 700;
