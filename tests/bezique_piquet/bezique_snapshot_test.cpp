// Pictures of the Bezique table for a look by eye: mid-deal, the meld menu, the score sheet.
#include "bezique_test_util.h"

using namespace beztest;

namespace {

using BezSnapshot = BezTable;

TEST_F(BezSnapshot, MidDealMenuAndSheet) {
  g.sound_on = 1;
  start(77);
  hg.snapshot("bezique_deal");
  // A few tricks into the deal, the computer's card waiting for the human's answer.
  g.play_mode = MODE_DEMO;
  for (int i = 0; i < 60 && !(g.trick_no > 8 && g.leader == 0); ++i) click(100, 200);
  g.play_mode = MODE_TRUE;
  bez_redraw(g);
  hg.snapshot("bezique_mid_deal");

  // The declaration menu with four options.
  g.leader = 1;
  g.bez_tricks_won[1] = 5;
  g.trump_suit = 3;
  g.bez_bezique_declared[1] = 0;
  for (auto& m : g.bez_marriages_declared[1]) m = 0;
  set_hands({"As", "Ts", "Ks", "Qs", "Js", "9c", "8c", "7c"},
            {"Kc", "Kc", "Qc", "Qc", "Kd", "Qd", "Qs", "Jd"});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
  bez_redraw(g);
  ASSERT_EQ(bez_declare(g, 1, -1), 1);
  bez_prompt(g, 1);
  hg.snapshot("bezique_meld_menu");

  // The seven-of-trumps offer under the menu.
  g.bez_meld_menu_open = 0;
  g.bez_seven_offer = 3;
  bez_redraw(g);
  hg.snapshot("bezique_seven_offer");

  // The score sheet after a deal.
  g.bez_meld_menu_open = 0;
  g.bez_sheet[0][0] = 340;
  g.bez_sheet[0][1] = 520;
  g.bez_totals[0] = 340;
  g.bez_totals[1] = 520;
  g.deal_phase = 3;
  g.advance_flag = 0;
  bez_redraw(g);
  hg.snapshot("bezique_score_sheet");
}

} // namespace
