#include "bezique_piquet/bp_estimate.h"

#include "state/game_state.h"

namespace {

struct RankTest {
  int modulus;
  int divisor;
};
// By order A, K (count code), Q, J, 10, 9, 8, 7 (low code).
constexpr RankTest kRankDivisors[8] = {{27, 14},  {14, 7},  {333, 200}, {200, 100},
                                       {100, 20}, {20, 10}, {10, 2},    {2, 1}};
constexpr int kLowWeights[6] = {1, 2, 10, 20, 100, 200};

bool test_rank(int code, int order) {
  const RankTest& t = kRankDivisors[order];
  return (code % t.modulus) / t.divisor != 0;
}

// A marked card already played cannot be in the other hand any more.
bool already_played(const GameState& game, int suit, int pos) {
  const int count = game.bp_played_counts[suit];
  if (pos == 7) return count / 14 != 0;
  if (pos == 6) return (count % 14) / 7 != 0;
  return test_rank(game.bp_played_weights[suit], 7 - pos);
}

} // namespace

bool bp_rank_held(int low, int count, int order) {
  if (order < 0 || order > 7) return false;
  return test_rank(order < 2 ? count : low, order);
}

int bp_card_count(int count) {
  return count / 14 + (count % 14) / 7 + (count % 14) % 7;
}

void estimate_unseen_cards(GameState& game, int side) {
  const int other = 1 - side;
  int* est = game.unseen_estimate[side];
  for (auto& row : game.unseen_estimate)
    for (int& v : row) v = 0;

  const int* marks = game.piq_card_knowledge[side];
  int known = 0;
  for (int k = 0; k < 32; ++k)
    if (marks[k] > 0) ++known;
  int held = game.leader != side ? 1 : 0;
  for (int s = 0; s < 4; ++s) held += bp_card_count(game.suit_codes[other][4 + s]);
  const int limit = known - held + 12 - game.trick_no;

  // Once a trick is played a still-unseen ace is as good as certain where it was guessed.
  if (game.trick_no > 0)
    for (auto& row : game.piq_card_knowledge)
      for (int s = 0; s < 4; ++s) {
        int& m = row[s * 8 + 7];
        if (m >= 4 && m <= 13) m = 16;
      }

  for (int p = 1; p <= 49 && known > limit; ++p) {
    for (int k = 0; k < 32 && known > limit; ++k) {
      if (marks[k] != p) continue;
      const int suit = k / 8, pos = k % 8;
      if (already_played(game, suit, pos)) continue;
      --known;
      // A weak guess at a high card is not trusted while the other side still has the lead
      // early in the deal.
      if (game.leader != side && p >= 4 && pos >= 3 && game.trick_no <= 8) continue;
      est[4 + suit] += pos == 7 ? 14 : pos == 6 ? 7 : 1;
      if (pos < 6) est[suit] += kLowWeights[pos];
    }
  }

  for (int s = 0; s < 4; ++s) {
    const int own_low = game.suit_codes[side][s], own_count = game.suit_codes[side][4 + s];
    const int other_low = game.suit_codes[other][s], other_count = game.suit_codes[other][4 + s];
    int w = 32, balance = 0;
    for (int order = 0; order < 8; ++order) {
      if (bp_rank_held(own_low, own_count, order)) {
        balance += w;
        w /= 2;
      }
      if (bp_rank_held(other_low, other_count, order)) {
        balance -= w;
        w /= 2;
      }
    }
    game.bp_suit_analysis[8 + s] = balance;
    game.bp_suit_analysis[s] = bp_card_count(own_count);
    game.bp_suit_analysis[4 + s] = bp_card_count(other_count);
  }
}
