// Thousand: two computer players (0 and 1) and the human (2) with a 24-card pack and a
// three-card talon.
#pragma once
#include <string>

#include "table/game_table.h"

struct GameState;
class TForm1;

// Registers the game in the shell's game table.
void thousand_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void thousand_shell_entry(GameEntry& entry);
// The prompt line's messages.
void thousand_prompt(GameState& game, int code);

// --- cards ---------------------------------------------------------------------------------
// Card id = suit x 6 + kind + 1; kinds 0 nine, 1 jack, 2 queen, 3 king, 4 ten, 5 ace.
inline int thou_suit_of(int id) {
  return (id - 1) / 6;
}
inline int thou_kind_of(int id) {
  return (id - 1) % 6;
}
inline int thou_id(int suit, int kind) {
  return suit * 6 + kind + 1;
}
inline constexpr int kThouLowWeight[6] = {1, 2, 10, 20, 0, 0};
inline constexpr int kThouCountWeight[6] = {1, 1, 1, 1, 5, 10};
inline constexpr int kThouPoints[6] = {0, 2, 3, 4, 10, 11};
// A marriage's value by its suit: spades 40, clubs 60, diamonds 80, hearts 100.
inline constexpr int thou_marriage_value(int suit) {
  return 40 + 20 * suit;
}

// --- the rules' numbers (the help pages state them too) --------------------------------------
inline constexpr int kThouPackCards = 24;
inline constexpr int kThouDealtCards = 7;
inline constexpr int kThouTalonCards = 3;
inline constexpr int kThouPlayedCards = 8; // each hand after the declarer has passed two cards
inline constexpr int kThouGameTarget = 1000;
inline constexpr int kThouOpeningBid = 100; // the player after the dealer must bid it
inline constexpr int kThouBidStep = 5;
// Nobody raises past it without a marriage in hand.
inline constexpr int kThouBidWithoutMarriage = 120;
// Deals running in which a player, not the declarer, takes no point, and what they cost.
inline constexpr int kThouEmptyDealsRun = 3;
inline constexpr int kThouEmptyDealsPenalty = 120;
// Deals on the barrel before a player without a contract falls off it.
inline constexpr int kThouBarrelDeals = 3;
inline constexpr int kThouDefaultBarrelPoint = 880;
inline constexpr int kThouDefaultConcessions = 2;

// Whether a packed suit (low code, count code) holds the card of `kind`.
bool thou_holds(int low, int count, int kind);
// Cards in a packed suit.
int thou_suit_size(int count);
// The player's hand list (player 2: the human's).
int* thou_list(GameState& game, int player);
// Cards the player holds, from the packed holdings.
int thou_hand_size(const GameState& game, int player);
bool thou_has_marriage(const GameState& game, int player);
bool thou_on_barrel(const GameState& game, int player);
int thou_barrel_min(const GameState& game);
int* thou_totals(GameState& game);
const int* thou_totals(const GameState& game);
// Checks that the 24 cards lie once each in the hands, the played cards and (before the
// talon is taken) the talon. Empty when they do, else what is wrong.
std::string thou_check_cards(const GameState& game);
// Checks the cards of thou_check_cards and that each hand, the table and the phase fit the
// point the deal has reached. Empty when they do.
std::string thou_check_deal(const GameState& game);
// The one check of the whole state between clicks: every value in range, the cards and hands
// of thou_check_deal, bids, contracts and totals on their steps, the barrel at a barrel point.
// Empty when the state is one play reaches.
std::string thou_check_state(const GameState& game);
// Called with each card as a player puts it on the table, before it leaves the hand (the
// play-through checks the rules with it).
extern void (*thou_card_observer)(const GameState& game, int player, int id);
// True when the auction is over and the talon has gone to the declarer.
bool thou_talon_taken(const GameState& game);

