// The showdown: the money it moves, the cards and names it shows, and its redraw.
#include "holdem_table_util.h"

using namespace holdemtest;

namespace {

class HoldemShowdown : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    g.table_request = 0;
    g.big_blind = 40;
    g.players = g.players_in = 10;
    g.bet_structure = 3;
    g.poker_street = 3;
    g.table_phase = 4;
    g.dealer = 0;
    for (int s = 0; s < 10; ++s) {
      g.seat_out[s] = 0;
      g.cash[s] = 4000;
      g.folded[s] = 1;
      g.last_action[s] = 0;
      std::snprintf(g.bet_texts[s], sizeof g.bet_texts[s], "_");
    }
    deal_random(g);
  }
  void in(int s, int bet) {
    g.folded[s] = 0;
    g.last_action[s] = 5;
    bet_only(s, bet);
  }
  void folded_with(int s, int bet) { bet_only(s, bet); }
  void all_in(int s, int stack) {
    g.cash[s] = stack;
    g.round_bets[s] = g.prev_bets[s] = stack;
    g.allin_info[s][0] = 3;
    g.folded[s] = 1;
    g.last_action[s] = 0;
  }
  void bet_only(int s, int bet) { g.round_bets[s] = g.prev_bets[s] = bet; }
  void showdown() {
    g.pot = 0;
    for (int b : g.round_bets) g.pot += b;
    before = table_chips(g);
    poker_showdown(g);
  }
  void expect_money_kept() {
    EXPECT_EQ(table_chips(g), before);
    for (int s = 0; s < 10; ++s) {
      EXPECT_GE(g.cash[s], 0) << "seat " << s;
      EXPECT_EQ(g.round_bets[s], 0);
    }
    EXPECT_EQ(g.hand_over, 1);
    EXPECT_EQ(g.table_phase, 5);
  }
  long long before = 0;
};

TEST_F(HoldemShowdown, LastSeatStandingTakesThePotWithoutShowingCards) {
  in(3, 200);
  folded_with(9, 100);
  folded_with(0, 40);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[3], 4140) << "the uncalled 100 comes back, the called chips are won";
  EXPECT_EQ(g.cash[9], 3900);
  EXPECT_TRUE(drawn("combin.bmp").empty()) << "no hand is named";
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Picture && c.y == 210) ADD_FAILURE() << "board card shown: " << c.what;
  EXPECT_FALSE(drawn("card_shr.bmp").empty()) << "seat 3's cards stay face down";
}

TEST_F(HoldemShowdown, CallerBeyondAnAllInKeepsTheDifference) {
  give(g, 2, {"As", "Ad"});
  give(g, 5, {"2c", "7d"});
  board(g, {"Ah", "Kc", "9s", "4d", "3h"});
  all_in(2, 500);
  in(5, 1000);
  folded_with(9, 40);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[2], 1040);
  EXPECT_EQ(g.cash[5], 3500);
  EXPECT_EQ(g.cash[9], 3960);
  EXPECT_EQ(holdem_hand_name_cell(g, 2), 3) << "three of a kind";
}

// Two all-ins of 3000 and two callers who have put in 800: nobody pays for a bet they did
// not make, so the 2200 of each all-in above the callers is a pot only the all-ins contest.
TEST_F(HoldemShowdown, CallersPayOnlyWhatTheyPutIn) {
  give(g, 5, {"Ks", "Kd"});
  give(g, 2, {"2c", "7d"});
  give(g, 3, {"3c", "8d"});
  give(g, 7, {"4c", "9d"});
  board(g, {"Kh", "Qc", "Js", "5d", "6h"});
  all_in(2, 3000);
  all_in(3, 3000);
  g.cash[5] = 1000;
  in(5, 800);
  in(7, 800);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[5], 1000 - 800 + 4 * 800) << "three kings take the main pot";
  EXPECT_EQ(g.cash[7], 4000 - 800);
  EXPECT_EQ(g.cash[3], 2 * 2200) << "eight high beats seven high for the all-ins' pot";
  EXPECT_EQ(g.cash[2], 0);
}

// The human bet 300; seat 0 called with 33 behind and was put all in at 333; seat 1 went all
// in for 308. The human keeps everything above his 300.
TEST_F(HoldemShowdown, BookkeepingAllInNeverChargesTheCaller) {
  give(g, 9, {"2c", "7d"});
  give(g, 0, {"As", "Ad"});
  give(g, 1, {"3c", "8d"});
  board(g, {"Ah", "Kc", "9s", "4d", "Jh"});
  in(9, 300);
  all_in(0, 333);
  all_in(1, 308);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[9], 3700);
  EXPECT_EQ(g.cash[0], 941);
  EXPECT_EQ(g.cash[1], 0);
}

