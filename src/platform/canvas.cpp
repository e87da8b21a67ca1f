#include "platform/canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QTextLayout>
#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/canvas_impl.h"
#include "platform/raw_picture.h"

namespace plat {

namespace {
QRgb rgb(Color c) {
  return qRgb(c.r, c.g, c.b);
}

// Clips a w x h block at (dx, dy) of a source at (sx, sy) to both images.
struct Blit {
  int sx, sy, dx, dy, w, h;
  bool clip(int src_w, int src_h, int dst_w, int dst_h) {
    if (sx < 0) {
      dx -= sx;
      w += sx;
      sx = 0;
    }
    if (sy < 0) {
      dy -= sy;
      h += sy;
      sy = 0;
    }
    if (dx < 0) {
      sx -= dx;
      w += dx;
      dx = 0;
    }
    if (dy < 0) {
      sy -= dy;
      h += dy;
      dy = 0;
    }
    w = std::min({w, src_w - sx, dst_w - dx});
    h = std::min({h, src_h - sy, dst_h - dy});
    return w > 0 && h > 0;
  }
};
// A drawing call with its numbers in order (their meaning is the kind's, see CanvasImpl::run).
CanvasImpl::Op make_op(CanvasImpl::Op::Kind kind, const CachedPicture* pic,
                       std::initializer_list<int> numbers) {
  CanvasImpl::Op op;
  op.kind = kind;
  op.pic = pic;
  int* to[6] = {&op.a, &op.b, &op.c, &op.d, &op.e, &op.f};
  int i = 0;
  for (int v : numbers) *to[i++] = v;
  return op;
}

// An image whose pixels have their pages present before the first write. Each first touch of
// a fresh page would otherwise stop the program once; for the start screen's large pictures
// and the back buffer those stops cost more than the drawing. Memory the allocator hands out
// again already has its pages, and asking costs next to nothing then.
QImage image_with_present_pages(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  if (img.isNull()) return img;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<uintptr_t>(img.bits());
  const uintptr_t first = (from + page - 1) & ~(page - 1);
  const uintptr_t end = (from + static_cast<uintptr_t>(img.sizeInBytes())) & ~(page - 1);
#ifdef MADV_POPULATE_WRITE
  // Where the kernel cannot, the pages come one touch at a time as before.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
  return img;
}

// The raw copy of a picture (see raw_picture.h): one read straight into the image's pixels.
// Null when there is none or it is not sound, and the picture file itself is read instead.
QImage read_raw_picture(const QString& path) {
  if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return {};
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  unsigned char head[kRawPictureHeaderBytes];
  RawPictureHeader h;
  if (f.read(reinterpret_cast<char*>(head), sizeof head) != sizeof head ||
      !parse_raw_picture_header(head, f.size(), h))
    return {};
  QImage img = image_with_present_pages(static_cast<int>(h.width), static_cast<int>(h.height));
  if (img.isNull() || img.bytesPerLine() != static_cast<qsizetype>(h.row_bytes)) return {};
  if (f.read(reinterpret_cast<char*>(img.bits()), img.sizeInBytes()) != img.sizeInBytes())
    return {};
  return img;
}

} // namespace

QImage read_image_file(const QString& path) {
  // With its format named and no guessing, Qt reads a file its own code knows (bmp, png)
  // without first loading every image-format plugin to ask each whether it wants the file.
  QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
  reader.setAutoDetectImageFormat(false);
  QImage img = reader.read();
  // A file whose name does not tell what it holds is read as Qt finds it.
  if (img.isNull() && reader.error() != QImageReader::FileNotFoundError) img = QImage(path);
  return img;
}

QString font_family_for(const std::string& face) {
  if (face == "Times New Roman") return QStringLiteral("Liberation Serif");
  // The tables' small serif face is a narrow one: its long prompt lines must fit their band.
  if (face == "MS Serif") return QStringLiteral("Liberation Serif");
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  if (face == "Arial Narrow") return QStringLiteral("Liberation Sans Narrow");
  if (face == "Georgia") return QStringLiteral("DejaVu Serif");
  if (face == "Courier New") return QStringLiteral("Liberation Mono");
  if (face == "System" || face.empty()) return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(face);
}

int font_stretch_for(const std::string& face) {
  return face == "MS Serif" ? 90 : 100;
}

const CachedPicture* CanvasImpl::load(const std::string& file) {
  auto found = cache.find(file);
  if (found != cache.end()) return found->second.get();
  std::unique_ptr<CachedPicture>& slot = cache[file];
  const std::string dir = picture_dir.empty() ? std::string() : picture_dir + "/";
  QImage read;
  if (const std::string raw = raw_picture_name(file); !raw.empty())
    read = read_raw_picture(QString::fromStdString(dir + raw));
  if (read.isNull()) read = read_image_file(QString::fromStdString(dir + file));
  if (read.isNull()) return nullptr;
  slot = std::make_unique<CachedPicture>();
  slot->opaque = std::move(read).convertToFormat(QImage::Format_RGB32);
  const QImage& img = slot->opaque;
  const QRgb teal = rgb(kTeal) & 0xFFFFFF;
  // QImage's width() is a call into Qt: asked once per pixel it cost more than the reading.
  const int w = img.width(), h = img.height();
  slot->row_start.reserve(static_cast<size_t>(h) + 1);
  for (int y = 0; y < h; ++y) {
    slot->row_start.push_back(static_cast<int>(slot->spans.size()));
    auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w;) {
      if ((line[x] & 0xFFFFFF) == teal) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < w && (line[x] & 0xFFFFFF) != teal) ++x;
      slot->spans.push_back({start, x - start});
    }
  }
  slot->row_start.push_back(static_cast<int>(slot->spans.size()));
  return slot.get();
}

