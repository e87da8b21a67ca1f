// What the shell and the drawing layer look up for Texas Hold'em and Omaha.
#include "platform/controls.h"
#include "platform/platform.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"
#include "tournament/tournament.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, false, true);
  plat::MenuItem* tournaments = bar.add("Tournaments", "Tournaments");
  plat::MenuItem* start = tournaments->add("TournamentStart1", "TournamentStart", "Ctrl+T");
  for (const TrnKindRow& k : trn_kinds) start->add(k.item, k.caption);
  tournaments->add("ShowTournamentLobby1", "Show Tournament Lobby", "Ins");
  add_help_menu(bar, {"Rules of the game Poker", "Poker hand ranking", "Texas and Omaha features",
                      "Strategy for Poker"});
}

} // namespace

void holdem_draw_sound_mark(GameState& game, bool on) {
  const int picture = on ? 110 : 111;
  if (game.layout_dx != 0) {
    // Its right edge on the large table's last column, under the speed gauge's edge.
    draw_picture(game, picture, 747, 381, 0);
  } else {
    // The picture layer lifts the mark 20 pixels on the narrowest screens; the mark takes
    // its clicks at the same place on every screen narrower than the large table.
    draw_picture(game, picture, 695, plat::platform().screen_width() < 900 ? 361 : 341, 0);
  }
}

void holdem_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu1";
  e.table_kind = 1;
  e.build_menu = build_menu;
  e.has_gauge = true;
  e.gauge_x = 759;
  e.gauge_y = 398;
  e.draw_speed_marks = [](GameState& g) { draw_picture(g, 765, 741, 377, 0); };
  e.draw_sound_mark = holdem_draw_sound_mark;
  e.bet_top = [](GameState& g) { return poker_bet_extremes(g, 0); };
}
