// Whole hands at every table size and betting structure, the human driven by a small policy
// through the routines the table's buttons call; after every step the cards, stacks and chips
// of the table must stay sound and every hand must end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <random>
#include <sstream>

#include "holdem_engine_util.h"
#include "poker/holdem/holdem.h"
#include "poker/poker_limits.h"
#include "table/services.h"
#include "sanitizer_scale.h"

using namespace engine_test;

namespace {

constexpr int kHandsPerRun = sanitizer_scaled(100, 10);

// Calls are whole: a seat still in at the end of the hand that kept chips back put in as much
// as anybody did. Empty when so, the short seat otherwise.
std::string short_call(const GameState& g, const int (&cash_at_deal)[10]) {
  const int top = *std::max_element(std::begin(g.showdown_bets), std::end(g.showdown_bets));
  for (int s = 0; s < 10; ++s) {
    const bool in = g.seat_out[s] == 0 && (g.folded[s] == 0 || g.allin_info[s][0] != 0);
    if (in && g.showdown_bets[s] < cash_at_deal[s] && g.showdown_bets[s] != top)
      return "seat " + std::to_string(s) + " put in " + std::to_string(g.showdown_bets[s]) +
             " against " + std::to_string(top);
  }
  return "";
}

struct TableRun {
  int game_id, seats, structure;
};

class Playthrough : public ::testing::TestWithParam<TableRun> {
protected:
  std::mt19937 rng{12345};
  int deepest = 0, computer_bets = 0;
  int hands = 0;

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  void check(GameState& g, const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(holdem_check_state(g), "");
    ASSERT_EQ(card_check(g), "");
    ASSERT_EQ(stack_check(g), "");
    for (int s = 0; s < 10; ++s) {
      // A seat that folded without going all-in never puts chips in again.
      if (folded_at[s] >= 0 && g.hand_over == 0) {
        ASSERT_EQ(g.round_bets[s], folded_at[s]) << "folded seat " << s << " bet again";
      }
    }
  }

  // Under Limit every bet is the fixed half or whole blind or a raise of one or two blinds:
  // while nobody is all-in or short, every commitment is a multiple of the small blind.
  void check_limit_steps(GameState& g) {
    if (g.bet_structure != 1 || g.hand_over != 0) return;
    for (int s = 0; s < 10; ++s) {
      if (g.seat_out[s] != 0) continue;
      if (g.allin_info[s][0] != 0 || g.cash[s] - g.round_bets[s] < 2 * g.big_blind) return;
    }
    for (int s = 0; s < 10; ++s)
      ASSERT_EQ(g.round_bets[s] % (g.big_blind / 2), 0) << "seat " << s << " off the Limit steps";
  }

  void note_folds(GameState& g) {
    for (int s = 0; s < 10; ++s)
      if (folded_at[s] < 0 && g.folded[s] != 0 && g.allin_info[s][0] == 0 && g.seat_out[s] == 0 &&
          g.hand_over == 0)
        folded_at[s] = g.round_bets[s];
  }

  void SetUp() override { watch_computer_turns(); }
  void TearDown() override { holdem_watch_turns(nullptr); }

  // The blinds of a new hand: heads-up the button (the dealer) posts the small blind and the
  // other player the big blind, as with more players.
  void check_blinds(const GameState& g) {
    if (!holdem_heads_up(g) || g.hand_over != 0) return;
    const int other = g.dealer == 9 ? heads_up_computer(g) : 9;
    ASSERT_NE(other, -1);
    // The computer may have acted on its blind already; the human has not.
    const int small = std::min(g.big_blind / 2, g.cash[g.dealer]);
    const int big = std::min(g.big_blind, g.cash[other]);
    EXPECT_GE(g.round_bets[g.dealer], small);
    EXPECT_GE(g.round_bets[other], big);
    EXPECT_EQ(g.round_bets[9], g.dealer == 9 ? small : big);
  }
  void check_human_turn(const GameState& g) { ASSERT_EQ(human_turn_fault(g), "") << seats(g); }

