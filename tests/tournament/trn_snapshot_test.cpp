// The note of a player moving to the human's table, for a look by eye (the table's own drawing
// has its own pictures).
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "poker/holdem/holdem_engine.h"
#include "tournament/tournament.h"
#include "tournament/trn_internal.h"

namespace {

TEST(TrnSnapshot, TransferNotesAtTheHumansTable) {
  HeadlessGame hg;
  GameState& g = hg.game();
  g.game_id = GAME_HOLDEM;
  g.start_screen_on = 0;
  g.table_closed = 0;
  g.session_on = 1;
  g.game_speed = 24;
  trn_apply_kind(g, 5); // 12 tables of 9
  trn_start(g);
  ASSERT_EQ(g.tournament_on, 1);

  // One player of table 1 went out; a player of the human's table takes his place, and one
  // from table 2 takes the seat he left.
  trn_vacate(g, 9 + 3);
  ASSERT_TRUE(trn_move_player(g, 0, 1));
  ASSERT_TRUE(trn_move_player(g, 2, 0));
  int marks = 0;
  for (int s = 0; s < 10; ++s) marks += g.trn_transfer_marks[s] != 0;
  EXPECT_EQ(marks, 1); // the arrival took the seat the departure left
  hg.snapshot("tournament_transfer_note");
}

} // namespace
