// The suit analysis of the computer players and the catalogue of lead holdings.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "bela_terts/bt_analysis.h"
#include "bela_terts/bt_cards.h"
#include "state/game_state.h"

namespace {

struct Analysis : ::testing::Test {
  std::unique_ptr<GameState> owned = std::make_unique<GameState>();
  GameState& g = *owned;
  // Gives side 0 the positions in `held` of suit 0 and marks those in `played` as played.
  void suit0(std::initializer_list<int> held, std::initializer_list<int> played = {}) {
    for (int p : held) bt_add_pos(g.suit_codes[0][0], g.suit_codes[0][4], p);
    for (int p : played) bt_add_pos(g.bt_played_weights[0], g.bt_played_counts[0], p);
    bt_analyse_suits(g, 0);
  }
  int control() const { return g.bt_suit_analysis[8]; }
};

TEST_F(Analysis, ControlScores) {
  suit0({7, 6});
  EXPECT_EQ(control(), 9); // A and 10 against K and Q unseen
  EXPECT_EQ(g.bt_suit_analysis[0], 2);
  EXPECT_EQ(g.bt_suit_analysis[4], 6);
}

TEST_F(Analysis, ControlScoreCases) {
  struct Case {
    std::initializer_list<int> held, played;
    int control, held_n, unseen_n;
  };
  const Case cases[] = {
      {{0}, {}, -15, 1, 7},                    // only the 7
      {{}, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 0, 0}, // all played
      {{6, 2}, {7}, 8 - 4 - 2 - 1, 2, 5},      // second top is master once the top is gone
      {{0, 1, 2, 3}, {4, 5, 6, 7}, 15, 4, 0},  // every live card held
  };
  for (const Case& c : cases) {
    *owned = GameState{};
    suit0(c.held, c.played);
    EXPECT_EQ(control(), c.control);
    EXPECT_EQ(g.bt_suit_analysis[0], c.held_n);
    EXPECT_EQ(g.bt_suit_analysis[4], c.unseen_n);
  }
}

TEST_F(Analysis, StartFactsAndVoidMarks) {
  g.trump_suit = 0;
  bela_start_side_facts(g, 0); // no trumps
  EXPECT_EQ(bela_trump_estimate(g, 0), 5);
  EXPECT_EQ(g.bela_trump_plan[0], 2); // top trump unseen, 8 unseen
  suit0({7, 0, 1});                   // three trumps headed by the jack
  bela_start_side_facts(g, 0);
  EXPECT_EQ(bela_trump_estimate(g, 0), 3);
  EXPECT_EQ(g.bela_trump_plan[0], 1);
  suit0({2}); // a fourth
  bela_start_side_facts(g, 0);
  EXPECT_EQ(g.bela_trump_plan[0], 0);
  EXPECT_EQ(bela_trump_estimate(g, 0), 2);
  g.bela_suit_marks[0] = 2; // a run declared in trump
  bela_start_side_facts(g, 0);
  EXPECT_EQ(bela_trump_estimate(g, 0), 4);

  bela_mark_void(g, 1, 2);
  EXPECT_EQ(g.bela_suit_marks[6], -2);
  for (int p : {0, 1, 2}) bt_add_pos(g.bt_played_weights[3], g.bt_played_counts[3], p);
  bela_mark_void(g, 1, 3);
  EXPECT_EQ(g.bela_suit_marks[7], -1);
  g.bela_suit_marks[7] = -2;
  bela_mark_void(g, 1, 3);
  EXPECT_EQ(g.bela_suit_marks[7], -2);
}

TEST(LeadCatalogue, EveryHoldingOnceInItsClass) {
  std::set<std::pair<int, int>> seen;
  for (const BtLeadEntry& e : bela_lead_catalogue) {
    EXPECT_TRUE(seen.insert({e.count, e.low}).second) << e.count << " " << e.low;
    EXPECT_GT(e.count, 0);
  }
  // Every non-empty subset of the eight positions is there.
  for (int mask = 1; mask < 256; ++mask) {
    int w = 0, c = 0;
    for (int p = 0; p < 8; ++p)
      if (mask & (1 << p)) bt_add_pos(w, c, p);
    EXPECT_TRUE(seen.count({c, w})) << mask;
  }
  // Classes by what they hold: 1 two low cards, 2 one low card, 3 A T and one low card.
  for (int k = bela_lead_class_start[1]; k < bela_lead_class_start[4]; ++k) {
    const BtLeadEntry& e = bela_lead_catalogue[k];
    const int cls = k < bela_lead_class_start[2] ? 1 : k < bela_lead_class_start[3] ? 2 : 3;
    EXPECT_EQ(e.count, cls == 1 ? 2 : cls == 2 ? 1 : 22) << k;
  }
  EXPECT_EQ(bela_lead_catalogue[0].count, 3); // J87
  EXPECT_EQ(bela_lead_catalogue[0].low, 23);
  EXPECT_EQ(bela_lead_catalogue[254].count, 7);  // T alone, last
  EXPECT_EQ(bela_lead_catalogue[252].count, 14); // A alone
}

} // namespace
