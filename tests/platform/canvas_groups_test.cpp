// The canvas spares work that would change no pixel: a group of drawing calls that already
// stands untouched, a felt fill over felt. What it leaves must be exactly what drawing every
// call leaves, whatever drew over the group's parts in between.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "headless_fixture.h"
#include "platform/canvas.h"
#include "platform/canvas_impl.h"

namespace {

// A folder with a felt tile, a card with teal corners, an opaque plate and a ring, teal
// inside.
std::string picture_folder() {
  static const std::string dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "kv_canvas_groups";
    std::filesystem::create_directories(d);
    QImage felt(50, 50, QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) felt.setPixel(x, y, qRgb(0, 100 + (x * 7 + y * 3) % 60, 0));
    QImage card(30, 40, QImage::Format_RGB32);
    card.fill(qRgb(250, 250, 240));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 30; ++x)
        if ((x < 3 || x > 26) && (y < 3 || y > 36)) card.setPixel(x, y, qRgb(0, 128, 128));
    QImage plate(40, 12, QImage::Format_RGB32);
    plate.fill(qRgb(60, 20, 20));
    QImage ring(80, 60, QImage::Format_RGB32);
    ring.fill(qRgb(0, 128, 128));
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x)
        if (x < 4 || x > 75 || y < 4 || y > 55) ring.setPixel(x, y, qRgb(200, 170, 20));
    ring.save(QString::fromStdString((d / "ring.bmp").string()));
    felt.save(QString::fromStdString((d / "felt.bmp").string()));
    card.save(QString::fromStdString((d / "card.bmp").string()));
    plate.save(QString::fromStdString((d / "plate.bmp").string()));
    return d.string();
  }();
  return dir;
}

struct Both {
  plat::Canvas grouped{400, 300}, plain{400, 300};
  Both() {
    grouped.set_picture_dir(picture_folder());
    plain.set_picture_dir(picture_folder());
  }
  template <class F> void each(F f) {
    f(grouped);
    f(plain);
  }
};

// One of a table's parts: a piece of felt with a plate, a card or a text on it, drawn from a
// few choices so that the same part comes back often. The last two lay no felt of their own,
// only a ring: what shows inside it is what it was drawn over.
void draw_part(plat::Canvas& c, int part, int choice) {
  const int x = 20 + 90 * (part % 4), y = 20 + 120 * (part / 4);
  if (part >= 6) {
    c.draw_picture("ring.bmp", x + choice, y + choice);
    return;
  }
  c.tile_picture(*c.picture("felt.bmp"), 50, x, y, x + 80, y + 60);
  if (choice % 3 == 0) c.draw_picture("card.bmp", x + 5 + choice, y + 5);
  if (choice % 3 == 1) c.copy_picture_rect("plate.bmp", 0, 0, 40, 12, x + choice, y + 30);
  c.set_font_face(choice % 2 ? "Times New Roman" : "Arial");
  c.set_font_points(9 + choice % 3);
  c.set_font_color({255, 250, static_cast<uint8_t>(40 * choice)});
  c.text_out(x + 4, y + 40, choice % 2 ? "Total: 1,250" : "Wq");
}

const QImage& pixels(plat::Canvas& c) {
  return c.impl().image;
}

