// The deal, the declarations and the scoring of tricks, deals and parties.
#include "piquet_test_util.h"

using namespace piqtest;

namespace {

class PiquetRules : public PiquetTable {
protected:
  // Both hands as dealt, before any declaration, `leader` the elder.
  void deal_hands(const std::string& computer, const std::string& human, int leader) {
    g.play_mode = MODE_TRUE;
    g.leader = leader;
    g.trick_no = -1;
    g.deal_no = 0;
    g.piq_point_winner = -5;
    g.piq_sequence_winner = g.piq_set_winner = -1;
    g.piq_declare_step = g.piq_refuse_set = g.piq_refuse_sequence = 0;
    piq_clear_deal_tables(g);
    for (int& v : g.piq_score_sheet) v = 0;
    for (int side = 0; side < 2; ++side) {
      const auto c = cards(side == 0 ? computer : human);
      ASSERT_EQ(c.size(), 12u);
      for (size_t i = 0; i < 12; ++i) g.piq_hand_list[side][i] = c[i] + 1;
    }
    piq_tally_hand(g, 1, 12);
    piq_tally_hand(g, 2, 12);
    piq_build_hand_list(g, 0, 12);
    piq_build_hand_list(g, 1, 12);
  }
  int points(int side) { return g.piq_score_sheet[side]; }
  std::string last_box() {
    const auto& boxes = hg.platform().boxes;
    return boxes.empty() ? "" : boxes.back().text;
  }
};

TEST_F(PiquetRules, DealAlternatesTheElderAndSplitsTheTalon) {
  start(5);
  EXPECT_EQ(g.leader, 1) << "the human is elder in the first deal";
  EXPECT_EQ(piq_check_cards(g), "");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.piq_talon_list[7 - i], g.piq_stock_list[i] - 1);
  for (int deal = 1; deal < 4; ++deal) {
    g.deal_no = deal;
    piq_clear_deal_tables(g);
    piq_deal(g);
    EXPECT_EQ(g.leader, (deal + 1) % 2);
    EXPECT_EQ(held(0), 12);
    EXPECT_EQ(held(1), 12);
    EXPECT_EQ(piq_check_cards(g), "");
  }
}

TEST_F(PiquetRules, HandListOrderAndDrop) {
  give(1, "7s Th As 9s 8h Ks");
  const char* order[] = {"As", "Ks", "9s", "7s", "Th", "8h"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.piq_hand_list[1][i], card(order[i]) + 1) << i;
  EXPECT_EQ(g.suit_codes[1][4], 14 + 7 + 2) << "ace, king and two low cards";
  g.trick_no = 3;
  piq_drop_from_hand_list(g, 1, 3, 1); // the 8 of hearts, the last card
  EXPECT_EQ(g.piq_hand_list[1][12], card("8h") + 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.piq_hand_list[1][i], card(order[i]) + 1);
}

TEST_F(PiquetRules, CarteBlancheScoresOnce) {
  deal_hands("Ks Qs Js Kc Qc Jc Kd Qd Jd Kh Qh Jh", "As Ts 9s 8s 7s Ac Tc 9c 8c 7c Ad Td", 1);
  g.piq_carte_blanche[1] = 1;
  piq_score_carte_blanche(g, 1);
  piq_score_carte_blanche(g, 1);
  EXPECT_EQ(points(1), 10);
}

TEST_F(PiquetRules, CountButtonsStayWithinTheSevenButtons) {
  struct Case {
    int leader, elder_count, buttons;
  } cases[] = {{1, 0, 5}, {0, 3, 5}, {0, 5, 3}, {0, 1, 7}, {0, 0, 7}, {0, 9, 1}, {0, -4, 7}};
  for (const Case& c : cases) {
    g.leader = c.leader;
    g.piq_exchange_count[0] = c.elder_count;
    EXPECT_EQ(piq_count_buttons(g), c.buttons) << c.leader << " " << c.elder_count;
  }
}

TEST_F(PiquetRules, CombinationCodesAndStrengths) {
  // Computer: a tierce 7-9 and a quart J-A in spades. Human: a sixieme to the king in hearts
  // and a tierce to the king in clubs.
  deal_hands("7s 8s 9s Js Qs Ks As 7c 8c Tc 7d 9d", "8h 9h Th Jh Qh Kh 9c Jc Qc Kc 8d Td", 0);
  EXPECT_EQ(g.piq_combinations[8] % 10, 7);
  EXPECT_EQ(g.piq_combinations[12] % 10, 0);
  EXPECT_EQ(piq_strength(g, 0, 24), 15);
  EXPECT_EQ(g.piq_combinations[7] / 100, 6);
  EXPECT_EQ(piq_strength(g, 1, 23), 26);
  EXPECT_EQ(g.piq_combinations[13] / 100, 5);
  EXPECT_EQ(piq_strength(g, 1, 29), 5);
}

