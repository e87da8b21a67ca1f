// Piquet: the human (side 1) against the computer (side 0) with the 32-card pack, through
// the exchange, the declarations and twelve tricks per deal, six deals (eight or ten after a
// tie) to the partie.
#pragma once
#include <string>

#include "table/game_table.h"

struct GameState;

// Registers the game in the shell's game table.
void piquet_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void piquet_shell_entry(GameEntry& entry);
// The prompt line's messages.
void piquet_prompt(GameState& game, int code);
// The message that code 1 stands for in the present phase of the deal.
int piq_phase_message(const GameState& game);
// The message that the computer exchanged n cards is this + n (100 + n and 200 + n tell the
// count of the human's side, "Player exchanges n cards.").
inline constexpr int kPiqMsgComputerExchanges = 300;
// Whether the prompt line can show message `code` (a value a save file may carry).
bool piq_prompt_code_valid(int code);

// --- cards -------------------------------------------------------------------------------
// Points of the rules as play scores them; the help pages state the same figures.
inline constexpr int kPiqLeadPoints = 1;      // the elder's lead to the first trick
inline constexpr int kPiqTrickPoints = 1;     // a trick won; one more on the opponent's lead
inline constexpr int kPiqLastTrickPoints = 3; // the last trick instead of kPiqTrickPoints
inline constexpr int kPiqCardsPoints = 10;    // more tricks than the opponent
inline constexpr int kPiqCapotPoints = 50, kPiqOpenedCapotPoints = 90; // all 12 tricks
inline constexpr int kPiqLostCapotPoints = 80; // to the opponent of a failed opened capot
inline constexpr int kPiqRepiqueFrom = 30, kPiqRepiquePoints = 60;
inline constexpr int kPiqPiqueFrom = 30, kPiqPiquePoints = 30;
inline constexpr int kPiqCarteBlanchePoints = 10, kPiqAllCombinedPoints = 30;
inline constexpr int kPiqTrioPoints = 3, kPiqQuatorzePoints = 14;
// A sequence by its length; a whole suit (8) scores as a quint in its long entry and as a tierce.
inline constexpr int kPiqSequencePoints[9] = {0, 0, 0, 3, 4, 15, 16, 17, 18};
static_assert(kPiqSequencePoints[8] == kPiqSequencePoints[5] + kPiqSequencePoints[3]);
inline constexpr int kPiqLowWeight[8] = {1, 2, 10, 20, 100, 200, 0, 0};
inline constexpr int kPiqCountValue[8] = {1, 1, 1, 1, 1, 1, 7, 14};

// Whether a packed holding (low code, count code) holds rank position r.
bool piq_holds(int low, int count, int r);
// Number of cards in a packed holding.
int piq_count_cards(int count);
int& piq_low(GameState& game, int side, int suit);
int& piq_count(GameState& game, int side, int suit);
// Deal points of the current deal of a side (the tenth deal keeps its own pair).
int& piq_deal_points(GameState& game, int side);

// --- card state and deal -----------------------------------------------------------------
void piq_deal(GameState& game);
void piq_tally_hand(GameState& game, int who, int count);
void piq_build_hand_list(GameState& game, int side, int count);
int piq_remove_card(GameState& game, int r, int side, int suit);
void piq_drop_from_hand_list(GameState& game, int side, int suit, int r);
// Clears the per-deal tables that every new deal starts from (codes, knowledge, estimate).
void piq_clear_deal_tables(GameState& game);
// Scores a side's carte blanche once, showing its hand.
void piq_score_carte_blanche(GameState& game, int side);

// --- exchange ----------------------------------------------------------------------------
void piq_begin_game(GameState& game);
void piq_open_capot(GameState& game);
void piq_answer_exchange_count(GameState& game, int n);
// How many count buttons the human is offered and the largest count allowed (1 .. 7).
int piq_count_buttons(const GameState& game);
void piq_exchange_click(GameState& game, int x, int y);
void piq_exchange_computer_elder(GameState& game);
void piq_exchange_auto(GameState& game);
void piq_animate_talon(GameState& game);
void piq_computer_exchange(GameState& game, int card, int count, int max, int threshold,
                           int minimum, int who);

// --- declarations ------------------------------------------------------------------------
void piq_declare_point(GameState& game);
void piq_declare_combinations(GameState& game, int a);
void piq_show_sequence(GameState& game, int side, int e, int x, int stage);
void piq_declarations(GameState& game);
// The four refusal labels: 1 run, 2 set, 3 all, 0 announce all.
void piq_refusal(GameState& game, int which);
// Strength of a side's code in combination entry e (0 when the side has none there).
int piq_strength(const GameState& game, int side, int e);

// --- trick play --------------------------------------------------------------------------
void piq_play_trick(GameState& game, int x, int y);
// Returns true when the click was accepted.
bool piq_human_card_click(GameState& game, int mode, int x, int y);
void piq_next_deal_click(GameState& game, int x, int y);
// The partie ends after deal index `deal` with these totals.
bool piq_partie_over(int deal, int total0, int total1);
// What the loser pays the winner.
int piq_payment(int winner_total, int loser_total);

