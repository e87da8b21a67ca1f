// A whole 108-entrant tournament: the simulated tables, transfers, balancing, break-ups and
// blind levels of every hand until the human, who folds every hand, is out. The human's own
// table is the engine-level stand-in of the tournament tests, so the figure is the
// tournament's own reckoning; the real table's hands are measured by the Hold'em benchmarks.
#include <benchmark/benchmark.h>

#include "../tests/tournament/trn_standin.h"

namespace {

void whole_tournament(benchmark::State& state, bool drawn) {
  int kind = 0;
  while (trn_kinds[kind].entrants != 108) ++kind;
  unsigned seed = 1;
  long hands = 0;
  for (auto _ : state) {
    trn_test::Tournament run(kind, seed++, trn_test::Human::Folds, drawn);
    trn_test::Outcome out = trn_test::Outcome::Running;
    while (out == trn_test::Outcome::Running) {
      out = run.play_hand();
      ++hands;
    }
    benchmark::DoNotOptimize(run.g().trn_total_chips);
  }
  state.counters["hands"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(whole_tournament, record_only, false)->Unit(benchmark::kMillisecond);
// With a form: the transfer notes at the human's table and the start screen at the end.
BENCHMARK_CAPTURE(whole_tournament, drawn, true)->Unit(benchmark::kMillisecond);

// One round of simulated hands at twelve full tables, with the balancing after it.
void other_tables(benchmark::State& state) {
  int kind = 0;
  while (trn_kinds[kind].entrants != 108) ++kind;
  trn_test::Tournament run(kind, 3);
  GameState& g = run.g();
  const GameState start = g;
  for (auto _ : state) {
    state.PauseTiming();
    g = start;
    state.ResumeTiming();
    trn_play_other_tables(g, trn_able_seats(g));
    benchmark::DoNotOptimize(g.trn_remaining);
  }
}
BENCHMARK(other_tables)->Unit(benchmark::kMicrosecond);

} // namespace
