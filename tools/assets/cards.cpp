// Card faces and the back, rendered from one SVG deck of the system's card artwork.
#include "generator.h"

#include "art.h"
#include "asset_list.h"

#include <QFile>
#include <QSvgRenderer>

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

QImage render_element(QSvgRenderer& svg, const QString& id, int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  svg.render(&p, id, QRectF(0, 0, w, h));
  p.end();
  return img;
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
    for (int code = 0; code < 52; ++code)
      cards.push_back(render_element(svg, element_id(code), kCardWidth, kCardHeight));
    cards.push_back(render_element(svg, QStringLiteral("back"), kCardWidth, kCardHeight));
    return cards;
  }
  return cards;
}
