// The form's own drawing helpers: pen colour, lines and the prompt line.
#include "table/draw.h"
#include "table/form.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

namespace {

// The two system colours of the pen table, as a desktop's default theme shows them.
constexpr plat::Color kTooltipBackground{255, 255, 225};
constexpr plat::Color kActiveBorder{180, 180, 180};

} // namespace

void TForm1::setcolor(int code) {
  static const plat::Color kPens[16] = {
      {0, 0, 0},   {0, 0, 255},     {0, 128, 0},        {128, 128, 0}, {128, 0, 0}, {128, 0, 128},
      {128, 0, 0}, {255, 251, 240}, kTooltipBackground, {0, 0, 128},   {0, 128, 0}, {255, 0, 255},
      {255, 0, 0}, {255, 255, 255}, {255, 255, 0},      kActiveBorder,
  };
  if (code < 0 || code > 15) return;
  canvas().set_pen_color(kPens[code]);
}

void TForm1::line_(int x1, int y1, int x2, int y2) {
  if (game.overlay_page == 5) {
    x1 += game.layout_dx;
    x2 += game.layout_dx;
    y1 += game.layout_dy;
    y2 += game.layout_dy;
  }
  canvas().move_to(x1, y1);
  canvas().line_to(x2, y2);
}

void set_pen(GameState& game, int code) {
  if (game.form) game.form->setcolor(code);
}

void draw_line(GameState& game, int x1, int y1, int x2, int y2) {
  if (game.form) game.form->line_(x1, y1, x2, y2);
}

void TForm1::nadp(int code) {
  write_prompt(game, code);
}

