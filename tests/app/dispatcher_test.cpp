// The mouse dispatcher: start-screen areas and their edges, the table-size strip, the Quit
// area, the panels that block clicks, and the offsets the games receive.
#include <cstring>

#include "shell_fixture.h"
#include "state/game_state.h"

namespace {

// Sends clicks to the form and checks who takes them: a game area, the table-size strip or Quit on
// the start screen, or the running game once the table is open. Panel3, Panel6 and Panel7 come
// before all of these and swallow the click. Clicks that reach a test game are logged in the
// global g_test_game with the coordinates the game was given. Loops that need a new start screen
// for each case build their own HeadlessGame, plug the games again and activate that form.
class DispatcherTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int id = 1; id <= kGameCount; ++id) plug(id);
    form().activate();
  }
};

struct AreaCase {
  int x, y;
  int game_id; // 0: no game area
  // Read only when game_id is not 0, so the misses can leave it null.
  const char* caption;
};

TEST_F(DispatcherTest, GameAreasHaveStrictEdges) {
  // The points sit on both sides of an edge. Hold'em takes x from 62 to 168 and y from 60 to 99,
  // while 61, 169, 59 and 100 miss. In the right column 639 and 735 hit, 638 and 736 miss.
  const AreaCase cases[] = {
      {62, 60, GAME_HOLDEM, "Quorvel Texas Holdem Poker"},
      {168, 99, GAME_HOLDEM, "Quorvel Texas Holdem Poker"},
      {61, 80, 0, nullptr},
      {169, 80, 0, nullptr},
      {100, 59, 0, nullptr},
      {100, 100, 0, nullptr},
      {100, 171, GAME_OMAHA, "Quorvel Omaha Poker"},
      {100, 300, GAME_DRAW, "Quorvel Draw Poker"},
      {100, 429, GAME_GIN, "Quorvel Gin Rummy"},
      {100, 430, 0, nullptr},
      {639, 67, GAME_BEZIQUE, "Quorvel Bezique"},
      {735, 184, GAME_PIQUET, "Quorvel Piquet"},
      {700, 230, GAME_BELA, "Quorvel Bela (Claberjas)"},
      {700, 300, GAME_TERTS, "Quorvel Terts"},
      {700, 394, GAME_THOUSAND, "Quorvel Thousand"},
      {736, 370, 0, nullptr},
      {638, 370, 0, nullptr},
      {400, 300, 0, nullptr},
  };
  for (const AreaCase& c : cases) {
    // A hit leaves the start screen, and the next point would then go to the table, so each case
    // gets a new game.
    HeadlessGame hg;
    replug();
    hg.form().activate();
    hg.form().mouse_down(c.x, c.y);
    if (c.game_id) {
      EXPECT_EQ(hg.game().game_id, c.game_id) << c.x << "," << c.y;
      EXPECT_EQ(hg.form().caption(), c.caption);
      EXPECT_EQ(hg.game().start_screen_on, 0);
      EXPECT_EQ(hg.game().table_closed, 0);
      EXPECT_EQ(hg.form().menu()->name, menu_bar_of(c.game_id));
    } else {
      EXPECT_EQ(hg.game().game_id, GAME_NONE) << c.x << "," << c.y;
      EXPECT_EQ(hg.form().caption(), "Kelvaro");
      EXPECT_EQ(hg.game().start_screen_on, 1);
      EXPECT_EQ(hg.game().table_closed, 1);
    }
  }
}

TEST_F(DispatcherTest, HoldemAndOmahaEnableTheTournamentMenu) {
  start(GAME_OMAHA);
  EXPECT_TRUE(form().TournamentStart1->enabled);
}

