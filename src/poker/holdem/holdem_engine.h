// The Hold'em and Omaha engine: seating and opponents, the deal and blinds, the streets, the
// betting-round driver and the computer players. Seats 0..8 are the computer, 9 the human.
// Everything runs synchronously inside the handler that called it; the computer seats act,
// pause and play their sounds before the call returns.
#pragma once

struct GameState;
struct OpponentProfile;

// --- session and opponents -----------------------------------------------------------------

void poker_fill_opponent(OpponentProfile& record, int style1, int style2, int style3,
                         const char* name);
// The record opponent k (0..11) brings when he joins a table later (options screen, table
// size); the default line-up uses other numbers for most of them.
void holdem_joining_record(int k, OpponentProfile& record);
// The record of the default line-up, where opponent k (0 to 8) sits at seat k; an empty
// seat's for any other k.
void holdem_default_record(int k, OpponentProfile& record);
const char* poker_opponent_name(const OpponentProfile& record);
// The default line-up, cash and stakes (also at start-up).
void holdem_reset_session(GameState& game);
// Empties the seats the table size leaves out.
void holdem_seat_opponents(GameState& game);
// Starts a session and deals its first hand.
void holdem_new_session(GameState& game);
// Removes opponent k when seated, else adds him (only once a session ran); `limit` decides
// whether the player count follows.
void holdem_toggle_opponent(GameState& game, int k, int limit);
// Shrinks the table to n players (n >= 2); nothing when n is not below players_in.
void holdem_reduce_players(GameState& game, int n);

// --- a hand: seating, reset, dealer, blinds, deal -----------------------------------------

// What every player sat down with: the tournament's stake in a tournament, else the table's
// starting cash. The computer players size their bets against it.
int holdem_starting_stake(const GameState& game);
void poker_seat_players(GameState& game);
void poker_reset_hand(GameState& game);
// The big blind chosen while the last hand ran becomes the table's (a new hand's start).
void holdem_apply_chosen_stake(GameState& game);
void holdem_advance_dealer(GameState& game);
// Two players left in the game: the button posts the small blind and acts first before the
// flop, last after it.
bool holdem_heads_up(const GameState& game);
void holdem_post_blinds(GameState& game);
// Deals, draws the table and runs the computers' first pass; nothing while no game runs.
void poker_new_deal(GameState& game);
// The next-hand button: reseats a broke human's table, then reset, dealer, blinds, deal.
void holdem_next_hand(GameState& game);

// --- streets and the end of a betting round -----------------------------------------------

// last_raiser, or 0 when it is the human.
int holdem_last_raiser(GameState& game);
void holdem_set_all_in(GameState& game, int seat);
void holdem_start_round(GameState& game);
void poker_end_first_round(GameState& game);
void poker_end_round(GameState& game);
void holdem_close_betting(GameState& game);
// reason 0: the human folds; 1: the human is all-in or out from the blind.
void holdem_finish_without_human(GameState& game, int reason);
// The bookkeeping that goes with the status panel in play: a seat too short to bet on goes
// all-in, and the pot never shows less than the bets. Run where play redraws the panel,
// never from a repaint.
void holdem_status_update(GameState& game);

// --- the betting-round driver and the computer players -------------------------------------

// phase 0 / 3 first pass pre-flop / later, 1 / 4 the pass after the human, 100 the human is
// out of the betting.
void poker_betting_round(GameState& game, int phase);
int holdem_texas_should_play(GameState& game, int seat);
int holdem_omaha_should_play(GameState& game, int seat);
int holdem_should_raise(GameState& game, int seat, int kind);
int holdem_blind_preflop(GameState& game, int seat, int x, int y);
void holdem_act_unopened(GameState& game, int seat, int y, int x, int base);
void holdem_act_facing_bet(GameState& game, int seat, int y, int x, int base);
void holdem_act_continue(GameState& game, int seat, int y, int x, int base);
int holdem_round_bet(int amount);
void holdem_choose_raise(GameState& game, int seat, int y, int x, int street_code, int base);
void holdem_computer_raise(GameState& game, int seat, int y, int x, int kind, int base);
// A computer seat's call (all-in when the top bet reaches its stack), its turn ended.
void holdem_computer_call(GameState& game, int seat);
// The tactic slider's position 0..10.
int holdem_tactic(GameState& game);

// A test's view of the computer seats' turns: called just before a seat acts (before true)
// and once its turn has ended. nullptr stops it.
using HoldemTurnWatch = void (*)(const GameState& game, int seat, bool before);
void holdem_watch_turns(HoldemTurnWatch watch);

// The engine's one source of chance: pick_random, unless a test scripts the draws (each
// scripted value is reduced into the range the call asks for).
int holdem_random(int n);
void holdem_script_random(const int* values, int count);

// --- provided by the table ------------------------------------------------------------------
// The engine calls these; holdem_table_stubs.cpp holds minimal working versions until the
// table's own land. None of the painters changes the state of the hand.

void poker_showdown(GameState& game);
// Forgets the scores of a seat's hand: a seat that folded, sits empty or leaves the table
// keeps none once the hand is paid.
void holdem_forget_hand_scores(GameState& game, int seat);
void holdem_draw_winnings(GameState& game);
void holdem_draw_card_text(GameState& game, int suit, int rank, int x, int y, int row);
void holdem_draw_table(GameState& game);
void poker_draw_status(GameState& game, int mode);
// The Limit table's blinds line over its Check/Call button, while the human is in the hand.
void holdem_draw_blinds_line(GameState& game);
void poker_draw_nameplate(GameState& game, int seat);
// The human's name below his plates, shown or laid bare by the state: a step that changes
// what decides it (his fold, the river, the showdown) writes it again at once.
void holdem_draw_human_name(GameState& game);
// The seat that posts the small blind: the dealer mark's, or the next in play when the mark
// lies on an empty chair.
int holdem_small_blind_seat(const GameState& game);
// The seat beside which the dealer button stands, and the button itself.
int holdem_dealer_button_seat(const GameState& game);
void holdem_draw_dealer_button(GameState& game);
// A computer seat's action cell, its plate and the word of its move, as the table's repaint
// lays it.
void holdem_draw_seat_cell(GameState& game, int seat);
// A seat's stack box with the chips it has left.
void holdem_draw_stack_box(GameState& game, int s);
// The bet rows erased, on the large table or the small one, and the pot's column if asked. On
// the small table the upper row's coins also reach under the top seats' plates, whose rounded
// bottom corners let them show through.
void holdem_erase_bet_rows(GameState& game, bool large, bool pot_column);
void poker_draw_seat_chips(GameState& game, int x, int y, int seat);
void poker_play_raise_sound(GameState& game, int seat);
void holdem_draw_stake_selector(GameState& game, int colour);
// Only the frame round the stake chosen (the caption stays as it is on the table).
void holdem_draw_stake_frame(GameState& game, int colour);
// The human's buttons: a click on the betting buttons, the raise entry, and a booked raise.
void holdem_human_action(GameState& game, int x, int y);
int poker_enter_bet(GameState& game, int phase, int x, int y);
int holdem_apply_human_bet(GameState& game, int phase, int amount, int max);