void CanvasImpl::update_font() {
  // A font made anew looks its face up in the font database again on its first use, which
  // costs more than writing a short text: each face, size and style is made once and kept,
  // with the measures every write needs.
  std::string key = face;
  key += '\x1f';
  key += std::to_string(points);
  key += bold ? 'b' : '-';
  key += italic ? 'i' : '-';
  key += underline ? 'u' : '-';
  auto it = fonts.find(key);
  if (it == fonts.end()) {
    FontEntry e;
    e.font = QFont(font_family_for(face));
    e.font.setStretch(font_stretch_for(face));
    // Points at 96 dots per inch, whatever the screen says, so layouts match everywhere.
    e.font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    e.font.setBold(bold);
    e.font.setItalic(italic);
    e.font.setUnderline(underline);
    e.font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics fm(e.font);
    e.ascent = fm.ascent();
    e.height = fm.height();
    e.max_width = fm.maxWidth();
    it = fonts.emplace(std::move(key), std::move(e)).first;
  }
  font = it->second.font;
  metrics = &it->second;
}

Canvas::Canvas(int width, int height) : d_(std::make_unique<CanvasImpl>()) {
  if (width > 0 && height > 0) {
    d_->image = image_with_present_pages(width, height);
    d_->image.fill(qRgb(0, 128, 0));
  }
  d_->reset_cells();
  d_->update_font();
}

Canvas::~Canvas() = default;

int Canvas::width() const {
  return d_->image.width();
}
int Canvas::height() const {
  return d_->image.height();
}

void Canvas::ensure_size(int width, int height) {
  if (width <= d_->image.width() && height <= d_->image.height()) return;
  d_->settle();
  const int old_w = d_->image.width(), old_h = d_->image.height();
  QImage bigger = image_with_present_pages(std::max(width, old_w), std::max(height, old_h));
  // What was drawn is kept; only the new strips right of and below it are filled.
  QPainter p(&bigger);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (!d_->image.isNull()) p.drawImage(0, 0, d_->image);
  const QColor felt(0, 128, 0);
  p.fillRect(old_w, 0, bigger.width() - old_w, bigger.height(), felt);
  p.fillRect(0, old_h, old_w, bigger.height() - old_h, felt);
  p.end();
  d_->image = std::move(bigger);
  d_->reset_cells();
  d_->changed(0, 0, d_->image.width(), d_->image.height());
}

void Canvas::set_picture_dir(const std::string& dir) {
  // What the groups and fills remember names pictures of the old folder.
  d_->settle();
  d_->groups.clear();
  d_->felt_pic = nullptr;
  d_->picture_dir = dir;
  d_->cache.clear();
}
const std::string& Canvas::picture_dir() const {
  return d_->picture_dir;
}