  // The human's turn: check or call mostly, sometimes fold, sometimes raise.
  void human_step(GameState& g) {
    const bool limit = g.bet_structure == 1;
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 12) {
      // Where checking is free, Fold is no choice: the click leaves the hand as it was.
      const bool free = top_bet(g) <= g.round_bets[9] && g.folded[9] == 0;
      holdem_human_action(g, limit ? 300 : 265, limit ? 320 : 365);
      if (free) {
        ASSERT_EQ(g.folded[9], 0) << "the human folded where checking was free";
      }
    } else if (roll < 30) {
      const int top = top_bet(g), least = holdem_min_raise(g), bet = g.round_bets[9];
      const int street = g.poker_street;
      holdem_human_action(g, limit ? 350 : 300, 250);
      if (limit && g.hand_over == 0 && g.round_bets[9] > top && g.round_bets[9] != bet &&
          g.last_raiser == 9 && g.poker_street == street) {
        ASSERT_EQ(raise_fault(g, 9, top, least), "");
      }
      if (g.table_phase == 10 || g.table_phase == 11) {
        g.bet_step = g.big_blind * (1 + static_cast<int>(rng() % 6));
        const int phase = g.table_phase;
        const int entry_top = top_bet(g), entry_least = holdem_min_raise(g);
        const int entry_street = g.poker_street;
        poker_enter_bet(g, phase, 270, 350);
        if (g.hand_over == 0 && g.round_bets[9] > entry_top && g.last_raiser == 9 &&
            g.poker_street == entry_street) {
          ASSERT_EQ(raise_fault(g, 9, entry_top, entry_least), "");
        }
        if (g.table_phase == phase) {
          g.table_phase = (phase - 10) * 3;
          holdem_human_action(g, 265, 345);
        }
      }
    } else {
      holdem_human_action(g, limit ? 300 : 250, limit ? 250 : 345);
    }
  }

  // The pots rebuilt from what each seat had put in when the showdown began: every level of
  // the contributions goes to the best hands still in that reached it (ties split, odd chips
  // to the first winners from the dealer on); what nobody still in reached goes back.
  void check_payout(const GameState& g, const int (&cash_before)[10]) {
    auto score = [&](int s) {
      return std::max({g.pairs.score[s], g.straights.score[s], g.flushes.score[s]});
    };
    auto better = [&](int a, int b) {
      if (score(a) != score(b)) return score(a) > score(b);
      if (g.hand_key_comb[a] != g.hand_key_comb[b]) return g.hand_key_comb[a] > g.hand_key_comb[b];
      return g.hand_key_full[a] > g.hand_key_full[b];
    };
    bool in[10];
    int contenders = 0;
    for (int s = 0; s < 10; ++s) {
      in[s] = g.seat_out[s] == 0 && (g.folded[s] == 0 || g.allin_info[s][0] != 0);
      contenders += in[s] ? 1 : 0;
    }
    // A seat never puts in more than its stack, whatever its bet row says.
    int put[10];
    for (int s = 0; s < 10; ++s) put[s] = std::min(g.showdown_bets[s], cash_before[s]);
    long long expect[10] = {};
    std::vector<int> levels;
    for (int s = 0; s < 10; ++s)
      if (in[s] && put[s] > 0) levels.push_back(put[s]);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    int base = 0;
    for (int level : levels) {
      long long chips_in = 0;
      std::vector<int> best;
      for (int s = 0; s < 10; ++s) {
        chips_in += std::max(0, std::min(put[s], level) - base);
        if (!in[s] || put[s] < level) continue;
        if (contenders < 2 || best.empty() || (!better(best[0], s) && !better(s, best[0])))
          best.push_back(s);
        else if (better(s, best[0]))
          best.assign(1, s);
      }
      std::sort(best.begin(), best.end(),
                [&](int a, int b) { return (a - g.dealer + 10) % 10 < (b - g.dealer + 10) % 10; });
      for (size_t i = 0; i < best.size(); ++i)
        expect[best[i]] +=
            chips_in / static_cast<long long>(best.size()) +
            (static_cast<long long>(i) < chips_in % static_cast<long long>(best.size()) ? 1 : 0);
      base = level;
    }
    for (int s = 0; s < 10; ++s) {
      expect[s] += std::max(0, put[s] - base);
      ASSERT_EQ(g.cash[s] - cash_before[s], expect[s] - put[s])
          << "seat " << s << " put in " << put[s] << dump(g, cash_before);
    }
  }

