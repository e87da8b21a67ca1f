// The generated pictures, sounds and icon: every file the picture table can name is there, is
// a 24-bit bitmap of the size the drawing code expects, and keeps teal only where it means
// "transparent". Also writes a contact sheet of every picture for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../tools/assets/asset_list.h"
#include "headless_fixture.h"
#include "state/codes.h"
#include "table/draw.h"

namespace {

const std::string kDir = KV_ASSET_DIR;

std::string read_file(const std::string& name) {
  std::ifstream in(kDir + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t u32(const std::string& b, size_t at) {
  if (at + 4 > b.size()) return 0;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

unsigned u16(const std::string& b, size_t at) {
  if (at + 2 > b.size()) return 0;
  return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
         static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

// Expected size of every file the generator writes.
std::map<std::string, std::pair<int, int>> expected_sizes() {
  std::map<std::string, std::pair<int, int>> sizes;
  for (const char* f : kv_assets::kCardFiles)
    sizes[f] = {kv_assets::kCardWidth, kv_assets::kCardHeight};
  sizes[kv_assets::kCardBackFile] = {kv_assets::kCardWidth, kv_assets::kCardHeight};
  for (const auto& p : kv_assets::kPictures) sizes[p.file] = {p.width, p.height};
  return sizes;
}

// Every file the picture table names, over all games, ids, chip modes and both screen widths.
std::set<std::string> files_named_by_table() {
  HeadlessGame h;
  std::set<std::string> files;
  for (int width : {800, 1280}) {
    h.platform().screen_w = width;
    h.game().layout_dx = width >= 1000 ? 100 : 0; // the large table's chips only where it is laid
    for (int g = GAME_HOLDEM; g <= GAME_GIN; ++g) {
      h.game().game_id = g;
      for (int id = 0; id <= 8000; ++id)
        for (int extra : {0, 1, 2, 3, 4, 5, 30, 45}) {
          const std::string f = picture_file(h.game(), id, extra);
          if (!f.empty()) files.insert(f);
          if (id != 748) break; // only the chips depend on `extra`
        }
    }
  }
  return files;
}

struct Bmp {
  bool ok = false;
  int width = 0, height = 0, bits = 0, compression = -1;
};

Bmp read_bmp_header(const std::string& bytes) {
  Bmp b;
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return b;
  b.width = static_cast<int>(u32(bytes, 18));
  b.height = static_cast<int>(u32(bytes, 22));
  b.bits = static_cast<int>(u16(bytes, 28));
  b.compression = static_cast<int>(u32(bytes, 30));
  const size_t stride = (static_cast<size_t>(b.width) * 3 + 3) & ~size_t(3);
  b.ok = bytes.size() >= u32(bytes, 10) + stride * static_cast<size_t>(b.height);
  return b;
}

bool is_teal(QRgb c) {
  return qRed(c) == 0 && qGreen(c) == 128 && qBlue(c) == 128;
}

// A pixel that looks like teal blended into the picture's edge: the fringe the finish removes.
bool near_teal(QRgb c) {
  return !is_teal(c) &&
         std::abs(qRed(c) - 0) + std::abs(qGreen(c) - 128) + std::abs(qBlue(c) - 128) < 24;
}

QImage load(const std::string& file) {
  return QImage(QString::fromStdString(kDir + "/" + file));
}

} // namespace

TEST(Assets, EveryFileOfThePictureTableIsListedAndPresent) {
  const auto sizes = expected_sizes();
  std::set<std::string> named = files_named_by_table();
  named.insert("hlpclose.bmp"); // the help panel's close picture is shown by its control
  ASSERT_GT(named.size(), 150u);
  for (const std::string& f : named) {
    EXPECT_TRUE(sizes.count(f)) << f << " is named by the picture table but not generated";
  }
  for (const auto& [file, size] : sizes) {
    EXPECT_TRUE(named.count(file)) << file << " is generated but the picture table never names it";
  }
}

TEST(Assets, PicturesAre24BitBitmapsOfTheListedSize) {
  for (const auto& [file, size] : expected_sizes()) {
    SCOPED_TRACE(file);
    const Bmp b = read_bmp_header(read_file(file));
    ASSERT_TRUE(b.ok) << "missing or truncated";
    EXPECT_EQ(b.bits, 24);
    EXPECT_EQ(b.compression, 0);
    EXPECT_EQ(b.width, size.first);
    EXPECT_EQ(b.height, size.second);
    EXPECT_FALSE(load(file).isNull());
  }
}

TEST(Assets, StripsHoldTheirCells) {
  HeadlessGame h;
  struct Case {
    int game;
    int id;
    int cells;
  } cases[] = {{GAME_HOLDEM, 771, 10}, {GAME_HOLDEM, 772, 10}, {GAME_HOLDEM, 7720, 10},
               {GAME_DRAW, 773, 10},   {GAME_PIQUET, 773, 10}, {GAME_HOLDEM, 775, 13},
               {GAME_HOLDEM, 776, 7},  {GAME_HOLDEM, 777, 13}, {GAME_HOLDEM, 778, 9}};
  for (const Case& c : cases) {
    h.game().game_id = c.game;
    const std::string file = picture_file(h.game(), c.id, 0);
    SCOPED_TRACE(file);
    const QImage img = load(file);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), c.cells * strip_cell_width(h.game(), c.id));
  }
  // The last name cell is blank: just the strip's background.
  const QImage names = load("names.bmp");
  const QRgb bg = names.pixel(12 * 37, 0);
  for (int x = 12 * 37; x < 13 * 37; ++x)
    for (int y = 0; y < names.height(); ++y) ASSERT_EQ(names.pixel(x, y), bg);
}

TEST(Assets, FeltIsAFiftyPixelTileThatRepeatsSeamlessly) {
  const QImage felt = load("fon.bmp");
  ASSERT_EQ(felt.size(), QSize(50, 50));
  auto diff = [&](int x1, int y1, int x2, int y2) {
    const QRgb a = felt.pixel(x1, y1), b = felt.pixel(x2, y2);
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
  };
  long inner = 0, seam = 0;
  for (int i = 0; i < 50; ++i) {
    inner += diff(24, i, 25, i) + diff(i, 24, i, 25);
    seam += diff(49, i, 0, i) + diff(i, 49, i, 0);
  }
  EXPECT_LT(seam, inner * 2 + 100) << "the tile's edges do not meet";
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_FALSE(is_teal(felt.pixel(x, y)));
}

TEST(Assets, GaugeBarIsTallEnough) {
  const QImage lin = load("lin.bmp");
  EXPECT_GE(lin.width(), 7);
  EXPECT_GE(lin.height(), 102);
}

TEST(Assets, CardsHaveTransparentCornersWithoutTealFringe) {
  std::vector<std::string> files(std::begin(kv_assets::kCardFiles),
                                 std::end(kv_assets::kCardFiles));
  files.push_back(kv_assets::kCardBackFile);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    const QImage img = load(f);
    ASSERT_FALSE(img.isNull());
    const int w = img.width() - 1, h = img.height() - 1;
    EXPECT_TRUE(is_teal(img.pixel(0, 0)) && is_teal(img.pixel(w, 0)) && is_teal(img.pixel(0, h)) &&
                is_teal(img.pixel(w, h)));
    // The face itself is opaque.
    EXPECT_FALSE(is_teal(img.pixel(img.width() / 2, img.height() / 2)));
  }
}

// A fanned hand shows only a strip at each card's left edge; the tightest fan at any table puts
// face-up cards 19 pixels apart. Within that strip every face carries its rank and, under it, its
// suit sign, each at least 12 pixels tall and in the card's colour, and nothing else.
TEST(Assets, EveryFaceCarriesAReadableIndexInTheFannedStrip) {
  constexpr int kStrip = 19, kMinHeight = 12;
  for (int code = 0; code < 52; ++code) {
    const std::string f = kv_assets::kCardFiles[code];
    SCOPED_TRACE(f);
    const QImage img = load(f);
    ASSERT_FALSE(img.isNull());
    auto ink = [&](int x, int y) {
      const QRgb c = img.pixel(x, y);
      return !is_teal(c) && qRed(c) + qGreen(c) + qBlue(c) < 560;
    };
    // Bands of rows with ink inside the border, top to bottom, with their darkest pixel.
    struct Band {
      int top, bottom;
      QRgb darkest;
    };
    std::vector<Band> bands;
    for (int y = 2; y < img.height() - 2; ++y) {
      QRgb darkest = qRgb(255, 255, 255);
      bool any = false;
      for (int x = 2; x < kStrip; ++x)
        if (ink(x, y)) {
          any = true;
          const QRgb c = img.pixel(x, y);
          if (qRed(c) + qGreen(c) + qBlue(c) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
            darkest = c;
        }
      if (!any) continue;
      if (!bands.empty() && bands.back().bottom == y - 1) {
        bands.back().bottom = y;
        const QRgb d = bands.back().darkest;
        if (qRed(darkest) + qGreen(darkest) + qBlue(darkest) < qRed(d) + qGreen(d) + qBlue(d))
          bands.back().darkest = darkest;
      } else {
        bands.push_back({y, y, darkest});
      }
    }
    ASSERT_EQ(bands.size(), 2u) << "rank, suit sign and nothing else";
    const bool red = code / 13 >= 2;
    for (const Band& b : bands) {
      EXPECT_GE(b.bottom - b.top + 1, kMinHeight) << "rows " << b.top << ".." << b.bottom;
      const QRgb c = b.darkest;
      if (red)
        EXPECT_TRUE(qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80) << std::hex << c;
      else
        EXPECT_TRUE(qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80) << std::hex << c;
    }
  }
}

TEST(Assets, NoPictureBlendsIntoTheTransparentColour) {
  for (const auto& [file, size] : expected_sizes()) {
    const QImage img = load(file);
    ASSERT_FALSE(img.isNull()) << file;
    int fringe = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) fringe += near_teal(img.pixel(x, y));
    EXPECT_EQ(fringe, 0) << file;
  }
}

TEST(Assets, SoundsAreShortPcmWaves) {
  for (const char* name : kv_assets::kSounds) {
    SCOPED_TRACE(name);
    const std::string b = read_file(std::string(name) + ".wav");
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(b, 20), 1u); // PCM
    const unsigned channels = u16(b, 22), bits = u16(b, 34);
    const std::uint32_t rate = u32(b, 24);
    EXPECT_EQ(b.substr(36, 4), "data");
    const std::uint32_t data = u32(b, 40);
    ASSERT_EQ(b.size(), 44u + data);
    ASSERT_GT(rate * channels * bits / 8, 0u);
    const double seconds = static_cast<double>(data) / (rate * channels * bits / 8);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.5);
    // Not silent.
    int peak = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(u16(b, i)))));
    EXPECT_GT(peak, 3000);
  }
}

