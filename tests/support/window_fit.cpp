/*
 * Repaints the form into a private draw log, then turns each logged call and each showing control
 * into a rectangle and compares these with the client area and with one another. The repaint may
 * change the game state and the canvas image, so both are copied first and put back before
 * anything is measured. Pictures gathered from the log are kept until the controls are known,
 * because the last pass pairs the two lists. Findings go through one helper that drops exact
 * repeats.
 */
#include "window_fit.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "platform/canvas_impl.h"
#include "table/draw_log.h"

namespace {

// Right and bottom are exclusive. The meet of two separate rectangles comes out inverted or flat,
// which empty() reports: (0,0)-(10,10) and (10,0)-(20,10) meet in x 10 to 10, so touching edges
// are no overlap.
struct Rect {
  int x1, y1, x2, y2;
  bool empty() const { return x1 >= x2 || y1 >= y2; }
  Rect meet(const Rect& o) const {
    return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
  }
};

std::string call_name(const DrawCall& c) {
  std::ostringstream s;
  if (c.kind == DrawCall::Text)
    s << "text \"" << c.what << "\"";
  else
    s << c.what;
  s << " at (" << c.x << ", " << c.y << ")";
  return s.str();
}

// Where a drawing went; texts measured in their own face and size.
Rect extent(plat::Canvas& canvas, const DrawCall& c) {
  int w = c.w, h = c.h;
  // A picture whose size cannot be had becomes 0 by 0, and the caller then skips it as empty.
  if (c.kind == DrawCall::Picture && !canvas.picture_size(c.what, w, h)) w = h = 0;
  if (c.kind == DrawCall::Text) {
    canvas.set_font_face(c.face);
    canvas.set_font_points(c.points);
    std::string shown = c.what;
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased and the next search finds nothing.
    shown.erase(shown.find_last_not_of(' ') + 1);
    const size_t lead = shown.find_first_not_of(' ');
    if (lead == std::string::npos) return {c.x, c.y, c.x, c.y};
    const int skip = canvas.text_width(shown.substr(0, lead));
    w = canvas.text_width(shown) - skip;
    // Points to pixels at 96 per inch, rounded to nearest by the 36: 14 points give 1380 / 72 =
    // 19.
    h = (c.points * 96 + 36) / 72;
    return {c.x + skip, c.y, c.x + skip + w, c.y + h};
  }
  return {c.x, c.y, c.x + w, c.y + h};
}

bool is_felt(const DrawCall& c) {
  return c.kind == DrawCall::Copy && c.what.rfind("fon", 0) == 0;
}

} // namespace

std::string FitFinding::describe() const {
  std::ostringstream s;
  s << what << ": " << first;
  if (!second.empty()) s << " / " << second;
  s << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
  return s.str();
}

std::vector<FitFinding> check_window_fit(HeadlessGame& hg) {
  TForm1& form = hg.form();
  plat::Canvas& canvas = form.canvas();
  const Rect client{0, 0, form.client_width(), form.client_height()};
  // The repaint runs on a copy of the state, put back afterwards.
  auto before = std::make_unique<GameState>(hg.game());
  const QImage table = canvas.impl().image.copy();
  std::vector<DrawCall>* test_log = current_draw_log();
  std::vector<DrawCall> log;
  set_draw_log(&log);
  form.paint();
  set_draw_log(test_log);
  hg.game() = *before;
  canvas.impl().image = table;
  ++canvas.impl().generation; // the canvas counts the restored image as a change of everything
  const std::string face = canvas.font_face();

  std::vector<FitFinding> out;
  const auto add = [&out](FitFinding f) {
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
  };
  std::vector<std::pair<Rect, std::string>> pictures;
  for (const DrawCall& c : log) {
    if (is_felt(c)) continue;
    const Rect r = extent(canvas, c);
    if (r.empty()) continue;
    // The meet equals the rectangle only if it lies wholly inside. The finding carries the whole
    // rectangle, not just the part that sticks out.
    if (r.meet(client).x1 != r.x1 || r.meet(client).y1 != r.y1 || r.meet(client).x2 != r.x2 ||
        r.meet(client).y2 != r.y2)
      add({"outside", call_name(c), "", r.x1, r.y1, r.x2, r.y2});
    if (c.kind == DrawCall::Picture) pictures.push_back({r, call_name(c)});
  }
  canvas.set_font_face(face);

  std::vector<std::pair<Rect, std::string>> controls;
  for (plat::Control* c : form.all_controls()) {
    if (c->parent() != &form || !c->visible() || c->covered() || c->kind() == plat::Kind::Form)
      continue;
    const Rect r{c->left(), c->top(), c->left() + c->width(), c->top() + c->height()};
    if (r.empty()) continue;
    if (r.meet(client).x2 != r.x2 || r.meet(client).y2 != r.y2 || r.x1 < 0 || r.y1 < 0)
      add({"outside", "control " + c->name(), "", r.x1, r.y1, r.x2, r.y2});
    // Only controls already passed are compared and the current one is added afterwards, so each
    // pair is tested once and none against itself.
    for (const auto& [other, name] : controls) {
      const Rect m = r.meet(other);
      if (!m.empty())
        add({"controls overlap", "control " + c->name(), name, m.x1, m.y1, m.x2, m.y2});
    }
    controls.push_back({r, "control " + c->name()});
  }
  for (const auto& [r, name] : controls)
    for (const auto& [p, pic] : pictures) {
      const Rect m = r.meet(p);
      if (!m.empty()) add({"control over picture", name, pic, m.x1, m.y1, m.x2, m.y2});
    }
  return out;
}
