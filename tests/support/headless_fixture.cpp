/*
 * Sets up and tears down a complete game without a window, and saves its canvas as PNG. The
 * platform is installed before the form is built, and the process works inside the temporary
 * folder until the destructor undoes it all, so two of these should not overlap.
 */
#include "headless_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "table/game_table.h"
#include "platform/canvas_impl.h"

void ensure_gui_app() {
  if (QCoreApplication::instance()) return;
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt keeps referring to argc and argv for the application's whole life, so they must be static.
  static int argc = 1;
  static char arg0[] = "kelvaro-tests";
  static char* argv[] = {arg0, nullptr};
  new QGuiApplication(argc, argv);
}

HeadlessGame::HeadlessGame() {
  ensure_gui_app();
  register_all_games();
  plat::set_platform(&platform_);
  old_cwd_ = std::filesystem::current_path().string();
  // mkdtemp writes the final name into this array, so it can't be a string literal.
  char tmpl[] = "/tmp/kelvaro-test-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  work_dir_ = dir ? dir : "/tmp";
  std::filesystem::current_path(work_dir_);
  platform_.sound_dir = KV_ASSET_DIR;
  game_ = std::make_unique<GameState>();
  form_ = std::make_unique<TForm1>(*game_);
  form_->canvas().set_picture_dir(KV_ASSET_DIR);
  platform_.canvas = &form_->canvas();
}

HeadlessGame::~HeadlessGame() {
  // The canvas belongs to the form, so the pointer is dropped first; the form was built on the
  // game state and goes before it.
  platform_.canvas = nullptr;
  form_.reset();
  game_.reset();
  std::filesystem::current_path(old_cwd_);
  std::error_code ec;
  // The prefix check keeps the /tmp fallback from being deleted.
  if (work_dir_.rfind("/tmp/kelvaro-test-", 0) == 0) std::filesystem::remove_all(work_dir_, ec);
  plat::set_platform(nullptr);
}

void write_snapshot(plat::Canvas& canvas, const std::string& name, int width, int height) {
  std::filesystem::create_directories(KV_SNAPSHOT_DIR);
  QImage& img = canvas.impl().image;
  // Zero or less means the full width, and larger requests are clipped to the image.
  int w = width > 0 ? std::min(width, img.width()) : img.width();
  int h = height > 0 ? std::min(height, img.height()) : img.height();
  img.copy(0, 0, w, h)
      .save(QString::fromStdString(std::string(KV_SNAPSHOT_DIR) + "/" + name + ".png"));
}

void HeadlessGame::snapshot(const std::string& name, int width, int height) {
  write_snapshot(canvas(), name, width > 0 ? width : form_->client_width(),
                 height > 0 ? height : form_->client_height());
}
