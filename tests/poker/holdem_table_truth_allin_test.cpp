// A seat that has gone all in no longer acts, and the table counts it with the folded seats for
// that; but it still holds its cards, so a repaint shows their backs as play left them.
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

INSTANTIATE_TEST_SUITE_P(Tables, HoldemAllInTruth,
                         ::testing::Values(AllInTable{"holdem_small", GAME_HOLDEM, 960},
                                           AllInTable{"omaha", GAME_OMAHA, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