const CachedPicture* Canvas::picture(const std::string& file) {
  return d_->load(file);
}
int Canvas::width(const CachedPicture& pic) {
  return pic.opaque.width();
}
int Canvas::height(const CachedPicture& pic) {
  return pic.opaque.height();
}

bool Canvas::picture_size(const std::string& file, int& w, int& h) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  w = pic->opaque.width();
  h = pic->opaque.height();
  return true;
}

// Plain row copies of the picture's runs of visible pixels: a painter per picture costs far
// more than the copy itself.
bool Canvas::draw_picture(const std::string& file, int x, int y) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  d_->note(make_op(CanvasImpl::Op::Picture, pic, {x, y}),
           Rect{x, y, x + pic->opaque.width(), y + pic->opaque.height()});
  return true;
}

bool Canvas::copy_picture_rect(const std::string& file, int sx, int sy, int w, int h, int dx,
                               int dy) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  copy_picture_rect(*pic, sx, sy, w, h, dx, dy);
  return true;
}

void Canvas::copy_picture_rect(const CachedPicture& pic, int sx, int sy, int w, int h, int dx,
                               int dy) {
  // The part of the cell outside the picture is clipped; the rest keeps its offset.
  Blit b{sx, sy, dx, dy, w, h};
  if (!b.clip(pic.opaque.width(), pic.opaque.height(), d_->image.width(), d_->image.height()))
    return;
  d_->note(make_op(CanvasImpl::Op::Copy, &pic, {b.sx, b.sy, b.w, b.h, b.dx, b.dy}),
           Rect{b.dx, b.dy, b.dx + b.w, b.dy + b.h});
}

void Canvas::tile_picture(const CachedPicture& pic, int period, int x1, int y1, int x2, int y2) {
  if (period <= 0) return;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, d_->image.width());
  y2 = std::min(y2, d_->image.height());
  if (x1 >= x2 || y1 >= y2) return;
  d_->note(make_op(CanvasImpl::Op::Tile, &pic, {x1, y1, x2, y2, period}), Rect{x1, y1, x2, y2});
}

void Canvas::set_font_face(const std::string& face) {
  d_->face = face;
  d_->update_font();
}
const std::string& Canvas::font_face() const {
  return d_->face;
}
void Canvas::set_font_color(Color c) {
  d_->font_color = c;
}
void Canvas::set_font_points(int points) {
  d_->points = points;
  d_->update_font();
}
void Canvas::set_font_style(bool bold, bool italic, bool underline) {
  d_->bold = bold;
  d_->italic = italic;
  d_->underline = underline;
  d_->update_font();
}

void Canvas::text_out(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const CanvasImpl::FontEntry& m = *d_->metrics;
  Rect box;
  if (const CanvasImpl::TextRun* run = d_->text_run(m, text)) {
    box = Rect{x + run->box.x1, y + run->box.y1, x + run->box.x2, y + run->box.y2};
  } else {
    // Its box bounded by its widest letter, with room for bearings and a slant (UTF-8 bytes
    // count at least as many as the letters).
    const int em = m.height;
    box = Rect{x - em / 2, y - 1, x + static_cast<int>(text.size()) * m.max_width + em / 2,
               y + em + 1};
  }
  // The box goes with the call, from its corner: a group compares calls whole.
  CanvasImpl::Op op = make_op(CanvasImpl::Op::Text, nullptr,
                              {x, y, box.x1 - x, box.y1 - y, box.x2 - x, box.y2 - y});
  op.font = &m;
  op.color = d_->font_color;
  op.text = text;
  d_->note(std::move(op), box);
}

int Canvas::text_width(const std::string& text) {
  QFontMetrics fm(d_->font);
  return fm.horizontalAdvance(QString::fromUtf8(text.c_str()));
}

void Canvas::set_pen_color(Color c) {
  d_->pen = c;
}
Color Canvas::pen_color() const {
  return d_->pen;
}
void Canvas::move_to(int x, int y) {
  d_->pen_x = x;
  d_->pen_y = y;
}

