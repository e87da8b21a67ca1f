// Shared look of the generated artwork: palette, fonts, the framed shapes every picture is
// built from, and the writers for the finished files.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace art {

// Palette: a dark green card room with brass trim, burgundy buttons and parchment notes.
inline const QColor kFelt(20, 90, 50);
inline const QColor kFeltDark(14, 74, 40);
inline const QColor kBrassLight(250, 226, 150);
inline const QColor kBrass(214, 170, 72);
inline const QColor kBrassDark(120, 84, 26);
inline const QColor kLeather(16, 58, 38);
inline const QColor kLeatherLight(30, 92, 60);
inline const QColor kButtonTop(170, 38, 50);
inline const QColor kButtonBottom(96, 14, 26);
inline const QColor kParchment(248, 240, 214);
inline const QColor kParchmentEdge(226, 210, 170);
inline const QColor kInk(40, 28, 16);
inline const QColor kCream(255, 244, 214);
// The field under every strip: strips are copied opaque, so the plates they land on use it too.
inline const QColor kDisplay(18, 30, 26);
inline const QColor kDisplayEdge(70, 90, 78);
inline const QColor kAmber(255, 210, 96);

// Fonts from the metric-compatible families the program itself uses.
QFont serif(double pixel_size, bool bold = true, bool italic = false);
QFont sans(double pixel_size, bool bold = true);
QFont narrow(double pixel_size, bool bold = true);
void load_fonts();

// Finishes a picture painted with antialiasing on a transparent canvas into a 24-bit image:
// every mostly transparent pixel becomes exact teal and no painted pixel is teal, so nothing
// blends into the transparent colour and nothing drawn drops out. Edge pixels are blended over
// `edge`, the colour the picture will mostly sit on.
QImage finish(const QImage& painted, const QColor& edge = kFelt);

void begin(QPainter& p, QImage& image);

// Framed shapes. Rectangles are in pixels of the picture; r is the corner radius.
void brass_frame(QPainter& p, const QRectF& r, double radius, double rim = 3);
void leather_panel(QPainter& p, const QRectF& r, double radius = 8);
void parchment_panel(QPainter& p, const QRectF& r, double radius = 8);
void display_well(QPainter& p, const QRectF& r, double radius = 3);
void button(QPainter& p, const QRectF& r, const QString& caption, double font_px,
            const QColor& top = kButtonTop, const QColor& bottom = kButtonBottom);
void plate(QPainter& p, const QRectF& r, const QString& caption, double font_px);
// Text centred in r, with a soft shadow under light text.
void caption(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
             const QColor& colour, bool shadow = true);
void suit_glyph(QPainter& p, int suit, const QRectF& r, const QColor& colour);
// The largest font of `base` (at most max_px) whose text fits in width w.
QFont fit(QFont base, const QString& text, double w, double max_px);
// A small white tile with a suit sign, as on the suit icons; the sign keeps a margin of
// `margin` times the tile's width.
void suit_tile(QPainter& p, int suit, const QRectF& r, double margin = 0.18);
QColor suit_colour(int suit);

// Writers.
bool write_bmp24(const QImage& image, const std::string& path);
// The raw copy of a picture that the program reads without decoding (platform/raw_picture.h).
bool write_raw32(const QImage& image, const std::string& path);
bool write_wav(const std::string& path, const std::vector<float>& samples, int rate);
bool write_ico(const std::string& path, const std::vector<QImage>& images);

} // namespace art
