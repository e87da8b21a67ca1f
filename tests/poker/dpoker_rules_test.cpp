#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "holdem_engine_util.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/poker_eval.h"
#include "poker_cards.h"
#include "table/services.h"
#include "sanitizer_scale.h"

using engine_test::Table;
using poker_test::cards;
using poker_test::code;

namespace {

constexpr int kHands = sanitizer_scaled(2500, 150);

void setup(GameState& g, int players = 6) {
  g.players = players;
  g.big_blind = 20;
  g.raise_cap = 200;
  g.initial_cash = 2000;
  g.game_speed = 24;
  g.dealer = 5;
  dpoker_seat_players(g);
  dpoker_reset_hand(g);
}

long long table_cash(const GameState& g) {
  long long sum = 0;
  for (int s = 0; s < 6; ++s) sum += g.cash[s];
  return sum;
}

// Every card held or thrown away appears once, and each seat in play holds five.
void expect_cards_distinct(const GameState& g) {
  std::set<int> seen;
  auto add = [&](const SuitRank& c) {
    if (c.rank == -1) return;
    ASSERT_TRUE(c.rank >= 0 && c.rank < 13 && c.suit >= 0 && c.suit < 4);
    ASSERT_TRUE(seen.insert(code(c)).second) << "card " << code(c) << " twice";
  };
  for (int s = 0; s < 5; ++s) {
    for (int i = 0; i < 5; ++i) {
      if (g.seat_out[s] == 0) {
        ASSERT_NE(g.seat_cards[s][i].rank, -1);
      }
      add(g.seat_cards[s][i]);
    }
  }
  for (int i = 0; i < 5; ++i) add(g.human_cards[i]);
  for (int i = 0; i < 52; ++i) add(g.card_slots[i]);
}

// An independent five-card ranking: category, then the ranks by group size and height.
std::vector<int> rank_hand(const SuitRank* row) {
  std::array<int, 13> count{};
  bool flush = true;
  for (int i = 0; i < 5; ++i) {
    ++count[row[i].rank];
    flush = flush && row[i].suit == row[0].suit;
  }
  std::vector<std::pair<int, int>> groups;
  for (int r = 12; r >= 0; --r)
    if (count[r] > 0) groups.push_back({count[r], r});
  std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
  bool straight = groups.size() == 5 && groups[0].second - groups[4].second == 4;
  if (groups.size() == 5 && groups[0].second == 12 && groups[1].second == 3) {
    straight = true;
    groups.push_back(groups[0]);
    groups.erase(groups.begin());
    groups.back().second = -1;
  }
  int cat;
  if (straight && flush)
    cat = 8;
  else if (groups[0].first == 4)
    cat = 7;
  else if (groups[0].first == 3 && groups[1].first == 2)
    cat = 6;
  else if (flush)
    cat = 5;
  else if (straight)
    cat = 4;
  else if (groups[0].first == 3)
    cat = 3;
  else if (groups[0].first == 2 && groups[1].first == 2)
    cat = 2;
  else if (groups[0].first == 2)
    cat = 1;
  else
    cat = 0;
  std::vector<int> key{cat};
  for (auto [n, r] : groups) key.push_back(r);
  return key;
}

const SuitRank* row_of(const GameState& g, int s) {
  return s == 5 ? g.human_cards : g.seat_cards[s];
}

std::string describe(const GameState& g) {
  static const char* kRanks = "23456789TJQKA";
  static const char* kSuits = "scdh";
  std::string out;
  for (int s = 0; s < 6; ++s) {
    if (g.folded[s] != 0) continue;
    out += "seat " + std::to_string(s) + ":";
    for (int i = 0; i < 5; ++i) {
      const SuitRank c = row_of(g, s)[i];
      out += ' ';
      out += kRanks[c.rank];
      out += kSuits[c.suit];
    }
    out += " P" + std::to_string(g.pairs.score[s]) + " S" + std::to_string(g.straights.score[s]) +
           " F" + std::to_string(g.flushes.score[s]) + " keys " +
           std::to_string(g.hand_key_comb[s]) + "/" + std::to_string(g.hand_key_full[s]) + "\n";
  }
  out += "levels";
  for (int k = 0; k < 3; ++k) out += " " + std::to_string(g.pot_levels[k]);
  return out;
}

// What each seat should get back at a showdown, worked out on its own from what each seat
// put in: each level of the stakes of the seats still in goes to the best hands that reached
// it, split evenly with the odd chips one each from the dealer's seat on; what nobody still
// in matched goes back to who put it in.
std::array<int, 6> expected_payouts(const GameState& g, const std::array<int, 6>& put_in) {
  std::array<int, 6> paid{};
  std::vector<int> levels;
  for (int s = 0; s < 6; ++s)
    if (g.folded[s] == 0 && put_in[s] > 0) levels.push_back(put_in[s]);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  int base = 0;
  for (const int level : levels) {
    int pot = 0;
    std::vector<int> best;
    for (int s = 0; s < 6; ++s) {
      pot += std::max(0, std::min(put_in[s], level) - base);
      if (g.folded[s] == 0 && put_in[s] >= level) best = std::max(best, rank_hand(row_of(g, s)));
    }
    std::vector<int> winners;
    for (int i = 0; i < 6; ++i) {
      const int s = (g.dealer + i) % 6;
      if (g.folded[s] == 0 && put_in[s] >= level && rank_hand(row_of(g, s)) == best)
        winners.push_back(s);
    }
    const int n = static_cast<int>(winners.size());
    for (int i = 0; i < n; ++i) paid[winners[i]] += pot / n + (i < pot % n ? 1 : 0);
    base = level;
  }
  for (int s = 0; s < 6; ++s) paid[s] += std::max(0, put_in[s] - base);
  return paid;
}

// A simple human: mostly checks or calls, sometimes folds, draws what the program proposes
// and now and then changes the proposal.
void play_hand(GameState& g, std::mt19937& rng, long long& base, int& showdowns,
               int& winner_checks) {
  const std::array<int, 6> cash_at_deal = {g.cash[0], g.cash[1], g.cash[2],
                                           g.cash[3], g.cash[4], g.cash[5]};
  for (int step = 0; step < 200 && g.table_phase != 5; ++step) {
    if (g.table_phase == 2) {
      if (rng() % 4 == 0) dpoker_toggle_discard(g, static_cast<int>(rng() % 5));
      ASSERT_LE(g.discard_count, 5);
      std::vector<SuitRank> before(g.human_cards, g.human_cards + 5);
      std::vector<SuitRank> kept;
      for (int i = 0; i < 5; ++i)
        if (std::find(g.discard_list, g.discard_list + g.discard_count, i) ==
            g.discard_list + g.discard_count)
          kept.push_back(before[i]);
      std::array<std::vector<SuitRank>, 5> seats_before;
      std::array<int, 5> folded_before{};
      for (int s = 0; s < 5; ++s) {
        seats_before[s].assign(g.seat_cards[s], g.seat_cards[s] + 5);
        folded_before[s] = g.folded[s];
      }
      dpoker_human_draw(g);
      // The cards kept are still held; folded seats' hands are untouched.
      for (const SuitRank& c : kept)
        ASSERT_NE(std::find(g.human_cards, g.human_cards + 5, c), g.human_cards + 5);
      for (int s = 0; s < 5; ++s)
        if (folded_before[s] != 0) {
          std::vector<SuitRank> now(g.seat_cards[s], g.seat_cards[s] + 5);
          ASSERT_TRUE(std::is_permutation(now.begin(), now.end(), seats_before[s].begin()))
              << "a folded seat drew";
        }
      expect_cards_distinct(g);
      continue;
    }
    ASSERT_TRUE(g.table_phase == 0 || g.table_phase == 1 || g.table_phase == 4)
        << "phase " << g.table_phase;
    if (rng() % 10 == 0)
      dpoker_human_fold(g);
    else
      dpoker_human_check_or_call(g);
    if (g.table_phase != 5) {
      // Every seat that has acted and is still in has matched the highest stake or put in
      // all it holds, and no open or raise passes the maximum bet.
      const int top = *std::max_element(g.round_bets, g.round_bets + 6);
      for (int s = 0; s < 6; ++s) {
        if (g.folded[s] != 0 || g.to_act[s] != 0 || g.last_action[s] < 0) continue;
        ASSERT_TRUE(g.round_bets[s] == top || g.round_bets[s] == g.cash[s])
            << "seat " << s << " called " << g.round_bets[s] << " of " << top;
        if (g.last_action[s] >= 10) {
          ASSERT_LE(std::atoi(g.bet_texts[s]), g.raise_cap) << "seat " << s;
        }
      }
    }
  }
  ASSERT_EQ(g.table_phase, 5) << "the hand did not end";
  if (g.hand_over == 1) {
    ASSERT_EQ(table_cash(g), base) << "chips not conserved";
    std::array<int, 6> put_in{}, paid{};
    int pot = 0;
    for (int s = 0; s < 6; ++s) {
      paid[s] = g.pot_table[s].seat_won + g.pot_refunds[s];
      put_in[s] = cash_at_deal[s] + paid[s] - g.cash[s];
      ASSERT_GE(put_in[s], 0) << "seat " << s;
      ASSERT_LE(put_in[s], cash_at_deal[s]) << "seat " << s << " paid more than it had";
      pot += put_in[s];
    }
    ASSERT_EQ(pot, g.shown_pot) << "the pot shown is what the seats put in";
    ASSERT_EQ(paid, expected_payouts(g, put_in)) << describe(g);
    for (int s = 0; s < 6; ++s) ASSERT_GE(g.cash[s], 0);
    int in = 0;
    for (int s = 0; s < 6; ++s) in += g.folded[s] == 0;
    if (in > 1) {
      ++showdowns;
      std::vector<int> best;
      for (int s = 0; s < 6; ++s)
        if (g.folded[s] == 0) best = std::max(best, rank_hand(row_of(g, s)));
      for (int s = 0; s < 6; ++s) {
        if (g.folded[s] != 0) continue;
        const bool top = rank_hand(row_of(g, s)) == best;
        // Only the main pot level is compared: a short winner may leave side levels to others.
        const bool in_main = g.pot_winnings[0][s] > 0;
        ASSERT_EQ(in_main, top) << "seat " << s << " ranked wrongly\n" << describe(g);
        ++winner_checks;
      }
    }
  }
}

} // namespace

