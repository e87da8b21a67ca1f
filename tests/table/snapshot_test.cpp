// Test scenes drawn with the generated artwork, written to build/snapshots/ for review.
#include <filesystem>

#include "table/services.h"
#include "table_fixture.h"

namespace {

// Draws two crowded scenes through the ordinary drawing calls and saves each as a picture to be
// looked at. The base SetUp must run first, as it prepares the table; without the generated
// artwork the test is then skipped, not failed. No pixels are asserted here: a scene fails if
// drawing raised a message box, and the poker scene also if its track bar is hidden.
class SnapshotTest : public TableTest {
protected:
  void SetUp() override {
    TableTest::SetUp();
    if (!std::filesystem::exists(std::string(KV_ASSET_DIR) + "/fon.bmp"))
      GTEST_SKIP() << "the generated pictures are not there";
  }
};

TEST_F(SnapshotTest, TrickTableScene) {
  GameState& g = game();
  g.game_id = GAME_BEZIQUE;
  g.game_speed = 24;
  erase_rect(g, 0, 593, 0, 800);
  // Both decks: the 52 poker faces, then the back and the 32 cards of the trick games.
  for (int i = 0; i < 26; ++i) draw_picture(g, i, 8 + 28 * i, 8, 0);
  for (int i = 0; i < 26; ++i) draw_picture(g, 26 + i, 8 + 28 * i, 110, 0);
  // The 33 pictures overlap at 22 pixels apart, so the last starts at x = 18 + 22 * 32 = 722.
  for (int c = 0; c <= 32; ++c) draw_card(g, 18 + 22 * c, 212, c);
  // Buttons and plates.
  draw_picture(g, 56, 8, 318, 0);
  draw_picture(g, 55, 140, 318, 0);
  draw_picture(g, 57, 272, 318, 0);
  draw_picture(g, 699, 404, 318, 0);
  draw_picture(g, 697, 404, 356, 0);
  draw_game_picture(g, 736, 500, 318);
  for (int s = 1; s <= 4; ++s) draw_game_picture(g, s, 560 + 34 * (s - 1), 360);
  draw_game_picture(g, 10, 560, 396);
  draw_game_picture(g, 105, 410, 392);
  draw_game_picture(g, 742, 620, 318);
  draw_picture(g, 747, 0, 0, 0);
  // Strips: digits, labels and hand names.
  draw_number(g, 1234567, 771, 10, 400, 7);
  draw_number(g, 8901234, 772, 10, 416, 7);
  draw_number(g, 567890, 773, 10, 432, 12);
  draw_number(g, 2024, 7720, 10, 454, 7);
  // Each loop walks the cells of one strip, spaced so that neighbouring labels can be compared.
  for (int c = 0; c < 6; ++c) draw_number(g, c, 775, 100 + 38 * c, 400, 0);
  for (int c = 0; c < 7; ++c) draw_number(g, c, 776, 100 + 38 * c, 418, 0);
  for (int c = 0; c < 4; ++c) draw_number(g, c, 778, 100 + 102 * c, 436, 0);
  draw_text(g, 420, 455, "Times New Roman, yellow", 14, -1, 2);
  draw_text(g, 420, 470, "MS Serif, money green", 7, -5, 1);
  g.play_mode = MODE_TRUE;
  form().nadp(11);
  form().setcolor(13);
  form().line_(330, 490, 790, 490);
  hg.snapshot("table_trick_scene", 800, 592);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(platform().boxes.empty()) << platform().boxes.front().text;
}

TEST_F(SnapshotTest, PokerWidgetsScene) {
  open_holdem_hand();
  GameState& g = game();
  g.game_speed = 24;
  large_layout();
  form().set_bounds(0, 0, 1016, 808);
  // Added to the dealt hand's cash, from nothing for seat 0 to 900 for seat 9, so the seats
  // differ.
  for (int s = 0; s < 10; ++s) g.cash[s] += 100 * s;
  g.round_bets[9] = 40;
  erase_rect(g, 0, 581, 0, 796);
  draw_picture(g, 766, 0, 178, 0);
  draw_picture(g, 753, 56, 200, 0);
  draw_number(g, 1240, 773, 60, 220, 10);
  // Steps of 11 wrapped at 52 give five different faces: 12, 23, 34, 45 and 4.
  for (int s = 0; s < 5; ++s) draw_picture(g, (12 + 11 * s) % 52, 560 + 75 * s, 40, 0);
  draw_picture(g, 770, 151, 176, 0);
  // Six copies, each 2 pixels lower than the last, differ in the final argument, so later ones are
  // drawn over earlier ones.
  for (int j = 0; j < 6; ++j) draw_picture(g, 748, 150, 190 + 2 * j, j);
  draw_picture(g, 747, 0, 0, 0);
  draw_picture(g, 110, 750, 400, 0);
  hg.snapshot("table_poker_widgets", 1000, 750);
  EXPECT_TRUE(form().TrackBar1->visible());
  EXPECT_TRUE(platform().boxes.empty()) << platform().boxes.front().text;
}

} // namespace
