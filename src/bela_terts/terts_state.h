// Terts's fields of `game`.
#pragma once

struct TertsState {
  // Deal rows 0..8 (computer, human) and, in 18 and 19, the game totals.
  int terts_sheet[20] = {};
  int terts_games_won[2] = {};

  // Meld data beside the packed holdings: the set code of the side analysed last and twelve
  // run cells (group x 4 + suit; computer's code in the units, human's in the hundreds).
  int terts_quartet_code = 0;
  int terts_meld_cells[12] = {};
  int terts_declared[13] = {};
  int terts_quartet_open[12] = {};
  int terts_bela_offer = 0;
  int terts_quartet_offer = 0;
  int terts_meld_list_on = 0;
  int terts_meld_suit = -1;
  int terts_saved_meld = -1;
  int terts_melds_done = 0;
  int terts_meld_owner = 0;
  int terts_comp_melds_shown = 0;
  int terts_comp_meld_marker = -1;
  int terts_human_meld_marker = -1;
  int terts_no_melds = 0;
  int pending_pictures[4][3] = {};

  // The forms offered on the human's meld list: suit, cell and code of each row.
  int terts_list_rows = 0;
  int terts_list_suit = -1;
  int terts_list_code[9] = {};

  int terts_card_played = 0;
  int human_suit_counts[4] = {};
};
