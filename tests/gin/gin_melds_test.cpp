// Meld analysis: run and set marks, candidate rows and the best choice of melds.
#include <algorithm>

#include "gin_test_util.h"

using namespace gintest;

namespace {

class GinMelds : public GinTable {
protected:
  // Analyses the human's n cards (with the low-card bonus removed, as after a discard).
  void analyse(const std::string& hand) {
    gin_reset_hand(g);
    const auto c = cards(hand);
    put(g.human_cards, c);
    gin_reanalyse_hand(g, 5, static_cast<int>(c.size()));
    n = static_cast<int>(c.size());
  }
  int set_of(const std::string& c) { return set_marks(g, 5)[slot_of(g.human_cards, n, card(c))]; }
  int run_of(const std::string& c) { return run_marks(g, 5)[slot_of(g.human_cards, n, card(c))]; }
  // The human's meld rows as sorted card names, e.g. "5h 6h 7h".
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (int r = 40; r < 80; ++r) {
      std::vector<int> row;
      for (int v : g.gin_meld_table[r])
        if (v >= 0) row.push_back(v);
      if (row.empty()) continue;
      std::sort(row.begin(), row.end());
      std::string s;
      for (int v : row) s += (s.empty() ? "" : " ") + name(v);
      out.push_back(s);
    }
    return out;
  }
  std::vector<int> best() {
    std::vector<int> out;
    for (int k = 0; k < 10 && g.gin_best_lists[k][1] >= 0; ++k)
      out.push_back(g.gin_best_lists[k][1]);
    std::sort(out.begin(), out.end());
    return out;
  }
  int n = 0;
};

TEST_F(GinMelds, RunOfFourMarksEveryCardAndWritesItsThreeSubRuns) {
  analyse("5h 6h 7h 8h Ks 2c 9d Jc 4s Qd");
  for (const char* c : {"5h", "6h", "7h", "8h"}) EXPECT_EQ(run_of(c), 3) << c;
  EXPECT_EQ(rows(), (std::vector<std::string>{"5h 6h 7h", "6h 7h 8h", "5h 6h 7h 8h"}));
  // The run summary: points, top face, low face, suit.
  EXPECT_EQ(g.straights.cat[15], 26);
  EXPECT_EQ(g.straights.cat[16], 8);
  EXPECT_EQ(g.straights.cat[17], 5);
  EXPECT_EQ(g.straights.cat[18], 3);
}

TEST_F(GinMelds, PartialMeldsGetMarkOneAndNoRow) {
  struct Case {
    const char* hand;
    const char* card;
    int set, run;
  };
  const Case cases[] = {
      {"9s Ts 2c 5d Kh 7c 4h Jd Qc 3s", "9s", 0, 1},
      {"9s Ts 2c 5d Kh 7c 4h Jd Qc 3s", "Ts", 0, 1},
      {"7s 7d 2c 5d Kh Tc 4h Jd Qc 9h", "7s", 1, 0},
      // The pair of aces keeps the low-card bonus until the re-analysis removes it.
      {"As Ad 5c 7d Kh Tc 9h Jd Qc 3s", "As", 1, 0},
  };
  for (const auto& c : cases) {
    analyse(c.hand);
    EXPECT_EQ(set_of(c.card), c.set) << c.hand;
    EXPECT_EQ(run_of(c.card), c.run) << c.hand;
    EXPECT_TRUE(rows().empty()) << c.hand;
  }
  // Before the bonus is removed the pair of aces reads 2.
  gin_reset_hand(g);
  put(g.human_cards, cards("As Ad 5c 7d Kh Tc 9h Jd Qc 3s"));
  gin_analyse_melds(g, 10, 5);
  EXPECT_EQ(set_marks(g, 5)[slot_of(g.human_cards, 10, card("As"))], 2);
}

TEST_F(GinMelds, RunsAreAceLowOnly) {
  analyse("As 2s 3s Qh Kh Ah 5c 7d 9c Jd");
  EXPECT_EQ(run_of("2s"), 2);
  EXPECT_EQ(run_of("Ah"), 0);
  EXPECT_EQ(run_of("Kh"), 1); // Q-K two in sequence, the ace does not follow the king
  EXPECT_EQ(rows(), (std::vector<std::string>{"As 2s 3s"}));
}

TEST_F(GinMelds, FourKingsGiveSixRowsAndTheBestTakesAllFour) {
  analyse("Ks Kc Kd Kh 2c 4d 6s 8h Ts Qd");
  for (const char* c : {"Ks", "Kc", "Kd", "Kh"}) EXPECT_EQ(set_of(c), 3) << c;
  EXPECT_EQ(rows().size(), 6u);
  gin_best_melds(g, 1);
  EXPECT_EQ(best(), cards("Ks Kc Kd Kh"));
  EXPECT_EQ(g.gin_run_start[1], -1);
}

TEST_F(GinMelds, BestMeldsOverSeveralHands) {
  struct Case {
    const char* hand;
    const char* best;
    bool has_run;
  };
  const Case cases[] = {
      // 7h in a set and a run: the run (5h 6h 7h 8h = 26) beats the set of sevens (21).
      {"7s 7d 7h 5h 6h 8h Kc 2d Jc 9s", "5h 6h 7h 8h", true},
      // A run and a set that do not touch are both taken.
      {"As 2s 3s 9c 9d 9h Kc 5d Jh 7s", "As 2s 3s 9c 9d 9h", true},
      {"4c 5c 6c Qs 2d 8h Th Kd 9s Jc", "4c 5c 6c", true},
      {"Ks 2c 4d 6h 8s Tc Qd 3h 5s 7c", "", false},
  };
  for (const auto& c : cases) {
    analyse(c.hand);
    gin_best_melds(g, 1);
    auto expected = cards(c.best);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(best(), expected) << c.hand;
    EXPECT_EQ(g.gin_run_start[1] >= 0, c.has_run) << c.hand;
  }
}

TEST_F(GinMelds, OverlapTieKeepsTheEarlierMask) {
  // 8h in the set 8s 8d 8h (24) and the run 6h 7h 8h (21): the set counts more.
  analyse("8s 8d 8h 6h 7h Kc 2d Jc 4s Qs");
  gin_best_melds(g, 1);
  EXPECT_EQ(best(), cards("8s 8d 8h"));
  // 5s 5d 5h (15) against 4h 5h 6h (15): equal counts keep the set, the earlier row.
  analyse("5s 5d 5h 4h 6h Kc 2d Jc 9s Qs");
  gin_best_melds(g, 1);
  EXPECT_EQ(best(), cards("5s 5d 5h"));
}

} // namespace