// kHands in shards of their own seeds, so that no one test case runs long.
constexpr int kPlayShards = 5;

class DrawPokerPlay : public ::testing::TestWithParam<int> {};

TEST_P(DrawPokerPlay, SeededHandsEndWithDistinctCardsAndConservedChips) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  seed_random(4711 + 7919 * GetParam());
  std::mt19937 rng(99 + GetParam());
  setup(g);
  dpoker_new_game(g);
  long long base = table_cash(g);
  int showdowns = 0, checks = 0;
  constexpr int hands = kHands / kPlayShards;
  for (int hand = 0; hand < hands; ++hand) {
    expect_cards_distinct(g);
    play_hand(g, rng, base, showdowns, checks);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "hand " << hand;
      return;
    }
    if (g.hand_over == 1) dpoker_next_hand(g);
    base = table_cash(g);
  }
  EXPECT_GT(showdowns, hands / 10);
}

INSTANTIATE_TEST_SUITE_P(Shard, DrawPokerPlay, ::testing::Range(0, kPlayShards));

TEST(DrawPokerDraw, ProposalKeepsWhatTheHandHolds) {
  struct Case {
    const char* hand;
    std::vector<int> proposed; // indexes after the sort by descending rank
  } cases[] = {
      {"Kh Kd 7s 7c 2h", {4}},             // two pairs: the fifth card
      {"9h 9d 9s Kc 2h", {0, 4}},          // three of a kind: the two others
      {"9h 8d 7s 6c 5h", {}},              // straight
      {"Ah Jh 8h 6h 3h", {}},              // flush
      {"Qh Qd Qs 4c 4h", {}},              // full house
      {"Ah Jh 8h 6h 3c", {4}},             // four hearts: the odd card
      {"Kh Jd 8s 6c 3h", {0, 1, 2, 3, 4}}, // nothing at all
  };
  for (const Case& c : cases) {
    Table t(GAME_DRAW, 6);
    GameState& g = t.g();
    setup(g);
    // Stale fields of an earlier hand must not leak into the proposal.
    for (int i = 0; i < 5; ++i) g.pairs.marks[5][i] = g.straights.marks[5][i] = 1;
    auto row = cards(c.hand);
    for (int i = 0; i < 5; ++i) g.human_cards[i] = row[i];
    dpoker_sort_human_hand(g);
    dpoker_score_hand(g, 5, 1);
    for (int k = 0; k < 6; ++k) g.to_act[k] = 0;
    dpoker_start_draw(g);
    EXPECT_EQ(g.table_phase, 2);
    std::vector<int> got(g.discard_list, g.discard_list + g.discard_count);
    EXPECT_EQ(got, c.proposed) << c.hand;
  }
}

