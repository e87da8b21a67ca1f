// The Hold'em and Omaha table's pictures: where each stands on the large table, the gates of the
// betting widgets (the bet panel, its strips, the bet slider and the amount box) and the slider's
// scale.
#include "poker/holdem/holdem_bet_panel.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

bool is_one_of(int id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The highest bet on the table (the bet slider's scale starts from it).
int bet_top(GameState& game) {
  return poker_bet_extremes(game, 0);
}

// The least and the most the human may raise now; false when he may not raise.
bool raise_range(const GameState& game, int& least, int& most) {
  const HoldemRaiseBounds b = holdem_human_raise_bounds(game);
  least = b.least;
  most = b.most;
  return b.most > 0;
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

// The bet slider's area may not be felted over while the human can still bet with it.
bool slider_area_kept(GameState& game) {
  return game.aux_code != 21 && game.folded[9] == 0 && game.table_phase != 5 &&
         game.allin_info[9][0] == 0 && game.bet_structure > 1;
}

void put_slider_away(GameState& game) {
  plat::TrackBar* slider = game.form->TrackBar1;
  if (!slider || !slider->visible()) return;
  slider->set_top(game.form->height() - 25);
  slider->hide();
  game.bet_slider_on = 0;
  game.bar_redraw_mark = 75;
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
  if (!game.form || (game.game_id != GAME_HOLDEM && game.game_id != GAME_OMAHA) ||
      game.bet_structure == 1 || !slider_shown(game))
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
    blit_picture_rows(game, file, x, y, w, rows);
  else
    blit_picture(game, file, x, y);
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

bool holdem_place_table_picture(GameState& game, int& id, int& x, int& y, int extra) {
  if (id == 7720 && !seat_amount_allowed(game)) return false;
  if (id != 779 && extra / 10 != 4) {
    if (game.overlay_page == 5) {
      x += game.layout_dx;
      y += game.layout_dy;
    } else {
      if (!pass_widget_gates(game, id, x, y)) return false;
      place_holdem(game, id, extra, x, y);
    }
  }
  if (game.bet_structure == 1 && (id == 770 || id == 734)) return false;
  if (id == 763 || id == 769) {
    if (game.folded[9] != 0) return false;
    // Check where the human owes nothing (that block has no Fold), Call where he owes.
    id = bet_top(game) > game.round_bets[9] ? 763 : 769;
  }
  return true;
}

bool holdem_picture_drawing(GameState& game, int id) {
  if (id == 770 && sum_bets_this_round(game) > 1 && game.bar_redraw_mark != 77) {
    game.bar_redraw_mark = 77;
    redraw_whole_table(game);
    return false;
  }
  if (id == 762) game.skip_delays = 1;
  if (id == 770 && game.bet_structure > 1) {
    if (game.poker_street <= 1)
      game.planned_bet[9] = game.big_blind;
    else
      game.planned_bet_late[9] = game.big_blind;
    game.entry_figure = game.big_blind;
  }
  return true;
}

int holdem_picture_rows(GameState& game, int id, int y, const std::string& file, int& width) {
  return bet_panel_rows(game, id, y, file, width);
}

void holdem_picture_drawn(GameState& game, int id) {
  if (id == 770 || id == 728) update_bet_widgets(game, id);
}

bool holdem_erasing(GameState& game, int y1, int& y2, int x1, int x2, int& last_row) {
  if (game.hand_over != 0 &&
      ((y1 == 180 && y2 == 241) || (y1 == 169 && y2 == 372) || (y1 == 292 && y2 == 356)))
    return false;
  // The bottom seats' bet row ends where their chip stacks begin: an erase of the row keeps
  // the stacks' top line.
  if (y1 == 292 && y2 == 356) y2 = 355;
  if (x1 > 149 && x2 < 444 && y1 > 158 && y2 < 374 && x2 - x1 > 250) {
    if (slider_area_kept(game)) return false;
    put_slider_away(game);
    // The betting panel's pictures stop above the large table's lower bet row, and so does
    // their erase from the panel's top (not the lower bands' own erases): the chips laid in
    // that row keep their top rows.
    if (y1 < 290 && game.layout_dx != 0) last_row = 294 + game.layout_dy_low;
  }
  return true;
}

bool holdem_skips_pause(const GameState& game, int tag) {
  return game.skip_delays == 1 && tag != 29333;
}
