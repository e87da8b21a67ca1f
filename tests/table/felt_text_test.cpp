// The felt, the speed gauge, digit strips, texts, pen colours and lines.
#include <algorithm>

#include "table_fixture.h"

namespace {

// One copy of felt: where it lands, where in the tile it starts, and its size. Comparing whole
// pieces checks the source offset along with the place.
struct Piece {
  int x, y, sx, sy, w, h;
  bool operator==(const Piece&) const = default;
};

// Keeps the order of the log, which the tests rely on when they index single pieces.
std::vector<Piece> felt_pieces(const std::vector<DrawCall>& log) {
  std::vector<Piece> out;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Copy && c.what == "fon.bmp")
      out.push_back({c.x, c.y, c.sx, c.sy, c.w, c.h});
  return out;
}

// The arguments are rows first, then columns, with the far ends exclusive. Rows 483 to 529 split
// at 500 and columns 1 to 318 split at each multiple of 50, so 2 rows of 7 pieces make 14. The
// pieces come row by row, which puts the first of the lower row at index 7. Source offsets are the
// position modulo 50: 483 gives 33, leaving 17 rows up to the line.
TEST_F(TableTest, EraseCutsThePromptBandAlongTheGrid) {
  erase_rect(game(), 483, 530, 1, 319);
  std::vector<Piece> pieces = felt_pieces(log);
  ASSERT_EQ(pieces.size(), 14u);
  EXPECT_EQ(pieces.front(), (Piece{1, 483, 1, 33, 49, 17}));
  EXPECT_EQ(pieces[1], (Piece{50, 483, 0, 33, 50, 17}));
  EXPECT_EQ(pieces[7], (Piece{1, 500, 1, 0, 49, 30})); // down to row 529
  EXPECT_EQ(pieces.back(), (Piece{300, 500, 0, 0, 19, 30}));
  EXPECT_EQ(game().aux_code, 1);
}

