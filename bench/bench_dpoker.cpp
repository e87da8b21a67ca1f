// Draw Poker's rules: a whole hand with the human checking or calling and drawing what the
// program proposes, and the showdown's scoring of six hands. Pauses cost nothing on the
// headless platform, so the figures are the reckoning alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "poker/draw/dpoker_rules.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

void start_game(GameState& g) {
  g.game_id = GAME_DRAW;
  g.players = 6;
  g.big_blind = 20;
  g.raise_cap = 200;
  g.initial_cash = 2000;
  g.game_speed = 24;
  g.dealer = 5;
  seed_random(777);
  dpoker_seat_players(g);
  dpoker_reset_hand(g);
  dpoker_new_game(g);
}

void play_hand(GameState& g) {
  for (int step = 0; step < 50 && g.table_phase != 5; ++step) {
    if (g.table_phase == 2)
      dpoker_human_draw(g);
    else
      dpoker_human_check_or_call(g);
  }
  if (g.hand_over == 1) dpoker_next_hand(g);
}

void BM_DrawPokerHand(benchmark::State& state) {
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  auto g = std::make_unique<GameState>();
  start_game(*g);
  for (auto _ : state) {
    play_hand(*g);
    benchmark::DoNotOptimize(g->cash[DPOKER_HUMAN]);
  }
  plat::set_platform(nullptr);
}
BENCHMARK(BM_DrawPokerHand)->Unit(benchmark::kMicrosecond);

void BM_DrawPokerScoreSixHands(benchmark::State& state) {
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  auto g = std::make_unique<GameState>();
  start_game(*g);
  for (auto _ : state) {
    for (int s = 0; s < DPOKER_SEATS; ++s) dpoker_score_hand(*g, s, 1);
    benchmark::DoNotOptimize(g->pairs.score[0]);
  }
  plat::set_platform(nullptr);
}
BENCHMARK(BM_DrawPokerScoreSixHands)->Unit(benchmark::kNanosecond);

} // namespace
