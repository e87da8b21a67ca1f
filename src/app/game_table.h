// How a game plugs into the shell: one entry per game id, filled at start-up.
#pragma once
#include <string>

struct GameState;
class TForm1;

// What a save writer or reader reports back to the shell.
struct SaveResult {
  bool ok = true;
  std::string message;  // why it failed, for the player
  static SaveResult success() { return {}; }
  static SaveResult failure(std::string why) { return {false, std::move(why)}; }
};

struct GameEntry {
  const char* menu_bar = nullptr;   // name of the game's menu bar, e.g. "MainMenu7"
  int click_dy = 10;                // added to a click's y before the game sees it
  // The game's part of enter_game when no automatic save is restored.
  void (*enter)(GameState& game) = nullptr;
  void (*click)(GameState& game, int x, int y) = nullptr;
  void (*repaint)(GameState& game) = nullptr;
  void (*new_game)(GameState& game) = nullptr;
  // Writers write the whole file to `path`; the shell makes the write atomic.
  // Readers check the whole file before they change the game.
  SaveResult (*save)(GameState& game, const std::string& path) = nullptr;
  SaveResult (*load)(GameState& game, const std::string& path) = nullptr;
  // Wires the game's own menu items (modes, settings, help) on the form once.
  void (*wire_menu)(TForm1& form) = nullptr;
};

void register_game(int game_id, const GameEntry& entry);
// nullptr when the game has not been plugged in.
const GameEntry* game_entry(int game_id);

// Registers every game that exists (src/app/registry).
void register_all_games();
