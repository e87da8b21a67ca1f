#include "repaint_truth.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "platform/canvas_impl.h"
#include "table/draw_log.h"
#include "table/game_table.h"

namespace {

// What the game's own writer makes of the state: a repaint only draws, so this must read the
// same before and after it.
std::string saved_text(GameState& game) {
  const GameEntry* entry = game_info(game.game_id);
  if (!entry || !entry->save) return {};
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("kv_truth_state_" + std::to_string(getpid())))
          .string();
  // Without a form the writer only writes (some repaint the table after a save).
  TForm1* form = game.form;
  game.form = nullptr;
  const bool ok = entry->save(game, path).ok;
  game.form = form;
  if (!ok) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  std::filesystem::remove(path);
  return text.str();
}

// Where the repaint changed the saved state: the first token that differs, with a few of its
// neighbours, as a difference without a picture.
RepaintDiff state_change(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::vector<std::string> ta, tb;
  for (std::string t; a >> t;) ta.push_back(t);
  for (std::string t; b >> t;) tb.push_back(t);
  size_t i = 0;
  while (i < ta.size() && i < tb.size() && ta[i] == tb[i]) ++i;
  auto around = [i](const std::vector<std::string>& t) {
    std::string out;
    for (size_t k = i; k < t.size() && k < i + 6; ++k) out += (out.empty() ? "" : " ") + t[k];
    return out;
  };
  RepaintDiff d;
  d.state_change = true;
  d.table_picture = "saved state token " + std::to_string(i) + " of " + std::to_string(ta.size()) +
                    ": " + around(ta);
  d.repaint_picture = "changed by the repaint to: " + around(tb);
  return d;
}

// Copies `r` of `src` into `dst`, made once at that size: the check runs at every pause, and a
// fresh picture each time costs more in new pages than the copy itself.
void copy_rect(QImage& dst, const QImage& src, const QRect& r) {
  if (dst.size() != r.size() || dst.format() != src.format()) dst = QImage(r.size(), src.format());
  const int bytes = src.depth() / 8;
  for (int y = 0; y < r.height(); ++y)
    std::memcpy(dst.scanLine(y), src.constScanLine(r.y() + y) + r.x() * bytes,
                static_cast<size_t>(r.width()) * bytes);
}

// Differences are gathered in cells of this size; touching cells make one difference.
constexpr int kCell = 8;
// The drawing log kept for naming what lies under a difference.
constexpr size_t kWatchKeep = 20000;

struct Box {
  int x1, y1, x2, y2;
  bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

bool is_felt(const DrawCall& c) {
  return c.kind == DrawCall::Copy && c.what.rfind("fon", 0) == 0;
}

// Where a logged drawing went. Pictures are measured from their files; texts are estimated.
Box extent(plat::Canvas& canvas, const DrawCall& c) {
  int w = c.w, h = c.h;
  if (c.kind == DrawCall::Picture && !canvas.picture_size(c.what, w, h)) w = h = 0;
  if (c.kind == DrawCall::Text) {
    h = c.points * 3 / 2 + 2;
    w = static_cast<int>(c.what.size()) * (c.points * 3 / 4 + 1);
  }
  return {c.x, c.y, c.x + w, c.y + h};
}

std::string name_of(const DrawCall& c) {
  std::ostringstream s;
  if (c.kind == DrawCall::Text)
    s << "text \"" << c.what << "\"";
  else if (c.kind == DrawCall::Copy)
    s << c.what << " part " << c.w << "x" << c.h;
  else
    s << c.what;
  s << " at (" << c.x << ", " << c.y << ")";
  return s.str();
}

// The last drawing in `log` that reaches into `b`; the felt only when nothing else does.
std::string last_drawn(plat::Canvas& canvas, const std::vector<DrawCall>& log, const Box& b) {
  std::string felt;
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (!extent(canvas, *it).meets(b)) continue;
    if (is_felt(*it)) {
      if (felt.empty()) felt = "erased with " + name_of(*it);
      continue;
    }
    return name_of(*it) + (felt.empty() ? "" : ", then " + felt);
  }
  return felt.empty() ? "nothing logged" : felt;
}

struct ControlLook {
  plat::Control* c;
  bool visible;
  int l, t, w, h;
};

std::vector<ControlLook> look_at_controls(plat::Form& form) {
  std::vector<ControlLook> out;
  for (plat::Control* c : form.all_controls())
    out.push_back({c, c->visible(), c->left(), c->top(), c->width(), c->height()});
  return out;
}

} // namespace

std::string RepaintDiff::describe() const {
  std::ostringstream s;
  s << "game " << game_id << (at_pause ? " pause" : " step") << " [" << step << "] rect (" << x1
    << ", " << y1 << ")-(" << x2 << ", " << y2 << ") " << pixels << " px, seen " << seen
    << "x; table shows: " << table_picture << "; repaint draws: " << repaint_picture;
  if (excused) s << (excused->known ? " -- KNOWN: " : " -- allowed: ") << excused->why;
  return s.str();
}

