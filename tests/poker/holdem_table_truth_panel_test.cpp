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
