// Meld analysis: the sorts, the run and set finders and the best choice of melds.
#include <cstdint>

#include "gin/gin_internal.h"

namespace {

// Selection sort that moves the smallest key to the end; `carry` (may be null) moves with
// the cards.
template <typename Key> void sort_smallest_last(SuitRank* cards, int* carry, int n, Key key) {
  // Pass p fixes slot n - 1 - p, so the cards end in falling key order. The swaps can reorder
  // cards with equal keys, so ties have no fixed order.
  for (int p = 0; p < n; ++p) {
    const int last = n - 1 - p;
    int best = 0;
    for (int i = 1; i <= last; ++i)
      if (key(cards[i]) < key(cards[best])) best = i;
    std::swap(cards[best], cards[last]);
    if (carry) std::swap(carry[best], carry[last]);
  }
}

int code_key(const SuitRank& s) {
  return gin_slot_code(s);
}
int rank_key(const SuitRank& s) {
  return s.rank;
}
// Rank decides and suit breaks ties: rank 6 suit 3 gives 27, rank 7 suit 0 gives 28.
int rank_suit_key(const SuitRank& s) {
  return s.rank * 4 + s.suit;
}

// Writes one meld row of a side; rows outside the side's block are dropped.
void write_row(GameState& game, int side, int row, const int* codes, int n) {
  if (row < 40 * side || row >= 40 * side + 40) return;
  int* out = game.gin_meld_table[row];
  // The -1 padding ends the list: gin_best_melds stops at the first negative code and skips a row
  // that starts with one.
  for (int i = 0; i < 10; ++i) out[i] = i < n ? codes[i] : -1;
}

} // namespace

void gin_sort_seat_by_code(GameState& game, int count, int seat) {
  sort_smallest_last(game.seat_cards[seat], nullptr, count, code_key);
}
void gin_sort_hand_by_code(GameState& game, int count) {
  sort_smallest_last(game.human_cards, nullptr, count, code_key);
}
void gin_sort_seat_by_rank(GameState& game, int count, int seat) {
  sort_smallest_last(game.seat_cards[seat], game.straights.marks[seat], count, rank_key);
}
void gin_sort_hand_by_rank(GameState& game, int count) {
  sort_smallest_last(game.human_cards, game.straights.marks[kGinHumanRow], count, rank_suit_key);
}

// Runs need suit neighbours and sets need rank neighbours, so the hand is sorted twice and the run
// marks travel with the cards through the second sort. The finders do not clear old rows of
// gin_meld_table, so rows of an earlier hand stay for gin_best_melds to read unless the side's
// block is emptied first.
void gin_analyse_melds(GameState& game, int count, int row) {
  if (count < 0 || count > 11) return;
  if (row == kGinHumanRow) {
    gin_sort_hand_by_code(game, count);
    gin_find_runs(game, row, count);
    gin_sort_hand_by_rank(game, count);
  } else {
    gin_sort_seat_by_code(game, count, row);
    gin_find_runs(game, row, count);
    gin_sort_seat_by_rank(game, count, row);
  }
  gin_find_sets(game, row, count);
}

