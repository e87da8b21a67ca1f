// The Tournaments menu of the Hold'em and Omaha table: each item starts its own kind on the
// human's table, the lobby item follows the hands, and "New game" starts the tournament again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_fixture.h"
#include "platform/controls.h"
#include "trn_table_click.h"
#include "state/game_state.h"
#include "table/form.h"
#include "poker/holdem/holdem_seat.h"
#include "tournament/tournament.h"
#include "table/saves.h"

namespace {

class TournamentMenu : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();

  void SetUp() override {
    f.activate();
    f.mouse_down(100, 80); // Texas Hold'em on the start screen
    f.paint();
  }
  void choose(const char* item) {
    plat::MenuItem* m = f.MainMenu1->find(item);
    ASSERT_NE(m, nullptr) << item;
    m->trigger();
  }
};

TEST_F(TournamentMenu, EachItemStartsItsKind) {
  struct Want {
    const char* item;
    int game_id, kind, tables, seats, structure, raise_cap;
    const char* title;
  };
  const Want wants[] = {
      {"T30_3", GAME_HOLDEM, 1, 3, 10, 3, 999, "Tournament Turbo no Limit"},
      {"S36_6", GAME_HOLDEM, 2, 6, 6, 3, 999, "Tournament Shootout no Limit"},
      {"O102_6", GAME_OMAHA, 0, 15, 6, 2, 999, "Tournament Omaha Pot Limit"},
      {"N81_9", GAME_HOLDEM, 0, 9, 9, 3, 999, "Tournament no Limit"},
      {"P72_6", GAME_HOLDEM, 0, 12, 6, 2, 999, "Tournament Pot Limit"},
      {"L108_12", GAME_HOLDEM, 0, 12, 9, 1, 4, "Tournament Limit"},
      {"S64_2", GAME_HOLDEM, 2, 32, 2, 3, 999, "Tournament Shootout no Limit"},
      {"D96_8", GAME_HOLDEM, 0, 12, 8, 3, 999, "Tournament Double Stake"},
      {"P100_10", GAME_HOLDEM, 0, 10, 10, 3, 999, "Tournament no Limit"},
      {"T45_9", GAME_HOLDEM, 1, 6, 9, 1, 4, "Tournament Turbo Limit"},
      {"S108_6", GAME_HOLDEM, 1, 16, 6, 2, 999, "Tournament Turbo Pot Limit"},
      {"O81_9", GAME_OMAHA, 2, 9, 9, 3, 999, "Tournament Omaha no Limit Shootout"},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.item);
    // Every start comes from the Hold'em table, as the menu is only there.
    f.TournamentStart1->enabled = true;
    g.tournament_on = 0;
    ASSERT_NO_FATAL_FAILURE(choose(w.item));
    EXPECT_EQ(g.tournament_on, 1);
    EXPECT_EQ(g.game_id, w.game_id);
    EXPECT_EQ(g.trn_kind, w.kind);
    EXPECT_EQ(g.trn_tables, w.tables);
    EXPECT_EQ(g.trn_tables_start, w.tables);
    EXPECT_EQ(g.trn_seats, w.seats);
    EXPECT_EQ(g.table_seats, w.seats);
    EXPECT_EQ(g.trn_entrants, w.tables * w.seats);
    EXPECT_EQ(g.bet_structure, w.structure);
    EXPECT_EQ(g.raise_cap, w.raise_cap);
    EXPECT_STREQ(g.trn_title, w.title);
    EXPECT_EQ(g.big_blind, 40);
    EXPECT_FALSE(f.TournamentStart1->enabled);
    EXPECT_FALSE(f.Stak1->visible()) << "the blinds follow the levels";
    EXPECT_EQ(g.hand_over, 0) << "the first hand is dealt";
    // The human's table holds the entrants of table 0 under their names.
    int seated = 0;
    for (int s = 0; s < 10; ++s) seated += g.seat_out[s] == 0;
    EXPECT_EQ(seated, w.seats);
  }
}

TEST_F(TournamentMenu, ItemsWaitWhileATournamentRuns) {
  choose("T30_3");
  ASSERT_EQ(g.trn_tables, 3);
  choose("N81_9"); // the submenu is closed to the player during a tournament
  EXPECT_EQ(g.trn_tables, 3);
  f.shortcut("Ins");
  EXPECT_TRUE(!f.TournamentsPanel || !f.TournamentsPanel->visible())
      << "no lobby before the first hand is over";
}

TEST_F(TournamentMenu, NewGameStartsTheTournamentAgain) {
  choose("P72_6");
  for (int e = 0; e < 30; ++e) g.trn_chips[e] = 0;
  g.big_blind = 500;
  g.trn_level = 10;
  ASSERT_TRUE(f.shortcut("F4"));
  EXPECT_EQ(g.tournament_on, 1);
  EXPECT_EQ(g.big_blind, 40);
  int with_chips = 0;
  for (int e = 0; e < 72; ++e) with_chips += g.trn_chips[e] > 0;
  EXPECT_EQ(with_chips, 72);
  EXPECT_EQ(g.hand_over, 0);
}

