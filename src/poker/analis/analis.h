// Poker hand analysers: ten hands side by side (hand index = seat).
// Gin Rummy reuses the marks and categories of two of them as its meld tables, so the
// field layout (marks rows of 27, 30 categories, 10 scores) must stay as it is.
#pragma once
#include "state/codes.h"

struct GameState;

// Categories written by the poker methods (`cat`[a]).
enum PokerCategory {
  CAT_NONE = 0,
  CAT_PAIR = 1,
  CAT_THREE = 2,
  CAT_FOUR = 3,
  CAT_TWO_PAIRS = 4,
  CAT_FULL_HOUSE = 5,
  CAT_STRAIGHT_DRAW = 6,
  CAT_STRAIGHT = 7,
  CAT_FLUSH_DRAW = 8,
  CAT_FLUSH = 9,
};

// Card rows are (suit, rank) pairs; the pair and straight methods want them by descending
// rank, the flush methods grouped by suit (descending card code). The street methods look
// at 2/4 cards pre-flop and 5 later; the five-card methods always at 5 (Draw Poker).
class AnalisBasic {
public:
  AnalisBasic();
  void find_pairs(GameState& game, const SuitRank* cards, int a);
  void score_pairs(GameState& game, const SuitRank* cards, int a);

  int marks[10][27];
  int cat[30];
  int score[10];
};

class AnalisWithStrait : public AnalisBasic {
public:
  AnalisWithStrait() = default;
  // 0 nothing, 1 four to a straight, 2 made straight.
  int find_straight(GameState& game, const SuitRank* cards, int a);
  int score_straight(GameState& game, const SuitRank* cards, int a, int phase);
};

class AnalisWithFlash : public AnalisBasic {
public:
  AnalisWithFlash();
  // 0 nothing, 1 four to a flush, 2 made flush.
  int find_flush(GameState& game, const SuitRank* cards, int a);
  int score_flush(GameState& game, const SuitRank* cards, int a, int phase);
  void mark_keep_cards(const GameState& game, const SuitRank* cards, int a);

  int odd[10];
};
