// kv_make_assets <outdir>: writes every picture, sound and the icon of the program into outdir.
#include "art.h"
#include "asset_list.h"
#include "generator.h"
#include "platform/raw_picture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

// Paints one picture on a clear canvas, finishes it and writes the BMP, plus a raw copy for the
// start pictures. An unknown name or a failed write gives false, and main carries on with the next
// picture.
bool write_picture(const std::string& dir, const char* file, int w, int h,
                   const std::vector<QImage>& cards) {
  QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage of a given size holds undefined pixels, so it must be cleared before painting.
  canvas.fill(Qt::transparent);
  if (!paint_picture(file, canvas, cards)) {
    std::fprintf(stderr, "kv_make_assets: no painter for %s\n", file);
    return false;
  }
  const QImage done = finish_picture(canvas);
  bool ok = art::write_bmp24(done, dir + "/" + file);
  // The &= still runs this write when the BMP failed, so both copies are tried.
  if (kv_assets::is_start_picture(file))
    ok &= art::write_raw32(done, dir + "/" + plat::raw_picture_name(file));
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv_make_assets <outdir>\n");
    return 2;
  }
  // Qt needs the application object before fonts are loaded or text is painted.
  QGuiApplication app(argc, argv);
  art::load_fonts();
  const std::string dir = argv[1];
  if (!QDir().mkpath(QString::fromStdString(dir))) {
    std::fprintf(stderr, "kv_make_assets: cannot create %s\n", dir.c_str());
    return 1;
  }
  bool ok = true;

  const std::vector<QImage> cards = render_cards();
  // 52 faces plus the back. Another count stops the run before the first file is written, as the
  // code below indexes up to 52.
  if (cards.size() != 53) {
    std::fprintf(stderr, "kv_make_assets: no card deck found (gnome-cards-data)\n");
    return 1;
  }
  // The face order and the file list must agree, since one index picks from both.
  for (int i = 0; i < 52; ++i)
    ok &= art::write_bmp24(art::finish(cards[static_cast<size_t>(i)]),
                           dir + "/" + kv_assets::kCardFiles[i]);
  ok &= art::write_bmp24(art::finish(cards[52]), dir + "/" + kv_assets::kCardBackFile);

  for (const kv_assets::PictureSize& pic : kv_assets::kPictures)
    ok &= write_picture(dir, pic.file, pic.width, pic.height, cards);

  for (const char* name : kv_assets::kSounds) {
    const std::vector<float> samples = synthesize_sound(name);
    // An unknown sound makes the exit code 1, but the remaining sounds and the icon are still
    // tried.
    if (samples.empty()) {
      std::fprintf(stderr, "kv_make_assets: no sound %s\n", name);
      ok = false;
      continue;
    }
    ok &= art::write_wav(dir + "/" + name + ".wav", samples, kSoundRate);
  }

  ok &= art::write_ico(dir + "/" + kv_assets::kIconFile,
                       {paint_icon(16, cards), paint_icon(32, cards), paint_icon(48, cards)});
  ok &= paint_icon(48, cards).save(QString::fromStdString(dir + "/" + kv_assets::kIconPngFile),
                                   "PNG");
  if (!ok) std::fprintf(stderr, "kv_make_assets: some files could not be written\n");
  return ok ? 0 : 1;
}