// Each expected piece again starts in the tile at its own position modulo 50. Columns 149 to 150
// straddle a grid line, so they need two pieces one pixel wide, from tile columns 49 and 0. Equal
// top and bottom rows draw nothing.
TEST_F(TableTest, EraseEdgeCases) {
  struct Case {
    int y1, y2, x1, x2;
    std::vector<Piece> pieces;
  } cases[] = {
      {0, 100, 0, 900, {}},                                                // beyond the small table
      {0, 51, 100, 150, {{100, 0, 0, 0, 50, 50}, {100, 50, 0, 0, 50, 1}}}, // crosses a grid line
      {10, 11, 10, 20, {{10, 10, 10, 10, 10, 1}}},                         // one row high
      {60, 62, 149, 151, {{149, 60, 49, 10, 1, 2}, {150, 60, 0, 10, 1, 2}}},
      {40, 40, 0, 10, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    erase_rect(game(), c.y1, c.y2, c.x1, c.x2);
    EXPECT_EQ(felt_pieces(log), c.pieces) << c.y1 << " " << c.y2 << " " << c.x1 << " " << c.x2;
  }
}

// Both far limits are 150 here, one passed in aux_code and one as the last argument. The piece is
// 150 - 120 = 30 wide and 150 - 100 = 50 high, and starts at tile column 120 % 50 = 20.
TEST_F(TableTest, FeltPieceCopiesItsPartOfTheTile) {
  game().aux_code = 150;
  draw_picture(game(), 779, 120, 100, 150);
  EXPECT_EQ(felt_pieces(log), (std::vector<Piece>{{120, 100, 20, 0, 30, 50}}));
}

// The tile gets a different colour pattern per pixel, so a piece copied from the wrong offset
// shows up. Steps of 7 and 11 do not divide 50, so the samples fall on changing places within the
// tile. Row and column 300 must keep the background, since the limits are exclusive.
TEST_F(TableTest, FeltStaysContinuousAcrossTheTable) {
  use_own_pictures();
  write_bmp(own_picture("fon.bmp"), 50, 50, coded);
  erase_rect(game(), 0, 300, 0, 300);
  for (int y = 0; y < 300; y += 7)
    for (int x = 0; x < 300; x += 11) {
      plat::Color want = coded(x % 50, y % 50);
      ASSERT_EQ(canvas().pixel(x, y), want) << x << "," << y;
    }
  EXPECT_EQ(canvas().pixel(10, 300), (plat::Color{0, 128, 0}));
  EXPECT_EQ(canvas().pixel(300, 10), (plat::Color{0, 128, 0}));
}

// Erasing takes small-table coordinates and has to felt the area where the large layout puts it.
// The first case moves by 200 and 70, the second by 100 and 70, and the one at row 292 by 200 and
// 145. The one at row 400 only goes down by 145. The whole table grows from 796 by 581 to 996 by
// 726.
TEST_F(TableTest, EraseFollowsThePokerBands) {
  game().game_id = GAME_HOLDEM;
  large_layout();
  struct Case {
    int y1, y2, x1, x2;
    int left, top, right, bottom; // the felted area, bottom and right exclusive
  } cases[] = {
      {200, 250, 500, 600, 700, 270, 800, 320}, {200, 250, 300, 400, 400, 270, 500, 320},
      {180, 200, 300, 400, 300, 180, 400, 200}, // row 180 keeps its place
      {292, 300, 500, 600, 700, 437, 800, 445}, {400, 450, 500, 600, 500, 545, 600, 595},
      {0, 581, 0, 796, 0, 0, 996, 726}, // the whole table, as far as the back buffer goes
  };
  // Taken by value because the expected right and bottom are cut to the canvas size here.
  for (Case c : cases) {
    c.right = std::min(c.right, canvas().width());
    c.bottom = std::min(c.bottom, canvas().height());
    log.clear();
    erase_rect(game(), c.y1, c.y2, c.x1, c.x2);
    std::vector<Piece> pieces = felt_pieces(log);
    ASSERT_FALSE(pieces.empty());
    // The bounds start inside out, so the first piece replaces all four.
    int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
    long long area = 0;
    for (const Piece& p : pieces) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x + p.w);
      bottom = std::max(bottom, p.y + p.h);
      area += static_cast<long long>(p.w) * p.h;
      // The last pixel is x + w - 1: a piece at 149 that is 1 wide stays in column 2, while 2 wide
      // would reach column 3.
      EXPECT_EQ(p.x / 50, (p.x + p.w - 1) / 50); // no piece crosses a grid line
      EXPECT_EQ(p.y / 50, (p.y + p.h - 1) / 50);
    }
    EXPECT_EQ(left, c.left) << c.y1;
    EXPECT_EQ(top, c.top) << c.y1;
    EXPECT_EQ(right, c.right) << c.y1;
    EXPECT_EQ(bottom, c.bottom) << c.y1;
    // The outer bounds alone would miss a hole or a piece drawn twice; either one changes the
    // summed area.
    EXPECT_EQ(area, static_cast<long long>(c.right - c.left) * (c.bottom - c.top));
  }
}

// Once the hand is over, these three row ranges are left alone. The match is on the exact rows:
// starting at 170 instead of 169 erases as usual.
TEST_F(TableTest, FinishedHandKeepsItsShowdownAreas) {
  game().game_id = GAME_OMAHA;
  game().hand_over = 1;
  erase_rect(game(), 169, 372, 10, 100);
  erase_rect(game(), 180, 241, 10, 100);
  erase_rect(game(), 292, 356, 10, 100);
  EXPECT_TRUE(log.empty());
  erase_rect(game(), 170, 372, 10, 100);
  EXPECT_FALSE(log.empty());
}

