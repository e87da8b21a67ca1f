// The poker tournaments' fields of `game`. Entrant e sits at table e / trn_seats, seat
// e % trn_seats; table 0 is the human's table and the human is its last entrant.
#pragma once
#include <cstdint>
#include <string>

namespace plat {
class Label;
class Shape;
} // namespace plat

struct TournamentState {
  // What the Tournaments menu item chose.
  int trn_kind = 0; // TRN_NORMAL, TRN_TURBO, TRN_SHOOTOUT
  int trn_tables = 0;
  int trn_tables_start = 0;
  int trn_seats = 0;
  int trn_entrants = 0;
  // The lobby title, which also tells the stake ("Tournament Double Stake" plays for 8000).
  char trn_title[48] = "";

  // Every entrant's chips and name; an empty or vacated place holds 0 chips and "  ".
  int trn_chips[108] = {};
  std::string trn_names[108];
  char trn_name_buf[108][15] = {};
  // Per table, the seats that post the blinds in the simulated hands.
  int trn_sb_seat[32] = {};
  int trn_bb_seat[32] = {};
  // When the tournament, or the current shootout round, started (platform seconds).
  int64_t trn_clock_start = 0;

  // The simulated hands: players with chips per table, each entrant's stake, and the
  // statistics the lobby shows.
  int trn_table_players[32] = {};
  int trn_bets[108] = {};
  int trn_remaining = 0;
  int trn_largest = 0;
  int trn_smallest = 0;
  int trn_total_chips = 0;
  // The blind level, 1 to 16.
  int trn_level = 1;
  // Per poker seat of the human's table, the player of its last transfer: the note at the
  // seat names him until the next deal, also after he left.
  char trn_note_names[10][15] = {};

  // The names of those who went out.
  std::string trn_out_names[100];

  // The lobby's grid controls, filled at start-up from the form layout, and the grid's
  // geometry: the top of the first table frame, 5 pixels below the lowest grid label, and a
  // frame's height at ten seats.
  plat::Label* trn_name_labels[108] = {};
  plat::Label* trn_chip_labels[108] = {};
  plat::Label* trn_number_labels[18] = {};
  plat::Label* trn_header_labels[18] = {};
  plat::Shape* trn_table_shapes[18] = {};
  int trn_grid_top = 0;
  int trn_grid_bottom = 0;
  int trn_frame_height = 0;
};
