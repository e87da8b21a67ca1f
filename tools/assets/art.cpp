/*
 * Paints the shared shapes of the artwork with QPainter and encodes images and sound samples as
 * files. A canvas opened by begin takes framed shapes and captions, can be flattened to opaque
 * colours and teal by finish, and then goes to a writer. Each writer builds its file in a string,
 * low byte first whatever the host, and returns the result of write_file. The shapes leave their
 * pen, brush and font set on the painter, except suit_glyph, which restores its state.
 */
#include "art.h"
#include "asset_list.h"
#include "platform/raw_picture.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace art {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

QFont make_font(const char* family, double pixel_size, bool bold, bool italic) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(static_cast<int>(pixel_size + 0.5));
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void put_u16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put_u32(std::string& out, std::uint32_t v) {
  put_u16(out, v & 0xffff);
  put_u16(out, v >> 16);
}

// The folder must already exist: after a failed open the write does nothing and the result is
// false.
bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

} // namespace

// Needs a QGuiApplication and has to run before text is drawn, or Qt may substitute other
// families. A file that fails to load is passed over, since the returned id is ignored.
void load_fonts() {
  for (const char* file : kFontFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont serif(double pixel_size, bool bold, bool italic) {
  return make_font("Liberation Serif", pixel_size, bold, italic);
}

QFont sans(double pixel_size, bool bold) {
  return make_font("Liberation Sans", pixel_size, bold, false);
}

QFont narrow(double pixel_size, bool bold) {
  return make_font("Liberation Sans Narrow", pixel_size, bold, false);
}

QImage finish(const QImage& source, const QColor& edge) {
  // Premultiplied channels never exceed their alpha, so adding the edge colour's share below
  // cannot carry a sum past 255.
  const QImage painted = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(painted.width(), painted.height(), QImage::Format_RGB888);
  for (int y = 0; y < painted.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < painted.width(); ++x) {
      const int a = qAlpha(src[x]);
      using namespace kv_assets;
      // Teal stays where alpha is below 112. From there up the pixel is blended: white at alpha
      // 128 over an edge red of 20 gives 128 + 20 * 127 / 255 = 137.
      int r = kTealRed, g = kTealGreen, b = kTealBlue;
      if (a >= 112) {
        // Premultiplied colour over the edge colour.
        r = qRed(src[x]) + edge.red() * (255 - a) / 255;
        g = qGreen(src[x]) + edge.green() * (255 - a) / 255;
        b = qBlue(src[x]) + edge.blue() * (255 - a) / 255;
        // A painted colour that lands exactly on teal would count as transparent; one step less
        // green, 127, keeps it visible.
        if (r == kTealRed && g == kTealGreen && b == kTealBlue) g = kTealGreen - 1;
      }
      dst[3 * x] = static_cast<uchar>(r);
      dst[3 * x + 1] = static_cast<uchar>(g);
      dst[3 * x + 2] = static_cast<uchar>(b);
    }
  }
  return out;
}

void begin(QPainter& p, QImage& image) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void brass_frame(QPainter& p, const QRectF& r, double radius, double rim) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0.0, kBrassLight);
  g.setColorAt(0.45, kBrass);
  g.setColorAt(1.0, kBrassDark);
  p.setPen(QPen(QColor(60, 40, 10), 1));
  p.setBrush(g);
  // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps straight edges
  // sharp under antialiasing.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // Inner bevel line.
  const QRectF inner = r.adjusted(rim, rim, -rim, -rim);
  p.setPen(QPen(QColor(90, 60, 16, 200), 1));
  p.setBrush(Qt::NoBrush);
  // Half a pixel outward, the line falls on the rim's last pixel: with a rim of 3 it covers 2 to
  // 3, so a panel filled from 3 inward leaves it showing.
  p.drawRoundedRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5), std::max(0.0, radius - rim),
                    std::max(0.0, radius - rim));
}

void leather_panel(QPainter& p, const QRectF& r, double radius) {
  brass_frame(p, r, radius, 3);
  const QRectF inner = r.adjusted(3, 3, -3, -3);
  QRadialGradient g(inner.center(), std::max(inner.width(), inner.height()) * 0.7);
  g.setColorAt(0.0, kLeatherLight);
  g.setColorAt(1.0, kLeather);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, std::max(1.0, radius - 3), std::max(1.0, radius - 3));
  p.setPen(QPen(QColor(214, 170, 72, 110), 1, Qt::SolidLine));
  p.setBrush(Qt::NoBrush);
  // The lower limit of 1 keeps the corner valid on small radii: a panel radius of 4 would
  // otherwise give 4 - 6 = -2.
  p.drawRoundedRect(inner.adjusted(3.5, 3.5, -3.5, -3.5), std::max(1.0, radius - 6),
                    std::max(1.0, radius - 6));
}

