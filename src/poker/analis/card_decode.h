// Rank and suit of a 52-card code as the analysers read them: code mod 13 and code / 13
// with truncating division, so an empty slot (-1, -1), code -14, reads as rank -1 and
// suit -1. The evaluation decodes cards in its innermost loops, hence the tables.
#pragma once
#include <array>

namespace poker_decode {

inline constexpr int kLowest = -14; // an empty slot
inline constexpr int kCodes = 52 - kLowest;

inline constexpr std::array<int, kCodes> kRank = [] {
  std::array<int, kCodes> t{};
  for (int i = 0; i < kCodes; ++i) t[i] = (i + kLowest) % 13;
  return t;
}();

inline constexpr std::array<int, kCodes> kSuit = [] {
  std::array<int, kCodes> t{};
  for (int i = 0; i < kCodes; ++i) t[i] = (i + kLowest) / 13;
  return t;
}();

inline int rank_of(int code) {
  const unsigned at = static_cast<unsigned>(code - kLowest);
  return at < static_cast<unsigned>(kCodes) ? kRank[at] : code % 13;
}

inline int suit_of(int code) {
  const unsigned at = static_cast<unsigned>(code - kLowest);
  return at < static_cast<unsigned>(kCodes) ? kSuit[at] : code / 13;
}

} // namespace poker_decode
