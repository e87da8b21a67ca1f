// Piquet: how it plugs into the shell.
#pragma once

struct GameEntry;
struct GameState;

// Registers the game in the shell's game table (a game not playable yet registers only what
// the shell looks up, and the shell shows a notice when it is chosen).
void piquet_register();
// What the shell and the drawing layer look up for this game: menu bar, launch values, prompt
// texts, the speed and sound marks, the gauge and the game's picture rules.
void piquet_shell_entry(GameEntry& entry);
// The prompt line's messages.
void piquet_prompt(GameState& game, int code);
