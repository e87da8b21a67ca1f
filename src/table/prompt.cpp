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
// messages.
struct PromptFont {
  const char* face;
  int points, gap;
};
constexpr PromptFont kFonts[] = {{"Arial", 12, 2},        {"Arial", 11, 2},       {"Arial", 10, 2},
                                 {"Arial Narrow", 10, 2}, {"Arial Narrow", 9, 2}, {"Arial", 9, 2},
                                 {"Arial Narrow", 8, 1}};

PromptShown g_shown;

int text_dx(const GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e ? e->text_dx : 0;
}
int text_dy(const GameState& game) {
  const GameEntry* e = game_info(game.game_id);
  return e ? e->text_dy : 0;
}

const int* band_of(const GameState& game) {
  static const GameEntry band_default;
  const GameEntry* e = game_info(game.game_id);
  return e ? e->prompt_band : band_default.prompt_band;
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
  const int* band = band_of(game);
  // The band's felt covers rows band[0] to band[1] - 2 (see erase_rect).
  const int top = band[0], bottom = band[1] - 1, left = band[2], right = band[3];
  plat::Canvas& canvas = game.form->canvas();
  const int pad = 3, width = right - left - 2 * pad;
  std::vector<std::string> lines;
  const PromptFont* font = nullptr;
  int line_h = 0;
  for (const PromptFont& f : kFonts) {
    font = &f;
    canvas.set_font_face(f.face);
    canvas.set_font_points(f.points);
    line_h = (f.points * 96 + 36) / 72 + f.gap;
    lines = wrap(canvas, text, width);
    if (static_cast<int>(lines.size()) * line_h <= bottom - top) break;
  }
  const int n = static_cast<int>(lines.size());
  // No word is left out: the longest messages close their lines up to fit.
  if (n > 1 && n * line_h > bottom - top)
    line_h = (bottom - top - (font->points * 96 + 36) / 72) / (n - 1);

  canvas.set_brush_color(kPlate);
  canvas.fill_rect(left, top, right, bottom);
  const TextColour ink = text_colour(kPromptInk);
  canvas.set_font_color(
      {static_cast<uint8_t>(ink.r), static_cast<uint8_t>(ink.g), static_cast<uint8_t>(ink.b)});
  const int em = (font->points * 96 + 36) / 72;
  int y = top + std::max(0, (bottom - top - (n - 1) * line_h - em) / 2);
  g_shown = {font->face, font->points, kPromptInk, {}};
  for (const std::string& line : lines) {
    g_shown.lines.push_back({left + pad, y, line});
    canvas.text_out(left + pad, y, line);
    y += line_h;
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

void write_prompt(GameState& game, int code) {
  game.prompt_code = code;
  const GameEntry* e = game_info(game.game_id);
  const int* band = band_of(game);
  erase_rect(game, band[0], band[1], band[2], band[3]);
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
