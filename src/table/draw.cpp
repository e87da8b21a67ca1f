// draw_picture: the game's placement and gates (its entry's hooks), then the drawing of
// pictures, strips, the felt and the speed gauge.
#include "table/draw.h"
#include "table/draw_log.h"
#include "table/prompt.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "table/form.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

std::vector<DrawCall>* g_log = nullptr;
std::vector<DrawCall>* g_watch = nullptr;
std::set<std::string> g_reported_missing;

void report_missing(const std::string& file) {
  if (!g_reported_missing.insert(file).second) return;
  plat::platform().message_box("The picture \"" + file +
                                   "\" is missing or cannot be read.\nThe table is drawn "
                                   "without it.",
                               "Error", plat::MsgButtons::Ok);
}

bool is_one_of(int id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void (*g_redraw)(GameState&) = nullptr;

void log_call(DrawCall call) {
  record_draw_call(std::move(call));
}

void blit(GameState& game, const std::string& file, int x, int y) {
  log_call(DrawCall::picture(file, x, y));
  if (!game.form->canvas().draw_picture(file, x, y)) report_missing(file);
}

void copy_part(GameState& game, const std::string& file, int sx, int sy, int w, int h, int dx,
               int dy) {
  log_call(DrawCall::copy(file, sx, sy, w, h, dx, dy));
  if (!game.form->canvas().copy_picture_rect(file, sx, sy, w, h, dx, dy)) report_missing(file);
}

int floor_mod50(int v) {
  return ((v % 50) + 50) % 50;
}

// The felt over [x1, x2) x [y1, y2), tile-aligned to the form's 50-pixel grid: the picture is
// looked up once for the whole rectangle, however many tiles it crosses.
void draw_felt(GameState& game, const std::string& file, int x1, int y1, int x2, int y2) {
  plat::Canvas& canvas = game.form->canvas();
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, canvas.width());
  y2 = std::min(y2, canvas.height());
  if (g_log) {
    for (int a = y1, b; a < y2; a = b) {
      b = std::min(y2, a - floor_mod50(a) + 50);
      for (int c = x1, d; c < x2; c = d) {
        d = std::min(x2, c - floor_mod50(c) + 50);
        log_call(DrawCall::copy(file, floor_mod50(c), floor_mod50(a), d - c, b - a, c, a));
      }
    }
  } else if (g_watch && x1 < x2 && y1 < y2) {
    g_watch->push_back(DrawCall::copy(file, 0, 0, x2 - x1, y2 - y1, x1, y1));
  }
  if (x1 >= x2 || y1 >= y2) return;
  const plat::CachedPicture* felt = canvas.picture(file);
  if (!felt) {
    report_missing(file);
    return;
  }
  canvas.tile_picture(*felt, 50, x1, y1, x2, y2);
}

void draw_strip_cell(GameState& game, const std::string& file, int id, int x, int y) {
  const int cell_width = strip_cell_width(game, id == 7720 ? 772 : id);
  // A cell outside the picture copies nothing; keep the arithmetic inside int.
  const int left = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(game.aux_code) * cell_width, -cell_width, 1 << 20));
  plat::Canvas& canvas = game.form->canvas();
  const plat::CachedPicture* strip = canvas.picture(file);
  const int h = strip ? plat::Canvas::height(*strip) : 0;
  log_call(DrawCall::copy(file, left, 0, cell_width, h, x, y));
  if (!strip) {
    report_missing(file);
    return;
  }
  canvas.copy_picture_rect(*strip, left, 0, cell_width, h, x, y);
}

struct GaugePlace {
  int left, top;
};

bool gauge_place(const GameState& game, GaugePlace& p) {
  const GameEntry* e = game_info(game.game_id);
  if (!e || !e->has_gauge) return false;
  p = {e->gauge_x, e->gauge_y};
  if (e->gauge_follows_layout) {
    p.left += 2 * game.layout_dx;
    p.top += game.layout_dy_low;
  }
  return true;
}

// The speed gauge: a bar that ends at T + 102 and grows upward with the speed.
void draw_speed_gauge(GameState& game, const std::string& file) {
  GaugePlace p;
  if (!gauge_place(game, p)) return;
  const long long speed = game.game_speed;
  long long r = p.top + std::max(0LL, 107 - (3 * speed) / 2);
  r -= ((r - p.top - 6) * 70) / 600;
  game.form->canvas().set_brush_color({255, 255, 0});
  const int row = static_cast<int>(r);
  copy_part(game, file, 0, 0, 7, p.top + 102 - row, p.left, row);
}

} // namespace

DrawCall DrawCall::picture(std::string file, int x, int y) {
  DrawCall c;
  c.what = std::move(file);
  c.x = x;
  c.y = y;
  return c;
}

DrawCall DrawCall::copy(std::string file, int sx, int sy, int w, int h, int x, int y) {
  DrawCall c = picture(std::move(file), x, y);
  c.kind = Copy;
  c.sx = sx;
  c.sy = sy;
  c.w = w;
  c.h = h;
  return c;
}

