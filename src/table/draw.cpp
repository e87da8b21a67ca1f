// draw_picture: placement on the poker tables, the gates of the Hold'em and Omaha betting
// widgets, and the drawing of pictures, strips, the felt and the speed gauge.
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

int table_kind(const GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e ? e->table_kind : 0;
}

bool poker_cash_game(const GameState& game) {
  return table_kind(game) == 1;
}

int bet_top(GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e && e->bet_top ? e->bet_top(game) : 0;
}

// The least and the most the human may raise now; false when he may not raise.
bool raise_range(const GameState& game, int& least, int& most) {
  least = most = 0;
  const GameEntry* e = game_info(game.game_id);
  return e && e->raise_range && e->raise_range(game, least, most);
}

plat::TrackBar* bet_slider(GameState& game) {
  return game.form ? game.form->TrackBar1 : nullptr;
}

bool slider_shown(GameState& game) {
  plat::TrackBar* t = bet_slider(game);
  return t && t->visible();
}

int sum_bets_this_round(const GameState& game) {
  int sum = 0;
  for (int b : game.bets_this_round) sum += b;
  return sum;
}

bool seat_in_play(const GameState& game, int s) {
  return game.folded[s] == 0 && game.seat_out[s] == 0 && game.allin_info[s][0] == 0;
}

// Under Pot Limit a raise may not exceed the pot plus twice the amount to call.
long long pot_limited(const GameState& game, long long cap, int top) {
  if (game.bet_structure == 2 && cap > game.pot)
    return game.pot + 2LL * (top - game.street_base_bet);
  return cap;
}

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
  if (e->table_kind != 0) {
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

// Draw Poker's 1000 x 750 placement.
void place_draw_poker(const GameState& game, int id, int& x, int& y) {
  if (is_one_of(id, {734, 737, 741, 757, 762, 763, 768, 769, 770}) || game.overlay_page == 5) {
    x += game.layout_dx;
    y += game.layout_dy;
  } else if (is_one_of(id, {110, 111, 765})) {
    x += 2 * game.layout_dx;
    y += game.layout_dy_low;
  } else if (is_one_of(id, {742, 743})) {
    // The bet boxes stand in the middle band, as the figures written on them do.
    x += 2 * game.layout_dx;
    y += game.layout_dy;
  } else if (y > 338) {
    y += game.layout_dy_low;
  } else if (y > 156) {
    y += game.layout_dy;
  }
}

// Hold'em and Omaha: a computer seat's amount field shows only while some other seat could
// still be raised against.
bool seat_amount_allowed(GameState& game) {
  const int s = game.deal_no;
  if (game.table_phase == 5 || s < 0 || s > 8) return true;
  const int top = bet_top(game);
  const long long own = parse_long(game.bet_texts[s]);
  auto rest = [&](int i) { return game.cash[i] - top + own; };
  long long cap = 0;
  for (int i = 0; i < 10; ++i)
    if (i != s && seat_in_play(game, i)) cap = std::max(cap, rest(i));
  cap = std::min(pot_limited(game, cap, top), rest(s));
  return cap > game.big_blind && game.big_blind >= 1 && rest(s) >= 1;
}

} // namespace

// The strip laid over the betting panel's foot, from the state alone, whoever asks for it:
// Check (nothing to call) or Call beside Fold, and Raise where the panel's OK stands, which
// opens the raise entry; 0 in the entry, where the panel's own OK confirms the amount.
int poker_bet_strip(GameState& game) {
  const int top = bet_top(game);
  const int bb = game.big_blind;
  const int mine = std::max(game.round_bets[9], game.prev_bets[9]);
  const bool nothing_to_call = game.poker_street == 0 ? top == bb && mine == bb : top <= mine;
  if (game.bet_structure > 1 && nothing_to_call) return 764;
  return game.table_phase == 10 || game.table_phase == 11 ? 0 : 728;
}

