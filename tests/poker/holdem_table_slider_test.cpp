// The bet slider's amounts, the tactic slider and the stake buttons.
#include "holdem_table_util.h"

using namespace holdemtest;

namespace {

TEST(HoldemSliderAmount, RoundsByTheSlidersRange) {
  struct Case {
    int min, max, position, shown;
  } cases[] = {
      {40, 4000, 1234, 1200}, // a step of 396 rounds to hundreds
      {40, 4000, 3990, 4000}, // within a big blind of the end
      {40, 4000, 60, 40},     // within one step of the start: multiples of the minimum
      {40, 300, 295, 300},    // narrow range: the end within 10
      {40, 300, 287, 280},    // narrow range: tens
      {40, 40000, 20999, 20500}, {100, 30000, 10250, 10000},
      {40, 2400, 1234, 1200}, // a step below 301 keeps multiples of the minimum
  };
  for (const Case& c : cases)
    EXPECT_EQ(holdem_slider_amount(c.min, c.max, c.position, 40), c.shown)
        << c.min << ".." << c.max << " at " << c.position;
}

class HoldemSliders : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    g.table_seats = 10;
    g.table_request = 0;
    g.big_blind = 40;
    for (int s = 0; s < 9; ++s) {
      poker_fill_opponent(g.profiles[s], 5, 5, 5, "");
      std::snprintf(g.profiles[s].name, sizeof g.profiles[s].name, "Seat%d", s);
    }
  }
};

TEST_F(HoldemSliders, TacticTablesFillStylesAndNamesStayWithTheirSeats) {
  hg.form().TrackBar2->set_position(0);
  for (int s = 0; s < 9; ++s) {
    // At ten seats the tables leave seat 8 as it was.
    EXPECT_EQ(g.profiles[s].style1 + g.profiles[s].style2 + g.profiles[s].style3, s == 8 ? 15 : 0)
        << s;
    EXPECT_EQ(std::string(g.profiles[s].name), "Seat" + std::to_string(s));
  }
  hg.form().TrackBar2->set_position(10);
  // Row 10: seat 7 takes column 5 and, at ten seats, seat 5 column 7.
  EXPECT_EQ(g.profiles[7].style1, 9);
  EXPECT_EQ(g.profiles[7].style2, 9);
  EXPECT_EQ(g.profiles[7].style3, 2);
  EXPECT_EQ(g.profiles[5].style1, 9);
  EXPECT_EQ(g.profiles[5].style2, 2);
  EXPECT_EQ(g.profiles[5].style3, 10);
  g.table_seats = 9;
  hg.form().TrackBar2->set_position(9);
  EXPECT_EQ(g.profiles[8].style1, 7);
  EXPECT_EQ(std::string(g.profiles[5].name), "Seat5");
  EXPECT_EQ(std::string(g.profiles[7].name), "Seat7");
}

TEST_F(HoldemSliders, StakeButtonsWaitForTheNextHandAndNeverBet) {
  plat::TrackBar& t = *hg.form().TrackBar1;
  t.set_max(4000);
  t.set_min(40);
  t.set_position(60);
  t.show();
  g.table_phase = 0;
  g.to_act[9] = 1;
  g.big_blind = 40;
  // The stake is the next hand's: the slider keeps the range the hand in play gives it.
  hg.form().Stak3->click();
  EXPECT_EQ(g.big_blind, 40);
  EXPECT_EQ(g.chosen_big_blind, 100);
  EXPECT_EQ(t.min(), 40);
  EXPECT_EQ(t.position(), 60);
  hg.form().Stak2->click();
  EXPECT_EQ(g.chosen_big_blind, 0) << "the stake in play chosen again: nothing waits";
  // Neither the stake buttons nor the program's own moves of the slider act for the human.
  EXPECT_EQ(g.human_action_count, 0);
  EXPECT_EQ(g.to_act[9], 1);
  holdem_set_bet_slider(g, 700);
  t.set_position(900);
  EXPECT_EQ(g.human_action_count, 0);
  EXPECT_EQ(g.table_request, 0);
  // The player's own move does.
  t.user_set_position(1234);
  EXPECT_EQ(g.table_request, 1);
  EXPECT_EQ(g.human_action_count, 1);
}

} // namespace
