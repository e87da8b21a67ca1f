#include "poker/analis/analis.h"

#include <cstring>

#include "poker/analis/card_decode.h"
#include "state/game_state.h"

AnalisBasic::AnalisBasic() {
  std::memset(marks, 0, sizeof marks);
  std::memset(cat, 0, sizeof cat);
  std::memset(score, 0, sizeof score);
}

AnalisWithFlash::AnalisWithFlash() {
  for (int& o : odd) o = -1;
}

namespace {

constexpr int kMaxCards = 5;
constexpr int kRankAce = 12;
constexpr int kRankFive = 3;
// Full houses move to the upper band from this rank of the three of a kind on.
constexpr int kFullEdgeStreet = 7;
constexpr int kFullEdgeFiveCard = 9;

// One card row decoded through the card code, as every method reads it: an empty slot
// (-1, -1) has code -14, rank -1 and suit -1 and sorts below every card.
struct Row {
  int n = 0;
  int code[kMaxCards];
  int rank[kMaxCards];
  int suit[kMaxCards];
};

// The `Count` of the row loops below: the five cards of every street after the flop as a
// count known at compile time, so that the loops unroll; 0 for any other row (row.n).
template <int Count> void load_cards(Row& row, const SuitRank* cards) {
  const int n = Count > 0 ? Count : row.n;
  for (int i = 0; i < n; ++i) {
    const int code = cards[i].suit * 13 + cards[i].rank;
    row.code[i] = code;
    row.rank[i] = poker_decode::rank_of(code);
    row.suit[i] = poker_decode::suit_of(code);
  }
}

Row load_row(const SuitRank* cards, int n) {
  Row row;
  row.n = n;
  if (n == kMaxCards)
    load_cards<kMaxCards>(row, cards);
  else
    load_cards<0>(row, cards);
  return row;
}

bool valid_hand(int a) {
  return a >= 0 && a < 10;
}

// The street methods' card count.
int street_card_count(const GameState& game) {
  if (game.poker_street != 0) return 5;
  return game.game_id == GAME_HOLDEM ? 2 : 4;
}

bool texas_preflop(const GameState& game) {
  return game.game_id == GAME_HOLDEM && game.poker_street == 0;
}

bool omaha_preflop(const GameState& game) {
  return game.game_id == GAME_OMAHA && game.poker_street == 0;
}

bool is_wheel(const Row& row) {
  return row.n >= 2 && row.rank[0] == kRankAce && row.rank[1] == kRankFive;
}

// Both keys of a made straight or flush: the ranks in card order. A wheel's ace plays
// low, so it goes last and below a two; otherwise A-5-4-3-2 would outrank K-Q-J-10-9.
int run_key(const Row& row) {
  if (is_wheel(row)) {
    int key = row.rank[1];
    for (int i = 2; i < row.n; ++i) key = key * 100 + row.rank[i];
    return key * 100 - 1;
  }
  int key = row.rank[0];
  for (int i = 1; i < row.n; ++i) key = key * 100 + row.rank[i];
  return key;
}

void write_run_keys(GameState& game, const Row& row, int a) {
  const int key = run_key(row);
  game.hand_key_comb[a] = key;
  game.hand_key_full[a] = key;
}

// Draw Poker ties between straights go by the keys of score_pairs: no combination cards
// (comb 0) and the ranks as kickers. The wheel keeps that shape with its ace played low;
// a combination key of its own would put it above every other straight.
void write_five_card_wheel_keys(GameState& game, const Row& row, int a) {
  game.hand_key_comb[a] = 0;
  game.hand_key_full[a] = run_key(row);
}

int band(int top) {
  return top < 5 ? 0 : (top < 9 ? 1 : 2);
}

int pair_family_score(int cat, int top, int full_edge) {
  switch (cat) {
  case CAT_NONE:
    return top >= 10 ? top + 100 : top;
  case CAT_PAIR: {
    static constexpr int kBase[3] = {200, 300, 600};
    return kBase[band(top)] + top;
  }
  case CAT_TWO_PAIRS:
    return 700 + 100 * band(top) + top;
  case CAT_THREE:
    return 1000 + 100 * band(top) + top;
  case CAT_FULL_HOUSE:
    return (top < full_edge ? 1500 : 1600) + top;
  case CAT_FOUR:
    return 1700 + top;
  default:
    return 0;
  }
}

// Groups of equal neighbouring ranks, their category, score and keys. Shared by the
// street and the five-card method; neither clears what the other expects to keep.
template <int Count>
void pairs_core_of(AnalisBasic& an, GameState& game, const Row& row, int a, int full_edge) {
  const int n = Count > 0 ? Count : row.n;
  int top = row.rank[0];
  int steps = 0;
  auto close_group = [&](int group_rank) {
    const int c = an.cat[a];
    int next;
    if (c == CAT_NONE) {
      next = steps == 1 ? CAT_PAIR : (steps == 2 ? CAT_THREE : CAT_FOUR);
    } else if (c == CAT_THREE) {
      next = CAT_FULL_HOUSE;
    } else {
      next = steps == 1 ? CAT_TWO_PAIRS : CAT_FULL_HOUSE;
    }
    an.cat[a] = next;
    if (next < CAT_TWO_PAIRS || steps == 2) top = group_rank;
    steps = 0;
  };
  for (int j = 1; j < n; ++j) {
    const bool equal = row.rank[j] == row.rank[j - 1];
    if (equal) {
      an.marks[a][j - 1] = 1;
      an.marks[a][j] = 1;
      ++steps;
    }
    if (steps > 0 && !equal)
      close_group(row.rank[j - 1]);
    else if (steps > 0 && j == n - 1)
      close_group(row.rank[j]);
  }
  an.score[a] = pair_family_score(an.cat[a], top, full_edge);

  int comb = 0;
  for (int i = 0; i < n; ++i) {
    if (an.marks[a][i] != 0 && row.rank[i] >= 0)
      comb = comb != 0 ? comb * 100 + row.rank[i] : row.rank[i];
  }
  int full = comb;
  for (int i = 0; i < n; ++i) {
    if (an.marks[a][i] == 0) full = full * 100 + row.rank[i];
  }
  game.hand_key_comb[a] = comb;
  game.hand_key_full[a] = full;
}

void pairs_core(AnalisBasic& an, GameState& game, const Row& row, int a, int full_edge) {
  if (row.n == kMaxCards)
    pairs_core_of<kMaxCards>(an, game, row, a, full_edge);
  else
    pairs_core_of<0>(an, game, row, a, full_edge);
}

void clear_marks(AnalisBasic& an, int a) {
  for (int i = 0; i < kMaxCards; ++i) an.marks[a][i] = 0;
}

void mark(AnalisBasic& an, int a, int from, int to) {
  for (int i = from; i <= to; ++i) an.marks[a][i] = 1;
}

// Every step descends by one, or is the wheel's ace-to-five.
bool straight_test(const Row& row) {
  for (int j = 1; j < row.n; ++j) {
    const int prev = row.rank[j - 1];
    const int r = row.rank[j];
    if (prev - r != 1 && !(prev == kRankAce && r == kRankFive)) return false;
  }
  return true;
}

// A made flush's score: straight flushes by their high card, the wheel as a five-high one.
int made_flush_score(const Row& row, bool add_top) {
  const int top = add_top ? row.rank[0] : 0;
  if (!straight_test(row)) return 1400 + top;
  if (is_wheel(row)) return 1800 + (add_top ? kRankFive : 0);
  if (row.rank[0] == kRankAce) return 1900 + top;
  return 1800 + top;
}

// Which of the street rules a scan applies; the five-card methods apply none of them.
struct ScanRules {
  bool texas_pre = false;
  bool omaha_pre = false;
  bool flop = false;
};

ScanRules street_rules(const GameState& game) {
  return {texas_preflop(game), omaha_preflop(game), game.poker_street == 1};
}

// Runs of consecutive ranks: four in a row (three in Omaha pre-flop) make a draw, five or
// the wheel a straight. Writes the category and marks of what it finds; 0, 1 or 2.
template <int Count>
int straight_scan_of(AnalisBasic& an, const Row& row, int a, const ScanRules& rules) {
  int result = 0;
  int run = 0;
  int gaps = 0;
  const int n = Count > 0 ? Count : row.n;
  for (int j = 1; j < n; ++j) {
    const int d = row.rank[j - 1] - row.rank[j];
    if (d == 1) {
      ++run;
      continue;
    }
    gaps += d == 0 ? 2 : d - 1;
    if (run > 2 || (rules.omaha_pre && run > 1)) {
      an.cat[a] = CAT_STRAIGHT_DRAW;
      mark(an, a, 0, rules.texas_pre ? 2 : 3);
      result = 1;
    }
    run = 0;
  }
  const bool open_run =
      run > 2 || (rules.omaha_pre && (run > 1 || gaps < 4)) || (rules.flop && gaps < 3);
  if (open_run) {
    an.cat[a] = run == 4 ? CAT_STRAIGHT : CAT_STRAIGHT_DRAW;
    if (run == 4) an.marks[a][0] = 1;
    mark(an, a, 1, rules.texas_pre ? 3 : 4);
    if (is_wheel(row)) {
      an.cat[a] = CAT_STRAIGHT;
      an.marks[a][0] = 1;
    }
    result = an.cat[a] == CAT_STRAIGHT ? 2 : 1;
  }
  return result;
}

// Runs of one suit: four make a draw (odd = the card outside it), five a flush.
template <int Count>
int flush_scan_of(AnalisWithFlash& an, const Row& row, int a, const ScanRules& rules) {
  int result = 0;
  int run = 0;
  int groups = 0;
  const int n = Count > 0 ? Count : row.n;
  for (int j = 1; j < n; ++j) {
    if (row.suit[j] == row.suit[j - 1]) {
      ++run;
      if (run == 1) ++groups;
      if (rules.texas_pre) an.cat[a] = CAT_FLUSH_DRAW;
      continue;
    }
    if (run > 2) {
      an.cat[a] = CAT_FLUSH_DRAW;
      mark(an, a, 0, rules.texas_pre ? 2 : 3);
      an.odd[a] = row.code[j];
      result = 1;
    }
    run = 0;
  }
  if (run > 2 || (rules.omaha_pre && groups == 2)) {
    an.odd[a] = row.code[0];
    if (run == 4) {
      an.cat[a] = CAT_FLUSH;
      an.marks[a][0] = 1;
      an.odd[a] = -1;
    } else {
      an.cat[a] = CAT_FLUSH_DRAW;
    }
    mark(an, a, 1, rules.texas_pre ? 3 : 4);
    result = an.cat[a] == CAT_FLUSH ? 2 : 1;
  }
  return result;
}

int straight_scan(AnalisBasic& an, const Row& row, int a, const ScanRules& rules) {
  if (row.n == kMaxCards) return straight_scan_of<kMaxCards>(an, row, a, rules);
  return straight_scan_of<0>(an, row, a, rules);
}

int flush_scan(AnalisWithFlash& an, const Row& row, int a, const ScanRules& rules) {
  if (row.n == kMaxCards) return flush_scan_of<kMaxCards>(an, row, a, rules);
  return flush_scan_of<0>(an, row, a, rules);
}

} // namespace