namespace {

// Hold'em and Omaha widget gates; false when the picture must not appear.
bool pass_widget_gates(GameState& game, int& id, int& x, int& y) {
  if ((id == 763 || id == 769) && game.bet_structure > 1) {
    id = 770;
    x = 151;
    y = 176;
  }
  if (is_one_of(id, {728, 729, 730, 734, 751, 761, 764}) && !slider_shown(game)) return false;
  if ((id == 728 || id == 764) && x == 151 && y == 326) {
    id = poker_bet_strip(game);
    if (id == 0) return false;
  }
  if (id == 729) {
    bool anyone_to_act = false;
    for (int i = 0; i < 9; ++i) anyone_to_act = anyone_to_act || game.to_act[i] != 0;
    if (!anyone_to_act) return false;
  }
  if (is_one_of(id, {728, 729, 730, 751, 761, 764, 770})) {
    if (game.folded[9] != 0) return false;
    if (game.bet_widgets_off != 0 || game.bet_structure == 1 ||
        game.cash[9] - game.round_bets[9] < 1)
      return false;
  }
  if (id >= 0 && id < 52 && !(x <= 100 && y >= 200)) {
    int folded_out = 0;
    for (int i = 0; i < 10; ++i) folded_out += game.folded[i] != 0 && game.allin_info[i][0] == 0;
    if (folded_out > 8) return false;
  }
  return true;
}

// Hold'em and Omaha 1000 x 750 placement, the first matching rule only.
void place_holdem(GameState& game, int id, int extra, int& x, int& y) {
  const int dx = game.layout_dx, dy = game.layout_dy, dy_low = game.layout_dy_low;
  if (extra / 10 == 3) {
    y += dy_low;
  } else if (extra / 10 == 2) {
    x += 2 * dx;
  } else if (is_one_of(id, {734, 751, 752})) {
    x += dx;
    y += dy;
  } else if (id == 748 && x == 150) {
    y += dy;
  } else if ((id == 771 && x == 767) || (id == 731 && x == 747)) {
    x += 2 * dx;
    y += dy;
  } else {
    const bool moves_x = (y > 150 && y < 370 && !is_one_of(id, {748, 755, 778})) ||
                         (x > 730 && is_one_of(id, {110, 111, 765}));
    if (moves_x) {
      if (x > 400)
        x += 2 * dx;
      else if (x > 99)
        x += dx;
    }
    if (id == 748 && y > 250)
      y += dy_low;
    else if (y > 338)
      y += dy_low;
    else if (y > 156 && id != 748 && id != 755 && !(id == 778 && y <= 200))
      y += dy;
  }
  if (id == 110 || id == 111) {
    if (dy_low != 0) y -= dy_low / 3;
    if (plat::platform().screen_width() < 900) y -= 20;
  }
}

// The betting panel and the Call/Fold/Raise strips laid over its foot reach a few rows into
// the human's chip row below them: where the two met, the table showed whichever was drawn
// last. They are drawn down to that row only; the rows of a picture to draw, or 0 for all.
int bet_panel_rows(GameState& game, int id, int y, const std::string& file, int& width) {
  if (!is_one_of(id, {728, 729, 730, 764, 770})) return 0;
  int h = 0;
  if (!game.form->canvas().picture_size(file, width, h)) return 0;
  const int chip_row = game.layout_dx != 0 ? 294 + game.layout_dy_low : 372;
  return y < chip_row && y + h > chip_row ? chip_row - y : 0;
}

// After the amount bar or the call/check button has been drawn: the bet slider's range,
// its scale labels and the companions of the bar.
void update_bet_widgets(GameState& game, int id) {
  plat::TrackBar* slider = bet_slider(game);
  if (!slider) return;
  const int top = bet_top(game);
  const int bb = game.big_blind;
  char buf[24];
  if (id == 770) {
    // The slider runs over exactly the raises the human may make: its top is the limit.
    int least = 0, cap = 0;
    const bool may_raise = raise_range(game, least, cap);
    bool no_raise = false;
    auto label = [&](long long v, int x, int y) {
      std::snprintf(buf, sizeof buf, "%lld", v);
      draw_text(game, x, y, buf, 0, -6, 1);
    };
    if (may_raise && cap > least && bb > 0) {
      slider->set_min(least);
      slider->set_max(cap);
      const long long span = static_cast<long long>(cap) - least;
      label(least, 160, 177);
      label(cap, 405, 177);
      label(least + (span / 40) * 10, 235, 192);
      label(least + (span / 20) * 10, 285, 192);
      label(least + ((span * 15) / 200) * 10, 335, 192);
    } else {
      // No raise beyond the blind is open: the slider offers what there is, not the range
      // it was last given.
      slider->set_min(std::max(cap, 0));
      slider->set_max(std::max(cap, 0));
      no_raise = !may_raise || cap == 0 || bb < 1 || game.cash[9] - top < 1;
      label(cap, 160, 178);
      label(cap, 405, 178);
      label(cap, 235, 192);
      label(cap, 285, 192);
      label(cap, 335, 192);
    }
    if (!slider->visible()) {
      game.aux_code = 8;
      // A restored table's slider starts where it stood when the file was written; the game
      // forgets that position once the human bets, never here.
      slider->set_position(game.bet_slider_saved > 0 ? game.bet_slider_saved : slider->min());
      game.aux_code = 1;
      slider->set_top(game.layout_dy + 178);
      slider->set_left(game.layout_dx + 193);
      slider->show();
    }
    // Laid over the scale, and once the slider shows: the banner is one of the slider's.
    if (no_raise) draw_picture(game, 751, 151, 190, 0);
    const int v = slider->position() >= 50 ? slider->position() : bb;
    std::snprintf(game.text_buf, sizeof game.text_buf, "%d", v);
    poker_draw_amount_box(game);
  } else {
    std::snprintf(game.text_buf, sizeof game.text_buf, "%d", slider->position());
  }
  if (id == 770 && game.bet_structure > 1) draw_picture(game, 764, 151, 326, 0);
  if (id == 770) {
    // Only Limit counts the raises of a round.
    const int raise_cap =
        game.bet_structure == 1 || game.bet_structures_on == 0 ? game.raise_cap : 999;
    const bool capped = raise_cap == 4 ? sum_bets_this_round(game) >= 4
                                       : raise_cap < 4 && game.bets_this_round[9] >= raise_cap;
    if (capped) draw_picture(game, 751, 151, 190, 0);
  }
}

} // namespace

