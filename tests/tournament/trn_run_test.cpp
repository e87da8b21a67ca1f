// Whole tournaments of every kind, the human's table played by the stand-in, on the virtual
// clock: the record stays sound after every hand and every run ends in a win or a bust.
#include <gtest/gtest.h>

#include "trn_checks.h"
#include "trn_standin.h"

namespace {

using trn_test::Human;
using trn_test::Outcome;

struct RunCase {
  int kind;
  Human human;
};

class TournamentRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(TournamentRun, KeepsTheRecordSoundToTheEnd) {
  const RunCase rc = GetParam();
#ifdef __SANITIZE_ADDRESS__
  const unsigned seeds = 2;
#else
  const unsigned seeds = 12;
#endif
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    trn_test::Tournament run(rc.kind, seed * 7919u + static_cast<unsigned>(rc.kind), rc.human);
    GameState& g = run.g();
    long long chips = -1;
    int tables = g.trn_tables, level = g.trn_level, regroups = 0;
    Outcome out = Outcome::Running;
    int hands = 0;
    for (; hands < 5000 && out == Outcome::Running; ++hands) {
      out = run.play_hand();
      if (out != Outcome::Running) break;
      SCOPED_TRACE(testing::Message()
                   << "kind " << rc.kind << " seed " << seed << " hand " << hands);
      ASSERT_EQ(trn_test::record_faults(g), "");
      ASSERT_LE(g.trn_tables, tables);
      tables = g.trn_tables;
      // Chips only change hands; the first hand brings the human's table into the record and
      // a shootout round starts everybody again from the stake.
      // The blinds only rise, but a new shootout round starts them again.
      const long long now = trn_test::record_chips(g);
      if (run.regroups == regroups) {
        if (chips >= 0) {
          ASSERT_EQ(now, chips);
        }
        ASSERT_GE(g.trn_level, level);
      } else {
        ASSERT_EQ(g.trn_level, 1);
      }
      chips = now;
      level = g.trn_level;
      regroups = run.regroups;
    }
    EXPECT_NE(out, Outcome::Running) << "kind " << rc.kind << " seed " << seed;
    EXPECT_EQ(g.tournament_on, 0);
    EXPECT_EQ(g.table_seats, 9);
    EXPECT_EQ(g.cash[9] > 0, out == Outcome::Win);
  }
}

std::vector<RunCase> all_kinds() {
  std::vector<RunCase> v;
  for (int k = 0; k < kTrnKinds; ++k)
    for (Human h : {Human::Folds, Human::AllIn, Human::Lucky}) v.push_back({k, h});
  return v;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TournamentRun, ::testing::ValuesIn(all_kinds()),
                         [](const auto& info) {
                           return std::string(trn_kinds[info.param.kind].item) +
                                  (info.param.human == Human::Folds   ? "_Folds"
                                   : info.param.human == Human::AllIn ? "_AllIn"
                                                                      : "_Lucky");
                         });

} // namespace
