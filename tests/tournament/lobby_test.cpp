// The tournament lobby: the statistics, the table list, the ranking and the grid as the
// player sees them between two hands.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "contrast.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/form.h"
#include "tournament/tournament_lobby.h"

namespace {

class Lobby : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();

  void SetUp() override { f.activate(); }

  // A record of `tables` x `seats` entrants named N0, N1, ... with the chips given (the rest
  // hold the stake).
  void record(int tables, int seats, const char* title = "Tournament no Limit") {
    std::snprintf(g.trn_title, sizeof g.trn_title, "%s", title);
    g.trn_tables = g.trn_tables_start = tables;
    g.trn_seats = seats;
    g.trn_entrants = tables * seats;
    for (int e = 0; e < 108; ++e) {
      g.trn_chips[e] = e < g.trn_entrants ? 4000 : 0;
      g.trn_names[e] = e < g.trn_entrants ? "N" + std::to_string(e) : "  ";
    }
  }
  void out(int e) {
    g.trn_chips[e] = 0;
    g.trn_names[e] = "  ";
  }
};

TEST_F(Lobby, AverageIsTheRealAverageOfThePlayersIn) {
  // The second round of a shootout: six qualifiers, each back at the stake.
  record(6, 6, "Tournament Shootout no Limit");
  for (int e = 6; e < 36; ++e) out(e);
  g.trn_remaining = 6;
  EXPECT_EQ(trn_lobby_average(g), 4000);
  // Uneven stacks of a running tournament, and a cash table set to another stake.
  record(2, 2, "Tournament Double Stake");
  const int chips[4] = {1000, 0, 2000, 9000};
  for (int e = 0; e < 4; ++e) g.trn_chips[e] = chips[e];
  g.trn_remaining = 3;
  g.initial_cash = 2000;
  EXPECT_EQ(trn_lobby_average(g), 4000);
  trn_show_lobby(g);
  EXPECT_EQ(f.aver_->caption(), "4000");
  EXPECT_EQ(f.rema_->caption(), "3");
  for (int e = 0; e < 4; ++e) out(e);
  g.trn_remaining = 0;
  EXPECT_EQ(trn_lobby_average(g), 0) << "nobody left divides by nothing";
}

TEST_F(Lobby, RankingListsPlayersWithChipsMostFirst) {
  record(1, 6);
  std::snprintf(g.player_name, sizeof g.player_name, "Me");
  const int chips[6] = {4000, 150000, 0, 4000, 12000, 99};
  const char* names[6] = {"Zod", "Harmony", "  ", "Bernard", "Fighter", "Sarah"};
  for (int e = 0; e < 6; ++e) {
    g.trn_chips[e] = chips[e];
    g.trn_names[e] = names[e];
  }
  g.trn_chips[5] = 5000; // the human's seat: listed under the player's name
  const std::vector<std::string> want = {
      "  1  Harmony 150000",
      "  2  Fighter  12000",
      "  3 Me   5000",
      // Equal stacks keep the order the selection sort's swaps leave: Zod was swapped behind.
      "  4  Bernard   4000",
      "  5      Zod   4000",
  };
  EXPECT_EQ(trn_lobby_ranking_lines(g), want);
}

TEST_F(Lobby, RankingPadsRanksAndLongNames) {
  record(12, 9);
  g.trn_names[0] = "Longername";
  g.trn_chips[0] = 5;
  const std::vector<std::string> lines = trn_lobby_ranking_lines(g);
  ASSERT_EQ(lines.size(), 108u);
  EXPECT_EQ(lines[8].substr(0, 3), "  9");
  EXPECT_EQ(lines[9].substr(0, 3), " 10");
  EXPECT_EQ(lines.back(), "108 Longername     5");
}

TEST_F(Lobby, TableLinesCountChipsPerTable) {
  record(11, 9);
  for (int s = 0; s < 9; ++s) out(9 + s); // table 2 is empty
  g.trn_chips[18] = 100000;
  g.trn_chips[19] = 55;
  const std::vector<std::string> lines = trn_lobby_table_lines(g);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], " 1  9   4000   4000");
  EXPECT_EQ(lines[1], " 2  0     0") << "a table without players has no smallest stack";
  EXPECT_EQ(lines[2], " 3  9 100000     55");
  EXPECT_EQ(lines[10], "11  9   4000   4000");
  g.trn_tables = 10; // a table broken up is no longer listed
  EXPECT_EQ(trn_lobby_table_lines(g).size(), 10u);
}

