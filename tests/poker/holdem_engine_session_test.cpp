// Seating, the opponents' roster and the start of a session.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "holdem_engine_util.h"

using namespace engine_test;

namespace {

// Returns the occupied computer seats in ascending order. Seat 9, the human's, is left out, so
// expected lists must be sorted and hold computer seats only.
std::vector<int> seated(const GameState& g) {
  std::vector<int> seats;
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0) seats.push_back(s);
  return seats;
}

// `table_seats` counts the human, so `seats` holds one entry fewer: a table of 6 lists five
// computer seats.
struct PatternCase {
  int table_seats, screen_width;
  std::vector<int> seats;
};

TEST(EngineSeating, SeatPatternsPerTableSizeAndScreen) {
  // The widths 1000 and 999 sit on either side of the layout switch: with 8 seats, the last two
  // computers move from seats 6 and 7 to 5 and 8. With 9 seats both widths give the same pattern.
  const PatternCase cases[] = {
      {2, 1280, {4}},
      {6, 1280, {1, 2, 4, 6, 7}},
      {6, 800, {0, 3, 4, 5, 8}},
      {8, 1000, {0, 1, 2, 3, 4, 6, 7}},
      {8, 999, {0, 1, 2, 3, 4, 5, 8}},
      {8, 960, {0, 1, 2, 3, 4, 5, 8}}, // the 800-pixel window: no seat in the fifth column
      {9, 800, {0, 1, 2, 3, 4, 6, 7, 8}},
      {9, 1280, {0, 1, 2, 3, 4, 6, 7, 8}},
      {10, 800, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const PatternCase& c : cases) {
    Table t(GAME_HOLDEM, c.table_seats);
    // The width has to be in place before the seating call, because the pattern chosen depends on
    // it.
    t.platform.screen_w = c.screen_width;
    GameState& g = t.g();
    g.initial_cash = 1500;
    poker_seat_players(g);
    EXPECT_EQ(seated(g), c.seats) << c.table_seats << " seats, screen " << c.screen_width;
    for (int s = 0; s < 9; ++s) EXPECT_EQ(g.cash[s], g.seat_out[s] == 0 ? 1500 : 0);
    EXPECT_EQ(g.cash[9], 1500);
    EXPECT_EQ(g.seat_out[9], 0);
  }
}

TEST(EngineSession, ResetGivesTheDefaultLineUp) {
  Table t(GAME_HOLDEM, 10);
  GameState& g = t.g();
  holdem_reset_session(g);
  EXPECT_STREQ(g.profiles[7].name, "Pablo");
  EXPECT_EQ(g.profiles[7].style1, 9);
  EXPECT_EQ(g.profiles[2].style3, 4);
  EXPECT_STREQ(g.opp_names[11], "Kevin");
  EXPECT_EQ(g.opp_selected[9], 0);
  EXPECT_EQ(g.opp_selected[4], 1);
  EXPECT_EQ(g.initial_cash, 4000);
  EXPECT_EQ(g.big_blind, 40);
  EXPECT_EQ(g.raise_cap, 4);
  EXPECT_EQ(g.bet_structure, 3);
  EXPECT_EQ(g.bet_structures_on, 1);
  EXPECT_EQ(g.round_bets[0], 20);
  EXPECT_EQ(g.round_bets[2], 0);
}

TEST(EngineSession, NewSessionGivesEverySeatTheStartingCashAndDeals) {
  for (int id : {GAME_HOLDEM, GAME_OMAHA}) {
    Table t(id, 6);
    GameState& g = t.g();
    g.game_speed = 24;
    // Values other than the defaults are planted here, so the 40 and 4 expected below show that
    // starting a session overwrites them.
    g.big_blind = 100;
    g.raise_cap = 999;
    holdem_new_session(g);
    EXPECT_EQ(g.session_on, 1);
    EXPECT_EQ(g.big_blind, 40);
    EXPECT_EQ(g.raise_cap, 4);
    // Seats 0, 3, 5 and 8 stay empty at this table yet hold 4000 too, unlike after
    // `poker_seat_players`, which leaves empty seats at 0. Blinds are already posted, but bets
    // leave `cash` untouched until the showdown.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g.cash[s], 4000) << "seat " << s;
    EXPECT_EQ(seated(g), (std::vector<int>{1, 2, 4, 6, 7}));
    EXPECT_EQ(card_check(g), "");
  }
}

TEST(EngineOpponents, ToggleBeforeAnySessionOnlyNotesTheChange) {
  Table t;
  GameState& g = t.g();
  holdem_reset_session(g);
  const int players = g.players;
  holdem_toggle_opponent(g, 10, 8);
  EXPECT_EQ(g.seating_changed, 1);
  EXPECT_EQ(g.opp_selected[10], 0);
  EXPECT_EQ(g.players, players);
}

TEST(EngineOpponents, RemovingEmptiesEverySeatWithTheNameAndAddingTakesTheLastFreedSeat) {
  Table t;
  GameState& g = t.g();
  holdem_reset_session(g);
  // With a session on, a toggle changes the seats themselves instead of just noting the change.
  g.session_on = 1;
  // Seat 6 gets the same name as seat 2, so one removal has to empty both.
  poker_fill_opponent(g.profiles[6], 1, 1, 1, "Kim");
  holdem_toggle_opponent(g, 2, 12);
  EXPECT_EQ(g.seat_out[2], 1);
  EXPECT_EQ(g.seat_out[6], 1);
  // The trailing space is part of the stored name, and the comparison is exact.
  EXPECT_STREQ(g.profiles[2].name, "Nobody ");
  // Freed seats are listed in the order they were emptied, 2 then 6. The next addition takes the
  // last entry, 6, and resets its slot to -1, leaving seat 2 free.
  EXPECT_EQ(g.free_seats[0], 2);
  EXPECT_EQ(g.free_seats[1], 6);

  holdem_toggle_opponent(g, 11, 8);
  EXPECT_EQ(g.seat_out[6], 0);
  EXPECT_STREQ(g.profiles[6].name, "Kevin");
  EXPECT_EQ(g.profiles[6].style3, 9);
  EXPECT_EQ(g.cash[6], g.initial_cash);
  EXPECT_EQ(g.free_seats[1], -1);
  // A name of 19 characters fits the record whole.
  poker_fill_opponent(g.profiles[0], 1, 2, 3, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(poker_opponent_name(g.profiles[0]), "ABCDEFGHIJKLMNOPQRS");
}

// `n` is the target count including the human, so `left` has n - 1 seats.
struct ReduceCase {
  int screen_width;
  std::vector<int> start_seats;
  int n;
  std::vector<int> left;
};

TEST(EngineOpponents, ReducePlayersRemovesInTheScreensOrder) {
  const ReduceCase cases[] = {
      // Position 4 of the wide order is empty seat 5: the search goes on to 0, then 8, 3.
      {1280, {0, 1, 2, 3, 4, 6, 7, 8}, 6, {1, 2, 4, 6, 7}},
      {800, {0, 1, 2, 3, 4, 5, 8}, 2, {4}},
  };
  for (const ReduceCase& c : cases) {
    Table t;
    t.platform.screen_w = c.screen_width;
    GameState& g = t.g();
    holdem_reset_session(g);
    g.session_on = 1;
    for (int s = 0; s < 9; ++s) g.seat_out[s] = 1;
    for (int s : c.start_seats) g.seat_out[s] = 0;
    // The counts must match the seats set by hand, plus one for the human. The first case starts
    // at 9 and needs three removals to reach 6: seats 0, 8 and 3.
    g.players = g.players_in = static_cast<int>(c.start_seats.size()) + 1;
    holdem_reduce_players(g, c.n);
    EXPECT_EQ(seated(g), c.left);
    EXPECT_EQ(g.players, c.n);
    EXPECT_EQ(g.players_in, c.n);
  }
}

TEST(EngineOpponents, ReducePlayersEndsWhenNoSeatOfTheOrderIsLeft) {
  Table t;
  GameState& g = t.g();
  holdem_reset_session(g);
  g.session_on = 1;
  // Only seat 4 is occupied, and the removal order never empties it. A loop relying on the count
  // of 9 alone would search forever.
  for (int s = 0; s < 9; ++s) g.seat_out[s] = s == 4 ? 0 : 1;
  g.players = g.players_in = 9; // a count the seats no longer match
  holdem_reduce_players(g, 2);
  EXPECT_EQ(seated(g), (std::vector<int>{4}));
  EXPECT_EQ(g.players_in, 2);

  g.players_in = 2;
  // Cleared first, so a flag left by the call above can't hide whether this one, already at its
  // target of 2, changes anything.
  g.seating_changed = 0;
  holdem_reduce_players(g, 2);
  EXPECT_EQ(g.seating_changed, 0);
}

} // namespace
