#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "poker/poker_eval.h"
#include "poker/poker_pots.h"
#include "poker_cards.h"

using poker_test::cards;
using poker_test::code;
using poker_test::fresh_game;

namespace {

constexpr int kSeats = 10;

SuitRank* hole_row(GameState& game, int seat) {
  return seat < 9 ? game.seat_cards[seat] : game.human_cards;
}

SuitRank* combo_row(GameState& game, int seat, int c) {
  return seat < 9 ? game.seat_combos[c][seat] : game.human_combos[c];
}

void clear_eval_slots(GameState& game) {
  for (SuitRank& slot : game.card_slots) slot = {-1, -1};
}

// Deals four hole cards to every seat and five board cards, as the deal does: distinct
// cards, hole cards sorted by rank, candidates built.
struct Deal {
  SuitRank hole[kSeats][4];
  SuitRank board[5];
};

Deal deal(GameState& game, std::mt19937& rng) {
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::shuffle(deck.begin(), deck.end(), rng);
  Deal d;
  int next = 0;
  for (int s = 0; s < kSeats; ++s) {
    SuitRank* row = hole_row(game, s);
    for (int i = 0; i < 4; ++i) row[i] = {deck[next] / 13, deck[next] % 13}, ++next;
    poker_sort_row(row, game.game_id == GAME_HOLDEM ? 2 : 4, false);
    for (int i = 0; i < 4; ++i) d.hole[s][i] = row[i];
  }
  for (int i = 0; i < 5; ++i) {
    game.board_cards[i] = {deck[next] / 13, deck[next] % 13};
    d.board[i] = game.board_cards[i];
    ++next;
  }
  holdem_build_combos(game);
  return d;
}

// ---- An independent ranking of five-card hands, for the cross-check. ----
// Category in the top bits (0 high card .. 8 straight flush), then the ranks that decide
// ties, most important first.
uint64_t rank_five(const SuitRank* c) {
  int count[13] = {};
  bool flush = true;
  for (int i = 0; i < 5; ++i) {
    ++count[c[i].rank];
    flush = flush && c[i].suit == c[0].suit;
  }
  // Groups of equal rank, largest group first, then higher rank first.
  int group_count[5];
  int group_rank[5];
  int groups = 0;
  for (int n = 4; n >= 1; --n) {
    for (int r = 12; r >= 0; --r) {
      if (count[r] == n) group_count[groups] = n, group_rank[groups++] = r;
    }
  }
  int straight_top = -1;
  if (groups == 5) {
    if (group_rank[0] - group_rank[4] == 4) straight_top = group_rank[0];
    if (group_rank[0] == 12 && group_rank[1] == 3) straight_top = 3;
  }
  int category;
  if (straight_top >= 0 && flush)
    category = 8;
  else if (group_count[0] == 4)
    category = 7;
  else if (group_count[0] == 3 && group_count[1] == 2)
    category = 6;
  else if (flush)
    category = 5;
  else if (straight_top >= 0)
    category = 4;
  else if (group_count[0] == 3)
    category = 3;
  else if (group_count[0] == 2 && group_count[1] == 2)
    category = 2;
  else if (group_count[0] == 2)
    category = 1;
  else
    category = 0;
  uint64_t value = static_cast<uint64_t>(category) << 40;
  if (straight_top >= 0) return value | static_cast<uint64_t>(straight_top);
  for (int g = 0; g < groups; ++g) value |= static_cast<uint64_t>(group_rank[g]) << (20 - 4 * g);
  return value;
}

// Best five of what a seat may use: Hold'em any five of its two and the board so far,
// Omaha exactly two of its four and three of the board so far.
uint64_t brute_best(const Deal& d, int seat, int board_count, bool omaha) {
  std::vector<SuitRank> hole(d.hole[seat], d.hole[seat] + (omaha ? 4 : 2));
  std::vector<SuitRank> board(d.board, d.board + board_count);
  uint64_t best = 0;
  SuitRank five[5];
  if (omaha) {
    for (size_t a = 0; a < 4; ++a)
      for (size_t b = a + 1; b < 4; ++b)
        for (int x = 0; x < board_count; ++x)
          for (int y = x + 1; y < board_count; ++y)
            for (int z = y + 1; z < board_count; ++z) {
              five[0] = hole[a], five[1] = hole[b];
              five[2] = board[x], five[3] = board[y], five[4] = board[z];
              best = std::max(best, rank_five(five));
            }
    return best;
  }
  std::vector<SuitRank> all = hole;
  all.insert(all.end(), board.begin(), board.end());
  const int n = static_cast<int>(all.size());
  for (int mask = 0; mask < (1 << n); ++mask) {
    if (__builtin_popcount(mask) != 5) continue;
    int k = 0;
    for (int i = 0; i < n; ++i) {
      if (mask & (1 << i)) five[k++] = all[i];
    }
    best = std::max(best, rank_five(five));
  }
  return best;
}

int max_best_score(const GameState& game, int s) {
  return std::max({game.best_scores[s][0], game.best_scores[s][1], game.best_scores[s][2]});
}

int final_score(const GameState& game, int s) {
  return std::max({game.pairs.score[s], game.straights.score[s], game.flushes.score[s]});
}

bool is_draw_score(int score) {
  return score >= 400 && score < 600;
}

// The cross-check of the evaluation against the brute-force ranking. The analysers rank
// by their own categories on purpose in these places, which the check leaves out:
//  - before the river, four cards to a straight (400 + top) or a flush (500 + top) count
//    as hands and outrank high cards and pairs below jacks, and the seat's recorded best
//    five is then the draw, not its best made hand: seats whose best score of the street
//    is a draw take no part in the comparison on the flop and the turn; the same holds
//    for a draw that only the final evaluation of the recorded five finds (the human's
//    candidates are searched in rank order, where his four suited cards need not stand
//    together);
//  - on the river draws score nothing, and the ranking must agree for every seat, ties
//    (split pots) included.
void cross_check(int game_id, int deals, unsigned seed) {
  std::mt19937 rng(seed);
  auto game = fresh_game(game_id);
  const bool omaha = game_id == GAME_OMAHA;
  int compared = 0;
  for (int n = 0; n < deals; ++n) {
    const Deal d = deal(*game, rng);
    for (int street = 1; street <= 3; ++street) {
      game->poker_street = street;
      for (int s = 0; s < kSeats; ++s) {
        game->folded[s] = 0;
        game->allin_info[s][0] = game->allin_info[s][1] = 0;
        game->seat_out[s] = 0;
        for (int& b : game->best_scores[s]) b = 0;
      }
      clear_eval_slots(*game);
      holdem_evaluate_all(*game);
      holdem_evaluate_best_fives(*game);

      std::set<int> contenders;
      for (int s = 0; s < kSeats; ++s) {
        if (!is_draw_score(max_best_score(*game, s)) && !is_draw_score(final_score(*game, s))) {
          contenders.insert(s);
        }
      }
      if (street == 3) {
        ASSERT_EQ(contenders.size(), size_t{kSeats});
      }
      if (contenders.size() < 2) continue;

      uint64_t top = 0;
      std::set<int> expected;
      for (int s : contenders) {
        const uint64_t v = brute_best(d, s, street + 2, omaha);
        if (v > top) expected.clear(), top = v;
        if (v == top) expected.insert(s);
      }

      for (int s = 0; s < kSeats; ++s) {
        const bool in = contenders.count(s) != 0;
        game->round_bets[s] = in ? 100 : 0;
        game->folded[s] = in ? 0 : 1;
        game->cash[s] = 1000;
      }
      holdem_settle_pots(*game);
      std::set<int> winners;
      for (int s = 0; s < kSeats; ++s) {
        if (game->pot_table[s].seat_won > 0) winners.insert(s);
      }
      ASSERT_EQ(winners, expected) << "deal " << n << " street " << street;
      ++compared;
    }
  }
  // The flop and turn exclusions must leave most of the streets compared.
  EXPECT_GT(compared, deals * 2);
}

TEST(EvaluateCrossCheck, HoldemAgreesWithBruteForce) {
  cross_check(GAME_HOLDEM, 1500, 11);
}

TEST(EvaluateCrossCheck, OmahaAgreesWithBruteForce) {
  cross_check(GAME_OMAHA, 1500, 23);
}

// The candidates complete on a street are exactly the five-card hands the rules allow.
TEST(Candidates, CompleteHandsPerStreet) {
  struct Case {
    int game_id;
    int street;
    int expected; // distinct legal hands
  } cases[] = {
      {GAME_HOLDEM, 1, 1}, {GAME_HOLDEM, 2, 6}, {GAME_HOLDEM, 3, 21},
      {GAME_OMAHA, 1, 6},  {GAME_OMAHA, 2, 24}, {GAME_OMAHA, 3, 60},
  };
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    auto game = fresh_game(c.game_id);
    const Deal d = deal(*game, rng);
    const int holes = c.game_id == GAME_HOLDEM ? 2 : 4;
    const int board_count = c.street + 2;
    const int t_count = c.game_id == GAME_HOLDEM ? c.expected : c.expected / 6;
    const int p_count = c.game_id == GAME_HOLDEM ? 1 : 6;
    for (int seat : {0, 9}) {
      std::set<std::set<int>> hands;
      for (int t = 0; t < t_count; ++t) {
        for (int p = 0; p < p_count; ++p) {
          const SuitRank* five = combo_row(*game, seat, p * 10 + t);
          std::set<int> hand;
          int from_hole = 0;
          for (int i = 0; i < 5; ++i) {
            hand.insert(code(five[i]));
            for (int h = 0; h < holes; ++h) from_hole += five[i] == d.hole[seat][h];
            bool known = false;
            for (int h = 0; h < holes; ++h) known |= five[i] == d.hole[seat][h];
            for (int b = 0; b < board_count; ++b) known |= five[i] == d.board[b];
            EXPECT_TRUE(known) << "candidate " << p * 10 + t << " uses an unseen card";
          }
          if (c.game_id == GAME_OMAHA) {
            EXPECT_EQ(from_hole, 2);
          }
          hands.insert(hand);
        }
      }
      EXPECT_EQ(hands.size(), static_cast<size_t>(c.expected))
          << "game " << c.game_id << " street " << c.street;
    }
  }
}

