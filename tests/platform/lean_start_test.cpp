// What starting the program reads and loads: the start screen's pictures come from raw copies
// that need no decoding (a damaged copy is passed over for the picture file itself), and
// neither the pictures, the window icon nor the menu bar make Qt load an image-format plugin.
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../tools/assets/asset_list.h"
#include "platform/canvas.h"
#include "platform/canvas_impl.h"
#include "platform/raw_picture.h"
#include "qt_support.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

constexpr const char* kLeanStartChild = "KV_LEAN_START_CHILD";

// The Qt plugins of the given kinds that this process has mapped, one per line.
std::string mapped_plugins(const std::vector<std::string>& kinds) {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> found;
  for (std::string line; std::getline(maps, line);)
    for (const std::string& kind : kinds)
      if (line.find("/plugins/" + kind + "/") != std::string::npos)
        found.insert(line.substr(line.rfind('/') + 1));
  std::string names;
  for (const std::string& f : found) names += f + "\n";
  return names;
}

void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A raw picture file as the picture maker writes it, every pixel `rgb`.
std::string raw_file(uint32_t w, uint32_t h, QRgb rgb) {
  std::string out(plat::kRawPictureMagic, sizeof plat::kRawPictureMagic);
  put_u32(out, w);
  put_u32(out, h);
  put_u32(out, 4 * w);
  for (uint32_t i = 0; i < w * h; ++i) put_u32(out, rgb | 0xff000000u);
  return out;
}

void write(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

QImage cached(plat::Canvas& canvas, const std::string& file) {
  const plat::CachedPicture* pic = canvas.picture(file);
  return pic ? pic->opaque : QImage();
}

} // namespace

TEST(RawPictures, AreReadInPlaceOfThePictureFileUnlessDamaged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage bmp(3, 2, QImage::Format_RGB32);
  bmp.fill(qRgb(200, 10, 10));
  ASSERT_TRUE(bmp.save(dir.filePath("pic.bmp"), "BMP"));
  const std::string good = raw_file(3, 2, qRgb(10, 20, 30));
  std::string bad_magic = good;
  bad_magic[0] = 'X';
  std::string bad_row = good;
  bad_row[12] = 11; // bytes per row not four per pixel
  const struct {
    const char* what;
    std::string bytes;
    bool raw_read;
  } cases[] = {
      {"sound copy", good, true},
      {"empty file", "", false},
      {"header only", good.substr(0, plat::kRawPictureHeaderBytes), false},
      {"one row short", good.substr(0, good.size() - 12), false},
      {"a byte too many", good + '\0', false},
      {"wrong magic", bad_magic, false},
      {"wrong row length", bad_row, false},
      {"no pixels", raw_file(0, 2, 0), false},
      {"too wide to be sane", raw_file(5000, 1, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(dir.filePath("pic.kvpx"), c.bytes);
    plat::Canvas canvas(8, 8);
    canvas.set_picture_dir(dir.path().toStdString());
    const QImage got = cached(canvas, "pic.bmp");
    ASSERT_EQ(got.size(), QSize(3, 2));
    EXPECT_EQ(got.pixel(2, 1) & 0xffffff,
              (c.raw_read ? qRgb(10, 20, 30) : qRgb(200, 10, 10)) & 0xffffff);
    // Drawn through the same runs as a decoded picture.
    EXPECT_TRUE(canvas.draw_picture("pic.bmp", 4, 4));
    EXPECT_EQ(canvas.pixel(6, 5).r, c.raw_read ? 10 : 200);
  }
}

// The picture maker writes the start screen's raw copies with exactly the pixels of their
// picture files.
TEST(RawPictures, StartPicturesMatchTheirPictureFiles) {
  plat::Canvas canvas(8, 8);
  canvas.set_picture_dir(KV_ASSET_DIR);
  for (const char* file : kv_assets::kStartPictures) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(QFile::exists(QStringLiteral(KV_ASSET_DIR "/") +
                              QString::fromStdString(plat::raw_picture_name(file))));
    const QImage decoded = QImage(QStringLiteral(KV_ASSET_DIR "/") + QString::fromLatin1(file))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(cached(canvas, file), decoded);
  }
}

// Run by the test below in a fresh process of this program: the program's own start-up, up
// to the start screen with its menu bar, icon and pictures.
TEST(LeanStart, ChildReachesTheStartScreen) {
  if (!qEnvironmentVariableIsSet(kLeanStartChild)) GTEST_SKIP() << "run by LoadsNoImagePlugin";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  QDir::setCurrent(work.path());
  plat::QtPlatform platform;
  plat::set_platform(&platform);
  auto game = std::make_unique<GameState>();
  g_game = game.get();
  register_all_games();
  {
    TForm1 form(*game);
    Form1 = &form;
    form.canvas().set_picture_dir(KV_ASSET_DIR);
    plat::FormWindow* window = plat::attach_qt_window(form, &platform);
    window->show();
    EXPECT_TRUE(run_until([&] { return window->idle() && game->start_screen_on == 1; }));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(mapped_plugins({"imageformats", "iconengines"}), "");
    Form1 = nullptr;
  }
  g_game = nullptr;
  plat::set_platform(nullptr);
}

TEST(LeanStart, LoadsNoImagePlugin) {
  EXPECT_TRUE(passes_in_fresh_process(kLeanStartChild, "LeanStart.ChildReachesTheStartScreen"));
}

// The menu bar's extension button, for menus wider than the window, still shows its
// chevrons although the style's image for it is never read.
TEST_F(QtWindowTest, MenuBarExtensionButtonShowsItsChevrons) {
  auto* bar = form->make_menu_bar("MainMenu1");
  for (const char* title : {"Game", "Options", "Speed", "Statistics", "Help"})
    bar->add(std::string(title) + "1", title)->add(std::string(title) + "2", "Item");
  form->set_menu(bar);
  form->set_bounds(20, 20, 140 + plat::Form::kFrameWidth, 100 + plat::Form::kFrameHeight);
  open();
  auto* ext = window->menuBar()->findChild<QToolButton*>();
  ASSERT_TRUE(ext);
  EXPECT_TRUE(ext->isVisible());
  const QImage icon = ext->icon().pixmap(16, 16).toImage();
  int inked = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) inked += qAlpha(icon.pixel(x, y)) > 128;
  EXPECT_GT(inked, 6);
  EXPECT_LT(inked, 16 * 16 / 2);
  window->menuBar()->grab().save(QStringLiteral(KV_SNAPSHOT_DIR "/menu_bar_extension.png"));
}
