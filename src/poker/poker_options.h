// What the "GAME OPTIONS" pages of the two poker tables share: the white page with its
// captions, frames and opponent descriptions, the 2 x 2 button groups and their click areas,
// the opponents group and the correction of stakes that are not offered.
#pragma once
#include <initializer_list>

struct GameState;

// Strictly inside lo..hi.
bool options_inside(int v, int lo, int hi);
bool options_one_of(int v, std::initializer_list<int> list);

// The static page; `draw_poker` chooses Draw Poker's captions, else those of the Hold'em
// table by its betting structure.
void options_static_page(GameState& game, bool draw_poker);
// One button of a group: its highlight box (colour 4 for the current value, else `other`),
// picture 739, and the value unless `show_value` is false.
void options_button(GameState& game, bool current, int other, int box_x, int box_y, int value,
                    int vx, int vy, bool show_value);
// The minimum and maximum groups from the choices, the opponents group from the roster.
void options_minimum_group(GameState& game);
void options_maximum_group(GameState& game);
void options_opponents_group(GameState& game);
// A stake or cap that is not offered becomes the largest choice when above it, else the
// smallest.
void options_correct_stakes(GameState& game);

// Button i (0..3) of a group hit by the click, or -1.
int options_minimum_hit(int x, int y);
int options_maximum_hit(int x, int y);
int options_players_hit(int x, int y);
int options_cash_hit(int x, int y);
// Opponent k (0..11) hit by the click, or -1.
int options_opponent_hit(int x, int y);
bool options_ok_hit(int x, int y);

// The roster the page chooses: how many opponents are chosen, the opponent (0 to 11) seated at
// computer seat s (-1 when the seat is empty or holds somebody the page does not list), and the
// seat below `seats` where opponent k sits (-1 when none).
int options_selected_count(const GameState& game);
int options_seated_opponent(const GameState& game, int s);
int options_seat_of(const GameState& game, int k, int seats);
// A seat keeps its player's name while he sits out (short of chips): the opponent named at
// computer seat s whether he plays or sits out (-1 for an empty chair), and the seat below
// `seats` that holds opponent k so (-1 when none).
int options_named_opponent(const GameState& game, int s);
int options_named_seat(const GameState& game, int k, int seats);
// An empty chair keeps no name and no chips: a seat that is out holds a player only while he
// is chosen and has no other seat below `seats`; any other is emptied. A player sitting out
// keeps his chips there until a new game.
void options_clear_empty_chairs(GameState& game, int seats);
