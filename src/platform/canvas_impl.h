// The canvas's Qt side, shared by the two backends (never included by game code).
#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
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
  // A text laid out once in a font: its glyphs, where they go from the text's top-left corner,
  // and the box of every pixel they may touch. Laying a text out costs more than drawing it,
  // and the tables write the same few texts again and again.
  struct TextRun {
    QList<QGlyphRun> runs;
    QPointF offset;
    Rect box;
  };
  std::unordered_map<std::string, TextRun> text_runs;
  // Null for a font the runs do not draw alike (underlined).
  const TextRun* text_run(const FontEntry& font, const std::string& text);
  std::string face = "System";
  Color font_color{0, 0, 0};
  int points = 10;
  bool bold = false, italic = false, underline = false;
  Color pen{0, 0, 0};
  Color brush{255, 255, 255};
  int pen_x = 0, pen_y = 0;
  uint64_t generation = 0;
  std::vector<Rect> dirty; // see Canvas::dirty()

  // The generation of the last change in each kCell x kCell block of the image: whether a
  // part of the canvas is still as a call left it is asked of these.
  static constexpr int kCell = 8;
  std::vector<uint64_t> cell_gen;
  int cells_w = 0, cells_h = 0;
  // The generation the blocks last heard of. Code that writes the image itself bumps
  // `generation` (or calls changed()): a generation that moved without them counts as a change
  // of every block.
  uint64_t noted_gen = 0;
  void sync_cells();
  // The blocks that hold nothing but the last tiled picture (see tile_picture), and nothing
  // changed since: a fill skips them, it would write the very pixels they hold. Any change
  // of a block clears its mark.
  std::vector<uint8_t> felt_clean;
  // A fill's working lists, kept from one fill to the next.
  std::vector<std::pair<int, int>> fill_runs;
  std::vector<size_t> fill_kept;
  const CachedPicture* felt_pic = nullptr;
  int felt_period = 0;

  // A drawing call as a group notes it (see Canvas::begin_group).
  struct Op {
    enum Kind : uint8_t { Picture, Copy, Tile, Text, Line, Fill } kind = Picture;
    const CachedPicture* pic = nullptr;
    const void* font = nullptr;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    Color color;
    std::string text;
    bool operator==(const Op&) const = default;
  };
  struct Group {
    std::vector<Op> ops;
    std::vector<Rect> boxes; // every pixel the calls may change
    uint64_t gen = 0;
    // The pixels of `boxes` (box after box, row by row) before and after the calls were last
    // drawn: the calls read no pixel outside their boxes, so over the same pixels they leave
    // the same again, which are copied instead of drawn (a repaint lays the felt over the
    // table, then every part as it was).
    std::vector<uint32_t> before, after;
    bool kept = false; // whether before and after hold the last drawing
    // Set where `before` held nothing but the tiling of this felt: blocks that hold that
    // tiling now hold what it held there, and need no comparing.
    const CachedPicture* before_felt = nullptr;
    int before_period = 0;
  };
  std::unordered_map<int, Group> groups;
  bool recording = false;
  bool repainting = false;
  int group_key = 0, group_depth = 0;
  std::vector<Op> pending;
  std::vector<Rect> pending_boxes;

  // Adds a changed rectangle (clipped to the image) to `dirty` and bumps the generation.
  void changed(int x1, int y1, int x2, int y2);
  // Whether nothing has changed any pixel of `r` since generation `gen` (blocks, so a change
  // next to `r` may count too).
  bool untouched_since(const Rect& r, uint64_t gen) const;
  void reset_cells();
  // The drawing calls themselves, as recorded or drawn at once.
  void run(const Op& op);
  void note(Op op, Rect box);
  // Draws what the open group noted and ends it without keeping it.
  void settle();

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
