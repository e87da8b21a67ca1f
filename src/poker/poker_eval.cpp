#include "poker/poker_eval.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "poker/analis/card_decode.h"
#include "poker/draw/dpoker_rules.h"
#include "state/game_state.h"

namespace {

constexpr int kComboCount = 60;
constexpr int kComputerSeats = 9;
constexpr int kHuman = 9;
constexpr int kBestFiveFirst = 10; // card_slots 10 + 5s .. 14 + 5s: seat s's best five
constexpr int kBestFiveEnd = 60;

// Omaha's two hole cards of pair p and three board cards of triple t; Hold'em uses the
// same table for its first candidates.
constexpr int kHolePairs[6][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}};
constexpr int kBoardTriples[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 4},
                                      {0, 2, 4}, {0, 3, 4}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};

int card_code(const SuitRank& c) {
  return c.suit * 13 + c.rank;
}
int sort_key(const SuitRank& c, bool by_code) {
  const int code = card_code(c);
  return by_code ? code : poker_decode::rank_of(code);
}

int hole_count(const GameState& game) {
  return game.game_id == GAME_HOLDEM ? 2 : 4;
}

// Cards of the current street's candidates: pre-flop only the hole cards.
int combo_card_count(const GameState& game) {
  return game.poker_street == 0 ? hole_count(game) : 5;
}

SuitRank* hole_row(GameState& game, int seat) {
  return seat < kComputerSeats ? game.seat_cards[seat] : game.human_cards;
}

SuitRank* combo_row(GameState& game, int seat, int combo) {
  return seat < kComputerSeats ? game.seat_combos[combo][seat] : game.human_combos[combo];
}

void clear_marks(AnalisBasic& an, int a) {
  for (int i = 0; i < 5; ++i) an.marks[a][i] = 0;
}

void raise_to(int& best, int value) {
  if (value > best) best = value;
}

// The selection sort itself; with N fixed the compiler unrolls the five-card case that the
// evaluation runs hundreds of times per street.
template <int N, bool ByCode> void selection_sort(SuitRank* cards, int n) {
  constexpr int kMaxRow = N;
  if (n > kMaxRow) n = kMaxRow;
  int key[kMaxRow];
  bool sorted = true;
  for (int i = 0; i < n; ++i) {
    key[i] = sort_key(cards[i], ByCode);
    sorted = sorted && (i == 0 || key[i - 1] > key[i]);
  }
  // Already strictly descending: every pass would swap a card with itself.
  if (sorted) return;
  for (int last = n - 1; last > 0; --last) {
    int low = 0;
    for (int i = 1; i <= last; ++i) {
      if (key[i] < key[low]) low = i;
    }
    const SuitRank card = cards[low];
    cards[low] = cards[last];
    cards[last] = card;
    const int k = key[low];
    key[low] = key[last];
    key[last] = k;
  }
}

// The selection sort's comparisons see only how the five keys compare, and a key's place in
// that comparison is fixed by how many of the five keys are larger (equal keys counting
// alike). So for each such count per card (base 5, card 0 lowest) this table holds which
// card the selection sort leaves at each place, ties included, and whether the five keys
// all differ.
struct FiveOrder {
  std::uint8_t from[5];
  bool distinct;
};
constexpr std::array<FiveOrder, 5 * 5 * 5 * 5 * 5> kFiveOrders = [] {
  std::array<FiveOrder, 5 * 5 * 5 * 5 * 5> table{};
  for (int index = 0; index < static_cast<int>(table.size()); ++index) {
    int key[5];
    int from[5];
    for (int i = 0, rest = index; i < 5; ++i, rest /= 5) {
      key[i] = -(rest % 5);
      from[i] = i;
    }
    for (int last = 4; last > 0; --last) {
      int low = 0;
      for (int i = 1; i <= last; ++i) {
        if (key[i] < key[low]) low = i;
      }
      std::swap(key[low], key[last]);
      std::swap(from[low], from[last]);
    }
    unsigned counts_seen = 0;
    for (int i = 0; i < 5; ++i) {
      table[index].from[i] = static_cast<std::uint8_t>(from[i]);
      counts_seen |= 1u << -key[i];
    }
    table[index].distinct = counts_seen == 0x1f;
  }
  return table;
}();

