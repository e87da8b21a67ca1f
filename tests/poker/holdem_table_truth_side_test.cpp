// What the table's sides show after a fold, a showdown or a change of players is what a full
// repaint of the same state shows: the player-count buttons and the structure selector, the
// sound mark, the stack boxes beside the cards, the chips and the winner's mark.
#include <initializer_list>
#include <random>
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

struct Table {
  const char* name;
  int game_id;
  int screen_w;
};

class HoldemSideTruth : public HoldemTable, public ::testing::WithParamInterface<Table> {
protected:
  void open_table() { open_from_start(GetParam().game_id, GetParam().screen_w); }
  // A new hand paints the table a seat a pause: what is still to come shows in the repaint.
  static void allow_the_deal(RepaintTruth& truth) {
    RepaintException dealing;
    dealing.why = "the hand is dealt";
    dealing.pause_only = true;
    dealing.when = [](const GameState& g) { return g.action_sound == -10; };
    truth.allow(dealing);
  }
  // Plays on through the betting buttons and the next-hand button, folding now and then.
  void play(RepaintTruth& truth, int clicks, unsigned seed) {
    struct Spot {
      int x, y;
    };
    static const Spot kSpots[] = {{285, 270}, {340, 270}, {300, 330},
                                  {295, 290}, {250, 345}, {300, 290}};
    std::mt19937 rng(seed);
    for (int i = 0; i < clicks; ++i) {
      truth.set_step("click " + std::to_string(i));
      const Spot s = kSpots[rng() % std::size(kSpots)];
      click(s.x, s.y);
    }
  }
};

bool names_any(const RepaintDiff& d, std::initializer_list<const char*> pictures) {
  for (const char* p : pictures)
    if (d.table_picture.find(p) != std::string::npos ||
        d.repaint_picture.find(p) != std::string::npos)
      return true;
  return false;
}

// The betting and raise panels in the table's middle have painters of their own.
bool on_betting_panel(const GameState& g, const RepaintDiff& d) {
  const int x = 149 + g.layout_dx, y = 174 + g.layout_dy;
  return d.x1 >= x && d.x2 <= x + 294 && d.y1 >= y && d.y2 <= y + 325;
}

TEST_P(HoldemSideTruth, PlayerCountButtonsAndSoundMarkAreWhatARepaintDraws) {
  open_table();
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  play(truth, sanitizer_scaled(40, 16), 3);
  for (const RepaintDiff& d : truth.faults())
    if (names_any(d, {"enim", "nm_pl", "mirror1", "matiuk"})) ADD_FAILURE() << d.describe();
}

// Once a hand is over its bets have gone to the pot and the winner's chips stand in their row;
// the pot's column, and the dealer button under a seat's stack, after any step: what a step
// leaves is what the repaint draws.
TEST_P(HoldemSideTruth, ChipsAndTheDealerButtonAfterAStepAreWhatARepaintDraws) {
  open_table();
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  std::mt19937 rng(11);
  int ended = 0;
  for (int i = 0, seen = 0; i < sanitizer_scaled(45, 20); ++i) {
    truth.set_step("click " + std::to_string(i));
    click(300, rng() % 4 == 0 ? 330 : 290); // fold now and then, else call; the next hand
    const auto faults = truth.faults();
    for (size_t k = seen; k < faults.size(); ++k) {
      const RepaintDiff& d = faults[k];
      const bool pot_column = d.x1 >= 150 && d.x2 <= 166;
      const bool button_cut = d.table_picture.find("f_hand2") != std::string::npos &&
                              d.table_picture.find("erased") != std::string::npos;
      if (!d.at_pause && !on_betting_panel(g, d) &&
          (button_cut || (names_any(d, {"chips"}) && (g.hand_over != 0 || pot_column))))
        ADD_FAILURE() << d.describe();
    }
    seen = static_cast<int>(faults.size());
    ended += g.hand_over != 0;
  }
  EXPECT_GT(ended, 0);
}

// Folds, all-ins, uncontested hands and showdowns: the cards a step leaves, the stack boxes and
// the dealer button beside them are what a repaint draws, and the stack boxes at every pause.
TEST_P(HoldemSideTruth, CardsAndStackBoxesAfterFoldsAndShowdownsAreWhatARepaintDraws) {
  open_table();
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  std::mt19937 rng(5);
  int hands = 0;
  for (int i = 0; i < sanitizer_scaled(40, 16); ++i) {
    truth.set_step("click " + std::to_string(i));
    hands += g.hand_over != 0;
    click(300, rng() % 3 == 0 ? 330 : 290); // fold now and then, else call; the next hand
  }
  EXPECT_GT(hands, 1);
  for (const RepaintDiff& d : truth.faults()) {
    // The seats' plates have a painter of their own.
    if (on_betting_panel(g, d) || names_any(d, {"alm.bmp"})) continue;
    // At a pause the figures in the boxes follow the chips as they are laid down; the top
    // row's boxes and cards stand still.
    const bool still = !d.at_pause || (d.y2 <= 100 && !names_any(d, {"digits"}));
    if (still && names_any(d, {"alum_tr1", "card"})) ADD_FAILURE() << d.describe();
  }
}

TEST_P(HoldemSideTruth, AButtonGoesWithThePlayerWhoLeft) {
  open_table();
  ASSERT_GT(g.players_in, 4);
  RepaintTruth truth(hg);
  truth.pause_checks(true);
  --g.players_in;
  poker_draw_status(g, 0);
  truth.pause_checks(false);
  truth.check("a player fewer");
  for (const RepaintDiff& d : truth.faults())
    if (names_any(d, {"enim", "nm_pl", "mirror1"})) ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemSideTruth,
                         ::testing::Values(Table{"holdem_large", GAME_HOLDEM, 1280},
                                           Table{"holdem_small", GAME_HOLDEM, 960},
                                           Table{"omaha", GAME_OMAHA, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class HoldemGaugeTruth : public HoldemSideTruth {};

// Slowing the game down, from the menu or on the gauge's lower arrow, draws the gauge again:
// the sound mark and the last column's stack box that reach onto its frame lie on top of it
// afterwards, as a repaint lays them.
TEST_P(HoldemGaugeTruth, SlowingDownLeavesWhatLiesOnTheGaugesFrame) {
  open_table();
  RepaintTruth truth(hg);
  allow_the_deal(truth);
  play(truth, 3, 5);
  plat::MenuItem* slower = hg.form().menu()->find("Speeddown1");
  ASSERT_NE(slower, nullptr);
  truth.set_step("menu");
  slower->trigger();
  truth.check("menu");
  const int speed = g.game_speed;
  truth.set_step("arrow");
  if (g.layout_dy != 0)
    hg.form().mouse_down(960, 670);
  else
    hg.form().mouse_down(760, 510);
  EXPECT_NE(g.game_speed, speed) << "the arrow took no click";
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause) ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemGaugeTruth,
                         ::testing::Values(Table{"holdem_large", GAME_HOLDEM, 1280},
                                           Table{"omaha_small", GAME_OMAHA, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