void parchment_panel(QPainter& p, const QRectF& r, double radius) {
  brass_frame(p, r, radius, 3);
  const QRectF inner = r.adjusted(3, 3, -3, -3);
  QRadialGradient g(inner.center(), std::max(inner.width(), inner.height()) * 0.75);
  g.setColorAt(0.0, kParchment);
  g.setColorAt(1.0, kParchmentEdge);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, std::max(1.0, radius - 3), std::max(1.0, radius - 3));
}

void display_well(QPainter& p, const QRectF& r, double radius) {
  p.setPen(QPen(kDisplayEdge, 1));
  p.setBrush(kDisplay);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void caption(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
             const QColor& colour, bool shadow) {
  p.setFont(font);
  if (shadow) {
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
  }
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void button(QPainter& p, const QRectF& r, const QString& text, double font_px, const QColor& top,
            const QColor& bottom) {
  const double radius = std::min(10.0, r.height() / 3);
  brass_frame(p, r, radius, 2.5);
  const QRectF face = r.adjusted(2.5, 2.5, -2.5, -2.5);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0.0, top.lighter(125));
  g.setColorAt(0.5, top);
  g.setColorAt(1.0, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(face, radius - 2, radius - 2);
  // Gloss on the upper half.
  QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
  gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1, face.width() - 4, face.height() / 2),
                    radius - 3, radius - 3);
  if (!text.isEmpty()) caption(p, face, text, serif(font_px), kCream);
}

void plate(QPainter& p, const QRectF& r, const QString& text, double font_px) {
  const double radius = std::min(6.0, r.height() / 3);
  brass_frame(p, r, radius, 2);
  const QRectF face = r.adjusted(2, 2, -2, -2);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0.0, kLeatherLight);
  g.setColorAt(1.0, kLeather);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(face, radius - 1.5, radius - 1.5);
  if (!text.isEmpty()) caption(p, face, text, serif(font_px), kBrassLight);
}

QColor suit_colour(int suit) {
  return (suit == 2 || suit == 3) ? QColor(196, 20, 32) : QColor(18, 18, 24);
}

// Fills the glyph's outline instead of drawing text, so the sign is centred and scaled by its real
// ink bounds, not by font metrics.
void suit_glyph(QPainter& p, int suit, const QRectF& r, const QColor& colour) {
  static const char16_t glyphs[4] = {u'\u2660', u'\u2663', u'\u2666', u'\u2665'};
  QPainterPath path;
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(100);
  // Suits run spades, clubs, diamonds, hearts, as suit_colour expects. The mask keeps the index
  // inside the table: 5 would draw as 1.
  path.addText(0, 0, f, QString(QChar(glyphs[suit & 3])));
  const QRectF b = path.boundingRect();
  // The smaller ratio keeps the proportions: an outline of 50 by 80 in a box of 20 by 20 is scaled
  // by 0.25 to 12.5 by 20.
  const double s = std::min(r.width() / b.width(), r.height() / b.height());
  p.save();
  p.translate(r.center());
  p.scale(s, s);
  // The path meets these transforms in reverse order: its centre goes to the origin, it is scaled
  // there, then carried to the centre of r.
  p.translate(-b.center());
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

bool write_bmp24(const QImage& source, const std::string& path) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int w = image.width(), h = image.height();
  // Rows are padded to a multiple of 4 bytes: 71 pixels take 213 bytes, rounded up to 216.
  const int stride = (3 * w + 3) & ~3;
  std::string out;
  out.reserve(54 + static_cast<size_t>(stride) * h);
  out += "BM";
  // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
  // pixels.
  put_u32(out, 54 + static_cast<std::uint32_t>(stride * h));
  put_u32(out, 0);
  put_u32(out, 54);
  put_u32(out, 40);
  put_u32(out, static_cast<std::uint32_t>(w));
  put_u32(out, static_cast<std::uint32_t>(h));
  put_u16(out, 1);
  put_u16(out, 24);
  put_u32(out, 0);
  put_u32(out, static_cast<std::uint32_t>(stride * h));
  put_u32(out, 2835);
  put_u32(out, 2835);
  put_u32(out, 0);
  put_u32(out, 0);
  // The positive height in the header means that the bottom row comes first. Pixels are stored as
  // blue, green, red.
  for (int y = h - 1; y >= 0; --y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      out.push_back(static_cast<char>(row[3 * x + 2]));
      out.push_back(static_cast<char>(row[3 * x + 1]));
      out.push_back(static_cast<char>(row[3 * x]));
    }
    for (int pad = 3 * w; pad < stride; ++pad) out.push_back(0);
  }
  return write_file(path, out);
}

bool write_raw32(const QImage& source, const std::string& path) {
  // The same pixels as the .bmp: through 24 bits first.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int w = image.width(), h = image.height();
  std::string out;
  out.reserve(plat::kRawPictureHeaderBytes + 4 * static_cast<size_t>(w) * h);
  out.append(plat::kRawPictureMagic, sizeof plat::kRawPictureMagic);
  put_u32(out, static_cast<std::uint32_t>(w));
  put_u32(out, static_cast<std::uint32_t>(h));
  put_u32(out, static_cast<std::uint32_t>(4 * w));
  // Unlike the .bmp, rows run from top to bottom and need no padding; the fourth byte is a
  // constant opaque alpha.
  for (int y = 0; y < h; ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      out.push_back(static_cast<char>(row[3 * x + 2]));
      out.push_back(static_cast<char>(row[3 * x + 1]));
      out.push_back(static_cast<char>(row[3 * x]));
      out.push_back(static_cast<char>(0xff));
    }
  }
  return write_file(path, out);
}

