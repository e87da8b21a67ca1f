#include "table/prompt.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/draw_log.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

// The lines a game asks for while one message is written; laid out together afterwards.
std::vector<PromptLine>* g_lines = nullptr;
std::vector<std::string> g_texts; // keeps the texts of g_lines alive

// A dark plate behind light letters: the felt's mid green leaves no colour of text a contrast
// a player reads at a glance.
constexpr plat::Color kPlate{0, 40, 0};
constexpr int kPromptInk = 15; // text colour code of the prompt line
// Tried in order, from the largest the band allows down to a narrow face for the longest
// messages; the gap is the air between one line's descenders and the next line's capitals.
struct PromptFont {
  const char* face;
  int points, gap;
};
constexpr PromptFont kFonts[] = {{"Arial", 12, 2},        {"Arial", 11, 2},       {"Arial", 10, 2},
                                 {"Arial Narrow", 10, 2}, {"Arial Narrow", 9, 2}, {"Arial", 9, 2},
                                 {"Arial Narrow", 9, 1},  {"Arial Narrow", 8, 1}};
// The last face is small enough for any message but below what reads at a glance: it is kept
// for a message that nothing larger holds.
constexpr size_t kReadableFonts = std::size(kFonts) - 1;

PromptShown g_shown;

int text_dx(const GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e ? e->text_dx : 0;
}
int text_dy(const GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e ? e->text_dy : 0;
}

// The band, and the rows beside it a long message may take.
struct Band {
  int top, bottom, left, right; // rows top..bottom - 1 hold the plate
  int above, below;
  bool operator==(const Band&) const = default;
};

Band band_of(const GameState& game) {
  static const GameEntry band_default;
  const GameEntry* e = game_info(game.game_id);
  if (!e) e = &band_default;
  // The band's felt covers rows band[0] to band[1] - 2 (see erase_rect).
  const int* b = e->prompt_band;
  return {b[0], b[1] - 1, b[2], b[3], e->prompt_reach[0], e->prompt_reach[1]};
}

