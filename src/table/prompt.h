// The prompt line of the trick games (the body of TForm1::nadp).
#pragma once

struct GameState;

// Repaints the prompt band with the felt and writes the current game's message for `code`.
void write_prompt(GameState& game, int code);