void set_deal(GameState& game, int seat, const char* hole, const char* board) {
  auto h = cards(hole);
  for (size_t i = 0; i < h.size(); ++i) hole_row(game, seat)[i] = h[i];
  auto b = cards(board);
  for (size_t i = 0; i < b.size(); ++i) game.board_cards[i] = b[i];
}

TEST(Evaluate, OmahaBoardFlushNeedsTwoHoleCardsOfTheSuit) {
  auto game = fresh_game(GAME_OMAHA);
  set_deal(*game, 0, "As Kd Qc Js", "2h 5h 7h 9h Jh");
  set_deal(*game, 1, "Ah 3h 4c 4d", "2h 5h 7h 9h Jh");
  holdem_build_combos(*game);
  game->poker_street = 3;
  clear_eval_slots(*game);
  holdem_evaluate_all(*game);
  EXPECT_LT(game->best_scores[0][1], 1400);
  EXPECT_EQ(game->best_scores[1][1], 1412);
}

TEST(Evaluate, FoldedSeatsSkippedUnlessAllInWithAShare) {
  auto game = fresh_game(GAME_HOLDEM);
  set_deal(*game, 0, "As Ad", "Ah 5h 7c 9d Js");
  set_deal(*game, 1, "Ks Kd", "Ah 5h 7c 9d Js");
  set_deal(*game, 2, "Qs Qd", "Ah 5h 7c 9d Js");
  holdem_build_combos(*game);
  game->poker_street = 3;
  game->folded[0] = 1;
  game->last_action[0] = 20;
  game->folded[1] = 1;
  game->allin_info[1][0] = 2;
  game->allin_info[1][1] = 300;
  clear_eval_slots(*game);
  holdem_evaluate_all(*game);
  EXPECT_EQ(game->last_action[0], 0);
  EXPECT_EQ(game->best_scores[0][0], 0);
  EXPECT_EQ(game->best_scores[1][0], 611);
  EXPECT_EQ(game->best_scores[2][0], 610);
  EXPECT_EQ(game->card_slots[10].rank, -1); // seat 0 records nothing
  EXPECT_GE(game->card_slots[15].rank, 0);
}