TEST(Assets, IconLoads) {
  const std::string b = read_file(kv_assets::kIconFile);
  ASSERT_GE(b.size(), 22u);
  EXPECT_EQ(u16(b, 0), 0u);
  EXPECT_EQ(u16(b, 2), 1u);
  EXPECT_GE(u16(b, 4), 1u);
  if (QImageReader::supportedImageFormats().contains("ico")) {
    EXPECT_FALSE(load(kv_assets::kIconFile).isNull());
  }
  // The window's copy, readable without a plugin.
  EXPECT_EQ(load(kv_assets::kIconPngFile).size(), QSize(48, 48));
}

// A contact sheet of every picture on the felt, teal shown as the table would show it.
TEST(Assets, ContactSheet) {
  ensure_gui_app();
  const QImage felt = load("fon.bmp");
  ASSERT_FALSE(felt.isNull());
  struct Item {
    std::string file;
    QImage img;
  };
  std::vector<Item> items;
  for (const auto& [file, size] : expected_sizes()) items.push_back({file, load(file)});
  const int sheet_w = 1400, pad = 8, label = 14;
  // Shelf layout.
  int x = pad, y = pad, row_h = 0;
  std::vector<QPoint> at;
  for (const Item& it : items) {
    const int w = std::max(it.img.width(), 60);
    if (x + w + pad > sheet_w) {
      x = pad;
      y += row_h + label + pad;
      row_h = 0;
    }
    at.emplace_back(x, y);
    x += w + pad;
    row_h = std::max(row_h, it.img.height());
  }
  const int sheet_h = y + row_h + label + pad;
  QImage sheet(sheet_w, sheet_h, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int ty = 0; ty < sheet_h; ty += 50)
    for (int tx = 0; tx < sheet_w; tx += 50) p.drawImage(tx, ty, felt);
  p.setPen(QColor(255, 255, 220));
  QFont f("DejaVu Sans");
  f.setPixelSize(10);
  p.setFont(f);
  for (size_t i = 0; i < items.size(); ++i) {
    QImage img = items[i].img.convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < img.height(); ++yy)
      for (int xx = 0; xx < img.width(); ++xx)
        if (is_teal(img.pixel(xx, yy))) img.setPixel(xx, yy, qRgba(0, 0, 0, 0));
    p.drawImage(at[i], img);
    p.drawText(at[i].x(), at[i].y() + img.height() + 11, QString::fromStdString(items[i].file));
  }
  p.end();
  QDir().mkpath(QStringLiteral(KV_SNAPSHOT_DIR));
  const std::string out = std::string(KV_SNAPSHOT_DIR) + "/assets_sheet.png";
  EXPECT_TRUE(sheet.save(QString::fromStdString(out)));
}

