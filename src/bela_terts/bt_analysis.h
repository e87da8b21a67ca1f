// The computer's view of the suits in Bela and Terts, and the catalogue of holdings that
// Bela's computer leads from.
#pragma once
#include <array>

struct GameState;

// Fills bt_suit_analysis elements 0..11 for `side`: cards held (0..3), cards unseen (4..7)
// and control score (8..11) of each suit. Elements 12 and 13 are left alone.
void bt_analyse_suits(GameState& game, int side);
void bela_analyse_suits(GameState& game, int side);
void terts_analyse_suits(GameState& game, int side);

// One holding of a suit: count code and low code (weights).
struct BtLeadEntry {
  int count;
  int low;
};
inline constexpr int kBelaLeadEntries = 255;
extern const std::array<BtLeadEntry, kBelaLeadEntries> bela_lead_catalogue;
// Class c covers scan indices bela_lead_class_start[c] .. bela_lead_class_start[c + 1] - 1.
inline constexpr int bela_lead_class_start[8] = {0, 113, 128, 134, 140, 175, 210, 255};
// Class order per trump plan.
inline constexpr int bela_lead_class_orders[3][7] = {
    {0, 1, 2, 3, 4, 5, 6}, {5, 4, 0, 3, 1, 2, 6}, {2, 1, 3, 5, 4, 0, 6}};

// Bela's start-of-play facts for a side: analyses it, chooses its trump plan and sets its
// estimate of the opponent's trumps.
void bela_start_side_facts(GameState& game, int side);
// The side's estimate of its opponent's trumps, and the opponent's estimate of the side's.
int& bela_trump_estimate(GameState& game, int side);
int& bela_trumps_shown_estimate(GameState& game, int side);
// Marks in `row` of bela_suit_marks that its opponent is void (or nearly) in `suit`: -2 while
// fewer than 3 cards of the suit have been played, else -1 unless it already is -2.
void bela_mark_void(GameState& game, int row, int suit);