TEST(Evaluate, BestFiveRecordedOncePerStreetWithTheBetterKeys) {
  auto game = fresh_game(GAME_HOLDEM);
  // Pair of aces either way; the king kicker beats the queen kicker.
  set_deal(*game, 0, "Ah Kd", "As Qc 7d 4s 2c");
  holdem_build_combos(*game);
  game->poker_street = 3;
  clear_eval_slots(*game);
  holdem_evaluate_all(*game);
  const auto recorded = cards("Ah As Kd Qc 7d");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game->card_slots[10 + i].rank, recorded[i].rank) << i;

  // A second evaluation on the same street leaves the recorded cards alone.
  game->card_slots[14] = poker_test::card("3h");
  holdem_evaluate_all(*game);
  EXPECT_EQ(game->card_slots[14], poker_test::card("3h"));
  EXPECT_EQ(game->best_scores[0][0], 612);
}

} // namespace

namespace {

// The sort is a selection sort: among the first n - k cards the first one with the
// smallest key changes place with card n - k - 1. Its order among equal ranks is part of
// what the analysers see (which pair card stands first, which card a flush draw leaves
// out), so every shortcut in poker_sort_row must end where this does.
void reference_sort(SuitRank* cards, int n, bool by_code) {
  auto key = [&](const SuitRank& c) { return by_code ? code(c) : code(c) % 13; };
  for (int k = 0; k < n; ++k) {
    int low = 0;
    for (int i = 1; i < n - k; ++i) {
      if (key(cards[i]) < key(cards[low])) low = i;
    }
    std::swap(cards[low], cards[n - k - 1]);
  }
}

TEST(SortRow, MatchesTheSelectionSortOnEqualRanksToo) {
  std::mt19937 rng(31);
  for (int round = 0; round < 20000; ++round) {
    const int n = round % 3 == 0 ? 2 + static_cast<int>(rng() % 4) : 5;
    const bool by_code = rng() % 2 == 0;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    SuitRank row[5];
    SuitRank expected[5];
    for (int i = 0; i < n; ++i) {
      // Mostly few ranks, so that pairs and trips are common; now and then an empty slot.
      const int c = rng() % 9 == 0 ? -14 : deck[i] % 4 * 13 + deck[i] % 5;
      row[i] = expected[i] = c < 0 ? SuitRank{-1, -1} : SuitRank{c / 13, c % 13};
    }
    poker_sort_row(row, n, by_code);
    reference_sort(expected, n, by_code);
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(row[i], expected[i]) << "round " << round << " card " << i;
  }
}

// Five ranks out of five values give every way five keys can compare, ties of all shapes
// included; the suits tell equal ranks apart.
TEST(SortRow, EveryPatternOfFiveRanksEndsAsTheSelectionSort) {
  for (int pattern = 0; pattern < 5 * 5 * 5 * 5 * 5; ++pattern) {
    SuitRank row[5];
    SuitRank expected[5];
    for (int i = 0, rest = pattern; i < 5; ++i, rest /= 5)
      row[i] = expected[i] = SuitRank{i % 4, 2 + rest % 5};
    poker_sort_row(row, 5, false);
    reference_sort(expected, 5, false);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(row[i], expected[i]) << "pattern " << pattern;
  }
}

} // namespace

