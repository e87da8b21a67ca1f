// Piquet: the computer's exchange choice, lead and follow, reckoned without drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bezique_piquet/piquet.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

// A dealt Piquet table whose game draws nothing (no form), so that only the reckoning counts.
class PiquetBench {
public:
  explicit PiquetBench(long seed) {
    GameState& g = hg.game();
    g.game_id = GAME_PIQUET;
    g.start_screen_on = 0;
    g.form = nullptr;
    seed_random(seed);
    game_info(GAME_PIQUET)->launch_values(g);
    piq_enter(g);
    piq_set_mode(g, MODE_DEMO);
  }
  GameState& game() { return hg.game(); }
  // Clicks on until trick play is under way with the computer to move.
  void to_trick_play() {
    GameState& g = game();
    for (int i = 0; i < 20 && !(g.trick_no >= 1 && g.trick_no < 10); ++i)
      piq_mouse_down(g, 200, 430);
  }

private:
  HeadlessGame hg;
};

void BM_PiquetComputerExchange(benchmark::State& state) {
  PiquetBench b(77);
  GameState& g = b.game();
  const auto start = std::make_unique<PiquetState>(g);
  const auto marks = std::make_unique<BezPiqState>(g);
  for (auto _ : state) {
    state.PauseTiming();
    static_cast<PiquetState&>(g) = *start;
    static_cast<BezPiqState&>(g) = *marks;
    state.ResumeTiming();
    piq_computer_exchange(g, 0, 0, 4, 7, 1, 0);
    benchmark::DoNotOptimize(g.piq_cards_exchanged);
  }
}
BENCHMARK(BM_PiquetComputerExchange)->Unit(benchmark::kMicrosecond);

void BM_PiquetComputerLead(benchmark::State& state) {
  PiquetBench b(78);
  b.to_trick_play();
  GameState& g = b.game();
  for (auto _ : state) {
    const PiqChoice c = piq_choose_lead(g, 0);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_PiquetComputerLead)->Unit(benchmark::kMicrosecond);

void BM_PiquetComputerFollow(benchmark::State& state) {
  PiquetBench b(79);
  b.to_trick_play();
  GameState& g = b.game();
  g.leader = 1;
  g.led_suit = 2;
  g.trick_values[1] = 5;
  for (auto _ : state) {
    const PiqChoice c = piq_choose_follow(g, 0);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_PiquetComputerFollow)->Unit(benchmark::kMicrosecond);

} // namespace
