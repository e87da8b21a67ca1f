// What the human's table shows of a tournament: the entrants on the nameplates, and the notes
// of players who moved, kept on view until the next deal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "poker/holdem/holdem.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "tournament/tournament.h"

namespace {

class TournamentTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();
  std::vector<DrawCall> log;

  void SetUp() override {
    f.activate();
    f.mouse_down(100, 80); // Texas Hold'em on the start screen
    f.paint();
    f.MainMenu1->find("N81_9")->trigger();
    set_draw_log(&log);
  }
  void TearDown() override { set_draw_log(nullptr); }

  bool wrote(const std::string& text) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text) return true;
    return false;
  }
};

TEST_F(TournamentTable, NameplatesShowTheEntrants) {
  ASSERT_EQ(g.tournament_on, 1);
  for (int s = 0; s < 9; ++s) {
    const int e = trn_entrant_of_seat(g, s);
    if (e < 0) continue;
    log.clear();
    poker_draw_nameplate(g, s);
    EXPECT_TRUE(wrote(g.trn_name_buf[e])) << "seat " << s;
  }
}

TEST_F(TournamentTable, NotesOfArrivalsAndDeparturesAreRedrawn) {
  // Seat 3's player has left (the seat is out), seat 6's has arrived.
  g.seat_out[3] = 1;
  g.trn_transfer_marks[3] = 2;
  std::snprintf(g.trn_note_names[3], sizeof g.trn_note_names[3], "Zod");
  g.trn_transfer_marks[6] = 1;
  std::snprintf(g.trn_note_names[6], sizeof g.trn_note_names[6], "Mutant");
  g.table_phase = 5;
  poker_draw_status(g, 0);
  EXPECT_TRUE(wrote("                    Player Zod"));
  EXPECT_TRUE(wrote("        is transferring to other table"));
  EXPECT_TRUE(wrote("                    Player Mutant"));
  EXPECT_TRUE(wrote("      is transferring from other table"));
  for (const DrawCall& c : log)
    EXPECT_EQ(c.what.find("transfering"), std::string::npos) << "one wording: " << c.what;
}

} // namespace
