// The poker table's fields of `game` (Texas Hold'em, Omaha, Draw Poker).
// Seats 0..8 are the computer, 9 the human (Draw Poker: 0..4 and 5).
#pragma once
#include "poker/analis/analis.h"

// A computer opponent of the Hold'em and Omaha table: three style numbers that its betting
// reads, and the name its nameplate shows.
struct OpponentProfile {
  int style1 = 10;
  int style2 = 4;
  int style3 = 10;
  char name[20] = "Nobody ";
};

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
  // Wide enough for any amount a tournament stack can bet (the table shows it whole).
  char bet_texts[10][12] = {};
  SuitRank pocket_cards[9][4];
  int board_pair_scores[3] = {};
  int board_straight_code = 0;
  int board_suit_code = 0;
  int average_stack = 0;
  int pot = 0;
  int bet_made = 0;
  int street_base_bet = 0;
  int street_raise_size = 0;
  // The last full bet or raise of the current betting round: the smallest raise allowed
  // under Pot Limit and No Limit.
  int last_full_raise = 0;
  int trn_transfer_marks[10] = {};
  int allin_info[10][2] = {};
  int big_blind = 0;
  int initial_cash = 0;
  int bet_structure = 1; // 1 Limit, 2 Pot Limit, 3 No Limit
  int bet_structures_on = 0;
  int raise_cap = 0;
  int table_phase = 0;
  int poker_street = 0;
  int hand_over = 0;
  // Per seat, the best pair, flush and straight score seen on the current street.
  int best_scores[10][3] = {};

  // Candidate five-card hands of every seat (two hole cards + three board cards in Omaha;
  // the 21 Hold'em hands in indices 0..20), rebuilt at each deal.
  SuitRank seat_combos[60][9][5];
  SuitRank human_combos[60][5];

  // Side pots of the last showdown: levels ascending (0 ends a short list), the seats
  // reaching each level ([j][k]: j-th seat of level k, -1 once it lost), per level its
  // chips and share, per seat its total, and per level and seat the winnings.
  struct PotLevel {
    int level_pot = 0;
    int level_share = 0;
    int seat_won = 0;
  };
  int pot_levels[10] = {};
  int pot_eligible[10][10] = {};
  PotLevel pot_table[10];
  int pot_winnings[10][10] = {};
  // Chips handed back by the split: a level nobody still in could win, and what folded
  // seats put in above the highest level anybody still in reached.
  int pot_refunds[10] = {};
  // What each seat had committed when the showdown began, before anything went back.
  int showdown_bets[10] = {};

  // Largest positive rest among the seats in play, left by poker_bet_extremes(1).
  int largest_rest = 0;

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

  // --- engine: seating, opponents, the deal and the betting of Hold'em and Omaha ---------
  OpponentProfile profiles[9];
  char opp_names[12][10] = {};
  int opp_selected[12] = {};
  // Entries 0..5: computer seats emptied by a removal, most recent last; -1 = none.
  int free_seats[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int seating_changed = 0;
  // The bet slider's position a restored file held while the slider was shown (0 = none):
  // the next time the slider is shown it starts there instead of at the big blind.
  int bet_slider_saved = 0;

  int opener_mark[10] = {};
  int play_interest[10] = {};
  int reopen_count[10] = {};
  int raise_marks[10] = {};
  int showdown_marks[10] = {};
  int action_sound = 0;
  int raise_seen = 0;
  int allin_count = 0;
  int raises = 0;
  int driver_pass_mark = 0;
  int human_turn_pending[4] = {};
  int human_action_count = 0;
  int active_seat_tally = 0;
  int bet_step = 0;
  // The tactic slider's position as last read (the slider itself when the form exists).
  int tactic_position = 10;
  // Fixed by the driver at the start of each call for the seats it runs: the raise cap, the
  // largest bet it plans with, the computer seats out of the hand, and the looseness of the
  // last Omaha flush check (-1000 while none ran in the call).
  int driver_cap = 0;
  int driver_max_bet = 0;
  int driver_out_count = 0;
  int driver_looseness = -1000;
};
