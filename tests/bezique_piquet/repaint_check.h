// What a step leaves on the table against a full repaint of the same state, pixel by pixel.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

// The canvas pixels of a rectangle, row by row.
inline std::vector<plat::Color> pixels(plat::Canvas& c, int x, int y, int w, int h) {
  std::vector<plat::Color> out;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) out.push_back(c.pixel(i, j));
  return out;
}
// The first pixel of a rectangle where the table as left by play differs from a full repaint
// of the same state, as "x,y"; empty when they agree.
template <typename Repaint>
std::string repaint_differs(plat::Canvas& c, int x, int y, int w, int h, Repaint&& repaint) {
  const auto before = pixels(c, x, y, w, h);
  repaint();
  const auto after = pixels(c, x, y, w, h);
  for (size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == after[i]))
      return std::to_string(x + static_cast<int>(i) % w) + "," +
             std::to_string(y + static_cast<int>(i) / w);
  return {};
}

// The pictures of a draw log that reach beyond the right edge of the client area of the
// 800-pixel-wide window, as "file at x"; empty when every picture ends inside.
#include "platform/controls.h"
#include "table/draw.h"
inline std::string pictures_outside(plat::Canvas& c, const std::vector<DrawCall>& log) {
  const int right = 800 - plat::Form::kFrameWidth;
  std::string out;
  for (const DrawCall& d : log) {
    if (d.kind != DrawCall::Picture) continue;
    int w = 0, h = 0;
    if (!c.picture_size(d.what, w, h)) continue;
    if (d.x + w > right) out += d.what + " at " + std::to_string(d.x) + "; ";
  }
  return out;
}
