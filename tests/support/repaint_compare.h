// Two programs' tables compared pixel for pixel: each is repainted in full (the window's
// background first, as a real paint asks for) and the pictures compared. Used after a save is
// restored into a second program, which must show exactly the table the first one shows.
#pragma once
#include <QImage>
#include <string>

#include "headless_fixture.h"

// The whole client area after a full repaint. The repaint changes no game state.
QImage full_repaint(HeadlessGame& hg);

// "" when both full repaints are the same; otherwise the bounds of the differing pixels and
// their count, and (when `snapshot` is given) both pictures written as <snapshot>_a/_b.png.
std::string repaint_difference(HeadlessGame& a, HeadlessGame& b, const std::string& snapshot = "");