void AnalisBasic::find_pairs(GameState& game, const SuitRank* cards, int a) {
  if (!valid_hand(a)) return;
  clear_marks(*this, a);
  cat[a] = 0;
  score[a] = 0;
  int n = street_card_count(game);
  // The board evaluation at the deal asks for its 3, 4 and 5 cards through aux_code; a
  // stray marker value must not walk past the five cards a row holds here.
  if (game.aux_code > 1) n = game.aux_code + 1 < kMaxCards ? game.aux_code + 1 : kMaxCards;
  const Row row = load_row(cards, n);
  pairs_core(*this, game, row, a, kFullEdgeStreet);
  if (score[a] == 1699) score[a] = 0; // four "cards" of empty slots
}

void AnalisBasic::score_pairs(GameState& game, const SuitRank* cards, int a) {
  if (!valid_hand(a)) return;
  const Row row = load_row(cards, kMaxCards);
  pairs_core(*this, game, row, a, kFullEdgeFiveCard);
}

int AnalisWithStrait::find_straight(GameState& game, const SuitRank* cards, int a) {
  if (!valid_hand(a)) return 0;
  score[a] = 0;
  clear_marks(*this, a);
  cat[a] = 0;
  const Row row = load_row(cards, street_card_count(game));
  const ScanRules rules = street_rules(game);
  // Hold'em pre-flop: high cards or connectors count as a straight draw.
  if (rules.texas_pre && (row.rank[0] >= 11 || row.rank[0] - row.rank[1] == 1)) {
    cat[a] = CAT_STRAIGHT_DRAW;
  }
  const int result = straight_scan(*this, row, a, rules);
  const int top = is_wheel(row) ? kRankFive : row.rank[0];
  if (cat[a] == CAT_STRAIGHT) {
    score[a] = 1300 + top;
    write_run_keys(game, row, a);
  } else if (cat[a] == CAT_STRAIGHT_DRAW && game.poker_street < 3) {
    score[a] = 400 + top;
  }
  return result;
}