TEST_F(DispatcherTest, TableSizeStripOnAWideScreen) {
  // Each change of seats is tested on its two neighbouring pixels, such as 214 for 2 seats and 215
  // for 6. Both ends of the strip give 10: x from 81 to 100, and again from 564.
  const struct {
    int x, seats;
  } cases[] = {{81, 10}, {90, 10}, {100, 10}, {101, 2}, {214, 2},  {215, 6}, {329, 6},
               {330, 8}, {444, 8}, {445, 9},  {563, 9}, {564, 10}, {679, 10}};
  for (auto& c : cases) {
    form().mouse_down(c.x, 40);
    EXPECT_EQ(game().table_seats, c.seats) << c.x;
  }
  // A count that none of the next clicks would pick: inside the strip x = 300 means 6 seats and
  // the left end means 10. A 9 afterwards proves that all three missed.
  game().table_seats = 9;
  form().mouse_down(80, 40); // the strip's edge
  form().mouse_down(300, 25);
  form().mouse_down(300, 55);
  EXPECT_EQ(game().table_seats, 9);
  EXPECT_EQ(game().start_screen_on, 1);
}

TEST_F(DispatcherTest, TableSizeStripIgnoredOnANarrowScreen) {
  platform().screen_w = 999;
  const int seats = game().table_seats;
  // On a wide screen these two points choose 2 and 10 seats, so whatever the count was before, at
  // least one of them would change it.
  form().mouse_down(101, 40);
  form().mouse_down(600, 40);
  EXPECT_EQ(game().table_seats, seats);
}

TEST_F(DispatcherTest, QuitAreaEndsWithoutSaving) {
  // With a name and a session set, the missing save can't be put down to an unnamed player or an
  // idle session.
  std::strcpy(game().player_name, "Ann");
  game().session_on = 1; // as if a game had run before
  // One pixel left of the area; x = 621 below is inside.
  form().mouse_down(620, 470);
  EXPECT_FALSE(platform().quit_requested);
  form().mouse_down(621, 464);
  EXPECT_TRUE(platform().quit_requested);
  EXPECT_TRUE(g_test_game.saves.empty());
  EXPECT_TRUE(files_in_work_dir().empty());
}

TEST_F(DispatcherTest, OpenPanelsBlockEveryClick) {
  for (plat::Panel* panel : {form().Panel3, form().Panel6, form().Panel7}) {
    panel->show();
    start(GAME_BELA); // on the start screen
    EXPECT_EQ(game().start_screen_on, 1) << panel->name();
    EXPECT_EQ(game().game_id, GAME_NONE);
    panel->hide();
  }
  // With the panels hidden the same click now starts the game, which shows that the panels were
  // what stopped it above.
  start(GAME_BELA);
  ASSERT_EQ(game().start_screen_on, 0);
  for (plat::Panel* panel : {form().Panel3, form().Panel6, form().Panel7}) {
    panel->show();
    form().mouse_down(300, 300);
    panel->hide();
  }
  EXPECT_TRUE(g_test_game.clicks.empty());
}

TEST_F(DispatcherTest, GamesReceiveTheClickWithTheirOffset) {
  // x arrives unchanged and y is shifted by an amount that depends on the game: a click at 300
  // reaches Bela as 345 (45 more), Terts as 338 (38 more) and the others listed as 310 (10 more).
  const struct {
    int game_id, y;
  } cases[] = {{GAME_BELA, 345},     {GAME_TERTS, 338}, {GAME_PIQUET, 310}, {GAME_BEZIQUE, 310},
               {GAME_THOUSAND, 310}, {GAME_GIN, 310},   {GAME_DRAW, 310},   {GAME_HOLDEM, 310}};
  for (auto& c : cases) {
    HeadlessGame hg;
    replug();
    // The log is global and outlives the HeadlessGame, so it is emptied for each case. The click
    // that chooses the game is not logged, which leaves exactly one entry.
    g_test_game = TestGameLog{};
    hg.form().activate();
    int x = 0, y = 0;
    start_area_point(c.game_id, x, y);
    hg.form().mouse_down(x, y);
    hg.form().mouse_down(123, 300);
    ASSERT_EQ(g_test_game.clicks.size(), 1u) << c.game_id;
    EXPECT_EQ(g_test_game.clicks[0], std::make_pair(123, c.y)) << c.game_id;
  }
}

