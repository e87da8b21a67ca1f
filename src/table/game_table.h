// How a game plugs into the shell: one entry per game id, filled at start-up.
#pragma once
#include <string>

struct GameState;
class TForm1;
namespace plat {
class MenuBar;
}

// What a save writer or reader reports back to the shell.
struct SaveResult {
  bool ok = true;
  std::string message; // why it failed, for the player
  static SaveResult success() { return {}; }
  static SaveResult failure(std::string why) { return {false, std::move(why)}; }
};

// Every hook may be left empty; the shell then skips that step.
struct GameEntry {
  // A game whose play is not built yet registers what the shell and the drawing layer look up
  // (menu bar, prompt texts, pictures) with `playable` false; the shell then shows a notice
  // when it is chosen.
  bool playable = true;
  const char* menu_bar = nullptr; // name of the game's menu bar, e.g. "MainMenu7"
  int click_dy = 10;              // added to a click's y before the game sees it

  // --- what the shell and the drawing layer look up instead of asking which game it is ---
  // 0 a card table; 1 the Hold'em and Omaha poker table (tactic slider, bet slider, stake
  // buttons, tournaments); 2 the Draw Poker table. The help pages ask it.
  int table_kind = 0;
  // Fills the game's menu bar (the shell makes the bar and wires the items every bar shares,
  // found by name: see table/menus.h). Games sharing a bar fill it once.
  void (*build_menu)(plat::MenuBar& bar) = nullptr;
  // The launch values of a fresh start that precede the game's own start: opponent name,
  // trump and the fields a fresh launch clears.
  void (*launch_values)(GameState& game) = nullptr;
  // Writes prompt code 1 right after the fresh start.
  bool prompt_after_enter = false;
  // The game's menu bar goes up only after its automatic save was read.
  bool menu_after_restore = false;
  // The table is repainted after a named restore.
  bool repaint_after_restore = true;
  // Hides the game's own controls when the game is left.
  void (*leave)(GameState& game) = nullptr;
  // The prompt line: the band the prompt erases (rows y1..y2, columns x1..x2), the game's own
  // messages (see table/prompt.h), and whether button picture 762 clears the band.
  int prompt_band[4] = {483, 530, 1, 319};
  // Free felt rows above and below the band that a message too long for it may take; the
  // prompt's erases cover them as well.
  int prompt_reach[2] = {0, 0};
  void (*prompt)(GameState& game, int code) = nullptr;
  bool button_clears_prompt = false;
  // Where the speed gauge stands (picture 747), and whether it moves with the large layout.
  bool has_gauge = false;
  int gauge_x = 0, gauge_y = 0;
  bool gauge_follows_layout = false;
  // What "Speed down" and "Sound" draw on the table.
  void (*draw_speed_marks)(GameState& game) = nullptr;
  void (*draw_sound_mark)(GameState& game, bool on) = nullptr;
  // Before a picture is drawn: the game's substitutions; false when it must not be drawn.
  bool (*place_picture)(GameState& game, int& id, int& x, int& y, int extra) = nullptr;
  // The game's own file for a picture id (it may be empty: nothing is drawn), or nullptr where
  // the shared picture table's applies.
  const char* (*picture_file)(const GameState& game, int id, int extra) = nullptr;
  // Width of a cell of the big digit strips (773, 774).
  int big_digit_width = 12;
  // Where the cards of the 32-card games put the ten: after the king (true) or between nine
  // and jack; and the game's own game-picture codes (the picture id, -1 when the shared table
  // applies, -2 when nothing is drawn).
  bool ten_after_king = false;
  int (*game_picture)(GameState& game, int code) = nullptr;
  // Texts written on the table move by this much.
  int text_dx = 0, text_dy = 0;
  // The seating needs the large table's window (the shell keeps it from shrinking).
  bool (*needs_large_table)(const GameState& game) = nullptr;
  // Before a picture's file is drawn, after the shared bookkeeping of the buttons shown: false
  // when the game drew the whole table anew in its place.
  bool (*picture_drawing)(GameState& game, int id) = nullptr;
  // How many rows of a picture of `width` at row y to draw, or 0 for all of it.
  int (*picture_rows)(GameState& game, int id, int y, const std::string& file,
                      int& width) = nullptr;
  // After a picture was drawn: the game's widgets that go with it.
  void (*picture_drawn)(GameState& game, int id) = nullptr;
  // Where a text written on the table stands in the game's layout (before text_dx, text_dy).
  void (*place_text)(const GameState& game, int& x, int& y) = nullptr;
  // Before the felt goes over the rectangle y1..y2, x1..x2: false when it must stay as it is.
  // The game may end it higher (y2), or name the row it stops at in the window (last_row).
  bool (*erasing)(GameState& game, int y1, int& y2, int x1, int x2, int& last_row) = nullptr;
  // A pause of the game's that is skipped (the tag the pause is called with).
  bool (*skips_pause)(const GameState& game, int tag) = nullptr;