int AnalisWithStrait::score_straight(GameState& game, const SuitRank* cards, int a, int phase) {
  if (!valid_hand(a)) return 0;
  score[a] = 0;
  const Row row = load_row(cards, kMaxCards);
  const int result = straight_scan(*this, row, a, ScanRules{});
  // Scored from what these five cards hold, not from a category left by an earlier call.
  if (result == 2) {
    score[a] = 1300;
    if (is_wheel(row)) write_five_card_wheel_keys(game, row, a);
  } else if (result == 1 && phase < 4) {
    score[a] = 400;
  }
  return result;
}

int AnalisWithFlash::find_flush(GameState& game, const SuitRank* cards, int a) {
  if (!valid_hand(a)) return 0;
  clear_marks(*this, a);
  cat[a] = 0;
  score[a] = 0;
  const Row row = load_row(cards, street_card_count(game));
  const int result = flush_scan(*this, row, a, street_rules(game));
  if (cat[a] == CAT_FLUSH) {
    score[a] = made_flush_score(row, true);
    write_run_keys(game, row, a);
    if (score[a] == 1399) score[a] = 0; // five empty slots
  } else if (cat[a] == CAT_FLUSH_DRAW && game.poker_street < 3) {
    score[a] = 500 + row.rank[0];
  }
  return result;
}

int AnalisWithFlash::score_flush(GameState& game, const SuitRank* cards, int a, int phase) {
  if (!valid_hand(a)) return 0;
  score[a] = 0;
  const Row row = load_row(cards, kMaxCards);
  const int result = flush_scan(*this, row, a, ScanRules{});
  if (result == 2) {
    score[a] = made_flush_score(row, false);
    if (is_wheel(row) && straight_test(row)) write_five_card_wheel_keys(game, row, a);
  } else if (result == 1 && phase < 4) {
    score[a] = 500;
  }
  return result;
}

void AnalisWithFlash::mark_keep_cards(const GameState& game, const SuitRank* cards, int a) {
  if (!valid_hand(a)) return;
  if (game.poker_street == 0 && game.game_id != GAME_DRAW) return;
  if (marks[a][0] == 0 && marks[a][4] == 0) return;
  const Row row = load_row(cards, kMaxCards);
  for (int i = 0; i < kMaxCards; ++i) marks[a][i] = row.code[i] == odd[a] ? 0 : 1;
}
