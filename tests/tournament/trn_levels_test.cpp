// Blind levels from the clock, shootout rounds, and the ends of a tournament.
#include <set>

#include "trn_checks.h"
#include "headless_fixture.h"
#include "trn_fixture.h"

namespace {

using TrnLevels = TrnTest;

TEST_F(TrnLevels, BlindsRiseEveryFiveMinutesOnTheVirtualClock) {
  g().tournament_on = 1;
  g().trn_clock_start = platform.now_seconds();
  struct Step {
    int after_seconds, big_blind, level, boxes;
  };
  // Seconds since the start; one box per rise, however many levels one long hand skipped.
  for (const Step st :
       {Step{299, 40, 1, 0}, Step{300, 60, 2, 1}, Step{899, 80, 3, 2}, Step{1500, 160, 6, 3},
        Step{1500, 160, 6, 3}, Step{4500, 5000, 16, 4}, Step{90000, 5000, 16, 4}}) {
    platform.clock_ms = 1000 + static_cast<uint32_t>(st.after_seconds) * 1000u;
    trn_set_blind_level(g());
    SCOPED_TRACE(st.after_seconds);
    EXPECT_EQ(g().big_blind, st.big_blind);
    EXPECT_EQ(g().trn_level, st.level);
    EXPECT_EQ(static_cast<int>(platform.boxes.size()), st.boxes);
  }
  EXPECT_EQ(platform.boxes[0].caption, "New Level");
  EXPECT_NE(platform.boxes[0].text.find("New blinds:             30/60 "), std::string::npos);
}

TEST_F(TrnLevels, ClockBeforeTheStartCountsAsTheFirstLevel) {
  g().tournament_on = 1;
  g().big_blind = 300;
  g().trn_clock_start = platform.now_seconds() + 1000;
  trn_set_blind_level(g());
  EXPECT_EQ(g().big_blind, 40);
  EXPECT_EQ(g().trn_level, 1);
  EXPECT_TRUE(platform.boxes.empty()); // back to level 1 tells nothing
  EXPECT_EQ(trn_level_at(g(), g().trn_clock_start + 299), 0);
  EXPECT_EQ(trn_level_at(g(), g().trn_clock_start + 300), 1);
}

TEST_F(TrnLevels, ShootoutRoundFillsTablesWithTheQualifiers) {
  lay_out(TRN_SHOOTOUT, 6, {1, 1, 2, 6, 3, 6});
  seat(0, 10); // short stacks still at the human's table
  seat(1, 10);
  seat(6, 24000);
  seat(12, 12000);
  seat(13, 12000);
  seat(20, 9000);
  std::set<std::string> want = {g().trn_names[5], g().trn_names[6], g().trn_names[12],
                                g().trn_names[20]};
  for (int t : {4, 5}) want.insert(g().trn_names[t * 6]); // equal stacks: the first leads
  platform.clock_ms += 600000;

  EXPECT_EQ(trn_shootout_regroup(g()), 6);
  std::set<std::string> seated;
  for (int e = 0; e < 6; ++e) {
    EXPECT_EQ(g().trn_chips[e], 4000) << e;
    seated.insert(g().trn_names[e]);
  }
  EXPECT_EQ(seated, want);
  for (int e = 6; e < 36; ++e) EXPECT_EQ(g().trn_chips[e], 0) << e;
  EXPECT_EQ(g().trn_remaining, 6);
  EXPECT_EQ(g().trn_clock_start, platform.now_seconds());
  EXPECT_EQ(g().cash[9], 4000);
  EXPECT_EQ(trn_test::record_faults(g()), "");
  expect_poker_table_mirrors_table0(g());
  // The time accelerator ran for the tables still playing.
  EXPECT_GT(platform.waited_ms, 12u * 750u);
}

TEST_F(TrnLevels, HeadsUpShootoutHalvesTheTables) {
  lay_out(TRN_SHOOTOUT, 2, std::vector<int>(32, 1));
  for (int t = 1; t < 32; ++t) seat(t * 2 + 1, 8000);
  EXPECT_EQ(trn_shootout_regroup(g()), 32);
  for (int t = 0; t < 32; ++t) EXPECT_EQ(players_at(t), t < 16 ? 2 : 0) << t;
  EXPECT_EQ(trn_test::record_faults(g()), "");
  EXPECT_EQ(g().trn_tables, 32); // emptied tables stay, unplayed
}

TEST_F(TrnLevels, WinNeedsEveryOtherEntrantOut) {
  // The human's table: the human and one opponent, at a big blind of 2000.
  struct Case {
    int opponent;  // the opponent's chips
    int elsewhere; // chips of a player at another table
    bool win;
  };
  // An opponent short of the big blind still plays his chips; so does anyone at another table.
  for (const Case c : {Case{987, 0, false}, Case{0, 0, true}, Case{0, 4000, false}}) {
    SCOPED_TRACE(testing::Message() << c.opponent << " / " << c.elsewhere);
    lay_out(TRN_NORMAL, 9, {2, c.elsewhere > 0 ? 1 : 0});
    g().big_blind = 2000;
    g().cash[9] = 100000;
    seat(0, c.opponent);
    if (c.elsewhere > 0) seat(9, c.elsewhere);
    EXPECT_EQ(trn_table_won(g()), c.opponent == 0);
    EXPECT_EQ(trn_is_win(g(), 1), c.win);
  }
  g().cash[9] = 0;
  EXPECT_FALSE(trn_is_win(g(), 1));
  lay_out(TRN_SHOOTOUT, 9, {1});
  g().cash[9] = 100;
  EXPECT_FALSE(trn_is_win(g(), 9)); // a round won, the final still to play
  EXPECT_TRUE(trn_is_win(g(), 1));
}

TEST_F(TrnLevels, BustEndsTheTournamentAtTheStartScreen) {
  lay_out(TRN_NORMAL, 6, {6, 6});
  g().cash[9] = 1;
  EXPECT_FALSE(trn_check_bust(g()));
  EXPECT_EQ(g().tournament_on, 1);
  g().cash[9] = 0;
  g().trn_chips[5] = 0;
  g().trn_chips[0] = 0;
  g().game_id = GAME_OMAHA;
  EXPECT_TRUE(trn_check_bust(g()));
  // Ten players still hold chips: the human learns he came eleventh before the start screen.
  ASSERT_FALSE(platform.boxes.empty());
  EXPECT_EQ(platform.boxes.back().text, "You finished in 11th place of 12 players.");
  EXPECT_EQ(g().tournament_on, 0);
  EXPECT_EQ(g().table_seats, 9);
  EXPECT_EQ(g().game_id, GAME_HOLDEM);
  EXPECT_EQ(g().table_request, 2);
  EXPECT_EQ(g().session_on, 0);
  EXPECT_EQ(g().aux_code, 1);
}

} // namespace

namespace {

// A tournament won on a large table: the window goes back to the small start screen.
TEST(TrnEnd, WinReturnsToTheStartScreen) {
  HeadlessGame hg;
  GameState& g = hg.game();
  g.tournament_on = 1;
  g.table_seats = 6;
  g.session_on = 1;
  g.start_screen_on = 0;
  g.layout_dx = 100;
  hg.form().set_bounds(0, 0, 1000, 750);
  g.form->TrackBar2->show();
  trn_end(g);
  EXPECT_EQ(g.tournament_on, 0);
  EXPECT_EQ(g.table_seats, 9);
  EXPECT_EQ(g.start_screen_on, 1);
  EXPECT_EQ(g.layout_dx, 0);
  EXPECT_EQ(hg.form().width(), 800);
  EXPECT_EQ(hg.form().height(), 592);
  EXPECT_FALSE(g.form->TrackBar2->visible());
  EXPECT_FALSE(g.form->ShowTournamentLobby1->enabled);
  EXPECT_EQ(g.opp_selected[9], 1);
}

} // namespace
