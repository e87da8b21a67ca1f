// A whole 108-entrant tournament through the real Hold'em table, drawing included: started from
// the Tournaments menu, the human folding every hand with clicks until the tournament ends.
#include <benchmark/benchmark.h>

#include "../tests/tournament/trn_table_click.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/services.h"
#include "tournament/tournament.h"

namespace {

void BM_TournamentLimit108Folding(benchmark::State& state) {
  long long hands = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto hg = std::make_unique<HeadlessGame>();
    GameState& g = hg->game();
    TForm1& f = hg->form();
    hg->platform().screen_w = 1280;
    hg->platform().screen_h = 1024;
    f.activate();
    f.mouse_down(100, 80);
    f.paint();
    seed_random(1234 + runs); // after start-up, which seeds from the clock
    state.ResumeTiming();
    f.MainMenu1->find("L108_12")->trigger();
    g.game_speed = 500;
    while (g.tournament_on == 1 && hands < 100000) {
      for (int c = 0; c < 100 && g.table_phase != 5 && g.tournament_on == 1; ++c)
        trn_table_click(g, f, 300, 320); // fold (Limit)
      if (g.tournament_on != 1) break;
      ++hands;
      // A minute passes between hands: the blinds climb as in a brisk game.
      hg->platform().clock_ms += 60'000;
      trn_table_click(g, f, 300, 290);
    }
    ++runs;
    state.PauseTiming();
    hg.reset();
    state.ResumeTiming();
  }
  state.counters["hands_per_run"] = runs ? static_cast<double>(hands) / runs : 0;
}
BENCHMARK(BM_TournamentLimit108Folding)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