// --- start and deal --------------------------------------------------------------------------
void thou_startup(GameState& game);
void thou_enter(GameState& game);
void thou_start(GameState& game);
void thou_deal(GameState& game, int x, int y);
void thou_build_hand_list(GameState& game, int player, int n);
int thou_remove_card_code(GameState& game, int kind, int player, int suit);
void thou_evaluate_hand(GameState& game, int seat, int n);

// --- auction, talon and contract ---------------------------------------------------------------
void thou_bid_first(GameState& game);
void thou_bid_second(GameState& game);
void thou_bid_click(GameState& game, int x, int y);
void thou_auction_click(GameState& game, int x, int y);
void thou_end_auction(GameState& game);
// A computer declarer's contract from its final bid and its eight-card limit: at least the
// bid, and never a jump past the barrel point that its total cannot win from.
int thou_contract_for(const GameState& game, int player);
void thou_give_card(GameState& game, int giver, int suit, int kind, int which);
void thou_talon_click(GameState& game, int x, int y, int phase);
void thou_contract_click(GameState& game, int x, int y);

// --- trick play ------------------------------------------------------------------------------
void thou_play_trick(GameState& game, int x, int y);
void thou_card_click(GameState& game, int follow, int x, int y);
void thou_announce_marriage(GameState& game, int player, int suit);
void thou_remove_played_card(GameState& game, int player, int suit, int kind);
// The left edge of the human's card j of suit s in the hand row.
int thou_human_card_x(int j, int suit);

// --- computer --------------------------------------------------------------------------------
void thou_choose_lead(GameState& game, int player);
void thou_rate_lead(GameState& game, int player, int step, int suit, int c, int l);
void thou_choose_follow(GameState& game, int player);
inline constexpr int kThouLeadRows = 63;
inline constexpr int kThouFollowRows = 116;
extern const int kThouLeadTable[kThouLeadRows][2];
extern const int kThouFollowTable[kThouFollowRows][3];

// --- scoring ---------------------------------------------------------------------------------
void thou_end_deal(GameState& game);
void thou_distribute(GameState& game);
void thou_restart_match(GameState& game);

// --- drawing ---------------------------------------------------------------------------------
void thou_draw_hand(GameState& game, int player, int n);
// Clears the sheet of a won game for the next one.
void thou_clear_won_game(GameState& game);
// A player's name beside its hand.
void thou_draw_name(GameState& game, int player);
void thou_draw_bids(GameState& game);
void thou_draw_dealer_marker(GameState& game, int dealer);
void thou_draw_barrel_marks(GameState& game, int player, int count);
void thou_draw_turn_marker(GameState& game, int on);
// The score sheet with its first `rows` deals (the last 28 of them when there are more);
// `scoring` as the deal is scored, with its sound and the wait over a won game, which a
// repaint leaves out.
void thou_draw_sheet(GameState& game, int rows, bool scoring);
// What the last scoring noted beside the sheet: its notices and barrel pictures.
void thou_draw_sheet_notes(GameState& game);
// The barrel picture on the sheet, crossed when the player fell off the barrel.
void thou_draw_barrel_picture(GameState& game, int p, bool crossed);
void thou_redraw(GameState& game);
// Whether the score sheet is what the table shows (a deal scored, or being scored).
bool thou_sheet_up(const GameState& game);
void thou_prompt(GameState& game, int code);

// --- click handler, menus and settings ---------------------------------------------------------
void thou_click(GameState& game, int x, int y);
void thou_sheet_click(GameState& game, int x, int y);
void thou_set_mode(GameState& game, int mode);
// Wires Distribute, the play modes and Setup of the Thousand menu bar, and makes the settings
// panel.
void thou_wire_menu(TForm1& form);
// Reads the settings panel's choices (Close settings).
void thou_apply_settings(GameState& game, int barrel_point, bool win_without_barrel,
                         bool two_concessions);

// --- save file -------------------------------------------------------------------------------
inline constexpr int kThouSaveValues = 275;
SaveResult thou_save_game(GameState& game, const std::string& path);
SaveResult thou_load_game(GameState& game, const std::string& path);
