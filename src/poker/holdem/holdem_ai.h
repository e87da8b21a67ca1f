// What the computer seats' routines share inside the engine: the seat's view of the hand.
#pragma once

struct GameState;

// The figures the assessment hands to the choice of action for one seat's turn.
struct SeatAssessment {
  bool done = false; // nothing to do: the turn ends without an action
  int threshold = 0;
  int caution = 0;
  int standing = 0;
  int others_plans = 0;
  double bet_unit = 0;
  int prior_plan = 0;
  int live_count = 0;
  int omaha_draw = 9;
  int x = 0, y = 0;
};

// The board's pair score on the current street (0 pre-flop).
int holdem_board_score(const GameState& game);
// Rank of the seat's i-th pocket card (highest first); 0 for an empty card.
int holdem_pocket_rank(const GameState& game, int seat, int i);
// The looseness of the seat as the Omaha flush check figures it.
int holdem_looseness(const GameState& game, int seat);
// The seat's distance from the dealer, counted round the nine computer seats.
int holdem_dealer_distance(const GameState& game, int seat);

SeatAssessment holdem_assess_seat(GameState& game, int seat);
void holdem_plan_and_act(GameState& game, int seat, SeatAssessment& a);

// Draws the chips of a seat's bet after recording the round's bet count it was made at.
void holdem_seat_chips(GameState& game, int x, int y, int seat);