  static std::string seats(const GameState& g) {
    std::ostringstream o;
    for (int s = 0; s < 10; ++s)
      if (g.seat_out[s] == 0)
        o << "\n s" << s << " fold " << g.folded[s] << " ai " << g.allin_info[s][0] << " bet "
          << g.round_bets[s] << " cash " << g.cash[s] << " act " << g.last_action[s] << " to "
          << g.to_act[s] << " brd " << g.bets_this_round[s];
    return o.str();
  }

  static std::string dump(const GameState& g, const int (&cash_before)[10]) {
    std::ostringstream o;
    for (int s = 0; s < 10; ++s)
      o << "\n s" << s << " out " << g.seat_out[s] << " fold " << g.folded[s] << " ai "
        << g.allin_info[s][0] << " in " << g.showdown_bets[s] << " cash " << cash_before[s] << "->"
        << g.cash[s] << " won " << g.pot_table[s].seat_won << " ref " << g.pot_refunds[s] << " P "
        << g.pairs.score[s] << " S " << g.straights.score[s] << " F " << g.flushes.score[s]
        << " kc " << g.hand_key_comb[s] << " kf " << g.hand_key_full[s];
    return o.str();
  }

  long long chips_at_deal = 0;
  int folded_at[10];

  void start_hand_checks(GameState& g) {
    for (int& f : folded_at) f = -1;
    chips_at_deal = chips(g);
    note_folds(g);
  }

  bool needs_reseat(const GameState& g) {
    if (g.cash[9] < 1) return true;
    for (int s = 0; s < 9; ++s)
      if (g.seat_out[s] == 0 && g.cash[s] >= g.big_blind) return false;
    return true;
  }
};

