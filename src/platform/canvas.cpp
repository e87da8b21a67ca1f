#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>

#include "platform/canvas_impl.h"

namespace plat {

namespace {
QRgb rgb(Color c) {
  return qRgb(c.r, c.g, c.b);
}

// One stat call: a picture is read again only when its file changed.
long long file_stamp(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'007LL +
         static_cast<long long>(st.st_mtim.tv_nsec) * 31 + static_cast<long long>(st.st_size);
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
} // namespace

QString font_family_for(const std::string& face) {
  if (face == "Times New Roman") return QStringLiteral("Liberation Serif");
  // The tables' small serif face is a narrow one: its long prompt lines must fit their band.
  if (face == "MS Serif") return QStringLiteral("Liberation Serif");
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  if (face == "Georgia") return QStringLiteral("DejaVu Serif");
  if (face == "Courier New") return QStringLiteral("Liberation Mono");
  if (face == "System" || face.empty()) return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(face);
}

int font_stretch_for(const std::string& face) {
  return face == "MS Serif" ? 90 : 100;
}

// Pictures are cached decoded; a changed file on disk is read again, so the result is the
// same as loading the file at every draw.
const CachedPicture* CanvasImpl::load(const std::string& file) {
  std::string path = picture_dir.empty() ? file : picture_dir + "/" + file;
  long long stamp = file_stamp(path);
  if (stamp == -1) {
    cache.erase(file);
    return nullptr;
  }
  auto it = cache.find(file);
  if (it != cache.end() && it->second.stamp == stamp) return &it->second;
  QImage raw(QString::fromStdString(path));
  if (raw.isNull()) {
    cache.erase(file);
    return nullptr;
  }
  CachedPicture pic;
  pic.stamp = stamp;
  pic.opaque = raw.convertToFormat(QImage::Format_RGB32);
  pic.image = pic.opaque.convertToFormat(QImage::Format_ARGB32);
  const QRgb teal = rgb(kTeal);
  for (int y = 0; y < pic.image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(pic.image.scanLine(y));
    for (int x = 0; x < pic.image.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (teal & 0xFFFFFF)) line[x] = 0;
  }
  return &(cache[file] = std::move(pic));
}

void CanvasImpl::update_font() {
  font = QFont(font_family_for(face));
  font.setStretch(font_stretch_for(face));
  // Points at 96 dots per inch, whatever the screen says, so layouts match everywhere.
  font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStyleStrategy(QFont::PreferAntialias);
}

Canvas::Canvas(int width, int height) : d_(std::make_unique<CanvasImpl>()) {
  d_->image = QImage(width, height, QImage::Format_RGB32);
  d_->image.fill(qRgb(0, 128, 0));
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
  QImage bigger(std::max(width, d_->image.width()), std::max(height, d_->image.height()),
                QImage::Format_RGB32);
  bigger.fill(qRgb(0, 128, 0));
  QPainter p(&bigger);
  p.drawImage(0, 0, d_->image);
  p.end();
  d_->image = std::move(bigger);
  ++d_->generation;
}

void Canvas::set_picture_dir(const std::string& dir) {
  d_->picture_dir = dir;
  d_->cache.clear();
}
const std::string& Canvas::picture_dir() const {
  return d_->picture_dir;
}

bool Canvas::picture_size(const std::string& file, int& w, int& h) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  w = pic->opaque.width();
  h = pic->opaque.height();
  return true;
}

// Plain scanline copies: a painter per picture costs far more than the copy itself.
bool Canvas::draw_picture(const std::string& file, int x, int y) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  QImage& dst = d_->image;
  Blit b{0, 0, x, y, pic->image.width(), pic->image.height()};
  if (b.clip(pic->image.width(), pic->image.height(), dst.width(), dst.height())) {
    for (int row = 0; row < b.h; ++row) {
      auto* from = reinterpret_cast<const QRgb*>(pic->image.constScanLine(b.sy + row)) + b.sx;
      auto* to = reinterpret_cast<QRgb*>(dst.scanLine(b.dy + row)) + b.dx;
      for (int col = 0; col < b.w; ++col)
        if (qAlpha(from[col]) != 0) to[col] = from[col] | 0xFF000000u;
    }
  }
  ++d_->generation;
  return true;
}

bool Canvas::copy_picture_rect(const std::string& file, int sx, int sy, int w, int h, int dx,
                               int dy) {
  const CachedPicture* pic = d_->load(file);
  if (!pic) return false;
  // The part of the cell outside the picture is clipped; the rest keeps its offset.
  QImage& dst = d_->image;
  Blit b{sx, sy, dx, dy, w, h};
  if (b.clip(pic->opaque.width(), pic->opaque.height(), dst.width(), dst.height())) {
    for (int row = 0; row < b.h; ++row)
      std::memcpy(reinterpret_cast<QRgb*>(dst.scanLine(b.dy + row)) + b.dx,
                  reinterpret_cast<const QRgb*>(pic->opaque.constScanLine(b.sy + row)) + b.sx,
                  static_cast<size_t>(b.w) * sizeof(QRgb));
  }
  ++d_->generation;
  return true;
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
  QPainter p(&d_->image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(d_->font);
  p.setPen(QColor(d_->font_color.r, d_->font_color.g, d_->font_color.b));
  QFontMetrics fm(d_->font);
  p.drawText(x, y + fm.ascent(), QString::fromUtf8(text.c_str()));
  ++d_->generation;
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

// Bresenham, so that the end point is left out exactly.
void Canvas::line_to(int x, int y) {
  int x0 = d_->pen_x, y0 = d_->pen_y;
  d_->pen_x = x;
  d_->pen_y = y;
  int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  QImage& img = d_->image;
  const QRgb colour = rgb(d_->pen);
  while (!(x0 == x && y0 == y)) {
    if (x0 >= 0 && y0 >= 0 && x0 < img.width() && y0 < img.height())
      reinterpret_cast<QRgb*>(img.scanLine(y0))[x0] = colour;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  ++d_->generation;
}

void Canvas::set_brush_color(Color c) {
  d_->brush = c;
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter p(&d_->image);
  p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), QColor(d_->brush.r, d_->brush.g, d_->brush.b));
  ++d_->generation;
}

Color Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= d_->image.width() || y >= d_->image.height()) return {};
  QRgb c = d_->image.pixel(x, y);
  return {static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
          static_cast<uint8_t>(qBlue(c))};
}

bool Canvas::save_png(const std::string& path) const {
  return d_->image.save(QString::fromStdString(path), "PNG");
}

uint64_t Canvas::generation() const {
  return d_->generation;
}
CanvasImpl& Canvas::impl() {
  return *d_;
}

} // namespace plat
