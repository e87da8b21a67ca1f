// Texas Hold'em and Omaha: the table the human plays at (showdown, the human's betting, the
// table painters, the sliders and stake buttons, the options screen, the save file) and how
// it plugs into the shell.
#pragma once
#include <string>

#include "table/game_table.h"

struct GameState;
struct OpponentProfile;

// Registers Texas Hold'em and Omaha in the shell's game table.
void holdem_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void holdem_shell_entry(GameEntry& entry);

// --- showdown -------------------------------------------------------------------------------
// Ends the hand: the uncalled bet back, the cards shown, the pots settled, the hands named.
// With driver_pass_mark 8 or 9 it only redraws a finished hand.
void poker_showdown(GameState& game);
void holdem_draw_winnings(GameState& game);
void holdem_draw_card_text(GameState& game, int suit, int rank, int x, int y, int row);
// The cell of the hand-name strip for a seat's final analysis.
int holdem_hand_name_cell(const GameState& game, int seat);

// --- table painters ------------------------------------------------------------------------
// The whole table over a table the caller has erased.
void holdem_repaint(GameState& game);
void holdem_draw_table(GameState& game);
void poker_draw_status(GameState& game, int mode);
void poker_draw_nameplate(GameState& game, int seat);
void poker_draw_seat_chips(GameState& game, int x, int y, int seat);
void poker_draw_chip_stack(GameState& game, int seat, int x, int y);
void holdem_draw_stake_selector(GameState& game, int colour);
void poker_play_raise_sound(GameState& game, int seat);
// The pot figure of the status panel, its background redrawn.
void poker_draw_pot_panel(GameState& game);

// --- the human's actions -----------------------------------------------------------------
// A click on the table (not the options screen), y already shifted by the dispatcher.
void holdem_table_click(GameState& game, int x, int y);
void holdem_human_action(GameState& game, int x, int y);
int poker_enter_bet(GameState& game, int phase, int x, int y);
int holdem_apply_human_bet(GameState& game, int phase, int amount, int max);
// The raise entry's panel drawn again over whatever stands in its place, keeping the amounts
// composed so far.
void holdem_redraw_entry_panel(GameState& game);

// --- sliders and stake buttons -------------------------------------------------------------
// The amount the bet slider shows for a position in min..max.
int holdem_slider_amount(int min, int max, int position, int big_blind);
void holdem_bet_slider_changed(GameState& game);
void holdem_tactic_changed(GameState& game);
void holdem_stake_clicked(GameState& game, int stake);
// Sets the bet slider's position without it counting as the player's choice.
void holdem_set_bet_slider(GameState& game, int position);

// --- options screen -------------------------------------------------------------------------
void holdem_options_screen(GameState& game);
void holdem_options_click(GameState& game, int x, int y, int max_seats);
// Seats the opponents the page has chosen: those no longer chosen leave with their stacks,
// those newly chosen sit down with the starting cash. Between hands only.
void holdem_apply_roster(GameState& game);
// A new game at the cash table: the chosen opponents sit (those sitting out come back), each
// seat and the human with the starting cash; nobody else sits.
void holdem_seat_chosen(GameState& game);
// The player-count buttons: n players from the next hand on. The opponents who leave are
// chosen here by the table's order of removal; the hand being played keeps its seats.
void holdem_choose_players(GameState& game, int n);

// --- save file ------------------------------------------------------------------------------
inline constexpr int kHoldemSaveTokens = 7064;
// The tail after those: what the table shows and what the betting allows that the fields
// before it do not hold (3 tokens), then the seating chosen for the next hand and the bet
// slider's position (4 more), then the word each seat's action cell shows (10 more), then the
// amount being entered in the raise panel (1 more), then the big blind chosen for the next
// hand (1 more). Older files end without the tail or without its later parts; the reader then
// derives the first, takes no pending seating or stake, no slider position and no amount
// entered, and derives the words from the seats' last actions.
inline constexpr int kHoldemSaveTailTokens = 19;
SaveResult holdem_write_save(GameState& game, const std::string& path);
SaveResult holdem_read_save(GameState& game, const std::string& path);
// The one check of the table's whole state (empty when sound): the reader refuses a file that
// fails it, and whatever play reaches passes it.
std::string holdem_check_state(const GameState& game);