// Everything the player could see of a control and its children; nothing for a control not
// built.
std::string looks(const plat::Control* control) {
  if (!control) return "";
  const plat::Control& c = *control;
  std::string out = c.name() + " " + std::to_string(c.left()) + "," + std::to_string(c.top()) +
                    " " + std::to_string(c.width()) + "x" + std::to_string(c.height()) +
                    (c.visible() ? " shown " : " hidden ") + c.caption() + "\n";
  for (const plat::Control* child : c.children()) out += looks(child);
  return out;
}

TEST_F(TournamentMenu, TheLobbyIsLeftAloneUntilItOpens) {
  // What start-up left of the lobby: a tournament's start and its hands change none of it, so
  // the lobby can be built when it first opens.
  const std::string before = looks(f.TournamentsPanel);
  choose("T30_3");
  for (int c = 0; c < 60 && g.table_phase != 5; ++c)
    trn_table_click(g, f, 250, g.folded[9] != 0 || g.to_act[9] == 0 ? 345 : 365);
  ASSERT_EQ(g.table_phase, 5);
  EXPECT_EQ(looks(f.TournamentsPanel), before);
  ASSERT_TRUE(f.shortcut("Ins"));
  EXPECT_TRUE(f.TournamentsPanel->visible());
  EXPECT_EQ(f.Label41->caption(), "Tournament Turbo no Limit");
  EXPECT_EQ(g.trn_name_labels[0]->caption(), g.trn_names[0]);
  EXPECT_EQ(g.trn_name_labels[9]->caption(), g.player_name); // the human, last at table 0
  EXPECT_TRUE(g.trn_chip_labels[29]->visible());
  EXPECT_FALSE(g.trn_chip_labels[30]->visible());
  EXPECT_TRUE(g.trn_table_shapes[2]->visible());
  EXPECT_FALSE(g.trn_table_shapes[3]->visible());
}

} // namespace

namespace {

// A narrow screen's window has room for eight seats: tournaments of nine or ten a table are not
// offered there, and the rest start as on a wide screen.
TEST(TournamentMenuNarrow, TablesOfNineOrTenAreNotOfferedOnANarrowScreen) {
  HeadlessGame hg;
  hg.platform().screen_w = 960;
  hg.platform().screen_h = 720;
  TForm1& f = hg.form();
  GameState& g = hg.game();
  f.activate();
  f.mouse_down(100, 80);
  f.paint();
  for (int k = 0; k < kTrnKinds; ++k) {
    SCOPED_TRACE(trn_kinds[k].item);
    plat::MenuItem* item = f.MainMenu1->find(trn_kinds[k].item);
    ASSERT_NE(item, nullptr);
    const bool fits = trn_kinds[k].seats <= 8;
    EXPECT_EQ(item->enabled, fits);
    f.TournamentStart1->enabled = true;
    g.tournament_on = 0;
    item->on_click(); // as a shortcut or a stale menu would, past the item's own state
    EXPECT_EQ(g.tournament_on, fits ? 1 : 0);
    if (fits) {
      EXPECT_EQ(g.table_seats, trn_kinds[k].seats);
      for (int s = 0; s < 10; ++s)
        EXPECT_TRUE(g.seat_out[s] != 0 || holdem_seat_column(s) < 4) << "seat " << s;
    }
  }
}

} // namespace

namespace {

// Leaving a tournament in the middle of a hand (Exit current game, F10) writes no automatic save:
// the cash table's save from before is left as it was, and no tournament is ever offered back
// as a cash table.
TEST(TournamentLeave, LeavingATournamentKeepsTheCashTablesSave) {
  for (bool earlier_save : {true, false}) {
    SCOPED_TRACE(earlier_save ? "with a cash table's save" : "without one");
    HeadlessGame hg;
    TForm1& f = hg.form();
    GameState& g = hg.game();
    f.activate();
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
    f.mouse_down(100, 80); // Texas Hold'em on the start screen
    f.paint();
    const std::string file = hg.work_dir() + "/" + autosave_name(GAME_HOLDEM, g.player_name);
    if (earlier_save) {
      f.MainMenu1->find("Quit1")->trigger(); // the cash table left: its save is written
      f.mouse_down(100, 80);                 // and chosen again, restored from it
      f.paint();
    }
    const bool had = std::ifstream(file).good();
    ASSERT_EQ(had, earlier_save);
    std::string before;
    if (had) {
      std::ifstream in(file);
      std::stringstream ss;
      ss << in.rdbuf();
      before = ss.str();
    }
    f.TournamentStart1->enabled = true;
    f.MainMenu1->find("N81_9")->trigger();
    ASSERT_EQ(g.tournament_on, 1);
    ASSERT_EQ(g.hand_over, 0) << "in the middle of a hand";
    f.MainMenu1->find("Quit1")->trigger();
    EXPECT_EQ(g.start_screen_on, 1);
    EXPECT_EQ(std::ifstream(file).good(), had);
    if (had) {
      std::ifstream in(file);
      std::stringstream ss;
      ss << in.rdbuf();
      EXPECT_TRUE(ss.str() == before) << "the cash table's save was overwritten";
    }
  }
}

} // namespace
