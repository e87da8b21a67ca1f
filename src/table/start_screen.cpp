/*
 * Answers which part of the start screen a click hit and draws that screen. One table of
 * rectangles serves both the click test and the window captions, so a game's area and caption stay
 * together. Showing the screen resets the tournament state and the form's layout, then erases the
 * old picture before drawing the new one.
 */
#include "table/start_screen.h"

#include "table/form.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// The order is both x bounds, then both y bounds. The edges are outside: 61, 169 covers x from 62
// to 168.
struct Rect {
  int x1, x2, y1, y2; // strict bounds
  bool contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

struct AreaRect {
  Rect rect;
  StartArea area;
};

// Tested in this order; the areas do not overlap.
const AreaRect kAreas[] = {
    {{61, 169, 59, 100}, {GAME_HOLDEM, "Quorvel Texas Holdem Poker"}},
    {{61, 169, 170, 209}, {GAME_OMAHA, "Quorvel Omaha Poker"}},
    {{61, 169, 285, 325}, {GAME_DRAW, "Quorvel Draw Poker"}},
    {{61, 169, 390, 430}, {GAME_GIN, "Quorvel Gin Rummy"}},
    {{638, 736, 66, 112}, {GAME_BEZIQUE, "Quorvel Bezique"}},
    {{638, 736, 134, 185}, {GAME_PIQUET, "Quorvel Piquet"}},
    {{638, 736, 206, 255}, {GAME_BELA, "Quorvel Bela (Claberjas)"}},
    {{638, 736, 275, 325}, {GAME_TERTS, "Quorvel Terts"}},
    {{638, 736, 345, 395}, {GAME_THOUSAND, "Quorvel Thousand"}},
};

} // namespace

// The result points into the static table, so it stays valid and must not be freed.
const StartArea* start_screen_area(int x, int y) {
  for (const AreaRect& a : kAreas)
    if (a.rect.contains(x, y)) return &a.area;
  return nullptr;
}

const char* game_caption(int game_id) {
  for (const AreaRect& a : kAreas)
    if (a.area.game_id == game_id) return a.area.caption;
  return "";
}

// Looks at x alone, so on_table_size_strip has to confirm the click first.
int table_size_at(int x) {
  if (x >= 101 && x <= 214) return 2;
  if (x >= 215 && x <= 329) return 6;
  if (x >= 330 && x <= 444) return 8;
  if (x >= 445 && x <= 563) return 9;
  return 10;
}

bool on_table_size_strip(int x, int y) {
  return Rect{80, 680, 25, 55}.contains(x, y);
}
bool on_quit_area(int x, int y) {
  return Rect{620, 739, 463, 486}.contains(x, y);
}

void draw_table_size_strip(GameState& game) {
  // Drawn before the marker, which would otherwise be covered. A size without a case gets no
  // marker.
  draw_picture(game, 725, 102, 2, 0);
  switch (game.table_seats) {
  case 2:
    draw_picture(game, 720, 105, 28, 0);
    break;
  case 6:
    draw_picture(game, 721, 222, 31, 0);
    break;
  case 8:
    draw_picture(game, 722, 339, 29, 0);
    break;
  case 9:
    draw_picture(game, 724, 457, 29, 0);
    break;
  case 10:
    draw_picture(game, 723, 577, 28, 0);
    break;
  default:
    break;
  }
}

void show_start_screen(GameState& game) {
  // The form must exist by now; it is used without a test.
  TForm1& f = *game.form;
  plat::Platform& p = plat::platform();
  f.use_menu("MainMenu9");
  game.tournament_on = 0;
  f.TournamentStart1->enabled = false;
  f.ShowTournamentLobby1->enabled = false;
  f.changed();

  f.Panel3->set_left(255);
  f.Panel3->set_top(230);
  f.Panel1->set_left(1);
  f.Panel1->set_top(1);
  for (plat::Panel* panel : {f.Panel6, f.Panel7}) {
    panel->set_left(308);
    panel->set_top(200);
  }

  // A wider window returns to 800 by 592, placed as if 600 high: a 1024 by 768 screen gives left
  // 112 and top 84.
  if (f.width() > 840)
    f.set_bounds((p.screen_width() - 800) / 2, (p.screen_height() - 600) / 2, 800, 592);

  erase_rect(game, 0, 581, 0, 796);
  draw_picture(game, 752, 40, 52, 0);
  // The strip appears only on screens at least 1000 pixels wide.
  if (p.screen_width() > 999) draw_table_size_strip(game);

  f.set_color(kClGreen);
  game.start_screen_on = 1;

  f.Edit1->show();
  f.RadioButton1->show();
  f.RadioButton2->show();
  f.Label58->show();
  f.TrackBar2->hide();
  for (int i = 1; i <= 4; ++i) f.Stak[i]->hide();
}