// Needs the hand in falling code order, where a run is a stretch of neighbours in one suit, each
// one rank below the last. Each run of three or more leaves a summary in cat: points, top face,
// low face and suit, with points of 0 meaning a free entry.
void gin_find_runs(GameState& game, int row, int count) {
  const int side = gin_side_of_row(row);
  int* cat = game.straights.cat + 15 * side;
  for (int i = 0; i < 15; ++i) cat[i] = 0;
  int* run = gin_run_marks(game, row);
  for (int i = 0; i < count; ++i) run[i] = 0;
  int next_row = side == 0 ? 10 : 50;
  const SuitRank* cards = gin_cards(game, row);

  int links = 0, points = 0, top = 0, low = 0, suit = 0, start = 0;
  auto close = [&](int length) {
    if (length < 2) return;
    if (length >= 3) {
      int slot = 2;
      for (int j = 0; j < 3; ++j)
        if (cat[5 * j] == 0) {
          slot = j;
          break;
        }
      cat[5 * slot] = points;
      cat[5 * slot + 1] = top;
      cat[5 * slot + 2] = low;
      cat[5 * slot + 3] = suit;
    }
    // The mark is the length minus one: two linked cards get 1, a run of three gets 2. That is why
    // a mark above 1 is read as a meld.
    for (int i = start; i < start + length; ++i) run[i] = length - 1;
    if (length < 3) return;
    // Every sub-run of three or more within the seven lowest cards, grouped by top card.
    int low_up[7];
    const int used = length < 7 ? length : 7;
    for (int j = 0; j < used; ++j) low_up[j] = gin_slot_code(cards[start + length - 1 - j]);
    // t is the top card and k the length. Four cards give three rows (0 to 2, 1 to 3, 0 to 3);
    // seven give 15.
    for (int t = 2; t < used; ++t)
      for (int k = 3; k <= t + 1; ++k) write_row(game, side, next_row++, low_up + t - k + 1, k);
  };

  // The loop goes one step past the last card so that a run reaching the end of the hand is closed
  // too.
  for (int i = 0; i <= count; ++i) {
    bool extend = false;
    if (i > 0 && i < count) {
      const SuitRank& c = cards[i];
      const SuitRank& p = cards[i - 1];
      extend = c.rank >= 0 && p.rank >= 0 && c.suit == p.suit && c.rank == p.rank - 1;
    }
    if (extend) {
      const int code = gin_slot_code(cards[i]);
      ++links;
      if (links == 1) {
        // The first link brings in two cards at once: faces 6 and 5 give 2 * 5 + 1 = 11. Faces 11
        // and 10 would give 21, hence the cap at 20.
        points = 2 * (cards[i].rank + 1) + 1;
        if (points > 20) points = 20;
        top = cards[i].rank + 2;
        suit = cards[i].suit;
      } else {
        points += gin_card_value(code);
      }
      low = cards[i].rank + 1;
      continue;
    }
    close(links + 1);
    links = 0;
    points = 0;
    start = i;
  }
}

// Equal ranks must be neighbours here. A group's marks are rewritten as it grows: 1 for a pair, 2
// for three cards, 3 for four.
void gin_find_sets(GameState& game, int row, int count) {
  const int side = gin_side_of_row(row);
  int* set = gin_set_marks(game, row);
  for (int i = 0; i < count; ++i) set[i] = 0;
  const SuitRank* cards = gin_cards(game, row);
  int next_row = 40 * side;
  int same = 0;
  int slots[4] = {};
  for (int i = 0; i < count; ++i) {
    if (i > 0 && same < 4 && cards[i].rank == cards[i - 1].rank) {
      slots[same++] = i;
    } else {
      same = 1;
      slots[0] = i;
    }
    auto code = [&](int k) { return gin_slot_code(cards[slots[k]]); };
    if (same == 2) {
      set[slots[0]] = set[slots[1]] = 1;
    } else if (same == 3) {
      for (int k = 0; k < 3; ++k) set[slots[k]] = 2;
      const int r[3] = {code(2), code(1), code(0)};
      write_row(game, side, next_row++, r, 3);
    } else if (same == 4) {
      for (int k = 0; k < 4; ++k) set[slots[k]] = 3;
      const int r1[3] = {code(3), code(2), code(1)};
      const int r2[3] = {code(2), code(1), code(0)};
      const int r3[3] = {code(3), code(2), code(0)};
      const int r4[3] = {code(3), code(1), code(0)};
      const int r5[4] = {code(3), code(2), code(1), code(0)};
      write_row(game, side, next_row++, r1, 3);
      write_row(game, side, next_row++, r2, 3);
      write_row(game, side, next_row++, r3, 3);
      write_row(game, side, next_row++, r4, 3);
      write_row(game, side, next_row++, r5, 4);
    }
  }
  // From here a low pair reads 2, like a set of three. Code that takes a mark above 1 as a meld
  // needs this bonus removed first, as gin_reanalyse_hand does.
  gin_low_card_bonus(game, row, count, +1);
}

void gin_low_card_bonus(GameState& game, int row, int n, int delta) {
  const SuitRank* cards = gin_cards(game, row);
  int* set = gin_set_marks(game, row);
  for (int i = 0; i < n; ++i)
    if (cards[i].rank >= 0 && cards[i].rank < 4) set[i] += delta;
}

