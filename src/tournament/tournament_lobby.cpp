#include "tournament/tournament_lobby.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/controls.h"
#include "state/game_state.h"
#include "table/form.h"
#include "tournament/tournament.h"

namespace {

int utf8_length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int tables_in_play(const GameState& game) {
  return std::clamp(game.trn_tables, 0, 32);
}

int entrants_in_play(const GameState& game) {
  return std::clamp(game.trn_tables * game.trn_seats, 0, 108);
}

// The name the lobby shows for an entrant: the human plays under the player's name.
std::string entrant_name(const GameState& game, int e) {
  return e == game.trn_seats - 1 ? std::string(game.player_name) : game.trn_names[e];
}

} // namespace

std::string trn_stack_pad(long long chips) {
  const int blanks = chips > 99999 ? 1 : chips > 9999 ? 2 : chips > 999 ? 3 : chips > 99 ? 4 : 5;
  return std::string(blanks, ' ');
}

std::vector<std::string> trn_lobby_table_lines(const GameState& game) {
  std::vector<std::string> lines;
  const int seats = std::clamp(game.trn_seats, 0, 10);
  for (int t = 0; t < tables_in_play(game); ++t) {
    int largest = 0, smallest = 500000, count = 0;
    for (int s = 0; s < seats && t * seats + s < 108; ++s) {
      const int chips = game.trn_chips[t * seats + s];
      if (chips <= 0) continue;
      ++count;
      largest = std::max(largest, chips);
      smallest = std::min(smallest, chips);
    }
    std::string line = t + 1 < 10 ? " " : "";
    line += std::to_string(t + 1);
    line += count < 10 ? "  " : " ";
    line += std::to_string(count);
    line += trn_stack_pad(largest) + std::to_string(largest);
    // A table nobody sits at any more has no smallest stack.
    if (count > 0) line += trn_stack_pad(smallest) + std::to_string(smallest);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> trn_lobby_ranking_lines(const GameState& game) {
  const int n = std::clamp(game.trn_entrants, 0, 108);
  std::vector<std::pair<int, std::string>> rows;
  for (int e = 0; e < n; ++e) rows.emplace_back(game.trn_chips[e], entrant_name(game, e));
  // A plain selection sort: among equal stacks it keeps the order players have always seen.
  for (int i = 0; i < n; ++i) {
    int best = i;
    for (int j = i + 1; j < n; ++j)
      if (rows[j].first > rows[best].first) best = j;
    std::swap(rows[i], rows[best]);
  }
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    const auto& [chips, name] = rows[i];
    if (chips <= 0) continue;
    const int r = i + 1;
    std::string line = r < 10 ? "  " : r < 100 ? " " : "";
    line += std::to_string(r);
    const int len = utf8_length(name);
    line += std::string(len >= 3 && len <= 7 ? 9 - len : 1, ' ');
    line += name;
    line += trn_stack_pad(chips) + std::to_string(chips);
    lines.push_back(std::move(line));
  }
  return lines;
}

int trn_lobby_remaining(const GameState& game) {
  if (game.trn_remaining > 0) return game.trn_remaining;
  int count = 0;
  for (int e = 0; e < entrants_in_play(game); ++e) count += game.trn_chips[e] > 0 ? 1 : 0;
  return count;
}

long long trn_lobby_average(const GameState& game) {
  // From the stacks themselves: a shootout round starts its qualifiers from the stake again,
  // so the chips in play are not the entrants' stakes.
  long long chips = 0;
  int holders = 0;
  for (int e = 0; e < entrants_in_play(game); ++e) {
    if (game.trn_chips[e] <= 0) continue;
    chips += game.trn_chips[e];
    ++holders;
  }
  return holders > 0 ? chips / holders : 0;
}

namespace {

struct Grid {
  int columns = 3, pitch = 0, offset = 0;
};

Grid grid_for(const GameState& game, int width) {
  Grid g;
  const TrnGrid cols = trn_grid_columns(game.trn_tables_start, width);
  g.columns = cols.columns;
  g.pitch = cols.pitch;
  g.offset = width > 899 ? 50 : 0;
  return g;
}

// The left edges of the grid, as the tournament's start laid them out.
void place_grid_columns(GameState& game, const Grid& grid) {
  const int seats = game.trn_seats;
  if (seats <= 0 || grid.columns <= 0) return;
  const int n = std::min(seats * game.trn_tables_start, 108);
  for (int k = 0; k < n; ++k) {
    if (k < game.trn_tables_start && k < 18 && seats > 2) {
      const int x = (k % grid.columns + 1) * grid.pitch + grid.offset;
      if (plat::Label* l = game.trn_number_labels[k]) l->set_left(x + 162);
      if (plat::Shape* s = game.trn_table_shapes[k]) {
        s->set_left(x + 178);
        // Wide enough for a five-figure stack where the columns leave room (it ends short of
        // the next column's table number, at the pitch plus 162), and drawn dark enough to
        // read on the panel's light grey.
        s->set_width(std::clamp(grid.pitch - 18, 85, 104));
        s->pen = {90, 90, 110};
        s->changed();
      }
      if (plat::Label* l = game.trn_header_labels[k]) l->set_left(x + 183);
    }
    const int x = (k / seats % grid.columns + 1) * grid.pitch + grid.offset;
    if (plat::Label* l = game.trn_name_labels[k]) l->set_left(x + 183);
    if (plat::Label* l = game.trn_chip_labels[k]) l->set_left(x + 239);
  }
}

void move_down(plat::Control* c, int d) {
  if (c) c->set_top(c->top() + d);
}

// Centres the grid in the panel's height; moving by what is left over each time keeps a grid
// that is already centred where it is.
void centre_grid(GameState& game, int panel_height) {
  const int seats = game.trn_seats;
  const int starting = std::min(game.trn_tables_start, 18);
  const int entrants = std::min(seats * game.trn_tables_start, 108);
  if (entrants <= 0) return;
  const bool frames = game.trn_tables_start < 20;
  int d = 0;
  if (frames) {
    plat::Label* last = game.trn_header_labels[std::max(starting - 1, 0)];
    plat::Shape* first = game.trn_table_shapes[0];
    if (!last || !first) return;
    d = (panel_height - last->top() - last->height() - first->top() - 80) / 2;
  } else {
    plat::Label* last = game.trn_chip_labels[entrants - 1];
    plat::Label* first = game.trn_chip_labels[0];
    if (!last || !first) return;
    d = (panel_height - last->top() - last->height() - first->top() - 80) / 2;
  }
  if (frames)
    for (int k = 0; k < starting; ++k) {
      move_down(game.trn_number_labels[k], d);
      move_down(game.trn_table_shapes[k], d);
      move_down(game.trn_header_labels[k], d);
    }
  for (int e = 0; e < entrants; ++e) {
    move_down(game.trn_name_labels[e], d);
    move_down(game.trn_chip_labels[e], d);
  }
}

void fill_list(plat::ListBox* box, std::vector<std::string> lines) {
  if (!box) return;
  box->items = std::move(lines);
  box->item_index = -1;
  box->items_changed();
}

void set_number(plat::Label* label, long long v) {
  if (label) label->set_caption(std::to_string(v));
}

// The panels of the 1000 x 750 window: taller lists, and wider ones for the many small tables
// of the heads-up shootout.
void lay_out_large(GameState& game, TForm1& f, int w, int h) {
  const int e = game.trn_tables > 20 ? 30 : 0;
  const int d = (h - 600) / 3;
  const int band = (h - 600) / 5;
  f.Panel10->set_width(e ? 164 : 150);
  f.Panel8->set_width(e ? 164 : 150);
  f.ListBox1->set_width(e ? 159 : 144);
  f.TournamentsPanel->set_bounds(1, 1, w - 4, h - 10);
  f.Panel9->set_bounds(game.trn_tables < 20 ? 158 : 172, band + 48 - e, 163, d + 2 * e + 509);
  f.Panel10->set_top(band + 178 - e);
  f.Panel10->set_height(d + 2 * e + 378);
  f.Panel8->set_top(band + 48 - e);
  f.ListBox2->set_width(156);
  f.ListBox2->set_height(d + 2 * e + 475);
  f.ListBox1->set_height(d + 2 * e + 314);
  f.Button4->set_left((w - 800) / 2 + 328);
  f.Button4->set_top(2 * d + 551);
  f.Label41->set_left((w - 800) / 2 + 270);
  centre_grid(game, f.TournamentsPanel->height());
}

// The 800 x 592 window cannot hold the design height below its menu line: the lists end and
// the Return button sits above the window's lower edge, where the player can reach it.
void lay_out_small(TForm1& f) {
  const int height = std::min(585, f.client_height());
  f.TournamentsPanel->set_width(798);
  f.TournamentsPanel->set_height(height);
  f.Button4->set_top(height - f.Button4->height() - 8);
  const int lists_bottom = f.Button4->top() - 4;
  f.Panel9->set_height(std::min(509, lists_bottom - f.Panel9->top()));
  f.ListBox2->set_height(f.Panel9->height() - 34);
  f.Panel10->set_height(std::min(378, lists_bottom - f.Panel10->top()));
  f.ListBox1->set_height(f.Panel10->height() - 64);
}

} // namespace

namespace {
void (*g_lobby_builder)(TForm1& form) = nullptr;
} // namespace

void trn_set_lobby_builder(void (*build)(TForm1& form)) {
  g_lobby_builder = build;
}

TForm1* trn_lobby_form(GameState& game) {
  TForm1* f = game.form;
  if (f && !f->TournamentsPanel && g_lobby_builder) g_lobby_builder(*f);
  return f && f->TournamentsPanel ? f : nullptr;
}

void trn_show_lobby(GameState& game) {
  TForm1* lobby = trn_lobby_form(game);
  if (!lobby) return;
  TForm1& f = *lobby;
  const int w = f.width(), h = f.height();
  trn_lay_out_grid(game);
  Grid grid = grid_for(game, w);
  if (w <= 899) {
    // The small window's columns would start under the ranking: they move right, as far as
    // the last column's chips stay inside the window.
    const int clear = f.Panel9->left() + f.Panel9->width() + 4 - (grid.pitch + 162);
    const int room = f.client_width() - (grid.columns * grid.pitch + 239 + 36);
    grid.offset = std::max(0, std::min(clear, room));
  }
  place_grid_columns(game, grid);

  // The lines are padded to columns, which only a fixed-pitch face keeps.
  for (plat::ListBox* box : {f.ListBox1, f.ListBox2}) box->set_font(make_font("Courier New", -12));
  fill_list(f.ListBox1, trn_lobby_table_lines(game));
  fill_list(f.ListBox2, trn_lobby_ranking_lines(game));

  f.TournamentsPanel->set_height(585);
  if (w > 899)
    lay_out_large(game, f, w, h);
  else
    lay_out_small(f);
  int top = (h - f.TournamentsPanel->height()) / 2 - 10;
  if (w <= 899) top = std::clamp(top, 0, f.client_height() - f.TournamentsPanel->height());
  f.TournamentsPanel->set_left((w - f.TournamentsPanel->width()) / 2);
  f.TournamentsPanel->set_top(top);

  const int n = std::min(game.trn_seats * game.trn_tables_start, 108);
  for (int e = 0; e < n; ++e) {
    // A place whose player is out or gone shows his 0: the frame never looks unfilled.
    if (plat::Label* l = game.trn_name_labels[e]) l->set_caption(game.trn_names[e]);
    if (plat::Label* l = game.trn_chip_labels[e])
      l->set_caption(std::to_string(std::max(0, game.trn_chips[e])));
  }
  const int human = game.trn_seats - 1;
  if (human >= 0 && human < 108 && game.trn_name_labels[human])
    game.trn_name_labels[human]->set_caption(game.player_name);

  f.Label41->set_caption(game.trn_title);
  set_number(f.entr_, game.trn_entrants);
  set_number(f.rema_, trn_lobby_remaining(game));
  set_number(f.leve_, game.trn_level);
  set_number(f.larg_, game.trn_largest);
  set_number(f.smal_, game.trn_smallest);
  set_number(f.aver_, trn_lobby_average(game));
  set_number(f.vseg_, game.trn_total_chips);
  f.TournamentsPanel->show();
}
