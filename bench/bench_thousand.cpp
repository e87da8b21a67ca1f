// Thousand: the computer's bid (the hand's limit), lead and follow, reckoned without pictures
// (the picture folder is empty, so drawing costs only the failed look-up).
#include <benchmark/benchmark.h>

#include "headless_fixture.h"
#include "table/services.h"
#include "thousand/thousand.h"

namespace {

class ThouBench {
public:
  ThouBench() {
    GameState& g = hg.game();
    g.game_id = GAME_THOUSAND;
    g.start_screen_on = 0;
    hg.canvas().set_picture_dir("/nonexistent-pictures");
    seed_random(4242);
    thou_start(g);
  }
  GameState& game() { return hg.game(); }

private:
  HeadlessGame hg;
};

// Seven cards of every deal of a seeded run, evaluated as the auction does.
void BM_ThouBidLimit(benchmark::State& state) {
  ThouBench b;
  GameState& g = b.game();
  for (auto _ : state) {
    for (int p = 0; p < 3; ++p) {
      for (int& v : g.thou_suit_codes[p]) v = 0;
      thou_evaluate_hand(g, p + 1, 7);
    }
    benchmark::DoNotOptimize(g.bid_limits[0]);
  }
}
BENCHMARK(BM_ThouBidLimit)->Unit(benchmark::kMicrosecond);

// A lead from a full eight-card hand in the middle of a deal with a trump set.
void BM_ThouLead(benchmark::State& state) {
  ThouBench b;
  GameState& g = b.game();
  GameState start = g;
  for (int& v : start.trick_values) v = 0;
  start.trump_suit = 3;
  start.bid_limits[0] = 1;
  for (auto _ : state) {
    static_cast<ThousandState&>(g) = start;
    g.trump_suit = 3;
    g.led_suit = 5;
    for (int& v : g.trick_values) v = 0;
    thou_choose_lead(g, 0);
    benchmark::DoNotOptimize(g.trick_values[0]);
  }
}
BENCHMARK(BM_ThouLead)->Unit(benchmark::kMicrosecond);

// A follow to a led card, the discard search included when the suit is missing.
void BM_ThouFollow(benchmark::State& state) {
  ThouBench b;
  GameState& g = b.game();
  GameState start = g;
  for (auto _ : state) {
    static_cast<ThousandState&>(g) = start;
    for (int led = 0; led < 4; ++led) {
      g.trump_suit = 3;
      g.led_suit = led;
      g.trick_values[0] = 0;
      g.trick_values[1] = 0;
      g.trick_values[2] = 3;
      thou_choose_follow(g, 1);
      benchmark::DoNotOptimize(g.trick_values[1]);
      static_cast<ThousandState&>(g) = start;
    }
  }
}
BENCHMARK(BM_ThouFollow)->Unit(benchmark::kMicrosecond);

} // namespace
