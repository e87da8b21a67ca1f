// The arrangement a knock is scored with: the least deadwood over every choice of sets and runs,
// checked against a brute force that splits the hand card by card, and the defender's lay-off.
#include <algorithm>
#include <random>

#include "gin_test_util.h"

using namespace gintest;

namespace {

using Hand = std::vector<int>;

uint64_t set_of(const Hand& h) {
  uint64_t s = 0;
  for (int c : h) s |= uint64_t{1} << c;
  return s;
}

bool has(uint64_t s, int code) {
  return code >= 0 && code < 52 && (s >> code & 1);
}

// The knocker's melds as the table shows them: its best list, sets before the run start.
struct Shown {
  std::vector<int> set_ranks;            // a set of three: the fourth card may go on it
  std::vector<std::pair<int, int>> runs; // (low code, high code)
};

// The defender's cards that go onto the knocker's melds, found by adding one card at a time
// until nothing more fits: onto a set of its rank, or next to a run's end or to a card already
// laid off onto a run, in that run's suit.
uint64_t brute_lay_off(uint64_t free, const Shown& k) {
  uint64_t on_runs = 0, on_sets = 0;
  for (bool grew = true; grew;) {
    grew = false;
    for (int c = 0; c < 52; ++c) {
      if (!has(free, c) || has(on_runs, c)) continue;
      bool run = false;
      for (auto [lo, hi] : k.runs) run = run || (c / 13 == lo / 13 && (c == lo - 1 || c == hi + 1));
      for (int d = 0; d < 52; ++d)
        run = run || (has(on_runs, d) && c / 13 == d / 13 && std::abs(c - d) == 1);
      if (run) {
        on_runs |= uint64_t{1} << c;
        on_sets &= ~(uint64_t{1} << c);
        grew = true;
      } else if (!has(on_sets, c) &&
                 std::count(k.set_ranks.begin(), k.set_ranks.end(), c % 13) > 0) {
        on_sets |= uint64_t{1} << c;
        grew = true;
      }
    }
  }
  return on_runs | on_sets;
}

// The least deadwood of `cards` (and, with a knocker, after laying off onto its melds): the
// lowest card left is either unmatched or the lowest card of some set or run of the cards left.
int brute_min(uint64_t cards, const Shown* knocker, uint64_t unmatched = 0) {
  int low = 0;
  while (low < 52 && !has(cards, low)) ++low;
  if (low == 52) {
    if (knocker) unmatched &= ~brute_lay_off(unmatched, *knocker);
    int dead = 0;
    for (int c = 0; c < 52; ++c)
      if (has(unmatched, c)) dead += gin_card_value(c);
    return dead;
  }
  const uint64_t rest = cards & ~(uint64_t{1} << low);
  int best = brute_min(rest, knocker, unmatched | uint64_t{1} << low);
  // Sets: the other cards of the rank left, two or three of them.
  std::vector<int> mates;
  for (int s = low / 13 + 1; s < 4; ++s)
    if (has(rest, s * 13 + low % 13)) mates.push_back(s * 13 + low % 13);
  const int m = static_cast<int>(mates.size());
  for (int pick = 1; pick < (1 << m); ++pick) {
    if (__builtin_popcount(pick) < 2) continue;
    uint64_t left = rest;
    for (int j = 0; j < m; ++j)
      if (pick >> j & 1) left &= ~(uint64_t{1} << mates[j]);
    best = std::min(best, brute_min(left, knocker, unmatched));
  }
  // Runs upward from the card in its suit.
  uint64_t left = rest;
  for (int r = low % 13 + 1, len = 2; r < 13 && has(rest, low - low % 13 + r); ++r, ++len) {
    left &= ~(uint64_t{1} << (low - low % 13 + r));
    if (len >= 3) best = std::min(best, brute_min(left, knocker, unmatched));
  }
  return best;
}

Shown shown_melds(const GameState& g, int side) {
  Shown k;
  const int start = g.gin_run_start[side];
  for (int p = 0; p < 10 && g.gin_best_lists[p][side] >= 0; ++p) {
    const int c = g.gin_best_lists[p][side];
    if (start < 0 || p < start) {
      if (std::find(k.set_ranks.begin(), k.set_ranks.end(), c % 13) == k.set_ranks.end())
        k.set_ranks.push_back(c % 13);
    } else if (!k.runs.empty() && k.runs.back().second == c - 1 && c % 13 != 0) {
      k.runs.back().second = c;
    } else {
      k.runs.push_back({c, c});
    }
  }
  return k;
}

Hand random_hand(std::mt19937& rng, int n) {
  Hand deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::shuffle(deck.begin(), deck.end(), rng);
  deck.resize(n);
  return deck;
}

// Two or three random sets and runs (some long, some crossing), filled up with random cards.
Hand meld_rich_hand(std::mt19937& rng) {
  uint64_t s = 0;
  const int melds = 2 + static_cast<int>(rng() % 2);
  for (int k = 0; k < melds; ++k) {
    if (rng() % 2) {
      const int rank = static_cast<int>(rng() % 13);
      for (int suit = 0; suit < 4; ++suit)
        if (rng() % 4 != 0) s |= uint64_t{1} << (suit * 13 + rank);
    } else {
      const int suit = static_cast<int>(rng() % 4), len = 3 + static_cast<int>(rng() % 6);
      const int low = static_cast<int>(rng() % (14 - len));
      for (int r = low; r < low + len; ++r) s |= uint64_t{1} << (suit * 13 + r);
    }
  }
  Hand h;
  for (int c = 0; c < 52; ++c)
    if (has(s, c)) h.push_back(c);
  std::shuffle(h.begin(), h.end(), rng);
  if (h.size() > 10) h.resize(10);
  for (int c : random_hand(rng, 52))
    if (h.size() < 10 && std::find(h.begin(), h.end(), c) == h.end()) h.push_back(c);
  return h;
}

TEST(GinArrangement, HandsTheMeldMarksOvercount) {
  struct Case {
    const char* hand;
    int deadwood;
  };
  const Case cases[] = {
      {"Ts Tc Td Th 5h 5s 5c 5d Jh Qh", 0},  // two fours of a kind, gin with Th Jh Qh
      {"Qd Kd Ks 9d Td Jd Qc Qh Qs 8s", 18}, // the run 9d..Kd beside the other three queens
      {"Tc Td Th 5h 6h 7h 8h 9h Jh 9d", 19}, // a set and a run sharing Th, the run cut short
      {"4h 4s 4c 5h 6h 7h 8h 9h Th Jh", 0},  // a run of seven after three fours
      {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts", 0},  // one run of ten
      {"Ks Kc Kd Qs Qc Qd Js Jc Jd 2h", 2},  // three sets or three runs: either way only 2h
      {"2s 3c 5d 7h 9s Jc Kd 4h 6s 8c", 64}, // nothing at all
  };
  for (const Case& c : cases) {
    const GinArrangement a = gin_best_arrangement(set_of(cards(c.hand)));
    EXPECT_EQ(a.deadwood, c.deadwood) << c.hand;
    EXPECT_EQ(a.deadwood, brute_min(set_of(cards(c.hand)), nullptr)) << c.hand;
  }
}

TEST(GinArrangement, LeastDeadwoodOverRandomAndMeldRichHands) {
  std::mt19937 rng(9);
  for (int i = 0; i < 40000; ++i) {
    const bool rich = i % 2 == 1;
    const Hand h = rich ? meld_rich_hand(rng) : random_hand(rng, i % 5 == 0 ? 11 : 10);
    const uint64_t s = set_of(h);
    const GinArrangement a = gin_best_arrangement(s);
    ASSERT_EQ(a.deadwood, brute_min(s, nullptr)) << (rich ? "meld-rich " : "") << i;
    // The melds are real sets and runs of the hand's cards, none sharing a card.
    uint64_t used = 0;
    int melded = 0;
    for (int k = 0; k < a.melds; ++k) {
      const uint64_t m = a.meld[k].cards;
      ASSERT_EQ(m & ~s, 0u);
      ASSERT_EQ(m & used, 0u);
      used |= m;
      for (int c = 0; c < 52; ++c)
        if (has(m, c)) melded += gin_card_value(c);
    }
    int total = 0;
    for (int c : h) total += gin_card_value(c);
    ASSERT_EQ(total - melded, a.deadwood);
  }
}

class GinSettledKnock : public GinTable {};

// Knocks settled on many deals: the knocker keeps the least deadwood its cards allow; the
// defender lays off onto the melds the knocker shows and keeps the least it can; the marks
// show exactly what was scored.
TEST_F(GinSettledKnock, BothSidesScoreTheirBestArrangement) {
  std::mt19937 rng(17);
  for (int i = 0; i < 5000; ++i) {
    Hand knocker = i % 2 ? meld_rich_hand(rng) : random_hand(rng, 10);
    Hand defender;
    for (int c : i % 3 ? random_hand(rng, 52) : [&] {
           Hand r = meld_rich_hand(rng);
           for (int c2 : random_hand(rng, 52)) r.push_back(c2);
           return r;
         }())
      if (defender.size() < 10 && std::find(knocker.begin(), knocker.end(), c) == knocker.end() &&
          std::find(defender.begin(), defender.end(), c) == defender.end())
        defender.push_back(c);
    const int ks = i % 2; // the knocking side
    gin_reset_hand(g);
    put(ks == 0 ? g.seat_cards[0] : g.human_cards, knocker);
    put(ks == 0 ? g.human_cards : g.seat_cards[0], defender);
    gin_reanalyse_hand(g, 0, 10);
    gin_reanalyse_hand(g, 5, 10);
    gin_settle_knock(g, ks);

    const int dk = g.gin_history[ks][0], dd = g.gin_history[1 - ks][0];
    ASSERT_EQ(dk, brute_min(set_of(knocker), nullptr)) << i;
    const Shown shown = shown_melds(g, ks);
    // Nothing is laid off against gin.
    ASSERT_EQ(dd, brute_min(set_of(defender), dk == 0 ? nullptr : &shown)) << i;
    ASSERT_LE(dd, brute_min(set_of(defender), nullptr)) << i;

    // Every card's category adds up to the deadwood; laid-off cards belong to the defender.
    for (int side = 0; side < 2; ++side) {
      const int row = side == 0 ? 0 : 5;
      int dead = 0, laid = 0;
      for (int s = 0; s < 10; ++s) {
        const int code = gin_slot_code(gin_cards(g, row)[s]);
        const int set = set_marks(g, row)[s], run = run_marks(g, row)[s];
        ASSERT_FALSE(set > 1 && run > 1);
        if (set == 9) ++laid;
        if (set < 2 && run < 2) dead += gin_card_value(code);
      }
      ASSERT_EQ(dead, g.gin_history[side][0]);
      if (side == ks) {
        ASSERT_EQ(laid, 0);
      }
    }
  }
}

// The human knocks through the table with hands the meld marks counted at 20 and 10: both are
// gin, and the result shows the melds that were scored.
TEST_F(GinSettledKnock, HumanGinsWithHandsTheMarksMiscounted) {
  struct Case {
    const char* human;
    const char* in_run;
    const char* in_set;
  };
  const Case cases[] = {
      {"Ts Tc Td Th 5h 5s 5c 5d Jh Qh", "Th Jh Qh", "Ts Tc Td 5h 5s 5c 5d"},
      {"4h 4s 4c 5h 6h 7h 8h 9h Th Jh", "5h 6h 7h 8h 9h Th Jh", "4h 4s 4c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.human);
    fixed_hand("As 2s 3c 7c 7d 2h 3h Ac Ad Ah", c.human, "2d", "Kc");
    click_knock();
    click_stock();
    discard(card("Kc"));
    ASSERT_EQ(g.gin_phase, 5);
    EXPECT_EQ(g.gin_result_kind, 1);
    EXPECT_EQ(g.gin_history[1][0], 0);
    EXPECT_EQ(g.gin_history[0][0], 19); // Ah 2h 3h and the other aces leave 2s 3c 7c 7d
    EXPECT_EQ(g.gin_history[1][50], 19 + 25);
    for (int code : cards(c.in_run))
      EXPECT_GT(run_marks(g, 5)[slot_of(g.human_cards, 10, code)], 1) << name(code);
    for (int code : cards(c.in_set))
      EXPECT_GT(set_marks(g, 5)[slot_of(g.human_cards, 10, code)], 1) << name(code);
  }
}

} // namespace