// Returns whether the five keys all differ: then every order of these cards sorts to this.
template <bool ByCode> bool sort_five(SuitRank* cards) {
  int key[5];
  for (int i = 0; i < 5; ++i) key[i] = sort_key(cards[i], ByCode);
  if (key[0] > key[1] && key[1] > key[2] && key[2] > key[3] && key[3] > key[4]) return true;
  // The table index: each card's count of larger keys, in base 5.
  constexpr int kWeight[5] = {1, 5, 25, 125, 625};
  int index = 0;
  for (int i = 1; i < 5; ++i) {
    for (int j = 0; j < i; ++j) {
      index += (key[j] > key[i]) * kWeight[i];
      index += (key[i] > key[j]) * kWeight[j];
    }
  }
  const FiveOrder& order = kFiveOrders[index];
  const SuitRank in[5] = {cards[0], cards[1], cards[2], cards[3], cards[4]};
  for (int i = 0; i < 5; ++i) cards[i] = in[order.from[i]];
  return order.distinct;
}

} // namespace

void poker_sort_row(SuitRank* cards, int n, bool by_code) {
  if (n == 5) {
    if (by_code)
      sort_five<true>(cards);
    else
      sort_five<false>(cards);
  } else if (by_code) {
    selection_sort<62, true>(cards, n);
  } else {
    selection_sort<62, false>(cards, n);
  }
}

void holdem_build_combos(GameState& game) {
  for (int seat = 0; seat <= kHuman; ++seat) {
    const SuitRank* hole = hole_row(game, seat);
    for (int p = 0; p < 6; ++p) {
      for (int t = 0; t < 10; ++t) {
        SuitRank* combo = combo_row(game, seat, p * 10 + t);
        combo[0] = hole[kHolePairs[p][0]];
        combo[1] = hole[kHolePairs[p][1]];
        for (int i = 0; i < 3; ++i) combo[2 + i] = game.board_cards[kBoardTriples[t][i]];
      }
    }
    if (game.game_id != GAME_HOLDEM) continue;
    // One hole card with four board cards: candidate 10 + k leaves out board card 4 - k/2.
    for (int k = 0; k < 10; ++k) {
      SuitRank* combo = combo_row(game, seat, 10 + k);
      combo[0] = hole[k % 2];
      int at = 1;
      for (int b = 0; b < 5; ++b) {
        if (b != 4 - k / 2) combo[at++] = game.board_cards[b];
      }
    }
    SuitRank* board_only = combo_row(game, seat, 20);
    for (int b = 0; b < 5; ++b) board_only[b] = game.board_cards[b];
    // Bring the six hands complete on the turn to indices 0..5.
    for (int i = 0; i < 2; ++i) {
      SuitRank* x = combo_row(game, seat, 4 + i);
      SuitRank* y = combo_row(game, seat, 10 + i);
      for (int j = 0; j < 5; ++j) {
        const SuitRank tmp = x[j];
        x[j] = y[j];
        y[j] = tmp;
      }
    }
  }
}

void poker_load_eval_cards(GameState& game, int from, int to) {
  if (to - from < 2) {
    for (int s = from; s < to; ++s) {
      if (s < 0 || s > kHuman) continue;
      for (int i = 0; i < 5; ++i)
        game.seat_cards[s][i] = game.card_slots[kBestFiveFirst + 5 * s + i];
    }
    return;
  }
  for (int i = 0; i < 5; ++i)
    game.human_cards[i] = game.card_slots[kBestFiveFirst + 5 * kHuman + i];
}

void poker_sort_cards(GameState& game, int from, int to, PokerSortStore store, int mode,
                      int combo) {
  int n = 5;
  if (combo >= 60 && combo <= 62)
    n = combo - 57;
  else if (mode != 0)
    n = hole_count(game);
  if (store == SORT_CARD_SLOTS) {
    poker_sort_row(game.card_slots, n, false);
    return;
  }
  for (int s = from < 0 ? 0 : from; s < to && s <= kHuman; ++s) {
    if (game.seat_out[s] != 0) continue;
    if (mode == 0) {
      if (s < kComputerSeats && combo >= 0 && combo < kComboCount) {
        poker_sort_row(game.seat_combos[combo][s], n, false);
      }
    } else {
      poker_sort_row(game.seat_cards[s], n, false);
    }
  }
}

void poker_sort_human_cards(GameState& game) {
  if (game.game_id == GAME_DRAW) {
    dpoker_sort_human_hand(game);
    return;
  }
  poker_sort_row(game.human_cards, hole_count(game), false);
}

void poker_sort_seat_cards(GameState& game) {
  if (game.game_id == GAME_DRAW) {
    dpoker_sort_all_hands(game);
    return;
  }
  for (int s = 0; s < kComputerSeats; ++s)
    poker_sort_row(game.seat_cards[s], hole_count(game), true);
}

void holdem_sort_combo(GameState& game, int combo) {
  if (combo < 0 || combo >= kComboCount) return;
  poker_sort_row(game.human_combos[combo], combo_card_count(game), false);
}

