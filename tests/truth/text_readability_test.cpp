// Every text the trick games write on their tables can be read: its letters are at least 11
// pixels from the top of a capital to the foot of a "g", and its ink stands out at least 7:1 from
// what lies behind it (the felt, a plate, a card face: the most common colour under the text's
// box that is not the ink, measured on the table as each click leaves it).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "contrast.h"
#include "platform/canvas_impl.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"
#include "truth_drives.h"

namespace {
namespace readability {

constexpr int kMinLetterPx = 11;
constexpr double kMinContrast = 7.0;

// Texts that may stay below the rule for now, each with why and the least contrast they must
// still keep: narrow, a game and one colour code (and one text where given).
struct Exception {
  const char* game;
  int colour;
  const char* text; // "": any text in that colour
  double floor;
  const char* why;
};
const std::vector<Exception> kExceptions = {};

// The least contrast a text must keep: the rule's, or its exception's.
double least_contrast(const std::string& game, int colour, const std::string& text) {
  for (const Exception& e : kExceptions)
    if (game == e.game && e.colour == colour && (*e.text == 0 || text == e.text)) return e.floor;
  return kMinContrast;
}

struct Finding {
  double ratio = 99;
  int letter_px = 0;
  plat::Color behind{};
  int x = 0, y = 0;
};

// Height from the top of a capital to the foot of a descender, in the face the text was
// written in.
int letter_height(plat::Canvas& canvas, const DrawCall& c) {
  canvas.set_font_face(c.face);
  canvas.set_font_points(c.points);
  return QFontMetrics(canvas.impl().font).tightBoundingRect("Hg").height();
}

// The text's contrast against the most common colour around its letters inside its box, or 0
// when the table no longer shows its letters as they were written there (written over or
// erased since).
double measure(plat::Canvas& canvas, const DrawCall& c, plat::Color& behind) {
  canvas.set_font_face(c.face);
  canvas.set_font_points(c.points);
  const QFontMetrics fm(canvas.impl().font);
  const int w = canvas.text_width(c.what), h = fm.ascent() + fm.descent();
  if (c.x < 0 || c.y < 0 || c.x + w > canvas.width() || c.y + h > canvas.height()) return 0;
  // The letters written alone: how much of each pixel they cover.
  QImage alone(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32);
  alone.fill(Qt::transparent);
  {
    QPainter p(&alone);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(canvas.impl().font);
    p.setPen(Qt::black);
    p.drawText(0, fm.ascent(), QString::fromUtf8(c.what.c_str()));
  }
  // The felt is woven of near shades: they count as one colour, their average.
  struct Shade {
    int n = 0;
    long r = 0, g = 0, b = 0;
  };
  std::map<int, Shade> seen;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (qAlpha(alone.pixel(x, y)) != 0) continue;
      const plat::Color p = canvas.pixel(c.x + x, c.y + y);
      Shade& s = seen[(p.r >> 4 << 8) | (p.g >> 4 << 4) | p.b >> 4];
      ++s.n;
      s.r += p.r;
      s.g += p.g;
      s.b += p.b;
    }
  if (seen.empty()) return 0;
  const Shade& most = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                        return a.second.n < b.second.n;
                      })->second;
  behind = {static_cast<uint8_t>(most.r / most.n), static_cast<uint8_t>(most.g / most.n),
            static_cast<uint8_t>(most.b / most.n)};
  const TextColour tc = text_colour(c.colour);
  const plat::Color ink{static_cast<uint8_t>(tc.r), static_cast<uint8_t>(tc.g),
                        static_cast<uint8_t>(tc.b)};
  // Each letter pixel should be the ink blended over that colour as far as the letter covers it.
  int letters = 0, kept = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int a = qAlpha(alone.pixel(x, y));
      if (a == 0) continue;
      ++letters;
      const plat::Color p = canvas.pixel(c.x + x, c.y + y);
      auto near = [a](int got, int fg, int bg) {
        return std::abs(got - (fg * a + bg * (255 - a)) / 255) <= 40;
      };
      kept +=
          near(p.r, ink.r, behind.r) && near(p.g, ink.g, behind.g) && near(p.b, ink.b, behind.b);
    }
  if (letters == 0 || kept * 10 < letters * 9) return 0;
  return contrast_ratio(ink, behind);
}