// With the slider up under structure 3, an erase over its area must neither draw nor hide it. The
// steps build on each other: the forced erase in the middle takes the slider down and clears its
// flag.
TEST_F(TableTest, SliderAreaIsKeptWhileTheHumanCanBet) {
  GameState& g = game();
  g.game_id = GAME_HOLDEM;
  g.bet_structure = 3;
  g.bet_slider_on = 1;
  form().TrackBar1->show();
  erase_rect(g, 160, 370, 150, 420);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(form().TrackBar1->visible());

  // The request is used up by the one erase: aux_code is back at 1 afterwards. The slider is
  // hidden and also parked 25 pixels above the form's height.
  g.aux_code = 21; // the caller asks for the area whatever the state
  erase_rect(g, 160, 370, 150, 420);
  EXPECT_FALSE(log.empty());
  EXPECT_FALSE(form().TrackBar1->visible());
  EXPECT_EQ(form().TrackBar1->top(), form().height() - 25);
  EXPECT_EQ(g.bet_slider_on, 0);
  EXPECT_EQ(g.bar_redraw_mark, 75);
  EXPECT_EQ(g.aux_code, 1);

  log.clear();
  g.bet_structure = 1; // under Limit the slider never holds the area
  erase_rect(g, 160, 370, 150, 420);
  EXPECT_FALSE(log.empty());
}

// A button on screen is remembered by its id, and 999 is what remains once it is erased. The first
// erase starts inside the button's area and so keeps the id; the second reaches past it on all
// sides. The flag for picture 766 is separate from the id and is cleared by an erase of its own
// area.
TEST_F(TableTest, ErasingAButtonForgetsIt) {
  GameState& g = game();
  g.game_id = GAME_HOLDEM;
  g.shown_button = 770;
  erase_rect(g, 181, 381, 151, 451); // shares the top edge: not covered
  EXPECT_EQ(g.shown_button, 770);
  erase_rect(g, 150, 400, 140, 460);
  EXPECT_EQ(g.shown_button, 999);
  g.shown_button = 762;
  erase_rect(g, 250, 335, 230, 406);
  EXPECT_EQ(g.shown_button, 999);
  g.pic766_upper_on_screen = 1;
  erase_rect(g, 170, 260, 0, 150);
  EXPECT_EQ(g.pic766_upper_on_screen, 0);
}

// The erase asks for columns 0 to 99, yet on a form 1100 wide the felt must reach column 170,
// which is 70 further.
TEST_F(TableTest, WideFormStretchesAnEraseFromTheOrigin) {
  game().layout_dx = 100;
  form().set_width(1100);
  erase_rect(game(), 0, 51, 0, 100);
  int right = 0;
  for (const Piece& p : felt_pieces(log)) right = std::max(right, p.x + p.w);
  EXPECT_EQ(right, 170);
}

// The expected bar: left edge, top row and height, for a game and its speed setting.
struct GaugeCase {
  int game_id, speed;
  int left, top, height;
};

// Within a game the foot stays at a base row plus 102, and only the top moves. For Gin at speed 10
// the height is 20, so the top is 359 + 102 - 20 = 359 + 82. At speed 500 the bar has its full
// height of 102 and the top is the base row itself. Sums such as 322 + 145 keep the large-layout
// shift apart from the base.
TEST_F(TableTest, SpeedGaugeGrowsUpwardFromItsFixedFoot) {
  const GaugeCase cases[] = {
      {GAME_GIN, 10, 738, 359 + 82, 20},      {GAME_PIQUET, 1, 660, 354 + 95, 7},
      {GAME_BEZIQUE, 500, 634, 354, 102},     {GAME_BELA, 14, 554, 358 + 77, 25},
      {GAME_HOLDEM, 500, 959, 543, 102},      {GAME_DRAW, 10, 959, 322 + 145 + 82, 20},
      {GAME_THOUSAND, 24, 553, 358 + 64, 38},
  };
  large_layout();
  for (const GaugeCase& c : cases) {
    log.clear();
    game().game_id = c.game_id;
    game().game_speed = c.speed;
    draw_picture(game(), 747, 0, 0, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "lin.bmp");
    EXPECT_EQ(log[0].x, c.left) << c.game_id;
    EXPECT_EQ(log[0].y, c.top) << c.game_id << " speed " << c.speed;
    EXPECT_EQ(log[0].h, c.height) << c.game_id << " speed " << c.speed;
    EXPECT_EQ(log[0].y + log[0].h, c.top + c.height);
  }
  // Without a game there is no place for the gauge, so nothing may be drawn.
  game().game_id = GAME_NONE;
  log.clear();
  draw_picture(game(), 747, 0, 0, 0);
  EXPECT_TRUE(log.empty());
}

