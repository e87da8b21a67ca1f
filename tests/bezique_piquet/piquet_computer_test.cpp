// The computer's exchange, lead and follow, and the knowledge marks they read.
#include "piquet_test_util.h"

using namespace piqtest;

namespace {

class PiquetComputer : public PiquetTable {
protected:
  // Trick play under way: the computer holds `computer`, the human `human`, trick `t`.
  void mid_deal(const std::string& computer, const std::string& human, int t) {
    start(3);
    for (auto& row : g.piq_card_knowledge)
      for (int& v : row) v = 0;
    give(0, computer);
    give(1, human);
    g.trick_no = t;
    g.trick_values[0] = g.trick_values[1] = 0;
  }
};

TEST_F(PiquetComputer, FollowWinsCheaplyOrDucks) {
  struct Case {
    const char *computer, *human, *led;
    int t;
    const char* played;
  } cases[] = {
      // Wins with the lowest card that beats the lead.
      {"7s Ts Qs As 7c 8c", "9s Js Ks 9c Tc Jc", "Js", 6, "Qs"},
      // Cannot win: the lowest card of the suit.
      {"7s 8s 7c 8c 9c Tc", "9s Js Ks 9d Td Jd", "Ks", 6, "7s"},
      // Void: a card of another suit.
      {"7c 8c 9c Tc Jc Qc", "9s Js Ks 9d Td Jd", "Ks", 6, "7c"},
  };
  for (const Case& c : cases) {
    mid_deal(c.computer, c.human, c.t);
    g.leader = 1;
    g.led_suit = card(c.led) / 8;
    g.trick_values[1] = card(c.led) % 8 + 1;
    const PiqChoice pick = piq_choose_follow(g, 0);
    EXPECT_EQ(name(pick.suit * 8 + pick.rank), c.played) << c.computer;
  }
}

TEST_F(PiquetComputer, VoidDiscardFromABalanceMissingFromTheList) {
  // The computer's 8 of clubs under the human's six top clubs counts nothing in the balance
  // (-63, a balance the priority list does not hold): that suit is discarded from last.
  mid_deal("8c 7d", "Ac Kc Qc Jc Tc 9c 9s", 5);
  g.leader = 1;
  g.led_suit = 0;
  g.trick_values[1] = card("9s") % 8 + 1;
  const PiqChoice pick = piq_choose_follow(g, 0);
  EXPECT_EQ(g.bp_suit_analysis[9], -63);
  EXPECT_EQ(name(pick.suit * 8 + pick.rank), "7d");
}

TEST_F(PiquetComputer, LeadsOnlyFromSuitsItHolds) {
  // Spades and hearts are gone from both hands: the strategies that look for suits the other
  // side lacks must still lead a card the computer holds.
  for (const char* hand : {"7c 8c Ac", "Kd 7c", "8c Jd Qd Kd Ad"}) {
    mid_deal(hand, "9c Tc Jc 9d 7d", 7);
    g.leader = 0;
    const PiqChoice pick = piq_choose_lead(g, 0);
    ASSERT_GE(pick.suit, 0) << hand;
    ASSERT_GE(pick.rank, 0) << hand;
    EXPECT_TRUE(holds(0, pick.suit * 8 + pick.rank)) << hand;
  }
}

TEST_F(PiquetComputer, ExchangeWalkEndsWhenNoMarkedCardIsLeft) {
  start(9);
  g.leader = 0; // the computer is elder
  for (auto& row : g.piq_card_knowledge)
    for (int& v : row) v = 0;
  // No card is marked: the walk would look for ever; the elder still changes one card.
  piq_computer_exchange(g, 0, 0, 4, 9, 3, 0);
  EXPECT_EQ(g.piq_cards_exchanged, 1);
  // Two marked cards: both go at their levels, and nothing more once none is left.
  start(9);
  g.leader = 0;
  for (auto& row : g.piq_card_knowledge)
    for (int& v : row) v = 0;
  const int a = g.piq_hand_list[0][0] - 1, b = g.piq_hand_list[0][5] - 1;
  g.piq_card_knowledge[0][a] = 3;
  g.piq_card_knowledge[0][b] = 1;
  piq_computer_exchange(g, 0, 0, 4, 20, 4, 0);
  EXPECT_EQ(g.piq_cards_exchanged, 2);
  EXPECT_EQ(g.piq_hand_list[0][5], g.piq_stock_list[0]) << "the lower mark goes first";
  EXPECT_EQ(g.piq_hand_list[0][0], g.piq_stock_list[1]);
}

TEST_F(PiquetComputer, SingleCardExchangeTakesThatCard) {
  start(4);
  const int id = g.piq_hand_list[1][3];
  g.piq_card_knowledge[1][id - 1] = 77;
  piq_computer_exchange(g, id, 2, 0, 0, 0, 0); // the human elder's third discard
  EXPECT_EQ(g.piq_hand_list[1][3], g.piq_stock_list[2]);
  EXPECT_EQ(g.piq_cards_exchanged, 3);
  EXPECT_EQ(g.piq_card_knowledge[1][id - 1], 0);
}

TEST_F(PiquetComputer, RefusedSequenceMarksLookOnlyWithinTheSuit) {
  start(2);
  for (auto& row : g.piq_card_knowledge)
    for (int& v : row) v = 0;
  g.piq_sequence_winner = 1;
  g.piq_refuse_sequence = 1;
  g.piq_set_winner = -1;
  // 7 and 8 of clubs are two cards, however the ace of spades before them is marked.
  int* row = g.piq_card_knowledge[1];
  row[card("As")] = row[card("7c")] = row[card("8c")] = 5;
  row[card("7s")] = row[card("8s")] = row[card("9s")] = 5;
  piq_mark_known_cards(g, 1, 0, 0);
  EXPECT_EQ(row[card("7c")], 5);
  EXPECT_EQ(row[card("8c")], 5);
  EXPECT_EQ(row[card("7s")], 90) << "a refused run of three is proved";
  EXPECT_EQ(row[card("8s")], 90);
}

} // namespace