// Whether a picture drawn after the text reaches into its box: the table no longer shows what
// the player read.
bool drawn_over(plat::Canvas& canvas, const std::vector<DrawCall>& log, size_t text) {
  const DrawCall& t = log[text];
  canvas.set_font_face(t.face);
  canvas.set_font_points(t.points);
  const int tw = canvas.text_width(t.what), th = t.points * 3 / 2 + 2;
  for (size_t k = text + 1; k < log.size(); ++k) {
    const DrawCall& c = log[k];
    int w = c.w, h = c.h;
    if (c.kind == DrawCall::Text) continue;
    if (c.kind == DrawCall::Picture && !canvas.picture_size(c.what, w, h)) continue;
    if (c.x < t.x + tw && t.x < c.x + w && c.y < t.y + th && t.y < c.y + h) return true;
  }
  return false;
}

class TextReadability : public ::testing::TestWithParam<Drive> {};

TEST_P(TextReadability, EveryTextIsLargeAndStandsOut) {
  const Drive& d = GetParam();
  const int per_mode = truth_clicks(d, 2, 30);
  // By game text, colour and size: the worst measure seen.
  std::map<std::tuple<std::string, int, int>, Finding> findings;
  std::set<std::string> overlaps;
  int measured = 0;
  for (const char* mode : d.modes) {
    HeadlessGame hg;
    seed_random(20261218);
    std::vector<DrawCall> log;
    set_draw_log(&log);
    launch(hg, d);
    ASSERT_EQ(hg.game().game_id, d.game_id);
    if (*mode) {
      plat::MenuItem* item = hg.form().menu() ? hg.form().menu()->find(mode) : nullptr;
      ASSERT_NE(item, nullptr) << mode;
      item->trigger();
    }
    std::mt19937 rng(11);
    plat::Canvas& canvas = hg.canvas();
    for (int i = 0; i < per_mode && !hg.platform().quit_requested; ++i) {
      random_click(hg, d, rng);
      // The prompt line's lines stand clear of each other: each starts below the letters of
      // the one above it.
      const PromptShown& shown = prompt_shown();
      if (shown.lines.size() > 1) {
        canvas.set_font_face(shown.face);
        canvas.set_font_points(shown.points);
        const int tall = QFontMetrics(canvas.impl().font).tightBoundingRect("Hg").height();
        for (size_t k = 1; k < shown.lines.size(); ++k)
          if (shown.lines[k].y - shown.lines[k - 1].y <= tall)
            overlaps.insert(shown.lines[k - 1].text + " / " + shown.lines[k].text);
      }
      for (size_t k = 0; k < log.size(); ++k) {
        const DrawCall& c = log[k];
        if (c.kind != DrawCall::Text || c.what.find_first_not_of(' ') == std::string::npos)
          continue;
        if (drawn_over(canvas, log, k)) continue;
        plat::Color behind{};
        const double ratio = measure(canvas, c, behind);
        if (ratio == 0) continue;
        ++measured;
        const int px = letter_height(canvas, c);
        if (ratio >= least_contrast(d.name, c.colour, c.what) && px >= kMinLetterPx) continue;
        Finding& f = findings[{c.what, c.colour, c.points}];
        if (ratio < f.ratio) f = {ratio, px, behind, c.x, c.y};
      }
      log.clear();
    }
    set_draw_log(nullptr);
  }
  EXPECT_GT(measured, 0);
  std::ostringstream report;
  for (const auto& [key, f] : findings) {
    const auto& [text, colour, points] = key;
    report << "\n  text \"" << text << "\" at (" << f.x << ", " << f.y << "), colour " << colour
           << ", " << points << " pt: " << f.letter_px << " px, " << f.ratio << ":1 against rgb("
           << int(f.behind.r) << ", " << int(f.behind.g) << ", " << int(f.behind.b) << ")";
  }
  EXPECT_TRUE(findings.empty()) << d.name << ": " << findings.size()
                                << " texts are hard to read:" << report.str();
  for (const std::string& o : overlaps) ADD_FAILURE() << d.name << ": prompt lines overlap: " << o;
}

std::vector<Drive> trick_games() {
  std::vector<Drive> out;
  for (const Drive& d : drives())
    if (d.game_id == GAME_GIN || d.game_id == GAME_BEZIQUE || d.game_id == GAME_PIQUET ||
        d.game_id == GAME_BELA || d.game_id == GAME_TERTS || d.game_id == GAME_THOUSAND)
      out.push_back(d);
  return out;
}

INSTANTIATE_TEST_SUITE_P(TrickGames, TextReadability, ::testing::ValuesIn(trick_games()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace readability
} // namespace
