// Gin Rummy: the human (side 1, analysis row 5) against the computer "Zod " (side 0, row 0).
#pragma once
#include <cstdint>
#include <string>

#include "table/game_table.h"
#include "state/codes.h"

struct GameState;

// Plugs Gin Rummy into the shell's game table.
void gin_register();
// What the shell and the drawing layer look up for Gin Rummy: menu bar, launch values, the
// speed and sound marks, the gauge and the picture substitutions.
void gin_shell_entry(GameEntry& entry);

// --- cards -------------------------------------------------------------------------------
// Card code suit x 13 + rank, rank 0 the ace (low only) .. 12 the king; -14 an empty slot.
inline int gin_rank(int code) {
  return code < 0 ? -1 : code % 13;
}
inline int gin_suit(int code) {
  return code < 0 ? -1 : code / 13;
}
// Points a card counts: ace 1 .. nine 9, ten to king 10; nothing for an empty slot.
// --- the rules' numbers (the help pages state them too) ------------------------------------
inline constexpr int kGinHandCards = 10;
inline constexpr int kGinKnockLimit = 10;    // the most deadwood a knock may keep
inline constexpr int kGinFaceCardValue = 10; // ten to king count 10 as deadwood
inline constexpr int kGinBonus = 25;         // for gin, and for an undercut
inline constexpr int kGinGameTarget = 100;
inline constexpr int kGinGameBonus = 100;
inline constexpr int kGinHandBonus = 25; // for each hand the game's winner won more
inline constexpr int kGinMatchTarget = 500;

inline int gin_card_value(int code) {
  if (code < 0) return 0;
  int r = code % 13;
  return r <= 8 ? r + 1 : kGinFaceCardValue;
}
inline int gin_slot_code(const SuitRank& s) {
  return (s.suit < 0 || s.rank < 0) ? -14 : s.suit * 13 + s.rank;
}
inline SuitRank gin_slot_of(int code) {
  return code < 0 ? SuitRank{} : SuitRank{code / 13, code % 13};
}

// The card row of an analysis row: 0 the computer's hand, 5 the human's, 2..4 work rows.
SuitRank* gin_cards(GameState& game, int row);
// The history slot of the current hand (the per-hand lists hold 50 hands).
int gin_hand_slot(const GameState& game);
// The card at the top of the discard pile (pile slot 0 while the draw count is 0).
int gin_pile_top(const GameState& game);

// --- state and deal ----------------------------------------------------------------------
void gin_enter(GameState& game);
void gin_start(GameState& game);
void gin_next_hand(GameState& game);
void gin_reset_hand(GameState& game);
void gin_deal(GameState& game);
void gin_build_stock(GameState& game, int from);
void gin_count_draw(GameState& game);
// Draws the stock as card backs.
void gin_draw_stock(GameState& game);
// Erases the human's hand area and draws its n cards (slot 0 rightmost).
void gin_draw_human_hand(GameState& game, int n, bool with_pauses);

// --- turn flow ---------------------------------------------------------------------------
void gin_click(GameState& game, int x, int y);

// --- meld analysis -----------------------------------------------------------------------
void gin_analyse_melds(GameState& game, int count, int row);
void gin_find_runs(GameState& game, int row, int count);
void gin_find_sets(GameState& game, int row, int count);
void gin_sort_seat_by_code(GameState& game, int count, int seat);
void gin_sort_hand_by_code(GameState& game, int count);
void gin_sort_seat_by_rank(GameState& game, int count, int seat);
void gin_sort_hand_by_rank(GameState& game, int count);
void gin_reanalyse_hand(GameState& game, int side, int count);
void gin_best_melds(GameState& game, int side);
// Clears a side's meld-table rows (side 0 computer, 1 human).
void gin_clear_meld_rows(GameState& game, int side);

// --- knock, overlaps, deadwood, lay-off --------------------------------------------------
void gin_evaluate_knock(GameState& game, int side, int count);
void gin_resolve_overlaps(GameState& game, int side, int count);
int gin_count_deadwood(GameState& game, int n);

