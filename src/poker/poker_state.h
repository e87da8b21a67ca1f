// The poker table's fields of `game` (Texas Hold'em, Omaha, Draw Poker).
// Seats 0..8 are the computer, 9 the human (Draw Poker: 0..4 and 5).
#pragma once
#include "poker/analis/analis.h"

struct PokerState {
  int seat_out[10] = {};
  int cash[10] = {};
  int round_bets[10] = {};
  int prev_bets[10] = {};
  int players_in = 0;
  int players = 0;
  int dealer = 0;
  int turn_seat = 0;
  int last_raiser = 0;
  int last_action[10] = {};
  int to_act[10] = {};
  int folded[10] = {};
  int bets_this_round[10] = {};
  int chips_level[10] = {};
  int planned_bet[10] = {};
  int planned_bet_late[10] = {};
  char bet_texts[10][5] = {};
  SuitRank pocket_cards[9][4];
  int board_pair_scores[3] = {};
  int board_straight_code = 0;
  int board_suit_code = 0;
  int average_stack = 0;
  int pot = 0;
  int bet_made = 0;
  int street_base_bet = 0;
  int street_raise_size = 0;
  int trn_transfer_marks[10] = {};
  int allin_info[10][2] = {};
  int big_blind = 0;
  int initial_cash = 0;
  int bet_structure = 1;  // 1 Limit, 2 Pot Limit, 3 No Limit
  int bet_structures_on = 0;
  int raise_cap = 0;
  int table_phase = 0;
  int poker_street = 0;
  int hand_over = 0;
  int best_scores[10] = {};

  // Analysers, in their construction order.
  AnalisBasic pairs_pool[63];
  AnalisBasic pairs_spare[2];
  AnalisWithStrait straights_pool[60];
  AnalisWithStrait straights_spare[2];
  AnalisWithFlash flushes_pool[60];
  AnalisBasic pairs;
  AnalisWithStrait straights;
  AnalisWithFlash flushes;
  int hand_key_comb[10] = {};
  int hand_key_full[10] = {};
};
