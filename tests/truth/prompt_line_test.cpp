// The prompt line of every trick game can be read: its text is large enough, stands out from
// what is behind it and stays inside its band, wrapped when a message is long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/prompt.h"

namespace {

double luminance(plat::Color c) {
  const auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(plat::Color a, plat::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct PromptCase {
  const char* name;
  int game_id;
  int start_x, start_y; // the game's area on the start screen
  int code;             // a long message of the game
};

void PrintTo(const PromptCase& c, std::ostream* os) {
  *os << c.name;
}

class PromptLine : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptLine, IsLargeContrastedAndInsideItsBand) {
  const PromptCase& pc = GetParam();
  HeadlessGame hg;
  GameState& g = hg.game();
  hg.form().activate();
  hg.form().mouse_down(pc.start_x, pc.start_y);
  ASSERT_EQ(g.game_id, pc.game_id);
  hg.form().paint();
  write_prompt(g, pc.code);
  hg.snapshot(std::string("prompt_line_") + pc.name);

  const int* band = game_info(g.game_id)->prompt_band;
  const int top = band[0], bottom = band[1] - 1, left = band[2], right = band[3];
  plat::Canvas& canvas = hg.canvas();
  const PromptShown& shown = prompt_shown();
  ASSERT_FALSE(shown.lines.empty());
  // A 13-pixel face: at least 11 pixels from the top of a capital to the bottom of a "g".
  const int em = (shown.points * 96 + 36) / 72;
  EXPECT_GE(em, 13) << "the text is too small to read at a glance";
  canvas.set_font_face(shown.face);
  canvas.set_font_points(shown.points);
  for (const PromptShownLine& c : shown.lines) {
    SCOPED_TRACE(c.text);
    EXPECT_GE(c.x, left);
    EXPECT_LE(c.x + canvas.text_width(c.text), right) << "the text runs out of its band";
    EXPECT_GE(c.y, top);
    EXPECT_LE(c.y + em, bottom);
  }
  {
    const TextColour tc = text_colour(shown.colour);
    const plat::Color ink{static_cast<uint8_t>(tc.r), static_cast<uint8_t>(tc.g),
                          static_cast<uint8_t>(tc.b)};
    // What is behind the text: the band's most common colour, which covers all of it but the
    // letters.
    std::map<uint32_t, int> seen;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const plat::Color p = canvas.pixel(x, y);
        ++seen[(p.r << 16) | (p.g << 8) | p.b];
      }
    const auto most = std::max_element(
        seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const plat::Color behind{static_cast<uint8_t>(most->first >> 16),
                             static_cast<uint8_t>(most->first >> 8),
                             static_cast<uint8_t>(most->first)};
    EXPECT_GE(contrast(ink, behind), 7.0);
    EXPECT_GE(most->second * 10, (bottom - top) * (right - left) * 7)
        << "the text has no plain background behind it";
  }
}

INSTANTIATE_TEST_SUITE_P(TrickGames, PromptLine,
                         ::testing::Values(PromptCase{"piquet", GAME_PIQUET, 680, 160, 1},
                                           PromptCase{"bezique", GAME_BEZIQUE, 680, 90, 6},
                                           PromptCase{"bela", GAME_BELA, 680, 230, 2},
                                           PromptCase{"terts", GAME_TERTS, 680, 300, 13},
                                           PromptCase{"thousand", GAME_THOUSAND, 680, 370, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
