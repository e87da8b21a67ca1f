// The poker tournaments: the twelve kinds of the Tournaments menu, the start, the simulated
// hands at every table but the human's, transfers between tables, blind levels, shootout
// rounds and the end of a tournament. Table 0 is the human's real Hold'em or Omaha table;
// entrant e sits at table e / trn_seats, seat e % trn_seats, and the human is entrant
// trn_seats - 1.
#pragma once
#include <cstdint>
#include <string>

struct GameState;

inline constexpr int TRN_NORMAL = 0;
inline constexpr int TRN_TURBO = 1;
inline constexpr int TRN_SHOOTOUT = 2;

inline constexpr int kTrnMaxEntrants = 108;
inline constexpr int kTrnMaxTables = 32;
inline constexpr int kTrnKinds = 12;

// The big blind of levels 1 to 16; the small blind is half of it.
inline constexpr int trn_blind_levels[16] = {40,  60,  80,   100,  120,  160,  200,  300,
                                             400, 500, 1000, 1500, 2000, 3000, 4000, 5000};
// Seconds a blind level lasts.
inline constexpr int kTrnLevelSeconds = 300;

// --- kinds and start ---------------------------------------------------------------------

// One item of the Tournaments menu.
struct TrnKindRow {
  const char* item;    // the menu item's name, e.g. "T30_3"
  const char* caption; // the menu item's caption
  int game_id;         // GAME_HOLDEM or GAME_OMAHA
  int kind;            // TRN_NORMAL, TRN_TURBO, TRN_SHOOTOUT
  int tables;
  int seats;
  int entrants;
  int structure; // bet_structure: 1 Limit, 2 Pot Limit, 3 No Limit
  int raise_cap;
  const char* title; // the lobby's title
};
// In menu order.
extern const TrnKindRow trn_kinds[kTrnKinds];

// What a menu item does: sets the row's fields (title, game, kind, tables, seats, entrants,
// betting structure, raise cap) and starts the tournament.
void trn_choose_kind(GameState& game, int k);
// The row's fields alone, without the start.
void trn_apply_kind(GameState& game, int k);
// Sets up the tournament the fields describe and deals the first hand at the human's table
// (through the game table's new_game hook).
void trn_start(GameState& game);
// trn_start without the deal: for "New game" during a tournament, which deals itself, and
// for runs that stand in for the human's table.
void trn_setup(GameState& game);
// Every entrant's starting chips: 8000 in the double-stake tournament, else 4000.
int trn_stake(const GameState& game);

// The lobby grid: columns and column pitch for a number of tables and a form width; a table
// frame's height for a seat count; the row pitch; and placing the grid's controls for the
// tables and entrants of `tables` tables.
struct TrnGrid {
  int columns;
  int pitch;
};
TrnGrid trn_grid_columns(int tables, int form_width);
int trn_grid_frame(const GameState& game, int seats);
int trn_grid_row_pitch(const GameState& game, int tables, int seats, int columns);
void trn_place_grid(GameState& game, int tables);
// The grid as the tournament's start lays it out: placed for the starting tables, the frames
// of their size, and the controls of the tables and entrants in play shown, the rest hidden.
// The lobby does it at each opening; nothing touches the lobby's controls before that.
void trn_lay_out_grid(GameState& game);

// --- the human's table --------------------------------------------------------------------

// The poker seat of entrant i (0 .. trn_seats - 1) of table 0, and the entrant of a poker seat
// (-1 when the table's pattern leaves the seat empty).
int trn_poker_seat(const GameState& game, int i);
int trn_entrant_of_seat(const GameState& game, int seat);
// Seats of the human's table, the human's included, not out and holding at least the big
// blind: the count the showdown hands to trn_play_other_tables.
int trn_able_seats(const GameState& game);

// --- simulated tables and transfers -------------------------------------------------------

// After a hand of the human's table (n: its seats able to pay the big blind, trn_able_seats):
// one simulated hand at every other table, the human's table copied into the record,
// eliminations, and, outside shootouts, balancing and breaking up tables. The human's table
// counts the places its players hold, short stacks included; n does not decide anything here.
void trn_play_other_tables(GameState& game, int n);
// Moves one player (never the human) from table `from` to a free seat of table `to`,
// carrying the move onto the human's poker table when table 0 is involved. Returns whether
// a player moved.
bool trn_move_player(GameState& game, int from, int to);

// The transfer note at a poker seat of the human's table, from trn_transfer_marks (1 arrived,
// 2 left); the table's redraw writes it in place of the seat. Nothing for an unmarked seat.
void trn_draw_transfer_note(GameState& game, int seat);

// --- blind levels, shootout rounds, the end ------------------------------------------------

// The level index 0..15 for a time, reckoned from trn_clock_start.
int trn_level_at(const GameState& game, int64_t now);
// The next hand's blinds from the platform clock: shows "New Level" when they rose past
// level 1, sets big_blind and trn_level. Run after the table's new-hand reset.
void trn_set_blind_level(GameState& game);
// Closes a shootout round once the human has won his table: every other table's chip leader
// qualifies and the qualifiers fill the first tables. Returns the qualifiers, the human
// included (1: the human won the final).
int trn_shootout_regroup(GameState& game);
// Whether the human has won his table: he has chips and no other seat there has any (a short
// stack still plays its chips). A shootout round closes (trn_shootout_regroup) when this holds.
bool trn_table_won(const GameState& game);
// Whether the hand wins the tournament: the table is won and every other entrant is out; in a
// shootout, q is trn_shootout_regroup's result and only the final counts.
bool trn_is_win(const GameState& game, int q);
// The human's place when he is out: one behind every other entrant who still holds chips.
int trn_finishing_place(const GameState& game);
// "You finished in 23rd place of 96 players."
std::string trn_place_text(int place, int entrants);
// The bust at the next-hand click, after the table's notice: when the human has no chips a
// running tournament tells him his place and ends; returns true when the click ends there.
bool trn_check_bust(GameState& game);
// Ends the tournament and returns to the start screen.
void trn_end(GameState& game);