TEST(DrawPokerDraw, ShortDeckMakesEmptyHandsKeepHighCards) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  setup(g);
  g.dealer = 0;
  for (int s = 0; s < 5; ++s) {
    g.folded[s] = 0;
    for (int i = 0; i < 5; ++i) g.pairs.marks[s][i] = 0;
  }
  dpoker_keep_high_cards(g, 1000, 30);
  // In playing order every seat keeps card 0 (25 left), then seats 0..2 card 1: stop at 22.
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(g.pairs.marks[s][0], 1) << s;
    EXPECT_EQ(g.pairs.marks[s][1], s < 3 ? 1 : 0) << s;
  }
}

TEST(DrawPokerSeating, EmptySeatsStayOutAndBrokeSeatsLeave) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  setup(g, 4);
  EXPECT_EQ(g.seat_out[3], 1);
  EXPECT_EQ(g.seat_out[4], 1);
  EXPECT_EQ(g.players_in, 4);
  g.cash[1] = 199; // below a tenth of the starting cash
  dpoker_reset_hand(g);
  EXPECT_EQ(g.seat_out[1], 1);
  EXPECT_EQ(g.round_bets[1], 0);
  EXPECT_EQ(g.folded[1], 1);
  EXPECT_EQ(g.players_in, 3);
  g.game_speed = 24;
  dpoker_deal(g);
  EXPECT_EQ(g.seat_cards[1][0].rank, -1) << "a seat out gets no cards";
  dpoker_seat_players(g);
  dpoker_reset_hand(g);
  EXPECT_EQ(g.seat_out[1], 0) << "a new game brings the seat back";
  EXPECT_EQ(g.cash[1], 2000);
}

