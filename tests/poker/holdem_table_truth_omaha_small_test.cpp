// Omaha on a narrow screen: what a fold leaves at the edge of the seat's column, where Omaha's
// four cards reach the seat beside it, and what the table shows while the computers bet after
// the deal, is what a full repaint of the same state shows.
#include <random>
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

class OmahaNarrowTruth : public HoldemTable {
protected:
  // A new hand paints the table a seat a pause: what is still to come shows in the repaint.
  static void allow_the_deal(RepaintTruth& truth) {
    RepaintException dealing;
    dealing.why = "the hand is dealt";
    dealing.pause_only = true;
    dealing.when = [](const GameState& gs) { return gs.action_sound == -10; };
    truth.allow(dealing);
  }
};

TEST_F(OmahaNarrowTruth, AFoldLeavesTheNeighboursStackBoxAndButtonWhole) {
  open_from_start(GAME_OMAHA, 960);
  ASSERT_EQ(g.layout_dx, 0);
  ASSERT_EQ(g.seat_step, 185);
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  std::mt19937 rng(5);
  for (int i = 0; i < sanitizer_scaled(60, 25); ++i) {
    truth.set_step("click " + std::to_string(i));
    click(300, rng() % 4 == 0 ? 330 : 290); // fold now and then, else call; the next hand
  }
  int cut = 0;
  for (const RepaintDiff& d : truth.faults()) {
    const bool box_or_button = d.table_picture.find("alum_tr1") != std::string::npos ||
                               d.table_picture.find("f_hand2") != std::string::npos;
    if (box_or_button && d.table_picture.find("then erased") != std::string::npos) {
      ADD_FAILURE() << d.describe();
      ++cut;
    }
  }
  EXPECT_EQ(cut, 0);
}

// The tactic slider's labels and the stake selector beside the board.
TEST_F(OmahaNarrowTruth, TheTacticAndStakeLabelsStandWhileTheComputersBet) {
  open_from_start(GAME_OMAHA, 960);
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  for (int i = 0; i < sanitizer_scaled(30, 12); ++i) {
    truth.set_step("click " + std::to_string(i));
    click(300, i % 3 == 0 ? 330 : 290); // fold every third click, else call; the next hand
  }
  for (const RepaintDiff& d : truth.faults()) {
    const bool over_the_board = d.y1 >= 210 && d.y2 <= 306; // the board's cards, dealt apart
    for (const char* label : {"Tactic", "Tide", "Big Blind"})
      if (!over_the_board && (d.table_picture.find(label) != std::string::npos ||
                              d.repaint_picture.find(label) != std::string::npos))
        ADD_FAILURE() << d.describe();
  }
}

// The coins of a top seat's bet reach under its plate: once the bets go to the pot, none shows
// through the plate's rounded corners.
TEST_F(OmahaNarrowTruth, NoCoinShowsThroughAPlatesCornerOnceTheBetsAreGone) {
  open_from_start(GAME_OMAHA, 960);
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  std::mt19937 rng(5);
  for (int i = 0; i < sanitizer_scaled(60, 25); ++i) {
    truth.set_step("click " + std::to_string(i));
    click(300, rng() % 4 == 0 ? 330 : 290);
  }
  for (const RepaintDiff& d : truth.faults())
    if (d.y1 >= 136 && d.y2 <= 145 && d.x2 - d.x1 <= 3) ADD_FAILURE() << d.describe();
}

} // namespace
