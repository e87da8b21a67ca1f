// Pictures of a tournament as the player sees it, grabbed from the real window: the table
// between two hands, and the lobby over it on the large and the small window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../app/qt_window.h"
#include "headless_fixture.h"
#include "trn_table_click.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/services.h"
#include "tournament/tournament.h"

namespace {

class TournamentSnapshot : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();
  plat::FormWindow* window = nullptr;

  void start(int screen_w, const char* item) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    std::filesystem::create_directories(KV_SNAPSHOT_DIR);
    window = plat::attach_qt_window(f, nullptr);
    window->show();
    f.activate();
    f.mouse_down(100, 80);
    f.paint();
    f.MainMenu1->find(item)->trigger();
    g.game_speed = 400;
  }
  void click(int x, int y) { trn_table_click(g, f, x, y); }
  // Folds hands until some player has moved to or from the human's table (or `hands` ran).
  void fold_hands(int hands) {
    for (int h = 0; h < hands && g.tournament_on == 1; ++h) {
      for (int c = 0; c < 60 && g.table_phase != 5; ++c)
        click(g.bet_structure == 1 ? 300 : 250, g.bet_structure == 1 ? 320 : 365);
      bool moved = false;
      for (int s = 0; s < 9; ++s) moved = moved || g.trn_transfer_marks[s] != 0;
      if ((moved && h > 2) || h + 1 == hands) return;
      hg.platform().clock_ms += 60'000;
      click(300, 290);
    }
  }
};

TEST_F(TournamentSnapshot, TableAndLobby) {
  seed_random(99);
  start(1280, "N81_9");
  fold_hands(40);
  ASSERT_EQ(g.tournament_on, 1);
  ASSERT_EQ(g.table_phase, 5);
  f.paint();
  run_events(100);
  EXPECT_TRUE(grab_window(window, "tournament_table"));
  press_key(window, Qt::Key_Insert); // the lobby's key on the keyboard
  run_events(50);
  ASSERT_TRUE(f.TournamentsPanel->visible());
  run_events(100);
  EXPECT_TRUE(grab_window(window, "tournament_lobby"));
}

TEST_F(TournamentSnapshot, LobbyOfTheHeadsUpShootout) {
  seed_random(5);
  start(1280, "S64_2");
  fold_hands(3);
  ASSERT_TRUE(f.shortcut("Ins"));
  run_events(100);
  EXPECT_TRUE(grab_window(window, "tournament_lobby_shootout64"));
}

TEST_F(TournamentSnapshot, LobbyOnTheSmallWindow) {
  seed_random(11);
  start(800, "S36_6"); // a narrow screen offers tables of up to eight
  fold_hands(3);
  ASSERT_TRUE(f.shortcut("Ins"));
  run_events(100);
  EXPECT_TRUE(grab_window(window, "tournament_lobby_small"));
}

} // namespace
