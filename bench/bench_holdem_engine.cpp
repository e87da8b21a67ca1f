// The Hold'em and Omaha engine: a whole hand played by ten computer seats (the human folds at
// once) with and without the table's drawing, and one pass of the betting-round driver.
// Pauses cost nothing on the headless platform, so the figures are the reckoning alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless_fixture.h"
#include "platform/headless/headless_platform.h"
#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

void start_session(GameState& g, int game_id) {
  g.game_id = game_id;
  g.table_seats = 10;
  g.game_speed = 24;
  g.sound_on = 0;
  seed_random(777);
  holdem_new_session(g);
}

// One hand: the deal with the computers' first pass, the human's fold, the rest of the hand.
void play_hand(GameState& g) {
  holdem_next_hand(g);
  if (g.hand_over == 0) holdem_finish_without_human(g, 0);
}

void hand_without_drawing(benchmark::State& state, int game_id) {
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  auto g = std::make_unique<GameState>();
  start_session(*g, game_id);
  for (auto _ : state) {
    play_hand(*g);
    benchmark::DoNotOptimize(g->pot);
  }
  plat::set_platform(nullptr);
}

void BM_HoldemHandNoDrawing(benchmark::State& state) {
  hand_without_drawing(state, GAME_HOLDEM);
}
BENCHMARK(BM_HoldemHandNoDrawing)->Unit(benchmark::kMicrosecond);

void BM_OmahaHandNoDrawing(benchmark::State& state) {
  hand_without_drawing(state, GAME_OMAHA);
}
BENCHMARK(BM_OmahaHandNoDrawing)->Unit(benchmark::kMicrosecond);

void BM_HoldemHandDrawn(benchmark::State& state) {
  HeadlessGame hg;
  GameState& g = hg.game();
  g.start_screen_on = 0;
  hg.form().set_bounds(0, 0, 1000, 750);
  start_session(g, GAME_HOLDEM);
  for (auto _ : state) {
    play_hand(g);
    benchmark::DoNotOptimize(g.pot);
  }
}
BENCHMARK(BM_HoldemHandDrawn)->Unit(benchmark::kMicrosecond);

// A first pass of the driver on the flop, every computer seat still to act.
void BM_HoldemDriverPassOnTheFlop(benchmark::State& state) {
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  auto g = std::make_unique<GameState>();
  start_session(*g, GAME_HOLDEM);
  // Find a hand still running on the flop.
  for (int tries = 0; tries < 200; ++tries) {
    holdem_next_hand(*g);
    if (g->hand_over != 0) continue;
    holdem_human_action(*g, 250, 345); // check or call
    if (g->hand_over == 0 && g->poker_street == 1) break;
  }
  for (int s = 0; s < 10; ++s)
    if (g->folded[s] == 0) g->to_act[s] = 1;
  g->turn_seat = 0;
  const auto start = std::make_unique<GameState>(*g);
  for (auto _ : state) {
    state.PauseTiming();
    *g = *start;
    state.ResumeTiming();
    poker_betting_round(*g, 3);
    benchmark::DoNotOptimize(g->round_bets[0]);
  }
  state.counters["street"] = start->poker_street;
  plat::set_platform(nullptr);
}
BENCHMARK(BM_HoldemDriverPassOnTheFlop)->Unit(benchmark::kMicrosecond);

} // namespace
