// The start screen: title picture, table-size strip and the click areas of the nine games.
#pragma once

struct GameState;

struct StartArea {
  int game_id;
  const char* caption; // the window caption while the game is played
};

// The game area under a click on the start screen, or nullptr.
const StartArea* start_screen_area(int x, int y);
// The window caption while the game is played ("" for an unknown id).
const char* game_caption(int game_id);
// The table size chosen by a click at x on the strip (80 < x < 680).
int table_size_at(int x);
bool on_table_size_strip(int x, int y);
bool on_quit_area(int x, int y);

// Draws the strip and the marker of the current table size.
void draw_table_size_strip(GameState& game);

// Shows the start screen with its menu bar and widgets.
void show_start_screen(GameState& game);
