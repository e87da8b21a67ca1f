// Thousand's fields of `game`.
#pragma once

// Players 0 and 1 are the computers, player 2 the human, wherever an array is kept per player.
inline constexpr int kThouSheetCells = 180; // 59 deal rows of three cells, then the totals
inline constexpr int kThouSheetRows = 59;

// Bits of `thou_sheet_notes`.
inline constexpr int kThouNotesKnown = 1;
inline constexpr int kThouNoteFailed = 2; // "player didn't score obligatory"
inline constexpr int kThouNoteEmpty = 4;  // "player scores nothing 3 times running"
// Player p's barrel picture on the sheet: (notes >> kThouNoteBarrelShift + 2p) & 3 is 0 (none),
// kThouBarrelOn or kThouBarrelOff (crossed: the player fell off).
inline constexpr int kThouNoteBarrelShift = 3;
inline constexpr int kThouBarrelOn = 1, kThouBarrelOff = 2;
inline constexpr int kThouNotesLimit = 1 << 9;

struct ThousandState {
  // 1 while a click's step runs (it may sit in a pause); not saved.
  int thou_step_running = 0;
  // --- cards -----------------------------------------------------------------------------
  // Packed holdings per player and suit: [p][0..3] the low code (nines to kings), [p][4..7]
  // the count code; row 3 belongs to nobody and stays empty.
  int thou_suit_codes[4][8] = {};
  // The same codes of every card already played in this deal.
  int thou_played_weights[4] = {};
  int thou_played_counts[4] = {};
  // Card ids in display order; element 8 holds the card on the table in the current trick.
  int thou_hand_list0[14] = {};
  int thou_hand_list1[14] = {};
  int thou_human_list[14] = {};
  int thou_talon_list[3] = {}; // card index (id - 1) of each talon card
  int thou_stock_list[3] = {}; // the same cards as ids
  int thou_shuffle_deck[24] = {};
  int thou_human_suit_counts[4] = {};

  // --- deal --------------------------------------------------------------------------------
  int thou_dealer = 0;
  int thou_winner = 0; // 0, or the winner's player number + 1
  // Each player's limit; during trick play element 0 counts the tricks.
  int bid_limits[3] = {};
  int thou_bids[3] = {};
  int thou_passes = 0;
  int thou_passed[3] = {}; // 1 once the player has passed in this deal's auction
  int thou_declared[3] = {};
  int contracts[3] = {}; // the declarer's contract, 0 for the others
  int thou_deal_settled = 0;
  int thou_prev_trump = 5;
  int thou_trick_leader = 0;
  int thou_human_acted = 0;
  int thou_lead_kind = 0;
  int thou_concede_scoring = 0;
  // What the last scoring wrote beside the sheet (kThouNote* bits), so that a repaint of the
  // sheet shows the same notices and barrel pictures; 0 before any scoring, or from an older
  // save file, where the sheet's last row has to tell.
  int thou_sheet_notes = 0;

  // --- game --------------------------------------------------------------------------------
  // Row r holds deal r's points in cells 3r..3r+2; the last three cells are the totals.
  int thou_score_sheet[kThouSheetCells] = {};
  int thou_barrel_deals[3] = {};
  int thou_empty_deals[3] = {};
  int thou_concessions[3] = {};
  int thou_games_won[3] = {};

  // --- settings ----------------------------------------------------------------------------
  int thou_barrel_point = 880;
  int thou_win_without_barrel = 0;
  int thou_max_concessions = 2;

  // Values of the save file that play does not use, kept to be written back unchanged.
  int thou_reserved[3] = {};
};
