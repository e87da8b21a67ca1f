#include <gtest/gtest.h>

#include <memory>

#include "bezique_piquet/bp_estimate.h"
#include "state/game_state.h"

namespace {

// Rank positions of the Piquet encoding the estimate is made for.
enum { P7, P8, P9, P10, PJ, PQ, PK, PA };

void give(GameState& g, int side, int suit, int pos) {
  static const int low[6] = {1, 2, 10, 20, 100, 200};
  if (pos < 6) g.suit_codes[side][suit] += low[pos];
  g.suit_codes[side][4 + suit] += pos == PA ? 14 : pos == PK ? 7 : 1;
}
void play(GameState& g, int suit, int pos) {
  static const int low[6] = {1, 2, 10, 20, 100, 200};
  if (pos < 6) g.bp_played_weights[suit] += low[pos];
  g.bp_played_counts[suit] += pos == PA ? 14 : pos == PK ? 7 : 1;
}
// Gives `side` the n lowest cards it can find outside suit 3.
void give_cards(GameState& g, int side, int n) {
  for (int k = 0; k < n; ++k) give(g, side, k / 8, k % 8);
}

class Estimate : public ::testing::Test {
protected:
  std::unique_ptr<GameState> gp = std::make_unique<GameState>();
  GameState& g = *gp;
  int& mark(int side, int suit, int pos) { return g.piq_card_knowledge[side][suit * 8 + pos]; }
  int est_low(int side, int suit) { return g.unseen_estimate[side][suit]; }
  int est_count(int side, int suit) { return g.unseen_estimate[side][4 + suit]; }
};

TEST_F(Estimate, TopBalanceWeighsTheFirstCardFoundWhoeverHoldsIt) {
  give(g, 0, 0, PA);
  give(g, 0, 0, PQ);
  give(g, 1, 0, PK);
  give(g, 1, 0, PJ);
  for (int pos = 0; pos < 8; ++pos) give(g, 0, 1, pos);
  for (int pos = 0; pos < 8; ++pos) give(g, 1, 2, pos);
  give(g, 1, 3, P7);
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(g.bp_suit_analysis[8], 32 - 16 + 8 - 4);
  EXPECT_EQ(g.bp_suit_analysis[9], 63);
  EXPECT_EQ(g.bp_suit_analysis[10], -63);
  EXPECT_EQ(g.bp_suit_analysis[11], -32);
  const int own[4] = {2, 8, 0, 0}, other[4] = {2, 0, 8, 1};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(g.bp_suit_analysis[s], own[s]) << s;
    EXPECT_EQ(g.bp_suit_analysis[4 + s], other[s]) << s;
  }
  // Seen from the other side the signs turn.
  estimate_unseen_cards(g, 1);
  EXPECT_EQ(g.bp_suit_analysis[8], -32 + 16 - 8 + 4);
  EXPECT_EQ(g.bp_suit_analysis[10], 63);
}

TEST_F(Estimate, NoMarksLeaveTheEstimateEmptyAndClearTheOtherRow) {
  g.unseen_estimate[1][3] = 5;
  give_cards(g, 1, 12);
  g.trick_no = 4;
  estimate_unseen_cards(g, 0);
  for (auto& row : g.unseen_estimate)
    for (int v : row) EXPECT_EQ(v, 0);
}

TEST_F(Estimate, MarksAreWalkedOnlyWhenTheHandsAreOutOfStep) {
  mark(0, 1, P9) = 2;
  mark(0, 2, PK) = 1;
  mark(0, 3, PA) = 3;
  g.leader = 0;
  g.trick_no = 3;
  give_cards(g, 1, 9); // 9 + 3 tricks: in step
  estimate_unseen_cards(g, 0);
  for (int v : g.unseen_estimate[0]) EXPECT_EQ(v, 0);

  give(g, 1, 3, P8); // one card too many: the lowest mark is taken and no more
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(est_count(0, 2), 7);
  EXPECT_EQ(est_low(0, 1) + est_count(0, 1) + est_count(0, 3), 0);

  // A played card is passed over without counting; the walk moves on to the next mark.
  play(g, 2, PK);
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(est_count(0, 2), 0);
  EXPECT_EQ(est_low(0, 1), 10);
  EXPECT_EQ(est_count(0, 1), 1);
}

TEST_F(Estimate, HighCardsOnWeakMarksAreCountedButNotAddedWhileTheOtherSideLeadsEarly) {
  mark(0, 0, PQ) = 4; // weak mark on a high card: counted, not added
  mark(0, 1, P8) = 5;
  mark(0, 2, PA) = 60; // counted in K, never walked
  g.leader = 1;
  g.trick_no = 2;
  give_cards(g, 1, 12); // H = 13, limit = 3 - 13 + 10 = 0: walk all walkable marks
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(est_low(0, 0), 0);
  EXPECT_EQ(est_low(0, 1), 2);
  EXPECT_EQ(est_count(0, 1), 1);
  EXPECT_EQ(est_count(0, 2), 0);

  g.trick_no = 9; // later in the deal the same guess counts
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(est_low(0, 0), 200);
}

TEST_F(Estimate, AceMarksRiseOnceTheFirstTrickIsPlayed) {
  const int marks[5] = {3, 4, 5, 13, 14};
  for (int s = 0; s < 4; ++s) mark(0, s, PA) = marks[s];
  mark(1, 0, PA) = marks[4];
  mark(1, 1, PA) = 5;
  mark(1, 2, PK) = 5;
  g.trick_no = -1;
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(mark(0, 2, PA), 5);
  g.trick_no = 0;
  estimate_unseen_cards(g, 0);
  EXPECT_EQ(mark(0, 2, PA), 5);
  g.trick_no = 1;
  estimate_unseen_cards(g, 0);
  const int raised[4] = {3, 16, 16, 16};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(mark(0, s, PA), raised[s]) << s;
  EXPECT_EQ(mark(1, 0, PA), 14);
  EXPECT_EQ(mark(1, 1, PA), 16);
  EXPECT_EQ(mark(1, 2, PK), 5);
}

TEST(EstimateCodes, CountsAndRankReadsUseThePiquetDivisors) {
  EXPECT_EQ(bp_card_count(27), 8);
  EXPECT_EQ(bp_card_count(0), 0);
  // A Bezique count code of one ace (20) reads as seven cards; the computer takes it so.
  EXPECT_EQ(bp_card_count(20), 7);
  EXPECT_TRUE(bp_rank_held(0, 14, 0));
  EXPECT_FALSE(bp_rank_held(0, 13, 0));
  EXPECT_TRUE(bp_rank_held(200, 0, 2));
  EXPECT_TRUE(bp_rank_held(1, 0, 7));
  EXPECT_FALSE(bp_rank_held(333, 27, 8));
}

} // namespace
