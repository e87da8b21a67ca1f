// The unseen-card estimate that the Bezique and Piquet computer players run before deciding.
#pragma once

struct GameState;

// Whether a rank is held in a suit's packed codes, by its order A, K, Q, J, 10, 9, 8, 7
// (0..7): A and K read the count code, the others the low code. The divisors are Piquet's;
// Bezique's codes go through them unchanged and its computer uses what comes out.
bool bp_rank_held(int low, int count, int order);
// Cards in a suit from its count code: one per 14, one per 7 left, then the units.
int bp_card_count(int count);

// For `side` (0 the computer, 1 the human's side): writes the per-suit card counts and top
// balances into bp_suit_analysis, the marked cards of the other hand into the side's row of
// unseen_estimate (the other row cleared), and after the first trick raises the knowledge
// marks of aces.
void estimate_unseen_cards(GameState& game, int side);
