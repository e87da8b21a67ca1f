// Helpers the engine's files share: seat geometry, seat states, the slider widgets.
#pragma once

struct GameState;

inline constexpr int kHumanSeat = 9;
inline constexpr int kComputerSeats = 9;
inline constexpr int kAllSeats = 10;

// A screen wide enough for the large table seats it by its wide patterns.
bool holdem_wide_screen();
// The sound on/off mark beside the speed gauge.
void holdem_draw_sound_mark(GameState& game, bool on);
// The speed gauge, with the sound mark and the stack boxes that lie over its edges laid on it
// again, as the table painter lays them.
void holdem_draw_speed_gauge(GameState& game);
// The pot's column of chips beside the pot figure on the large table, for the amount it shows.
void holdem_draw_pot_chips(GameState& game);
// Whether the session's seat pattern for a table size seats seat s (seats 4 and 9 always).
bool holdem_session_pattern(int table_seats, int seat);
void holdem_bet_slider_range(GameState& game, int min, int max);

// Column of a seat on the table: 1, 2 -> 0; 0, 3 -> 1; 4, 9 -> 2; 5, 8 -> 3; 6, 7 -> 4.
int holdem_seat_column(int seat);
// Whether a seat of the fifth column is taken: the 800-pixel table has no room for that column
// beside its gauge, so such a table needs the large window.
bool holdem_needs_large_table(const GameState& game);
inline bool holdem_top_row(int seat) {
  return seat >= 2 && seat <= 6;
}
// The anchor of a computer seat's action cell.
int holdem_anchor_x(const GameState& game, int seat);
inline int holdem_anchor_y(int seat) {
  return holdem_top_row(seat) ? 134 : 398;
}

bool holdem_all_in(const GameState& game, int seat);
// Not folded (an all-in seat counts as folded: it is out of the betting).
bool holdem_in(const GameState& game, int seat);
int holdem_top_bet(GameState& game);
int holdem_sum_bets_this_round(const GameState& game);
int holdem_hole_count(const GameState& game);

void holdem_set_bet_text(GameState& game, int seat, long long amount);
// A computer seat's action label, the action strip's cell `code` (0 bet, 1 raise, 2 call,
// 3 check, 4 fold, 5 blind, 6 all-in), with the amount after a bet or a raise: the one place
// every painter puts it.
void holdem_draw_action_label(GameState& game, int seat, int code, long amount = 0);
// The human's action cell as the state has it: his move, or the raise he is entering.
void holdem_draw_human_cell(GameState& game);
// Where none was recorded, records the word the seat's cell shows now, before its last action
// changes without the cell being drawn again.
void holdem_keep_cell_word(GameState& game, int seat);
// A seat's round bet as a repaint shows it, after the bet changed outside a move's own
// painting: its chips laid down (one a pause), its plate laid bare and its nameplate's Total:.
void holdem_show_seat_bet(GameState& game, int seat);
// What a seat's bet row shows on the large table: its round bet above the street's level,
// never more than its stack while the hand runs.
long long holdem_bet_row_amount(const GameState& game, int seat);
// A seat's bet row, chip stack, plate and word as a repaint lays them, from the state.
void holdem_lay_seat(GameState& game, int seat);
// A computer seat's recorded word (`cell_words`) while its plate shows none.
inline constexpr int kNoWord = 7;

// The count the player-count column stands at: the one chosen for the next hand while that
// choice waits, else the players dealt in. Buttons show, and take clicks, for lower counts.
int holdem_shown_player_count(const GameState& game);
// The player-count column, its tab and the structure selector over the tab, as a repaint
// lays them.
void holdem_draw_count_column(GameState& game);

// Quiet pause: taken only when no sound just played in its place.
void holdem_quiet_pause(GameState& game, int units);
// After a seat's move is laid: the betting panel (the Limit table's Check/Call button) shows
// what the move left the human to do, as the status lays it, without planning his bet.
void holdem_refresh_panel(GameState& game);