// --- the arrangement a knock is scored with ----------------------------------------------
// Cards as a 52-bit set, bit `code` for each card.
struct GinMeld {
  uint64_t cards = 0;
  bool run = false; // a run in a suit, else three or four of a rank
};
struct GinArrangement {
  GinMeld meld[4];
  int melds = 0;
  uint64_t laid_off = 0; // the defender's cards laid off onto the knocker's melds
  int deadwood = 0;      // what is left unmatched (and, for a defender, not laid off)
};
struct GinKnockArrangements {
  GinArrangement knocker, defender;
};
// The first `count` cards of an analysis row as a card set.
uint64_t gin_hand_cards(GameState& game, int row, int count);
// The melds that leave the least deadwood, over every choice of sets and runs.
GinArrangement gin_best_arrangement(uint64_t hand);
// The defender's melds and lay-off onto the knocker's melds that leave it the least deadwood.
GinArrangement gin_defender_arrangement(uint64_t hand, const GinArrangement& knocker);
// Both sides' arrangements for a standing knock.
GinKnockArrangements gin_knock_arrangements(uint64_t knocker_hand, uint64_t defender_hand);
// Makes a side's marks and best list show the arrangement (laid-off cards with set mark 9).
void gin_apply_arrangement(GameState& game, int side, const GinArrangement& a);
// Settles a standing knock: both sides' arrangements into their marks, and the deadwood counted.
int gin_settle_knock(GameState& game, int knocker_side);
// Adds (+1) or removes (-1) the low-card bonus on the set marks of a row's first n cards.
void gin_low_card_bonus(GameState& game, int row, int n, int delta);

// --- computer ----------------------------------------------------------------------------
void gin_computer_turn(GameState& game);

// --- scoring -----------------------------------------------------------------------------
// Scores the current hand after a standing knock by `knocker_side` and returns the kind.
int gin_score_hand(GameState& game, int knocker_side);
void gin_show_hand_result(GameState& game, int kind);
// The points each side laid off in the shown hand, from its cards marked as laid off.
void gin_count_laid_off(GameState& game);
void gin_check_game_end(GameState& game);
void gin_check_match_end(GameState& game);
void gin_draw_scores(GameState& game);
// The game and match end texts of a shown result.
void gin_draw_game_texts(GameState& game);
void gin_continue_bookkeeping(GameState& game);

// Game end figures for the current hand, from the game totals plus the hand's points
// (or, with `credited`, from totals that already include them).
struct GinGameEnd {
  int total[2];        // game totals including this hand
  bool ended;          // a side reached 100
  int winner;          // side of the winner when ended
  int game_score[2];   // the game scores (loser 0) when ended
  int match_points[2]; // earlier game totals plus this game's score
};
GinGameEnd gin_game_end(const GameState& game, bool credited);
// Result kind of a shown hand, read back from its deadwood and points (0 when none fits);
// `preferred` is taken when it fits the numbers.
int gin_kind_from_history(const GameState& game, int preferred = 0);

// --- drawing -----------------------------------------------------------------------------
void gin_redraw(GameState& game);
void gin_show_analysis(GameState& game, int flag);
// The prompt line that belongs to the state of the hand: the up-card offer, the draw, or the
// discard; nothing while a result is shown. The repaint draws it again.
void gin_write_prompt(GameState& game);
// Erases the prompt line's rows.
void gin_erase_prompt(GameState& game);

// --- save file ---------------------------------------------------------------------------
inline constexpr int kGinSaveValues = 1089;
// Values written after them: the kind of the hand result (0 none, 1..6). Files without them
// still read; the kind is then worked out from the scores.
inline constexpr int kGinSaveTail = 1;
SaveResult gin_save_game(GameState& game, const std::string& path);
SaveResult gin_load_game(GameState& game, const std::string& path);
// Checks that the live cards (both hands, the pile, the stock) are the 52 cards once each, and
// that neither side holds an eleventh card it did not draw. Returns an empty text when they
// are, else what is wrong.
std::string gin_check_cards(const GameState& game);
// Checks that every value lies in the range play and the file use, before anything indexes
// or adds with it.
std::string gin_check_values(const GameState& game);
// The one check of the whole state between clicks: the values, the cards, the phase with its
// flags and the scores. Empty when the state is one play reaches.
std::string gin_check_state(const GameState& game);
