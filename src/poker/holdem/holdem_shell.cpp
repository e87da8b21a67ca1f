// What the shell and the drawing layer look up for Texas Hold'em and Omaha.
#include <algorithm>
#include <string>

#include "platform/controls.h"
#include "platform/platform.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/draw_log.h"
#include "table/form.h"
#include "table/game_table.h"
#include "table/menus.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, false);
  add_options_menu(bar, false, true);
  if (holdem_hooks().build_menu) holdem_hooks().build_menu(bar);
  add_help_menu(bar, {"Rules of the game Poker", "Poker hand ranking", "Texas and Omaha features",
                      "Strategy for Poker"});
}

// The Call/Fold/Raise strip lies over the bet panel's lower edge, where the panel's OK button
// stands: the button reaches ten rows above the strip. While the panel is up, those rows get
// the panel's own background first, so that no sliver of OK shows above Raise.
void clear_ok_above_strip(GameState& game) {
  plat::TrackBar* slider = game.form ? game.form->TrackBar1 : nullptr;
  if (!slider || !slider->visible()) return;
  // In the panel's picture: the OK button's top rows, and plain background just above them.
  constexpr int kLeft = 120, kWidth = 52, kTop = 140, kRows = 10, kPlainTop = 136, kPlain = 4;
  const int x = 151 + kLeft + game.layout_dx, y = 176 + kTop + game.layout_dy;
  const std::string panel = picture_file(game, 770, 0);
  plat::Canvas& canvas = game.form->canvas();
  for (int r = 0; r < kRows; r += kPlain) {
    const int rows = std::min(kPlain, kRows - r);
    record_draw_call(DrawCall::copy(panel, kLeft, kPlainTop, kWidth, rows, x, y + r));
    canvas.copy_picture_rect(panel, kLeft, kPlainTop, kWidth, rows, x, y + r);
  }
}

// At a Limit table the Call/Raise/Fold panel and the blinds written above it stand on their
// own, wider and taller than the next-hand button that takes their place when the hand ends:
// they go first, so that no betting button or blind shows round "Next hand".
void clear_limit_buttons(GameState& game) {
  if (game.bet_structure != 1 || game.shown_button == 762 || !game.form) return;
  int w = 0, h = 0;
  if (!game.form->canvas().picture_size(picture_file(game, 763, 0), w, h)) return;
  erase_rect(game, 185, 200 + h, 235, 250 + w);
}

// The next-hand button is smaller than the betting panel it replaces when the hand ends: the
// panel goes first, so that none of it shows round "Next hand".
void clear_bet_panel(GameState& game) {
  if (game.shown_button == 762 || game.bet_structure == 1) return;
  const int kept = game.aux_code;
  game.aux_code = 21;
  erase_rect(game, 175, 372, 151, 442);
  game.aux_code = kept;
}

bool place_picture(GameState& game, int& id, int& x, int& y, int) {
  // The options page covers the whole table: the pot's and the seats' chips wait under it and
  // come back with the table's repaint when the page closes.
  if (id == 748 && game.overlay_page == 5) return false;
  if (id == 762 && x == 151 && y == 176) {
    clear_limit_buttons(game);
    clear_bet_panel(game);
  }
  const bool strip = id == 728 || id == 729 || id == 730 || id == 764;
  // Only under a strip that is drawn: the entry's own OK keeps its top rows.
  if (strip && x == 151 && y == 326 && poker_bet_strip(game) != 0) clear_ok_above_strip(game);
  return true;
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
  e.draw_speed_marks = holdem_draw_speed_gauge;
  e.draw_sound_mark = holdem_draw_sound_mark;
  e.place_picture = place_picture;
  e.bet_top = [](GameState& g) { return poker_bet_extremes(g, 0); };
  e.raise_range = [](const GameState& g, int& least, int& most) {
    const HoldemRaiseBounds b = holdem_human_raise_bounds(g);
    least = b.least;
    most = b.most;
    return b.most > 0;
  };
  e.needs_large_table = holdem_needs_large_table;
}
