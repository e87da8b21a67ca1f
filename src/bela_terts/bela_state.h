// Bela's fields of `game`.
#pragma once
#include "bela_terts/bt_state.h"

struct BelaState : BtState {
  // The computer's name, "Diro".
  char bela_opponent[13] = "";
  // 1 while a BELA (king and queen of trump) may still be declared in this deal.
  int bela_bela_pending = 0;

  // Points of deal r in elements 2r (computer) and 2r + 1 (human), r = 0..18; the running
  // totals in 38 and 39.
  int bela_score_sheet[40] = {};
  int bela_games_won[2] = {};
  // Points of tied deals still to be paid: positive the computer's, negative the human's.
  int bela_hanging = 0;

  // Bidding. The computer's rating shares its cell with trick_no (see bela_rating()).
  int bela_bid_threshold = 37;
  int bela_ai_level = 933;
  int bela_upcard_suit = 0;
  int bela_rating_human = 0;
  int bela_chooser[2] = {};
  int bela_bid_taken = 0;
  int bela_computer_passed = 0;
  int bela_bid_stage = 0;
  int bela_round2_mark = 0;
  // The side that bid first in this deal, plus 1 (0 in files written before it was kept). The
  // other side bids first in the next deal, whoever led the last trick; the file carries it in
  // a cell Bela did not use.
  int bela_first_bidder = 0;

  // Melds.
  int bela_meld_totals[2] = {};
  int bela_pending_melds[2] = {};
  int bela_suit_melded[4] = {};
  int bela_melds_scored = 0;
  int bela_meld_owner = 0;
  int bela_saved_meld = -1;
  int bela_meld_suit = -1;
  int bela_meld_list_on = 0;
  int bela_meld_choice = 0;
  int meld_flags[4] = {};

  // Trick play.
  int bela_card_played = 0;
  // Plays for the human refused for coming outside the human's turn; not saved.
  int bela_refused_plays = 0;
  int bela_lead_result = -1;

  // Values the save file carries without a use in play.
  int bela_spare4[4] = {};
  int bela_trick_spare[2] = {};
  int bela_rating_spare = 0;
};