TEST(DrawPokerBetting, ComputerOpensStayOnTheTableSteps) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  for (int seed = 0; seed < 300; ++seed) {
    seed_random(seed);
    setup(g);
    g.dealer = seed % 6;
    g.table_phase = 0;
    dpoker_deal(g);
    for (int s = 0; s < 5; ++s) {
      if (g.last_action[s] != 10 && g.last_action[s] != 20) continue;
      const int amount = std::atoi(g.bet_texts[s]);
      EXPECT_GE(amount, g.big_blind);
      EXPECT_LE(amount, g.raise_cap);
      EXPECT_EQ(amount % 5, 0);
    }
    // Seats before the dealer wait for the human's first action.
    for (int s = 0; s < g.dealer && g.dealer < 5; ++s) EXPECT_EQ(g.last_action[s], -1);
  }
}

TEST(DrawPokerSort, SharedSortEntriesUseTheDrawPokerOrder) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  auto human = cards("3c Ah 9d Ks 9s");
  for (int i = 0; i < 5; ++i) g.human_cards[i] = human[i];
  poker_sort_human_cards(g);
  // By rank, highest first; of equal ranks the first one met goes last.
  EXPECT_EQ(std::vector<SuitRank>(g.human_cards, g.human_cards + 5), cards("Ah Ks 9d 9s 3c"));
  auto seat = cards("3c Ah 9d Ks 2h");
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 5; ++i) g.seat_cards[s][i] = seat[i];
  poker_sort_seat_cards(g);
  // By whole code: suits together (hearts, diamonds, clubs, spades), each by rank.
  EXPECT_EQ(std::vector<SuitRank>(g.seat_cards[4], g.seat_cards[4] + 5), cards("Ah 2h 9d 3c Ks"));
}

