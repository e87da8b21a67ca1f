// Every game played headless through the form, in each mode, with the repaint check on: after
// every click and every pause, a full repaint of the same state must show the same table.
// Differences that are a game's own intent, and known faults not yet fixed, are listed in each
// game's except_<game>.cpp; anything else fails the test with the rectangle and the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/shell.h"
#include "headless_fixture.h"
#include "repaint_compare.h"
#include "repaint_truth.h"
#include "truth_drives.h"
#include "truth_exceptions.h"
#include "sanitizer_scale.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

class RepaintTruthTest : public ::testing::TestWithParam<Drive> {};

TEST_P(RepaintTruthTest, TableEqualsARepaintAfterEveryStep) {
  const Drive& d = GetParam();
  const int per_mode = truth_clicks(d, 10, 60);
  std::string report;
  for (const char* mode : d.modes) {
    SCOPED_TRACE(std::string(d.name) + " mode " + (*mode ? mode : "first"));
    HeadlessGame hg;
    GameState& g = hg.game();
    seed_random(20261217);
    RepaintTruth truth(hg);
    truth.allow(all_truth_exceptions().repaint);
    truth.keep_snapshots(std::string("truth_") + d.name + (*mode ? std::string("_") + mode : ""));
    truth.set_step("launch");
    launch(hg, d);
    ASSERT_EQ(g.game_id, d.game_id);
    if (d.setup == choose_limit) {
      ASSERT_EQ(g.bet_structure, 1);
    }
    TForm1& form = hg.form();
    if (*mode) {
      plat::MenuItem* item = form.menu() ? form.menu()->find(mode) : nullptr;
      ASSERT_NE(item, nullptr) << mode;
      truth.set_step(mode);
      item->trigger();
    }
    std::mt19937 rng(7);
    bool ended = false;
    for (int i = 0; i < per_mode && !hg.platform().quit_requested; ++i) {
      // Past a tournament's end the clicks would play on the start screen.
      if (d.tournament && g.tournament_on == 0) {
        ended = true;
        break;
      }
      truth.set_step("click " + std::to_string(i));
      random_click(hg, d, rng);
      // Now and then a look at the lobby, and back: the table must come back as it was.
      plat::MenuItem* lobby = form.ShowTournamentLobby1;
      if (d.tournament && g.tournament_on && lobby && lobby->enabled && rng() % 4 == 0) {
        lobby->trigger();
        truth.check("lobby " + std::to_string(i));
        form.Button4->click();
        truth.check("lobby closed " + std::to_string(i));
      }
    }
    if (!ended) {
      EXPECT_GT(truth.checks(), per_mode);
    }
    if (!d.report_only)
      for (const RepaintDiff& f : truth.faults()) ADD_FAILURE() << f.describe();
    report += "# mode " + std::string(*mode ? mode : "first") + "\n" + truth.report();
  }
  std::filesystem::create_directories(KV_SNAPSHOT_DIR);
  std::string file = KV_SNAPSHOT_DIR;
  file.append("/truth_").append(d.name).append(".txt");
  std::ofstream(file) << report;
}

INSTANTIATE_TEST_SUITE_P(AllGames, RepaintTruthTest, ::testing::ValuesIn(drives()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The check itself, on a table with a picture that no repaint draws.
class RepaintTruthCheck : public ::testing::Test {
protected:
  void SetUp() override {
    hg.form().activate();
    hg.form().mouse_down(100, 410); // Gin Rummy
    ASSERT_EQ(hg.game().game_id, GAME_GIN);
    hg.form().paint();
  }
  HeadlessGame hg;
};

TEST_F(RepaintTruthCheck, NamesTheRectangleAndThePictureLeftBehind) {
  RepaintTruth truth(hg);
  truth.check("dealt");
  ASSERT_TRUE(truth.faults().empty()) << truth.report();
  draw_text(hg.game(), 600, 20, "left behind", 0, -3, 1);
  truth.check("stale text");
  // A pause shows the same table: the same difference, counted once.
  hg.platform().wait_ms(10);
  const auto faults = truth.faults();
  ASSERT_EQ(faults.size(), 1u) << truth.report();
  const RepaintDiff& f = faults[0];
  EXPECT_EQ(f.step, "stale text");
  EXPECT_EQ(f.seen, 2);
  EXPECT_GE(f.x1, 600);
  EXPECT_GE(f.y1, 20);
  EXPECT_LE(f.x2, 700);
  EXPECT_LE(f.y2, 40);
  EXPECT_NE(f.table_picture.find("left behind"), std::string::npos) << f.table_picture;
  // The check leaves the table as it found it.
  truth.check("again");
  EXPECT_EQ(truth.faults().size(), 1u);
}

TEST_F(RepaintTruthCheck, AnExceptionExcusesOnlyWhatItNames) {
  RepaintTruth truth(hg);
  RepaintException e;
  e.why = "the test's own picture";
  e.picture = "left behind";
  truth.allow(e);
  draw_text(hg.game(), 600, 20, "left behind", 0, -3, 1);
  draw_text(hg.game(), 600, 200, "not excused", 0, -3, 1);
  truth.check("two stale texts");
  ASSERT_EQ(truth.faults().size(), 1u) << truth.report();
  EXPECT_NE(truth.faults()[0].table_picture.find("not excused"), std::string::npos);
  ASSERT_EQ(truth.excused().size(), 1u);
  EXPECT_EQ(truth.excused()[0].excused->why, "the test's own picture");
}

} // namespace

namespace {

// Two programs at the same table repaint the same picture; a state that differs shows.
TEST(RepaintCompare, TwoProgramsAtTheSameTableRepaintAlike) {
  HeadlessGame a, b;
  for (HeadlessGame* hg : {&a, &b}) {
    hg->form().activate();
    hg->form().mouse_down(100, 410); // Gin Rummy
    ASSERT_EQ(hg->game().game_id, GAME_GIN);
  }
  // The deal is random: give the second program the first one's state.
  GameState& g = b.game();
  auto* form = g.form;
  g = a.game();
  g.form = form;
  EXPECT_EQ(repaint_difference(a, b), "");
  b.game().game_speed = a.game().game_speed + 50;
  EXPECT_NE(repaint_difference(a, b), "");
}

} // namespace