RepaintTruth::RepaintTruth(HeadlessGame& hg) : hg_(hg) {
  set_draw_watch(&watch_);
  hg_.platform().on_wait = [this](uint32_t) {
    // A repaint may pause too: the pause being looked at stays marked as one.
    const bool outer = in_pause_;
    in_pause_ = true;
    check(step_.empty() ? "pause" : step_ + " pause");
    in_pause_ = outer;
  };
  old_mouse_down_ = hg_.form().on_mouse_down;
  hg_.form().on_mouse_down = [this](int x, int y) {
    if (old_mouse_down_) old_mouse_down_(x, y);
    check(step_.empty() ? "click" : step_);
  };
}

RepaintTruth::~RepaintTruth() {
  set_draw_watch(nullptr);
  hg_.platform().on_wait = nullptr;
  hg_.form().on_mouse_down = old_mouse_down_;
}

void RepaintTruth::check(const std::string& step) {
  if (busy_ || off_) return;
  TForm1& form = hg_.form();
  GameState& game = hg_.game();
  // A repaint while the poker table asks for a new session starts it (and deals): there is
  // no same state to repaint.
  const GameEntry* entry = game_info(game.game_id);
  if (!game.form || (game.table_request > 1 && entry && entry->new_session)) return;
  busy_ = true;
  ++checks_;
  const std::string saved_step = step_;
  step_ = step;
  plat::CanvasImpl& d = form.canvas().impl();
  const QRect client =
      QRect(0, 0, form.client_width(), form.client_height()).intersected(d.image.rect());
  copy_rect(table_, d.image, client);

  // The repaint runs on a copy of everything it could touch, put back afterwards.
  if (before_)
    *before_ = game;
  else
    before_ = std::make_unique<GameState>(game);
  const std::string saved_before = saved_text(game);
  plat::HeadlessPlatform& p = hg_.platform();
  const size_t boxes = p.boxes.size(), sounds = p.sounds.size();
  const auto answers = p.answers;
  const uint32_t clock = p.clock_ms;
  const uint64_t waited = p.waited_ms;
  const auto controls = look_at_controls(form);
  std::vector<DrawCall>* test_log = current_draw_log();
  set_draw_log(nullptr);
  std::vector<DrawCall> repaint_log;
  set_draw_watch(&repaint_log);
  {
    // As the window does before it asks for a paint: the whole client area in the form's
    // colour.
    QPainter painter(&d.image);
    const plat::Color c = form.color();
    painter.fillRect(client, QColor(c.r, c.g, c.b));
  }
  ++d.generation; // the canvas counts the fill as a change of everything
  form.paint();
  copy_rect(repaint_, d.image, client);
  {
    const int bytes = d.image.depth() / 8;
    for (int y = 0; y < client.height(); ++y)
      std::memcpy(d.image.scanLine(client.y() + y) + client.x() * bytes, table_.constScanLine(y),
                  static_cast<size_t>(client.width()) * bytes);
  }
  ++d.generation;
  set_draw_watch(&watch_);
  set_draw_log(test_log);
  const std::string saved_after = saved_text(game);
  game = *before_;
  p.boxes.resize(boxes);
  p.sounds.resize(sounds);
  p.answers = answers;
  p.clock_ms = clock;
  p.waited_ms = waited;
  for (const ControlLook& c : controls) {
    if (c.c->visible() == c.visible && c.c->left() == c.l && c.c->top() == c.t &&
        c.c->width() == c.w && c.c->height() == c.h)
      continue;
    RepaintDiff diff;
    diff.step = step_;
    diff.game_id = game.game_id;
    diff.x1 = c.l;
    diff.y1 = c.t;
    diff.x2 = c.l + c.w;
    diff.y2 = c.t + c.h;
    diff.at_pause = in_pause_;
    diff.table_picture = "control " + c.c->name() + (c.visible ? " shown" : " hidden");
    diff.repaint_picture = "control " + c.c->name() + (c.c->visible() ? " shown" : " hidden") +
                           " at (" + std::to_string(c.c->left()) + ", " +
                           std::to_string(c.c->top()) + ")";
    record(std::move(diff));
    c.c->set_bounds(c.l, c.t, c.w, c.h);
    c.c->set_visible(c.visible);
  }

  if (saved_before != saved_after) {
    RepaintDiff diff = state_change(saved_before, saved_after);
    diff.step = step_;
    diff.game_id = game.game_id;
    diff.at_pause = in_pause_;
    record(std::move(diff));
  }
  compare(table_, repaint_, in_pause_, repaint_log);
  if (watch_.size() > kWatchKeep) watch_.erase(watch_.begin(), watch_.end() - kWatchKeep / 2);
  step_ = saved_step;
  busy_ = false;
}

