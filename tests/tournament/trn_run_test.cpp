// Whole tournaments of every kind, the human's table played by the stand-in, on the virtual
// clock: the record stays sound after every hand and every run ends in a win or a bust.
#include <gtest/gtest.h>

#include "trn_checks.h"
#include "trn_standin.h"

namespace {

using trn_test::Human;
using trn_test::Outcome;

// Plays to the end, checking the record after every hand.
Outcome play_to_end(trn_test::Tournament& run) {
  GameState& g = run.g();
  long long chips = static_cast<long long>(trn_stake(g)) * g.trn_entrants;
  EXPECT_EQ(trn_test::record_chips(g), chips);
  int tables = g.trn_tables, level = g.trn_level, regroups = 0;
  for (int hand = 0; hand < 5000; ++hand) {
    const Outcome out = run.play_hand();
    if (out == Outcome::Win) {
      // The winner holds every chip of the tournament (of the final, in a shootout).
      EXPECT_EQ(g.trn_chips[g.trn_seats - 1], chips);
      EXPECT_EQ(trn_test::record_chips(g), chips);
    }
    if (out != Outcome::Running) return out;
    SCOPED_TRACE(testing::Message() << "hand " << hand);
    EXPECT_EQ(trn_test::record_faults(g), "");
    EXPECT_LE(g.trn_tables, tables);
    tables = g.trn_tables;
    // Chips only change hands and the blinds only rise; a shootout round starts every
    // qualifier again from the stake at the first level.
    if (run.regroups == regroups) {
      EXPECT_GE(g.trn_level, level);
    } else {
      EXPECT_EQ(g.trn_level, 1);
      chips = static_cast<long long>(trn_stake(g)) * g.trn_remaining;
    }
    EXPECT_EQ(trn_test::record_chips(g), chips);
    if (::testing::Test::HasFailure()) return Outcome::Running;
    level = g.trn_level;
    regroups = run.regroups;
  }
  return Outcome::Running;
}

void expect_ended(const GameState& g, Outcome out) {
  EXPECT_NE(out, Outcome::Running);
  EXPECT_EQ(g.tournament_on, 0);
  EXPECT_EQ(g.table_seats, 9);
  EXPECT_EQ(g.cash[9] > 0, out == Outcome::Win);
}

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
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    trn_test::Tournament run(rc.kind, seed * 7919u + static_cast<unsigned>(rc.kind), rc.human);
    const Outcome out = play_to_end(run);
    ASSERT_FALSE(HasFailure());
    expect_ended(run.g(), out);
    // The lucky human never loses a hand he plays, so he wins every tournament.
    if (rc.human == Human::Lucky) {
      EXPECT_EQ(out, Outcome::Win);
    }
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

// On a form: notes at the human's seats, the accelerator of the shootout rounds, and the
// start screen after the end.
TEST(TournamentRunDrawn, EndsOnTheStartScreen) {
  for (int kind : {5, 6}) {
    SCOPED_TRACE(trn_kinds[kind].item);
    trn_test::Tournament run(kind, 11, Human::Lucky, true);
    const Outcome out = play_to_end(run);
    ASSERT_FALSE(HasFailure());
    expect_ended(run.g(), out);
    EXPECT_EQ(run.g().start_screen_on, 1);
    EXPECT_EQ(run.form->width(), 800);
  }
}

} // namespace
