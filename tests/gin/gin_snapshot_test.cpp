// Pictures of the table for a look by eye: mid-hand and a hand result.
#include "gin_test_util.h"
#include "repaint_truth.h"

using namespace gintest;

namespace {

using GinSnapshot = GinTable;

TEST_F(GinSnapshot, MidHandAndResult) {
  g.sound_on = 1;
  start(21, 1);
  ASSERT_EQ(g.gin_upcard_offer, 1);
  hg.snapshot("gin_upcard_offer");
  click_pass();
  ASSERT_EQ(g.gin_phase, 2);
  hg.snapshot("gin_human_to_draw");
  click_stock();
  ASSERT_EQ(g.gin_draw_source, 1);
  hg.snapshot("gin_mid_hand");
  gin_redraw(g);
  hg.snapshot("gin_mid_hand_repainted");

  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  gin_redraw(g);
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  hg.snapshot("gin_hand_result");
  gin_redraw(g);
  hg.snapshot("gin_hand_result_repainted");
}

} // namespace

namespace {

class GinRepaint : public GinTable {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(launch_from_start_screen());
    GinTable::SetUp();
  }
};

// After each of the human's moves the table equals a full repaint of the same state: the stock
// loses the card taken (no sliver of it stays under the rest), and a knock pressed before the
// draw shows whole after the stock card's erase, without the button to press.
TEST_F(GinRepaint, MovesLeaveWhatARepaintShows) {
  struct Case {
    const char* what;
    bool knock_first;
  };
  for (const Case& c :
       {Case{"a stock draw and a discard", false}, Case{"a knock pressed before the draw", true}}) {
    SCOPED_TRACE(c.what);
    fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", "2d", "Kc");
    gin_redraw(g);
    RepaintTruth truth(hg);
    // The pauses inside a move show its pictures on their way; the move's end is compared.
    truth.pause_checks(true);
    if (c.knock_first) click_knock();
    click_stock();
    truth.pause_checks(false);
    truth.check("after the draw");
    if (!c.knock_first) {
      truth.pause_checks(true);
      discard(card("8s"));
      truth.pause_checks(false);
      truth.check("after the discard and the computer's turn");
    }
    EXPECT_TRUE(truth.faults().empty()) << truth.report();
  }
}

// While the hand's result pauses on its sound, the state already holds the points laid off
// that a repaint shows: painting the window then changes nothing a save would keep.
TEST_F(GinRepaint, TheResultsPauseHoldsTheLaidOffPointsARepaintShows) {
  g.sound_on = 1;
  // The computer's Qh goes on the human's queens.
  fixed_hand("9s 9c 9d 3d 4d 5d Jh 2h 6c Qh", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  gin_redraw(g);
  click_stock();
  click_knock();
  RepaintTruth truth(hg);
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  ASSERT_GT(g.gin_tallies[0], 0);
  for (const RepaintDiff& d : truth.faults()) EXPECT_FALSE(d.state_change) << d.describe();
}

// A click on the slower end of the speed gauge lays the panel again as a repaint does, with
// the sound marker over the corner they share, the sound on or off.
TEST_F(GinRepaint, SpeedClickLeavesTheSoundMarkerWhole) {
  for (int sound : {0, 1}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", "2d", "Kc");
    g.sound_on = sound;
    gin_redraw(g);
    RepaintTruth truth(hg);
    click(740, 480);
    truth.check("slower");
    EXPECT_TRUE(truth.faults().empty()) << truth.report();
  }
}

} // namespace
