// At a Limit table the middle of the table shows what the human can do now: the Call/Raise/Fold
// panel while he bets, the next-hand button alone once the hand is over.
#include <random>
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

class HoldemLimitTruth : public HoldemTable, public ::testing::WithParamInterface<int> {
protected:
  void open_limit_table() {
    hg.form().activate();
    g.game_speed = 0;
    hg.form().mouse_down(100, 80);
    hg.form().paint();
    // The Limit row of the structure selector, at the table's right edge.
    hg.form().mouse_down(700 + 2 * g.layout_dx, 216 + g.layout_dy - 10);
  }
};

bool button_picture(const std::string& what) {
  return what.find("kn11a") != std::string::npos || what.find("knp36") != std::string::npos ||
         what.find("Small bet") != std::string::npos;
}

TEST_P(HoldemLimitTruth, HandsEndWithTheNextHandButtonAlone) {
  hg.platform().screen_w = GetParam();
  hg.platform().screen_h = GetParam() > 1000 ? 1024 : 600;
  RepaintTruth truth(hg);
  open_limit_table();
  ASSERT_EQ(g.bet_structure, 1);
  std::mt19937 rng(5);
  int hands = 0;
  const int clicks = sanitizer_scaled(40, 16);
  for (int i = 0; i < clicks; ++i) {
    truth.set_step("click " + std::to_string(i));
    if (g.table_phase == 5) {
      ++hands;
      click(300, 290); // next hand
      continue;
    }
    const int roll = static_cast<int>(rng() % 100);
    click(300, roll < 10 ? 320 : 250); // fold now and then, else check or call
  }
  EXPECT_GT(hands, 1);
  // A picture caught mid-step at a pause is another matter; what a step leaves must be true.
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause && (button_picture(d.table_picture) || button_picture(d.repaint_picture)))
      ADD_FAILURE() << d.describe();
}

// The end-of-hand painters write a winner's "$" amount more than once, and a repaint more often
// than the step: the letters must not come out bolder on the one than on the other.
TEST_P(HoldemLimitTruth, TheWinningsReadAsARepaintWritesThem) {
  hg.platform().screen_w = GetParam();
  hg.platform().screen_h = GetParam() > 1000 ? 1024 : 600;
  RepaintTruth truth(hg);
  open_limit_table();
  ASSERT_EQ(g.bet_structure, 1);
  int hands = 0;
  for (int i = 0; i < sanitizer_scaled(60, 24); ++i) {
    truth.set_step("click " + std::to_string(i));
    if (g.table_phase == 5) {
      ++hands;
      click(300, 290); // next hand
    } else {
      click(300, 250); // check or call to the end
    }
  }
  EXPECT_GT(hands, 2);
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause && (d.table_picture.find("text \"$") != std::string::npos ||
                        d.repaint_picture.find("text \"$") != std::string::npos))
      ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemLimitTruth, ::testing::Values(800, 1280));

} // namespace

namespace {

// The blinds line above the Limit buttons is written with every redraw of the table's status:
// what a step leaves must look the same after any number of writes as after a repaint's.
TEST_P(HoldemLimitTruth, TheBlindsLineReadsAsARepaintWritesIt) {
  hg.platform().screen_w = GetParam();
  hg.platform().screen_h = GetParam() > 1000 ? 1024 : 600;
  RepaintTruth truth(hg);
  open_limit_table();
  ASSERT_EQ(g.bet_structure, 1);
  // Where a player's clicks land on the table: the buttons, the bet row, the felt round them.
  const int spots[6][2] = {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}};
  std::mt19937 rng(3);
  for (int i = 0; i < sanitizer_scaled(60, 24); ++i) {
    truth.set_step("click " + std::to_string(i));
    const int* at = spots[rng() % 6];
    click(at[0], at[1]);
  }
  const int x1 = 235 + g.layout_dx, y1 = 185 + g.layout_dy;
  std::vector<RepaintDiff> all = truth.faults();
  for (const RepaintDiff& d : truth.excused()) all.push_back(d);
  for (const RepaintDiff& d : all)
    if (!d.at_pause && d.x1 >= x1 && d.x2 <= x1 + 210 && d.y1 >= y1 && d.y2 <= y1 + 15)
      ADD_FAILURE() << d.describe();
}

} // namespace

namespace {

// The human raises at the Limit table: while the others answer, the Check/Raise block and the
// blinds line above it stand as after his call, and as a repaint draws them at every pause.
class HoldemLimitRaise : public HoldemLimitTruth {};

TEST_P(HoldemLimitRaise, TheButtonsStandWhileTheOthersAnswerIt) {
  hg.platform().screen_w = GetParam();
  hg.platform().screen_h = GetParam() > 1000 ? 1024 : 600;
  open_limit_table();
  ASSERT_EQ(g.bet_structure, 1);
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  // Only the pauses while the others answer his raise are looked at: the next street's banner
  // has the middle of the table for its own pauses.
  ASSERT_EQ(g.poker_street, 0);
  int answer_pauses = 0;
  auto look = hg.platform().on_wait;
  hg.platform().on_wait = [&](uint32_t ms) {
    if (g.last_action[9] < 10 || g.to_act[9] != 0 || g.poker_street != 0) return;
    ++answer_pauses;
    look(ms);
  };
  click(344, 272); // Raise
  ASSERT_GT(answer_pauses, 0) << "the raise was not booked";
  const int x1 = 235 + g.layout_dx, y1 = 180 + g.layout_dy;
  const int x2 = 442 + g.layout_dx, y2 = 362 + g.layout_dy;
  for (const RepaintDiff& d : truth.faults())
    if (d.x1 < x2 && d.x2 > x1 && d.y1 < y2 && d.y2 > y1) ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemLimitRaise, ::testing::Values(960, 1280));

} // namespace
