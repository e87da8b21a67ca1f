// A Hold'em or Omaha game saved at moments of seeded play and restored into a second program
// through the Restore panel, as a player would: the restored table is the saved one, pixel for
// pixel, and the betting it allows is the same. The moments are taken while a hand runs.
#include <memory>
#include <random>

#include "holdem_engine_util.h"
#include "holdem_table_util.h"
#include "poker/poker_limits.h"
#include "repaint_compare.h"
#include "sanitizer_scale.h"
#include "table/saves.h"

using namespace holdemtest;

namespace {

// Both programs' full repaints compared, the raise panel's amount box with the rest.
std::string table_difference(HeadlessGame& a, HeadlessGame& b) {
  QImage one = full_repaint(a), two = full_repaint(b);
  if (one.size() != two.size()) return "the tables differ in size";
  int pixels = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) pixels += one.pixel(x, y) != two.pixel(x, y) ? 1 : 0;
  return pixels == 0 ? "" : std::to_string(pixels) + " pixels differ";
}

constexpr int kHands = sanitizer_scaled(40, 6);

struct RestoreRun {
  int game_id, screen_w;
};

void launch(HeadlessGame& hg, int game_id, int screen_w) {
  hg.platform().screen_w = screen_w;
  hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
  hg.form().activate();
  hg.game().game_speed = 0;
  hg.form().mouse_down(100, game_id == GAME_HOLDEM ? 80 : 190);
  hg.form().paint();
}

class HoldemRestore : public HoldemTable, public ::testing::WithParamInterface<RestoreRun> {
protected:
  std::mt19937 rng{977};
  std::unique_ptr<HeadlessGame> other;
  int compared = 0;

  // Mostly check or call, sometimes fold, sometimes a raise on the bet slider.
  void human_turn() {
    const bool limit = g.bet_structure == 1;
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 10) {
      click(limit ? 300 : 250, limit ? 320 : 365);
    } else if (roll < 25 && !limit) {
      click(300, 250);
      if (g.table_phase != 10 && g.table_phase != 11) return;
      if (rng() % 2 == 0) {
        ASSERT_NO_FATAL_FAILURE(restore_elsewhere());
      }
      hg.form().TrackBar1->user_set_position(hg.form().TrackBar1->min() +
                                             static_cast<int>(rng() % 400));
      if (g.table_phase == 10 || g.table_phase == 11) click(285, 345);
      if (g.table_phase == 10 || g.table_phase == 11) click(250, 345);
    } else {
      click(limit ? 300 : 250, limit ? 250 : 345);
    }
  }

  // The game saved now, restored in a second program, shows the same table.
  void restore_elsewhere(bool pixels = true) {
    const RestoreRun run = GetParam();
    if (!other) {
      other = std::make_unique<HeadlessGame>();
      launch(*other, run.game_id, run.screen_w);
    }
    ASSERT_TRUE(holdem_write_save(g, other->work_dir() + "/moment.mmr").ok);
    auto& boxes = other->platform().boxes;
    const size_t told = boxes.size();
    other->form().Restore1Click();
    other->form().Edit4->set_text("moment");
    other->form().Button5Click();
    ASSERT_EQ(boxes.size(), told) << boxes.back().text;
    GameState& o = other->game();
    EXPECT_EQ(holdem_max_bet(o), holdem_max_bet(g)) << "the betting allows another top";
    EXPECT_EQ(o.street_base_bet, g.street_base_bet);
    EXPECT_EQ(hg.form().TrackBar1->visible(), other->form().TrackBar1->visible());
    // On the raise panel the slider's range is the raise the betting allows.
    if (g.table_phase == 10 || g.table_phase == 11) {
      EXPECT_EQ(other->form().TrackBar1->max(), hg.form().TrackBar1->max()) << "slider top";
      EXPECT_EQ(other->form().TrackBar1->min(), hg.form().TrackBar1->min()) << "slider bottom";
    }
    if (!pixels) return;
    const std::string diff = table_difference(hg, *other);
    EXPECT_EQ(diff, "") << repaint_difference(hg, *other,
                                              "holdem_restored_" + std::to_string(compared))
                        << " at phase " << g.table_phase << " street " << g.poker_street;
    ++compared;
  }
};

TEST_P(HoldemRestore, RestoredTableIsTheSavedOnePixelForPixel) {
  const RestoreRun run = GetParam();
  set_draw_log(nullptr);
  seed_random(run.game_id * 11 + run.screen_w);
  rng.seed(run.game_id * 17 + run.screen_w);
  launch(hg, run.game_id, run.screen_w);
  ASSERT_EQ(g.game_id, run.game_id);
  for (int hand = 0; hand < kHands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    int clicks = 0;
    while (g.table_phase != 5) {
      ASSERT_LT(++clicks, 80) << "hand stuck in phase " << g.table_phase;
      if (rng() % 6 == 0 && g.hand_over == 0) {
        ASSERT_NO_FATAL_FAILURE(restore_elsewhere());
      }
      human_turn();
    }
    // A save after the hand, with its result on the table, reads back too.
    if (hand % 3 == 0) {
      ASSERT_NO_FATAL_FAILURE(restore_elsewhere());
    }
    click(300, 290); // next hand
  }
  EXPECT_GE(compared, kHands / 4);
}

// Hands called down to the showdown: the winning five of each hand, cards of equal rank
// among them, come back in the order play showed them, however often either table is
// repainted.
TEST_P(HoldemRestore, ShowdownRestoredWithTheWinningFiveInTheirOrder) {
  const RestoreRun run = GetParam();
  set_draw_log(nullptr);
  seed_random(run.game_id * 7 + run.screen_w);
  launch(hg, run.game_id, run.screen_w);
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    for (int clicks = 0; g.table_phase != 5; ++clicks) {
      ASSERT_LT(clicks, 40) << "hand stuck in phase " << g.table_phase;
      click(g.bet_structure == 1 ? 300 : 250, g.bet_structure == 1 ? 250 : 345);
    }
    full_repaint(hg);
    ASSERT_NO_FATAL_FAILURE(restore_elsewhere());
    full_repaint(*other);
    ASSERT_NO_FATAL_FAILURE(restore_elsewhere());
    click(300, 290); // next hand
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HoldemRestore,
                         ::testing::Values(RestoreRun{GAME_HOLDEM, 800},
                                           RestoreRun{GAME_HOLDEM, 1280},
                                           RestoreRun{GAME_OMAHA, 1280}),
                         [](const auto& info) {
                           return std::string(info.param.game_id == GAME_HOLDEM ? "Holdem"
                                                                                : "Omaha") +
                                  std::to_string(info.param.screen_w);
                         });

} // namespace
