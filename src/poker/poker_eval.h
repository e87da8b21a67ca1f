// Candidate five-card hands of Texas Hold'em and Omaha, the evaluation of a street, and the
// card sorts that put rows into the order the analysers want.
#pragma once
#include "state/codes.h"

struct GameState;

// Which cards poker_sort_cards sorts: the board in card_slots, or the seats' own rows
// (their candidate hands in mode 0, the first hole cards of seat_cards otherwise).
enum PokerSortStore { SORT_CARD_SLOTS = 0, SORT_SEAT_ROWS = 1 };

// Selection sort to descending order by rank or by whole card code: for k = 0..n-1 the
// first card with the smallest key among the first n - k changes place with card n-k-1.
void poker_sort_row(SuitRank* cards, int n, bool by_code);

void holdem_build_combos(GameState& game);
// Evaluates every complete candidate of every seat in the hand on the current street,
// raising best_scores; the first call after card_slots 10..59 were emptied records each
// seat's best five there. Does nothing pre-flop.
void holdem_evaluate_all(GameState& game);

void poker_load_eval_cards(GameState& game, int from, int to);
void poker_sort_cards(GameState& game, int from, int to, PokerSortStore store, int mode, int combo);
// Draw Poker hands sort by its own routines: the human by rank, the seats by whole code.
void poker_sort_human_cards(GameState& game);
void poker_sort_seat_cards(GameState& game);
void holdem_sort_combo(GameState& game, int combo);
void holdem_sort_all_combos(GameState& game, int combo);
int holdem_combo_card_value(const GameState& game, int card, int combo);
int holdem_seat_combo_card_value(const GameState& game, int seat, int card, int combo);

// Analysis of a seat's row as loaded (its best five on later streets, its hole cards
// pre-flop) into pairs, straights and flushes: the human as hand 9, a computer seat as s.
void holdem_analyse_human(GameState& game);
void holdem_analyse_seat_row(GameState& game, int seat);
// The showdown's final evaluation: loads the recorded best five of the human and of every
// computer seat in the hand and analyses them.
void holdem_evaluate_best_fives(GameState& game);