namespace {

// Pictures laid on an 800 x 592 felt table at the places the table draws them, with the click
// areas that belong to them outlined, for checking that captions sit under the clicks.
struct Placed {
  const char* file;
  int x, y;
  int cell_width = 0; // strips: one cell of this width
  int cell = 0;
};

void write_layout(const std::string& name, std::initializer_list<Placed> pictures,
                  std::initializer_list<QRect> clicks) {
  ensure_gui_app();
  const QImage felt = load("fon.bmp");
  QImage table(800, 592, QImage::Format_RGB32);
  QPainter p(&table);
  for (int ty = 0; ty < 592; ty += 50)
    for (int tx = 0; tx < 800; tx += 50) p.drawImage(tx, ty, felt);
  for (const Placed& pic : pictures) {
    QImage img = load(pic.file).convertToFormat(QImage::Format_ARGB32);
    if (pic.cell_width > 0)
      img = img.copy(pic.cell * pic.cell_width, 0, pic.cell_width, img.height());
    for (int yy = 0; yy < img.height(); ++yy)
      for (int xx = 0; xx < img.width(); ++xx)
        if (is_teal(img.pixel(xx, yy))) img.setPixel(xx, yy, qRgba(0, 0, 0, 0));
    p.drawImage(pic.x, pic.y, img);
  }
  p.setPen(QColor(255, 60, 200));
  p.setBrush(Qt::NoBrush);
  for (const QRect& r : clicks) p.drawRect(r);
  p.end();
  QDir().mkpath(QStringLiteral(KV_SNAPSHOT_DIR));
  table.save(QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + name + ".png"));
}

} // namespace

