// The felt, texts and numbers on the table.
#include <algorithm>

#include "table/form.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/draw_log.h"
#include "table/game_table.h"

namespace {

bool is_one_of(int v, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Clears the markers of buttons that the rectangle covers whole.
void clear_covered_markers(GameState& game, int y1, int y2, int x1, int x2) {
  const int dx = game.layout_dx, dy = game.layout_dy;
  auto covers = [&](int left, int top, int right, int bottom) {
    return x1 < left && x2 > right && y1 < top && y2 > bottom;
  };
  const int b = game.shown_button;
  if ((is_one_of(b, {758, 759, 760}) && covers(dx + 261, dy + 251, dx + 433, dy + 334)) ||
      (b == 762 && covers(dx + 231, dy + 251, dx + 405, dy + 334)) ||
      ((b == 763 || b == 769) && covers(dx + 251, dy + 201, dx + 419, dy + 359)) ||
      (b == 770 && covers(dx + 152, dy + 181, dx + 450, dy + 380)))
    game.shown_button = 999;
  if (covers(1, dy + 179, 147, dy + 255)) game.pic766_upper_on_screen = 0;
}

void offset_rect(const GameState& game, int& y1, int& y2, int& x1, int& x2) {
  if (y2 - y1 > 500 && x2 - x1 > 500) {
    x2 += 2 * game.layout_dx;
    y2 += game.layout_dy_low;
    // The whole table's felt reaches the window's edges: a window a few pixels larger than the
    // layout it keeps (dragged back to its size) shows no strip of bare form round the table.
    if (game.layout_dx != 0 && game.form) {
      x2 = std::max(x2, game.form->client_width());
      y2 = std::max(y2, game.form->client_height());
    }
  } else if (y1 > 150 && y1 < 320 && !is_one_of(y1, {180, 183, 294})) {
    const int shift = x1 > 400 ? 2 * game.layout_dx : x1 > 150 ? game.layout_dx : 0;
    x1 += shift;
    x2 += shift;
  }
  int shift = 0;
  if (y1 > 320 || y1 == 292 || y1 == 294)
    shift = game.layout_dy_low;
  else if (y1 > 150 && y1 != 180 && y1 != 183)
    shift = game.layout_dy;
  y1 += shift;
  y2 += shift;
}

} // namespace

TextColour text_colour(int code) {
  switch (code) {
  case 0:
    return {0, 0, 0};
  case 1:
  case 6:
    return {128, 0, 0};
  case 4:
    return {255, 0, 0};
  case 5:
    return {128, 0, 128};
  case 14:
    return {255, 255, 0};
  case 15: // the prompt line's letters, on its dark plate
    return {255, 250, 205};
  case 16: // a poker seat's "Total:", on its dark nameplate
    return {255, 150, 150};
  case 17:
    return {255, 255, 255};
  default:
    return {192, 220, 192};
  }
}

void erase_rect(GameState& game, int y1, int y2, int x1, int x2) {
  if (!game.form) return;
  if (game.layout_dx == 0 && x2 > 808) return;
  const GameEntry* e = game_info(game.game_id);
  int last_row = 0;
  if (e && e->erasing && !e->erasing(game, y1, y2, x1, x2, last_row)) return;
  const int form_w = game.form->width();
  if (x1 == 0 && y1 == 0 && form_w > 1020 && form_w < 1200) x2 += 70;
  clear_covered_markers(game, y1, y2, x1, x2);
  offset_rect(game, y1, y2, x1, x2);
  if (last_row > 0) y2 = std::min(y2, last_row);

  // The rectangle's bottom row is erased too: the callers give the height of the picture they
  // take away, and a row left behind shows as a stale line. One felt draw covers the whole
  // rectangle; it is cut at the 50-pixel grid lines so that the tile pattern runs on unbroken.
  plat::Canvas& canvas = game.form->canvas();
  const int top = std::max(y1, 0), left = std::max(x1, 0);
  const int bottom = std::min(y2, canvas.height());
  const int right = std::min(x2, canvas.width());
  if (top < bottom && left < right) {
    game.aux_code = bottom;
    draw_picture(game, 779, left, top, right);
  }
  game.aux_code = 1;
}

void draw_text(GameState& game, int x, int y, const char* text, int colour, int size_step,
               int font) {
  if (!game.form) return;
  if (const GameEntry* e = game_info(game.game_id)) {
    if (e->place_text) e->place_text(game, x, y);
    x += e->text_dx;
    y += e->text_dy;
  }
  plat::Canvas& canvas = game.form->canvas();
  const TextColour c = text_colour(colour);
  canvas.set_font_color(
      {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
  if (font == 1) canvas.set_font_face("MS Serif");
  if (font == 2) canvas.set_font_face("Times New Roman");
  canvas.set_font_points(15 + size_step);
  if (y == game.form->height() - 69 && game.form->width() > 1010) y += 3;
  const std::string s = text ? text : "";
  record_draw_call(DrawCall::text_call(s, x, y, colour, 15 + size_step, canvas.font_face()));
  canvas.text_out(x, y, s);
}

void draw_number(GameState& game, int value, int strip, int x, int y, int step) {
  if (strip >= 775 && strip <= 778) {
    game.aux_code = value;
    draw_picture(game, strip, x, y, 0);
  } else if ((strip >= 771 && strip <= 774) || strip == 7720) {
    // Leading zeros are left out, inner zeros drawn.
    for (long long place = 1000000000; place >= 1; place /= 10) {
      if (place > value) continue;
      game.aux_code = static_cast<int>((value / place) % 10);
      draw_picture(game, strip, x, y, 0);
      x += step;
    }
  }
  game.aux_code = 1;
}
