// The options page opened during a hand covers the whole table: nothing of the table, the pot's
// chips included, is painted over it, and the table comes back whole when the page closes.
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

class HoldemOptionsTruth : public HoldemTable, public ::testing::WithParamInterface<int> {};

TEST_P(HoldemOptionsTruth, NoChipsOverTheOptionsPageAndTheTableReturnsWhole) {
  hg.platform().screen_w = GetParam();
  hg.platform().screen_h = GetParam() > 1000 ? 1024 : 600;
  hg.form().activate();
  g.game_speed = 0;
  hg.form().mouse_down(100, 80);
  hg.form().paint();
  click(250, 345); // call: the pot holds the blinds and the calls
  ASSERT_EQ(g.hand_over, 0);
  ASSERT_GT(g.pot, 0);

  log.clear();
  hg.form().menu()->find("Setup1")->trigger();
  ASSERT_EQ(g.overlay_page, 5);
  hg.form().paint();
  click(200, 318); // a choice on the page: it repaints its group
  hg.snapshot("holdem_options_mid_hand_" + std::to_string(GetParam()));
  EXPECT_TRUE(drawn("chips").empty()) << "chips painted over the options page";
  EXPECT_TRUE(drawn("coin").empty()) << "coins painted over the options page";

  RepaintTruth truth(hg);
  truth.set_step("OK");
  // OK: the page lies in the table's middle band on the large table.
  hg.form().mouse_down(690 + g.layout_dx, 500 + g.layout_dy - 10);
  ASSERT_EQ(g.overlay_page, 0);
  hg.form().paint();
  truth.check("after OK");
  // The repaint lays the chips down a pause at a time; what it leaves must be the table.
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause && (d.table_picture.find("chips") != std::string::npos ||
                        d.repaint_picture.find("chips") != std::string::npos))
      ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemOptionsTruth, ::testing::Values(800, 1280));

} // namespace
