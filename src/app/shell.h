// The table shell: start-up, launching and leaving games, repaint, saves, the small menu
// commands and the mouse dispatcher. The form's handlers (sdimain.cpp) call these.
#pragma once
#include <string>

#include "table/start_screen.h"

struct GameState;

// --- start-up, launch, new game ---------------------------------------------------------
// Fills the lobby's control tables, the start values and the window, then shows the start
// screen. Runs once, at the form's first showing.
void startup_sequence(GameState& game);
// Switches from the start screen to the game in game_id: offers its automatic save, else
// starts it fresh.
void launch_game(GameState& game);
// The fresh start of the game in game_id: its launch values, its menu bar and its start.
void enter_game(GameState& game);
// "New game" for the game on the table.
void restart_game(GameState& game);

// --- repaint and layout ---------------------------------------------------------------
// The full redraw of the current game or of the start screen, after a layout pass when the
// window's size changed.
void redraw_game(GameState& game);
// The form's logical repaint (raised from the event loop when a repaint is wanted).
void paint_table(GameState& game);
// The form's size changed.
void resize_table(GameState& game);
// The 1000 x 750 window a table asks for on a wide screen.
void use_large_layout(GameState& game);

// --- the mouse ------------------------------------------------------------------------
void dispatch_click(GameState& game, int x, int y);

// --- saves and leaving ------------------------------------------------------------------
// Opens the Restore (true) or Save panel.
void open_name_panel(GameState& game, bool restore);
void named_save(GameState& game);
void named_restore(GameState& game);
// Closing the window; "Exit current game"; "Quit Kelvaro".
void close_program(GameState& game);
void exit_current_game(GameState& game);
void quit_program(GameState& game);

// --- small commands -------------------------------------------------------------------
void speed_up(GameState& game);
void speed_down(GameState& game);
void toggle_sound(GameState& game);
// The start screen's name box changed.
void set_player_name(GameState& game, const std::string& text);
void open_setup(GameState& game);
void open_mail_link();