bool poker_refresh_bet_panel(GameState& game) {
  if (!game.form || !poker_cash_game(game) || game.bet_structure == 1 || !slider_shown(game))
    return false;
  const int ph = game.table_phase;
  if (ph == 2 || ph == 5 || ph == 10 || ph == 11) return false;
  int id = 770, x = 151, y = 176;
  if (!pass_widget_gates(game, id, x, y)) return false;
  place_holdem(game, id, 0, x, y);
  const std::string file = picture_file(game, id, 0);
  if (file.empty()) return false;
  game.shown_button = id;
  if (int w = 0, rows = bet_panel_rows(game, id, y, file, w); rows > 0)
    copy_part(game, file, 0, 0, w, rows, x, y);
  else
    blit(game, file, x, y);
  update_bet_widgets(game, id);
  return true;
}

int poker_slider_amount(int min, int max, int position, int big_blind) {
  const long long m = min, top = max, p = position;
  long long a = 0;
  if (top < 8 * m) {
    a = top - p < 10 ? top : p / 10 * 10;
  } else if (top - p < big_blind) {
    a = top;
  } else {
    const long long step = (top - m) / 10;
    long long unit = 1000;
    if (step < 301 || p <= m + step || p >= top - step)
      unit = m;
    else if (step < 800)
      unit = 100;
    else if (step < 1500)
      unit = 200;
    else if (step < 5000)
      unit = 500;
    a = unit > 0 ? p / unit * unit : p;
  }
  // Rounding never leaves the slider's range: its ends are the least and the most allowed.
  if (top >= m) a = std::clamp(a, m, top);
  return static_cast<int>(a);
}

namespace {
void write_amount_figure(GameState& game, int amount) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%d", amount);
  if (amount > 99999)
    draw_text(game, 391, 322, buf, 14, -3, 2);
  else
    draw_text(game, 393, 325, buf, 14, -1, 2);
}
} // namespace

void poker_draw_amount_box(GameState& game) {
  plat::TrackBar* slider = bet_slider(game);
  if (!slider) return;
  draw_picture(game, 734, 337, 324, 0);
  if (!slider->visible()) return;
  // In the raise entry, and while the raise entered is booked and answered, the box shows the
  // amount entered, which may lie beyond the slider's end; otherwise the amount where the
  // slider stands, as a move of the slider shows it.
  write_amount_figure(game, poker_amount_box_value(game));
}

