// Terts: the human (side 1) against the computer (side 0) with the 32-card pack, a stock of
// fourteen cards drawn after each of the first seven tricks, melds and play to 500.
#pragma once
#include <string>
#include <vector>

#include "bela_terts/bt_analysis.h"
#include "bela_terts/bt_cards.h"
#include "table/game_table.h"

struct GameState;

// Registers Terts in the shell's game table.
void terts_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void terts_shell_entry(GameEntry& entry);
// The prompt line's messages (codes above 1000: the human's own announcements).
void terts_prompt(GameState& game, int code);

// --- card encodings ----------------------------------------------------------------------
// Packed position p of a card inside its suit's holding: plain suits 7 8 9 J Q K 10 A, the
// trump suit 7 8 Q K 10 A 9 J; raw position r is the card id's order 7 8 9 J Q K 10 A.
int terts_raw_to_pos(const GameState& game, int suit, int raw);
int terts_pos_to_raw(const GameState& game, int suit, int pos);
// Natural order n (7 8 9 10 J Q K A) to packed position.
int terts_nat_to_pos(const GameState& game, int suit, int nat);
int terts_card_id(const GameState& game, int suit, int pos);
bool terts_pos_held(int low, int count, int pos);
int terts_suit_cards(int count);
inline int terts_mode_marker(int play_mode) {
  static const int kMarker[5] = {742, 742, 743, 741, 744};
  return play_mode >= 1 && play_mode <= 4 ? kMarker[play_mode] : 742;
}
// The game totals live at the end of the score sheet.
inline constexpr int kTertsTotals = 18;

// The numbers of the rules that the help pages state as well (a test holds them together).
inline constexpr int kTertsGameEnd = 500;   // a total past it ends the game
inline constexpr int kTertsDealt = 9;       // cards each side holds in the stock phase
inline constexpr int kTertsExchangeBy = 6;  // the seven of trump is exchanged after this trick
inline constexpr int kTertsLastTrick = 10;  // for the sixteenth trick
inline constexpr int kTertsBelaPoints = 20; // the trump king and queen
// Points of a declared run by its key (terz 1..6, two terzes 7..9, fifty 11..15, fifty and
// terz 16, 17, long runs 21 and up) and of a set of four by rank (0 jacks, 1 queens, 2 kings,
// 3 aces).
int terts_run_points(int key);
int terts_set_points(int rank);

// --- deal and stock ----------------------------------------------------------------------
void terts_new_game(GameState& game);
void terts_restart(GameState& game);
void terts_deal(GameState& game);
// Opens the sets again and clears the holdings, run cells, played tallies and declarations.
void terts_clear_deal_state(GameState& game);
void terts_draw_stock(GameState& game, int seven_index, int side);
void terts_draw_stock_pile(GameState& game, int backs, int t);
// Swaps the seven of trump at hand position `pos` of `side` with the turned card.
void terts_swap_seven(GameState& game, int side, int pos);

// --- packed holdings and hand lists ------------------------------------------------------
void terts_pack_hand(GameState& game, int side1, int count);
// Rebuilds a side's hand list from its holding: its n cards, the rest of the list empty.
void terts_list_hand(GameState& game, int side, int n);
void terts_play_card(GameState& game, int side, int suit, int pos);
void terts_draw_hand(GameState& game, int side, int n);
// The side's name beside its hand.
void terts_draw_name(GameState& game, int side);

// --- melds -------------------------------------------------------------------------------
int terts_find_melds(GameState& game, int low, int count, int suit4, int side1);
int terts_declare_melds(GameState& game, int side, int arg);
// Whether a side's run cells hold a run above what it already declared in that suit.
bool terts_side_has_new_run(const GameState& game, int side);
void terts_announce(GameState& game, int kind);
void terts_clear_marks(GameState& game, int value);
// The best run key a side could still declare (0 none), and its suit.
int terts_best_run(const GameState& game, int side, int* suit = nullptr);
// Four of a kind held by a side and still open: 0 none, 1 jacks, 2 queens, 3 kings, 4 aces.
int terts_side_set(const GameState& game, int side);
// Offers the human the forms of its run in `suit` above `floor` on the meld list (not drawn
// here); false when no form is left to offer.
bool terts_open_meld_list(GameState& game, int suit, int floor);
// The key the human's list must beat: the computer's announcement waiting for an answer, or 0.
int terts_list_floor(const GameState& game);
void terts_draw_meld_list(GameState& game);
// The computer's announced run, face down with its ranks, while the human may answer it.
void terts_draw_held_back(GameState& game);
// A click on the human's meld list; true when it took the click.
bool terts_meld_list_click(GameState& game, int x, int y, int* result);
void terts_close_meld_list(GameState& game);

// --- trick play --------------------------------------------------------------------------
void terts_play_trick(GameState& game, int x, int y);
bool terts_check_human_card(GameState& game, int follow, int x, int y);
// Whether `side` may play the card at packed position `pos` of `suit` to the current trick.
bool terts_card_allowed(const GameState& game, int side, int suit, int pos);
int terts_trick_value(const GameState& game, int suit, int pos);
int terts_draw_score(GameState& game);
// The lead marker beside the side that leads the next trick.
void terts_draw_lead_marker(GameState& game);
void terts_score_sheet(GameState& game);
// Draws the sheet of the settled deal; changes nothing.
void terts_draw_sheet(GameState& game);
void terts_next_deal(GameState& game, int x, int y);

// --- computer ----------------------------------------------------------------------------
int terts_card_cost(GameState& game, int low, int count, int suit, int side1);
void terts_choose_lead(GameState& game, int side);
void terts_choose_follow(GameState& game, int side);
// What the computer would play now, without playing it: suit x 8 + packed position, or -1.
int terts_pick_lead(GameState& game, int side);
int terts_pick_follow(GameState& game, int side);

// --- table -------------------------------------------------------------------------------
void terts_click(GameState& game, int x, int y);
void terts_repaint(GameState& game);
void terts_set_mode(GameState& game, int mode);

// --- save file ---------------------------------------------------------------------------
inline constexpr int kTertsSaveValues = 144;
SaveResult terts_save_game(GameState& game, const std::string& path);
SaveResult terts_load_game(GameState& game, const std::string& path);
// The values of the game as its file holds them.
std::string terts_save_values(const GameState& game);
// Puts a file's values into `game` as the reader does (rebuilding the hand lists, the stock, the
// table card and the meld list) and checks the result; why it is refused, or an empty text. The
// reader runs it on a copy of the game; a refused file leaves that copy half written.
std::string terts_apply_values(GameState& game, const std::vector<int>& values);
// The one check of Terts' whole state: the values in range, phase and flag as play leaves them
// with the cards on the table, every card in exactly one place (hands, played cards, the stock
// from the next draw on), the hand sizes, the hand lists, the exchange offer and the totals
// equal to the sheet's rows. Empty when sound, else what is wrong.
std::string terts_check_state(const GameState& game);