// Where a digit lands and the column of the strip it is taken from.
struct Cell {
  int x, sx;
  bool operator==(const Cell&) const = default;
};

// Takes every call in the log, so the log must be cleared before the number is drawn.
std::vector<Cell> cells(const std::vector<DrawCall>& log) {
  std::vector<Cell> out;
  for (const DrawCall& c : log) out.push_back({c.x, c.sx});
  return out;
}

// A digit's source column is the digit times the cell width of its strip, and the target moves on
// by the step. For 105 on strip 771 with cells 6 wide, the sources are 6, 0 and 30, and the
// targets 10, 17 and 24. The inner zero is drawn, while the values 0 and -5 draw nothing at all.
// Id 770 is not a digit strip, so it gives no cells either.
TEST_F(TableTest, NumbersDrawDigitByDigit) {
  struct Case {
    int value, strip, step;
    std::vector<Cell> want;
  } cases[] = {
      {105, 771, 7, {{10, 6}, {17, 0}, {24, 30}}},
      {0, 771, 7, {}},
      {-5, 772, 7, {}},
      {7, 773, 12, {{10, 84}}},
      {3, 776, 37, {{10, 111}}},
      {2, 778, 0, {{10, 200}}},
      {12345678,
       7720,
       6,
       {{10, 6}, {16, 12}, {22, 18}, {28, 24}, {34, 30}, {40, 36}, {46, 42}, {52, 48}}},
      {5, 770, 6, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    draw_number(game(), c.value, c.strip, 10, 20, c.step);
    EXPECT_EQ(cells(log), c.want) << c.value << " on " << c.strip;
    EXPECT_EQ(game().aux_code, 1);
  }
}

TEST_F(TableTest, StripCellsAreCopiedWholeAndClipped) {
  use_own_pictures();
  // Cell 9 of the digit strip is teal: copies keep it, unlike pictures drawn whole.
  write_bmp(own_picture("digits.bmp"), 60, 11,
            [](int x, int y) { return x >= 54 ? plat::kTeal : coded(x, y); });
  // For a strip, aux_code picks the cell: 9 starts at column 54 and covers 6 by 11 pixels, so
  // (105, 110) is its last pixel and column 106 stays felt green.
  game().aux_code = 9;
  draw_picture(game(), 771, 100, 100, 0);
  EXPECT_EQ(canvas().pixel(100, 100), plat::kTeal);
  EXPECT_EQ(canvas().pixel(105, 110), plat::kTeal);
  EXPECT_EQ(canvas().pixel(106, 100), (plat::Color{0, 128, 0}));
  // The strip is 60 wide, so cell 10 starts just past its end. For 1 << 30 the product with 6 does
  // not fit a 32-bit int, so a wrapped offset could land back inside the strip.
  for (int cell : {10, 500, -1, 1 << 30}) {
    game().aux_code = cell;
    draw_picture(game(), 771, 200, 100, 0);
  }
  // Looks one cell to either side of the target as well, where a badly clipped copy might spill. A
  // cell out of range is also not to be reported as a missing picture.
  for (int x = 194; x < 212; ++x) EXPECT_EQ(canvas().pixel(x, 105), (plat::Color{0, 128, 0}));
  EXPECT_TRUE(platform().boxes.empty());
}

// The left half of the file is teal and must let the background through: (102, 103) is file column
// 2, while (107, 103) is column 7 and is painted.
TEST_F(TableTest, PicturesLeaveTealOut) {
  use_own_pictures();
  write_bmp(own_picture("shar.bmp"), 10, 10,
            [](int x, int y) { return x < 5 ? plat::kTeal : coded(x, y); });
  draw_picture(game(), 53, 100, 100, 0);
  EXPECT_EQ(canvas().pixel(102, 103), (plat::Color{0, 128, 0}));
  EXPECT_EQ(canvas().pixel(107, 103), coded(7, 3));
}

// Pictures are made before the program starts: each file is read once, not checked at every
// draw, so a file changed afterwards shows as it was first read.
TEST_F(TableTest, PicturesAreReadOncePerRun) {
  use_own_pictures();
  write_bmp(own_picture("shar.bmp"), 10, 10, coded);
  draw_picture(game(), 53, 100, 100, 0);
  write_bmp(own_picture("shar.bmp"), 10, 10, [](int, int) { return plat::Color{1, 2, 3}; });
  draw_picture(game(), 53, 200, 100, 0);
  // Column 207 is file column 7 of the second drawing, so it would show the new plain colour if
  // the file had been read again.
  EXPECT_EQ(canvas().pixel(207, 103), coded(7, 3));
}

// The picture folder is switched and left empty, so every file is missing. Id 53 is drawn twice
// but gives one box, and ids 54 and 771 give one each, which makes 3. All 4 drawings are still
// logged, so the log holds what was asked for and not what reached the canvas.
TEST_F(TableTest, MissingPictureIsReportedOnceAndDrawingGoesOn) {
  use_own_pictures();
  draw_picture(game(), 53, 10, 10, 0);
  draw_picture(game(), 53, 30, 10, 0);
  draw_picture(game(), 54, 10, 10, 0);
  game().aux_code = 2;
  draw_picture(game(), 771, 10, 10, 0);
  ASSERT_EQ(platform().boxes.size(), 3u);
  EXPECT_NE(platform().boxes[0].text.find("shar.bmp"), std::string::npos);
  EXPECT_EQ(platform().boxes[0].caption, "Error");
  EXPECT_NE(platform().boxes[1].text.find("noshar.bmp"), std::string::npos);
  EXPECT_NE(platform().boxes[2].text.find("digits.bmp"), std::string::npos);
  EXPECT_EQ(log.size(), 4u);
}

// A text position as asked and as logged; large chooses between the offsets of the large layout
// and zero.
struct TextCase {
  int game_id;
  bool large;
  int overlay;
  int x, y;
  int want_x, want_y;
};

// The offsets are 100 across, 70 down and 145 down for the lower part. In Hold'em (500, 200) moves
// by two across offsets and 70 down, while (300, 400) only drops by 145. With overlay page 5 that
// same point moves by plain 100 and 70. Bela and Terts shift (41, 494) by 3 right and 3 up in
// either layout, and Gin's text stays where it was asked for.
TEST_F(TableTest, TextsFollowTheBands) {
  const TextCase cases[] = {
      {GAME_HOLDEM, true, 0, 500, 200, 700, 270},  {GAME_HOLDEM, true, 0, 500, 54, 500, 54},
      {GAME_HOLDEM, true, 0, 300, 90, 300, 235},   {GAME_HOLDEM, true, 0, 300, 400, 300, 545},
      {GAME_HOLDEM, true, 0, 100, 200, 200, 270},  {GAME_HOLDEM, true, 0, 90, 200, 90, 270},
      {GAME_HOLDEM, true, 0, 745, 100, 757, 100}, // pushed back inside the form
      {GAME_OMAHA, true, 0, 300, 581, 300, 581},  // the bottom status line stays
      {GAME_OMAHA, true, 0, 745, 380, 745, 525},  // a fixed row keeps its x
      {GAME_DRAW, true, 0, 700, 100, 757, 100},    {GAME_HOLDEM, true, 5, 300, 400, 400, 470},
      {GAME_HOLDEM, false, 0, 500, 200, 500, 200}, {GAME_BELA, false, 0, 41, 494, 44, 491},
      {GAME_TERTS, true, 0, 41, 494, 44, 491},     {GAME_GIN, true, 0, 500, 200, 500, 200},
  };
  for (const TextCase& c : cases) {
    log.clear();
    game().game_id = c.game_id;
    game().overlay_page = c.overlay;
    game().layout_dx = c.large ? 100 : 0;
    game().layout_dy = c.large ? 70 : 0;
    game().layout_dy_low = c.large ? 145 : 0;
    draw_text(game(), c.x, c.y, "x", 7, -7, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].x, c.want_x) << c.game_id << " at " << c.x << "," << c.y;
    EXPECT_EQ(log[0].y, c.want_y) << c.game_id << " at " << c.x << "," << c.y;
  }
}

