// The size of every raise at the Hold'em table: Limit's fixed step, the smallest raise after
// an all-in, the human's raise between the least and the most allowed, and one amount from the
// panel's buttons and slider through its box to what OK books.
#include <initializer_list>
#include <string>

#include "holdem_table_util.h"
#include "poker/holdem/holdem_bet_panel.h"
#include "poker/poker_limits.h"

using namespace holdemtest;

namespace {

class RaiseRules : public HoldemEightSeats {
protected:
  // Seats 2 and 5 and the human in a hand on `street`, the human to act; seat 7 folded with
  // `dead` chips in the pot, the others empty. Seat 2's bet above the others' is its bet or
  // raise of this round.
  void arrange(int structure, int street, int b2, int b5, int b9, int dead = 0, int cash = 4000) {
    for (int s = 0; s < 10; ++s) {
      const bool in = s == 2 || s == 5 || s == 9;
      g.seat_out[s] = in || s == 7 ? 0 : 1;
      g.folded[s] = in ? 0 : 1;
      g.cash[s] = g.seat_out[s] == 0 ? cash : 0;
      g.round_bets[s] = g.prev_bets[s] = 0;
      g.allin_info[s][0] = g.allin_info[s][1] = 0;
      g.to_act[s] = 0;
      g.last_action[s] = in ? -1 : 0;
      g.bets_this_round[s] = 0;
    }
    g.round_bets[2] = b2;
    g.round_bets[5] = b5;
    g.round_bets[9] = b9;
    g.round_bets[7] = dead;
    const int level = std::min({b2, b5, b9});
    if (b2 > level) {
      g.last_action[2] = 10;
      g.bets_this_round[2] = 1;
      g.last_full_raise = b2 - level;
      g.to_act[5] = 1;
    } else {
      g.last_full_raise = 0;
    }
    g.to_act[9] = 1;
    g.players_in = 3;
    g.bet_structure = structure;
    g.bet_structures_on = 1;
    g.raise_cap = structure == 1 ? 4 : 999;
    g.poker_street = street;
    g.street_base_bet = level;
    g.pot = b2 + b5 + b9 + dead;
    g.table_phase = street == 0 ? 1 : 4;
    g.hand_over = 0;
    g.entry_amount = 0;
    g.bet_made = b2 > level ? 1 : 0;
    g.sound_on = 0;
    hg.form().paint();
  }
  // What the human has staked in the hand, also where his all-in played it out.
  int staked() { return g.hand_over != 0 ? g.showdown_bets[9] : g.round_bets[9]; }
  plat::TrackBar& slider() { return *hg.form().TrackBar1; }
};

// Under Limit a bet or raise is the street's step; only a stack too short for it goes in
// whole. The river's step is 80 at a big blind of 40.
TEST_F(RaiseRules, LimitRaiseIsTheStepOrTheWholeRest) {
  struct Case {
    int b2, b9, cash, want;
  };
  for (const Case c : {Case{80, 80, 2000, 160}, Case{80, 80, 220, 160}, Case{160, 160, 220, 220},
                       Case{160, 80, 220, 220}, Case{160, 80, 2000, 240}}) {
    SCOPED_TRACE(std::to_string(c.b2) + " " + std::to_string(c.cash));
    arrange(1, 3, c.b2, c.b2, c.b9);
    g.cash[9] = c.cash;
    g.table_phase = 11;
    holdem_apply_human_bet(g, 11, 80, max_bet());
    EXPECT_EQ(staked(), c.want);
  }
}

// A computer's all-in of at least a full raise is the round's last full raise: what it put
// in over the top bet, its whole rest included.
TEST_F(RaiseRules, AnAllInRaiseIsTheLastFullRaise) {
  arrange(3, 1, 80, 40, 40);
  g.cash[5] = 40 + 391;
  const int before = top();
  holdem_computer_raise(g, 5, 398, 300, 1, 0);
  ASSERT_EQ(g.round_bets[5], g.cash[5]) << "the seat went all in";
  EXPECT_EQ(g.last_full_raise, g.cash[5] - before);
}

// No Limit: a raise short of the last full raise is refused while a full one is affordable,
// and a stack short of a full raise may only go in whole.
TEST_F(RaiseRules, TheHumansRaiseShortOfTheLeastIsRefused) {
  struct Case {
    int top, mine, cash, least, amount;
    bool booked;
  };
  for (const Case c :
       {Case{3040, 2640, 4000, 400, 60, false}, Case{3040, 2640, 4000, 400, 400, true},
        Case{4130, 40, 6276, 4090, 320, false}, Case{4130, 40, 6276, 4090, 2146, true}}) {
    SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.amount));
    arrange(3, 1, c.top, c.top - c.least, c.mine, 0, 20000);
    g.cash[9] = c.cash;
    g.last_full_raise = c.least;
    g.table_phase = 11;
    holdem_apply_human_bet(g, 11, c.amount, max_bet());
    if (c.booked) {
      EXPECT_EQ(staked(), std::min(c.top + c.amount, c.cash));
    } else {
      EXPECT_EQ(g.round_bets[9], c.mine) << "nothing is booked";
      EXPECT_EQ(g.entry_amount, 0) << "his seat shows no raise that was not made";
    }
  }
}

// What a button puts in the box is what OK books: Pot under Pot Limit is the pot after the
// call, 4x four big blinds, Pot under No Limit the pot; and the slider ends at the Pot Limit.
TEST_F(RaiseRules, TheBoxShowsWhatOkBooks) {
  struct Case {
    const char* what;
    int structure, b2, others, dead, x, box;
  };
  for (const Case c : {Case{"Pot Limit, Pot", 2, 60, 60, 20, 395, 200},
                       Case{"Pot Limit, 4x", 2, 60, 60, 20, 175, 160},
                       Case{"No Limit, Pot facing 40", 3, 60, 20, 0, 395, 100}}) {
    SCOPED_TRACE(c.what);
    arrange(c.structure, 1, c.b2, c.others, c.others, c.dead);
    const int before = top();
    click(c.x, 205);
    ASSERT_EQ(g.table_phase, 11);
    EXPECT_EQ(poker_amount_box_value(g), c.box);
    click(285, 350); // OK
    EXPECT_EQ(g.round_bets[9] - before, c.box);
  }
  arrange(2, 1, 60, 20, 20);
  EXPECT_EQ(slider().max(), 100 + 40) << "the pot after the call";
}

// The slider's amount, and a step added to it, are what OK books: the knob follows the steps.
TEST_F(RaiseRules, SliderAndStepsBookTheirAmount) {
  arrange(3, 1, 20, 20, 20);
  slider().user_set_position(slider().min() + 300);
  ASSERT_EQ(g.table_phase, 11);
  const int moved = poker_amount_box_value(g);
  click(250, 280); // +20
  EXPECT_EQ(poker_amount_box_value(g), moved + 20);
  EXPECT_EQ(slider().position(), moved + 20) << "the knob follows the step";
  const int before = top();
  click(285, 350); // OK
  EXPECT_EQ(g.round_bets[9] - before, moved + 20);
}

} // namespace
