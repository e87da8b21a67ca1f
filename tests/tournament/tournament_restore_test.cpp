// A large table left part-way is saved with the player's table: the file reads back on a screen
// that shows the table, and a screen too narrow for its seats refuses it with a clear message
// rather than drawing players past the window's edge. (A tournament left part-way writes no
// save at all: it is no cash table.)
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_fixture.h"
#include "poker/holdem/holdem_seat.h"
#include "repaint_compare.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/saves.h"
#include "trn_table_click.h"

namespace {

constexpr const char* kPlayer = "Tester";

void open_holdem(HeadlessGame& hg, int screen_width) {
  hg.platform().screen_w = screen_width;
  hg.platform().screen_h = screen_width >= 1000 ? 1024 : 720;
  hg.form().activate();
  std::snprintf(hg.game().player_name, sizeof hg.game().player_name, "%s", kPlayer);
  hg.form().mouse_down(100, 80); // Texas Hold'em on the start screen
  hg.form().paint();
}

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Seats {
  int out[10], cash[10];
};

Seats seats_of(const GameState& g) {
  Seats s{};
  for (int i = 0; i < 10; ++i) {
    s.out[i] = g.seat_out[i];
    s.cash[i] = g.cash[i];
  }
  return s;
}

void expect_same_seats(const Seats& a, const GameState& g) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a.out[i], g.seat_out[i]) << "seat " << i;
    if (a.out[i] == 0) {
      EXPECT_EQ(a.cash[i], g.cash[i]) << "seat " << i;
    }
  }
}

TEST(LargeTableLeftPartWay, ReadsBackOnAWideScreenAndANarrowOneRefusesIt) {
  // Played on a wide screen and left after a hand: the automatic save holds the table.
  HeadlessGame played;
  open_holdem(played, 1280);
  GameState& g = played.game();
  ASSERT_EQ(g.tournament_on, 0);
  for (int c = 0; c < 60 && g.table_phase != 5; ++c)
    trn_table_click(g, played.form(), 250, g.folded[9] != 0 || g.to_act[9] == 0 ? 345 : 365);
  ASSERT_EQ(g.table_phase, 5);
  ASSERT_TRUE(holdem_needs_large_table(g)) << "the table seats its fifth column";
  const Seats left = seats_of(g);
  played.form().Quit1Click();
  const std::string name = autosave_name(GAME_HOLDEM, kPlayer);
  const std::string saved = file_text(played.work_dir() + "/" + name);
  ASSERT_FALSE(saved.empty());

  // Offered again on a wide screen, it comes back.
  HeadlessGame wide;
  std::filesystem::copy_file(played.work_dir() + "/" + name, wide.work_dir() + "/" + name);
  open_holdem(wide, 1280);
  ASSERT_EQ(wide.platform().boxes.size(), 1u) << wide.platform().boxes.back().text;
  expect_same_seats(left, wide.game());

  // On a narrow screen it is refused, a fresh table fits the window, and the file stays.
  HeadlessGame narrow;
  std::filesystem::copy_file(played.work_dir() + "/" + name, narrow.work_dir() + "/" + name);
  open_holdem(narrow, 960);
  ASSERT_EQ(narrow.platform().boxes.size(), 2u) << "the offer, then why it was refused";
  EXPECT_NE(narrow.platform().boxes[1].text.find("wider screen"), std::string::npos)
      << narrow.platform().boxes[1].text;
  GameState& n = narrow.game();
  EXPECT_EQ(n.table_closed, 0);
  EXPECT_FALSE(holdem_needs_large_table(n)) << "a seat lies past the window's edge";
  EXPECT_EQ(file_text(narrow.work_dir() + "/" + name + ".kept"), saved)
      << "the refused file is kept aside from the new game's automatic save";

  // Chosen by name from the Restore panel of that table, it leaves the table as it was.
  std::filesystem::copy_file(played.work_dir() + "/" + name, narrow.work_dir() + "/left.mmr");
  const Seats before = seats_of(n);
  const QImage table = full_repaint(narrow);
  narrow.form().Restore1Click();
  narrow.form().Edit4->set_text("left");
  narrow.form().Button5Click();
  ASSERT_EQ(narrow.platform().boxes.size(), 3u);
  EXPECT_NE(narrow.platform().boxes[2].text.find("wider screen"), std::string::npos)
      << narrow.platform().boxes[2].text;
  expect_same_seats(before, n);
  EXPECT_TRUE(full_repaint(narrow) == table) << "the refused file changed the table";
}

} // namespace
