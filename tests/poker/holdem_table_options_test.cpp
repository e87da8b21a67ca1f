// The "GAME OPTIONS" page: choices corrected, stakes and cash, and the roster.
#include <cstring>
#include <string>
#include <vector>

#include "holdem_table_util.h"

using namespace holdemtest;

namespace {

class HoldemOptions : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    static const char* const names[12] = {"Kirk", "Darren", "Kim",   "Sol",  "Linda", "Rod",
                                          "Don",  "Pablo",  "Elvis", "Diro", "Ali",   "Kevin"};
    for (int k = 0; k < 12; ++k)
      std::snprintf(g.opp_names[k], sizeof g.opp_names[k], "%s", names[k]);
    g.initial_cash = 4000;
    g.big_blind = 40;
    g.raise_cap = 4;
    g.bet_structures_on = 1;
    g.overlay_page = 5;
    seat(10);
  }
  // Opponent k at seat k for the first n - 1 seats, the human at 9.
  void seat(int players) {
    g.players = g.players_in = players;
    for (int s = 0; s < 9; ++s) {
      const bool in = s < players - 1;
      g.seat_out[s] = in ? 0 : 1;
      g.cash[s] = in ? 4000 : 0;
      g.opp_selected[s] = in ? 1 : 0;
      holdem_joining_record(s, g.profiles[s]);
      if (!in) poker_fill_opponent(g.profiles[s], 10, 4, 10, "Nobody ");
    }
    for (int k = 9; k < 12; ++k) g.opp_selected[k] = 0;
    for (int j = 0; j < 10; ++j) g.free_seats[j] = -1;
    g.seat_out[9] = 0;
    g.cash[9] = 4000;
  }
  void click(int x, int y, int limit = 10) { holdem_options_click(g, x, y, limit); }
  // Centre of opponent k's area and of a group's button i.
  void click_opponent(int k, int limit = 10) {
    click(368 + 125 * (k % 4), 128 + 120 * (k / 4), limit);
  }
  void click_players(int i, int limit) { click(200 + 80 * (i % 2), 108 + 80 * (i / 2), limit); }
  void click_cash(int i) { click(200 + 80 * (i % 2), 318 + 80 * (i / 2)); }
  void click_ok(int limit = 10) { click(690, 500, limit); }
  int seated() const {
    int n = 0;
    for (int s = 0; s < 10; ++s) n += g.seat_out[s] == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(HoldemOptions, PaintCorrectsStakesAndCapsThatAreNotOffered) {
  struct Case {
    int cash, structures_on, big_blind, cap, want_blind, want_cap;
  } cases[] = {
      {1000, 0, 25, 150, 20, 150},  {1000, 0, 70, 150, 60, 150},  {1000, 1, 20, 5, 20, 2},
      {1000, 1, 20, 1200, 20, 999}, {3000, 0, 100, 90, 100, 150},
  };
  for (const Case& c : cases) {
    g.initial_cash = c.cash;
    g.bet_structures_on = c.structures_on;
    g.big_blind = c.big_blind;
    g.raise_cap = c.cap;
    g.chosen_big_blind = 0;
    g.page_code = 0;
    holdem_options_screen(g);
    // The corrected stake is the next hand's: the hand in play keeps its blinds.
    EXPECT_EQ(g.big_blind, c.big_blind);
    EXPECT_EQ(g.chosen_big_blind > 0 ? g.chosen_big_blind : g.big_blind, c.want_blind)
        << c.big_blind;
    EXPECT_EQ(g.raise_cap, c.want_cap) << c.cap;
  }
}

TEST_F(HoldemOptions, WholePageShowsTheTitleAndCurrentCash) {
  g.page_code = 16;
  holdem_options_screen(g);
  EXPECT_TRUE(wrote("GAME OPTIONS"));
  EXPECT_TRUE(wrote("Number of bets"));
  EXPECT_TRUE(wrote("Kevin"));
  EXPECT_FALSE(drawn("knp12.bmp").empty()) << "the OK button";
}

// The starting cash is what a new game and a newly seated opponent get: the stacks on the
// table, and the chips in play, stay as they are.
TEST_F(HoldemOptions, CashButtonsSetTheStartingCashAndLeaveTheStacks) {
  g.cash[0] = 1500;
  g.round_bets[0] = 300;
  const long long chips = table_chips(g);
  click_cash(1); // 2000
  EXPECT_EQ(g.initial_cash, 2000);
  EXPECT_EQ(g.cash[0], 1500);
  EXPECT_EQ(g.cash[9], 4000);
  EXPECT_EQ(table_chips(g), chips);
}

TEST_F(HoldemOptions, OkClosesOnlyOnAnEvenRosterOrAfterARosterChange) {
  g.opp_selected[10] = 1; // ten selected for ten players: uneven
  g.seating_changed = 0;
  holdem_options_click(g, 690, 500, 10);
  EXPECT_EQ(g.overlay_page, 5);
  g.opp_selected[10] = 0;
  holdem_options_click(g, 690, 500, 10);
  EXPECT_EQ(g.overlay_page, 0);
}

TEST_F(HoldemOptions, FullTableRefusesAnotherOpponent) {
  click_opponent(10);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Warning");
  EXPECT_NE(hg.platform().boxes[0].text.find("There are 10 players"), std::string::npos);
  EXPECT_EQ(g.opp_selected[10], 0);
  holdem_apply_roster(g);
  EXPECT_EQ(seated(), 10);
}

// The page chooses; the table changes between hands: the opponent taken off keeps his seat
// until the hand ends, then leaves with his stack, and the one chosen sits down in his chair.
TEST_F(HoldemOptions, RemovingAndAddingAnOpponentSeatsThemAtTheNextHand) {
  click_opponent(3);
  EXPECT_EQ(g.opp_selected[3], 0);
  EXPECT_EQ(g.players, 9);
  EXPECT_EQ(g.seat_out[3], 0) << "the hand plays on with him";
  click_opponent(11);
  EXPECT_EQ(g.opp_selected[11], 1);
  EXPECT_EQ(g.players, 10);
  EXPECT_EQ(std::string(g.profiles[3].name), "Sol");
  holdem_apply_roster(g);
  EXPECT_EQ(g.seat_out[3], 0);
  EXPECT_EQ(std::string(g.profiles[3].name), "Kevin");
  EXPECT_EQ(g.cash[3], 4000);
  EXPECT_EQ(seated(), 10);
}

TEST_F(HoldemOptions, RemovingANameOnTwoSeatsEmptiesBoth) {
  holdem_joining_record(2, g.profiles[6]);
  click_opponent(2);
  holdem_apply_roster(g);
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] == 0) {
      EXPECT_STRNE(g.profiles[s].name, "Kim") << s;
    }
  }
}