TEST(Assets, LayoutSnapshots) {
  // Start screen: game areas, the table-size strip with the 9-seat marker, Quit; the boxes of
  // the name field, sound buttons and mail link.
  write_layout("assets_start_screen",
               {{"zstv4.bmp", 40, 52}, {"on_table.bmp", 102, 2}, {"ontb9.bmp", 457, 29}},
               {QRect(61, 59, 108, 41), QRect(61, 170, 108, 39), QRect(61, 285, 108, 40),
                QRect(61, 390, 108, 40), QRect(638, 66, 98, 46), QRect(638, 134, 98, 51),
                QRect(638, 206, 98, 49), QRect(638, 275, 98, 50), QRect(638, 345, 98, 50),
                QRect(620, 463, 119, 23), QRect(249, 443, 117, 20), QRect(250, 389, 50, 20),
                QRect(309, 389, 50, 20), QRect(451, 443, 96, 20), QRect(101, 25, 113, 30),
                QRect(215, 25, 114, 30), QRect(330, 25, 114, 30), QRect(445, 25, 118, 30),
                QRect(564, 25, 115, 30)});
  // Hold'em betting area under Pot Limit (click areas less the 10 the table adds to y).
  write_layout("assets_bet_area",
               {{"knp15.bmp", 0, 178},
                {"pot.bmp", 56, 200},
                {"big_dig_.bmp", 58, 220, 10, 4},
                {"big_dig_.bmp", 68, 220, 10, 5},
                {"big_dig_.bmp", 78, 220, 10, 0},
                {"bet4_.bmp", 151, 176},
                {"bet44.bmp", 151, 326},
                {"bet3__.bmp", 337, 324},
                {"knp38.bmp", 741, 377},
                {"lin.bmp", 759, 475, 7, 0},
                {"mirror1.bmp", 623, 178},
                {"matiuk.bmp", 695, 361}},
               {QRect(151, 324, 119, 21), QRect(151, 345, 119, 24), QRect(270, 315, 48, 49),
                QRect(337, 345, 103, 21), QRect(155, 189, 13, 14),  QRect(168, 189, 15, 14),
                QRect(183, 189, 17, 14),  QRect(385, 189, 24, 14),  QRect(409, 189, 27, 14),
                QRect(168, 214, 53, 60),  QRect(221, 214, 76, 60),  QRect(297, 214, 62, 60),
                QRect(359, 214, 63, 60),  QRect(168, 275, 53, 39),  QRect(359, 275, 63, 39),
                QRect(650, 184, 100, 45), QRect(650, 224, 100, 45), QRect(650, 264, 100, 45),
                QRect(746, 369, 33, 31),  QRect(746, 500, 33, 34)});
  // A trick-game table (Bezique's places): trump plaque, score panels with digits, speed and
  // mode panel with its gauge at speed 14, lead and sound markers, the next-deal button and a
  // hand of cards laid 22 pixels apart.
  write_layout("assets_trick_table",
               {{"knp15b.bmp", 670, 0},
                {"Spad1.bmp", 724, 22},
                {"trsuit.bmp", 650, 69},
                {"knp33b.bmp", 384, 2},
                {"big_dig.bmp", 434, 44, 12, 3},
                {"big_dig.bmp", 476, 44, 12, 6},
                {"big_dig.bmp", 488, 44, 12, 0},
                {"big_dig.bmp", 536, 44, 12, 2},
                {"big_dig.bmp", 548, 44, 12, 4},
                {"big_dig.bmp", 560, 44, 12, 5},
                {"big_dig.bmp", 610, 44, 12, 1},
                {"knp33b.bmp", 308, 420},
                {"big_dig.bmp", 358, 461, 12, 2},
                {"big_dig.bmp", 403, 461, 12, 1},
                {"big_dig.bmp", 415, 461, 12, 2},
                {"big_dig.bmp", 427, 461, 12, 0},
                {"big_dig.bmp", 535, 461, 12, 2},
                {"knp38_.bmp", 599, 280},
                {"tr_game.bmp", 684, 337},
                {"lin.bmp", 634, 431, 7, 0},
                {"Lead.bmp", 270, 25},
                {"matiuk.bmp", 552, 375},
                {"knp11a.bmp", 8, 410},
                {"card_spa.bmp", 190, 110},
                {"card_spk.bmp", 212, 110},
                {"card_hr7.bmp", 234, 110},
                {"card_h10.bmp", 256, 110},
                {"cardj_dm.bmp", 278, 110},
                {"card_shr.bmp", 190, 250},
                {"card_shr.bmp", 212, 250},
                {"knp11c.bmp", 301, 300},
                {"Hear1.bmp", 427, 309}},
               {});
  // Poker seats: name plate with its name cell and stake, an action box with the bets cell and
  // amount, the cash box with its digits, the name above a seat, a hand name, the winner plate,
  // chip stacks and the player-count column.
  write_layout("assets_poker_seat",
               {{"alm.bmp", 100, 100},           {"names.bmp", 114, 104, 37, 1},
                {"newdig3.bmp", 158, 103, 6, 2}, {"newdig3.bmp", 165, 103, 6, 5},
                {"newdig3.bmp", 172, 103, 6, 0}, {"alm.bmp", 100, 140},
                {"bets.bmp", 126, 143, 37, 1},   {"newdig1.bmp", 148, 143, 6, 4},
                {"newdig1.bmp", 155, 143, 6, 0}, {"alum_tr1.bmp", 220, 100},
                {"digits.bmp", 236, 109, 6, 1},  {"digits.bmp", 243, 109, 6, 5},
                {"digits.bmp", 250, 109, 6, 0},  {"digits.bmp", 257, 109, 6, 0},
                {"names1.bmp", 49, 82, 37, 4},   {"combin.bmp", 300, 150, 100, 3},
                {"winner.bmp", 300, 200},        {"chips2_.bmp", 420, 100},
                {"chips3_.bmp", 436, 100},       {"chips4_.bmp", 452, 100},
                {"chips5_.bmp", 468, 100},       {"chips6_.bmp", 484, 100},
                {"chips7_.bmp", 500, 100},       {"coin.bmp", 530, 140},
                {"f_hand2.bmp", 560, 140},       {"nm_pl.bmp", 733, 240},
                {"enim.bmp", 747, 230},          {"digits.bmp", 767, 239, 6, 8},
                {"enim.bmp", 747, 265},          {"digits.bmp", 767, 274, 6, 9},
                {"enim.bmp", 747, 300},          {"digits.bmp", 767, 309, 6, 1},
                {"digits.bmp", 774, 309, 6, 0},  {"card_spa.bmp", 100, 260},
                {"card_hra.bmp", 120, 260},      {"card_shr.bmp", 220, 260},
                {"card_shr.bmp", 240, 260},      {"max_bet1.bmp", 648, 454},
                {"min_bet1.bmp", 648, 404},      {"flop.bmp", 261, 380},
                {"sorry.bmp", 230, 250},         {"winnr.bmp", 430, 250}},
               {QRect(230, 230, 120, 111)});
}