void holdem_sort_all_combos(GameState& game, int combo) {
  if (combo < 0 || combo >= kComboCount) return;
  const int n = combo_card_count(game);
  for (int s = 0; s < kComputerSeats; ++s) poker_sort_row(game.seat_combos[combo][s], n, true);
}

int holdem_combo_card_value(const GameState& game, int card, int combo) {
  if (combo < 0 || combo >= kComboCount || card < 0 || card >= 5) return -1;
  return card_code(game.human_combos[combo][card]);
}

int holdem_seat_combo_card_value(const GameState& game, int seat, int card, int combo) {
  if (seat < 0 || seat >= kComputerSeats || combo < 0 || combo >= kComboCount || card < 0 ||
      card >= 5) {
    return -1;
  }
  return card_code(game.seat_combos[combo][seat][card]);
}

namespace {

// Every computer seat's copy of each candidate in card-code order. A copy's cards only change
// places during a call, and cards with distinct codes have one descending order, so a copy
// that leaves that order to be sorted by rank can later be put back instead of sorted again.
class CodeOrders {
public:
  // holdem_sort_all_combos for candidate c, leaving the seats in `skip` as they stand.
  void sort_all(GameState& game, int c, unsigned skip) {
    constexpr unsigned kAllSeats = (1u << kComputerSeats) - 1;
    for (unsigned left = kAllSeats & ~(in_order_[c] | skip); left != 0; left &= left - 1) {
      const int k = std::countr_zero(left);
      const unsigned bit = 1u << k;
      SuitRank* row = game.seat_combos[c][k];
      if ((known_[c] & bit) != 0) {
        const Kept& kept = kept_[c][k];
        for (int i = 0; i < 5; ++i) row[i] = {kept.suit[i], kept.rank[i]};
        in_order_[c] |= bit;
      } else if (sort_five<true>(row)) {
        in_order_[c] |= bit;
      }
      // Equal codes (never two real cards) may sort to another order next time: such a copy
      // is sorted every time.
    }
  }
  // The copy of `seat` is about to change places: keep its code order if it stands in it.
  void leaving(const GameState& game, int c, int seat) {
    const unsigned bit = 1u << seat;
    if ((in_order_[c] & bit) == 0) return;
    in_order_[c] &= ~bit;
    if ((known_[c] & bit) != 0) return;
    const SuitRank* row = game.seat_combos[c][seat];
    Kept& kept = kept_[c][seat];
    for (int i = 0; i < 5; ++i) {
      kept.suit[i] = row[i].suit;
      kept.rank[i] = row[i].rank;
    }
    known_[c] |= bit;
  }
  bool in_order(int c, int seat) const { return (in_order_[c] & (1u << seat)) != 0; }

private:
  // Plain ints: a whole call's worth of SuitRanks would first be filled with empty cards.
  struct Kept {
    int suit[5];
    int rank[5];
  };
  Kept kept_[kComboCount][kComputerSeats];
  unsigned known_[kComboCount] = {};
  unsigned in_order_[kComboCount] = {};
};

} // namespace

