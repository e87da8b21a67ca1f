// The prompt line of the trick games (the body of TForm1::nadp): one band at the bottom left of
// the table that tells the human what to do next and announces declarations, exchanges and
// bids. The band is the shell's; each game writes its own messages (its entry's `prompt`).
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

struct GameState;

// Repaints the prompt band with the felt and writes the current game's message for `code`.
void write_prompt(GameState& game, int code);
// A repaint writes the last message again (nothing before the first one).
void rewrite_prompt(GameState& game);
// Covers the band with the felt, with the rows a long message may have taken beside it.
void erase_prompt_band(GameState& game);

// The message is written as one text, wrapped within the band as large as the band holds it,
// light on a dark plate. The drawing log keeps the lines as the game asked for them; this is how
// the last message was shown (no lines when it had no text).
struct PromptShownLine {
  int x, y; // top-left corner of the line on the canvas
  std::string text;
};
struct PromptShown {
  std::string face;
  int points = 0;
  int colour = 0; // text colour code
  std::vector<PromptShownLine> lines;
  int plate_top = 0, plate_bottom = 0; // the rows of the plate behind them
};
const PromptShown& prompt_shown();

// --- for the games' prompt texts ----------------------------------------------------------
struct PromptLine {
  int x, y;
  const char* text;
};
// Writes a prompt text in the prompt line's colour and face.
void prompt_write(GameState& game, int x, int y, const std::string& text);
void prompt_write(GameState& game, std::initializer_list<PromptLine> lines);
// True in the two modes where the computer plays the human's hand.
bool prompt_demo_or_test(const GameState& game);
// Code 1 in those modes: the notice that the computer plays instead of the human.
void prompt_demo_notice(GameState& game, int code);
// A name stored in a fixed buffer, up to its terminator.
std::string stored_name(const char* stored, size_t size);