TEST_F(PiquetRules, PointGoesToTheLongerSuitThenThePipsThenTheElder) {
  struct Case {
    const char *computer, *human;
    int elder, winner, points;
  } cases[] = {
      // Five spades of 48 against five hearts of 48: the elder keeps the point.
      {"Ah Kh Qh Jh 7h Ac Kc Qc Ad Kd Qd Jd", "As Ks Qs Js 7s 7c 8c 9c 7d 8d 9d Td", 1, 1, 5},
      {"Ah Kh Qh Jh 7h Ac Kc Qc Ad Kd Qd Jd", "As Ks Qs Js 7s 7c 8c 9c 7d 8d 9d Td", 0, 0, 5},
      // The younger's five hearts of 51 beat 48.
      {"Ah Kh Qh Jh Th Ac Kc Qc Ad Kd Qd Jd", "As Ks Qs Js 7s 7c 8c 9c 7d 8d 9d Td", 1, 0, 5},
  };
  std::snprintf(g.opponent_name, sizeof g.opponent_name, "%s", "Diro");
  for (const Case& c : cases) {
    deal_hands(c.computer, c.human, c.elder);
    piq_declare_point(g);
    EXPECT_EQ(g.piq_point_winner, c.winner) << c.computer;
    EXPECT_EQ(points(c.winner), c.points);
    EXPECT_EQ(points(1 - c.winner), 0);
    // The box names the side that scored.
    const std::string who = c.winner == 1 ? "You score them." : "Diro scores them.";
    EXPECT_NE(last_box().find(who), std::string::npos) << last_box();
  }
  deal_hands("Ah Kh Qh Jh Th Ac Kc Qc Ad Kd Qd Jd", "7s 8s 9s Ts Js Qs Ks As 7c 8c 9c 7d", 1);
  piq_declare_point(g);
  EXPECT_EQ(points(1), 8);
  EXPECT_NE(last_box().find("is 8  cards. It's 75 points"), std::string::npos) << last_box();
}

TEST_F(PiquetRules, SequencesScoreForTheBetterSideOnly) {
  // The human elder's quint to the king against the computer's quint to the ace.
  deal_hands("Th Jh Qh Kh Ah 9c Jc Qc 8d Td Kd 8s", "9s Ts Js Qs Ks 7c 8c Ac 7d 9d Ad 8h", 1);
  piq_declare_combinations(g, 1);
  EXPECT_EQ(g.piq_sequence_winner, 0);
  EXPECT_EQ(points(0), 15);
  EXPECT_EQ(points(1), 0);
  // Equal quints: shown with a cross, nobody scores.
  deal_hands("9h Th Jh Qh Kh 9c Jc Qc 8d Td Kd 8s", "9s Ts Js Qs Ks 7c 8c Ac 7d 9d Ad 7h", 1);
  piq_declare_combinations(g, 1);
  EXPECT_EQ(g.piq_sequence_winner, -2);
  EXPECT_EQ(points(0) + points(1), 0);
}

TEST_F(PiquetRules, SequenceValues) {
  // The human elder holds the sequences; the computer holds none.
  struct Case {
    const char *human, *computer;
    int points;
  } cases[] = {
      {"7s 8s 9s Js Qs Ks As 7c 9c 7d 9d 7h", "Ts 8c Tc Qc Ac 8d Td Qd Ad 8h Th Qh", 7},
      {"7s 8s 9s Js Qs Ks 7c 9c Jc 7d 9d 7h", "Ts As 8c Tc Qc 8d Td Qd Ad 8h Th Qh", 6},
      {"7s 8s 9s Ts Js Qs Ks As 7c 9c 7d 9d", "8c Tc Qc Ac 8d Td Qd Ad 8h Th Qh Ah", 18},
      {"Ts Js Qs Ks 7c 9c 7d 9d 7h 9h Jh Kh", "7s 9s As 8c Tc Qc 8d Td Qd 8h Th Qh", 4},
  };
  for (const Case& c : cases) {
    deal_hands(c.computer, c.human, 1);
    piq_declare_combinations(g, 1);
    EXPECT_EQ(points(1), c.points) << c.human;
    EXPECT_EQ(g.piq_sequence_winner, 1) << c.human;
  }
}

TEST_F(PiquetRules, SetsScoreForTheHigherSetAndNeverTwice) {
  // Four tens for the computer against the human elder's three kings.
  deal_hands("Ts Tc Td Th 7s 9s 8c Qc 8d Qd 8h As", "Ks Kc Kd 7c 9c Ac 7d 9d Ad 7h 9h Jh", 1);
  piq_declare_combinations(g, 1);
  EXPECT_EQ(g.piq_set_winner, 0);
  EXPECT_EQ(points(0), 14);
  EXPECT_EQ(points(1), 0);
  // The second call at the first trick finds the sets scored already.
  g.trick_no = 0;
  piq_declare_combinations(g, 0);
  EXPECT_EQ(points(0), 14);
}

TEST_F(PiquetRules, PartieEndAndPayment) {
  struct End {
    int deal, t0, t1;
    bool over;
  } ends[] = {{4, 50, 40, false}, {5, 50, 40, true},   {5, 50, 50, false}, {7, 80, 90, true},
              {7, 90, 90, false}, {9, 120, 120, true}, {3, 0, 100, false}};
  for (const End& e : ends) EXPECT_EQ(piq_partie_over(e.deal, e.t0, e.t1), e.over) << e.deal;
  EXPECT_EQ(piq_payment(120, 90), 310);
  EXPECT_EQ(piq_payment(150, 120), 130);
  EXPECT_EQ(piq_payment(95, 60), 255);
}

} // namespace
