// Pictures of the Bela table for a look by eye: bidding, the meld list, trick play, the score
// sheet and the victory banner.
#include "bela_test_util.h"

using namespace belatest;

namespace {

using BelaSnapshot = BelaTable;

TEST_F(BelaSnapshot, ThroughADeal) {
  g.sound_on = 1;
  int seed = 1;
  for (; seed < 100; ++seed) {
    start(seed);
    if (g.deal_phase == 3 && g.leader == 1) break;
  }
  hg.snapshot("bela_bidding_round1");
  click(300, 280); // pass
  if (g.deal_phase == 5 && g.advance_flag) {
    hg.snapshot("bela_bidding_round2");
    bela_repaint(g);
    hg.snapshot("bela_bidding_round2_repainted");
  }

  // The meld list waits for the human.
  fixed_play("7s 8s 9s Ad Kd", "Tc Jc Qc Kc 7h", 3, 0);
  g.bt_stock_list[18] = card("8h");
  g.bt_talon_list[0] = card("9d") - 1;
  bela_declare_melds(g, 0, -1);
  g.deal_phase = 7;
  bela_repaint(g);
  hg.snapshot("bela_meld_list");
  click(400, g.meld_rows + 39 + 19 * 2 + 5);
  hg.snapshot("bela_trick_play");

  // Trick play in Sharper, the computer's cards face up.
  g.play_mode = MODE_SHARPER;
  g.trick_no = 4;
  bela_repaint(g);
  hg.snapshot("bela_trick_play_sharper");

  // The last trick ends the deal: the score sheet.
  fixed_play("7s", "As", 3, 1);
  g.bela_score_sheet[38] = 120;
  g.bela_score_sheet[39] = 140;
  click_card(card("As"));
  hg.snapshot("bela_score_sheet");
  bela_repaint(g);
  hg.snapshot("bela_score_sheet_repainted");

  // A game won: the victory banner over the sheet.
  fixed_play("7s", "As", 3, 1);
  g.bela_score_sheet[39] = 480;
  click_card(card("As"));
  hg.snapshot("bela_victory");
}

} // namespace
