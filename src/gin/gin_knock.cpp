// Knock evaluation: clean marks, cards claimed by a set and a run, and the deadwood count.
#include "gin/gin_internal.h"

namespace {

// Position of a code in a side's best list, or -1.
int best_list_position(const GameState& game, int side, int code) {
  for (int k = 0; k < 10; ++k) {
    const int c = game.gin_best_lists[k][side];
    if (c < 0) return -1;
    if (c == code) return k;
  }
  return -1;
}

// Keeps only the marks that agree with the side's chosen melds.
void clean_marks(GameState& game, int side) {
  const int row = gin_row_of_side(side);
  int* set = gin_set_marks(game, row);
  int* run = gin_run_marks(game, row);
  const int run_start = game.gin_run_start[side];
  for (int slot = 0; slot < 10; ++slot) {
    const int pos = best_list_position(game, side, gin_code_at(game, row, slot));
    if (pos < 0) {
      run[slot] = set[slot] = 0;
    } else if (run_start < 0 || pos < run_start) {
      run[slot] = 0;
    } else {
      set[slot] = 0;
    }
  }
}

int best_list_value(const GameState& game, int side) {
  int sum = 0;
  for (int k = 0; k < 10 && game.gin_best_lists[k][side] >= 0; ++k)
    sum += gin_card_value(game.gin_best_lists[k][side]);
  return sum;
}

} // namespace

