// Every picture besides the card faces: the felt, the start screen, buttons, panels, plates,
// markers and the strips. Places inside a picture follow where the table draws on it and where
// it takes clicks, so captions sit under the click areas.
#include "generator.h"

#include "art.h"
#include "asset_list.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

using namespace art;

namespace {

using Painter = std::function<void(QPainter&, const QImage&, const std::vector<QImage>&)>;

QRectF full(const QImage& img) {
  return QRectF(0, 0, img.width(), img.height());
}

// Draws one card centred on `at` and turned by `angle` degrees about its own centre. Moving the
// origin to `at` before turning makes that work: the card is then placed at minus half its width
// and height.
void draw_card(QPainter& p, const std::vector<QImage>& cards, int index, const QPointF& at,
               double angle) {
  // A missing card is skipped silently, so the start screen can still be painted with an empty
  // card list.
  if (index < 0 || static_cast<size_t>(index) >= cards.size()) return;
  p.save();
  p.translate(at);
  p.rotate(angle);
  const QImage& c = cards[static_cast<size_t>(index)];
  p.setPen(Qt::NoPen);
  // The shadow is a see-through box 2 right and 3 down, drawn first so that the card covers most
  // of it. The offset is in turned coordinates, so it turns with the card.
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(QRectF(-c.width() / 2.0 + 2, -c.height() / 2.0 + 3, c.width(), c.height()), 5,
                    5);
  p.drawImage(QPointF(-c.width() / 2.0, -c.height() / 2.0), c);
  p.restore();
}

// ---- felt -------------------------------------------------------------------------------

// A fine baize weave that repeats every 50 pixels: smoothed wrap-around noise over the felt
// colour with a faint diagonal twill.
void paint_felt(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  // Builds one 50 by 50 tile and draws it once at the top left, without filling a larger image.
  // Raw noise gives the fine grain, its 3 by 3 average the softer blotches, and every fifth
  // diagonal is lifted for the twill. 50 divides by 5, so the diagonals meet when tiles lie side
  // by side.
  const int n = 50;
  // The fixed seed makes each run produce the same felt. The 32-bit unsigned product wraps around,
  // which this generator relies on.
  std::uint32_t seed = 0x6b8b4567u;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // Bits 8 to 23 are used, as the low bits of such a generator repeat after short cycles.
    // Dividing by 65535 gives a value from 0 to 1, both ends included.
    return static_cast<double>((seed >> 8) & 0xffff) / 65535.0;
  };
  std::vector<double> noise(n * n), smooth(n * n);
  for (double& v : noise) v = next();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double s = 0;
      // Adding n before the remainder keeps the index from going negative: for y = 0 and dy = -1
      // it is (0 - 1 + 50) % 50 = 49, the opposite edge. That wrap hides the seam between tiles.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) s += noise[((y + dy + n) % n) * n + (x + dx + n) % n];
      smooth[y * n + x] = s / 9.0;
    }
  QImage tile(n, n, QImage::Format_RGB32);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Both parts are centred on zero: the average adds at most 11 either way and the raw noise
      // at most 4, so the felt stays close to its base colour.
      const double grain = (smooth[y * n + x] - 0.5) * 22 + (noise[y * n + x] - 0.5) * 8;
      const double twill = ((x + y) % 5 == 0) ? 3.0 : 0.0;
      const double v = grain + twill;
      // One brightness change is scaled per channel, so green moves most and red least, and the
      // result is held within 0 to 255 for qRgb.
      auto ch = [v](int base, double k) {
        return std::max(0, std::min(255, static_cast<int>(std::lround(base + v * k))));
      };
      tile.setPixel(x, y,
                    qRgb(ch(kFelt.red(), 0.5), ch(kFelt.green(), 1.0), ch(kFelt.blue(), 0.7)));
    }
  p.drawImage(0, 0, tile);
  (void)img;
}

// ---- start screen -----------------------------------------------------------------------

struct Area {
  QRectF rect;
  const char* title;
  // 0 spades, 1 clubs, 2 diamonds, 3 hearts; from 2 up the sign is drawn in red.
  int suit;
};

// Paints one game button from the back forward: frame, green face, gloss, suit sign and title. The
// face lies 3 pixels inside the area, and an area 108 wide leaves 80 pixels for the title after
// the 18 kept on the left and 4 on the right.
void game_button(QPainter& p, const Area& a) {
  const QRectF r = a.rect;
  brass_frame(p, r, 9, 3);
  const QRectF face = r.adjusted(3, 3, -3, -3);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, QColor(36, 112, 72));
  g.setColorAt(1, QColor(12, 52, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(face, 6, 6);
  // The white gloss fades to nothing at the middle of the face, about where the box it fills ends,
  // so no hard lower edge shows.
  QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 60));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1, face.width() - 4, face.height() / 2), 5,
                    5);
  const QRectF icon(face.left() + 4, face.center().y() - 6, 11, 12);
  suit_glyph(p, a.suit, icon, a.suit >= 2 ? QColor(235, 90, 90) : kBrassLight);
  const QRectF text = face.adjusted(18, 0, -4, 0);
  const QString t = QString::fromUtf8(a.title);
  const int space = t.indexOf(QLatin1Char(' '));
  // The fitted font may be smaller than 16. When it falls below 14 pixels and there is a space,
  // the title is split at the first one, so Texas Hold'em would become Texas over Hold'em; a
  // single word stays on one line at the smaller size.
  if (fit(serif(16), t, text.width(), 16).pixelSize() < 14 && space > 0) {
    // Two lines rather than a cramped one.
    const QRectF top(text.left(), text.top() + 2, text.width(), text.height() / 2 - 1);
    const QRectF bottom(text.left(), text.center().y() - 1, text.width(), text.height() / 2 - 1);
    caption(p, top, t.left(space), serif(15), kCream);
    caption(p, bottom, t.mid(space + 1), serif(15), kCream);
    return;
  }
  caption(p, text, t, fit(serif(16), t, text.width(), 16), kCream);
}

// Writes the text twice, first in dark one pixel right and down, then in brass on top, so that it
// stands out from the background. `align` gives the horizontal side; vertical centring is added
// here.
void side_label(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align) {
  p.setFont(serif(16, true, true));
  p.setPen(QColor(0, 0, 0, 150));
  p.drawText(r.translated(1, 1), align | Qt::AlignVCenter, text);
  p.setPen(kBrassLight);
  p.drawText(r, align | Qt::AlignVCenter, text);
}

