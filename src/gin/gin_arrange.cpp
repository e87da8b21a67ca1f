// The hand's best arrangement for the knock: which sets and runs a hand is scored with, and which
// of the defender's cards go onto the knocker's melds. The meld marks of the analysis guide the
// computer's play; what a knock scores is the true minimum, found by trying every arrangement.
#include <cstdint>

#include "gin/gin_internal.h"

namespace {

uint64_t bit(int code) {
  return uint64_t{1} << code;
}

int value_of(uint64_t cards) {
  int sum = 0;
  for (int code = 0; code < 52; ++code)
    if (cards & bit(code)) sum += gin_card_value(code);
  return sum;
}

// Every set (three or four of a rank) and every run (three or more in sequence in a suit) the
// hand can make. Eleven cards make at most 45 runs or a few dozen sets and runs.
struct Candidates {
  GinMeld list[96];
  int n = 0;
  void add(uint64_t cards, bool run) {
    if (n < 96) list[n++] = GinMeld{cards, run};
  }
};

Candidates candidates(uint64_t hand) {
  Candidates c;
  for (int rank = 0; rank < 13; ++rank) {
    uint64_t of_rank = 0;
    int count = 0;
    for (int suit = 0; suit < 4; ++suit)
      if (hand & bit(suit * 13 + rank)) {
        of_rank |= bit(suit * 13 + rank);
        ++count;
      }
    if (count < 3) continue;
    c.add(of_rank, false);
    if (count == 4)
      for (int suit = 0; suit < 4; ++suit) c.add(of_rank & ~bit(suit * 13 + rank), false);
  }
  for (int suit = 0; suit < 4; ++suit)
    for (int low = 0; low < 11; ++low) {
      uint64_t run = 0;
      for (int top = low; top < 13 && (hand & bit(suit * 13 + top)); ++top) {
        run |= bit(suit * 13 + top);
        if (top - low >= 2) c.add(run, true);
      }
    }
  return c;
}

// Calls f(melds, count) for every choice of melds that share no card (the empty choice too).
template <typename F> void each_arrangement(const Candidates& c, F&& f) {
  GinMeld chosen[4];
  auto visit = [&](auto&& self, int from, uint64_t used, int count) -> void {
    f(static_cast<const GinMeld*>(chosen), count);
    if (count == 4) return;
    for (int k = from; k < c.n; ++k) {
      if (c.list[k].cards & used) continue;
      chosen[count] = c.list[k];
      self(self, k + 1, used | c.list[k].cards, count + 1);
    }
  };
  visit(visit, 0, 0, 0);
}

GinArrangement make(const GinMeld* melds, int count, uint64_t hand) {
  GinArrangement a;
  a.melds = count;
  uint64_t melded = 0;
  for (int k = 0; k < count; ++k) {
    a.meld[k] = melds[k];
    melded |= melds[k].cards;
  }
  a.deadwood = value_of(hand & ~melded);
  return a;
}

uint64_t melded_cards(const GinArrangement& a) {
  uint64_t cards = 0;
  for (int k = 0; k < a.melds; ++k) cards |= a.meld[k].cards;
  return cards;
}

// The free cards that go onto the knocker's melds: the missing card of a set, and the cards
// that extend a run at either end, each further card of the chain following the one before.
uint64_t lay_off(uint64_t free, const GinArrangement& knocker) {
  uint64_t laid = 0;
  for (int k = 0; k < knocker.melds; ++k) {
    const uint64_t m = knocker.meld[k].cards;
    int low = 52, high = -1;
    for (int code = 0; code < 52; ++code)
      if (m & bit(code)) {
        low = code < low ? code : low;
        high = code;
      }
    if (high < 0) continue;
    if (!knocker.meld[k].run) {
      const int rank = low % 13;
      for (int suit = 0; suit < 4; ++suit) laid |= free & bit(suit * 13 + rank);
      continue;
    }
    const int suit = low / 13;
    for (int r = low % 13 - 1; r >= 0 && (free & bit(suit * 13 + r)); --r)
      laid |= bit(suit * 13 + r);
    for (int r = high % 13 + 1; r < 13 && (free & bit(suit * 13 + r)); ++r)
      laid |= bit(suit * 13 + r);
  }
  return laid;
}

} // namespace

uint64_t gin_hand_cards(GameState& game, int row, int count) {
  const SuitRank* cards = gin_cards(game, row);
  uint64_t hand = 0;
  for (int i = 0; i < count; ++i) {
    const int code = gin_slot_code(cards[i]);
    if (code >= 0 && code < 52) hand |= bit(code);
  }
  return hand;
}

