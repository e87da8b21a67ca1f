// Everything on the table lies inside the window: every picture and text a repaint draws, and
// every control, inside the client area; no two controls on top of each other, and no control
// over a picture. Each finding names what does not fit and where.
#pragma once
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "table/draw.h"

struct FitFinding {
  std::string what;  // "outside", "controls overlap", "control over picture"
  std::string first; // the picture, text or control
  std::string second;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the part outside, or the overlap
  std::string describe() const;
  bool operator==(const FitFinding&) const = default;
};

// Repaints the table of `hg` with the drawing log on and checks what it drew and the controls
// that show.
std::vector<FitFinding> check_window_fit(HeadlessGame& hg);