void holdem_evaluate_all(GameState& game) {
  if (game.game_id != GAME_HOLDEM && game.game_id != GAME_OMAHA) return;
  const int street = game.poker_street;
  if (street < 1 || street > 3) return;

  bool record = true;
  for (int i = kBestFiveFirst; i < kBestFiveEnd && record; ++i) {
    if (card_code(game.card_slots[i]) >= 0) record = false;
  }

  static constexpr int kHoldemT[3] = {1, 6, 21};
  static constexpr int kOmahaT[3] = {1, 4, 10};
  const bool holdem = game.game_id == GAME_HOLDEM;
  const int combos_t = holdem ? kHoldemT[street - 1] : kOmahaT[street - 1];
  const int pairs_p = holdem ? 1 : 6;
  const bool river = street == 3;
  CodeOrders code_orders;

  for (int s = 0; s <= kHuman; ++s) {
    if (game.folded[s] != 0) {
      game.last_action[s] = 0;
      if (game.allin_info[s][1] == 0) continue;
    }
    int best = 0;
    int best_comb = 0;
    int best_full = 0;
    for (int t = 0; t < combos_t; ++t) {
      for (int p = 0; p < pairs_p; ++p) {
        const int c = p * 10 + t;
        AnalisBasic& pairs = game.pairs_pool[c];
        AnalisWithStrait& straights = game.straights_pool[c];
        AnalisWithFlash& flushes = game.flushes_pool[c];
        SuitRank* cards = combo_row(game, s, c);
        // poker_sort_cards for the seat's own copy (holdem_sort_combo for the human's), which
        // leaves an empty seat's copy as it stands.
        auto sort_by_rank = [&] {
          if (s < kComputerSeats) {
            if (game.seat_out[s] == 0) {
              code_orders.leaving(game, c, s);
              sort_five<false>(cards);
            }
          } else {
            sort_five<false>(cards);
          }
        };

        flushes.score[s] = 0;
        straights.score[s] = 0;
        // A copy already in card-code order sorts back to itself, and its rank sort to the
        // row the rank sort below leaves: keep that order aside instead of sorting the row
        // twice more.
        const bool had_code_order = s < kComputerSeats && code_orders.in_order(c, s);
        SuitRank by_code[5];
        if (had_code_order) {
          for (int i = 0; i < 5; ++i) by_code[i] = cards[i];
        }
        sort_by_rank();
        pairs.find_pairs(game, cards, s);
        raise_to(game.best_scores[s][0], pairs.score[s]);
        if (pairs.cat[s] < CAT_THREE) {
          int pair_marks[5];
          for (int i = 0; i < 5; ++i) pair_marks[i] = pairs.marks[s][i];
          clear_marks(pairs, s);
          int f;
          if (had_code_order) {
            code_orders.sort_all(game, c, 1u << s); // leaves our own row alone
            f = flushes.find_flush(game, by_code, s);
          } else {
            code_orders.sort_all(game, c, 0);
            f = flushes.find_flush(game, cards, s);
            sort_by_rank();
          }
          flushes.mark_keep_cards(game, cards, s);
          raise_to(game.best_scores[s][1], flushes.score[s]);
          if (f != 2) {
            const int g = straights.find_straight(game, cards, s);
            raise_to(game.best_scores[s][2], straights.score[s]);
            if (f == 1 && g == 1) clear_marks(straights, s);
            if (f == 0 && g == 0) {
              // Nothing but the pairs: analysing the same ranks again would give back the
              // category, score and keys still in place, and the marks cleared above.
              for (int i = 0; i < 5; ++i) pairs.marks[s][i] = pair_marks[i];
            }
          }
        }

        const int sp = pairs.score[s];
        const int sf = flushes.score[s];
        const int ss = straights.score[s];
        const int kc = game.hand_key_comb[s];
        const int kf = game.hand_key_full[s];
        auto beats = [&](int v) {
          return v > best || (v == best && (kc > best_comb || (kc == best_comb && kf > best_full)));
        };
        const bool sf_counts = !river || sf > 600;
        const bool ss_counts = !river || ss > 600;
        if (beats(sp) || (sf_counts && beats(sf)) || (ss_counts && beats(ss))) {
          best = sp;
          if (ss_counts && ss > best) best = ss;
          if (sf_counts && sf > best) best = sf;
          if (record) {
            best_comb = kc;
            best_full = kf;
            for (int i = 0; i < 5; ++i) game.card_slots[kBestFiveFirst + 5 * s + i] = cards[i];
          }
        }
      }
    }
  }
}

void holdem_analyse_human(GameState& game) {
  game.pairs.find_pairs(game, game.human_cards, kHuman);
  game.flushes.find_flush(game, game.human_cards, kHuman);
  game.straights.find_straight(game, game.human_cards, kHuman);
}

void holdem_analyse_seat_row(GameState& game, int seat) {
  if (seat < 0 || seat >= kComputerSeats) return;
  AnalisBasic* all[3] = {&game.pairs, &game.straights, &game.flushes};
  for (AnalisBasic* an : all) {
    an->cat[seat] = 0;
    an->score[seat] = 0;
  }
  SuitRank* row = game.seat_cards[seat];
  game.pairs.find_pairs(game, row, seat);
  if (game.pairs.cat[seat] >= CAT_THREE) return;
  clear_marks(game.pairs, seat);
  poker_sort_seat_cards(game);
  const int f = game.flushes.find_flush(game, row, seat);
  poker_sort_cards(game, 0, kComputerSeats, SORT_SEAT_ROWS, 1, 0);
  game.flushes.mark_keep_cards(game, row, seat);
  if (f == 2) return;
  const int g = game.straights.find_straight(game, row, seat);
  if (f == 1 && g == 1) clear_marks(game.straights, seat);
  if (f == 0 && g == 0) {
    game.pairs.cat[seat] = 0;
    clear_marks(game.pairs, seat);
    game.pairs.find_pairs(game, row, seat);
  }
}

void holdem_evaluate_best_fives(GameState& game) {
  poker_load_eval_cards(game, 0, kHuman);
  holdem_analyse_human(game);
  for (int s = 0; s < kComputerSeats; ++s) {
    if (game.folded[s] != 0 && game.allin_info[s][0] == 0) continue;
    poker_load_eval_cards(game, s, s + 1);
    holdem_analyse_seat_row(game, s);
  }
}
