// The card state that Bela and Terts share: card ids, hand lists, played tallies, the deal's
// draws and the computer's suit analysis. Names carry a bt_ prefix where other games keep a
// field of the same purpose.
#pragma once

struct BtState {
  // The ids 1..32 in order (suit x 8 + raw rank position + 1); read only.
  int bt_card_ids[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  // The pack while dealing; reset from bt_card_ids after each deal.
  int bt_shuffle_deck[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  // Hands as card ids in display order; element 9 holds the card on the table this trick.
  int bt_hand_list0[14] = {};
  int bt_hand_list1[14] = {};
  // Per suit, the weights and count code of the cards already played by either side.
  int bt_played_weights[4] = {};
  int bt_played_counts[4] = {};
  int bt_stock_list[48] = {};
  int bt_talon_list[48] = {};
  // Per suit, the codes of the runs the meld search found (the second half of the meld cells;
  // the first half is row 2 of suit_codes).
  int run_codes[8] = {};
  // Cards held and unseen per suit and control scores of the side last analysed; elements 12
  // and 13 hold each side's estimate of its opponent's trumps (Bela only).
  int bt_suit_analysis[14] = {};
  // Bela's computer: the class order of its leads per side, and per side and suit the marks of
  // declared runs (1..3) and of an opponent shown void (-1, -2); element side x 4 + suit.
  int bela_trump_plan[2] = {};
  int bela_suit_marks[8] = {};
  // 1 while a click's step runs (it may sit in a pause); not saved.
  int bt_step_running = 0;
};
