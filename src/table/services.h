// Pauses, random numbers, conversions, card slots and packed suit codes.
#pragma once

struct GameState;

void pause(GameState& game, int units, int tag);
void pause_long(GameState& game);
// Shows what the table holds now, without waiting: the player's own move reaches the screen
// before the computer players reckon theirs.
void show_table(GameState& game);
void seed_random(long seed);
int pick_random(int n);
long parse_long(const char* text);

// The fastest speed the speed controls reach: below 500 a step adds a fifth, so 499 goes to
// 598. A reader accepts every speed from 1 up to this.
constexpr int kHighestSpeed = 598;

// One step faster or slower, as every game's speed control and the menu's F5/F6 count.
int faster_speed(int speed);
int slower_speed(int speed);

int get_seat_card(const GameState& game, int seat, int slot);
void set_seat_card(GameState& game, int seat, int code, int slot);
int get_hand_card(const GameState& game, int slot);
void set_hand_card(GameState& game, int code, int slot);
int get_deck_card(const GameState& game, int slot);
void set_deck_card(GameState& game, int code, int slot);
int get_pile_card(const GameState& game, int slot);

int find_suit_rank(const GameState& game, int from, int to, int step, int low_code, int high_code);

// Plays a .wav from the working folder when sound is on; the result goes to sound_result.
void play_sound(GameState& game, const char* name, bool async);
void stop_sound(GameState& game);
