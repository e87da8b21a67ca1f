// The human's name below his plates, and on the large table the foot of his chip stack beside
// it: after every step they show what a repaint of the same state shows. The name goes from the
// river on while he plays, and comes back once he folds.
#include <random>
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

struct NameTable {
  const char* name;
  int screen_w;
  unsigned seed;
};

class HoldemNameTruth : public HoldemTable, public ::testing::WithParamInterface<NameTable> {
protected:
  // A Limit table, as the structure selector's Limit row sets it.
  void open_limit_table(int screen_w) {
    open_from_start(GAME_HOLDEM, screen_w);
    hg.form().mouse_down(700 + 2 * g.layout_dx, 216 + g.layout_dy - 10);
    ASSERT_EQ(g.bet_structure, 1);
  }
  void expect_name_line_true(const RepaintTruth& truth) const {
    for (const RepaintDiff& d : truth.faults())
      if (!d.at_pause && on_name_line(d)) ADD_FAILURE() << d.describe();
  }
  // The line of the human's name, from the foot of his chip stack above it to the line's
  // last row, across his column.
  bool on_name_line(const RepaintDiff& d) const {
    const int x0 = 2 * g.seat_step, y = 412 + g.layout_dy_low;
    return d.x1 >= x0 && d.x2 <= x0 + g.seat_step && d.y1 >= y - 3 && d.y2 <= y + 15;
  }
};

// He checks or calls to the river and folds there (now and then earlier): his name goes at the
// river and comes back with his fold.
TEST_P(HoldemNameTruth, TheNameGoesAtTheRiverAndComesBackWithHisFold) {
  open_limit_table(GetParam().screen_w);
  RepaintTruth truth(hg);
  std::mt19937 rng(GetParam().seed);
  int river_folds = 0;
  for (int i = 0; i < sanitizer_scaled(40, 20); ++i) {
    truth.set_step("click " + std::to_string(i));
    if (g.table_phase == 5) {
      click(300, 290); // the next hand
      continue;
    }
    const bool river = g.poker_street == 3;
    const bool fold = river || rng() % 100 < 8;
    click(300, fold ? 320 : 250);
    river_folds += fold && river;
  }
  EXPECT_GT(river_folds, 0);
  expect_name_line_true(truth);
}

// The others all give up before the flop: the hand he wins ends as from the river on, his name
// gone where a repaint of the finished hand has it gone.
TEST_P(HoldemNameTruth, AHandWonBeforeTheRiverEndsWithoutTheName) {
  open_limit_table(GetParam().screen_w);
  RepaintTruth truth(hg);
  ASSERT_EQ(g.poker_street, 0);
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    g.folded[s] = 1;
    g.to_act[s] = 0;
  }
  truth.set_step("call");
  click(300, 250);
  ASSERT_NE(g.hand_over, 0);
  expect_name_line_true(truth);
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemNameTruth,
                         ::testing::Values(NameTable{"large", 1280, 5}, NameTable{"small", 960, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