TEST(CanvasGroups, LeaveWhatDrawingEveryCallLeaves) {
  ensure_gui_app();
  Both b;
  b.each([](plat::Canvas& c) { c.tile_picture(*c.picture("felt.bmp"), 50, 0, 0, 400, 300); });
  const QImage felt(QString::fromStdString(picture_folder() + "/felt.bmp"));
  std::mt19937 rng(11);
  int spared = 0;
  int last[8] = {0, 1, 2, 3, 0, 1, 2, 3};
  const auto group = [&](int part, int choice) {
    last[part] = choice;
    const uint64_t before = b.grouped.generation();
    b.grouped.begin_group(part);
    draw_part(b.grouped, part, choice);
    b.grouped.end_group();
    draw_part(b.plain, part, choice);
    spared += b.grouped.generation() == before ? 1 : 0;
  };
  for (int step = 0; step < 600; ++step) {
    const int kind = static_cast<int>(rng() % 11);
    const int part = static_cast<int>(rng() % 8), choice = static_cast<int>(rng() % 4);
    const int x = static_cast<int>(rng() % 420) - 20, y = static_cast<int>(rng() % 320) - 20;
    if (kind < 6) {
      group(part, choice);
    } else if (kind == 10) {
      // A repaint: felt over everything, then every part as it last was, maybe one changed.
      b.each([](plat::Canvas& c) { c.tile_picture(*c.picture("felt.bmp"), 50, 0, 0, 400, 300); });
      b.grouped.set_repainting(true);
      for (int p = 0; p < 8; ++p) group(p, p == part ? choice : last[p]);
      b.grouped.set_repainting(false);
    } else if (kind == 6) {
      // Something else draws over the parts: a card, a plate, a fill, a line.
      b.each([&](plat::Canvas& c) { c.draw_picture("card.bmp", x, y); });
    } else if (kind == 7) {
      b.each([&](plat::Canvas& c) {
        c.set_brush_color({200, 0, static_cast<uint8_t>(step)});
        c.fill_rect(x, y, x + 3 + choice * 9, y + 5);
        c.set_pen_color({0, 0, 255});
        c.move_to(x, y);
        c.line_to(x + 40, y + choice * 13);
      });
    } else if (kind == 8) {
      // An erase of any piece of the table, felt over felt or over what stands there: it
      // holds the felt, wherever the fill copied it and wherever it found it already there.
      const int x2 = x + 10 + 30 * choice, y2 = y + 25;
      b.each([&](plat::Canvas& c) { c.tile_picture(*c.picture("felt.bmp"), 50, x, y, x2, y2); });
      const QImage& img = pixels(b.grouped);
      for (int py = std::max(y, 0); py < std::min(y2, 300); ++py)
        for (int px = std::max(x, 0); px < std::min(x2, 400); ++px)
          ASSERT_EQ(img.pixel(px, py), felt.pixel(px % 50, py % 50)) << px << "," << py;
    } else {
      // The image written round the canvas (as a window's erase does), said by the generation.
      b.each([&](plat::Canvas& c) {
        plat::CanvasImpl& d = c.impl();
        QPainter p(&d.image);
        p.fillRect(x, y, 30, 30, QColor(0, 128, 0));
        p.end();
        ++d.generation;
      });
    }
    ASSERT_TRUE(pixels(b.grouped) == pixels(b.plain)) << "step " << step << " kind " << kind;
  }
  EXPECT_GT(spared, 20) << "no group was left as it stood";
}

// A part comes back as it was left only over what it was drawn over: laid over anything else
// it is drawn anew, and shows what lies under it.
TEST(CanvasGroups, APartIsCopiedBackOnlyOverWhatItWasDrawnOver) {
  ensure_gui_app();
  Both b;
  b.grouped.set_repainting(true);
  const auto repaint = [&](bool under) {
    b.each([&](plat::Canvas& c) {
      c.tile_picture(*c.picture("felt.bmp"), 50, 0, 0, 400, 300);
      c.set_brush_color({200, 0, 0});
      if (under) c.fill_rect(230, 160, 250, 180);
    });
    b.grouped.begin_group(6);
    draw_part(b.grouped, 6, 0);
    b.grouped.end_group();
    draw_part(b.plain, 6, 0);
    ASSERT_TRUE(pixels(b.grouped) == pixels(b.plain)) << "under " << under;
  };
  for (bool under : {false, false, true, false, true, true}) repaint(under);
}

// A text's changed area holds every pixel it changed: a group left alone must not miss a
// letter's edge that another call drew over.
TEST(CanvasGroups, ATextsChangedAreaHoldsEveryPixelItChanged) {
  ensure_gui_app();
  plat::Canvas c(500, 80);
  c.set_picture_dir(picture_folder());
  for (const char* face : {"Arial", "Times New Roman", "MS Serif", "Arial Narrow", "Georgia"})
    for (int points : {7, 9, 12, 16})
      for (int style = 0; style < 4; ++style)
        for (const char* text : {"Total:", "jQ fyl Wg,", "Big Blind 1,000 ."}) {
          c.tile_picture(*c.picture("felt.bmp"), 50, 0, 0, 500, 80);
          c.take_dirty();
          const QImage before = c.impl().image.copy();
          c.set_font_face(face);
          c.set_font_points(points);
          c.set_font_style(style & 1, style & 2, false);
          c.set_font_color({255, 255, 255});
          c.text_out(30, 20, text);
          const std::vector<plat::Rect> box = c.take_dirty();
          const QImage& after = c.impl().image;
          for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 500; ++x) {
              if (before.pixel(x, y) == after.pixel(x, y)) continue;
              bool in = false;
              for (const plat::Rect& r : box)
                in = in || (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2);
              ASSERT_TRUE(in) << face << " " << points << " " << style << " \"" << text
                              << "\" changed " << x << "," << y << " outside its area";
            }
        }
}

} // namespace
