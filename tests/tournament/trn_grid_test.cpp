// The lobby grid's controls as the lobby lays them out for the tournament's start.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "headless_fixture.h"
#include "platform/controls.h"
#include "tournament/tournament.h"

namespace {

// Starts a tournament of one kind on a headless form, lays out its lobby grid once, and reads back
// which controls show and where. The expected places are rebuilt from the grid's own column and
// row helpers, so the tests pin the offsets added to a pitch, not the pitch itself.
class TrnGridTest : public ::testing::Test {
protected:
  // The setup and layout calls are not passed the kind, so it is applied to the game state first.
  void start(int kind) {
    GameState& g = hg.game();
    startup_sequence(g);
    trn_apply_kind(g, kind);
    trn_setup(g);
    trn_lay_out_grid(g);
  }
  HeadlessGame hg;
};

TEST_F(TrnGridTest, HeadsUpShootoutShowsEveryEntrantButNoTableFrames) {
  start(6); // 32 tables of 2
  GameState& g = hg.game();
  for (int k = 0; k < 18; ++k) {
    EXPECT_FALSE(g.trn_table_shapes[k]->visible()) << k;
    EXPECT_FALSE(g.trn_number_labels[k]->visible()) << k;
    EXPECT_FALSE(g.trn_header_labels[k]->visible()) << k;
  }
  // 32 tables of 2 fill entrants 0 to 63; labels from 64 up stay hidden.
  for (int e = 0; e < 108; ++e) {
    EXPECT_EQ(g.trn_name_labels[e]->visible(), e < 64) << e;
    EXPECT_EQ(g.trn_chip_labels[e]->visible(), e < 64) << e;
  }
  // Entrant 63 sits at table 31, seat 1: column 31 mod 4, row 31 / 4.
  const TrnGrid grid = trn_grid_columns(32, hg.form().width());
  const int offset = hg.form().width() > 899 ? 50 : 0;
  const int r = trn_grid_row_pitch(g, 32, 2, grid.columns);
  EXPECT_EQ(g.trn_name_labels[63]->left(), (31 % 4 + 1) * grid.pitch + offset + 183);
  EXPECT_EQ(g.trn_chip_labels[63]->left(), (31 % 4 + 1) * grid.pitch + offset + 239);
  // Row 7 gives 8 * r + 33.
  EXPECT_EQ(g.trn_name_labels[63]->top(), (31 / 4 + 1) * r - 28 + 15 + 46);
}

TEST_F(TrnGridTest, TablesOfNineGetFramesOfTheirHeight) {
  start(5); // 12 tables of 9
  GameState& g = hg.game();
  const int c = trn_grid_frame(g, 9);
  for (int k = 0; k < 18; ++k) {
    EXPECT_EQ(g.trn_table_shapes[k]->visible(), k < 12) << k;
    EXPECT_EQ(g.trn_header_labels[k]->visible(), k < 12) << k;
  }
  EXPECT_EQ(g.trn_table_shapes[11]->height(), c);
  const TrnGrid grid = trn_grid_columns(12, hg.form().width());
  EXPECT_EQ(grid.columns, 4);
  // Table 5 falls in column 1, so its frame starts at 2 * pitch + 178, plus 50 on a form wider
  // than 899.
  EXPECT_EQ(g.trn_table_shapes[5]->left(),
            (5 % 4 + 1) * grid.pitch + (hg.form().width() > 899 ? 50 : 0) + 178);
  // 12 tables of 9 take all 108 labels.
  for (int e = 0; e < 108; ++e) EXPECT_TRUE(g.trn_name_labels[e]->visible()) << e;
}

} // namespace
