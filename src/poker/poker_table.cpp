// The poker tables' window: the large layout a wide screen asks for, the offsets and seat
// spacing that follow the window's size, and the widgets the Hold'em and Omaha table shows
// beside the felt, from launch to leaving.
#include "poker/poker_table.h"

#include <algorithm>
#include <initializer_list>

#include "platform/platform.h"
#include "poker/holdem/holdem.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

bool draw_poker(const GameState& game) {
  return game.game_id == GAME_DRAW;
}

bool poker_text_row(int v, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Poker texts follow the table's bands into the 1000 x 750 layout.
void place_poker_text(const GameState& game, int& x, int& y) {
  const int form_w = game.form->width(), form_h = game.form->height();
  if (game.overlay_page == 5) {
    x += game.layout_dx;
    y += game.layout_dy;
  } else if (y == 90 || y == 426) {
    y += game.layout_dy_low;
  } else {
    const bool fixed_row =
        poker_text_row(y, {54, 63, 107, 115, 128, 148, 374, 380, 392, 411, 438, 447});
    const bool moves_x = (y > 150 && y < 370) || x > 740 || (game.game_id == GAME_DRAW && x > 675);
    if (moves_x && !fixed_row) {
      if (x > 480)
        x += 2 * game.layout_dx;
      else if (x > 90)
        x += game.layout_dx;
    }
    if (y != form_h - 69) {
      if (y > 370)
        y += game.layout_dy_low;
      else if (y > 150)
        y += game.layout_dy;
    }
  }
  if (x > form_w - 50) x = form_w - 98;
}

// The tactic slider and the stake buttons of the Hold'em and Omaha table.
void place_tactic_slider(GameState& game) {
  TForm1& f = *game.form;
  f.TrackBar2->set_left(game.layout_dx + 450);
  f.TrackBar2->set_top(game.layout_dy + 183);
}

void place_stake_buttons(TForm1& f, int dx, int dy) {
  const int lefts[] = {0, 450, 485, 520, 555};
  for (int i = 1; i <= 4; ++i) {
    f.Stak[i]->set_top(dy + 320);
    f.Stak[i]->set_left(dx + lefts[i]);
  }
}

void show_stake_buttons(GameState& game) {
  TForm1& f = *game.form;
  place_stake_buttons(f, game.layout_dx, game.layout_dy);
  for (int i = 1; i <= 4; ++i) f.Stak[i]->show();
}

void hide_bet_slider(GameState& game) {
  TForm1& f = *game.form;
  f.TrackBar1->hide();
  game.bet_slider_on = 0;
  f.TrackBar1->set_top(f.height() - 25);
}

// Seat spacing of the poker games from the window and screen sizes.
void fit_seat_step(GameState& game, int screen_limit) {
  TForm1& f = *game.form;
  const bool draw = draw_poker(game);
  // Draw Poker's three columns of seats fill the small table at every screen width.
  if (f.width() < 1010 && (draw || plat::platform().screen_width() > screen_limit))
    game.seat_step = draw ? 275 : 185;
  else if (f.width() > 1009 && (game.seat_step == 185 || game.seat_step == 275))
    game.seat_step = draw ? f.width() * 1100 / 1000 / 5 : f.width() * 925 / 1000 / 5;
}

// Before a full redraw: the offsets, panels and seat spacing of a window whose size changed.
void lay_out(GameState& game) {
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  const bool draw = draw_poker(game);
  const bool size_changed = game.laid_width != game.prev_laid_width ||
                            (f.width() != game.laid_width && f.width() != game.prev_laid_width);
  if (!size_changed || game.laid_width == 0 || p.screen_width() <= 1010) return;
  if (f.width() >= 1010 || draw) {
    game.layout_dy_low = game.laid_height - 600;
    game.layout_dy = (game.laid_height - 600) / 2;
    game.layout_dx = (game.laid_width - 800) / 2;
    // Draw Poker's own window of the launch keeps the offsets the launch gave it: a resize
    // to the same size must not move the table.
    if (f.width() < 1010) {
      const bool wide = f.width() > 900;
      game.layout_dy_low = wide ? 145 : 0;
      game.layout_dy = wide ? 70 : 0;
      game.layout_dx = wide ? 100 : 0;
    }
    // Scaled from the small table's spacing, not from the last one: a window dragged
    // through many widths would otherwise compound the factor and push seats off the table.
    const int small_step = draw ? 275 : 185;
    game.seat_step = f.width() * small_step * 5 / 1000 / 5;
  } else {
    const bool wide = f.width() > 900;
    game.layout_dy_low = wide ? 145 : 0;
    game.layout_dy = wide ? 70 : 0;
    game.layout_dx = wide ? 100 : 0;
    game.seat_step = draw ? 275 : 185;
  }
  const int mx = (game.laid_width - game.prev_laid_width) / 2;
  const int my = (game.laid_height - game.prev_laid_height) / 2;
  for (plat::Panel* panel : {f.Panel6, f.Panel7}) {
    panel->set_left(panel->left() + mx);
    panel->set_top(panel->top() + my - 30);
  }
  f.Panel3->set_left(f.Panel3->left() + mx);
  f.Panel3->set_top(f.Panel3->top() + my);
  if (p.screen_width() > f.width() + 50 || p.screen_height() > f.height() + 50) {
    f.set_left((p.screen_width() - f.width()) / 2);
    f.set_top((p.screen_height() - f.height() - 30) / 2);
  }
  if (f.width() != game.laid_width && f.width() != game.prev_laid_width)
    game.laid_width = f.width();
  if (f.height() != game.laid_height && f.height() != game.prev_laid_height)
    game.laid_height = f.height();
  game.prev_laid_width = game.laid_width;
  game.prev_laid_height = game.laid_height;
}

void write_tactic_captions(GameState& game) {
  draw_text(game, 450, 168, "Tactic", 7, -5, 2);
  draw_text(game, 450, 195, "Tide        Agressive", 7, -5, 2);
}

void resized(GameState& game, bool lay_again) {
  TForm1& f = *game.form;
  hide_bet_slider(game);
  place_tactic_slider(game);
  if (!lay_again) return;
  int dy = 0, dx = 0;
  if (f.width() >= 1010) {
    dy = (game.laid_height - 600) / 2;
    dx = (game.laid_width - 800) / 2;
  } else if (f.width() > 900) {
    dy = 70;
    dx = 100;
  }
  const bool holdem = !draw_poker(game);
  if (holdem) {
    write_tactic_captions(game);
    place_stake_buttons(f, dx, dy);
  }
  redraw_whole_table(game);
  if (game.tournament_on == 0 && holdem) holdem_draw_stake_selector(game, 13);
}

// --- the Hold'em and Omaha table ------------------------------------------------------------

void holdem_show_controls(GameState& game) {
  TForm1& f = *game.form;
  place_tactic_slider(game);
  f.TrackBar2->show();
  show_stake_buttons(game);
}

void holdem_stow_controls(GameState& game) {
  TForm1& f = *game.form;
  f.TrackBar1->hide();
  f.TrackBar2->hide();
  for (int i = 1; i <= 4; ++i) f.Stak[i]->hide();
  game.bet_slider_on = 0;
  f.TrackBar1->set_top(f.height() - 25);
}

// The pot of the Hold'em and Omaha table as a column of chips.
void draw_pot_chips(GameState& game) {
  static const int values[] = {500, 200, 100, 50, 20, 10};
  int a = game.pot_chips_shown;
  const int step500 = a < 4000 ? 3 : a < 6000 ? 2 : 1;
  int n = 0;
  for (int j = 0; j < 6; ++j) {
    while (a >= values[j]) {
      if (!(j == 0 && n >= 22)) {
        const int s = j == 0 ? step500 : 2;
        draw_picture(game, 748, 150, 190 + n * s + 17 * j, j);
        ++n;
      }
      a -= values[j];
    }
  }
}

// The poker tables' big digits (the pot's figure) are narrower than the card tables'.
const char* poker_picture_file(const GameState&, int id, int) {
  return id == 773 ? "big_dig_.bmp" : nullptr;
}

// Chip stacks by the chip mode's last digit; other digits have no picture.
constexpr const char* kChips[6] = {"chips4_.bmp", "chips6_.bmp", "chips3_.bmp",
                                   "chips2_.bmp", "chips5_.bmp", "chips7_.bmp"};

// The Hold'em and Omaha table's own pictures under ids the card tables use for theirs.
const char* holdem_picture_file(const GameState& game, int id, int extra) {
  switch (id) {
  case 748: {
    // The tall chip pictures belong to the large table's chip rows; the small table lays
    // out coins, whatever the screen.
    if (game.layout_dx == 0) return nullptr;
    const int mode = extra % 10;
    return mode >= 0 && mode < 6 ? kChips[mode] : "";
  }
  case 728:
    return "bet44.bmp";
  case 729:
    return "bet46.bmp";
  case 730:
    return "bet47.bmp";
  case 731:
    return "enim.bmp";
  case 732:
    return "nm_pl.bmp";
  case 751:
    return "nomrrs.bmp";
  case 761:
    return "bet1.bmp";
  case 762:
    return "kn11a.bmp";
  case 764:
    return "bet_2.bmp";
  case 770:
    return "bet4_.bmp";
  default:
    return poker_picture_file(game, id, extra);
  }
}

} // namespace

