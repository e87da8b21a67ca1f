// Fields that Bezique and Piquet share: the computer players' unseen-card estimate and the
// card tallies and knowledge it reads. Joined into `game` once, through BeziqueState; Piquet
// reads them there.
#pragma once

struct BezPiqState {
  // Per suit the low code and count code of the cards played so far in the deal, in the
  // current game's own encoding.
  int bp_played_weights[4] = {};
  int bp_played_counts[4] = {};
  // Written before each computer decision: [0..3] cards the side holds per suit, [4..7] the
  // other side's, [8..11] the top balance per suit; [12], [13] left to the games.
  int bp_suit_analysis[14] = {};
  // Per side a pseudo holding of the cards the side's knowledge marks place in the other
  // hand: [0..3] low codes, [4..7] count codes.
  int unseen_estimate[2][8] = {};
  // Per side, marks placed on the other hand's cards (suit x 8 + rank position, 7 .. A);
  // 0 no mark.
  int piq_card_knowledge[2][32] = {};
  // Class 0..6 of a top balance's absolute value. Mutable: Piquet resets entry 1 and saves
  // entries 1 to 63.
  int top_pattern_class[64] = {0, 5, 5, 1, 5, 1, 1, 1, 5, 3, 3, 1, 1, 1, 1, 1, 5, 3, 3, 3, 3, 3,
                               3, 3, 6, 3, 3, 3, 6, 3, 6, 6, 4, 2, 2, 1, 2, 3, 2, 2, 6, 3, 2, 2,
                               6, 2, 6, 6, 4, 2, 2, 2, 6, 2, 6, 6, 4, 2, 6, 6, 4, 6, 4, 4};
};
