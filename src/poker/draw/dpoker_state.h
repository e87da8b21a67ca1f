// Draw Poker's fields of `game`.
#pragma once

struct DrawPokerState {
  // Indexes of the human's cards marked for the draw, in marking order; -1 = empty.
  int discard_list[5] = {-1, -1, -1, -1, -1};
  int discard_count = 0;
  // Per computer seat: 1 once it takes no further part in the draw.
  int draw_done[5] = {};
  int cards_drawn[6] = {-1, -1, -1, -1, -1, -1};
  // What each computer seat really exchanged, for the table to show (cards_drawn counts seats
  // 1 and 2 as drawing even when they stood pat); -1 before the draw.
  int cards_taken[5] = {-1, -1, -1, -1, -1};
  // 1 once the player was told that the draw's checkpoint could not be written.
  int dpoker_checkpoint_warned = 0;
  // The pot figure keeps the last positive pot after the showdown cleared the stakes.
  int shown_pot = 0;
  int chosen_raise = 0;
  // The minimum and maximum bet chosen on the options page while a hand runs: the hand keeps
  // the stakes it was anted at, the next hand takes these up. 0 when nothing is pending.
  int chosen_min_bet = 0;
  int chosen_max_bet = 0;
};