GinArrangement gin_best_arrangement(uint64_t hand) {
  GinArrangement best;
  best.deadwood = value_of(hand);
  each_arrangement(candidates(hand), [&](const GinMeld* melds, int count) {
    const GinArrangement a = make(melds, count, hand);
    if (a.deadwood < best.deadwood) best = a;
  });
  return best;
}

GinArrangement gin_defender_arrangement(uint64_t hand, const GinArrangement& knocker) {
  GinArrangement best;
  best.deadwood = -1;
  int best_laid = 0;
  each_arrangement(candidates(hand), [&](const GinMeld* melds, int count) {
    GinArrangement a = make(melds, count, hand);
    a.laid_off = lay_off(hand & ~melded_cards(a), knocker);
    a.deadwood -= value_of(a.laid_off);
    // Among equal counts the defender keeps its own melds rather than lay them off.
    const int laid = value_of(a.laid_off);
    if (best.deadwood < 0 || a.deadwood < best.deadwood ||
        (a.deadwood == best.deadwood && laid < best_laid)) {
      best = a;
      best_laid = laid;
    }
  });
  return best;
}

GinKnockArrangements gin_knock_arrangements(uint64_t knocker_hand, uint64_t defender_hand) {
  // Of the knocker's arrangements with the least deadwood, the one that leaves the defender the
  // most after laying off, as a knocker would lay his melds down.
  GinKnockArrangements out;
  out.knocker.deadwood = -1;
  out.defender.deadwood = -1;
  const GinArrangement best = gin_best_arrangement(knocker_hand);
  const int least = best.deadwood;
  if (least == 0) {
    // Nothing is laid off against gin.
    out.knocker = best;
    out.defender = gin_best_arrangement(defender_hand);
    return out;
  }
  each_arrangement(candidates(knocker_hand), [&](const GinMeld* melds, int count) {
    const GinArrangement k = make(melds, count, knocker_hand);
    if (k.deadwood != least) return;
    const GinArrangement d = gin_defender_arrangement(defender_hand, k);
    if (out.knocker.deadwood < 0 || d.deadwood > out.defender.deadwood) {
      out.knocker = k;
      out.defender = d;
    }
  });
  return out;
}

void gin_apply_arrangement(GameState& game, int side, const GinArrangement& a) {
  const int row = gin_row_of_side(side);
  int* set = gin_set_marks(game, row);
  int* run = gin_run_marks(game, row);
  for (int slot = 0; slot < 10; ++slot) {
    const int code = gin_code_at(game, row, slot);
    if (code < 0) continue;
    // A card outside the chosen melds keeps only its partial marks (a pair, two in sequence).
    if (set[slot] > 1) set[slot] = 0;
    if (run[slot] > 1) run[slot] = 0;
    if (a.laid_off & bit(code)) {
      set[slot] = 9;
      run[slot] = 0;
    }
    for (int k = 0; k < a.melds; ++k) {
      if (!(a.meld[k].cards & bit(code))) continue;
      const int size = __builtin_popcountll(a.meld[k].cards);
      set[slot] = a.meld[k].run ? 0 : size - 1;
      run[slot] = a.meld[k].run ? size - 1 : 0;
    }
  }
  // The chosen melds as the side's best list: the sets first, then the runs.
  for (auto& r : game.gin_best_lists) r[side] = -1;
  game.gin_run_start[side] = -1;
  int pos = 0;
  for (bool runs : {false, true})
    for (int k = 0; k < a.melds; ++k) {
      if (a.meld[k].run != runs) continue;
      if (runs && game.gin_run_start[side] < 0) game.gin_run_start[side] = pos;
      for (int code = 0; code < 52 && pos < 10; ++code)
        if (a.meld[k].cards & bit(code)) game.gin_best_lists[pos++][side] = code;
    }
}

int gin_settle_knock(GameState& game, int knocker_side) {
  const int defender_side = 1 - knocker_side;
  const GinKnockArrangements k =
      gin_knock_arrangements(gin_hand_cards(game, gin_row_of_side(knocker_side), 10),
                             gin_hand_cards(game, gin_row_of_side(defender_side), 10));
  gin_apply_arrangement(game, knocker_side, k.knocker);
  gin_apply_arrangement(game, defender_side, k.defender);
  return gin_count_deadwood(game, 10);
}