// The players buttons choose the first opponents of the list; at the next hand those who
// stay keep their chairs and the newcomers sit where a session of that size seats players.
TEST_F(HoldemOptions, PlayersButtonsChooseTheTableForTheNextHand) {
  struct Case {
    int screen, limit, button, players;
    std::vector<int> computers;
  } cases[] = {
      {800, 8, 3, 8, {0, 1, 2, 3, 4, 5, 8}}, // narrow: all but 6 and 7
      {800, 8, 2, 6, {0, 1, 2, 3, 4}},
      {800, 8, 0, 2, {0}},
      {1280, 10, 1, 6, {0, 1, 2, 4, 6}},
      {1280, 10, 2, 8, {0, 1, 2, 3, 4, 6, 7}}, // wide: all but 5 and 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button) + " at " + std::to_string(c.screen));
    hg.platform().screen_w = c.screen;
    seat(4);
    g.cash[9] = 1234;
    click_players(c.button, c.limit);
    EXPECT_EQ(g.players, c.players);
    EXPECT_EQ(seated(), 4) << "nobody moves during the hand";
    holdem_apply_roster(g);
    EXPECT_EQ(seated(), c.players);
    for (int s : c.computers) EXPECT_EQ(g.seat_out[s], 0) << s;
    int selected = 0;
    for (int v : g.opp_selected) selected += v;
    EXPECT_EQ(selected, c.players - 1);
    EXPECT_EQ(g.cash[9], 1234) << "the human keeps his stack";
    EXPECT_EQ(g.page_code, 0);
  }
}

// Setup, a change of opponents and OK in the middle of a hand: the hand plays on untouched,
// bets, cards and dealer as they were, and the change comes with the next deal.
TEST_F(HoldemTable, SetupDuringAHandLeavesTheHandAlone) {
  g.table_seats = 10;
  g.table_request = 0;
  hg.platform().screen_w = 1280;
  holdem_reset_session(g);
  holdem_new_session(g);
  ASSERT_EQ(g.hand_over, 0);
  int leaving = -1;
  for (int s = 0; s < 9 && leaving < 0; ++s)
    if (g.seat_out[s] == 0 && g.round_bets[s] > 0) leaving = s;
  ASSERT_GE(leaving, 0) << "a blind";
  int k = -1;
  for (int i = 0; i < 12; ++i)
    if (std::strcmp(g.opp_names[i], poker_opponent_name(g.profiles[leaving])) == 0) k = i;
  ASSERT_GE(k, 0);
  const GameState before = g;
  for (bool change : {false, true}) {
    g.overlay_page = 5;
    g.page_code = 16;
    holdem_options_screen(g);
    if (change) holdem_options_click(g, 368 + 125 * (k % 4), 128 + 120 * (k / 4), 10);
    holdem_options_click(g, 690, 500, 10); // OK
    EXPECT_EQ(g.overlay_page, 0);
    EXPECT_EQ(g.dealer, before.dealer);
    EXPECT_EQ(g.hand_over, 0);
    EXPECT_EQ(g.table_phase, before.table_phase);
    for (int s = 0; s < 10; ++s) {
      EXPECT_EQ(g.seat_out[s], before.seat_out[s]) << s;
      EXPECT_EQ(g.round_bets[s], before.round_bets[s]) << s;
      EXPECT_EQ(g.cash[s], before.cash[s]) << s;
    }
    EXPECT_TRUE(g.human_cards[11] == before.human_cards[11]) << "no new deal";
  }
  // Fold the hand away; the next deal seats the table without him.
  while (g.hand_over == 0) holdem_human_action(g, 265, 365);
  holdem_next_hand(g);
  EXPECT_EQ(g.seat_out[leaving], 1);
}

} // namespace