void gin_evaluate_knock(GameState& game, int side, int count) {
  const int row = side == kGinHumanRow ? kGinHumanRow : kGinComputerRow;
  const int bside = gin_side_of_row(row);
  if (count == 10) {
    gin_best_melds(game, bside);
    int hand = 0;
    for (int slot = 0; slot < 10; ++slot) hand += gin_card_value(gin_code_at(game, row, slot));
    if (hand - best_list_value(game, bside) <= kGinKnockLimit) {
      gin_best_melds(game, 1 - bside);
      clean_marks(game, bside);
      clean_marks(game, 1 - bside);
    }
  }
  gin_resolve_overlaps(game, row, count);

  // A run card's pair partner and a set card's two-card sequence partner are no melds.
  const SuitRank* cards = gin_cards(game, row);
  int* set = gin_set_marks(game, row);
  int* run = gin_run_marks(game, row);
  for (int i = 0; i < count; ++i) {
    if (run[i] > 1 && set[i] == 1) {
      set[i] = 0;
      if (i > 0 && cards[i - 1].rank == cards[i].rank) set[i - 1] = 0;
      if (i + 1 < count && cards[i + 1].rank == cards[i].rank) set[i + 1] = 0;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (run[i] == 1 && set[i] > 1) {
      run[i] = 0;
      for (int j = 0; j < count; ++j)
        if (j != i && cards[j].suit == cards[i].suit &&
            (cards[j].rank == cards[i].rank + 1 || cards[j].rank == cards[i].rank - 1))
          run[j] = 0;
    }
  }
}

void gin_resolve_overlaps(GameState& game, int side, int count) {
  const int row = side == kGinHumanRow ? kGinHumanRow : kGinComputerRow;
  const int bside = gin_side_of_row(row);
  if (count < 0 || count > 11) return;
  int* P = gin_set_marks(game, row);
  int* R = gin_run_marks(game, row);
  const SuitRank* hand = gin_cards(game, row);
  // Work copies: the cards in seat row 2, the marks in local rows.
  SuitRank* W = game.seat_cards[2];
  int P1[11], R1[11];
  for (int i = 0; i < count; ++i) {
    W[i] = hand[i];
    P1[i] = P[i];
    R1[i] = R[i];
  }
  auto face = [&](int i) { return W[i].rank + 1; };

  // Overlap cards: in a set and in a run at once. Eleven-card hands can hold an overlap in
  // every slot, so there is room for one entry per slot (and per run summary). A face or run
  // is listed once, with one bit for each of its entries in the order they were found: it is
  // given up unless all its entries are kept.
  struct Entry {
    int lo, hi;
    unsigned long long bits;
  };
  constexpr int kSlots = 11, kOptions = 3 * kSlots;
  Entry set_faces[kSlots], runs[kOptions];
  int nf = 0, nr = 0;
  auto add = [](Entry* list, int& n, int lo, int hi, unsigned long long bit) {
    for (int j = 0; j < n; ++j)
      if (list[j].lo == lo && list[j].hi == hi) {
        list[j].bits |= bit;
        return;
      }
    list[n++] = {lo, hi, bit};
  };
  int k = 0;
  bool repeat = false;
  int four_slot = -1;
  int prev_face = -100;
  for (int i = 0; i < count; ++i) {
    if (!(P1[i] > 1 && R1[i] > 1)) continue;
    if (face(i) == prev_face && four_slot < 0) {
      repeat = true;
      continue;
    }
    add(set_faces, nf, face(i), face(i), 1ULL << k++);
    if (P1[i] >= 3) four_slot = i;
    prev_face = face(i);
  }

  // Cut a long run where it shares an end card with a set; otherwise offer the run as an option.
  const int* cat = game.straights.cat + 15 * bside;
  int m = 0;
  bool cut = false;
  auto drop_from_runs = [&](int suit, int f) {
    for (int j = 0; j < count; ++j)
      if (W[j].suit == suit && face(j) == f) R1[j] = R[j] = 0;
  };
  for (int i = 0; i < count; ++i) {
    for (int s = 0; s < 3; ++s) {
      if (!(P1[i] > 1 && R1[i] > 1)) break;
      const int* sum = cat + 5 * s;
      if (sum[0] == 0) continue;
      const int top = sum[1], low = sum[2], suit = sum[3];
      const int f = face(i);
      if (suit != W[i].suit || f < low || f > top) continue;
      const int span = top - low;
      if (span >= 3 && span <= 5 && k < 2 && !repeat) {
        if (top - f >= 3 && f - low <= 1) {
          R1[i] = R[i] = 0;
          if (f - low == 1) drop_from_runs(suit, low);
          cut = true;
        } else if (f - low >= 3 && top - f <= 1) {
          R1[i] = R[i] = 0;
          if (top - f == 1) drop_from_runs(suit, top);
          cut = true;
        }
      }
      if (!cut && m < kOptions)
        add(runs, nr, suit * 13 + low - 1, suit * 13 + top - 1, 1ULL << m++);
    }
  }

  if (four_slot >= 0 && k < 2 && m < 2 && R[four_slot] > 1) P[four_slot] = 0;

  if (k >= 1 && m >= 1) {
    // Every keep pattern of the entries is tried in counting order, the first with the least
    // deadwood winning; only the distinct faces and runs need trying, each at the first
    // pattern number that keeps exactly them.
    int best_dead = -1;
    unsigned long long best_a = 0, best_b = 0;
    int bestP[11], bestR[11];
    for (int fa = 0; fa < (1 << nf); ++fa) {
      unsigned long long a = 0;
      for (int j = 0; j < nf; ++j)
        if (fa & (1 << j)) a |= set_faces[j].bits;
      for (int rb = 0; rb < (1 << nr); ++rb) {
        unsigned long long b = 0;
        for (int j = 0; j < nr; ++j)
          if (rb & (1 << j)) b |= runs[j].bits;
        int P2[11], R2[11];
        for (int i = 0; i < count; ++i) {
          P2[i] = P[i];
          R2[i] = R[i];
        }
        for (int j = 0; j < nf; ++j)
          if (!(fa & (1 << j)))
            for (int i = 0; i < count; ++i)
              if (face(i) == set_faces[j].lo) P2[i] = 0;
        for (int j = 0; j < nr; ++j)
          if (!(rb & (1 << j)))
            for (int i = 0; i < count; ++i) {
              const int c = gin_slot_code(W[i]);
              if (c >= runs[j].lo && c <= runs[j].hi) R2[i] = 0;
            }
        const int first = count < 10 ? count : 10;
        bool clash = false;
        int dead = 0;
        for (int i = 0; i < first; ++i) {
          clash = clash || (P2[i] > 1 && R2[i] > 1);
          if (P2[i] < 2 && R2[i] < 2) dead += gin_card_value(gin_slot_code(W[i]));
        }
        if (clash) continue;
        const bool earlier = a < best_a || (a == best_a && b < best_b);
        if (best_dead < 0 || dead < best_dead || (dead == best_dead && earlier)) {
          best_dead = dead;
          best_a = a;
          best_b = b;
          for (int i = 0; i < count; ++i) {
            bestP[i] = P2[i];
            bestR[i] = R2[i];
          }
        }
      }
    }
    if (best_dead >= 0)
      for (int i = 0; i < count; ++i) {
        P[i] = bestP[i];
        R[i] = bestR[i];
      }
  }
}

int gin_count_deadwood(GameState& game, int n) {
  const int h = gin_hand_slot(game);
  const int slots = n == 44 ? 11 : 10;
  for (int side = 0; side < 2; ++side) {
    const int row = gin_row_of_side(side);
    const int* set = gin_set_marks(game, row);
    const int* run = gin_run_marks(game, row);
    int dead = 0;
    for (int i = 0; i < slots; ++i)
      if (run[i] < 2 && set[i] < 2) dead += gin_card_value(gin_code_at(game, row, i));
    game.gin_history[side][h] = dead;
  }
  return 1;
}
