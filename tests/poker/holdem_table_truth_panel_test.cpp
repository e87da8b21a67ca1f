// The betting panel, its slider and the raise panel show what the state says, whoever draws
// them: a step leaves the panel as a full repaint draws it, and a repaint changes nothing.
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

class HoldemPanel : public HoldemTable {
protected:
  void launch(int screen_w) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    hg.form().activate();
    g.game_speed = 0;
    hg.form().mouse_down(100, 80);
    hg.form().paint();
  }
  plat::TrackBar& slider() { return *hg.form().TrackBar1; }
};

// A restored table shows its slider where the file had it, however often it is painted; the
// position is the game's until the human bets, and a paint does not forget it.
TEST_F(HoldemPanel, RestoredSliderPositionSurvivesRepaintsUntilTheHumanBets) {
  launch(1280);
  ASSERT_EQ(g.to_act[9], 1);
  ASSERT_TRUE(slider().visible());
  const int saved = slider().min() + 130;
  ASSERT_LT(saved, slider().max());
  g.bet_slider_saved = saved;
  slider().hide(); // as the reader leaves it, for the repaint to place it again
  for (int paint = 0; paint < 2; ++paint) {
    SCOPED_TRACE("paint " + std::to_string(paint));
    hg.form().paint();
    ASSERT_TRUE(slider().visible());
    EXPECT_EQ(slider().position(), saved);
    EXPECT_EQ(g.bet_slider_saved, saved) << "a paint changed the game";
    slider().hide();
  }
  hg.form().paint();
  click(250, 345); // check or call
  EXPECT_EQ(g.bet_slider_saved, 0);
}

} // namespace

namespace {

// What a step leaves of the betting panel, by the names of its pictures: the panel, its
// Call/Check strips and the next-hand button that takes its place.
std::string panel_faults(const RepaintTruth& truth) {
  std::string out;
  for (const RepaintDiff& d : truth.faults()) {
    if (d.at_pause) continue;
    for (const char* p : {"bet4_", "bet44", "bet_2", "kn11a"})
      if (d.table_picture.find(p) != std::string::npos ||
          d.repaint_picture.find(p) != std::string::npos) {
        out += d.describe() + "\n";
        break;
      }
  }
  return out;
}

class HoldemPanelSteps : public HoldemPanel, public ::testing::WithParamInterface<int> {};

// The human opens big and confirms on OK's upper edge, where no click erases the panel
// first; the others mostly fold and the hand ends with the next-hand button where the panel
// stood: nothing of the panel is left round it.
TEST_P(HoldemPanelSteps, NoPanelLeftRoundTheNextHandButton) {
  launch(GetParam());
  RepaintTruth truth(hg);
  for (int hand = 0; hand < 2; ++hand) {
    for (int clicks = 0; g.table_phase != 5 && clicks < 20; ++clicks) {
      if (g.to_act[9] == 1 && g.table_phase < 5) {
        click(295, 290); // +500 opens the raise entry
        click(295, 290);
        click(300, 330); // OK
      } else {
        click(250, 345);
      }
    }
    ASSERT_EQ(g.table_phase, 5);
    click(300, 290); // next hand
  }
  EXPECT_EQ(panel_faults(truth), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemPanelSteps, ::testing::Values(960, 1280));

} // namespace
