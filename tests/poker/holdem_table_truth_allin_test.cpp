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

// The human's seat once the pot is paid: his all-in chips laid before the others play the hand
// out, an uncalled bet or all-in excess back on his stack, his name gone for his hand, and no
// cell of his laid over the winner's mark or his hand: what a repaint leaves.
struct PaidHand {
  const char* name;
  int game_id;
  int screen_w;
  unsigned seed;
};

class HoldemPaidStackTruth : public HoldemTable, public ::testing::WithParamInterface<PaidHand> {};

bool paid_hand_picture(const RepaintDiff& d) {
  auto has = [](const std::string& s, const char* p) { return s.find(p) != std::string::npos; };
  const std::string& t = d.table_picture;
  const std::string& r = d.repaint_picture;
  return has(t, "chips") || has(t, "winner") || has(t, "\"Guest\"") ||
         (has(t, "alm.bmp") && (has(r, "card_") || has(r, "winner") || has(r, "combin")));
}

TEST_P(HoldemPaidStackTruth, TheHumansSeatAfterTheHandIsWhatARepaintDraws) {
  const PaidHand& p = GetParam();
  open_from_start(p.game_id, p.screen_w);
  RepaintTruth truth(hg);
  RepaintException dealing;
  dealing.why = "the hand is dealt";
  dealing.pause_only = true;
  dealing.when = [](const GameState& s) { return s.action_sound == -10; };
  truth.allow(dealing);
  int ended = 0;
  size_t seen = 0;
  std::mt19937 rng(p.seed);
  for (int i = 0; i < 12; ++i) {
    truth.set_step("click " + std::to_string(i));
    const unsigned r = rng() % 6;
    click(300, r == 0 ? 330 : r == 1 ? 270 : 290); // fold, raise or call; the next hand
    ended += g.hand_over != 0;
    const auto faults = truth.faults();
    for (size_t k = seen; k < faults.size(); ++k) {
      const RepaintDiff& d = faults[k];
      if (!d.at_pause && g.hand_over != 0 && paid_hand_picture(d)) ADD_FAILURE() << d.describe();
    }
    seen = faults.size();
  }
  EXPECT_GT(ended, 0);
}

// Large table: seed 2 gives an all-in's excess back, seed 3 has the human call all in. Small
// table, seed 2: the human's call ends the hand, then his cell was laid over his hand.
INSTANTIATE_TEST_SUITE_P(Hands, HoldemPaidStackTruth,
                         ::testing::Values(PaidHand{"large_excess_back", GAME_HOLDEM, 1280, 2},
                                           PaidHand{"large_call_all_in", GAME_HOLDEM, 1280, 3},
                                           PaidHand{"small_call_ends_hand", GAME_HOLDEM, 960, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once every other seat has folded the table hides the cards' faces, but the human's own stay
// face up for him, at every pause until the hand is paid as after it.
TEST_P(HoldemAllInTruth, TheHumansCardsStayFaceUpWhenTheOthersHaveFolded) {
  open_from_start(GetParam().game_id, GetParam().screen_w);
  RepaintTruth truth(hg);
  truth.check("dealt");
  for (int s = 0; s < 9; ++s) g.folded[s] = 1;
  truth.check("the others folded");
  const int row = 431 + g.layout_dy_low, left = 2 * g.seat_step;
  for (const RepaintDiff& d : truth.faults())
    if (d.y1 >= row - 1 && d.x1 >= left && d.x2 <= left + 165) ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemAllInTruth,
                         ::testing::Values(AllInTable{"holdem_small", GAME_HOLDEM, 960},
                                           AllInTable{"omaha", GAME_OMAHA, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
