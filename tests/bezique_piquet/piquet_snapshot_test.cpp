// Pictures of the table for a look by eye: the exchange, the declarations, trick play and the
// partie sheet.
#include "piquet_test_util.h"

using namespace piqtest;

namespace {

using PiquetSnapshot = PiquetTable;

TEST_F(PiquetSnapshot, ExchangeDeclarationsTricksAndSheet) {
  g.sound_on = 0;
  start(61);
  hg.snapshot("piquet_deal_human_elder");
  press("Begin_game");
  press("three");
  click_card(g.piq_hand_list[1][11] - 1);
  click_card(g.piq_hand_list[1][10] - 1);
  hg.snapshot("piquet_exchange_marks");
  click_card(g.piq_hand_list[1][9] - 1);
  ASSERT_EQ(g.deal_phase, 10);
  hg.snapshot("piquet_declarations");
  press("Ann_All");
  ASSERT_EQ(g.trick_no, 0);
  // The human leads its first card; the computer answers.
  click(200, 430);
  click_card(g.piq_hand_list[1][0] - 1);
  hg.snapshot("piquet_trick_play");
  piq_redraw(g, 0);
  hg.snapshot("piquet_trick_play_repainted");

  piq_set_mode(g, MODE_TEST);
  for (int i = 0; i < 3000 && g.deal_no < 5; ++i) {
    if (g.deal_phase == 8 || (g.deal_phase == 7 && g.advance_flag && g.trick_no == 12))
      click_next_deal();
    else
      click_table();
  }
  for (int i = 0; i < 200 && g.trick_no != 12; ++i) click_table();
  ASSERT_EQ(g.trick_no, 12);
  hg.snapshot("piquet_partie_sheet");
}

} // namespace

namespace {

// The computer as elder has exchanged: what is left of the talon lies on its piles while the
// question waits, and stays there while the player marks.
TEST_F(PiquetSnapshot, TheTalonAfterTheComputerElderExchanged) {
  g.sound_on = 0;
  ASSERT_NO_FATAL_FAILURE(deal_computer_elder(59));
  hg.snapshot("piquet_computer_elder_exchanged");
  press("three");
  click_card(g.piq_hand_list[1][11] - 1);
  ASSERT_EQ(g.piq_marks_made[0], 1);
  hg.snapshot("piquet_younger_marking");
}

} // namespace
