// Bela's routines, shared between its files. Side 0 is the computer, side 1 the human.
#pragma once
#include <string>
#include <vector>

#include "table/game_table.h"
#include "bela_terts/bela.h"
#include "bela_terts/bt_analysis.h"
#include "bela_terts/bt_cards.h"
#include "state/game_state.h"

// --- deal and bidding --------------------------------------------------------------------
void bela_new_game(GameState& game);
void bela_restart(GameState& game);
void bela_deal(GameState& game, int x, int y);
void bela_rate_hand(GameState& game, int side1, int n);
void bela_bid_round1(GameState& game, int x, int y);
void bela_open_round2(GameState& game);
void bela_bid_round2(GameState& game, int x, int y);
void bela_finish_bidding(GameState& game);
// The bidding rating of a side; the computer's shares its cell with trick_no.
int& bela_rating(GameState& game, int side);
// Clears the holdings, runs, played tallies, marks and meld flags between deals.
void bela_clear_card_state(GameState& game);

// --- melds -------------------------------------------------------------------------------
enum class BelaSeqMode { Normal, Mark };
// Searches one suit of one side (side1 1 the computer, 2 the human) for runs and writes their
// codes; returns 1 per terz and 3 per longer run. In Mark mode `mark_run` names a run and the
// suits where the side holds a card of its window get meld_flags 1.
int bela_find_sequences(GameState& game, int weights, int suit4, int side1, int count,
                        BelaSeqMode mode = BelaSeqMode::Normal, int mark_run = 0);
void bela_declare_melds(GameState& game, int side, int mode);
void bela_draw_meld_list(GameState& game);
// The clicks of deal phase 7 (exchange answer, BELA word, meld list).
void bela_phase7_click(GameState& game, int x, int y);

// --- start of play, BELA, exchange -------------------------------------------------------
void bela_exchange_seven(GameState& game, int pos, int seven_index, int side);
void bela_start_play(GameState& game);
void bela_declare_bela(GameState& game, int side, int mode);
bool bela_holds_k_or_q(const GameState& game, int side);
bool bela_holds_k_and_q(const GameState& game, int side);
void bela_draw_bela_offer(GameState& game);
void bela_draw_exchange_notice(GameState& game, int side, int y0);
// The human's seven-exchange question with its Take and Keep choices.
void bela_draw_exchange_offer(GameState& game);

// --- trick play and scoring --------------------------------------------------------------
void bela_play_trick(GameState& game, int x, int y);
// Whether a card of the human's hand may go to the trick now: trick play, the human's turn,
// the hand holding its share for this trick. Cards leave the hand for a trick nowhere else.
bool bela_human_turn(const GameState& game);
// How many times a play for the human was refused because it was not the human's turn (a
// path that should never be taken; the tests watch it stays 0).
int bela_refused_human_plays(const GameState& game);
void bela_check_human_card(GameState& game, int follow, int x, int y);
// Whether the human may play the card of (suit, pos) now; follow 1 when answering.
bool bela_card_allowed(const GameState& game, int follow, int suit, int pos);
void bela_play_card(GameState& game, int side, int suit, int pos);
void bela_score_deal(GameState& game);
// Hands the first bid of the next deal to the side that did not bid first in this one.
void bela_next_first_bidder(GameState& game);
void bela_victory(GameState& game, int side);
void bela_draw_score_sheet(GameState& game, bool repaint);

// --- computer ----------------------------------------------------------------------------
void bela_choose_lead(GameState& game, int side);
int bela_lead_from_suit(GameState& game, int side, int suit, int entry_count, int entry_low,
                        int combine, bool stay_low_allowed = true);
void bela_choose_follow(GameState& game, int side);
// The answer without drawing: the card leaves the holding and lies on the table.
void bela_decide_follow(GameState& game, int side);

// --- table -------------------------------------------------------------------------------
void bela_click(GameState& game, int x, int y);
void bela_repaint(GameState& game);
void bela_draw_hand(GameState& game, int side, int n);
// The side's name beside its hand.
void bela_draw_name(GameState& game, int side);
void bela_draw_score(GameState& game);
void bela_draw_controls(GameState& game);
// "I RISK" beside the side that chose the trump.
void bela_draw_risk(GameState& game, int side);
// The table after both sides passed both rounds: the deal button waits.
void bela_draw_all_passed(GameState& game);
void bela_draw_lead_marker(GameState& game);
void bela_draw_trump_shown(GameState& game);
void bela_draw_talon(GameState& game, int backs, int dy);
void bela_set_mode(GameState& game, int mode);
void bela_sound(GameState& game, const char* name, int wait);
bool bela_demo(const GameState& game);

// --- save file ---------------------------------------------------------------------------
inline constexpr int kBelaSaveValues = 176;

// The numbers of the rules that the help pages state as well (a test holds them together).
inline constexpr int kBelaGameEnd = 500;   // a total past it wins the game
inline constexpr int kBelaFirstCards = 6;  // dealt before the bidding
inline constexpr int kBelaMoreCards = 3;   // dealt once the trump is chosen
inline constexpr int kBelaLastTrick = 10;  // for the ninth trick
inline constexpr int kBelaBelaPoints = 20; // the trump king and queen
// Points of a meld by its comparison key (terz 1..6, two terzes 7..9, run of four 11..15, run
// of four and terz 16, 17, the human's longer runs 21..29).
int bela_meld_points(int key);
// The file's text for the game as it stands.
std::string bela_save_values(const GameState& game);
SaveResult bela_save_game(GameState& game, const std::string& path);
SaveResult bela_load_game(GameState& game, const std::string& path);
// Puts a file's values into `game` as the reader does (rebuilding the hand lists, the stock and
// the table card) and checks the result; why it is refused, or an empty text. The reader runs it
// on a copy of the game; a refused file leaves that copy half written.
std::string bela_apply_values(GameState& game, const std::vector<int>& values);
// The one check of Bela's whole state: the values in range, every card in exactly one place
// for the moment of the deal, hand sizes, phase and flags that play reaches together, the
// computer's lead on the table, the hand lists and the totals equal to the sheet's rows. Empty
// when sound, else what is wrong.
std::string bela_check_state(const GameState& game);
