// Bezique's fields of `game`. Side 0 is the computer, side 1 the human, in every per-side array.
#pragma once
#include "bezique_piquet/bp_state.h"

// Rows the score sheet keeps; a game ends long before (every deal scores at least 170 points
// between the two sides).
inline constexpr int kBezSheetRows = 32;

// Inherits the fields shared with Piquet, so that they are joined into `game` exactly once.
struct BeziqueState : BezPiqState {
  // --- cards -------------------------------------------------------------------------------
  // Hands as card ids in display order; element 9 is the card the side has on the table.
  // The lists are the truth: the packed codes in `suit_codes` rows 0 and 1 are derived from
  // them.
  int bez_hand_list0[14] = {};
  int bez_hand_list1[14] = {};
  int bez_shuffle_deck[32] = {};
  // Stock ids in dealing order (element 2t the winner's draw after trick t, 47 the turned-up
  // card) and the same stock as card indexes in reverse order (element 0 the turned-up card).
  int bez_stock_list[48] = {};
  int bez_talon_list[48] = {};
  int bez_turnup_seven = -1; // -1, 3 one seven of trumps used, 6 both
  int bez_seven_offer = 0;   // human's pending seven: 1..8 exchange, 10..80 announcement
  int bez_reserved1 = -1;
  int bez_reserved2 = 0;
  int bez_tricks_won[2] = {};
  int bez_human_suit_counts[4] = {};
  int bez_trick_spare = 0; // carried by the save file, never read

  // --- declarations ------------------------------------------------------------------------
  int bez_kvinta_declared[2][4] = {};
  int bez_decl_spare[4] = {};
  int bez_marriages_declared[2][4] = {};
  int bez_bezique_declared[2] = {};
  // [0..3] computer's counters for A, K, Q, J, [4..7] the human's; [8..11] four-open flags
  // for J, Q, K, A (odd: the human may, 2 or more: the computer may).
  int bez_meld_counters[12] = {5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3};
  int bez_meld_menu_open = 0;
  int bez_declared_now[2] = {};
  int bez_quartet_code = 0;
  int bez_work_codes[8] = {};
  int bez_spare_codes[7] = {}; // the unused places of the saved code block
  int bez_meld_in_hand = 0;
  // 1 while a click's step runs (it may sit in a pause); not saved.
  int bez_step_running = 0;

  // --- match -------------------------------------------------------------------------------
  // Deal points per deal row and side; the running totals apart from the rows.
  int bez_sheet[kBezSheetRows][2] = {};
  int bez_totals[2] = {};
  int bez_games_won[2] = {};
  int bez_click_acted = 0;
  int bez_score_jqk = 0; // 1: jacks, queens and kings score card points
};
