// The form's back buffer: a persistent raster image that the window shows.
// Game code draws here through the drawing layer; nothing here knows about games.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

// The transparent colour of every picture file.
inline constexpr Color kTeal{0, 128, 128};

// A rectangle of the canvas, [x1, x2) x [y1, y2).
struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool empty() const { return x2 <= x1 || y2 <= y1; }
  long area() const { return empty() ? 0 : long(x2 - x1) * (y2 - y1); }
  bool operator==(const Rect&) const = default;
};

struct CanvasImpl;    // lives in the platform layer's sources only
struct CachedPicture; // a decoded picture file, read once per run

class Canvas {
public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const;
  int height() const;
  // Grows the buffer (keeping its contents) when the form gets larger.
  void ensure_size(int width, int height);

  // Where picture files are read from (the program's working folder by default).
  void set_picture_dir(const std::string& dir);
  const std::string& picture_dir() const;

  // Picture files are made before the program starts and do not change while it runs, so each
  // is read once; a missing or unreadable file is remembered as such (null) until the picture
  // folder changes.
  const CachedPicture* picture(const std::string& file);
  static int width(const CachedPicture& pic);
  static int height(const CachedPicture& pic);

  // Size of a picture file, or false when it cannot be read.
  bool picture_size(const std::string& file, int& w, int& h);
  // Draws a .bmp at (x, y) leaving out teal pixels. False when the file is missing or unreadable.
  bool draw_picture(const std::string& file, int x, int y);
  // Copies the rectangle (sx, sy, w, h) of a picture to (dx, dy), unscaled and opaque;
  // the part outside the picture is clipped.
  bool copy_picture_rect(const std::string& file, int sx, int sy, int w, int h, int dx, int dy);
  void copy_picture_rect(const CachedPicture& pic, int sx, int sy, int w, int h, int dx, int dy);
  // Covers [x1, x2) x [y1, y2) with the picture's top-left `period` x `period` block repeated
  // on a grid of that size from the canvas origin, so that neighbouring fills join seamlessly.
  void tile_picture(const CachedPicture& pic, int period, int x1, int y1, int x2, int y2);

  // Text at its top-left corner on a transparent background.
  void set_font_face(const std::string& face); // "MS Serif", "Times New Roman", "Arial", ...
  const std::string& font_face() const;
  void set_font_color(Color c);
  void set_font_points(int points);
  void set_font_style(bool bold, bool italic, bool underline);
  void text_out(int x, int y, const std::string& text);
  int text_width(const std::string& text);

  void set_pen_color(Color c);
  Color pen_color() const;
  void move_to(int x, int y);
  // Draws from the current position to (x, y); the end point itself is not painted.
  void line_to(int x, int y);

  void set_brush_color(Color c);
  void fill_rect(int x1, int y1, int x2, int y2); // x2, y2 exclusive

  Color pixel(int x, int y) const;
  bool save_png(const std::string& path) const;

  // A step that draws the same things again and again: between begin_group(key) and
  // end_group() the drawing calls are only noted, and end_group() draws them unless the same
  // calls, drawn at the end of the last group of that key, are still on the canvas as they
  // left it (nothing has drawn over them since). Drawing them again would change no pixel,
  // or only make anti-aliased letters bolder than a repaint leaves them. Where something drew
  // over them and the same calls come again over the very pixels they were drawn over last
  // (a repaint), what they left then is copied back. A group inside a group is part of the
  // outer one; reading the canvas (pixel, impl) draws an open group.
  void begin_group(int key);
  void end_group();
  // While the window's repaint draws, the groups keep what they are drawn over and what they
  // leave, for the next repaint to copy back (play seldom draws the same again over the same).
  void set_repainting(bool on);

  // For the platform backends: a version counter bumped by every change.
  uint64_t generation() const;
  // The parts of the canvas changed since they were last taken: a few rectangles that cover
  // every change (a screen shows the canvas by copying only these). take_dirty() hands them
  // over and starts a new set; mark_dirty() adds a change made to the image directly.
  const std::vector<Rect>& dirty() const;
  std::vector<Rect> take_dirty();
  void mark_dirty(int x1, int y1, int x2, int y2);
  CanvasImpl& impl();

private:
  std::unique_ptr<CanvasImpl> d_;
};

} // namespace plat
