// Piquet's fields of `game`. Side 0 is the computer, side 1 the human, wherever an array is
// kept per side. A card index is suit x 8 + rank position (0 = 7 ... 7 = A); its id is the
// index + 1.
#pragma once

struct PiquetState {
  // --- cards of the deal -------------------------------------------------------------------
  // Each side's hand as ids, suit 0 first and A down to 7 within a suit; element 12 holds the
  // card the side put on the current trick.
  int piq_hand_list[2][14] = {};
  int piq_stock_list[8] = {};    // talon ids in the order drawn: 0..4 elder's, 5..7 younger's
  int piq_talon_list[8] = {};    // the same cards as indexes, last drawn first
  int piq_shuffle_deck[32] = {}; // ids 1..32 between deals
  // Sequence codes per group and suit: the computer's in the units, the human's in hundreds.
  int piq_combinations[16] = {};
  int piq_shown_cards[32] = {}; // 1 shown by the computer, 2 by the human
  int piq_carte_blanche[2] = {};
  int piq_all_combined = 0; // 1 + the side whose 12 cards all lie in combinations

  // --- exchange --------------------------------------------------------------------------
  int piq_exchange_count[2] = {}; // cards the elder [0] and the younger [1] exchange
  int piq_marks_made[2] = {};     // [0] as younger, [1] as elder
  int piq_discard_marks[14] = {}; // ids [0..6], marking modes [7..13]
  int piq_cards_exchanged = 0;    // talon cards taken so far in the deal
  int piq_exchange_pattern = 111;
  int piq_exchange_counters[2][2] = {};
  int piq_opened_capot = 0;
  int piq_discard_codes[2][8] = {}; // per side low [0..3] and count [4..7] codes of discards
  // Per side, a bit for each hand slot that shows the marker of a talon card taken into it;
  // the markers stay until the felt under them is cleared, at the latest when the row is
  // tallied again, so a step never ends with one and no file needs them.
  int piq_slot_marks[2] = {};

  // --- declarations ----------------------------------------------------------------------
  int piq_set_codes[13] = {}; // side x 5 + rank group; the last three are carried by the file
  int piq_point_winner = -5;
  int piq_point_suit = 0;
  int piq_sequence_winner = -1;
  int piq_set_winner = -1;
  int piq_refuse_sequence = 0;
  int piq_refuse_set = 0;
  int piq_declare_step = 0;

  // --- play and scoring ------------------------------------------------------------------
  int piq_tricks_won[2] = {};
  int piq_card_played = 0;
  int piq_trick_leader = 0; // who led the trick on the table: the later card lies over it
  int piq_human_suit_counts[4] = {};
  int piq_lead_memory = 0;
  // Deal points of deals 0..8 (deal x 2 + side) and the running totals in 18 and 19.
  int piq_score_sheet[20] = {};
  // The tenth deal (after ties at six and at eight) has no row among the twenty.
  int piq_tenth_deal[2] = {};
  int piq_partie_totals[2] = {};
  int piq_games_won[2] = {}; // parties won since Piquet was chosen on the start screen

  // Values the file carries for cells no Piquet decision reads, kept so that they read back.
  int piq_save_reserved[24] = {};
};