  // --- the window and the launch ---
  // The speed a restored game starts at (a fresh start sets its own).
  int start_speed = 14;
  // Whether a screen this wide asks for the 1000 x 750 window at launch.
  bool (*wants_large_window)(int screen_width) = nullptr;
  // The smallest window the game's table is drawn within.
  int min_window_height = 585;
  // The help, About and name panels stay where the table's layout put them at launch;
  // otherwise the shell puts them in the small table's places.
  bool keeps_panel_places = false;
  // The start screen chose the game (before it is launched).
  void (*chosen)(GameState& game) = nullptr;
  // What to show after entering or restoring, before the table's first full drawing is done.
  void (*show_controls)(GameState& game) = nullptr;
  // After a fresh start or a restore has drawn the table.
  void (*launched)(GameState& game) = nullptr;
  // What to hide when the table gives way: leaving the game, or opening its options page. The
  // program's quit keeps them as they are for the save it writes.
  void (*stow_controls)(GameState& game) = nullptr;
  // The shell's full redraw goes before the game's repaint (a restore, the window's paint):
  // the table laid out for the window, its options page kept, the felt erased. Otherwise the
  // game's repaint is the whole redraw.
  bool full_redraw = false;
  // Lays the table out again for the window before a full redraw (its offsets, panels and
  // seat spacing after the window's size changed).
  void (*lay_out)(GameState& game) = nullptr;
  // Fits the table's spacing to the window; a small window on a screen wider than
  // `screen_limit` keeps the small table's spacing.
  void (*fit_to_window)(GameState& game, int screen_limit) = nullptr;
  // The window's size changed: the table's widgets follow it, and with `lay_again` the table
  // is drawn anew. Left empty, the game's table keeps its 800 x 585 window.
  void (*resized)(GameState& game, bool lay_again) = nullptr;
  // After the window's paint has redrawn the table: what the game lays over it.
  void (*painted)(GameState& game) = nullptr;

  // The game's fresh start, run after the shell has set the game's menu bar and the shell's
  // own fields of the launch. It clears the game's own fields that a fresh launch clears and
  // calls the game's start routine(s), which set game_speed and session_on.
  // `game.launch_declined` is 1 when the player turned the restore offer down.
  void (*enter)(GameState& game) = nullptr;
  void (*click)(GameState& game, int x, int y) = nullptr;
  // The game's own mark of a step that runs (its menus wait for it); table_click sets it for the
  // length of every click.
  int GameState::*step_flag = nullptr;
  // The game's own full repaint. With full_redraw the shell has already erased the table.
  void (*repaint)(GameState& game) = nullptr;
  // "New game" on the table.
  void (*new_game)(GameState& game) = nullptr;
  // Writers write the whole file to `path`; the shell makes the write atomic (the path is a
  // temporary file that the shell renames over the real one when the writer succeeds).
  // Readers check the whole file before they change the game; on failure the shell shows
  // `message` and the game stays as it was.
  SaveResult (*save)(GameState& game, const std::string& path) = nullptr;
  SaveResult (*load)(GameState& game, const std::string& path) = nullptr;
  // The one check of the game's whole state: every card in exactly one place, hand sizes for
  // the phase, phase and flags that play reaches together, totals equal to their rows, money
  // conserved. Returns why the state is unsound, or an empty text. The reader refuses a file
  // whose parsed state fails it, and the play-throughs and the readers' mutation tests run it
  // after every step, so whatever play can reach passes it.
  std::string (*check_state)(const GameState& game) = nullptr;
  // The computer players' names the game shows (opponent_name, opponent_name2). Its saved
  // files do not hold them, so a restore sets them; left empty, "Zod " and "Rur ".
  const char* opponent_name = nullptr;
  const char* opponent_name2 = nullptr;
  // A name the game writes a file of its own under, which a named save must not take.
  const char* reserved_save_name = nullptr;
  // Wires the game's own menu items (modes, settings, help) and panels on the form once.
  void (*wire_menu)(TForm1& form) = nullptr;

  // Runs once in the start-up sequence (the poker table's default session, Thousand's
  // concession setting, ...).
  void (*startup)(GameState& game) = nullptr;
  // After a restore from the automatic save, before the table is redrawn (poker: seats the
  // opponents).
  void (*after_restore)(GameState& game) = nullptr;
  // A repaint while table_request asks for a new session starts it (and deals).
  void (*new_session)(GameState& game) = nullptr;
  // The options screen ("Setup"), drawn whole; and a click while it is shown, told the
  // largest table the screen allows (left empty, the game's own click takes it).
  void (*options_screen)(GameState& game) = nullptr;
  void (*options_click)(GameState& game, int x, int y, int max_seats) = nullptr;
  // The frame round the stake button of the current big blind, and the texts of the
  // tactic slider.
  void (*draw_stake_selector)(GameState& game, int colour) = nullptr;
  // "New game" while a tournament runs restarts the tournament first.
  void (*tournament_restart)(GameState& game) = nullptr;
};

void register_game(int game_id, const GameEntry& entry);
// Takes a game out of the table again (tests that plug in a game of their own).
void unregister_game(int game_id);
// The entry of a game that can be played; nullptr when the game has not been plugged in or
// is not playable yet.
const GameEntry* game_entry(int game_id);
// The entry of any registered game, playable or not (menus, prompt line, picture rules).
const GameEntry* game_info(int game_id);

// A click on the table of the game in game_id (y as the window gives it; the game's offset is
// added). Dropped while another click or step of the game waits in a pause: run inside that
// step it would deal, bid or play on the state half way through the step.
void table_click(GameState& game, int x, int y);

// Registers every game that exists (src/app/registry).
void register_all_games();
