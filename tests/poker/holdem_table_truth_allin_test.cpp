// A seat that has gone all in no longer acts, and the table counts it with the folded seats for
// that; but it still holds its cards, so a repaint shows their backs as play left them.
#include <random>
#include <string>

#include "holdem_table_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

struct AllInTable {
  const char* name;
  int game_id;
  int screen_w;
};

class HoldemAllInTruth : public HoldemTable, public ::testing::WithParamInterface<AllInTable> {};

TEST_P(HoldemAllInTruth, AnAllInSeatKeepsItsCardBacks) {
  open_from_start(GetParam().game_id, GetParam().screen_w);
  RepaintTruth truth(hg);
  truth.check("dealt");
  // One seat of each row goes all in, as the betting marks it: out of the acting, cards kept.
  int marked = 0;
  for (int s : {0, 4}) {
    if (g.seat_out[s] != 0 || g.folded[s] != 0) continue;
    g.allin_info[s][0] = g.poker_street + 1;
    g.folded[s] = 1;
    g.to_act[s] = 0;
    ++marked;
  }
  ASSERT_GT(marked, 0);
  truth.check("seats all in");
  // Only the seats' action labels, which the step above did not draw, may differ.
  for (const RepaintDiff& d : truth.faults())
    if (d.step == "seats all in" && d.repaint_picture.find("bets.bmp") == std::string::npos)
      ADD_FAILURE() << d.describe();
}

// The human's stack once the pot is paid, under the winner's mark: his all-in chips laid before
// the others play the hand out, an uncalled bet or all-in excess back on his stack, his name
// gone for his hand as a repaint leaves it.
class HoldemPaidStackTruth : public HoldemTable, public ::testing::WithParamInterface<unsigned> {};

TEST_P(HoldemPaidStackTruth, TheHumansStackAfterTheHandIsWhatARepaintDraws) {
  open_from_start(GAME_HOLDEM, 1280);
  RepaintTruth truth(hg);
  RepaintException dealing;
  dealing.why = "the hand is dealt";
  dealing.pause_only = true;
  dealing.when = [](const GameState& s) { return s.action_sound == -10; };
  truth.allow(dealing);
  int ended = 0;
  size_t seen = 0;
  {
    const unsigned seed = GetParam();
    std::mt19937 rng(seed);
    for (int i = 0; i < 12; ++i) {
      truth.set_step("seed " + std::to_string(seed) + " click " + std::to_string(i));
      const unsigned r = rng() % 6;
      click(300, r == 0 ? 330 : r == 1 ? 270 : 290); // fold, raise or call; the next hand
      ended += g.hand_over != 0;
      const auto faults = truth.faults();
      for (size_t k = seen; k < faults.size(); ++k) {
        const RepaintDiff& d = faults[k];
        const bool pictures = d.table_picture.find("chips") != std::string::npos ||
                              d.table_picture.find("winner") != std::string::npos ||
                              d.table_picture.find("\"Guest\"") != std::string::npos;
        if (!d.at_pause && g.hand_over != 0 && pictures) ADD_FAILURE() << d.describe();
      }
      seen = faults.size();
    }
  }
  EXPECT_GT(ended, 0);
}

// Seed 2 gives an all-in's excess back, seed 3 has the human call all in.
INSTANTIATE_TEST_SUITE_P(Seeds, HoldemPaidStackTruth, ::testing::Values(2u, 3u));

INSTANTIATE_TEST_SUITE_P(Tables, HoldemAllInTruth,
                         ::testing::Values(AllInTable{"holdem_small", GAME_HOLDEM, 960},
                                           AllInTable{"omaha", GAME_OMAHA, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