void Canvas::line_to(int x, int y) {
  CanvasImpl::Op op = make_op(CanvasImpl::Op::Line, nullptr, {d_->pen_x, d_->pen_y, x, y});
  op.color = d_->pen;
  d_->pen_x = x;
  d_->pen_y = y;
  const Rect box{std::min(op.a, x), std::min(op.b, y), std::max(op.a, x) + 1,
                 std::max(op.b, y) + 1};
  d_->note(std::move(op), box);
}

void Canvas::set_brush_color(Color c) {
  d_->brush = c;
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  CanvasImpl::Op op = make_op(CanvasImpl::Op::Fill, nullptr, {x1, y1, x2, y2});
  op.color = d_->brush;
  d_->note(std::move(op), Rect{x1, y1, x2, y2});
}

Color Canvas::pixel(int x, int y) const {
  d_->settle();
  if (x < 0 || y < 0 || x >= d_->image.width() || y >= d_->image.height()) return {};
  QRgb c = d_->image.pixel(x, y);
  return {static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
          static_cast<uint8_t>(qBlue(c))};
}

bool Canvas::save_png(const std::string& path) const {
  d_->settle();
  return d_->image.save(QString::fromStdString(path), "PNG");
}

uint64_t Canvas::generation() const {
  return d_->generation;
}
const std::vector<Rect>& Canvas::dirty() const {
  return d_->dirty;
}
std::vector<Rect> Canvas::take_dirty() {
  std::vector<Rect> out;
  out.swap(d_->dirty);
  return out;
}
void Canvas::mark_dirty(int x1, int y1, int x2, int y2) {
  d_->changed(x1, y1, x2, y2);
}

void CanvasImpl::sync_cells() {
  if (generation == noted_gen) return;
  ++generation;
  std::fill(cell_gen.begin(), cell_gen.end(), generation);
  std::fill(felt_clean.begin(), felt_clean.end(), 0);
  noted_gen = generation;
}

void CanvasImpl::changed(int x1, int y1, int x2, int y2) {
  sync_cells();
  ++generation;
  noted_gen = generation;
  Rect r{std::max(x1, 0), std::max(y1, 0), std::min(x2, image.width()),
         std::min(y2, image.height())};
  if (r.empty()) return;
  const int c1 = r.x1 / kCell, n = (r.x2 - 1) / kCell - c1 + 1;
  for (int cy = r.y1 / kCell; cy <= (r.y2 - 1) / kCell; ++cy) {
    const size_t i = static_cast<size_t>(cy) * cells_w + c1;
    std::fill_n(cell_gen.begin() + i, n, generation);
    std::memset(felt_clean.data() + i, 0, static_cast<size_t>(n));
  }
  const auto joined = [](const Rect& a, const Rect& b) {
    return Rect{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2),
                std::max(a.y2, b.y2)};
  };
  // A table step draws over its own pictures again and again: most changes fall inside a
  // rectangle already kept, and one that covers kept ones takes their place.
  for (const Rect& k : dirty)
    if (joined(k, r) == k) return;
  std::erase_if(dirty, [&](const Rect& k) { return joined(k, r) == r; });
  // A handful of rectangles: past that the change joins the one it enlarges least.
  constexpr size_t kMost = 8;
  if (dirty.size() < kMost) {
    dirty.push_back(r);
    return;
  }
  Rect* best = &dirty.front();
  long least = -1;
  for (Rect& k : dirty) {
    const long grows = joined(k, r).area() - k.area();
    if (least < 0 || grows < least) least = grows, best = &k;
  }
  *best = joined(*best, r);
}
CanvasImpl& Canvas::impl() {
  d_->settle();
  return *d_;
}

void Canvas::begin_group(int key) {
  CanvasImpl& d = *d_;
  if (d.recording) {
    ++d.group_depth; // a group inside another is part of it
    return;
  }
  d.recording = true;
  d.group_key = key;
  d.group_depth = 1;
  d.pending.clear();
  d.pending_boxes.clear();
}

void Canvas::set_repainting(bool on) {
  d_->repainting = on;
}

