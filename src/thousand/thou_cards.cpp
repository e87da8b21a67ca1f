// Thousand's cards: the packed holdings, hand lists, the hand evaluation and the card check.
#include <string>

#include "thousand/thousand_internal.h"

// The two codes pack one suit. In `low` the nine, jack, queen and king weigh 1, 2, 10 and 20; in
// `count` each of those four adds 1, the ten 5 and the ace 10. No two sets of cards share a pair
// of codes, so a remainder test reads each card back: jack, king and ten give low 22 and count 7,
// and 22 % 20 = 2 shows there is no queen.
bool thou_holds(int low, int count, int kind) {
  switch (kind) {
  case 0:
    return low % 2 == 1;
  case 1:
    return low % 10 >= 2;
  case 2:
    return low % 20 >= 10;
  case 3:
    return low >= 20;
  case 4:
    return count % 10 >= 5;
  case 5:
    return count >= 10;
  default:
    return false;
  }
}

// Counts the ace, then the ten, then the low cards: code 17 is 1 + 1 + 2 = 4 cards.
int thou_suit_size(int count) {
  return count / 10 + (count % 10) / 5 + count % 5;
}

int* thou_list(GameState& game, int player) {
  if (player == 0) return game.thou_hand_list0;
  if (player == 1) return game.thou_hand_list1;
  return game.thou_human_list;
}

int thou_hand_size(const GameState& game, int player) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += thou_suit_size(thou_count(game, player, s));
  return n;
}

// King and queen together weigh 30, while a holding that lacks either one stops at 23.
bool thou_has_marriage(const GameState& game, int player) {
  for (int s = 0; s < 4; ++s)
    if (thou_low(game, player, s) >= 30) return true;
  return false;
}

bool thou_on_barrel(const GameState& game, int player) {
  return game.thou_barrel_deals[player] > 0;
}

int thou_barrel_min(const GameState& game) {
  return kThouGameTarget - game.thou_barrel_point;
}

int* thou_totals(GameState& game) {
  return game.thou_score_sheet + kThouSheetCells - 3;
}
const int* thou_totals(const GameState& game) {
  return game.thou_score_sheet + kThouSheetCells - 3;
}

// Hand codes and played codes go to zero together, since a suit's cards are split between them.
// thou_evaluate_hand adds to whatever the hand codes hold, so a hand evaluated twice without this
// would count double.
void thou_clear_codes(GameState& game) {
  for (auto& row : game.thou_suit_codes)
    for (int& v : row) v = 0;
  for (int s = 0; s < 4; ++s) game.thou_played_weights[s] = game.thou_played_counts[s] = 0;
}

void thou_count_human_suits(GameState& game) {
  for (int s = 0; s < 4; ++s)
    game.thou_human_suit_counts[s] = thou_suit_size(thou_count(game, 2, s));
}

// Rewrites the list from the packed codes, suit by suit and ace first within a suit, with at most
// ten cards.
void thou_build_hand_list(GameState& game, int player, int n) {
  int* list = thou_list(game, player);
  int k = 0;
  for (int s = 0; s < 4; ++s)
    for (int kind = 5; kind >= 0; --kind)
      if (k < 10 && thou_holds(thou_low(game, player, s), thou_count(game, player, s), kind))
        list[k++] = thou_id(s, kind);
  // The slots left over up to `n` become 0, which thou_evaluate_hand skips as no card.
  for (int i = k; i < n && i < 14; ++i) list[i] = 0;
}

// Moves one card from the hand codes to the played codes, so hands and played cards still add up
// to the full suit (33 and 19). The card must be in the holding: nothing is tested here, and
// subtracting an absent card would spoil both codes.
int thou_remove_card_code(GameState& game, int kind, int player, int suit) {
  const int low = kThouLowWeight[kind], count = kThouCountWeight[kind];
  game.thou_suit_codes[player][suit] -= low;
  game.thou_suit_codes[player][suit + 4] -= count;
  game.thou_played_weights[suit] += low;
  game.thou_played_counts[suit] += count;
  if (player == 2) thou_count_human_suits(game);
  return kind;
}

namespace {

// Value, quick count and weakness by a suit's count code: value with eight cards, value
// otherwise, quick tricks, weakness.
struct SuitRow {
  int v8, v, q, k;
};
constexpr SuitRow kSuitRows[20] = {
    {0, 0, 0, 0},   {0, 0, 0, 23},   {0, 0, 0, 42},   {0, 0, 0, 60},   {0, 0, 0, 72},
    {0, 0, 0, 32},  {0, 0, 0, 50},   {0, 0, 0, 58},   {0, 0, 0, 63},   {0, 0, 0, 70},
    {11, 11, 1, 0}, {11, 15, 1, 23}, {11, 20, 2, 42}, {12, 35, 2, 38}, {45, 60, 2, 0},
    {25, 25, 2, 0}, {33, 37, 3, 0},  {37, 45, 2, 0},  {48, 60, 0, 0},  {70, 80, 0, 0},
};

// What the weak marriages of an eight-card hand cost, by the weak-marriage set.
int weak_marriage_cost(int w, bool ace) {
  // Without an ace the marriages' costs add up: suits 0 to 3 cost 40, 60, 80 and 100, so set 12
  // (suits 1 and 2) costs 60 + 80 = 140.
  if (!ace) {
    switch (w) {
    case 1:
      return 40;
    case 2:
      return 60;
    case 3:
      return 100;
    case 10:
      return 80;
    case 11:
      return 120;
    case 12:
      return 140;
    case 13:
      return 180;
    case 20:
      return 100;
    case 21:
      return 140;
    case 22:
      return 160;
    case 23:
      return 200;
    case 30:
      return 180;
    case 31:
      return 220;
    case 32:
      return 240;
    default:
      return 0;
    }
  }
  // With an ace in hand a single weak marriage costs nothing, and a larger set costs its second
  // dearest member: set 13 (suits 0, 1 and 2) costs 60.
  switch (w) {
  case 3:
  case 11:
  case 21:
    return 40;
  case 12:
  case 13:
  case 22:
  case 23:
    return 60;
  case 30:
  case 31:
  case 32:
    return 80;
  default:
    return 0;
  }
}

} // namespace