// The line sits 69 above the form's height, at row 739, and is drawn 3 lower, at 742.
TEST_F(TableTest, BottomStatusLineDropsOnAWideForm) {
  game().game_id = GAME_HOLDEM;
  form().set_bounds(0, 0, 1016, 808);
  draw_text(game(), 300, 808 - 69, "status", 7, -7, 1);
  EXPECT_EQ(log[0].y, 808 - 69 + 3);
}

// A colour code as high as 99 must still give a colour. Negative sizes are codes and not points:
// -1 comes out as 14 points and -7 as 8.
TEST_F(TableTest, TextColoursSizesAndFaces) {
  EXPECT_EQ(text_colour(7).g, 220);
  EXPECT_EQ(text_colour(99).r, 192);
  EXPECT_EQ(text_colour(6).r, 128);
  EXPECT_EQ(text_colour(14).g, 255);
  draw_text(game(), 10, 10, "a", 7, -1, 2);
  draw_text(game(), 10, 10, "b", 4, -7, 0);
  draw_text(game(), 10, 10, "c", 0, -3, 1);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].face, "Times New Roman");
  EXPECT_EQ(log[0].points, 14);
  EXPECT_EQ(log[1].face, "Times New Roman");
  EXPECT_EQ(log[1].points, 8);
  EXPECT_EQ(log[2].face, "MS Serif");
}