// --- computer ----------------------------------------------------------------------------
void piq_evaluate_suit(GameState& game, int low, int suit, int mode, int count);
void piq_update_knowledge(GameState& game, int winner, int suit, int step);
int piq_mark_known_cards(GameState& game, int side, int winner, int suit);
void piq_computer_lead(GameState& game, int side);
void piq_computer_follow(GameState& game, int side);
// Suit and rank position the lead or follow would choose, without playing the card.
struct PiqChoice {
  int suit = -1;
  int rank = -1;
};
PiqChoice piq_choose_lead(GameState& game, int side);
PiqChoice piq_choose_follow(GameState& game, int side);

// --- partie flow -------------------------------------------------------------------------
void piq_enter(GameState& game);
void piq_start(GameState& game);
void piq_restart_partie(GameState& game, int kind);
void piq_new_game(GameState& game);
void piq_set_mode(GameState& game, int mode);
void piq_mouse_down(GameState& game, int x, int y);
// The phase a new deal waits in (the computer elder exchanges first in True game and Sharper).
void piq_set_deal_phase(GameState& game);

// --- drawing -----------------------------------------------------------------------------
void piq_draw_hand(GameState& game, int side, int places, int b);
// The speed and mode panel (165 x 205), drawn whole inside the client area: its marker, gauge
// and arrows keep their places on it.
inline constexpr int kPiqPanelX = 625, kPiqPanelY = 281;
// The payment rule beside the partie sheet: its box, 252 high, ends above the panel.
inline constexpr int kPiqPaymentBoxY = kPiqPanelY - 252 - 3;
inline constexpr int kPiqMarkerX = kPiqPanelX + 85, kPiqMarkerY = kPiqPanelY + 57;
inline constexpr int kPiqGaugeX = kPiqPanelX + 35, kPiqGaugeY = kPiqPanelY + 73;
void piq_redraw(GameState& game, int kind);
void piq_repaint(GameState& game);
// Both players' names beside their rows.
void piq_write_names(GameState& game);
void piq_draw_score_panel(GameState& game);
// The partie sheet as a finished deal leaves it (drawing only).
void piq_draw_score_sheet(GameState& game);
// The end of a deal: the sheet with its payment note, its sound and its wait.
void piq_show_score_sheet(GameState& game);
// The marker on the human's card at `place` in the row, of suit `suit`, chosen to discard.
void piq_draw_discard_mark(GameState& game, int suit, int place);
void piq_draw_hand_slot(GameState& game, int a, int colour, int dir, int y, int index);
// Clears the felt as erase_rect does; the talon-card markers it covers whole go with it, those
// it cuts are drawn again, so the table keeps what `piq_slot_marks` holds.
void piq_erase(GameState& game, int y1, int y2, int x1, int x2);
// A side's talon-card markers leave the table and the state (its row is tallied again).
void piq_clear_slot_marks(GameState& game, int side);
void piq_draw_lead_marker(GameState& game);
void piq_draw_talon(GameState& game);
// The talon piles once both sides have exchanged.
void piq_draw_talon_left(GameState& game);
void piq_prompt(GameState& game, int code);

// --- panels ------------------------------------------------------------------------------
// The form's Piquet controls, shown only in the phase that uses them.
enum class PiqPanel { BeginGame, OpenCapot, Question, Refusals };
void piq_show_panel(GameState& game, PiqPanel which, bool on, int buttons = 0);
bool piq_panel_shown(const GameState& game, PiqPanel which);
void piq_hide_all_panels(GameState& game);
// Hides every panel that the present phase and mode do not use.
void piq_sync_panels(GameState& game);
// Whether a panel's click belongs to the present phase (a stray click is ignored).
bool piq_panel_live(const GameState& game, PiqPanel which);
void piq_wire_form(TForm1& form);
// Pen colour and lines on the form's canvas.
void piq_setcolor(GameState& game, int code);
void piq_line(GameState& game, int x1, int y1, int x2, int y2);

// --- save file ---------------------------------------------------------------------------
inline constexpr int kPiqSaveValues = 332;
// Values written after the 332 that older files lack: the all-combined bonus, the carte
// blanche flags, the shown cards, the tenth deal's points and the lead memory; then the
// message on the prompt line, which files of the first tail lack as well.
inline constexpr int kPiqSaveExtra = 39;
SaveResult piq_write_save(GameState& game, const std::string& path);
SaveResult piq_read_save(GameState& game, const std::string& path);
// Empty when the cards of the deal are the 32 once each and the hands fit the trick count;
// else what is wrong.
std::string piq_check_cards(const GameState& game);
// The check of the whole game: ranges, every card in one place (the talon's untaken cards with
// nobody), the discards and the exchange counts, the phase with the trick, hand lists and the
// totals equal to their rows. Empty when sound; else why not. The reader refuses a file that
// fails it.
std::string piq_check_state(const GameState& game);
