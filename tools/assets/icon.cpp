// The program icon: a king of spades on a green baize tile.
#include "generator.h"

#include "art.h"

#include <QLinearGradient>

// Lays a card over a gradient tile, with places taken as fractions of the size so that one routine
// serves 16, 32 and 48 pixels.
QImage paint_icon(int size, const std::vector<QImage>& cards) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p;
  art::begin(p, img);
  const double s = size;
  QLinearGradient g(0, 0, 0, s);
  g.setColorAt(0, QColor(40, 130, 76));
  g.setColorAt(1, art::kFeltDark);
  // At 48 pixels the rim is 2 wide; at 16 the floor of 1.0 replaces 0.67.
  p.setPen(QPen(art::kBrass, std::max(1.0, s / 24)));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 6, s / 6);
  const QRectF card(s * 0.2, s * 0.1, s * 0.6, s * 0.8);
  // Smaller sizes, and card lists with fewer than 12 images, get a plain white card with one suit
  // sign.
  if (size >= 48 && cards.size() > 11) {
    p.drawImage(card, cards[11]); // king of spades
  } else {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, s / 16, s / 16);
    art::suit_glyph(p, 0, card.adjusted(s * 0.08, s * 0.14, -s * 0.08, -s * 0.14),
                    QColor(20, 20, 24));
  }
  p.end();
  return img;
}
