// Bezique: the human (side 1) against the computer (side 0) with the double 32-card pack.
#pragma once
#include <string>

#include "table/game_table.h"

struct GameState;

// Registers Bezique in the shell's game table.
void bezique_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void bezique_shell_entry(GameEntry& entry);
// The prompt line's messages.
void bezique_prompt(GameState& game, int code);
// The messages prompt code 1 stands for, by what the human may do; the line keeps these.
// Points of the rules as play scores them; the help pages state the same figures.
inline constexpr int kBezGameTarget = 1000; // a game is won by passing it
inline constexpr int kBezLastTrickPoints = 10;
inline constexpr int kBezSevenExchangePoints = 20, kBezSevenAnnouncePoints = 10;
inline constexpr int kBezFourPoints[4] = {40, 60, 80, 100}; // jacks, queens, kings, aces
inline constexpr int kBezTricksBeforeDeclaring = 4;
inline constexpr int kBezStockTricks = 24; // tricks after which both draw from the stock
inline constexpr int kBezMsgDemoNotice = 15, kBezMsgPlay = 16, kBezMsgMenu = 17, kBezMsgSeven = 18;
// The seven offered for exchange (kBezMsgSeven: for announcement); the line keeps which one it
// said, so that a repaint writes it again whatever the offer became since.
inline constexpr int kBezMsgSevenExchange = 19;
// The declarations whose points the older messages misstated: the kvinta in trumps (computer,
// human) and the double marriages (human, computer; in trumps, then in another suit).
inline constexpr int kBezMsgKvintaTrumps = 20, kBezMsgDoubleMarriage = 22;
int bez_phase_message(const GameState& game);
// Whether the prompt line can show message `code` (a value a save file may carry).
bool bez_prompt_code_valid(int code);

// --- cards -------------------------------------------------------------------------------
// Rank positions, also the order of strength: 7, 8, 9, J, Q, K, 10, A.
enum BezRank { BZ7, BZ8, BZ9, BZJ, BZQ, BZK, BZ10, BZA };
inline int bez_id(int suit, int pos) {
  return suit * 8 + pos + 1;
}
inline int bez_suit_of(int id) {
  return (id - 1) / 8;
}
inline int bez_pos_of(int id) {
  return (id - 1) % 8;
}
// The side's hand list (0 the computer, 1 the human).
int* bez_hand(GameState& game, int side);
const int* bez_hand(const GameState& game, int side);
// Cards in the side's hand (elements 0..7 holding an id).
int bez_hand_size(const GameState& game, int side);
// Copies held per rank position, read exactly from a suit's low and count codes (the low code
// carries every card 7 to K, so the count code need not hold them); false when the two codes
// cannot describe a holding.
bool bez_decode(int low, int count, int copies[8]);
// Cards in a suit from its count code by the plain reading (aces, tens, units).
int bez_count_cards(int count);
// Table points of a trick card by its trick value.
int bez_card_points(const GameState& game, int trick_value);
// The deal points cell of a side in the current deal.
int& bez_deal_points(GameState& game, int side);
// Deal points plus running total.
int bez_standing(const GameState& game, int side);
// Checks that the 64 cards are all there, each id exactly twice, hand codes agree with
// the lists; empty when all is well.
std::string bez_check_cards(const GameState& game);
// The check of the whole game: ranges, every card in one place, hand sizes for the trick, the
// phase and flags that play reaches together, the cards on the table and the totals equal to
// their rows. Empty when sound; else why not. The reader refuses a file that fails it.
std::string bez_check_state(const GameState& game);

void bez_deal(GameState& game);
void bez_tally_hand(GameState& game, int who, int count);
void bez_build_hand_list(GameState& game, int side, int count);
int bez_remove_card(GameState& game, int rank, int side, int suit);
int bez_find_rank(int from, int to, int step, int low, int count, int need);
void bez_play_card(GameState& game, int side, int suit, int rank);
void bez_play_human_card(GameState& game, int mode, int x, int y);
// Trick value of a card of `suit` at `pos`, by the trick's led and trump suits.
int bez_trick_value(const GameState& game, int suit, int pos);

// --- flow --------------------------------------------------------------------------------
void bez_start(GameState& game);
void bez_enter(GameState& game);
void bez_restart_match(GameState& game);
// The same, telling whether the match was left: false when the player answered Cancel to the
// forfeit warning and the game on the table stays as it was.
bool bez_restart_match_asked(GameState& game);
void bez_mouse_down(GameState& game, int x, int y);
void bez_play_click(GameState& game, int x, int y);
void bez_draw_stock_card(GameState& game, int side);
void bez_end_deal(GameState& game);
void bez_score_screen_click(GameState& game, int x, int y);
// The mode items: 1 True game, 2 Demo, 3 Test, 4 Sharper.
void bez_choose_mode(GameState& game, int mode);
void bez_wire_menu(TForm1& form);

// --- declarations ------------------------------------------------------------------------
int bez_declare(GameState& game, int side, int cell);
int bez_draw_meld_menu(GameState& game, int w, int cell);
// The options the human's menu offers for the hand as it stands (0: none); changes nothing.
int bez_menu_offer(const GameState& game);
// The menu's cells end above this play-click y (three rows, more than a hand of seven cards
// can offer); the word "pass" is written under them.
inline constexpr int kBezMenuCellsBottom = 334;
inline constexpr int kBezPassX = 190, kBezPassY = 316;
void bez_show_sequence(GameState& game, int side, int suit);
void bez_update_meld_counters(GameState& game, int value, int suit, int side);
// Meld values, for the tests and the computer.
int bez_meld_value(int kind, bool trumps);

// --- drawing -----------------------------------------------------------------------------
// The top right panel (125 wide) with the trump suit's sign, ending inside the client area.
inline constexpr int kBezTopPanelX = 667;
// The human's score panel (250 x 64 at x 308) ends above the prompt band's first row; the
// human's lead marker sits right above it.
inline constexpr int kBezLowPanelY = 419;
void bez_draw_hand(GameState& game, int side, int count);
// Both players' names beside their rows.
void bez_draw_names(GameState& game);
// The lead marker at the side that leads, the other side's place cleared.
void bez_draw_lead_marker(GameState& game);
// The mode and speed panel with the mode marker and the speed gauge.
void bez_draw_mode_panel(GameState& game);
void bez_draw_trump_label(GameState& game, int side);
// The human's seven-of-trumps panel with its labels, while an offer is open.
void bez_draw_seven_panel(GameState& game);
int bez_draw_score_panel(GameState& game);
void bez_draw_score_sheet(GameState& game, int name_x);
void bez_redraw(GameState& game);
void bez_prompt(GameState& game, int code);

// --- save file ---------------------------------------------------------------------------
inline constexpr int kBezSaveValues = 184;
// Files written since hold one value more: the message on the prompt line.
inline constexpr int kBezSaveValuesWithPrompt = kBezSaveValues + 1;
SaveResult bez_write_save(GameState& game, const std::string& path);
SaveResult bez_read_save(GameState& game, const std::string& path);

// --- computer player ---------------------------------------------------------------------
int bez_evaluate(GameState& game, int low, int suit, int mode, int count);
void bez_computer_lead(GameState& game, int side);
void bez_computer_reply(GameState& game, int side);