std::vector<std::string> wrap(plat::Canvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string w; words >> w;) {
    const std::string longer = line.empty() ? w : line + " " + w;
    if (!line.empty() && canvas.text_width(longer) > width) {
      lines.push_back(line);
      line = w;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// How a message sits in the band: its face, its lines, where the first one starts and the
// plate behind them.
struct Layout {
  std::string text;
  Band band{};
  const PromptFont* font = nullptr;
  std::vector<std::string> lines;
  int line_h = 0, y = 0;
  int plate_top = 0, plate_bottom = 0;
};

// Measuring a message's words in each face costs more than drawing the rest of a trick table,
// and a message stays up through many repaints and comes back often: the last layouts are kept
// (the faces' measures do not change while the program runs).
std::vector<Layout> g_layouts;
constexpr size_t kLayoutsKept = 16;

int em_of(const PromptFont& f) {
  return (f.points * 96 + 36) / 72;
}

const Layout& layout_of(plat::Canvas& canvas, const std::string& text, const Band& band) {
  for (size_t i = 0; i < g_layouts.size(); ++i)
    if (g_layouts[i].text == text && g_layouts[i].band == band) {
      if (i != 0)
        std::rotate(g_layouts.begin(), g_layouts.begin() + static_cast<long>(i),
                    g_layouts.begin() + static_cast<long>(i) + 1);
      return g_layouts.front();
    }
  const int pad = 3, width = band.right - band.left - 2 * pad;
  const int inside = band.bottom - band.top, most = inside + band.above + band.below;
  Layout l;
  l.text = text;
  l.band = band;
  // The largest face whose lines fit the band; else the largest that fits with the rows
  // beside it; never lines closer than their letters are tall.
  std::vector<std::vector<std::string>> wrapped(std::size(kFonts));
  auto lines_in = [&](size_t k) -> const std::vector<std::string>& {
    if (wrapped[k].empty()) {
      canvas.set_font_face(kFonts[k].face);
      canvas.set_font_points(kFonts[k].points);
      wrapped[k] = wrap(canvas, text, width);
    }
    return wrapped[k];
  };
  auto fits = [&](size_t k, int height) {
    return static_cast<int>(lines_in(k).size()) * (em_of(kFonts[k]) + kFonts[k].gap) <= height;
  };
  size_t chosen = kReadableFonts;
  for (size_t k = 0; k < kReadableFonts && chosen == kReadableFonts; ++k)
    if (fits(k, inside)) chosen = k;
  for (size_t k = 0; k < kReadableFonts && chosen == kReadableFonts; ++k)
    if (most > inside && fits(k, most)) chosen = k;
  l.font = &kFonts[chosen];
  l.lines = lines_in(chosen);
  const int n = static_cast<int>(l.lines.size());
  const int em = em_of(*l.font);
  l.line_h = em + l.font->gap;
  // The plate takes the rows below the band first, then those above, as far as the lines need.
  const int extra = std::clamp(n * l.line_h - inside, 0, band.above + band.below);
  const int down = std::min(extra, band.below);
  l.plate_top = band.top - (extra - down);
  l.plate_bottom = band.bottom + down;
  const int height = l.plate_bottom - l.plate_top;
  // No word is left out: a message that nothing readable holds closes its lines up to fit.
  if (n > 1 && n * l.line_h > height) l.line_h = (height - em) / (n - 1);
  l.y = l.plate_top + std::max(0, (height - (n - 1) * l.line_h - em) / 2);
  if (g_layouts.size() == kLayoutsKept) g_layouts.pop_back();
  g_layouts.insert(g_layouts.begin(), std::move(l));
  return g_layouts.front();
}

// Writes the message as large as the band holds it, wrapped within the band, on the plate.
void lay_out(GameState& game, const std::vector<PromptLine>& asked) {
  if (!game.form) return;
  // The log keeps the lines as the game asked for them, where it asked for them.
  for (const PromptLine& l : asked)
    record_draw_call(
        DrawCall::text_call(l.text, l.x + text_dx(game), l.y + text_dy(game), 7, 8, "MS Serif"));
  g_shown = {};
  std::vector<PromptLine> order(asked);
  std::stable_sort(order.begin(), order.end(),
                   [](const PromptLine& a, const PromptLine& b) { return a.y < b.y; });
  std::string text;
  for (const PromptLine& l : order) {
    std::istringstream words(l.text);
    for (std::string w; words >> w;) text += (text.empty() ? "" : " ") + w;
  }
  if (text.empty()) return;
  const Band band = band_of(game);
  plat::Canvas& canvas = game.form->canvas();
  const int pad = 3;
  const Layout& l = layout_of(canvas, text, band);

  canvas.set_brush_color(kPlate);
  canvas.fill_rect(band.left, l.plate_top, band.right, l.plate_bottom);
  const TextColour ink = text_colour(kPromptInk);
  canvas.set_font_color(
      {static_cast<uint8_t>(ink.r), static_cast<uint8_t>(ink.g), static_cast<uint8_t>(ink.b)});
  canvas.set_font_face(l.font->face);
  canvas.set_font_points(l.font->points);
  int y = l.y;
  g_shown = {l.font->face, l.font->points, kPromptInk, {}, l.plate_top, l.plate_bottom};
  for (const std::string& line : l.lines) {
    g_shown.lines.push_back({band.left + pad, y, line});
    canvas.text_out(band.left + pad, y, line);
    y += l.line_h;
  }
  // As the game's own writes would have left it, for texts that keep the last face.
  canvas.set_font_face("MS Serif");
}

} // namespace

const PromptShown& prompt_shown() {
  return g_shown;
}

void prompt_write(GameState& game, int x, int y, const std::string& text) {
  if (g_lines) {
    g_texts.push_back(text);
    g_lines->push_back({x, y, nullptr});
    return;
  }
  lay_out(game, {{x, y, text.c_str()}});
}

void prompt_write(GameState& game, std::initializer_list<PromptLine> lines) {
  for (const PromptLine& l : lines) prompt_write(game, l.x, l.y, l.text);
}

void rewrite_prompt(GameState& game) {
  if (game.prompt_code != 0) write_prompt(game, game.prompt_code);
}

bool prompt_demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

void prompt_demo_notice(GameState& game, int code) {
  if (code != 1 || !prompt_demo_or_test(game)) return;
  prompt_write(game, 41, 505, "Computer plays instead you. Watch tacticks. Learn the Game.");
  prompt_write(game, 41, 516, "       Click mouse button to continue the game.");
}

std::string stored_name(const char* stored, size_t size) {
  return std::string(stored, strnlen(stored, size));
}

void erase_prompt_band(GameState& game) {
  const Band b = band_of(game);
  erase_rect(game, b.top - b.above, b.bottom + 1 + b.below, b.left, b.right);
}

void write_prompt(GameState& game, int code) {
  game.prompt_code = code;
  const GameEntry* e = game_info(game.game_id);
  erase_prompt_band(game);
  // The lines the message asks for are gathered and then written together, wrapped to the band.
  std::vector<PromptLine> lines;
  std::vector<PromptLine>* outer = g_lines;
  if (!outer) g_texts.clear();
  g_lines = &lines;
  const size_t first_text = g_texts.size();
  // A game with messages of its own writes the demonstration notice where its messages need it.
  if (e && e->prompt)
    e->prompt(game, code);
  else
    prompt_demo_notice(game, code);
  g_lines = outer;
  for (size_t i = 0; i < lines.size(); ++i) lines[i].text = g_texts[first_text + i].c_str();
  lay_out(game, lines);
}