void poker_table_entry(GameEntry& e) {
  e.start_speed = 24;
  e.min_window_height = 592;
  e.full_redraw = true;
  e.picture_file = poker_picture_file;
  e.big_digit_width = 10;
  e.gauge_follows_layout = true;
  e.place_text = place_poker_text;
  e.wants_large_window = [](int screen_width) { return screen_width > 999; };
  e.lay_out = lay_out;
  e.fit_to_window = fit_seat_step;
  e.resized = resized;
}

void holdem_table_entry(GameEntry& e) {
  poker_table_entry(e);
  e.keeps_panel_places = true;
  e.picture_file = holdem_picture_file;
  e.chosen = [](GameState& game) {
    game.form->TournamentStart1->enabled = true;
    game.form->changed();
  };
  // A fresh table starts at the poker speed, its session open, before the game's own start.
  e.launch_values = [](GameState& game) {
    game.game_speed = 24;
    game.session_on = 1;
    game.overlay_page = 0;
    game.table_closed = 0;
  };
  e.show_controls = holdem_show_controls;
  e.launched = [](GameState& game) { holdem_draw_stake_selector(game, 13); };
  e.stow_controls = holdem_stow_controls;
  e.painted = [](GameState& game) {
    if (game.table_phase != 5) draw_pot_chips(game);
  };
}