void Canvas::end_group() {
  CanvasImpl& d = *d_;
  if (!d.recording || --d.group_depth > 0) return;
  d.recording = false;
  CanvasImpl::Group& g = d.groups[d.group_key];
  d.sync_cells();
  // Each call's own rectangle is looked at, not their union: a group's parts may lie apart
  // (a column of buttons and the selector beside it) with other drawing between them.
  const auto untouched = [&] {
    for (const Rect& r : g.boxes)
      if (!d.untouched_since(r, g.gen)) return false;
    return true;
  };
  const bool same = g.gen != 0 && g.ops == d.pending;
  if (same && untouched()) {
    d.pending.clear();
    d.pending_boxes.clear();
    return;
  }
  uchar* bits = d.image.bits();
  const qsizetype stride = d.image.bytesPerLine();
  const auto line = [&](const Rect& r, int y) {
    return reinterpret_cast<uint32_t*>(bits + y * stride) + r.x1;
  };
  const auto bytes = [](const Rect& r) { return static_cast<size_t>(r.x2 - r.x1) * 4; };
  // Whether the boxes hold what they held before the calls were last drawn. A repaint lays
  // felt under most parts: where both then and now held the felt, nothing is compared.
  const bool felt_known =
      g.before_felt && g.before_felt == d.felt_pic && g.before_period == d.felt_period;
  const auto as_before = [&] {
    const uint32_t* from = g.before.data();
    constexpr int kCell = CanvasImpl::kCell;
    for (const Rect& r : g.boxes) {
      const int w = r.x2 - r.x1;
      const int c1 = r.x1 / kCell, c2 = (r.x2 - 1) / kCell;
      for (int band = r.y1 / kCell; band <= (r.y2 - 1) / kCell; ++band) {
        const uint8_t* clean = d.felt_clean.data() + static_cast<size_t>(band) * d.cells_w;
        const int ya = std::max(r.y1, band * kCell), yb = std::min(r.y2, (band + 1) * kCell);
        for (int c = c1; c <= c2;) {
          if (felt_known && clean[c]) {
            ++c;
            continue;
          }
          const int xa = std::max(r.x1, c * kCell);
          while (c <= c2 && !(felt_known && clean[c])) ++c;
          const int xb = std::min(r.x2, c * kCell);
          for (int y = ya; y < yb; ++y)
            if (std::memcmp(line(r, y) + (xa - r.x1), from + (y - r.y1) * w + (xa - r.x1),
                            static_cast<size_t>(xb - xa) * 4) != 0)
              return false;
        }
      }
      from += static_cast<size_t>(w) * (r.y2 - r.y1);
    }
    return true;
  };
  if (same && g.kept && as_before()) {
    const uint32_t* from = g.after.data();
    for (const Rect& r : g.boxes)
      for (int y = r.y1; y < r.y2; ++y, from += r.x2 - r.x1)
        std::memcpy(line(r, y), from, bytes(r));
    for (const Rect& r : g.boxes) d.changed(r.x1, r.y1, r.x2, r.y2);
    d.pending.clear();
    d.pending_boxes.clear();
    g.gen = d.generation;
    return;
  }
  g.ops.swap(d.pending);
  g.boxes.swap(d.pending_boxes);
  d.pending.clear();
  d.pending_boxes.clear();
  size_t n = 0;
  for (const Rect& r : g.boxes) n += static_cast<size_t>(r.area());
  const auto keep = [&](std::vector<uint32_t>& to) {
    to.resize(n);
    uint32_t* at = to.data();
    for (const Rect& r : g.boxes)
      for (int y = r.y1; y < r.y2; ++y, at += r.x2 - r.x1) std::memcpy(at, line(r, y), bytes(r));
  };
  // Kept only for calls a repaint draws again as they were: play changes the calls or what
  // lies under them, and the copies would cost each step.
  g.kept = same && d.repainting;
  if (!g.kept) {
    for (const CanvasImpl::Op& op : g.ops) d.run(op);
    g.gen = d.generation;
    return;
  }
  keep(g.before);
  g.before_felt = nullptr;
  if (d.felt_pic && d.felt_period > 0 && d.felt_pic->opaque.width() >= d.felt_period &&
      d.felt_pic->opaque.height() >= d.felt_period) {
    const QImage& felt = d.felt_pic->opaque;
    const int period = d.felt_period;
    const uint32_t* at = g.before.data();
    bool bare = true;
    for (const Rect& r : g.boxes)
      for (int y = r.y1; bare && y < r.y2; ++y, at += r.x2 - r.x1) {
        const auto* tile = reinterpret_cast<const uint32_t*>(felt.constScanLine(y % period));
        for (int x = r.x1; bare && x < r.x2;) {
          const int sx = x % period, n = std::min(r.x2 - x, period - sx);
          bare = std::memcmp(at + (x - r.x1), tile + sx, static_cast<size_t>(n) * 4) == 0;
          x += n;
        }
      }
    if (bare) {
      g.before_felt = d.felt_pic;
      g.before_period = period;
    }
  }
  for (const CanvasImpl::Op& op : g.ops) d.run(op);
  bits = d.image.bits();
  keep(g.after);
  g.gen = d.generation;
}