// Packs the listed cards into the player's codes, then derives the bid limit from those codes.
// `seat` counts from 1, and the codes must be empty beforehand.
void thou_evaluate_hand(GameState& game, int seat, int n) {
  const int p = seat - 1;
  if (p < 0 || p > 2) return;
  const int* list = thou_list(game, p);
  for (int i = 0; i < n && i < 14; ++i) {
    const int id = list[i];
    if (id < 1 || id > 24) continue;
    const int s = thou_suit_of(id), kind = thou_kind_of(id);
    game.thou_suit_codes[p][s] += kThouLowWeight[kind];
    game.thou_suit_codes[p][s + 4] += kThouCountWeight[kind];
  }
  int v = 0, m = 0, w = 0, a = 0, h = 0, k = 0, q = 0;
  static const int kWeakMark[4] = {1, 2, 10, 20};
  for (int s = 0; s < 4; ++s) {
    const int low = thou_low(game, p, s), c = thou_count(game, p, s);
    if (low < 30) {
      if (c > 9) a += 1;
      // Counts the suits with just one half of a marriage, which the talon might complete.
      if (low > 9) h += 1;
    } else {
      m += thou_marriage_value(s);
      if (c <= 7) w += kWeakMark[s];
      if (c > 9) a += 10;
    }
    if (c > 0 && c < 20) {
      const SuitRow& r = kSuitRows[c];
      v += n == 8 ? r.v8 : r.v;
      q += r.q;
      k += r.k;
    }
  }
  // A strong eight-card hand is rated down from 120 by its weakness: a whole suit (0) beside an
  // ace with one low card (23) gives 97 plus the marriage.
  if (n == 8 && k < 66)
    v = 120 - k + m;
  else
    v += m;
  if (n != 8) v += h == 2 ? 20 : h == 3 ? 40 : h == 4 ? 60 : 0;
  if (n == 8 && w > 0) v -= weak_marriage_cost(w, a > 0);
  if (n < 8 && q > 1) v += q == 2 ? 10 : q == 3 ? 20 : q == 4 ? 35 : q == 5 ? 45 : 50;
  if (n == 7) v += 20;
  // Limits move in steps of 5, with the remainder dropped: 98 becomes 95.
  game.bid_limits[p] = v / 5 * 5;
  if (p == 2) thou_count_human_suits(game);
}

bool thou_talon_taken(const GameState& game) {
  return game.thou_passes >= 2;
}

std::string thou_check_cards(const GameState& game) {
  // Rebuilds the low code from the cards it seems to hold: 4 reads as a jack alone, which weighs
  // 2, so it is refused. The count code must then agree on the number of low cards.
  auto well_formed = [](int low, int count) {
    if (low < 0 || low > 33 || count < 0 || count > 19) return false;
    int rebuilt = 0, lows = 0;
    for (int kind = 0; kind < 4; ++kind)
      if (thou_holds(low, count, kind)) {
        rebuilt += kThouLowWeight[kind];
        ++lows;
      }
    return rebuilt == low && count % 5 == lows;
  };
  bool any = false;
  for (int s = 0; s < 4; ++s) {
    for (int p = 0; p < 4; ++p) {
      if (!well_formed(thou_low(game, p, s), thou_count(game, p, s)))
        return "a packed holding is not a set of cards";
      any = any || thou_count(game, p, s) != 0;
    }
    if (!well_formed(game.thou_played_weights[s], game.thou_played_counts[s]))
      return "the played cards are not a set of cards";
    any = any || game.thou_played_counts[s] != 0;
    if (thou_count(game, 3, s) != 0) return "the spare row holds cards";
  }
  // Between deals no card is anywhere.
  if (!any) return {};
  // Slots run from 0 to 23, six to a suit, the same numbering the talon list uses.
  int places[24] = {};
  for (int s = 0; s < 4; ++s)
    for (int kind = 0; kind < 6; ++kind) {
      int& n = places[s * 6 + kind];
      for (int p = 0; p < 3; ++p)
        n += thou_holds(thou_low(game, p, s), thou_count(game, p, s), kind);
      n += thou_holds(game.thou_played_weights[s], game.thou_played_counts[s], kind);
    }
  // Once the talon is taken its cards are in the hands, and counting the list as well would report
  // them twice.
  if (!thou_talon_taken(game))
    for (int i = 0; i < 3; ++i) {
      const int index = game.thou_talon_list[i];
      if (index < 0 || index > 23) return "a talon card is not a card";
      ++places[index];
    }
  for (int i = 0; i < 24; ++i) {
    if (places[i] == 0) return "a card is missing";
    if (places[i] > 1) return "a card is in two places";
  }
  return {};
}
