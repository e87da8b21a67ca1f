// How a game plugs into the shell: one entry per game id, filled at start-up.
#pragma once
#include <string>

struct GameState;
class TForm1;

// What a save writer or reader reports back to the shell.
struct SaveResult {
  bool ok = true;
  std::string message; // why it failed, for the player
  static SaveResult success() { return {}; }
  static SaveResult failure(std::string why) { return {false, std::move(why)}; }
};

// Every hook may be left empty; the shell then skips that step. Hooks marked "poker" are
// only called for the poker table games (ids 1 to 3).
struct GameEntry {
  const char* menu_bar = nullptr; // name of the game's menu bar, e.g. "MainMenu7"
  int click_dy = 10;              // added to a click's y before the game sees it
  // The game's fresh start, run after the shell has set the game's menu bar and the shell's
  // own fields of the launch. It clears the game's own fields that a fresh launch clears and
  // calls the game's start routine(s), which set game_speed and session_on.
  // `game.launch_declined` is 1 when the player turned the restore offer down.
  void (*enter)(GameState& game) = nullptr;
  void (*click)(GameState& game, int x, int y) = nullptr;
  // The game's own full repaint. For the poker games the shell has already erased the table.
  void (*repaint)(GameState& game) = nullptr;
  // "New game" on the table.
  void (*new_game)(GameState& game) = nullptr;
  // Writers write the whole file to `path`; the shell makes the write atomic (the path is a
  // temporary file that the shell renames over the real one when the writer succeeds).
  // Readers check the whole file before they change the game; on failure the shell shows
  // `message` and the game stays as it was.
  SaveResult (*save)(GameState& game, const std::string& path) = nullptr;
  SaveResult (*load)(GameState& game, const std::string& path) = nullptr;
  // Wires the game's own menu items (modes, settings, help) and panels on the form once.
  void (*wire_menu)(TForm1& form) = nullptr;

  // Runs once in the start-up sequence (the poker table's default session, Thousand's
  // concession setting, ...).
  void (*startup)(GameState& game) = nullptr;
  // After a restore from the automatic save, before the table is redrawn (poker: seats the
  // opponents).
  void (*after_restore)(GameState& game) = nullptr;
  // Poker: a repaint while table_request asks for a new session starts it (and deals).
  void (*new_session)(GameState& game) = nullptr;
  // Poker: the options screen ("Setup"), drawn whole; and a click while it is shown, told the
  // largest table the screen allows.
  void (*options_screen)(GameState& game) = nullptr;
  void (*options_click)(GameState& game, int x, int y, int max_seats) = nullptr;
  // Poker: the frame round the stake button of the current big blind, and the texts of the
  // tactic slider.
  void (*draw_stake_selector)(GameState& game, int colour) = nullptr;
  // "New game" while a tournament runs restarts the tournament first.
  void (*tournament_restart)(GameState& game) = nullptr;
};

void register_game(int game_id, const GameEntry& entry);
// Takes a game out of the table again (tests that plug in a game of their own).
void unregister_game(int game_id);
// nullptr when the game has not been plugged in.
const GameEntry* game_entry(int game_id);

// Registers every game that exists (src/app/registry).
void register_all_games();
