// Card rows for the poker tests, written as text: "As Kh Td 2c" (rank then suit s, c, d, h;
// T or 10 for ten; "--" for an empty slot).
#pragma once
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace poker_test {

inline SuitRank card(const std::string& text) {
  if (text == "--") return {-1, -1};
  static const std::string kRanks = "23456789TJQKA";
  static const std::string kSuits = "scdh";
  const std::string rank_text = text.substr(0, text.size() - 1);
  const int rank = rank_text == "10" ? 8 : static_cast<int>(kRanks.find(rank_text[0]));
  const int suit = static_cast<int>(kSuits.find(text.back()));
  return {suit, rank};
}

inline std::vector<SuitRank> cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<SuitRank> row;
  std::string word;
  while (in >> word) row.push_back(card(word));
  return row;
}

inline int code(const SuitRank& c) {
  return c.suit * 13 + c.rank;
}

// A fresh table: Hold'em, every seat in, evaluation slots empty.
inline std::unique_ptr<GameState> fresh_game(int game_id = GAME_HOLDEM) {
  auto game = std::make_unique<GameState>();
  game->game_id = game_id;
  game->aux_code = 1;
  return game;
}

} // namespace poker_test
