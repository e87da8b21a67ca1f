// Bela's computer player: its leads and answers in the cases that decide tricks.
#include "bela_test_util.h"

using namespace belatest;

namespace {

using BelaComputer = BelaTable;

TEST_F(BelaComputer, CashesTheTenOnceTheAceIsGone) {
  fixed_play("Ts 8s 7c 8c", "9d 8d 7d Td", 3, 0);
  bela_choose_lead(g, 0);
  EXPECT_EQ(g.bt_hand_list0[9], card("Ts"));
  EXPECT_EQ(g.led_suit, 0);
  EXPECT_EQ(g.trick_values[0], 7);
}

TEST_F(BelaComputer, NearTheGameLeadsTheTenBeforeTheAce) {
  fixed_play("As Ts 7c 8c", "9d 8d 7d Td", 3, 0);
  // With the game in reach the ten goes first.
  g.bela_score_sheet[38] = 470;
  g.bela_pending_melds[0] = 10;
  bela_choose_lead(g, 0);
  EXPECT_EQ(g.bt_hand_list0[9], card("Ts"));
}

TEST_F(BelaComputer, AnswersByTheRules) {
  struct Case {
    const char* computer;
    const char* human_lead;
    const char* answer;
    int value;
  };
  // Trump is hearts.
  const Case cases[] = {
      {"8s 7s Qd", "Ks", "7s", 1},     // only lower cards: the lowest
      {"As 7s Qd", "Ks", "As", 8},     // the ace wins
      {"Kd 8c 9c", "As", "8c", -2},    // no spade, no trump: a discard
      {"Jh 9h Kh 7c", "As", "Kh", 12}, // trump economy: the K, the J and 9 held back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.human_lead);
    fixed_play(c.computer, std::string(c.human_lead) + " 7d 8d 9d", 3, 1);
    // The queen of spades was never dealt: it lies in the talon, unseen by both sides.
    const int qs = card("Qs");
    bt_sub_pos(g.bt_played_weights[0], g.bt_played_counts[0], bt_card_pos(g, qs));
    for (int k = 2; k < 14; ++k) g.bt_talon_list[k] = qs - 1;
    const int id = card(c.human_lead);
    g.led_suit = bt_card_suit(id);
    bela_remove_card(g, bt_card_pos(g, id), 1, g.led_suit);
    bt_move_to_table(g, 1, g.led_suit, bt_card_pos(g, id));
    g.trick_values[1] = bt_card_pos(g, id) + 1;
    bela_trumps_shown_estimate(g, 0) = 3;
    bela_choose_follow(g, 0);
    EXPECT_EQ(g.bt_hand_list0[9], card(c.answer));
    EXPECT_EQ(g.trick_values[0], c.value);
    if (c.value < 0) {
      EXPECT_EQ(bela_trumps_shown_estimate(g, 0), 0);
      // The led suit's tallies now hold every card outside both hands but the undealt one.
      EXPECT_EQ(g.bt_played_counts[0] + g.suit_codes[0][4] + g.suit_codes[1][4], 26);
      EXPECT_FALSE(bt_holds(g.bt_played_weights[0], g.bt_played_counts[0], bt_card_pos(g, qs)));
    }
  }
}

} // namespace
