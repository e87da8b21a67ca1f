// The bands that excuse a seat's stack figure while its chips are laid one a pause were first
// drawn round the figures the drives met; longer runs then met five- and six-digit figures and
// the last column's boxes outside them. Here every stack box a table draws must lie, with the
// whole width a figure of any length takes, inside one of those bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "table/draw.h"
#include "table/draw_log.h"
#include "truth_drives.h"
#include "truth_exceptions.h"

namespace {

class StackFigureBands : public ::testing::TestWithParam<const char*> {};

TEST_P(StackFigureBands, CoverEveryStackBoxWhateverItsFigure) {
  const Drive* d = nullptr;
  for (const Drive& each : drives())
    if (std::string(each.name) == GetParam()) d = &each;
  ASSERT_NE(d, nullptr);
  HeadlessGame hg;
  launch(hg, *d);
  GameState& g = hg.game();
  std::vector<DrawCall> log;
  set_draw_log(&log);
  hg.form().paint();
  set_draw_log(nullptr);
  const std::vector<RepaintException> bands = all_truth_exceptions().repaint;
  int boxes = 0;
  for (const DrawCall& c : log) {
    if (c.what.find("alum_tr1") == std::string::npos) continue;
    ++boxes;
    // A figure's digits start 7 pixels into the box at the longest and stand on rows 9 to 20.
    const int x1 = c.x + 7, y1 = c.y + 9, x2 = c.x + 55, y2 = c.y + 20;
    bool covered = false;
    for (const RepaintException& e : bands)
      if (e.game_id == g.game_id && e.pause_only && e.picture == "digits" &&
          (!e.when || e.when(g)) && e.x1 <= x1 && e.y1 <= y1 && e.x2 >= x2 && e.y2 >= y2)
        covered = true;
    EXPECT_TRUE(covered) << "stack box at (" << c.x << ", " << c.y << ")";
  }
  EXPECT_GE(boxes, 2);
}

INSTANTIATE_TEST_SUITE_P(Tables, StackFigureBands,
                         ::testing::Values("holdem_large", "holdem_small", "omaha", "omaha_small"));

} // namespace
