// A tournament at the human's Hold'em or Omaha table: the Tournaments menu, the steps the table
// runs when a hand ends and before the next deal, and what the table shows of the tournament.
// The table calls them through its hooks, which the registration fills.
#pragma once

struct GameState;
class TForm1;
namespace plat {
class MenuBar;
}

// Fills the Hold'em and Omaha table's hooks with the tournament's steps.
void tournament_register();

// The Tournaments menu: the twelve kinds and "Show Tournament Lobby", after the table's Options.
void trn_add_menu(plat::MenuBar& bar);

// Whether the tables of this kind of tournament fit the window the screen allows.
bool trn_seats_fit(int kind);
// Offers in the menu the kinds whose tables fit, as the Hold'em table opens.
void trn_offer_kinds(GameState& game);
// Wires the Tournaments menu: the twelve kinds and "Show Tournament Lobby".
void trn_wire_menu(TForm1& form);

// A hand of the human's table has been paid; `able` seats, the human's included, can pay the
// big blind. The first call of a hand lets the other tables play theirs; every call (the
// repaints of a finished hand too) offers the lobby.
void trn_hand_paid(GameState& game, int able, bool first_call);
// After the hand's last sound: whether the human has won the tournament, every other entrant
// being out. In a shootout a won table regroups the qualifiers and only the final counts.
bool trn_showdown_won(GameState& game);
// After a click on the table: a tournament that ended inside it leaves the start screen whole.
void trn_after_click(GameState& game);

// In a tournament, writes the name of the entrant at a computer seat with its top left at
// (x, y), on felt of its own, and returns true; outside tournaments it draws nothing.
bool trn_draw_seat_name(GameState& game, int seat, int x, int y);
// The transfer notes of the seats whose players arrived or left after the last hand.
void trn_draw_transfer_notes(GameState& game);
