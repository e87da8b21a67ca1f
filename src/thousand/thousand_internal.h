// Helpers shared by the Thousand sources.
#pragma once
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"
#include "thousand/thousand.h"

inline int thou_low(const GameState& game, int player, int suit) {
  return game.thou_suit_codes[player][suit];
}
inline int thou_count(const GameState& game, int player, int suit) {
  return game.thou_suit_codes[player][suit + 4];
}
inline bool thou_demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}
inline int thou_trick_no(const GameState& game) {
  return game.bid_limits[0];
}
// The plaque place of each player's bid (digit strip 773).
inline constexpr int kThouBidX[3] = {350, 554, 37};
inline constexpr int kThouBidY[3] = {40, 126, 340};
// Where each player's card of the current trick lies.
inline constexpr int kThouTableX[3] = {24, 111, 57};
inline constexpr int kThouTableY[3] = {131, 146, 160};

inline void thou_erase_table(GameState& game) {
  erase_rect(game, 0, 581, 0, 796);
}
// Plays a sound when sound is on and then pauses n units, whatever the sound setting.
inline void thou_sound(GameState& game, const char* name, bool async = true) {
  play_sound(game, name, async);
}
// Clears a player's packed holding.
inline void thou_clear_row(GameState& game, int player) {
  for (int& v : game.thou_suit_codes[player]) v = 0;
}
// Clears the packed holdings of all players and the played tallies.
void thou_clear_codes(GameState& game);
// The human's cards per suit, from the packed holding.
void thou_count_human_suits(GameState& game);
// The trick value of the card (suit, kind) for the current led suit and trump.
int thou_trick_value(const GameState& game, int suit, int kind);
// Puts a computer's table card (by its trick value) on the table at its place.
void thou_draw_table_card(GameState& game, int player, int id);
// The "Lead" marker beside the player who leads the trick.
void thou_draw_lead_marker(GameState& game, int player);
// Draws a number at a player's bid place.
void thou_draw_bid_number(GameState& game, int player, int value);
// A player's turn in the auction (the computer's rule; player 2 in Demo and Test).
void thou_computer_bid(GameState& game, int player);
// The shown card id of player p's table card, or 0.
int thou_table_card(const GameState& game, int player);
// The strip of lines that points at a hand (the fans after the talon).
void thou_draw_fan(GameState& game, int colour, int x1, int y1, int x2, int y2);
// Erases the whole of a fan drawn with the same ends.
void thou_erase_fan(GameState& game, int x1, int y1, int x2, int y2);
// Tells the card observer (if any) that a player puts a card on the table.
inline void thou_note_play(const GameState& game, int player, int suit, int kind) {
  if (thou_card_observer) thou_card_observer(game, player, thou_id(suit, kind));
}
// The picture that marks a play mode.
inline int thou_mode_marker(int mode) {
  return mode == MODE_DEMO ? 743 : mode == MODE_TEST ? 741 : mode == MODE_SHARPER ? 744 : 742;
}
// The declarer gives the deal up: the others score half its bid (by the menu item for the
// human, else by the computer's own judgement).
void thou_concede(GameState& game, int declarer, bool by_menu);