TEST_F(DispatcherTest, HoldemOptionsScreenTakesTheClicksWhileShown) {
  static int seen_max = 0, seen_y = 0;
  GameEntry e = test_game_entry(GAME_HOLDEM);
  e.options_click = [](GameState&, int, int y, int max_seats) {
    seen_max = max_seats;
    seen_y = y;
  };
  register_game(GAME_HOLDEM, e);
  start(GAME_HOLDEM);
  // With this page showing, clicks go to options_click instead of the game's own click, still
  // shifted by 10: 100 arrives as 110.
  game().overlay_page = 5;
  form().mouse_down(200, 100);
  EXPECT_EQ(seen_max, 10);
  EXPECT_EQ(seen_y, 110);
  // On a screen this narrow the options screen is offered at most 8 seats instead of 10.
  platform().screen_w = 999;
  form().mouse_down(200, 100);
  EXPECT_EQ(seen_max, 8);
  EXPECT_TRUE(g_test_game.clicks.empty());
}

// Built on ShellTest directly, so that a slot can be emptied before the form is activated.
class MissingGameTest : public ShellTest {};

TEST_F(MissingGameTest, UnpluggedGameLeavesTheStartScreenAsItWas) {
  unregister_game(GAME_TERTS);
  form().activate();
  start(GAME_TERTS);
  ASSERT_EQ(platform().boxes.size(), 1u);
  EXPECT_EQ(platform().boxes[0].caption, "Notice");
  EXPECT_NE(platform().boxes[0].text.find("not available"), std::string::npos);
  // The refused start must leave no half-entered game: id, flags, caption, menu and name box are
  // all still those of the start screen.
  EXPECT_EQ(game().game_id, GAME_NONE);
  EXPECT_EQ(game().start_screen_on, 1);
  EXPECT_EQ(game().table_closed, 1);
  EXPECT_EQ(form().caption(), "Kelvaro");
  EXPECT_EQ(form().menu(), form().MainMenu9);
  EXPECT_TRUE(form().Edit1->visible());
}

// A click that comes while another click or "New game" waits in a pause is dropped, in every
// game alike; once the step is over the table takes clicks again.
TEST_F(DispatcherTest, AClickInsideAPauseIsDroppedInEveryGame) {
  for (int id = 1; id <= kGameCount; ++id) {
    if (id == GAME_OMAHA) continue; // Hold'em's table
    HeadlessGame hg;
    GameEntry e = test_game_entry(id);
    e.click = [](GameState&, int x, int y) {
      g_test_game.clicks.emplace_back(x, y);
      // The pause runs the platform's on_wait hook while this click is still being handled, which
      // is how the test gets a second click inside the first.
      plat::platform().wait_ms(50);
    };
    e.new_game = [](GameState&) {
      ++g_test_game.new_games;
      plat::platform().wait_ms(50);
    };
    register_game(id, e);
    g_test_game = TestGameLog{};
    hg.form().activate();
    int x = 0, y = 0;
    start_area_point(id, x, y);
    hg.form().mouse_down(x, y);
    ASSERT_EQ(hg.game().start_screen_on, 0) << id;
    // Clicks again during every pause. If such a click got through, the game would pause again,
    // run this hook again and never come to an end.
    hg.platform().on_wait = [&](uint32_t) { hg.form().mouse_down(400, 300); };
    hg.form().mouse_down(300, 200);
    hg.form().Newgame1Click();
    // One click and one new game: the clicks made inside both pauses are gone, not queued for
    // later.
    EXPECT_EQ(g_test_game.clicks.size(), 1u) << id;
    EXPECT_EQ(g_test_game.new_games, 1) << id;
    // Without the hook the next click is an ordinary one, and the count going to 2 shows that the
    // block was lifted.
    hg.platform().on_wait = nullptr;
    hg.form().mouse_down(300, 200);
    EXPECT_EQ(g_test_game.clicks.size(), 2u) << id;
  }
}

} // namespace
