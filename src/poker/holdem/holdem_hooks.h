// The moments of the Hold'em and Omaha table that something played above it takes part in: the
// table calls each hook at its moment and skips one left empty. The table knows nothing of who
// fills them; a tournament does, in its registration, and plays the table through them.
#pragma once

struct GameState;
class TForm1;
namespace plat {
class MenuBar;
}

struct HoldemHooks {
  // --- the menu bar ---
  // Adds menus of its own to the table's bar, after Options and before Help.
  void (*build_menu)(plat::MenuBar& bar) = nullptr;
  // Wires the items it added, once the form is made.
  void (*wire_menu)(TForm1& form) = nullptr;
  // The table opens: the items offered are turned on or off for the screen it stands on.
  void (*table_opened)(GameState& game) = nullptr;
  // After every click on the table, once the table's own steps are done.
  void (*after_click)(GameState& game) = nullptr;
  // "New game" while tournament_on, before the table starts its new game.
  void (*new_game)(GameState& game) = nullptr;

  // --- the hands ---
  // While tournament_on: the chips every seat sits down with (else the cash table's starting
  // cash).
  int (*seat_stake)(const GameState& game) = nullptr;
  // A hand about to be dealt: its seats are reset, its blinds not yet posted (they may be set).
  void (*hand_starting)(GameState& game) = nullptr;
  // The next-hand click found the human without chips and the table has shown its notice:
  // true when the click ends there (no hand is dealt and the table leaves the seats alone).
  bool (*human_broke)(GameState& game) = nullptr;
  // A hand has been paid; `able` seats, the human's included, can pay the big blind. The
  // showdown's repaints of a finished hand call it again with `first_call` false.
  void (*hand_paid)(GameState& game, int able, bool first_call) = nullptr;
  // While tournament_on, after the hand's last sound: whether the human has won (a cash table
  // goes by its own rule).
  bool (*showdown_won)(GameState& game) = nullptr;
  // While tournament_on: the table has shown the human's win.
  void (*win_shown)(GameState& game) = nullptr;

  // --- the seats ---
  // A computer seat's name is drawn with its top left at (x, y): true when the hook wrote one,
  // in place of the cash table's name picture.
  bool (*draw_seat_name)(GameState& game, int seat, int x, int y) = nullptr;
  // The finished hand is drawn: what stands over the seats after it (notes of players who
  // arrived or left).
  void (*draw_over_seats)(GameState& game) = nullptr;
};

// Filled once at start-up, before the menus are built; a second call replaces the first.
void holdem_set_hooks(const HoldemHooks& hooks);
const HoldemHooks& holdem_hooks();
