// Card faces and the back, rendered from one SVG deck of the system's card artwork.
#include "generator.h"

#include "art.h"
#include "asset_list.h"

#include <QFile>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>

namespace {

// A classic deck with clear corner indices; the next one stands in if it is missing. (Decks that
// build their pips from <symbol> elements render without pips in Qt Svg, so none of those.)
const char* const kDeckFiles[] = {
    "/usr/share/aisleriot/cards/bellot.svgz",
    "/usr/share/aisleriot/cards/anglo.svgz",
};

const char* const kSuitIds[4] = {"spade", "club", "diamond", "heart"};

QString element_id(int code) {
  static const char* const ranks[13] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                                        "9", "10", "jack", "queen", "king", "1"};
  return QString::fromLatin1("%1_%2").arg(QLatin1String(kSuitIds[code / 13]),
                                          QLatin1String(ranks[code % 13]));
}

// An element's bounds take in the full boxes of its corner glyphs, which reach past the card on
// some cards and not on others, and a few court figures paint past the card's right edge. So each
// element is rendered large and cut to one card-sized box from the top-left corner of what it
// paints; the box size comes from a plain pip card.
struct Painted {
  QImage big;
  double scale = 1; // pixels per document unit
  QRect area;       // what the element paints, in pixels of `big`
};

Painted render_large(QSvgRenderer& svg, const QString& id) {
  Painted out;
  const QRectF bounds = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
  out.scale = 4.0 * kv_assets::kCardWidth / std::max(1.0, bounds.width());
  const int big_w = std::max(1, static_cast<int>(bounds.width() * out.scale + 0.5));
  const int big_h = std::max(1, static_cast<int>(bounds.height() * out.scale + 0.5));
  out.big = QImage(big_w, big_h, QImage::Format_ARGB32_Premultiplied);
  out.big.fill(Qt::transparent);
  QPainter p(&out.big);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  svg.render(&p, id, QRectF(0, 0, big_w, big_h));
  p.end();
  int x0 = big_w, y0 = big_h, x1 = -1, y1 = -1;
  for (int y = 0; y < big_h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(out.big.constScanLine(y));
    for (int x = 0; x < big_w; ++x)
      if (qAlpha(line[x]) > 8) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  out.area = x1 < x0 ? QRect(0, 0, big_w, big_h) : QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  return out;
}

QImage render_element(QSvgRenderer& svg, const QString& id, QSizeF card, int w, int h) {
  const Painted p = render_large(svg, id);
  const QRect box(p.area.topLeft(), QSize(static_cast<int>(card.width() * p.scale + 0.5),
                                          static_cast<int>(card.height() * p.scale + 0.5)));
  QImage cut(box.size(), QImage::Format_ARGB32_Premultiplied);
  cut.fill(Qt::transparent);
  QPainter painter(&cut);
  painter.drawImage(QPoint(0, 0), p.big, box);
  painter.end();
  return cut.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A fanned hand shows only a strip at each card's left edge: the tightest fan at any table puts
// its cards 19 pixels apart. Each face gets its own corner index inside that strip - the rank
// and, under it, the suit sign, both 13 pixels tall in the card's colour - and the deck's art,
// without the deck's small indices, moves right to make room for it.
constexpr int kFanStrip = 19;
constexpr int kIndexHeight = 13;

// The text's outline scaled to `height` pixels, centred in the strip; squeezed when it would be
// wider than the strip allows.
void index_text(QPainter& p, const QString& text, double top, const QColor& colour) {
  QPainterPath path;
  path.addText(0, 0, art::narrow(100, true), text);
  const QRectF b = path.boundingRect();
  const double sy = kIndexHeight / b.height();
  const double sx = std::min(sy, (kFanStrip - 5.0) / b.width());
  p.save();
  p.translate(2 + (kFanStrip - 2) / 2.0, top + kIndexHeight / 2.0);
  p.scale(sx, sy);
  p.translate(-b.center());
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

QImage with_fan_index(const QImage& deck_face, int code) {
  using namespace kv_assets;
  // Inside the deck's border (one dark and one light line), the art's columns 11..59 hold
  // everything but the deck's own indices; they go right of the strip a 20-pixel fan shows.
  constexpr int kInner = 2, kArtLeft = 11, kArtRight = 60;
  QImage face = deck_face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRect inner(kInner, kInner, kCardWidth - 2 * kInner, kCardHeight - 2 * kInner);
  p.fillRect(inner, Qt::white);
  const int art_w = kArtRight - kArtLeft;
  const int art_x = kCardWidth - kInner - art_w - 1;
  p.drawImage(QPoint(art_x, kInner), deck_face,
              QRect(kArtLeft, kInner, art_w, kCardHeight - 2 * kInner));
  static const char* const kRanks[13] = {"2", "3",  "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q", "K", "A"};
  const int suit = code / 13;
  const QColor colour = art::suit_colour(suit);
  index_text(p, QString::fromLatin1(kRanks[code % 13]), 3, colour);
  art::suit_glyph(p, suit, QRectF(2.5, 3 + kIndexHeight + 2, kFanStrip - 5.0, kIndexHeight),
                  colour);
  p.end();
  return face;
}

// The size of a card in document units, from what a plain pip card paints.
QSizeF card_size(QSvgRenderer& svg) {
  const Painted p = render_large(svg, QStringLiteral("spade_2"));
  return QSizeF(p.area.width() / p.scale, p.area.height() / p.scale);
}

} // namespace

std::vector<QImage> render_cards() {
  using namespace kv_assets;
  std::vector<QImage> cards;
  for (const char* name : kDeckFiles) {
    const QString file = QString::fromLatin1(name);
    if (!QFile::exists(file)) continue;
    QSvgRenderer svg(file);
    if (!svg.isValid() || !svg.elementExists(QStringLiteral("back"))) continue;
    const QSizeF card = card_size(svg);
    for (int code = 0; code < 52; ++code)
      cards.push_back(with_fan_index(
          render_element(svg, element_id(code), card, kCardWidth, kCardHeight), code));
    cards.push_back(render_element(svg, QStringLiteral("back"), card, kCardWidth, kCardHeight));
    return cards;
  }
  return cards;
}