TEST_F(Lobby, StatisticsAndGridTexts) {
  record(3, 10, "Tournament Turbo no Limit");
  std::snprintf(g.player_name, sizeof g.player_name, "Ann");
  g.trn_remaining = 29;
  g.trn_level = 3;
  g.trn_largest = 8000;
  g.trn_smallest = 120;
  g.trn_total_chips = 120000;
  trn_show_lobby(g);
  EXPECT_TRUE(f.TournamentsPanel->visible());
  EXPECT_EQ(f.Label41->caption(), "Tournament Turbo no Limit");
  EXPECT_EQ(f.entr_->caption(), "30");
  EXPECT_EQ(f.leve_->caption(), "3");
  EXPECT_EQ(f.larg_->caption(), "8000");
  EXPECT_EQ(f.smal_->caption(), "120");
  EXPECT_EQ(f.vseg_->caption(), "120000");
  EXPECT_EQ(g.trn_name_labels[9]->caption(), "Ann");
  EXPECT_EQ(g.trn_name_labels[10]->caption(), "N10");
  EXPECT_EQ(g.trn_chip_labels[10]->caption(), "4000");
  EXPECT_EQ(f.ListBox1->items.size(), 3u);
  EXPECT_EQ(f.ListBox2->items.size(), 30u);
  f.Button4->click();
  EXPECT_FALSE(f.TournamentsPanel->visible());
}

// The grid's frames hold a five-figure stack and stand out from the panel; a place whose
// player is out shows 0 rather than an empty line.
TEST_F(Lobby, FramesHoldTheStacksAndReadOnThePanel) {
  hg.platform().screen_w = 1280;
  f.set_bounds(0, 0, 1000, 750);
  record(9, 9);
  g.trn_chips[3] = 10290;
  out(12);
  trn_show_lobby(g);
  const plat::Shape* frame = g.trn_table_shapes[0];
  const plat::Label* chips = g.trn_chip_labels[3];
  f.canvas().set_font_face(chips->font().face);
  f.canvas().set_font_points(8);
  const int text_right = chips->left() + f.canvas().text_width("10290");
  EXPECT_LE(text_right, frame->left() + frame->width() - 2) << "the stack stays in its frame";
  EXPECT_GE(contrast_ratio(frame->pen, f.TournamentsPanel->color()), 3.0);
  EXPECT_EQ(g.trn_chip_labels[12]->caption(), "0");
  // A frame ends before the next column's table number (the small window's five columns
  // leave no room for that: their frames keep their width).
  for (const int w : {800, 1000})
    for (const int tables : {9, 12, 15}) {
      if (w < 900 && tables % 5 == 0) continue;
      f.set_bounds(0, 0, w, w > 900 ? 750 : 592);
      hg.platform().screen_w = w > 900 ? 1280 : 800;
      record(tables, 6);
      trn_show_lobby(g);
      for (int k = 0; k + 1 < tables && k + 1 < 18; ++k) {
        const plat::Label* next = g.trn_number_labels[k + 1];
        const plat::Shape* s = g.trn_table_shapes[k];
        if (next->top() != g.trn_number_labels[k]->top()) continue; // the next row
        EXPECT_LT(s->left() + s->width(), next->left()) << w << " " << tables << " " << k;
      }
    }
}

TEST_F(Lobby, GridStaysPutAndReturnStaysReachable) {
  struct Case {
    int screen_w, form_w, form_h, tables, seats;
  };
  const Case cases[] = {{1280, 1000, 750, 12, 9}, {1280, 1000, 750, 32, 2}, {800, 800, 592, 6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.form_w) + " " + std::to_string(c.tables));
    hg.platform().screen_w = c.screen_w;
    f.set_bounds(0, 0, c.form_w, c.form_h);
    record(c.tables, c.seats);
    trn_show_lobby(g);
    const int name_top = g.trn_name_labels[0]->top(), chip_left = g.trn_chip_labels[1]->left();
    const int frame_top = g.trn_table_shapes[0]->top();
    trn_show_lobby(g);
    EXPECT_EQ(g.trn_name_labels[0]->top(), name_top) << "opening twice keeps the grid";
    EXPECT_EQ(g.trn_chip_labels[1]->left(), chip_left);
    EXPECT_EQ(g.trn_table_shapes[0]->top(), frame_top);
    const int bottom = f.TournamentsPanel->top() + f.Button4->top() + f.Button4->height();
    EXPECT_LE(bottom, f.client_height()) << "Return is on view";
    EXPECT_GE(f.TournamentsPanel->top() + f.Label41->top(), 0) << "the title is on view";
    if (c.form_w < 900) {
      const int grid_left = f.TournamentsPanel->left() + g.trn_number_labels[0]->left();
      EXPECT_GE(grid_left, f.TournamentsPanel->left() + f.Panel9->left() + f.Panel9->width())
          << "the grid clears the ranking";
    }
    if (c.tables > 20) {
      EXPECT_EQ(f.Panel10->width(), 164);
      EXPECT_EQ(f.Panel9->left(), 172);
    }
  }
}

// A lobby not yet built is built at its first opening, once.
TEST_F(Lobby, IsBuiltTheFirstTimeItOpens) {
  static plat::Panel* built = nullptr;
  static int builds = 0;
  built = f.TournamentsPanel;
  builds = 0;
  f.TournamentsPanel = nullptr;
  trn_set_lobby_builder([](TForm1& form) {
    form.TournamentsPanel = built;
    ++builds;
  });
  record(3, 10);
  trn_show_lobby(g);
  trn_show_lobby(g);
  trn_set_lobby_builder(nullptr);
  EXPECT_EQ(builds, 1);
  ASSERT_EQ(f.TournamentsPanel, built);
  EXPECT_TRUE(f.TournamentsPanel->visible());
}

} // namespace