// The scan starts 10 pixels above and left of the corner to catch spill. Every pixel that is not
// background counts as spill there, but only strong red counts as text, so softened glyph edges do
// no harm. The count is a lower bound because glyph shapes depend on the font.
TEST_F(TableTest, TextIsPaintedBelowAndRightOfItsCorner) {
  draw_text(game(), 100, 100, "WWW", 4, 5, 2);
  int red = 0, outside = 0;
  for (int y = 90; y < 140; ++y)
    for (int x = 90; x < 200; ++x) {
      plat::Color c = canvas().pixel(x, y);
      if (c == plat::Color{0, 128, 0}) continue;
      if (x < 100 || y < 100) ++outside;
      if (c.r > 200 && c.g < 60) ++red;
    }
  EXPECT_GT(red, 20);
  EXPECT_EQ(outside, 0);
}

// Codes 16 and -1 are out of range and must leave the pen as it was. The pen has its own palette:
// code 7 has green 251 here, but 220 as a text colour.
TEST_F(TableTest, PenColoursAndLines) {
  form().setcolor(12);
  EXPECT_EQ(canvas().pen_color(), (plat::Color{255, 0, 0}));
  form().setcolor(16);
  form().setcolor(-1);
  EXPECT_EQ(canvas().pen_color(), (plat::Color{255, 0, 0}));
  form().setcolor(7);
  EXPECT_EQ(canvas().pen_color(), (plat::Color{255, 251, 240}));
  form().setcolor(10);
  EXPECT_EQ(canvas().pen_color(), (plat::Color{0, 128, 0}));

  form().setcolor(14);
  form().line_(10, 10, 20, 10);
  EXPECT_EQ(canvas().pixel(10, 10), (plat::Color{255, 255, 0}));
  EXPECT_EQ(canvas().pixel(19, 10), (plat::Color{255, 255, 0}));
  EXPECT_EQ(canvas().pixel(20, 10), (plat::Color{0, 128, 0})); // the end point stays

  // Lines follow the overlay page's shift too: (10, 30) lands at (110, 100), and the pen still has
  // colour 14 from above.
  large_layout();
  game().overlay_page = 5;
  form().line_(10, 30, 10, 40);
  EXPECT_EQ(canvas().pixel(110, 100), (plat::Color{255, 255, 0}));
  EXPECT_EQ(canvas().pixel(10, 30), (plat::Color{0, 128, 0}));
}

} // namespace
