/*
 * Repaints two headless games in full and compares the pictures pixel by pixel. Pictures of
 * unequal size are reported without a pixel comparison; otherwise the differing pixels are counted
 * and enclosed in one rectangle. On a difference, both pictures can be saved.
 */
#include "repaint_compare.h"

#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/canvas_impl.h"

QImage full_repaint(HeadlessGame& hg) {
  TForm1& form = hg.form();
  plat::CanvasImpl& d = form.canvas().impl();
  const QRect client =
      QRect(0, 0, form.client_width(), form.client_height()).intersected(d.image.rect());
  {
    QPainter painter(&d.image);
    const plat::Color c = form.color();
    painter.fillRect(client, QColor(c.r, c.g, c.b));
  }
  ++d.generation; // the canvas counts the fill as a change of everything
  form.paint();
  ++d.generation;
  // A separate copy in RGB32: later drawing cannot alter it, and each pixel can be read as one
  // QRgb.
  return d.image.copy(client).convertToFormat(QImage::Format_RGB32);
}

std::string repaint_difference(HeadlessGame& a, HeadlessGame& b, const std::string& snapshot) {
  const QImage one = full_repaint(a), two = full_repaint(b);
  std::ostringstream out;
  if (one.size() != two.size()) {
    out << "the tables differ in size: " << one.width() << "x" << one.height() << " against "
        << two.width() << "x" << two.height();
  } else {
    // The bounds start inside out, so the first differing pixel sets all four. A lone difference
    // at (10, 20) is reported as (10, 20)-(11, 21), the far corner being exclusive.
    int x1 = one.width(), y1 = one.height(), x2 = -1, y2 = -1, pixels = 0;
    for (int y = 0; y < one.height(); ++y) {
      const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
      const auto* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
      for (int x = 0; x < one.width(); ++x) {
        if (p[x] == q[x]) continue;
        ++pixels;
        x1 = std::min(x1, x), x2 = std::max(x2, x);
        y1 = std::min(y1, y), y2 = std::max(y2, y);
      }
    }
    // Equal pictures return here, before any snapshot is written.
    if (pixels == 0) return "";
    out << pixels << " pixels differ within (" << x1 << ", " << y1 << ")-(" << x2 + 1 << ", "
        << y2 + 1 << ")";
  }
  if (!snapshot.empty()) {
    std::filesystem::create_directories(KV_SNAPSHOT_DIR);
    one.save(QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + snapshot + "_a.png"));
    two.save(QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + snapshot + "_b.png"));
    out << " (" << snapshot << "_a/_b.png)";
  }
  return out.str();
}