// The side is compared with a row number: 5 picks the human hand, and any other value, 1 included,
// picks row 0.
void gin_reanalyse_hand(GameState& game, int side, int count) {
  const int row = side == kGinHumanRow ? kGinHumanRow : kGinComputerRow;
  gin_analyse_melds(game, count, row);
  gin_low_card_bonus(game, row, count, -1);
}

namespace {

struct MeldRow {
  uint64_t cards = 0;
  int value = 0;
  bool valid = true;
};

struct Search {
  MeldRow rows[20];
  int n = 0;
  int best_value = 0;
  uint32_t best_mask = 0;

  void visit(int k, uint64_t used, int value, uint32_t mask) {
    if (k == n) {
      // A row is left out before it is taken, so two rows are met as masks 0, 2, 1, 3. The lowest
      // mask on a tie therefore needs its own test.
      if (mask != 0 && (value > best_value || (value == best_value && mask < best_mask))) {
        best_value = value;
        best_mask = mask;
      }
      return;
    }
    visit(k + 1, used, value, mask);
    const MeldRow& r = rows[k];
    if (r.valid && (r.cards & used) == 0)
      visit(k + 1, used | r.cards, value + r.value, mask | (1u << k));
  }
};

} // namespace

void gin_best_melds(GameState& game, int side) {
  if (side != 0) side = 1;
  for (auto& r : game.gin_meld_rows) r[side] = -1;
  game.gin_meld_row_count[side] = 0;
  for (auto& r : game.gin_best_lists) r[side] = -1;
  game.gin_run_start[side] = -1;

  const int base = 40 * side;
  Search search;
  for (int r = base; r < base + 40 && search.n < 20; ++r) {
    const int* codes = game.gin_meld_table[r];
    if (codes[0] < 0) continue;
    // Entry k here, search.rows[k] and mask bit k stand for the same row, so the winning mask can
    // be traced back to the table.
    game.gin_meld_rows[search.n][side] = r;
    MeldRow& m = search.rows[search.n++];
    for (int i = 0; i < 10 && codes[i] >= 0; ++i) {
      const uint64_t bit = codes[i] < 52 ? uint64_t{1} << codes[i] : 0;
      if (bit == 0 || (m.cards & bit)) m.valid = false;
      m.cards |= bit;
      m.value += gin_card_value(codes[i]);
    }
  }
  game.gin_meld_row_count[side] = search.n;

  if (search.n > 0) {
    // The highest count wins; among equal counts the lowest mask (the first one met when the
    // masks are taken in increasing order).
    search.visit(0, 0, 0, 0);
    if (search.best_mask != 0) {
      int pos = 0;
      for (int k = 0; k < search.n; ++k) {
        if (!(search.best_mask & (1u << k))) continue;
        const int r = game.gin_meld_rows[k][side];
        const int* codes = game.gin_meld_table[r];
        for (int i = 0; i < 10 && codes[i] >= 0; ++i, ++pos) {
          // Rows from 10 up in the block count as runs. A set of three and a run of four fill
          // positions 0 to 2 and 3 to 6, so gin_run_start becomes 3; with no run chosen it stays
          // -1.
          if (r - base >= 10 && game.gin_run_start[side] < 0) game.gin_run_start[side] = pos;
          if (pos < 10) game.gin_best_lists[pos][side] = codes[i];
        }
      }
    }
  }

  const int row = gin_row_of_side(side);
  int* run = gin_run_marks(game, row);
  const int* set = gin_set_marks(game, row);
  int runs = 0, sets = 0;
  for (int i = 0; i < 10; ++i) {
    runs += run[i] > 1;
    sets += set[i] > 1;
  }
  if (runs == 0) game.gin_run_start[side] = -1;
  // With eight slots marked as sets, the run marks above 1 are dropped and the run start is reset,
  // so only set marks still claim cards. Marks of 1 stay.
  if (runs > 0 && sets == 8) {
    for (int i = 0; i < 10; ++i)
      if (run[i] > 1) run[i] = 0;
    game.gin_run_start[side] = -1;
  }
}