// Paints the start picture back to front: rails, game buttons, title, card table with its fan,
// then labels and Quit. The canvas size is ignored, as the places are fixed numbers tied to click
// areas and widgets of the start screen; moving one here means moving its partner there.
void paint_start_screen(QPainter& p, const QImage&, const std::vector<QImage>& cards) {
  // Game areas: the picture is drawn at (40, 52), so these are the click areas less (40, 52).
  const Area areas[] = {
      {QRectF(21, 7, 108, 41), "Texas Hold'em", 0}, {QRectF(21, 118, 108, 39), "Omaha", 2},
      {QRectF(21, 233, 108, 40), "Draw Poker", 1},  {QRectF(21, 338, 108, 40), "Gin Rummy", 3},
      {QRectF(598, 14, 98, 46), "Bezique", 3},      {QRectF(598, 82, 98, 51), "Piquet", 0},
      {QRectF(598, 154, 98, 49), "Bela", 2},        {QRectF(598, 223, 98, 50), "Terts", 1},
      {QRectF(598, 293, 98, 50), "Thousand", 3},
  };
  // Column rails behind the buttons.
  for (const QRectF& rail : {QRectF(70, 40, 10, 310), QRectF(642, 50, 10, 260)}) {
    QLinearGradient g(rail.topLeft(), rail.topRight());
    g.setColorAt(0, kBrassDark);
    g.setColorAt(0.5, kBrass);
    g.setColorAt(1, kBrassDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(rail, 4, 4);
  }
  // Painted after the rails so that the buttons cover them; the left rail ends at y 350, hidden
  // under the last button, which spans 338 to 378.
  for (const Area& a : areas) game_button(p, a);

  // Title.
  const QRectF title(150, 6, 420, 84);
  // The title is turned into a path so that it can take a gradient fill and an outline, and so
  // that its ink box can be centred. Text added at (0, 0) has its baseline there, so the box
  // reaches up into negative y.
  QPainterPath path;
  QFont tf = serif(66, true, true);
  path.addText(0, 0, tf, QStringLiteral("Kelvaro"));
  const QRectF b = path.boundingRect();
  p.save();
  // Moves the middle of the ink box to the middle of the title area, (360, 48). The gradient below
  // is given in these shifted coordinates, and restore ends the shift before the labels are drawn.
  p.translate(title.center() - b.center());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawPath(path.translated(3, 3));
  QLinearGradient gold(b.topLeft(), b.bottomLeft());
  gold.setColorAt(0, kBrassLight);
  gold.setColorAt(0.55, kBrass);
  gold.setColorAt(1, kBrassDark);
  p.setBrush(gold);
  p.setPen(QPen(QColor(70, 44, 8), 1.2));
  p.drawPath(path);
  p.restore();
  side_label(p, QRectF(150, 88, 420, 26), QStringLiteral("nine card games at one table"),
             Qt::AlignHCenter);

  // A small card table in the middle with a fan of the royal flush in hearts.
  const QRectF oval(196, 122, 328, 190);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(oval.translated(3, 4));
  QLinearGradient rim(oval.topLeft(), oval.bottomRight());
  rim.setColorAt(0, kBrassLight);
  rim.setColorAt(0.5, kBrass);
  rim.setColorAt(1, kBrassDark);
  p.setBrush(rim);
  p.drawEllipse(oval);
  QRadialGradient baize(oval.center(), oval.width() * 0.55);
  baize.setColorAt(0, QColor(44, 140, 84));
  baize.setColorAt(1, QColor(14, 70, 40));
  p.setBrush(baize);
  p.drawEllipse(oval.adjusted(6, 6, -6, -6));
  p.setPen(QPen(QColor(214, 170, 72, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(oval.adjusted(12, 12, -12, -12));
  // Each suit takes 13 places from the two up to the ace, and hearts come last, so they start at
  // 39 and the ten is 39 + 8 = 47.
  const int fan[5] = {47, 48, 49, 50, 51}; // ten to ace of hearts
  for (int i = 0; i < 5; ++i) {
    // Cards are placed on a circle of radius 225 round a point below the table, 13 degrees apart,
    // each turned by its own angle. The ten, at -26 degrees, lands near (261, 218), the queen at
    // (360, 195). Later cards overlap earlier ones, leaving the ace on top.
    const double angle = (i - 2) * 13.0;
    const double rad = angle * M_PI / 180.0;
    const QPointF pivot(360, 420);
    const QPointF at(pivot.x() + std::sin(rad) * 225, pivot.y() - std::cos(rad) * 225);
    draw_card(p, cards, fan[i], at, angle);
  }
  for (int s = 0; s < 4; ++s) suit_tile(p, s, QRectF(308 + 27 * s, 268, 22, 22));

  // Labels beside the start-screen widgets (sound choice at y 337, name box and mail link at
  // y 391 in picture coordinates).
  side_label(p, QRectF(100, 333, 102, 26), QStringLiteral("Sound:"), Qt::AlignRight);
  side_label(p, QRectF(80, 387, 124, 26), QStringLiteral("Your name:"), Qt::AlignRight);

  side_label(p, QRectF(100, 420, 420, 24), QStringLiteral("Choose a game to start"),
             Qt::AlignHCenter);

  // Quit.
  button(p, QRectF(580, 410, 120, 26), QStringLiteral("Quit"), 16);
}

void paint_table_strip(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  leather_panel(p, full(img), 10);
  caption(p, QRectF(0, 3, img.width(), 20), QStringLiteral("Players at the poker table"),
          serif(15, true, true), kBrassLight);
  const char* const labels[5] = {"2 players", "6 players", "8 players", "9 players", "10 players"};
  // Middles of the five captions. Each gets a box 100 wide around its middle, and a thin line is
  // drawn halfway to the one before it: between 53 and 170 at x 111.5. The first has no line.
  const double centres[5] = {53, 170, 287, 405, 525};
  for (int i = 0; i < 5; ++i) {
    const QRectF r(centres[i] - 50, 27, 100, 20);
    caption(p, r, QString::fromLatin1(labels[i]), serif(14), kCream);
    if (i > 0) {
      p.setPen(QPen(QColor(214, 170, 72, 120), 1));
      const double x = (centres[i - 1] + centres[i]) / 2;
      p.drawLine(QPointF(x, 28), QPointF(x, 46));
    }
  }
}

// Returns a painter that remembers the label. Only the pointer is kept, and the painter stays in
// the table built once by painters(), so the text has to be a string literal or live as long. The
// other factories that take const char* work the same way.
Painter table_marker(const char* label) {
  return [label](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    const QRectF r = full(img);
    brass_frame(p, r, 7, 2);
    caption(p, r.adjusted(2, 1, -2, -1), QString::fromLatin1(label), serif(14), kInk, false);
  };
}

// ---- small markers ----------------------------------------------------------------------

void paint_dot(QPainter& p, const QImage& img, bool on) {
  const QRectF r = full(img).adjusted(0.5, 0.5, -0.5, -0.5);
  QRadialGradient g(r.center() - QPointF(1.5, 1.5), r.width() * 0.7);
  if (on) {
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.5, kBrass);
    g.setColorAt(1, kBrassDark);
  } else {
    g.setColorAt(0, QColor(90, 110, 100));
    g.setColorAt(1, QColor(30, 44, 38));
  }
  p.setPen(QPen(QColor(30, 20, 6), 0.8));
  p.setBrush(g);
  p.drawEllipse(r);
}

Painter suit_icon(int suit, double margin = 0.18) {
  return [suit, margin](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    suit_tile(p, suit, full(img), margin);
  };
}

// Draws the body at fixed points around y 24, the middle of its height from 11 to 37. On adds two
// sound waves in the same ink, off puts a red cross in their place; the shared panel and body keep
// the two pictures aligned.
void paint_speaker(QPainter& p, const QImage& img, bool on) {
  const QRectF r = full(img);
  leather_panel(p, r, 8);
  const QColor ink = on ? kBrassLight : QColor(170, 170, 160);
  QPainterPath body;
  body.moveTo(9, 19);
  body.lineTo(15, 19);
  body.lineTo(23, 11);
  body.lineTo(23, 37);
  body.lineTo(15, 29);
  body.lineTo(9, 29);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  if (on) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // runs from 50 degrees below to 50 above and gives a curve on the right side.
    p.drawArc(QRectF(19, 17, 10, 14), -50 * 16, 100 * 16);
    p.drawArc(QRectF(19, 12, 16, 24), -50 * 16, 100 * 16);
  } else {
    p.setPen(QPen(QColor(220, 60, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27, 18), QPointF(36, 30));
    p.drawLine(QPointF(36, 18), QPointF(27, 30));
  }
}

void paint_gauge_bar(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  // Copied opaque from its top; lit segments with dark gaps, rounded like a lamp tube.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(full(img), kDisplay);
  for (int y = 0; y < img.height(); ++y) {
    // One row in four keeps the display colour, which leaves three lit rows and a dark gap.
    if (y % 4 == 3) continue;
    const double t = static_cast<double>(y) / img.height();
    const QColor c = QColor::fromHsvF(0.15 - 0.15 * t, 0.85, 1.0);
    for (int x = 0; x < img.width(); ++x) {
      // Column 3 is brightest and each step sideways takes off 12 percent: column 0 has 0.64. The
      // factor stays positive up to column 11, which limits the width this shading can serve.
      const double shade = 1.0 - std::abs(x - 3) * 0.12;
      p.setPen(QColor(static_cast<int>(c.red() * shade), static_cast<int>(c.green() * shade),
                      static_cast<int>(c.blue() * shade)));
      p.drawPoint(x, y);
    }
  }
}

void arrow(QPainter& p, const QRectF& r, bool up) {
  QPainterPath a;
  if (up) {
    a.moveTo(r.center().x(), r.top());
    a.lineTo(r.right(), r.bottom());
    a.lineTo(r.left(), r.bottom());
  } else {
    a.moveTo(r.left(), r.top());
    a.lineTo(r.right(), r.top());
    a.lineTo(r.center().x(), r.bottom());
  }
  a.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kBrassLight);
  g.setColorAt(1, kBrass);
  p.setPen(QPen(QColor(70, 44, 8), 1));
  p.setBrush(g);
  p.drawPath(a);
}

// The poker speed control: the gauge is copied into the slot at (17..26, 20..123).
void paint_speed_control(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  leather_panel(p, full(img), 9);
  // The well starts 2 pixels before the slot, at 15 and 18 against 17 and 20, so an edge of it
  // still shows round the gauge.
  display_well(p, QRectF(15, 18, 12, 107), 2);
  arrow(p, QRectF(12, 5, 18, 11), true);
  arrow(p, QRectF(12, 130, 18, 11), false);
  caption(p, QRectF(0, 140, img.width(), 13), QStringLiteral("speed"), serif(10, false, true),
          kBrassLight);
}

// Speed and play-mode panel of the trick games: gauge slot at x 35..42, y 73..175; the mode
// marker lands at (85, 57).
void paint_mode_panel(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  leather_panel(p, full(img), 10);
  caption(p, QRectF(8, 6, 66, 20), QStringLiteral("Speed"), serif(14), kBrassLight);
  caption(p, QRectF(80, 32, 80, 20), QStringLiteral("Play mode"), serif(14), kBrassLight);
  arrow(p, QRectF(27, 32, 24, 20), true);
  caption(p, QRectF(10, 52, 58, 16), QStringLiteral("faster"), serif(11, false, true), kCream);
  // Again 2 pixels before the slot, 33 and 71 for a gauge at 35 and 73; the well for the mode
  // marker further down leads (85, 57) by the same 2.
  display_well(p, QRectF(33, 71, 11, 106), 2);
  arrow(p, QRectF(27, 181, 24, 16), false);
  caption(p, QRectF(48, 182, 46, 16), QStringLiteral("slower"), serif(11, false, true), kCream);
  display_well(p, QRectF(83, 55, 74, 28), 4);
  for (int s = 0; s < 4; ++s) suit_tile(p, s, QRectF(86 + 18 * s, 110, 16, 16));
}

// A coloured tag whose caption shrinks to the width left. The button is drawn with an empty text
// and the caption added after, so that fit can choose the size. The lower colour is derived:
// darker(180) divides the brightness by 1.8.
Painter mode_tag(const char* label, QColor top) {
  return [label, top](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    button(p, full(img), QString(), 12, top, top.darker(180));
    const QRectF r = full(img).adjusted(2, 1, -2, -1);
    const QString t = QString::fromLatin1(label);
    caption(p, r, t, fit(serif(14), t, r.width() - 4, 14), kCream);
  };
}

// ---- panels -----------------------------------------------------------------------------

Painter parchment(double radius = 12) {
  return [radius](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    parchment_panel(p, full(img), radius);
    p.setPen(QPen(QColor(180, 140, 60, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(full(img).adjusted(8.5, 8.5, -8.5, -8.5), radius - 6, radius - 6);
    if (img.width() < 120 || img.height() < 100) return;
    // Faint suit marks in the corners, clear of the middle where the table writes.
    const double w = img.width(), h = img.height();
    // The signs are 10 wide, so w - 24 leaves 14 pixels to the right edge, the same as on the
    // left.
    const QPointF corners[4] = {{14, 14}, {w - 24, 14}, {14, h - 24}, {w - 24, h - 24}};
    for (int s = 0; s < 4; ++s) {
      QColor c = suit_colour(s);
      c.setAlpha(70);
      suit_glyph(p, s, QRectF(corners[s], QSizeF(10, 10)), c);
    }
  };
}

// The betting-structure selector: the table frames the chosen option at (15..96, 21..43) plus
// 38 pixels per row, so the three captions sit in those boxes.
void paint_structure(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  parchment_panel(p, full(img), 12);
  caption(p, QRectF(6, 3, 100, 16), QStringLiteral("Betting"), serif(13, true, true),
          QColor(120, 84, 26), false);
  const char* const names[3] = {"Limit", "Pot Limit", "No Limit"};
  for (int k = 0; k < 3; ++k) {
    // Each box sits just inside the table's frame: row 0 covers 17 to 95 by 23 to 42 within 15 to
    // 96 by 21 to 43, and row 2 starts at 23 + 76 = 99. The 38 has to match the table's row step.
    const QRectF row(17, 23 + 38 * k, 78, 19);
    p.setPen(QPen(QColor(180, 140, 60), 1));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(row, 5, 5);
    caption(p, row, QString::fromLatin1(names[k]), serif(14), kInk, false);
  }
  for (int s = 0; s < 4; ++s) {
    QColor c = suit_colour(s);
    c.setAlpha(110);
    suit_glyph(p, s, QRectF(104, 24 + 24 * s, 14, 14), c);
  }
}

// Score panels: captions on parchment over digit wells where the big digit strip is drawn.
struct Field {
  // Left edge and width in picture pixels, shared by the caption and the well under it, so the two
  // stay lined up.
  double x;
  double w;
  const char* label;
};

// Draws a caption at y 12 and a digit well at y 37 for each field. The list is used during the
// call and not kept, so callers can pass a braced list built inside their lambda.
void score_panel(QPainter& p, const QImage& img, std::initializer_list<Field> fields) {
  parchment_panel(p, full(img), 10);
  for (const Field& f : fields) {
    caption(p, QRectF(f.x, 12, f.w, 20), QString::fromLatin1(f.label), serif(13), kInk, false);
    display_well(p, QRectF(f.x, 37, f.w, 22), 3);
  }
}

// ---- trick-game panels ------------------------------------------------------------------
// Each button sits under the click area its game tests (in the panel's own pixels).

const QColor kGreenTop(40, 120, 70), kGreenBottom(12, 56, 32);
const QColor kGreyTop(90, 90, 96), kGreyBottom(40, 40, 46);

// Bela, first bidding round: "play" and "pass" under the up-card's suit icons.
void paint_bela_round1(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  parchment_panel(p, full(img), 10);
  // The button gets no text of its own because the caption has to sit in its top part, from y 20
  // to 42. The space below it, down to 80, stays free.
  button(p, QRectF(27, 18, 63, 62), QString(), 14, kGreenTop, kGreenBottom);
  caption(p, QRectF(27, 20, 63, 22), QStringLiteral("Play"), serif(15), kCream);
  button(p, QRectF(27, 82, 63, 50), QStringLiteral("Pass"), 15, kGreyTop, kGreyBottom);
}

// Bela, second round: one slot per suit that can still be named, and "pass" below.
void paint_bela_round2(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  parchment_panel(p, full(img), 10);
  caption(p, QRectF(0, 2, img.width(), 18), QStringLiteral("Name the trump"), serif(13, true, true),
          QColor(120, 84, 26), false);
  for (int k = 0; k < 3; ++k) {
    // Slots are 55 wide and 58 apart, which leaves gaps of 3; the last one ends at 33 + 116 + 55 =
    // 204, about level with the end of the Pass button at 203.
    const QRectF slot(33 + 58 * k, 21, 55, 59);
    p.setPen(QPen(QColor(180, 140, 60), 1));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  button(p, QRectF(33, 84, 170, 46), QStringLiteral("Pass"), 16, kGreyTop, kGreyBottom);
}

// Thousand: the auction (bid above, pass below) and the contract (+5 / -5 above, confirm below).
void paint_thousand_auction(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  leather_panel(p, full(img), 12);
  button(p, QRectF(33, 7, 108, 52), QStringLiteral("Bid"), 20, kGreenTop, kGreenBottom);
  button(p, QRectF(33, 63, 108, 57), QStringLiteral("Pass"), 20, kGreyTop, kGreyBottom);
}

void paint_thousand_contract(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  leather_panel(p, full(img), 12);
  // The two steps share the span of the auction's Bid button, x 33 to 141, with 2 pixels between
  // them.
  button(p, QRectF(33, 7, 53, 52), QStringLiteral("+5"), 20, kGreenTop, kGreenBottom);
  button(p, QRectF(88, 7, 53, 52), QStringLiteral("-5"), 20, kGreyTop, kGreyBottom);
  button(p, QRectF(33, 62, 108, 58), QStringLiteral("Play"), 20);
}

// Bezique's declaration menu: two columns of 110 pixels from x 20, rows of 42 from y 37; only
// the first two rows can be chosen.
void paint_meld_menu(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  parchment_panel(p, full(img), 12);
  caption(p, QRectF(0, 6, img.width(), 24), QStringLiteral("Declare"), serif(18, true, true),
          QColor(120, 84, 26), false);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) {
      const QRectF cell(22 + 112 * col, 34 + 42 * row, 106, 38);
      // Rows 0 and 1 get a full line and a stronger fill; rows 2 and 3 are faint because they
      // cannot be chosen. The cells carry no text in this picture.
      p.setPen(QPen(QColor(180, 140, 60, row < 2 ? 255 : 110), 1));
      p.setBrush(QColor(255, 255, 255, row < 2 ? 130 : 50));
      p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

// ---- buttons and notices ----------------------------------------------------------------

Painter simple_button(const char* text, double px) {
  return [text, px](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    button(p, full(img), QString::fromUtf8(text), px);
  };
}

// The pushed-in form of a button: dark red, with a shadow ring inside the edge. The caption box is
// trimmed by 4 left, 5 top and 2 right, which moves its middle 1 pixel right and 2.5 down and
// makes the text look pressed.
Painter pressed_button(const char* text, double px) {
  return [text, px](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    button(p, full(img), QString(), px, QColor(120, 24, 34), QColor(60, 8, 16));
    p.setPen(QPen(QColor(0, 0, 0, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(full(img).adjusted(4, 4, -4, -4), 7, 7);
    caption(p, full(img).adjusted(4, 5, -2, 0), QString::fromUtf8(text), serif(px), kBrassLight);
  };
}

Painter green_button(const char* text, double px) {
  return [text, px](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    button(p, full(img), QString::fromUtf8(text), px, QColor(40, 120, 70), QColor(12, 56, 32));
  };
}

// A notice: a caption plate with an optional smaller second line.
Painter notice(const char* line1, const char* line2, double px, bool light) {
  // With a null second line the caption takes the full height. Otherwise the first line uses 14 to
  // 60 percent of the height and the second 58 to 88 percent, in a font 0.55 times as large: 28
  // becomes 15.4. Both go through fit for narrow pictures.
  return [=](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    const QRectF r = full(img);
    // The corner radius is capped at a third of the height so that low plates keep straight sides;
    // the full 12 applies from 36 pixels up.
    if (light)
      parchment_panel(p, r, std::min(12.0, r.height() / 3));
    else
      leather_panel(p, r, std::min(12.0, r.height() / 3));
    const QColor ink = light ? kInk : kBrassLight;
    const QString a = QString::fromUtf8(line1);
    if (line2 == nullptr) {
      caption(p, r.adjusted(4, 0, -4, 0), a, fit(serif(px), a, r.width() - 14, px), ink, !light);
      return;
    }
    const QString b = QString::fromUtf8(line2);
    caption(p, QRectF(4, r.height() * 0.14, r.width() - 8, r.height() * 0.46), a,
            fit(serif(px), a, r.width() - 14, px), ink, !light);
    caption(p, QRectF(4, r.height() * 0.58, r.width() - 8, r.height() * 0.3), b,
            fit(serif(px * 0.55, false, true), b, r.width() - 14, px * 0.55),
            light ? QColor(90, 60, 30) : kCream, !light);
  };
}

// A banner with a gold frame for the street names and results, inside `area` of the picture
// (the rest stays transparent) or the whole picture when `area` is empty.
Painter banner(const char* text, const char* sub, int suit, QRectF area = QRectF()) {
  // The title shares the height only when `sub` is given. For Sorry!, in an area 72 high, the
  // title starts from 30.2 pixels (0.42 of the height) and the second line from 13.7 (0.19), in a
  // box beginning at 20 + 0.62 * 72 = 64.6. fit may lower both sizes.
  return [=](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    const QRectF r = area.isEmpty() ? full(img) : area;
    leather_panel(p, r, std::min(14.0, r.height() / 4));
    const QString t = QString::fromUtf8(text);
    const double top = r.top() + (sub ? r.height() * 0.1 : 0);
    const double h = sub ? r.height() * 0.55 : r.height();
    const double px = std::min(40.0, r.height() * (sub ? 0.42 : 0.55));
    caption(p, QRectF(r.left(), top, r.width(), h), t,
            fit(serif(px, true, true), t, r.width() - (suit >= 0 ? 44 : 16), px), kBrassLight);
    if (sub) {
      const QString u = QString::fromUtf8(sub);
      const double spx = std::min(15.0, r.height() * 0.19);
      caption(p, QRectF(r.left(), r.top() + r.height() * 0.62, r.width(), r.height() * 0.26), u,
              fit(serif(spx, false, true), u, r.width() - 12, spx), kCream);
    }
    // A negative suit leaves the tiles out. The right tile shows the suit before the left one,
    // wrapping round: suit 0 on the left gives (0 + 3) % 4 = 3 on the right.
    if (suit >= 0) {
      const double y = r.center().y() - 9;
      suit_tile(p, suit, QRectF(r.left() + 10, y, 18, 18));
      suit_tile(p, (suit + 3) % 4, QRectF(r.right() - 28, y, 18, 18));
    }
  };
}

void paint_dealer_button(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img).adjusted(0.5, 0.5, -0.5, -0.5);
  QRadialGradient g(r.center() - QPointF(3, 3), r.width() * 0.7);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(200, 196, 184));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(g);
  p.drawEllipse(r);
  caption(p, r, QStringLiteral("D"), sans(15), QColor(20, 20, 20), false);
}

// Plates that carry strips or digits: a brass rim round the display colour.
void paint_display_plate(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  brass_frame(p, r, 4, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kDisplay);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
}

void paint_option_button(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  button(p, r, QString(), 12, QColor(60, 80, 70), QColor(24, 36, 30));
  display_well(p, r.adjusted(8, 12, -8, -12), 3);
}

void paint_seat_count(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  button(p, r, QString(), 12, QColor(40, 120, 70), QColor(12, 56, 32));
  display_well(p, QRectF(15, 7, 21, 17), 3);
}

// A head and shoulders in one plain colour on a blue ground, placed from the inner top: the head
// reaches from 9 to 29 pixels down and the shoulders start at 31, which leaves 2 pixels between
// them.
void paint_portrait(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  brass_frame(p, r, 6, 4);
  const QRectF inner = r.adjusted(4, 4, -4, -4);
  QLinearGradient g(inner.topLeft(), inner.bottomLeft());
  g.setColorAt(0, QColor(70, 96, 120));
  g.setColorAt(1, QColor(30, 44, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, 3, 3);
  p.setBrush(QColor(200, 190, 170));
  p.drawEllipse(QPointF(inner.center().x(), inner.top() + 19), 9, 10);
  QPainterPath body;
  body.addRoundedRect(QRectF(inner.center().x() - 17, inner.top() + 31, 34, 30), 14, 14);
  // The shoulders are 30 high and would run over the brass rim of a low picture, so the path is
  // cut to the inner rectangle. This leaves no clip on the painter to undo.
  p.drawPath(body.intersected([&] {
    QPainterPath clip;
    clip.addRect(inner);
    return clip;
  }()));
}

void paint_pot_box(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  brass_frame(p, r, 10, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(kDisplay);
  p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 7, 7);
  p.setPen(QPen(QColor(214, 170, 72, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(7.5, 7.5, -7.5, -7.5), 5, 5);
}

Painter display_label(const char* text) {
  return [text](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    p.fillRect(full(img), kDisplay);
    caption(p, full(img), QString::fromLatin1(text), serif(13), kBrassLight, false);
  };
}

Painter cap_plate(const char* text) {
  // Caption on top, the value is written below it in dark ink.
  return [text](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    const QRectF r = full(img);
    parchment_panel(p, r, 8);
    QLinearGradient g(QPointF(0, 3), QPointF(0, 22));
    g.setColorAt(0, kButtonTop);
    g.setColorAt(1, kButtonBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, r.width() - 6, 19), 5, 5);
    caption(p, QRectF(3, 3, r.width() - 6, 19), QString::fromLatin1(text), serif(14), kCream);
  };
}

// ---- the poker betting widgets ----------------------------------------------------------

// Check-or-Call, Fold and Raise as one panel, drawn at (151, 326): the left column answers
// clicks above and below y 345, the right block the raise.
// Where checking is free there is no Fold: Check takes the whole left column.
Painter bet_panel(const char* call) {
  // Compared as QString, since == on two char pointers would compare addresses. It is worked out
  // once here and kept in the painter.
  const bool check = QString::fromLatin1(call) == QStringLiteral("Check");
  return [call, check](QPainter& p, const QImage&, const std::vector<QImage>&) {
    // Both forms fill the same height of 45: Check alone, or Call down to 20 and Fold from 21 to
    // 45.
    button(p, QRectF(0, 0, 113, check ? 45 : 20), QString::fromLatin1(call), 14,
           QColor(40, 120, 70), QColor(12, 56, 32));
    if (!check)
      button(p, QRectF(0, 21, 113, 24), QStringLiteral("Fold"), 14, QColor(90, 90, 96),
             QColor(40, 40, 46));
    button(p, QRectF(115, 0, 70, 45), QStringLiteral("Raise"), 16);
  };
}

// The Limit block at (250, 200): Call or Check and Raise side by side, Fold below.
// Where checking is free there is no Fold: Check reaches down the left column.
Painter limit_block(const char* call) {
  const bool check = QString::fromLatin1(call) == QStringLiteral("Check");
  return [call, check](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    leather_panel(p, full(img), 12);
    // Check ends at 20 + 110 = 130, the lower edge of Fold in the other form, so both forms reach
    // equally far down.
    button(p, QRectF(30, 20, 54, check ? 110 : 68), QString::fromLatin1(call), 15,
           QColor(40, 120, 70), QColor(12, 56, 32));
    button(p, QRectF(86, 20, 52, 68), QStringLiteral("Raise"), 15);
    if (!check)
      button(p, QRectF(30, 90, 108, 40), QStringLiteral("Fold"), 16, QColor(90, 90, 96),
             QColor(40, 40, 46));
  };
}

// The amount bar at (151, 176) used under Pot Limit and No Limit, laid out under its clicks:
// the top band carries the bet slider and its labels (written in black), the multiples at its
// left end and the pot and all-in buttons at its right end; below it the two rows of raise
// steps; at the bottom Call and Fold, Confirm, the amount box and Clear.
void paint_amount_bar(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  leather_panel(p, r, 12);
  // Laid over the leather because the labels on this band are black and need a light ground.
  parchment_panel(p, QRectF(2, 0, r.width() - 4, 30), 6);
  const char* const mult[3] = {"2x", "4x", "8x"};
  // Edges, not positions: button i runs from mx[i] to one pixel before mx[i + 1], giving widths of
  // 12, 14 and 16. The fourth number only closes the last button.
  const double mx[4] = {4, 17, 32, 49};
  for (int i = 0; i < 3; ++i)
    button(p, QRectF(mx[i], 14, mx[i + 1] - mx[i] - 1, 14), QString::fromLatin1(mult[i]), 9,
           kGreenTop, kGreenBottom);
  button(p, QRectF(234, 14, 23, 14), QStringLiteral("Pot"), 9, kGreenTop, kGreenBottom);
  button(p, QRectF(258, 14, 28, 14), QStringLiteral("All-in"), 8);
  const char* const steps[8] = {"+10", "+20", "+50", "+100", "+200", "+500", "+1000", "+2000"};
  // Column and row edges, one more than there are columns or rows. They follow the click areas, so
  // the columns are not equally wide.
  const double cols[5] = {17, 70, 146, 208, 271};
  const double rows[3] = {37, 98, 138};
  for (int i = 0; i < 8; ++i) {
    // Steps fill the rows left to right. +500 is i = 5, so column 1 and row 1: it starts at (72,
    // 100) and measures 72 by 36. The 2 pixels cut off each side leave gaps of 4 between
    // neighbours.
    const int c = i % 4, row = i / 4;
    const QRectF b(cols[c] + 2, rows[row] + 2, cols[c + 1] - cols[c] - 4,
                   rows[row + 1] - rows[row] - 4);
    button(p, b, QString::fromLatin1(steps[i]), row == 0 ? 17 : 15, kGreenTop, kGreenBottom);
  }
  button(p, QRectF(0, 148, 118, 21), QStringLiteral("Call"), 14, kGreenTop, kGreenBottom);
  button(p, QRectF(0, 170, 118, 24), QStringLiteral("Fold"), 14, kGreyTop, kGreyBottom);
  button(p, QRectF(120, 140, 48, 48), QStringLiteral("OK"), 17);
  display_well(p, QRectF(186, 148, 100, 21), 4);
  button(p, QRectF(186, 171, 100, 19), QStringLiteral("Clear"), 12, kGreyTop, kGreyBottom);
}

void paint_amount_box(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  brass_frame(p, r, 5, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kDisplay);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
}

// Draw Poker's stake panel at (200, 166): eight stakes in the columns and rows its clicks are
// split by, Clear and Confirm at the bottom, and room on the right for the amount box.
void paint_stake_panel(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img);
  leather_panel(p, r, 12);
  caption(p, QRectF(0, 6, r.width(), 28), QStringLiteral("Your raise"), serif(20, true, true),
          kBrassLight);
  const char* const stakes[8] = {"10", "20", "30", "40", "50", "100", "200", "500"};
  // The same scheme of edges as in the amount bar, with other numbers. 200 is i = 6, column 2 and
  // row 1, which gives a button at (139, 107) of 58 by 43.
  const double cols[5] = {9, 61, 137, 199, 261};
  const double rows[3] = {39, 105, 152};
  for (int i = 0; i < 8; ++i) {
    const int c = i % 4, row = i / 4;
    const QRectF chip(cols[c] + 2, rows[row] + 2, cols[c + 1] - cols[c] - 4,
                      rows[row + 1] - rows[row] - 4);
    button(p, chip, QString::fromLatin1(stakes[i]), 17, kGreenTop, kGreenBottom);
  }
  // The foot's buttons end above the frame's inner line (6.5 pixels from the edge).
  button(p, QRectF(9, 166, 86, 26), QStringLiteral("Clear"), 15, kGreyTop, kGreyBottom);
  button(p, QRectF(98, 154, 61, 38), QStringLiteral("Confirm"), 12);
  caption(p, QRectF(166, 153, 94, 18), QStringLiteral("Amount"), serif(13, false, true), kCream);
}

// The canvas outside the button is left as it was. The button's corner (49, 70) meets the click
// area's corner (200, 246) when the picture is drawn at (151, 176), and both measure 210 by 74.
void paint_next_hand(QPainter& p, const QImage&, const std::vector<QImage>&) {
  // Transparent above; the button covers the click area (200..410, 246..320 on the table).
  button(p, QRectF(49, 70, 210, 74), QStringLiteral("Next hand"), 28);
}

// ---- chips and coin ---------------------------------------------------------------------

Painter chip_stack(QColor colour) {
  // Stacks ten chips from the bottom up so that each new one covers part of the one below. A chip
  // is a darker rounded edge, a flat face and a dashed ring for its marks.
  return [colour](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    const int chips = 10;
    for (int i = 0; i < chips; ++i) {
      // Chips lie 5.6 pixels apart, so the tenth has its middle 57.4 above the bottom edge and its
      // face reaches up to 61.9. A lower picture cuts off the top of the stack.
      const double y = img.height() - 7 - i * 5.6;
      const QRectF e(0.5, y - 3.5, img.width() - 1, 7);
      p.setPen(QPen(colour.darker(220), 0.8));
      p.setBrush(colour.darker(140));
      p.drawRoundedRect(e.adjusted(0, 1, 0, 1), 3, 3);
      p.setBrush(colour);
      p.drawEllipse(e.adjusted(0, -1, 0, -1));
      p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(e.adjusted(2.5, 0.5, -2.5, -2.5));
    }
  };
}

void paint_coin(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img).adjusted(0.5, 0.5, -0.5, -0.5);
  QRadialGradient g(r.center() - QPointF(2, 2), r.width() * 0.7);
  g.setColorAt(0, QColor(255, 246, 190));
  g.setColorAt(0.6, kBrass);
  g.setColorAt(1, kBrassDark);
  p.setPen(QPen(QColor(80, 54, 10), 1));
  p.setBrush(g);
  p.drawEllipse(r);
  p.setPen(QPen(QColor(120, 84, 26), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r.adjusted(3, 3, -3, -3));
}

void paint_barrel(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img).adjusted(3, 1, -3, -1);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(96, 56, 24));
  g.setColorAt(0.5, QColor(176, 116, 60));
  g.setColorAt(1, QColor(90, 52, 22));
  p.setPen(QPen(QColor(50, 28, 10), 1));
  p.setBrush(g);
  QPainterPath body;
  body.moveTo(r.left() + 4, r.top());
  // The control point lies 3 pixels outside `r`, but a quadratic curve only goes halfway towards
  // it: from 4 inside, the side comes to 0.5 inside at the middle. The bulge therefore stays
  // within the rectangle.
  body.quadTo(r.left() - 3, r.center().y(), r.left() + 4, r.bottom());
  body.lineTo(r.right() - 4, r.bottom());
  body.quadTo(r.right() + 3, r.center().y(), r.right() - 4, r.top());
  body.closeSubpath();
  p.drawPath(body);
  p.setPen(QPen(QColor(60, 60, 66), 2.2));
  for (double f : {0.2, 0.8}) {
    const double y = r.top() + r.height() * f;
    p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
  }
}

void paint_cross(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img).adjusted(5, 5, -5, -5);
  // The dark strokes form a border of 1.5 pixels round the red ones, which are 5 wide. Both dark
  // strokes come first; otherwise the second dark one would cut across the first red one. The
  // inset of 5 leaves room for half of the 8 pixel pen and its round ends.
  p.setPen(QPen(QColor(90, 0, 0), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  p.setPen(QPen(QColor(220, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

void paint_card_flash(QPainter& p, const QImage& img, const std::vector<QImage>&) {
  const QRectF r = full(img).adjusted(0.5, 0.5, -0.5, -0.5);
  QRadialGradient g(r.center(), r.height() * 0.7);
  g.setColorAt(0, QColor(255, 252, 226));
  g.setColorAt(0.6, QColor(255, 224, 120));
  g.setColorAt(1, kBrass);
  p.setPen(QPen(kBrassDark, 1.5));
  p.setBrush(g);
  p.drawRoundedRect(r, 6, 6);
  // s % 2 picks the column and s / 2 the row: suit 3 lands at (38, 52). The places are fixed and
  // do not follow the picture's size.
  for (int s = 0; s < 4; ++s)
    suit_glyph(p, s, QRectF(12 + (s % 2) * 26, 22 + (s / 2) * 30, 21, 21), suit_colour(s));
}

// ---- strips -----------------------------------------------------------------------------

// 5 x 7 digits for the 6-pixel cells, drawn pixel by pixel so they stay crisp.
const char* const kDigitRows[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

// Digit d starts at d times the cell width; five columns hold dots and the rest of the cell stays
// blank, which separates the digits. Smoothing is off so that each # sets one whole pixel in the
// ink colour.
Painter small_digits(QColor ink) {
  return [ink](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(full(img), kDisplay);
    const int top = (img.height() - 7) / 2;
    for (int d = 0; d < 10; ++d)
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
          if (kDigitRows[d][y][x] == '#') {
            p.setPen(ink);
            p.drawPoint(d * kv_assets::kSmallDigitCell + x, top + y);
          }
  };
}

// Draws the digits with a font, each clipped to its own cell so that no part of it shows beside a
// neighbour. The clip is set before the scaling and so keeps the full cell width.
Painter big_digits(int cell) {
  return [cell](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    p.fillRect(full(img), kDisplay);
    const QFont f = sans(cell >= 12 ? 16 : 15, true);
    for (int d = 0; d < 10; ++d) {
      const QRectF r(d * cell, 0, cell, img.height());
      p.save();
      p.setClipRect(r);
      if (cell < 12) {
        // Narrow cells: squeeze the glyph sideways to keep it whole.
        p.translate(r.center());
        // Scaling between the two shifts works about the cell's middle, so the digit gets 14
        // percent narrower but stays centred.
        p.scale(0.86, 1.0);
        p.translate(-r.center());
      }
      caption(p, r.adjusted(-2, 0, 2, 0), QString::number(d), f, kAmber, false);
      p.restore();
    }
  };
}

// Writes label i into the cell starting at i * cell, so a label's place in the list is its index
// in the strip, and an insertion shifts the later ones. The list is copied into the painter; the
// texts it points to are not.
Painter label_strip(std::vector<const char*> labels, int cell, QColor ink) {
  return [labels, cell, ink](QPainter& p, const QImage& img, const std::vector<QImage>&) {
    p.fillRect(full(img), kDisplay);
    for (size_t i = 0; i < labels.size(); ++i) {
      const QRectF r(static_cast<double>(i) * cell, 0, cell, img.height());
      const QString t = QString::fromLatin1(labels[i]);
      // An empty label still uses up its cell, which stays in the plain display colour.
      if (t.isEmpty()) continue;
      p.save();
      p.setClipRect(r);
      // The text is fitted to 3 less than the cell, and the clip catches what still runs over, so
      // it cannot reach the next label.
      caption(p, r.adjusted(1, 0, -1, 0), t,
              fit(narrow(img.height() - 1), t, cell - 3, img.height() - 1), ink, false);
      p.restore();
    }
  };
}

// Maps file names to painters. The map is built on the first call by a lambda run in place, then
// shared as const, so later calls only return it. Keys are matched exactly, with upper and lower
// case kept apart, and a name assigned twice would silently keep the last painter.
const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> table = [] {
    std::map<std::string, Painter> t;
    const QColor red(170, 38, 50), blue(40, 70, 150), green(40, 120, 70), grey(90, 90, 96);
    t["fon.bmp"] = paint_felt;
    t["zstv4.bmp"] = paint_start_screen;
    t["on_table.bmp"] = paint_table_strip;
    t["ontb2.bmp"] = table_marker("2 players");
    t["ontb6.bmp"] = table_marker("6 players");
    t["ontb8.bmp"] = table_marker("8 players");
    t["ontb9.bmp"] = table_marker("9 players");
    t["ontb10.bmp"] = table_marker("10 players");
    t["suit_crd.bmp"] = paint_card_flash;
    t["shar.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      paint_dot(p, i, true);
    };
    t["noshar.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      paint_dot(p, i, false);
    };
    t["Spad1.bmp"] = suit_icon(0);
    t["Club1.bmp"] = suit_icon(1);
    t["Diam1.bmp"] = suit_icon(2);
    t["Hear1.bmp"] = suit_icon(3);
    // The small icons fit the 19-pixel rows of the trick games' meld lists; their narrower
    // margin keeps the sign as large as the row allows.
    t["Spad2.bmp"] = suit_icon(0, 0.15);
    t["Club2.bmp"] = suit_icon(1, 0.15);
    t["Diam2.bmp"] = suit_icon(2, 0.15);
    t["Hear2.bmp"] = suit_icon(3, 0.15);
    t["Lead.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      plate(p, full(i), QString(), 14);
      suit_glyph(p, 0, QRectF(8, 6, 14, 14), kBrassLight);
      caption(p, QRectF(22, 0, i.width() - 30, i.height()), QStringLiteral("Lead"),
              serif(16, true, true), kBrassLight);
    };
    t["trsuit.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      plate(p, full(i), QStringLiteral("Trump"), 14);
    };
    t["matiuk.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      paint_speaker(p, i, true);
    };
    t["matiukof.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      paint_speaker(p, i, false);
    };
    t["lin.bmp"] = paint_gauge_bar;
    t["knp38.bmp"] = paint_speed_control;
    t["knp38_.bmp"] = paint_mode_panel;
    t["mirror33.bmp"] = parchment();
    t["mirror34.bmp"] = parchment();
    t["mirror1.bmp"] = paint_structure;
    t["lrn_game.bmp"] = mode_tag("Test", blue);
    t["tr_game.bmp"] = mode_tag("True game", green);
    t["dem_game.bmp"] = mode_tag("Demo", QColor(150, 110, 30));
    t["shr_game.bmp"] = mode_tag("Sharper", red);
    t["knock.bmp"] = simple_button("KNOCK", 26);
    t["declar.bmp"] = pressed_button("KNOCKED", 22);
    t["pass.bmp"] = green_button("PASS", 26);
    t["cntn.bmp"] = simple_button("Continue", 15);
    t["bet1.bmp"] = notice("Your turn", "choose your bet", 28, false);
    t["cannot.bmp"] = notice("Cannot knock", "deadwood is over 10", 22, true);
    t["kn11a.bmp"] = paint_next_hand;
    t["knp11a.bmp"] = simple_button("Next deal", 24);
    t["knp362.bmp"] = limit_block("Call");
    t["knp361.bmp"] = limit_block("Check");
    t["flop.bmp"] = banner("Flop", nullptr, 0);
    t["turn.bmp"] = banner("Turn", nullptr, 1);
    t["river.bmp"] = banner("River", nullptr, 2);
    t["sorry.bmp"] = banner("Sorry!", "you lose", -1, QRectF(20, 20, 101, 72));
    t["winnr.bmp"] = banner("You win!", "congratulations", 3);
    t["winner.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      plate(p, full(i), QStringLiteral("WINNER"), 15);
    };
    t["f_hand2.bmp"] = paint_dealer_button;
    t["fhand2.bmp"] = paint_dealer_button;
    t["b1_.bmp"] = parchment(8);
    t["max_bet1.bmp"] = cap_plate("Max bet");
    t["min_bet1.bmp"] = cap_plate("Min bet");
    t["alm.bmp"] = paint_display_plate;
    t["alum_tr1.bmp"] = paint_display_plate;
    t["alumtr1.bmp"] = paint_option_button;
    t["alum.bmp"] = paint_portrait;
    t["knp12.bmp"] = [](QPainter& p, const QImage&, const std::vector<QImage>&) {
      button(p, QRectF(30, 15, 112, 75), QStringLiteral("OK"), 34, QColor(40, 120, 70),
             QColor(12, 56, 32));
    };
    t["pot.bmp"] = display_label("Pot");
    t["amoun.bmp"] = display_label("To call");
    t["knp15.bmp"] = paint_pot_box;
    t["bet3__.bmp"] = paint_amount_box;
    t["bet4_.bmp"] = paint_amount_bar;
    t["bet3.bmp"] = paint_stake_panel;
    t["bet44.bmp"] = bet_panel("Call");
    t["bet_2.bmp"] = bet_panel("Check");
    // grey is captured by value, as the local is gone by the time the painter runs.
    t["bet46.bmp"] = [grey](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      button(p, full(i), QStringLiteral("Fold"), 20, grey, grey.darker(220));
    };
    t["bet47.bmp"] = simple_button("Raise", 20);
    t["enim.bmp"] = paint_seat_count;
    // A tall label left of the player-count buttons (it is drawn 14 pixels left of them).
    t["nm_pl.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      plate(p, full(i), QString(), 12);
      p.save();
      // The origin goes to the middle and the axes turn a quarter anticlockwise, so the text reads
      // upwards. The caption box then has width and height swapped: a picture 14 by 60 would give
      // a box 60 by 14 starting at (-30, -7).
      p.translate(i.width() / 2.0, i.height() / 2.0);
      p.rotate(-90);
      caption(p, QRectF(-i.height() / 2.0, -i.width() / 2.0, i.height(), i.width()),
              QStringLiteral("Players"), serif(11), kBrassLight);
      p.restore();
    };
    t["dealer3.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      plate(p, full(i), QStringLiteral("Dealer"), 14);
    };
    t["dead1_.bmp"] = mode_tag("Deadwood", grey);
    t["lay4_.bmp"] = mode_tag("Laid off", blue);
    t["runs4_.bmp"] = mode_tag("Run", green);
    t["sets1_.bmp"] = mode_tag("Set", QColor(150, 110, 30));
    t["nomrrs.bmp"] = notice("No more raises this round", nullptr, 17, true);
    t["nakl.bmp"] = notice("Not allowed", nullptr, 17, true);
    t["barrel.bmp"] = paint_barrel;
    t["chips2_.bmp"] = chip_stack(QColor(40, 40, 46));   // 500
    t["chips3_.bmp"] = chip_stack(QColor(120, 40, 150)); // 200
    t["chips4_.bmp"] = chip_stack(QColor(30, 90, 190));  // 100
    t["chips5_.bmp"] = chip_stack(QColor(210, 120, 20)); // 50
    t["chips6_.bmp"] = chip_stack(QColor(20, 140, 70));  // 20
    t["chips7_.bmp"] = chip_stack(QColor(200, 30, 40));  // 10
    t["coin.bmp"] = paint_coin;
    t["knp3.bmp"] = notice("Bid not allowed", nullptr, 16, true);
    t["knp2.bmp"] = notice("Nobody took the trump", nullptr, 15, true);
    t["knp11f.bmp"] = notice("Deal conceded", "the declarer gives up this deal", 30, false);
    t["knp11e.bmp"] = notice("Saving game...", "please wait", 30, false);
    t["hlpclose.bmp"] = simple_button("Close", 30);
    t["drop.bmp"] = paint_cross;
    t["knp23.bmp"] = paint_bela_round1;
    t["knp35.bmp"] = paint_thousand_auction;
    t["knp36.bmp"] = paint_thousand_contract;
    t["knp25.bmp"] = paint_bela_round2;
    t["knp27.bmp"] = paint_meld_menu;
    t["knp11c.bmp"] = parchment(10);
    t["knp15b.bmp"] = parchment(10);
    t["knp33b.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      score_panel(p, i,
                  {{40, 36, "Tricks"}, {82, 50, "Deal"}, {144, 52, "Total"}, {206, 36, "Won"}});
    };
    t["knp33.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      score_panel(p, i, {{34, 40, "Won"}, {94, 50, "Points"}, {148, 48, "Total"}});
    };
    t["knp33_.bmp"] = [](QPainter& p, const QImage& i, const std::vector<QImage>&) {
      score_panel(p, i, {{28, 48, "Bid"}, {92, 48, "Deal"}, {148, 48, "Total"}});
    };
    // Strips.
    t["digits.bmp"] = small_digits(QColor(236, 236, 220));
    t["newdig3.bmp"] = small_digits(QColor(140, 230, 150));
    t["newdig1.bmp"] = small_digits(QColor(255, 170, 90));
    t["big_dig_.bmp"] = big_digits(kv_assets::kPokerBigDigitCell);
    t["big_dig.bmp"] = big_digits(kv_assets::kBigDigitCell);
    // Shared by the two strips below, so one index gives the same name in either colour.
    const std::vector<const char*> names = {"Kirk",  "Darren", "Kim",  "Sol", "Linda", "Rod", "Don",
                                            "Pablo", "Elvis",  "Diro", "Ali", "Kevin", ""};
    t["names.bmp"] = label_strip(names, kv_assets::kLabelCell, kCream);
    t["names1.bmp"] = label_strip(names, kv_assets::kLabelCell, kBrassLight);
    t["bets.bmp"] = label_strip({"Open", "Rise", "Call", "Check", "Fold", "Blind", "All-in"},
                                kv_assets::kLabelCell, kAmber);
    // Poker hands in rising order, so the index of a cell is also the rank of the hand, from 0 for
    // high card to 8 for straight flush.
    t["combin.bmp"] =
        label_strip({"High card", "One pair", "Two pairs", "Three of a kind", "Straight", "Flush",
                     "Full house", "Four of a kind", "Straight flush"},
                    kv_assets::kHandNameCell, kBrassLight);
    return t;
  }();
  return table;
}

} // namespace

// Looks the name up and runs its painter on the image. An unknown name returns before a QPainter
// is opened, leaving the image untouched. The painters take at most the size from the image itself
// and reach its pixels through the QPainter.
bool paint_picture(const std::string& file, QImage& image, const std::vector<QImage>& cards) {
  const auto it = painters().find(file);
  if (it == painters().end()) return false;
  QPainter p;
  begin(p, image);
  it->second(p, image, cards);
  // The painter must let go of the image before the caller finishes and saves it.
  p.end();
  return true;
}

QImage finish_picture(const QImage& painted) {
  return finish(painted);
}
