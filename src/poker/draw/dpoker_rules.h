// Draw Poker's rules: seating, the deal, the betting rounds, the draw and the showdown.
#pragma once

struct GameState;

inline constexpr int DPOKER_HUMAN = 5;
inline constexpr int DPOKER_SEATS = 6;

void dpoker_new_game(GameState& game);
void dpoker_seat_players(GameState& game);
void dpoker_reset_hand(GameState& game);
void dpoker_deal(GameState& game);
void dpoker_sort_hands(GameState& game, int from, int to);
void dpoker_sort_human_hand(GameState& game);
void dpoker_sort_all_hands(GameState& game);
int dpoker_last_raiser(const GameState& game);

// `to_act` of a seat that has acted and since faces an all-in short of a full raise: it owes
// the difference and may call or fold, but the betting is not reopened for it.
inline constexpr int kCallOrFold = 2;

void dpoker_betting_round(GameState& game, int phase);
// Who has to answer the raise `seat` just made over the highest stake `top_before`.
void dpoker_answer_raise(GameState& game, int seat, int top_before);

// What the table held just before a seat acted, handed to the action watcher (tests watch
// every action through it).
struct DpokerBeforeAction {
  int to_act[6];
  int round_bets[6];
  int top;
};
DpokerBeforeAction dpoker_before_action(const GameState& game);
extern void (*dpoker_action_observer)(const GameState& game, int seat,
                                      const DpokerBeforeAction& before);
inline void dpoker_acted(const GameState& game, int seat, const DpokerBeforeAction& before) {
  if (dpoker_action_observer) dpoker_action_observer(game, seat, before);
}
void dpoker_computer_open(GameState& game, int seat, int y, int x, int phase, int prev);
void dpoker_check_or_call(GameState& game, int seat, int y, int x);
void dpoker_fold_or_call(GameState& game, int seat, int y, int x);
void dpoker_fold_or_call_late(GameState& game, int seat, int y, int x);

// Clears every analyser field of one hand and scores its five cards.
void dpoker_score_hand(GameState& game, int hand, int phase);
void dpoker_start_draw(GameState& game);
void dpoker_toggle_discard(GameState& game, int index);
void dpoker_human_draw(GameState& game);
void dpoker_draw_without_human(GameState& game);
void dpoker_keep_high_cards(GameState& game, int count, int total);
void dpoker_computer_draw(GameState& game, int seat);
void dpoker_go_showdown(GameState& game);
void dpoker_showdown(GameState& game);

// The human's buttons in a betting round and the flow of the hand they start (the clicks of
// the check/call, fold and raise buttons).
void dpoker_human_check_or_call(GameState& game);
void dpoker_human_fold(GameState& game);
void dpoker_human_raise(GameState& game);
// No computer seat plans a bet in the round of `phase` (below 2 the first round).
bool dpoker_no_computer_plan(const GameState& game, int phase);
void dpoker_next_hand(GameState& game);
bool dpoker_marked(const GameState& game, int hand, int card);
