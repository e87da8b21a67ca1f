// The twelve kinds, the entrants a tournament starts with, and the lobby grid's geometry.
#include <set>
#include <string>

#include "table/name_pool.h"
#include "trn_fixture.h"

namespace {

using TrnStart = TrnTest;

// Each row of the kinds table is checked against literals written here, so a change to a
// tournament's format has to be made in both places. The entrants column has no literal of its own
// and is checked as tables times seats.
TEST_F(TrnStart, KindsStartTheirTablesWhateverTheCaptionPromises) {
  struct Want {
    const char* item;
    int game_id, kind, tables, seats, structure, cap;
  };
  // Order matters: row k is compared with trn_kinds[k], and the tests pick a kind by that index, 5
  // for the 12 tables of 9 and 7 for the double stake. A row inserted in the middle would shift
  // them all.
  const Want want[kTrnKinds] = {
      {"T30_3", GAME_HOLDEM, TRN_TURBO, 3, 10, 3, 999},
      {"S36_6", GAME_HOLDEM, TRN_SHOOTOUT, 6, 6, 3, 999},
      {"O102_6", GAME_OMAHA, TRN_NORMAL, 15, 6, 2, 999},
      {"N81_9", GAME_HOLDEM, TRN_NORMAL, 9, 9, 3, 999},
      {"P72_6", GAME_HOLDEM, TRN_NORMAL, 12, 6, 2, 999},
      {"L108_12", GAME_HOLDEM, TRN_NORMAL, 12, 9, 1, 4},
      {"S64_2", GAME_HOLDEM, TRN_SHOOTOUT, 32, 2, 3, 999},
      {"D96_8", GAME_HOLDEM, TRN_NORMAL, 12, 8, 3, 999},
      {"P100_10", GAME_HOLDEM, TRN_NORMAL, 10, 10, 3, 999},
      {"T45_9", GAME_HOLDEM, TRN_TURBO, 6, 9, 1, 4},
      {"S108_6", GAME_HOLDEM, TRN_TURBO, 16, 6, 2, 999},
      {"O81_9", GAME_OMAHA, TRN_SHOOTOUT, 9, 9, 3, 999},
  };
  for (int k = 0; k < kTrnKinds; ++k) {
    const TrnKindRow& row = trn_kinds[k];
    SCOPED_TRACE(row.caption);
    EXPECT_STREQ(row.item, want[k].item);
    EXPECT_EQ(row.game_id, want[k].game_id);
    EXPECT_EQ(row.kind, want[k].kind);
    EXPECT_EQ(row.tables, want[k].tables);
    EXPECT_EQ(row.seats, want[k].seats);
    EXPECT_EQ(row.entrants, row.tables * row.seats);
    EXPECT_EQ(row.structure, want[k].structure);
    EXPECT_EQ(row.raise_cap, want[k].cap);
  }
  // Captions are no source for the counts: this one promises 45 players at 5 tables, while the row
  // above has 6 tables of 9, so 54 entrants. Row 2 promises 96 at 16 tables and starts 15 x 6 =
  // 90.
  EXPECT_STREQ(trn_kinds[9].caption, "Turbo Limit 45 Players / 5 Tables");
  EXPECT_STREQ(trn_kinds[2].caption, "Omaha Pot Limit 96 players / 16 Tables");
  EXPECT_STREQ(trn_kinds[7].title, "Tournament Double Stake");
}

// The names every tournament draws from: the pool but its last name, "Zod" once.
std::set<std::string> drawable_names() {
  std::set<std::string> names;
  for (int j = 0; j < kNamePoolSize - 1; ++j) names.insert(name_pool[j]);
  return names;
}

TEST_F(TrnStart, EveryEntrantHasAStakeAndANameOfHisOwn) {
  for (int k = 0; k < kTrnKinds; ++k) {
    trn_apply_kind(g(), k);
    trn_setup(g());
    SCOPED_TRACE(trn_kinds[k].caption);
    const int stake = k == 7 ? 8000 : 4000;
    std::set<std::string> names;
    // The same game state serves every kind in turn, so the loop runs past the entrants to catch
    // leftovers: after kind 5 fills 108 places, kind 6 fills 64 and places 64 to 107 must be back
    // at 0.
    for (int e = 0; e < kTrnMaxEntrants; ++e) {
      if (e >= trn_kinds[k].entrants) {
        EXPECT_EQ(g().trn_chips[e], 0);
        continue;
      }
      EXPECT_EQ(g().trn_chips[e], stake);
      EXPECT_EQ(g().trn_names[e], g().trn_name_buf[e]);
      names.insert(g().trn_names[e]);
    }
    EXPECT_EQ(static_cast<int>(names.size()), trn_kinds[k].entrants);
    // Only kind 5 has 108 entrants. They use up the drawable names: the size check above found 108
    // different ones, so equality here means that the pool has exactly that many to give.
    if (trn_kinds[k].entrants == 108) {
      EXPECT_EQ(names, drawable_names());
    }
    EXPECT_EQ(g().tournament_on, 1);
    EXPECT_EQ(g().big_blind, 40);
    EXPECT_EQ(g().trn_level, 1);
    EXPECT_EQ(g().trn_clock_start, platform.now_seconds());
    // Index 31 is the last table of kind 6, the largest with 32. It is checked for every kind, so
    // the blinds must be placed even at table numbers that a small tournament does not use.
    EXPECT_EQ(g().trn_sb_seat[31], 0);
    EXPECT_EQ(g().trn_bb_seat[31], 1);
  }
}

TEST_F(TrnStart, RestartAfterBreakUpsStartsTheTablesLeft) {
  trn_apply_kind(g(), 5);
  trn_setup(g());
  // Setup must take the table count as it stands and not reload 12 from the kind: 4 tables of 9
  // give 36 entrants, in places 0 to 35.
  g().trn_tables = 4;
  g().trn_chips[100] = 123; // a place of a table broken up earlier
  trn_setup(g());
  EXPECT_EQ(g().trn_entrants, 36);
  EXPECT_EQ(g().trn_tables_start, 4);
  EXPECT_EQ(g().trn_remaining, 36);
  EXPECT_EQ(g().trn_chips[35], 4000);
  EXPECT_EQ(g().trn_chips[36], 0);
  EXPECT_EQ(g().trn_chips[100], 0);
}

TEST_F(TrnStart, NothingStartsAwayFromHoldemAndOmaha) {
  lay_out(TRN_NORMAL, 9, {0, 0});
  // Cleared before the call, so a 1 afterwards could come only from trn_start.
  g().tournament_on = 0;
  g().game_id = GAME_DRAW;
  trn_start(g());
  EXPECT_EQ(g().tournament_on, 0);
}

TEST_F(TrnStart, GridColumnsAndPitchFollowTheTablesAndTheFormWidth) {
  struct Case {
    int tables, columns, pitch800, pitch1000;
  };
  // Where two column counts divide the tables, the larger is expected: 12 gives 4 and not 3, 15
  // gives 5 and not 3. The 200 extra pixels of form width are shared among the columns: 200 / 5 =
  // 40 takes 90 to 130, 200 / 4 = 50 takes 107 to 157, and 200 / 3 = 66 takes 133 to 199.
  for (const Case c : {Case{5, 5, 90, 130}, Case{10, 5, 90, 130}, Case{15, 5, 90, 130},
                       Case{3, 3, 133, 199}, Case{6, 3, 133, 199}, Case{9, 3, 133, 199},
                       Case{32, 4, 107, 157}, Case{12, 4, 107, 157}, Case{16, 4, 107, 157}}) {
    SCOPED_TRACE(c.tables);
    EXPECT_EQ(trn_grid_columns(c.tables, 800).columns, c.columns);
    EXPECT_EQ(trn_grid_columns(c.tables, 800).pitch, c.pitch800);
    EXPECT_EQ(trn_grid_columns(c.tables, 1000).pitch, c.pitch1000);
  }
}

TEST_F(TrnStart, FramesShrinkWithTheSeats) {
  g().trn_frame_height = 160;
  // Top and bottom feed the row pitch at the end: 516 pixels less three frames of 139 leave 99,
  // which split over four gaps gives 24 each, so rows stand 163 apart.
  g().trn_grid_top = 40;
  g().trn_grid_bottom = 560;
  EXPECT_EQ(trn_grid_frame(g(), 10), 160);
  EXPECT_EQ(trn_grid_frame(g(), 9), 139);
  EXPECT_EQ(trn_grid_frame(g(), 8), 128);
  EXPECT_EQ(trn_grid_frame(g(), 6), 104);
  EXPECT_EQ(trn_grid_frame(g(), 2), 28);
  // 12 tables of 9 in 4 columns: (560 - 40 - 4 - 139 * 12 / 4) / (12 / 4 + 1) + 139.
  EXPECT_EQ(trn_grid_row_pitch(g(), 12, 9, 4), (516 - 417) / 4 + 139);
}

TEST_F(TrnStart, SeatMapOfTheHumansTableEndsWithTheHuman) {
  struct Case {
    int seats;
    std::vector<int> poker;
  };
  platform.screen_w = 1280;
  for (const Case& c :
       {Case{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{9, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
        Case{8, {0, 1, 2, 3, 4, 6, 7, 9}}, Case{6, {1, 2, 4, 6, 7, 9}}, Case{2, {4, 9}}}) {
    g().trn_seats = c.seats;
    for (int i = 0; i < c.seats; ++i) {
      EXPECT_EQ(trn_poker_seat(g(), i), c.poker[i]) << c.seats << " seats, entrant " << i;
      // The two mappings must undo each other: with 6 seats, entrant 2 sits at poker seat 4, and
      // seat 4 gives back entrant 2. Every list ends in 9, so the human is the last entrant at any
      // size.
      EXPECT_EQ(trn_entrant_of_seat(g(), c.poker[i]), i);
    }
  }
}

} // namespace