void RepaintTruth::compare(const QImage& table_in, const QImage& repaint_in, bool at_pause,
                           const std::vector<DrawCall>& repaint_log) {
  const QImage table = table_in.convertToFormat(QImage::Format_RGB32);
  const QImage repaint = repaint_in.convertToFormat(QImage::Format_RGB32);
  const int w = table.width(), h = table.height();
  const int cw = (w + kCell - 1) / kCell, ch = (h + kCell - 1) / kCell;
  std::vector<Box> cells(static_cast<size_t>(cw) * ch, Box{w, h, -1, -1});
  std::vector<int> counts(cells.size(), 0);
  bool any = false;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(table.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(repaint.constScanLine(y));
    if (std::memcmp(a, b, static_cast<size_t>(w) * sizeof(QRgb)) == 0) continue;
    for (int x = 0; x < w; ++x) {
      if (a[x] == b[x]) continue;
      any = true;
      const size_t i = static_cast<size_t>(y / kCell) * cw + x / kCell;
      Box& c = cells[i];
      c.x1 = std::min(c.x1, x);
      c.y1 = std::min(c.y1, y);
      c.x2 = std::max(c.x2, x + 1);
      c.y2 = std::max(c.y2, y + 1);
      ++counts[i];
    }
  }
  if (!any) return;
  // Touching cells (eight neighbours) form one difference.
  std::vector<char> seen(cells.size(), 0);
  plat::Canvas& canvas = hg_.form().canvas();
  for (size_t start = 0; start < cells.size(); ++start) {
    if (!counts[start] || seen[start]) continue;
    Box b{w, h, 0, 0};
    int pixels = 0;
    std::vector<size_t> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const size_t i = todo.back();
      todo.pop_back();
      const Box& c = cells[i];
      b = {std::min(b.x1, c.x1), std::min(b.y1, c.y1), std::max(b.x2, c.x2), std::max(b.y2, c.y2)};
      pixels += counts[i];
      const int cx = static_cast<int>(i % cw), cy = static_cast<int>(i / cw);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= cw || ny >= ch) continue;
          const size_t n = static_cast<size_t>(ny) * cw + nx;
          if (counts[n] && !seen[n]) {
            seen[n] = 1;
            todo.push_back(n);
          }
        }
    }
    RepaintDiff diff;
    diff.step = step_;
    diff.game_id = hg_.game().game_id;
    diff.x1 = b.x1;
    diff.y1 = b.y1;
    diff.x2 = b.x2;
    diff.y2 = b.y2;
    diff.pixels = pixels;
    diff.at_pause = at_pause;
    diff.table_picture = last_drawn(canvas, watch_, b);
    diff.repaint_picture = last_drawn(canvas, repaint_log, b);
    const bool fresh = std::none_of(diffs_.begin(), diffs_.end(), [&](const RepaintDiff& o) {
      return o.x1 == diff.x1 && o.y1 == diff.y1 && o.x2 == diff.x2 && o.y2 == diff.y2;
    });
    record(std::move(diff));
    if (fresh && snapshots_left_ > 0 && !diffs_.back().excused) {
      --snapshots_left_;
      const std::string base = snapshot_prefix_ + "_" + std::to_string(diffs_.size());
      std::filesystem::create_directories(KV_SNAPSHOT_DIR);
      table.save(QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + base + "_table.png"));
      repaint.save(
          QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + base + "_repaint.png"));
    }
  }
}

void RepaintTruth::record(RepaintDiff d) {
  const GameState& game = hg_.game();
  for (const RepaintException& e : exceptions_) {
    if (d.state_change) break;
    if (e.game_id != 0 && e.game_id != d.game_id) continue;
    if (e.pause_only && !d.at_pause) continue;
    if (e.x2 > e.x1 && (d.x1 < e.x1 || d.y1 < e.y1 || d.x2 > e.x2 || d.y2 > e.y2)) continue;
    if (!e.picture.empty() && d.table_picture.find(e.picture) == std::string::npos &&
        d.repaint_picture.find(e.picture) == std::string::npos)
      continue;
    if (e.when && !e.when(game)) continue;
    d.excused = &e;
    break;
  }
  // The same difference seen again (a stale picture stays for several steps) counts once.
  for (RepaintDiff& o : diffs_)
    if (o.game_id == d.game_id && o.x1 == d.x1 && o.y1 == d.y1 && o.x2 == d.x2 && o.y2 == d.y2 &&
        o.table_picture == d.table_picture && o.excused == d.excused) {
      ++o.seen;
      return;
    }
  diffs_.push_back(std::move(d));
}

std::vector<RepaintDiff> RepaintTruth::faults() const {
  std::vector<RepaintDiff> out;
  for (const RepaintDiff& d : diffs_)
    if (!d.excused) out.push_back(d);
  return out;
}

std::vector<RepaintDiff> RepaintTruth::excused() const {
  std::vector<RepaintDiff> out;
  for (const RepaintDiff& d : diffs_)
    if (d.excused) out.push_back(d);
  return out;
}

std::string RepaintTruth::report() const {
  std::ostringstream s;
  for (const RepaintDiff& d : diffs_) s << d.describe() << "\n";
  return s.str();
}