// Only all-ins are left; a folded seat matched the larger one, which keeps its claim on it.
TEST_F(HoldemShowdown, AllInMatchedByAFoldedSeatKeepsItsWholeLevel) {
  give(g, 2, {"As", "Ad"});
  give(g, 3, {"2c", "7d"});
  board(g, {"Ah", "Kc", "9s", "4d", "3h"});
  all_in(2, 1000);
  all_in(3, 300);
  folded_with(6, 1000);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[2], 2300);
  EXPECT_EQ(g.cash[6], 3000);
}

TEST_F(HoldemShowdown, RandomHandsKeepEveryChip) {
  for (int round = 0; round < 300; ++round) {
    TForm1* form = g.form;
    g = GameState();
    g.form = form;
    SetUp();
    log.clear();
    for (int s = 0; s < 10; ++s) {
      g.cash[s] = 100 + pick_random(60) * 50;
      const int kind = pick_random(4);
      const int bet = pick_random(g.cash[s] / 10 + 1) * 10;
      if (kind == 0) {
        all_in(s, g.cash[s]);
      } else if (kind == 1) {
        folded_with(s, bet);
      } else {
        in(s, bet);
      }
    }
    showdown();
    SCOPED_TRACE(round);
    expect_money_kept();
  }
}

TEST_F(HoldemShowdown, RedrawPaysNothingAgainAndPlaysNoSound) {
  in(4, 300);
  in(9, 300);
  g.sound_on = 1;
  showdown();
  const auto cash_after = std::vector<int>(g.cash, g.cash + 10);
  const size_t sounds = hg.platform().sounds.size();
  for (int mark : {8, 9}) {
    g.driver_pass_mark = mark;
    poker_showdown(g);
    g.driver_pass_mark = 0;
  }
  EXPECT_EQ(std::vector<int>(g.cash, g.cash + 10), cash_after);
  EXPECT_EQ(hg.platform().sounds.size(), sounds);
  poker_showdown(g);
  EXPECT_EQ(std::vector<int>(g.cash, g.cash + 10), cash_after)
      << "a finished hand is not settled twice";
}

TEST_F(HoldemShowdown, FoldedHumanSeesHisCardsAsText) {
  give(g, 9, {"Ah", "Tc"});
  in(4, 300);
  in(6, 300);
  folded_with(9, 40);
  showdown();
  EXPECT_TRUE(wrote("h"));
  EXPECT_TRUE(wrote("A"));
  EXPECT_TRUE(wrote("c"));
  EXPECT_TRUE(wrote("10"));
}

TEST_F(HoldemShowdown, HandNamesFollowTheFinalAnalysis) {
  struct Case {
    int pair_cat, straight_cat, flush_cat, flush_score, cell;
  } cases[] = {
      {0, 7, 9, 0, 8}, {0, 7, 0, 0, 4}, {0, 0, 9, 1800, 8}, {0, 0, 9, 1500, 5}, {0, 0, 0, 0, 0},
      {1, 0, 0, 0, 1}, {4, 0, 0, 0, 2}, {2, 0, 0, 0, 3},    {5, 0, 0, 0, 6},    {3, 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    g.pairs.cat[4] = c.pair_cat;
    g.straights.cat[4] = c.straight_cat;
    g.flushes.cat[4] = c.flush_cat;
    g.flushes.score[4] = c.flush_score;
    EXPECT_EQ(holdem_hand_name_cell(g, 4), c.cell);
  }
}

TEST_F(HoldemShowdown, RiverFullHouseIsNamedAsOne) {
  give(g, 4, {"Ah", "Kh"});
  give(g, 6, {"2c", "3d"});
  board(g, {"Qh", "Jh", "2h", "Ac", "Ad"}); // a flush on the turn, a full house... of aces
  give(g, 4, {"As", "Kh"});
  board(g, {"Kd", "Kc", "2h", "Ac", "9s"});
  in(4, 300);
  in(6, 300);
  showdown();
  EXPECT_EQ(holdem_hand_name_cell(g, 4), 6);
}

TEST_F(HoldemShowdown, WinningsInChipsOnTheLargeTable) {
  large_layout();
  g.pot_table[3].seat_won = 4750;
  log.clear();
  holdem_draw_winnings(g);
  EXPECT_EQ(drawn("chips4_.bmp").size(), 9u) << "500s";
  EXPECT_EQ(drawn("chips6_.bmp").size(), 1u) << "200";
  EXPECT_EQ(drawn("chips2_.bmp").size(), 1u) << "50";
  const auto fives = drawn("chips4_.bmp");
  EXPECT_EQ(fives[1].x - fives[0].x, 2) << "a step of 2 below 6000";
  EXPECT_TRUE(wrote("$4750"));
  EXPECT_EQ(drawn("winner.bmp").size(), 1u);
}

} // namespace