int poker_amount_box_value(GameState& game) {
  plat::TrackBar* slider = bet_slider(game);
  const int bb = game.big_blind;
  // An entry short of the big blind is the short all-in the entry was cut to: it is entered.
  const bool entered = game.entry_amount > 0 && bb > 0;
  if (entered || !slider) return entered ? game.entry_amount : bb;
  if (slider->position() >= 50)
    return poker_slider_amount(slider->min(), slider->max(), slider->position(), bb);
  // The slider's start, never past its end: a stack short of the big blind raises only what
  // it holds.
  const int start = std::max(bb, slider->min());
  return slider->max() > 0 ? std::min(start, slider->max()) : start;
}

void poker_draw_amount_figure(GameState& game, int amount) {
  draw_picture(game, 734, 337, 324, 0);
  write_amount_figure(game, amount);
}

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
  const bool placed = !(id == 779 || extra / 10 == 4);

  const GameEntry* entry = game_info(game.game_id);
  if (entry && entry->place_picture && !entry->place_picture(game, id, x, y, extra)) return;

  if (table_kind(game) == 2) {
    if (id == 763 || id == 769) {
      // Check where the human owes nothing (that block has no Fold), Call where he owes.
      int top = 0;
      for (int s = 0; s < 6; ++s) top = std::max(top, game.round_bets[s]);
      id = game.round_bets[5] < top ? 763 : 769;
      y -= 3;
    }
    if (placed) place_draw_poker(game, id, x, y);
  }

  if (poker_cash_game(game)) {
    if (id == 7720 && !seat_amount_allowed(game)) return;
    if (placed) {
      if (game.overlay_page == 5) {
        x += game.layout_dx;
        y += game.layout_dy;
      } else {
        if (!pass_widget_gates(game, id, x, y)) return;
        place_holdem(game, id, extra, x, y);
      }
    }
    if (game.bet_structure == 1 && (id == 770 || id == 734)) return;
    if (id == 763 || id == 769) {
      if (game.folded[9] != 0) return;
      // Check where the human owes nothing (that block has no Fold), Call where he owes.
      id = bet_top(game) > game.round_bets[9] ? 763 : 769;
    }
  }

  if (is_one_of(id, {758, 759, 760, 762, 763, 767, 769, 770})) {
    if (id == 767) game.pic766_upper_on_screen = 0;
    game.shown_button = id;
  }
  if (id == 766 && y < 210) game.pic766_upper_on_screen = 1;
  if (id == 762) game.bet_widgets_off = 117;

  if (id == 762 && entry && entry->button_clears_prompt) erase_prompt_band(game);

  if (poker_cash_game(game) && id == 770 && sum_bets_this_round(game) > 1 &&
      game.bar_redraw_mark != 77) {
    game.bar_redraw_mark = 77;
    if (g_redraw) g_redraw(game);
    return;
  }

  const std::string file = picture_file(game, id, extra);
  if (poker_cash_game(game)) {
    if (id == 762) game.skip_delays = 1;
    if (id == 770 && game.bet_structure > 1) {
      if (game.poker_street <= 1)
        game.planned_bet[9] = game.big_blind;
      else
        game.planned_bet_late[9] = game.big_blind;
      game.entry_figure = game.big_blind;
    }
  }

  if (!file.empty()) {
    if (id == 747)
      draw_speed_gauge(game, file);
    else if (id == 779)
      draw_felt(game, file, x, y, extra, game.aux_code);
    else if (id > 770)
      draw_strip_cell(game, file, id, x, y);
    else if (int w = 0, rows = poker_cash_game(game) ? bet_panel_rows(game, id, y, file, w) : 0;
             rows > 0)
      copy_part(game, file, 0, 0, w, rows, x, y);
    else
      blit(game, file, id == 738 && game.layout_dx != 0 ? x - 15 : x, y);
  }

  if (poker_cash_game(game) && (id == 770 || id == 728)) update_bet_widgets(game, id);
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
