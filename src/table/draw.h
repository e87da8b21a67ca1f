// The drawing layer: pictures by id, the felt, cards, texts, digit strips.
// Coordinates are those of the 800 x 592 layout; a game's entry moves them for its own layout.
#pragma once
#include <string>
#include <vector>

struct GameState;

void draw_picture(GameState& game, int id, int x, int y, int extra);
// The shell's full redraw, which a game's drawing may ask for (the bet bar's first drawing in a
// betting round, a resize of the window).
void set_redraw_handler(void (*redraw)(GameState& game));
void redraw_whole_table(GameState& game);
// A picture file drawn whole at (x, y), or only its top `rows` rows of `width`.
void blit_picture(GameState& game, const std::string& file, int x, int y);
void blit_picture_rows(GameState& game, const std::string& file, int x, int y, int width, int rows);
void draw_game_picture(GameState& game, int code, int x, int y);
// The card games' speed marker (game picture 737) and the marker of the play mode.
void draw_card_game_marks(GameState& game, int speed_x, int speed_y, int mode_x, int mode_y);
// The face picture of a 32-card code 701..732 (suit x 8 + rank from the seven up), with the
// ten after the king or in its natural place.
int card32_face(int code, bool ten_after_king);
void draw_card(GameState& game, int x, int y, int card);
void erase_rect(GameState& game, int y1, int y2, int x1, int x2);
void draw_text(GameState& game, int x, int y, const char* text, int colour, int size_step,
               int font);
void draw_number(GameState& game, int value, int strip, int x, int y, int step);
// The form's pen colour by its code (TForm1::setcolor) and a line with it (TForm1::line_), for
// game code that may not see the form.
void set_pen(GameState& game, int code);
void draw_line(GameState& game, int x1, int y1, int x2, int y2);

// The file of a picture id in the current game, or empty when the id has none.
std::string picture_file(const GameState& game, int id, int extra);
// Width of one cell of a strip picture (771..778, 7720); 0 for any other id.
int strip_cell_width(const GameState& game, int id);

// The colour of a text colour code.
struct TextColour {
  int r, g, b;
};
TextColour text_colour(int code);
// Red words on the cream plates and white patches: maroon, since pure red reads poorly on them.
inline constexpr int kRedOnLight = 1;
// Red words on a dark panel: a light red.
inline constexpr int kRedOnDark = 16;
// Words written straight on the card games' felt: white, which stands out from it the most.
inline constexpr int kTextOnFelt = 17;

// What the drawing layer put on the canvas, one entry per picture drawn whole, per rectangle
// copied from a picture (strip cells, felt pieces, the speed gauge) and per text. Entries are
// logged whether or not the file could be read, so that placement can be checked without
// the artwork.
struct DrawCall {
  enum Kind { Picture, Copy, Text } kind = Picture;
  std::string what;                 // the picture file, or the text written
  int x = 0, y = 0;                 // where it went on the canvas
  int sx = 0, sy = 0, w = 0, h = 0; // Copy: the part of the picture copied
  int colour = 0, points = 0;       // Text: the colour code and the point size
  std::string face;                 // Text: the font face in use

  static DrawCall picture(std::string file, int x, int y);
  static DrawCall copy(std::string file, int sx, int sy, int w, int h, int x, int y);
  static DrawCall text_call(std::string text, int x, int y, int colour, int points,
                            std::string face);
};
// Starts (or, with nullptr, stops) logging into `log`.
void set_draw_log(std::vector<DrawCall>* log);

// A missing or unreadable picture is reported once per file per run; this forgets the files
// already reported.
void forget_missing_pictures();