const CanvasImpl::TextRun* CanvasImpl::text_run(const FontEntry& m, const std::string& text) {
  // Glyph runs leave the underline out; the few underlined texts are written as they are.
  if (m.font.underline()) return nullptr;
  std::string key(reinterpret_cast<const char*>(&m), sizeof(&m));
  key += text;
  auto it = text_runs.find(key);
  if (it != text_runs.end()) return &it->second;
  if (text_runs.size() >= 4096) text_runs.clear(); // a long session's texts stay few
  QTextLayout layout(QString::fromUtf8(text.c_str()), m.font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  line.setPosition(QPointF(0, 0));
  TextRun run;
  run.runs = layout.glyphRuns();
  // The baseline where a painter's text of this font puts it, `ascent` below the top.
  run.offset = QPointF(0, m.ascent - line.ascent());
  QRectF bounds;
  for (const QGlyphRun& g : run.runs) bounds |= g.boundingRect();
  // Anti-aliasing reaches a pixel past the glyphs' boxes, and a slanted letter's stroke
  // further than its box says (an italic j's tail): the margin keeps every touched pixel in.
  const int side = 2 + m.height / 4;
  const QRect r = bounds.translated(run.offset).toAlignedRect().adjusted(-side, -2, side, 2);
  run.box = Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  return &text_runs.emplace(std::move(key), std::move(run)).first->second;
}

void CanvasImpl::reset_cells() {
  cells_w = (image.width() + kCell - 1) / kCell;
  cells_h = (image.height() + kCell - 1) / kCell;
  // Everything counts as changed now: nothing remembered matches the new image.
  ++generation;
  cell_gen.assign(static_cast<size_t>(cells_w) * cells_h, generation);
  felt_clean.assign(cell_gen.size(), 0);
  noted_gen = generation;
}

bool CanvasImpl::untouched_since(const Rect& box, uint64_t gen) const {
  const Rect r{std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, image.width()),
               std::min(box.y2, image.height())};
  if (r.empty()) return true;
  const int c1 = r.x1 / kCell, c2 = (r.x2 - 1) / kCell;
  for (int cy = r.y1 / kCell; cy <= (r.y2 - 1) / kCell; ++cy) {
    const uint64_t* row = cell_gen.data() + static_cast<size_t>(cy) * cells_w;
    for (int cx = c1; cx <= c2; ++cx)
      if (row[cx] > gen) return false;
  }
  return true;
}

void CanvasImpl::note(Op op, Rect box) {
  if (!recording) return run(op);
  box = Rect{std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, image.width()),
             std::min(box.y2, image.height())};
  // A call inside the one before it (a figure on its plate) adds no rectangle.
  if (!box.empty() && (pending_boxes.empty() ||
                       !(pending_boxes.back().x1 <= box.x1 && pending_boxes.back().y1 <= box.y1 &&
                         pending_boxes.back().x2 >= box.x2 && pending_boxes.back().y2 >= box.y2)))
    pending_boxes.push_back(box);
  pending.push_back(std::move(op));
}

void CanvasImpl::settle() {
  if (!recording) return;
  recording = false;
  group_depth = 0;
  for (const Op& op : pending) run(op);
  pending.clear();
  pending_boxes.clear();
}