namespace {

// The evaluation of a street step by step through the public sorts and analysers, with no
// shortcut: the street evaluation must leave exactly the state this leaves, the order of
// every candidate row included (later calls and the showdown start from it).
void plain_evaluate_all(GameState& game) {
  const int street = game.poker_street;
  const bool holdem = game.game_id == GAME_HOLDEM;
  const int t_count = holdem ? (street == 1   ? 1
                                : street == 2 ? 6
                                              : 21)
                             : (street == 1   ? 1
                                : street == 2 ? 4
                                              : 10);
  const int p_count = holdem ? 1 : 6;
  bool record = true;
  for (int i = 10; i < 60; ++i) record = record && code(game.card_slots[i]) < 0;
  for (int s = 0; s < kSeats; ++s) {
    if (game.folded[s] != 0) {
      game.last_action[s] = 0;
      if (game.allin_info[s][1] == 0) continue;
    }
    int best = 0;
    int best_comb = 0;
    int best_full = 0;
    for (int t = 0; t < t_count; ++t) {
      for (int p = 0; p < p_count; ++p) {
        const int c = p * 10 + t;
        AnalisBasic& pairs = game.pairs_pool[c];
        AnalisWithStrait& straights = game.straights_pool[c];
        AnalisWithFlash& flushes = game.flushes_pool[c];
        SuitRank* row = combo_row(game, s, c);
        auto sort_by_rank = [&] {
          if (s < 9)
            poker_sort_cards(game, s, s + 1, SORT_SEAT_ROWS, 0, c);
          else
            holdem_sort_combo(game, c);
        };
        flushes.score[s] = 0;
        straights.score[s] = 0;
        sort_by_rank();
        pairs.find_pairs(game, row, s);
        game.best_scores[s][0] = std::max(game.best_scores[s][0], pairs.score[s]);
        if (pairs.cat[s] < CAT_THREE) {
          for (int i = 0; i < 5; ++i) pairs.marks[s][i] = 0;
          holdem_sort_all_combos(game, c);
          const int f = flushes.find_flush(game, row, s);
          sort_by_rank();
          flushes.mark_keep_cards(game, row, s);
          game.best_scores[s][1] = std::max(game.best_scores[s][1], flushes.score[s]);
          if (f != 2) {
            const int g = straights.find_straight(game, row, s);
            game.best_scores[s][2] = std::max(game.best_scores[s][2], straights.score[s]);
            if (f == 1 && g == 1)
              for (int i = 0; i < 5; ++i) straights.marks[s][i] = 0;
            if (f == 0 && g == 0) {
              pairs.cat[s] = 0;
              for (int i = 0; i < 5; ++i) pairs.marks[s][i] = 0;
              pairs.find_pairs(game, row, s);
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
        const bool sf_counts = street < 3 || sf > 600;
        const bool ss_counts = street < 3 || ss > 600;
        if (beats(sp) || (sf_counts && beats(sf)) || (ss_counts && beats(ss))) {
          best = sp;
          if (ss_counts && ss > best) best = ss;
          if (sf_counts && sf > best) best = sf;
          if (record) {
            best_comb = kc;
            best_full = kf;
            for (int i = 0; i < 5; ++i) game.card_slots[10 + 5 * s + i] = row[i];
          }
        }
      }
    }
  }
}

void expect_same_analyser(const AnalisBasic& a, const AnalisBasic& b, const char* what, int c) {
  for (int s = 0; s < kSeats; ++s) {
    ASSERT_EQ(a.cat[s], b.cat[s]) << what << " " << c << " seat " << s;
    ASSERT_EQ(a.score[s], b.score[s]) << what << " " << c << " seat " << s;
    for (int i = 0; i < 5; ++i) ASSERT_EQ(a.marks[s][i], b.marks[s][i]) << what << " " << c;
  }
}

void expect_same_evaluation(const GameState& a, const GameState& b) {
  for (int s = 0; s < kSeats; ++s) {
    for (int k = 0; k < 3; ++k) ASSERT_EQ(a.best_scores[s][k], b.best_scores[s][k]) << s;
    ASSERT_EQ(a.hand_key_comb[s], b.hand_key_comb[s]) << s;
    ASSERT_EQ(a.hand_key_full[s], b.hand_key_full[s]) << s;
    ASSERT_EQ(a.last_action[s], b.last_action[s]) << s;
  }
  for (int i = 0; i < 62; ++i) ASSERT_EQ(a.card_slots[i], b.card_slots[i]) << "slot " << i;
  for (int c = 0; c < 60; ++c) {
    for (int i = 0; i < 5; ++i) {
      ASSERT_EQ(a.human_combos[c][i], b.human_combos[c][i]) << "human candidate " << c;
      for (int s = 0; s < 9; ++s)
        ASSERT_EQ(a.seat_combos[c][s][i], b.seat_combos[c][s][i]) << "candidate " << c;
    }
    expect_same_analyser(a.pairs_pool[c], b.pairs_pool[c], "pairs", c);
    expect_same_analyser(a.straights_pool[c], b.straights_pool[c], "straights", c);
    expect_same_analyser(a.flushes_pool[c], b.flushes_pool[c], "flushes", c);
    for (int s = 0; s < kSeats; ++s) ASSERT_EQ(a.flushes_pool[c].odd[s], b.flushes_pool[c].odd[s]);
  }
}

// Random deals, folds, all-ins and empty seats over all three streets, with a second call
// on a street now and then (the one that records nothing).
TEST(EvaluateShortcuts, SameStateAsThePlainEvaluation) {
  std::mt19937 rng(77);
  for (int round = 0; round < 300; ++round) {
    auto game = fresh_game(round % 2 == 0 ? GAME_OMAHA : GAME_HOLDEM);
    deal(*game, rng);
    for (int s = 0; s < kSeats; ++s) {
      const int kind = static_cast<int>(rng() % 6);
      game->folded[s] = kind <= 1 ? 1 : 0;
      game->allin_info[s][1] = kind == 1 ? 200 : 0;
      game->seat_out[s] = kind == 0 && s < 9 && rng() % 2 == 0 ? 1 : 0;
      game->last_action[s] = 7;
    }
    auto plain = std::make_unique<GameState>(*game);
    for (int street = 1; street <= 3; ++street) {
      for (int call = 0; call < (rng() % 3 == 0 ? 2 : 1); ++call) {
        game->poker_street = plain->poker_street = street;
        if (call == 0) {
          clear_eval_slots(*game);
          clear_eval_slots(*plain);
        }
        holdem_evaluate_all(*game);
        plain_evaluate_all(*plain);
        expect_same_evaluation(*game, *plain);
        if (HasFatalFailure()) {
          FAIL() << "round " << round << " street " << street << " call " << call;
        }
      }
    }
  }
}

} // namespace