TEST_P(Playthrough, HandsEndWithCardsAndChipsIntact) {
  const TableRun run = GetParam();
  Table table(run.game_id, run.seats);
  GameState& g = table.g();
  seed_random(1000 + run.game_id * 100 + run.seats * 10 + run.structure);
  rng.seed(77 + run.seats + 13 * run.structure + run.game_id);
  g.game_speed = 24;
  holdem_new_session(g);
  g.bet_structure = run.structure;
  // The cap a Limit table leaves behind: it counts under Limit only.
  g.raise_cap = 4;

  // KV_HOLDEM_HANDS=n plays n hands per table (a soak run).
  const char* env = std::getenv("KV_HOLDEM_HANDS");
  const int hands_per_run = env ? std::atoi(env) : kHandsPerRun;
  for (int hand = 0; hand < hands_per_run; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    const long long before = chips(g);
    const bool reseat = needs_reseat(g);
    // The stacks the hand starts from: a hand can end inside the deal's first pass.
    int cash_at_deal[10];
    std::copy(std::begin(g.cash), std::end(g.cash), cash_at_deal);
    for (int& f : folded_at) f = -1;
    holdem_next_hand(g);
    if (!reseat) {
      ASSERT_EQ(chips(g), before) << "chips changed across the deal";
    }
    chips_at_deal = chips(g);
    note_folds(g);
    ASSERT_NO_FATAL_FAILURE(check(g, "deal"));
    ASSERT_NO_FATAL_FAILURE(check_blinds(g));
    ASSERT_NO_FATAL_FAILURE(check_human_turn(g));
    int steps = 0;
    while (g.hand_over == 0) {
      ASSERT_LT(++steps, 200) << "hand never ends: phase " << g.table_phase << " street "
                              << g.poker_street;
      human_step(g);
      note_folds(g);
      if (g.hand_over == 0 && g.poker_street > deepest) deepest = g.poker_street;
      for (int s = 0; s < 9; ++s)
        if (g.last_action[s] >= 10 && g.hand_over == 0) ++computer_bets;
      ASSERT_NO_FATAL_FAILURE(check(g, "human step"));
      ASSERT_NO_FATAL_FAILURE(check_limit_steps(g));
      ASSERT_NO_FATAL_FAILURE(check_human_turn(g));
      ASSERT_EQ(computer_turn_fault(), "");
      if (g.hand_over == 0) {
        ASSERT_EQ(chips(g), chips_at_deal) << "stacks move only at the showdown";
      }
    }
    ++hands;
    int winners = 0;
    for (int s = 0; s < 10; ++s)
      if (g.pot_table[s].seat_won > 0) ++winners;
    ASSERT_GT(winners, 0) << "nobody won the pot";
    ASSERT_EQ(g.table_phase, 5);
    ASSERT_EQ(chips(g), chips_at_deal) << "the showdown lost or made chips";
    if (!reseat) {
      ASSERT_NO_FATAL_FAILURE(check_payout(g, cash_at_deal));
      ASSERT_EQ(short_call(g, cash_at_deal), "") << dump(g, cash_at_deal);
    }
    for (int s = 0; s < 10; ++s) ASSERT_EQ(g.round_bets[s], 0);
  }
  EXPECT_EQ(hands, hands_per_run);
  // The run played real hands: the river was reached and the computer seats bet.
  EXPECT_EQ(deepest, 3);
  EXPECT_GT(computer_bets, 0);
  if (run.structure == 1) {
    EXPECT_LE(TurnWatch::most_bets_in_a_round, 4) << "Limit allows a bet and three raises";
  }
}

// Heads-up, the computer's big blind leaves it less than a blind behind: the chips it pushes in
// after the human has completed his small blind lift the bet over him, and he answers the rest
// before the board is dealt.
TEST(WholeCalls, ShortBigBlindPushedAllInAfterTheHumanCalled) {
  Table table(GAME_HOLDEM, 2);
  GameState& g = table.g();
  seed_random(4);
  g.game_speed = 24;
  holdem_new_session(g);
  g.bet_structure = 3;
  const int computer = heads_up_computer(g);
  ASSERT_NE(computer, -1);
  int tried = 0;
  for (int hand = 0; hand < 4; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    g.cash[computer] = 3 * g.big_blind / 2;
    g.cash[9] = 50 * g.big_blind;
    int cash_at_deal[10];
    std::copy(std::begin(g.cash), std::end(g.cash), cash_at_deal);
    holdem_next_hand(g);
    if (g.dealer == 9 && g.allin_info[computer][0] == 0) ++tried;
    for (int steps = 0; g.hand_over == 0; ++steps) {
      ASSERT_LT(steps, 20) << "hand never ends";
      holdem_human_action(g, 250, 345); // check or call
    }
    ASSERT_EQ(short_call(g, cash_at_deal), "");
  }
  EXPECT_GT(tried, 0) << "no hand had the human on the button against a live short blind";
}

std::vector<TableRun> all_runs() {
  std::vector<TableRun> runs;
  for (int id : {GAME_HOLDEM, GAME_OMAHA})
    for (int seats : {2, 6, 8, 9, 10})
      for (int structure : {1, 2, 3}) runs.push_back({id, seats, structure});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Engine, Playthrough, ::testing::ValuesIn(all_runs()),
                         [](const auto& info) {
                           const TableRun& r = info.param;
                           return std::string(r.game_id == GAME_HOLDEM ? "Holdem" : "Omaha") +
                                  std::to_string(r.seats) + "Seats" +
                                  (r.structure == 1   ? "Limit"
                                   : r.structure == 2 ? "PotLimit"
                                                      : "NoLimit");
                         });

} // namespace