void CanvasImpl::run(const Op& op) {
  QImage& dst = image;
  switch (op.kind) {
  case Op::Picture: {
    const CachedPicture* pic = op.pic;
    const QImage& src = pic->opaque;
    Blit b{0, 0, op.a, op.b, src.width(), src.height()};
    if (!b.clip(src.width(), src.height(), dst.width(), dst.height())) return;
    uchar* to_base = dst.bits();
    const uchar* from_base = src.constBits();
    const qsizetype to_stride = dst.bytesPerLine(), from_stride = src.bytesPerLine();
    const int left = b.sx, right = b.sx + b.w;
    // Held in locals: each copy could change any memory as far as the compiler knows.
    const CachedPicture::Span* spans = pic->spans.data();
    const int* row_start = pic->row_start.data();
    for (int row = 0; row < b.h; ++row) {
      const int sy = b.sy + row;
      auto* from = reinterpret_cast<const QRgb*>(from_base + sy * from_stride);
      auto* to = reinterpret_cast<QRgb*>(to_base + (b.dy + row) * to_stride) + (b.dx - b.sx);
      for (int k = row_start[sy], end = row_start[sy + 1]; k < end; ++k) {
        const int a = std::max(spans[k].x, left);
        const int e = std::min(spans[k].x + spans[k].w, right);
        if (a < e) std::memcpy(to + a, from + a, static_cast<size_t>(e - a) * sizeof(QRgb));
      }
    }
    changed(b.dx, b.dy, b.dx + b.w, b.dy + b.h);
    return;
  }
  case Op::Copy: {
    // Clipped when noted.
    const QImage& src = op.pic->opaque;
    uchar* to_base = dst.bits();
    const uchar* from_base = src.constBits();
    const qsizetype to_stride = dst.bytesPerLine(), from_stride = src.bytesPerLine();
    for (int row = 0; row < op.d; ++row)
      std::memcpy(reinterpret_cast<QRgb*>(to_base + (op.f + row) * to_stride) + op.e,
                  reinterpret_cast<const QRgb*>(from_base + (op.b + row) * from_stride) + op.a,
                  static_cast<size_t>(op.c) * sizeof(QRgb));
    changed(op.e, op.f, op.e + op.c, op.f + op.d);
    return;
  }
  case Op::Tile: {
    const int x1 = op.a, y1 = op.b, x2 = op.c, y2 = op.d, period = op.e;
    sync_cells();
    if (op.pic != felt_pic || period != felt_period) {
      felt_pic = op.pic;
      felt_period = period;
      std::fill(felt_clean.begin(), felt_clean.end(), 0);
    }
    const QImage& src = op.pic->opaque;
    auto mod = [period](int v) { return ((v % period) + period) % period; };
    uchar* to_base = dst.bits();
    const uchar* from_base = src.constBits();
    const qsizetype to_stride = dst.bytesPerLine(), from_stride = src.bytesPerLine();
    // Each grid cell takes the part of the block that falls into it; a picture smaller than
    // the block leaves the rest of the cell as it was. Where the block is whole, a row
    // repeats the one a period above it (all of which is the tiling by then).
    const bool whole = src.width() >= period;
    // The runs of the rectangle's columns, in one band of blocks, that still need the fill.
    std::vector<std::pair<int, int>>& runs = fill_runs;
    const int c1 = x1 / kCell, c2 = (x2 - 1) / kCell;
    const int b1 = y1 / kCell, b2 = (y2 - 1) / kCell;
    // The blocks the fill covers whole hold the tiling once it is done; of those it covers in
    // part, the ones that held it before still do (it skips them). Those are noted now: the
    // change below clears every block's mark.
    const int bx1 = (x1 + kCell - 1) / kCell;
    const int bx2 = x2 == image.width() ? cells_w : x2 / kCell;
    const int by1 = (y1 + kCell - 1) / kCell;
    const int by2 = y2 == image.height() ? cells_h : y2 / kCell;
    std::vector<size_t>& kept = fill_kept;
    kept.clear();
    const uint8_t* clean = felt_clean.data();
    for (int band = b1; band <= b2; ++band) {
      const size_t row0 = static_cast<size_t>(band) * cells_w;
      const bool inner = band >= by1 && band < by2;
      for (int c = c1; c <= c2; ++c) {
        if (inner && c == bx1 && bx1 < bx2) c = bx2;
        if (c <= c2 && clean[row0 + c]) kept.push_back(row0 + c);
      }
    }
    bool wrote = false;
    for (int band = b1; band <= b2; ++band) {
      runs.clear();
      const uint8_t* row = clean + static_cast<size_t>(band) * cells_w;
      for (int c = c1; c <= c2;) {
        // The next block that needs the fill, and the next after it that does not.
        const auto* gap = static_cast<const uint8_t*>(std::memchr(row + c, 0, c2 + 1 - c));
        if (!gap) break;
        c = static_cast<int>(gap - row);
        const int from = std::max(x1, c * kCell);
        const auto* kept_block = static_cast<const uint8_t*>(std::memchr(row + c, 1, c2 + 1 - c));
        c = kept_block ? static_cast<int>(kept_block - row) : c2 + 1;
        runs.emplace_back(from, std::min(x2, c * kCell));
      }
      if (runs.empty()) continue;
      wrote = true;
      const int ya = std::max(y1, band * kCell), yb = std::min(y2, (band + 1) * kCell);
      for (int y = ya; y < yb; ++y) {
        const int sy = mod(y);
        if (sy >= src.height()) continue;
        auto* to = reinterpret_cast<QRgb*>(to_base + y * to_stride);
        if (whole && y - period >= y1) {
          const auto* above = reinterpret_cast<const QRgb*>(to_base + (y - period) * to_stride);
          for (const auto& [a, b] : runs)
            std::memcpy(to + a, above + a, static_cast<size_t>(b - a) * sizeof(QRgb));
          continue;
        }
        auto* from = reinterpret_cast<const QRgb*>(from_base + sy * from_stride);
        for (const auto& [a, b] : runs)
          for (int x = a; x < b;) {
            const int sx = mod(x);
            const int n = std::min(b - x, period - sx);
            const int w = std::min(n, src.width() - sx);
            if (w > 0) std::memcpy(to + x, from + sx, static_cast<size_t>(w) * sizeof(QRgb));
            x += n;
          }
      }
    }
    if (!wrote) return;
    changed(x1, y1, x2, y2);
    // The blocks the fill covered whole now hold the tiling only (with the image's last
    // partial blocks where the fill reaches its edge). Set a row at a time: byte stores one by
    // one would make the compiler load the vector again after each.
    uint8_t* rows = felt_clean.data();
    if (bx1 < bx2)
      for (int by = by1; by < by2; ++by)
        std::memset(rows + static_cast<size_t>(by) * cells_w + bx1, 1,
                    static_cast<size_t>(bx2 - bx1));
    for (size_t i : kept) rows[i] = 1;
    return;
  }
  case Op::Text: {
    const auto& m = *static_cast<const FontEntry*>(op.font);
    QPainter p(&dst);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(op.color.r, op.color.g, op.color.b));
    if (const TextRun* run = text_run(m, op.text)) {
      const QPointF at = QPointF(op.a, op.b) + run->offset;
      for (const QGlyphRun& g : run->runs) p.drawGlyphRun(at, g);
    } else {
      p.setFont(m.font);
      p.drawText(op.a, op.b + m.ascent, QString::fromUtf8(op.text.c_str()));
    }
    p.end();
    changed(op.a + op.c, op.b + op.d, op.a + op.e, op.b + op.f);
    return;
  }
  case Op::Line: {
    int x0 = op.a, y0 = op.b;
    const int x = op.c, y = op.d;
    // Bresenham, so that the end point is left out exactly.
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const QRgb colour = rgb(op.color);
    while (!(x0 == x && y0 == y)) {
      if (x0 >= 0 && y0 >= 0 && x0 < dst.width() && y0 < dst.height())
        reinterpret_cast<QRgb*>(dst.scanLine(y0))[x0] = colour;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
    changed(std::min(op.a, x), std::min(op.b, y), std::max(op.a, x) + 1, std::max(op.b, y) + 1);
    return;
  }
  case Op::Fill: {
    QPainter p(&dst);
    p.fillRect(QRect(op.a, op.b, op.c - op.a, op.d - op.b),
               QColor(op.color.r, op.color.g, op.color.b));
    p.end();
    changed(op.a, op.b, op.c, op.d);
    return;
  }
  }
}

} // namespace plat