DrawCall DrawCall::text_call(std::string text, int x, int y, int colour, int points,
                             std::string face) {
  DrawCall c = picture(std::move(text), x, y);
  c.kind = Text;
  c.colour = colour;
  c.points = points;
  c.face = std::move(face);
  return c;
}

void set_draw_log(std::vector<DrawCall>* log) {
  g_log = log;
}
std::vector<DrawCall>* current_draw_log() {
  return g_log;
}
void set_draw_watch(std::vector<DrawCall>* log) {
  g_watch = log;
}
void record_draw_call(DrawCall call) {
  if (g_watch) g_watch->push_back(call);
  if (g_log) g_log->push_back(std::move(call));
}
void forget_missing_pictures() {
  g_reported_missing.clear();
}

void draw_picture(GameState& game, int id, int x, int y, int extra) {
  if (!game.form) return;
  const GameEntry* entry = game_info(game.game_id);
  if (entry && entry->place_picture && !entry->place_picture(game, id, x, y, extra)) return;

  if (is_one_of(id, {758, 759, 760, 762, 763, 767, 769, 770})) {
    if (id == 767) game.pic766_upper_on_screen = 0;
    game.shown_button = id;
  }
  if (id == 766 && y < 210) game.pic766_upper_on_screen = 1;
  if (id == 762) game.bet_widgets_off = 117;

  if (id == 762 && entry && entry->button_clears_prompt) erase_prompt_band(game);
  if (entry && entry->picture_drawing && !entry->picture_drawing(game, id)) return;

  const std::string file = picture_file(game, id, extra);
  if (!file.empty()) {
    if (id == 747)
      draw_speed_gauge(game, file);
    else if (id == 779)
      draw_felt(game, file, x, y, extra, game.aux_code);
    else if (id > 770)
      draw_strip_cell(game, file, id, x, y);
    else if (int w = 0,
             rows = entry && entry->picture_rows ? entry->picture_rows(game, id, y, file, w) : 0;
             rows > 0)
      copy_part(game, file, 0, 0, w, rows, x, y);
    else
      blit(game, file, id == 738 && game.layout_dx != 0 ? x - 15 : x, y);
  }

  if (entry && entry->picture_drawn) entry->picture_drawn(game, id);
}

int card32_face(int code, bool ten_after_king) {
  const int card = code - 701;
  const int suit = card / 8, pos = card % 8;
  static const int kTenAfterKing[8] = {5, 6, 7, 9, 10, 11, 8, 12};
  const int rank = ten_after_king ? kTenAfterKing[pos] : pos + 5;
  return suit * 13 + rank;
}

void draw_game_picture(GameState& game, int code, int x, int y) {
  const GameEntry* e = game_info(game.game_id);
  if (e && e->game_picture) {
    const int own = e->game_picture(game, code);
    if (own == -2) return;
    if (own >= 0) {
      draw_picture(game, own, x, y, 0);
      return;
    }
  }
  int id = -1;
  if (code >= 1 && code <= 4) {
    id = 100 + code;
  } else if (code == 10 || code == 11) {
    id = 100 + code;
  } else if (code == 105) {
    id = 105;
  } else if (code == 700) {
    id = PIC_CARD_BACK;
  } else if (code >= 701 && code <= 732) {
    id = card32_face(code, e && e->ten_after_king);
  } else {
    switch (code) {
    case 733:
      id = 333;
      break;
    case 734:
      id = 762;
      break;
    case 735:
      id = 735;
      break;
    case 736:
      id = 636;
      break;
    case 737:
      id = 637;
      break;
    case 738:
      id = 366;
      break;
    case 739:
      id = 393;
      break;
    case 741:
    case 742:
    case 743:
    case 744:
      id = code - 100;
      break;
    case 747:
    case 749:
    case 750:
    case 773:
      id = code;
      break;
    default:
      return;
    }
  }
  draw_picture(game, id, x, y, 0);
}

void draw_card(GameState& game, int x, int y, int card) {
  if (card < 0 || card > 32) return;
  draw_game_picture(game, PIC_CARD32_BASE + card, x - 10, y);
}

void set_redraw_handler(void (*redraw)(GameState& game)) {
  g_redraw = redraw;
}

void redraw_whole_table(GameState& game) {
  if (g_redraw) g_redraw(game);
}

void blit_picture(GameState& game, const std::string& file, int x, int y) {
  blit(game, file, x, y);
}

void blit_picture_rows(GameState& game, const std::string& file, int x, int y, int width,
                       int rows) {
  copy_part(game, file, 0, 0, width, rows, x, y);
}

void draw_card_game_marks(GameState& game, int speed_x, int speed_y, int mode_x, int mode_y) {
  int marker = 742;
  switch (game.play_mode) {
  case MODE_DEMO:
    marker = 743;
    break;
  case MODE_TEST:
    marker = 741;
    break;
  case MODE_SHARPER:
    marker = 744;
    break;
  default:
    break;
  }
  draw_game_picture(game, 737, speed_x, speed_y);
  draw_game_picture(game, marker, mode_x, mode_y);
}