bool write_wav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::string out;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 is 36.
  put_u32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put_u32(out, 16);
  put_u16(out, 1); // PCM
  put_u16(out, 1); // mono
  put_u32(out, static_cast<std::uint32_t>(rate));
  put_u32(out, static_cast<std::uint32_t>(rate * 2));
  put_u16(out, 2);
  put_u16(out, 16);
  out += "data";
  put_u32(out, data_bytes);
  for (float s : samples) {
    // Clamped first, because converting a float outside the int16 range is undefined. 1.5 is
    // stored as 32000, and -0.5 as -16000, which put_u16 receives as 49536.
    const float c = std::max(-1.0f, std::min(1.0f, s));
    const auto v = static_cast<std::int16_t>(c * 32000.0f);
    put_u16(out, static_cast<std::uint16_t>(v));
  }
  return write_file(path, out);
}

bool write_ico(const std::string& path, const std::vector<QImage>& images) {
  // Classic icon entries: 32-bit BGRA bitmaps with an AND mask, which every reader accepts.
  std::string out;
  // The file is a 6-byte header, a 16-byte entry per image, then the bitmaps. Entries hold sizes
  // and offsets, so the bitmaps are built before them.
  put_u16(out, 0);
  put_u16(out, 1);
  put_u16(out, static_cast<unsigned>(images.size()));
  std::vector<std::string> blobs;
  for (const QImage& source : images) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // The mask has one bit per pixel, padded to 32 bits: 48 pixels need 6 bytes and take 8.
    const int mask_stride = ((w + 31) / 32) * 4;
    std::string blob;
    put_u32(blob, 40);
    put_u32(blob, static_cast<std::uint32_t>(w));
    // The height counts colour rows and mask rows together, so an icon 32 pixels high says 64.
    put_u32(blob, static_cast<std::uint32_t>(2 * h));
    put_u16(blob, 1);
    put_u16(blob, 32);
    put_u32(blob, 0);
    put_u32(blob, static_cast<std::uint32_t>(w * h * 4 + mask_stride * h));
    put_u32(blob, 0);
    put_u32(blob, 0);
    put_u32(blob, 0);
    put_u32(blob, 0);
    for (int y = h - 1; y >= 0; --y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      // QRgb is 0xAARRGGBB, so writing the low byte first gives BGRA.
      for (int x = 0; x < w; ++x) put_u32(blob, row[x]);
    }
    for (int y = h - 1; y >= 0; --y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      std::string mask(static_cast<size_t>(mask_stride), '\0');
      // A set bit marks a transparent pixel, with the leftmost pixel in the highest bit: x = 10
      // sets 0x20 in byte 1.
      for (int x = 0; x < w; ++x)
        if (qAlpha(row[x]) < 128)
          mask[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      blob += mask;
    }
    blobs.push_back(blob);
  }
  // With three images the first bitmap starts at 6 + 48 = 54; each entry then moves the offset
  // past its own bitmap.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int w = images[i].width(), h = images[i].height();
    // The size fields are single bytes, in which 0 stands for 256.
    out.push_back(static_cast<char>(w >= 256 ? 0 : w));
    out.push_back(static_cast<char>(h >= 256 ? 0 : h));
    out.push_back(0);
    out.push_back(0);
    put_u16(out, 1);
    put_u16(out, 32);
    put_u32(out, static_cast<std::uint32_t>(blobs[i].size()));
    put_u32(out, offset);
    offset += static_cast<std::uint32_t>(blobs[i].size());
  }
  for (const std::string& b : blobs) out += b;
  return write_file(path, out);
}

} // namespace art

namespace art {

QFont fit(QFont base, const QString& text, double w, double max_px) {
  for (double px = max_px; px > 6; px -= 0.5) {
    // Truncation makes 11.5 and 11.0 both measure as 11. If no step fits, the 6-pixel font is
    // returned although the text may be wider than w.
    base.setPixelSize(static_cast<int>(px));
    if (QFontMetricsF(base).horizontalAdvance(text) <= w) return base;
  }
  base.setPixelSize(6);
  return base;
}

void suit_tile(QPainter& p, int suit, const QRectF& r, double margin) {
  p.setPen(QPen(kBrassDark, 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(232, 228, 216));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  // The width sets the margin on all four sides: a 30-pixel tile at 0.18 loses 5.4 on each,
  // leaving 19.2 for the sign.
  const double m = r.width() * margin;
  suit_glyph(p, suit, r.adjusted(m, m, -m, -m), suit_colour(suit));
}

} // namespace art
