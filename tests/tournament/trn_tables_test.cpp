// Simulated hands, moves between tables, balancing and breaking tables up.
#include <map>
#include <set>

#include "trn_checks.h"
#include "trn_fixture.h"

namespace {

using TrnTables = TrnTest;

std::set<std::string> seated_names(const GameState& g) {
  std::set<std::string> names;
  for (int e = 0; e < kTrnMaxEntrants; ++e)
    if (g.trn_chips[e] > 0) names.insert(g.trn_names[e]);
  return names;
}

TEST_F(TrnTables, BalancingTakesFromTheHighestNumberedLargestTable) {
  lay_out(TRN_NORMAL, 9, {9, 9, 6});
  const auto names = seated_names(g());
  trn_balance(g());
  EXPECT_EQ(players_at(0), 8);
  EXPECT_EQ(players_at(1), 8);
  EXPECT_EQ(players_at(2), 8);
  EXPECT_EQ(seated_names(g()), names);
  EXPECT_EQ(trn_test::record_faults(g()), "");
  // Table 1 gave first, then the human's table: one of his opponents left.
  int left = 0;
  for (int s = 0; s < 10; ++s) left += g().trn_transfer_marks[s] == 2;
  EXPECT_EQ(left, 1);
  expect_poker_table_mirrors_table0(g());
}

TEST_F(TrnTables, TableThatTheOthersCanSeatIsBrokenUpAndTheRestMoveDown) {
  lay_out(TRN_NORMAL, 6, {5, 2, 5, 5});
  const int last_sb = 3;
  g().trn_sb_seat[1] = last_sb;
  const std::string moved_down = g().trn_names[3 * 6];
  const auto names = seated_names(g());
  trn_balance(g());
  EXPECT_EQ(g().trn_tables, 3);
  EXPECT_EQ(seated_names(g()), names);
  EXPECT_EQ(trn_test::record_faults(g()), "");
  EXPECT_EQ(g().trn_names[2 * 6], moved_down);
  for (int e = 18; e < 24; ++e) EXPECT_EQ(g().trn_chips[e], 0);
  EXPECT_EQ(g().trn_sb_seat[1], last_sb); // blind places stay with the table numbers
  expect_poker_table_mirrors_table0(g());
}

// Short stacks at the human's table still hold their places: moves into it must see that,
// or a table broken up loses whoever could not be seated.
TEST_F(TrnTables, ShortStacksHoldTheirPlacesAtTheHumansTable) {
  lay_out(TRN_NORMAL, 6, {5, 3, 3});
  for (int i = 0; i < 4; ++i) seat(i, 10); // below the big blind of 40
  const long long chips = trn_test::record_chips(g());
  const auto before = seated_names(g());
  trn_play_other_tables(g(), trn_able_seats(g()));
  EXPECT_EQ(trn_test::record_faults(g()), "");
  EXPECT_EQ(trn_test::record_chips(g()), chips);
  EXPECT_EQ(g().trn_tables, 2);
  for (const std::string& name : seated_names(g())) EXPECT_TRUE(before.count(name)) << name;
  expect_poker_table_mirrors_table0(g());
}

// Counts that promise room the human's table does not have: the moves into it fail, and the
// table being broken up keeps whoever found no seat instead of dropping them.
TEST_F(TrnTables, BreakUpThatCannotSeatEverybodyLosesNobody) {
  lay_out(TRN_NORMAL, 6, {6, 5, 3});
  g().trn_table_players[0] = 2;
  const auto names = seated_names(g());
  trn_balance(g());
  EXPECT_EQ(seated_names(g()), names);
  EXPECT_EQ(g().trn_tables, 3);
  EXPECT_EQ(players_at(0), 6);
  EXPECT_EQ(players_at(1), 6);
  EXPECT_EQ(players_at(2), 2);
}

// In the hand that takes the human's last chip his place is still his: the break-up must not
// count it as room, or the table it breaks keeps a lone player it could not seat.
TEST_F(TrnTables, BrokeHumansPlaceIsNoRoomForABrokenUpTable) {
  struct Case {
    std::vector<int> players;
    std::vector<int> after; // players per table once balanced, the broke human not counted
  };
  const Case cases[] = {
      {{6, 6, 1}, {4, 4, 4}}, // one place short: the tables are evened out instead
      {{6, 5, 1}, {5, 6}},    // exactly enough room without his place: broken up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.players));
    lay_out(TRN_NORMAL, 6, c.players);
    seat(5, 0);
    g().trn_table_players[0] = c.players[0] - 1;
    const auto names = seated_names(g());
    trn_balance(g());
    EXPECT_EQ(seated_names(g()), names);
    EXPECT_EQ(trn_test::record_faults(g()), "");
    ASSERT_EQ(g().trn_tables, static_cast<int>(c.after.size()));
    for (int t = 0; t < g().trn_tables; ++t) {
      EXPECT_EQ(players_at(t), c.after[t]) << "table " << t;
      EXPECT_EQ(g().trn_table_players[t], c.after[t]) << "table " << t;
    }
    EXPECT_EQ(g().trn_chips[5], 0);
  }
}

TEST_F(TrnTables, MoveWithNobodyToTakeOrNowhereToGoMovesNobody) {
  lay_out(TRN_NORMAL, 6, {1, 0, 6});
  EXPECT_FALSE(trn_move_player(g(), 0, 1)); // only the human at table 0
  EXPECT_FALSE(trn_move_player(g(), 1, 0)); // nobody at table 1
  EXPECT_FALSE(trn_move_player(g(), 2, 2));
  EXPECT_FALSE(trn_move_player(g(), 2, 5)); // no such table
  lay_out(TRN_NORMAL, 6, {6, 6});
  EXPECT_FALSE(trn_move_player(g(), 1, 0)); // table 0 full
  // A broke human's place is not free for an arriving player.
  seat(5, 0);
  EXPECT_FALSE(trn_move_player(g(), 1, 0));
  EXPECT_EQ(players_at(1), 6);
}

TEST_F(TrnTables, MovesSeatAndEmptyTheHumansPokerTable) {
  lay_out(TRN_NORMAL, 6, {3, 6});
  ASSERT_TRUE(trn_move_player(g(), 1, 0));
  int arrived = -1;
  for (int s = 0; s < 10; ++s)
    if (g().trn_transfer_marks[s] == 1) arrived = s;
  ASSERT_GE(arrived, 0);
  EXPECT_EQ(g().to_act[arrived], 1);
  EXPECT_EQ(g().folded[arrived], 0);
  EXPECT_STREQ(g().bet_texts[arrived], "_");
  EXPECT_EQ(g().trn_note_names[arrived], g().trn_names[trn_entrant_of_seat(g(), arrived)]);
  ASSERT_TRUE(trn_move_player(g(), 0, 1));
  int left = -1;
  for (int s = 0; s < 10; ++s)
    if (g().trn_transfer_marks[s] == 2) left = s;
  ASSERT_GE(left, 0);
  EXPECT_NE(left, 9); // never the human
  EXPECT_EQ(g().folded[left], 1);
  expect_poker_table_mirrors_table0(g());
  // Each move waits three pauses that no speed setting skips.
  EXPECT_GE(platform.waited_ms, 2u * 3u * 1500u);
}

// Small stacks against a big blind: a stake beyond a stack would create chips.
TEST_F(TrnTables, SimulatedHandsOnlyMoveChips) {
  for (int structure : {1, 2, 3}) {
    for (int bb : {40, 1000, 5000}) {
      lay_out(TRN_NORMAL, 9, {9, 9, 9, 9});
      g().bet_structure = structure;
      g().big_blind = bb;
      for (int e = 0; e < 36; ++e)
        if (e != 8) seat(e, 1 + pick_random(3 * bb));
      for (int hand = 0; hand < 40 && g().trn_tables > 1; ++hand) {
        const long long chips = trn_test::record_chips(g());
        trn_play_other_tables(g(), trn_able_seats(g()));
        ASSERT_EQ(trn_test::record_chips(g()), chips) << structure << " " << bb << " " << hand;
        ASSERT_EQ(trn_test::record_faults(g()), "") << structure << " " << bb << " " << hand;
      }
    }
  }
}

// Another table's hand left a single player there: he is still in, and the tables go on being
// played and evened out around him rather than the whole step stopping for good.
TEST_F(TrnTables, ALonePlayerAtAnotherTableIsSeatedAgain) {
  lay_out(TRN_NORMAL, 9, {3, 1});
  const long long chips = trn_test::record_chips(g());
  trn_play_other_tables(g(), trn_able_seats(g()));
  EXPECT_EQ(g().trn_tables, 1) << "the lone player's table is broken up";
  EXPECT_EQ(players_at(0), 4);
  EXPECT_EQ(trn_test::record_chips(g()), chips);
  EXPECT_EQ(trn_test::record_faults(g()), "");
  expect_poker_table_mirrors_table0(g());
}

TEST_F(TrnTables, ShootoutTablesWithOnePlayerAreNotPlayed) {
  lay_out(TRN_SHOOTOUT, 6, {6, 1, 6});
  seat(6, 24000);
  g().trn_sb_seat[1] = 0;
  g().trn_bb_seat[1] = 1;
  for (int hand = 0; hand < 20; ++hand) trn_play_other_tables(g(), 6);
  EXPECT_EQ(g().trn_chips[6], 24000);
  EXPECT_EQ(g().trn_bb_seat[1], 1);
  EXPECT_EQ(g().trn_tables, 3); // shootout tables are never broken up
  EXPECT_EQ(trn_test::record_faults(g()), "");
}

TEST_F(TrnTables, StatisticsCoverTheTablesInPlay) {
  lay_out(TRN_NORMAL, 9, {9, 9});
  seat(9, 100);
  seat(10, 9000);
  trn_play_other_tables(g(), trn_able_seats(g()));
  EXPECT_EQ(g().trn_total_chips, trn_test::record_chips(g()));
  EXPECT_EQ(g().trn_remaining, trn_test::holders(g()));
  int largest = 0, smallest = 1 << 30;
  for (int e = 0; e < 18; ++e)
    if (g().trn_chips[e] > 0) {
      largest = std::max(largest, g().trn_chips[e]);
      smallest = std::min(smallest, g().trn_chips[e]);
    }
  EXPECT_EQ(g().trn_largest, largest);
  EXPECT_EQ(g().trn_smallest, smallest);
}

} // namespace
