// The drawing layer: pictures by id, the felt, cards, texts, digit strips.
// Coordinates are those of the 800 x 592 layout; the poker offsets are added here.
#pragma once
#include <string>

struct GameState;

void draw_picture(GameState& game, int id, int x, int y, int extra);
void draw_game_picture(GameState& game, int code, int x, int y);
void draw_card(GameState& game, int x, int y, int card);
void erase_rect(GameState& game, int y1, int y2, int x1, int x2);
void draw_text(GameState& game, int x, int y, const char* text, int colour, int size_step,
               int font);
void draw_number(GameState& game, int value, int strip, int x, int y, int step);

// The file of a picture id in the current game, or empty when the id has none.
std::string picture_file(const GameState& game, int id, int extra);
