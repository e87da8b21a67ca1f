// The "GAME OPTIONS" page: choices corrected, stakes and cash, and the roster.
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
    g.page_code = 0;
    holdem_options_screen(g);
    EXPECT_EQ(g.big_blind, c.want_blind) << c.big_blind;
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

TEST_F(HoldemOptions, CashButtonsMoveEveryStackButNeverBelowWhatIsBet) {
  g.cash[0] = 1500;
  g.round_bets[0] = 300;
  click_cash(1); // 2000
  EXPECT_EQ(g.initial_cash, 2000);
  EXPECT_EQ(g.cash[9], 2000);
  EXPECT_EQ(g.cash[1], 2000);
  EXPECT_EQ(g.cash[0], 300) << "a stack cannot go below the chips already in the pot";
  EXPECT_EQ(g.cash[8 + 1 - 1], 2000);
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
  EXPECT_EQ(seated(), 10);
  EXPECT_EQ(g.seating_changed, 1);
}

TEST_F(HoldemOptions, RemovingAndAddingAnOpponentMovesPlayersAndSeats) {
  click_opponent(3);
  EXPECT_EQ(g.seat_out[3], 1);
  EXPECT_EQ(std::string(g.profiles[3].name), "Nobody ");
  EXPECT_EQ(g.players, 9);
  EXPECT_EQ(g.free_seats[0], 3);
  click_opponent(11);
  EXPECT_EQ(g.seat_out[3], 0) << "the seat emptied last is taken first";
  EXPECT_EQ(std::string(g.profiles[3].name), "Kevin");
  EXPECT_EQ(g.cash[3], 4000);
  EXPECT_EQ(g.players, 10);
  EXPECT_EQ(seated(), 10);
}

TEST_F(HoldemOptions, RemovingANameOnTwoSeatsEmptiesBoth) {
  holdem_joining_record(2, g.profiles[6]);
  click_opponent(2);
  EXPECT_EQ(g.seat_out[2], 1);
  EXPECT_EQ(g.seat_out[6], 1);
}

// The players buttons seat the table as a session of that size would.
TEST_F(HoldemOptions, PlayersButtonsReseatByTheSessionPatterns) {
  struct Case {
    int screen, limit, button, players;
    std::vector<int> computers;
  } cases[] = {
      {800, 8, 3, 8, {0, 1, 2, 3, 4, 5, 8}}, // narrow: all but 6 and 7
      {800, 8, 2, 6, {0, 3, 4, 5, 8}},
      {800, 8, 0, 2, {4}},
      {1280, 10, 1, 6, {1, 2, 4, 6, 7}},
      {1280, 10, 2, 8, {0, 1, 2, 3, 4, 6, 7}}, // wide: all but 5 and 8
  };
  for (const Case& c : cases) {
    hg.platform().screen_w = c.screen;
    seat(4);
    g.cash[9] = 1234;
    click_players(c.button, c.limit);
    EXPECT_EQ(g.players, c.players);
    EXPECT_EQ(seated(), c.players) << "button " << c.button << " at " << c.screen;
    for (int s : c.computers) {
      EXPECT_EQ(g.seat_out[s], 0) << s;
      EXPECT_EQ(g.opp_selected[s], 1) << s;
      EXPECT_EQ(std::string(g.profiles[s].name), g.opp_names[s]);
    }
    int selected = 0;
    for (int v : g.opp_selected) selected += v;
    EXPECT_EQ(selected, c.players - 1);
    EXPECT_EQ(g.cash[9], c.limit == 10 ? 4000 : 1234)
        << "the human's seat belongs to the ten-seat table";
    EXPECT_EQ(g.page_code, 0);
  }
}

} // namespace
