// The canvas's Qt side, shared by the two backends (never included by game code).
#pragma once
#include <QFont>
#include <QImage>
#include <memory>
#include <unordered_map>
#include <vector>
#include <string>

#include "platform/canvas.h"

namespace plat {

struct CachedPicture {
  QImage opaque; // the file as it is, for unscaled opaque copies
  // The runs of pixels that are not teal, row by row: row y's runs are
  // spans[row_start[y]] .. spans[row_start[y + 1] - 1]. Drawing copies these runs whole.
  struct Span {
    int x, w;
  };
  std::vector<Span> spans;
  std::vector<int> row_start;
};

struct CanvasImpl {
  QImage image;
  std::string picture_dir = ".";
  // Null for a file that is missing or unreadable.
  std::unordered_map<std::string, std::unique_ptr<CachedPicture>> cache;
  QFont font;
  // Every face, size and style asked for so far, with its measures; `metrics` is the current.
  struct FontEntry {
    QFont font;
    int ascent = 0, height = 0, max_width = 0;
  };
  std::unordered_map<std::string, FontEntry> fonts;
  const FontEntry* metrics = nullptr;
  std::string face = "System";
  Color font_color{0, 0, 0};
  int points = 10;
  bool bold = false, italic = false, underline = false;
  Color pen{0, 0, 0};
  Color brush{255, 255, 255};
  int pen_x = 0, pen_y = 0;
  uint64_t generation = 0;
  std::vector<Rect> dirty; // see Canvas::dirty()

  // Adds a changed rectangle (clipped to the image) to `dirty` and bumps the generation.
  void changed(int x1, int y1, int x2, int y2);

  const CachedPicture* load(const std::string& file);
  void update_font();
};

// Reads a picture or icon file without loading Qt's image-format plugins where its name tells
// a format Qt reads itself (.bmp, .png); null when it cannot be read.
QImage read_image_file(const QString& path);

// The installed face that stands in for a face name the tables use.
QString font_family_for(const std::string& face);
// Its horizontal stretch in percent.
int font_stretch_for(const std::string& face);

} // namespace plat
