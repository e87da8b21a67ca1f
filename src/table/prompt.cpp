#include "table/prompt.h"

#include <cstring>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"

void prompt_write(GameState& game, int x, int y, const std::string& text) {
  draw_text(game, x, y, text.c_str(), 7, -7, 1);
}

void prompt_write(GameState& game, std::initializer_list<PromptLine> lines) {
  for (const PromptLine& l : lines) prompt_write(game, l.x, l.y, l.text);
}

void rewrite_prompt(GameState& game) {
  if (game.prompt_code != 0) write_prompt(game, game.prompt_code);
}

bool prompt_demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

void prompt_demo_notice(GameState& game, int code) {
  if (code != 1 || !prompt_demo_or_test(game)) return;
  prompt_write(game, 41, 505, "Computer plays instead you. Watch tacticks. Learn the Game.");
  prompt_write(game, 41, 516, "       Click mouse button to continue the game.");
}

std::string stored_name(const char* stored, size_t size) {
  return std::string(stored, strnlen(stored, size));
}

void write_prompt(GameState& game, int code) {
  game.prompt_code = code;
  const GameEntry* e = game_info(game.game_id);
  const GameEntry band_default;
  const int* band = e ? e->prompt_band : band_default.prompt_band;
  erase_rect(game, band[0], band[1], band[2], band[3]);
  // A game with messages of its own writes the demonstration notice where its messages need it.
  if (e && e->prompt)
    e->prompt(game, code);
  else
    prompt_demo_notice(game, code);
}
