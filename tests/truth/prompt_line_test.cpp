// The prompt line of every trick game can be read: its text is large enough, stands out from
// what is behind it and stays inside its band, wrapped when a message is long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QFontMetrics>

#include "headless_fixture.h"
#include "platform/canvas_impl.h"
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
  int start_x, start_y;                // the game's area on the start screen
  int code;                            // a long message of the game
  int least_em = 13;                   // pixels
  void (*setup)(GameState&) = nullptr; // the state that message is written in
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
  if (pc.setup) pc.setup(g);
  write_prompt(g, pc.code);
  hg.snapshot(std::string("prompt_line_") + pc.name);

  // The band, with the rows beside it a long message may take.
  const GameEntry* e = game_info(g.game_id);
  const int* band = e->prompt_band;
  const int top = band[0] - e->prompt_reach[0], bottom = band[1] - 1 + e->prompt_reach[1];
  const int left = band[2], right = band[3];
  plat::Canvas& canvas = hg.canvas();
  const PromptShown& shown = prompt_shown();
  ASSERT_FALSE(shown.lines.empty());
  // A 13-pixel face where the band holds it; the longest messages at least 12 pixels, and in
  // every face at least 11 pixels from the top of a capital to the bottom of a "g".
  const int em = (shown.points * 96 + 36) / 72;
  EXPECT_GE(em, pc.least_em) << "the text is too small to read at a glance";
  canvas.set_font_face(shown.face);
  canvas.set_font_points(shown.points);
  const int letters = QFontMetrics(canvas.impl().font).tightBoundingRect("Hg").height();
  EXPECT_GE(letters, 11) << "the text is too small to read at a glance";
  // Lines closer than their letters are tall write over each other.
  for (size_t i = 1; i < shown.lines.size(); ++i)
    EXPECT_GT(shown.lines[i].y - shown.lines[i - 1].y, letters)
        << "lines " << i << " and " << i + 1 << " overlap";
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
    // What is behind the text: the most common colour of its plate, which covers all of it
    // but the letters.
    const int text_top = shown.plate_top, text_bottom = shown.plate_bottom;
    EXPECT_GE(text_top, top);
    EXPECT_LE(text_bottom, bottom);
    std::map<uint32_t, int> seen;
    for (int y = text_top; y < text_bottom; ++y)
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
    // (The longest messages set close in a narrow face cover up to a third of it.)
    EXPECT_GE(most->second * 20, (text_bottom - text_top) * (right - left) * 13)
        << "the text has no plain background behind it";
  }
}

INSTANTIATE_TEST_SUITE_P(TrickGames, PromptLine,
                         ::testing::Values(PromptCase{"piquet", GAME_PIQUET, 680, 160, 1},
                                           PromptCase{"bezique", GAME_BEZIQUE, 680, 90, 6},
                                           PromptCase{"bela", GAME_BELA, 680, 230, 2},
                                           PromptCase{"terts", GAME_TERTS, 680, 300, 13},
                                           PromptCase{"thousand", GAME_THOUSAND, 680, 370, 4},
                                           // The longest: four lines as the games ask for them.
                                           PromptCase{"bela_seven", GAME_BELA, 680, 230, 1, 12,
                                                      [](GameState& g) {
                                                        g.meld_rows = 0;
                                                        g.seven_exchange = 1;
                                                        g.deal_phase = 5;
                                                      }},
                                           PromptCase{"thousand_weak", GAME_THOUSAND, 680, 370, 93,
                                                      12}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
