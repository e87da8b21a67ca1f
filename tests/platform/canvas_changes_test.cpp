// The canvas keeps the parts it changed since the screen last took them, and a pause on the
// headless platform paints exactly those.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "headless_fixture.h"
#include "platform/canvas.h"

namespace {

bool covered(const std::vector<plat::Rect>& rects, int x, int y) {
  for (const plat::Rect& r : rects)
    if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) return true;
  return false;
}

long area(const std::vector<plat::Rect>& rects) {
  long a = 0;
  for (const plat::Rect& r : rects) a += r.area();
  return a;
}

// Every pixel a change touched is inside a kept rectangle, however many changes there were,
// and the rectangles stay few; an unchanged canvas has nothing to show.
TEST(CanvasChanges, CoverEveryChangedPixelInAFewRectangles) {
  ensure_gui_app();
  plat::Canvas canvas(800, 600);
  canvas.take_dirty();
  EXPECT_TRUE(canvas.dirty().empty());
  std::mt19937 rng(5);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::pair<int, int>> touched;
    const int changes = 1 + static_cast<int>(rng() % 30);
    for (int k = 0; k < changes; ++k) {
      const int x = static_cast<int>(rng() % 820) - 10, y = static_cast<int>(rng() % 620) - 10;
      const int w = 1 + static_cast<int>(rng() % 60), h = 1 + static_cast<int>(rng() % 40);
      canvas.set_brush_color({static_cast<uint8_t>(rng()), 10, 20});
      switch (k % 3) {
      case 0:
        canvas.fill_rect(x, y, x + w, y + h);
        if (x < 800 && y < 600 && x + w > 0 && y + h > 0) {
          touched.push_back({std::max(x, 0), std::max(y, 0)});
          touched.push_back({std::min(x + w, 800) - 1, std::min(y + h, 600) - 1});
        }
        break;
      case 1:
        canvas.set_pen_color({255, 255, 0});
        canvas.move_to(x, y);
        canvas.line_to(x + w, y + h);
        if (x >= 0 && y >= 0 && x < 800 && y < 600) touched.push_back({x, y});
        break;
      default:
        canvas.set_font_face("Arial");
        canvas.set_font_points(10);
        canvas.text_out(std::max(x, 0), std::max(y, 0), "Wq");
        if (x < 790 && y < 590) touched.push_back({std::max(x, 0) + 2, std::max(y, 0) + 8});
        break;
      }
    }
    const std::vector<plat::Rect> rects = canvas.take_dirty();
    EXPECT_LE(rects.size(), 8u);
    for (auto [x, y] : touched) EXPECT_TRUE(covered(rects, x, y)) << x << "," << y;
    for (const plat::Rect& r : rects) {
      EXPECT_GE(r.x1, 0);
      EXPECT_GE(r.y1, 0);
      EXPECT_LE(r.x2, 800);
      EXPECT_LE(r.y2, 600);
    }
    EXPECT_TRUE(canvas.dirty().empty());
  }
  // A picture drawn wholly off the canvas changes nothing.
  canvas.fill_rect(900, 0, 950, 10);
  EXPECT_TRUE(canvas.dirty().empty());
}

// A small change paints a small area at the next pause, and a pause after no change paints
// nothing; the game's own "show now" paints without waiting.
TEST(CanvasChanges, APausePaintsWhatChangedSinceTheLastPaint) {
  HeadlessGame hg;
  std::vector<std::vector<plat::Rect>> paints;
  hg.platform().on_paint = [&](const std::vector<plat::Rect>& r) { paints.push_back(r); };
  hg.platform().flush();
  paints.clear();
  plat::Canvas& c = hg.canvas();
  c.set_brush_color({1, 2, 3});
  c.fill_rect(10, 20, 40, 60);
  hg.platform().wait_ms(100);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(area(paints[0]), 30 * 40);
  hg.platform().wait_ms(100);
  EXPECT_EQ(paints.size(), 1u) << "nothing changed, nothing to paint";
  c.fill_rect(100, 100, 101, 101);
  hg.platform().flush();
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(area(paints[1]), 1);
}

} // namespace