TEST(DrawPokerBetting, PairOfAcesFacingABetCallsAtTheWeighedRate) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  setup(g);
  seed_random(7);
  // Full table, nobody gone or calling yet: v = 42 + 5 x 4 = 62, so a fold needs r > 62.
  int folds = 0;
  constexpr int kTrials = 4000;
  for (int n = 0; n < kTrials; ++n) {
    dpoker_reset_hand(g);
    g.pairs.score[0] = 612;
    g.round_bets[5] = 40;
    dpoker_fold_or_call(g, 0, 134, 14);
    if (g.folded[0] != 0) {
      ++folds;
      EXPECT_EQ(g.round_bets[0], 20);
    } else {
      EXPECT_EQ(g.round_bets[0], 40);
      EXPECT_EQ(g.last_action[0], 5);
    }
  }
  EXPECT_NEAR(folds / double(kTrials), 0.37, 0.03);
  // A stake above an eighth of the starting cash is never given up in the first round.
  dpoker_reset_hand(g);
  g.pairs.score[0] = 612;
  g.round_bets[0] = 260;
  g.round_bets[5] = 400;
  for (int n = 0; n < 50; ++n) {
    dpoker_fold_or_call(g, 0, 134, 14);
    EXPECT_EQ(g.folded[0], 0);
  }
}

// An all-in short of a full raise asks those who have already acted for the difference only:
// they call or fold, and a seat that has not yet acted keeps its full turn.
TEST(DrawPokerBetting, ShortAllInDoesNotReopenTheBetting) {
  Table t(GAME_DRAW, 6);
  GameState& g = t.g();
  setup(g);
  seed_random(3);
  g.table_phase = 1;
  for (int s = 2; s < 5; ++s) {
    g.folded[s] = 1;
    g.to_act[s] = 0;
    g.last_action[s] = 0;
  }
  // The human raised to 60 and seat 1, holding four aces, called it.
  const auto aces = cards("Ah Ad Ac As 9s");
  for (int i = 0; i < 5; ++i) g.seat_cards[1][i] = aces[i];
  const auto junk = cards("Kh 8d 6c 4s 2s");
  for (int i = 0; i < 5; ++i) g.seat_cards[0][i] = junk[i];
  g.round_bets[5] = g.round_bets[1] = 60;
  g.planned_bet[5] = 40;
  g.last_action[5] = 20;
  g.last_action[1] = 5;
  g.to_act[5] = g.to_act[1] = 0;
  g.last_raiser = 5;
  // Seat 0 goes in with its last 70: ten more than the top, half a minimum bet.
  g.cash[0] = 70;
  g.planned_bet[0] = 100;
  dpoker_computer_open(g, 0, 134, 14, 1, 0);
  ASSERT_EQ(g.round_bets[0], 70);
  EXPECT_EQ(g.to_act[0], 0) << "all in";
  EXPECT_EQ(g.to_act[1], kCallOrFold);
  EXPECT_EQ(g.to_act[5], kCallOrFold);

  for (int trial = 0; trial < 20; ++trial) {
    g.to_act[1] = kCallOrFold;
    g.round_bets[1] = 60;
    g.folded[1] = 0;
    g.last_action[1] = 5;
    dpoker_betting_round(g, 1);
    EXPECT_TRUE(g.last_action[1] == 5 || g.last_action[1] == 0) << g.last_action[1];
    EXPECT_LE(g.round_bets[1], 70) << "seat 1 re-raised a short all-in";
  }

  // A seat still to act keeps its full turn; a full raise reopens the betting for everyone.
  g.to_act[1] = 1;
  g.to_act[5] = 0;
  g.cash[0] = 2000;
  g.round_bets[0] = 80;
  dpoker_answer_raise(g, 0, 60);
  EXPECT_EQ(g.to_act[1], 1);
  EXPECT_EQ(g.to_act[5], 1);
}
