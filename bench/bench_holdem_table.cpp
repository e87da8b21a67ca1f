// The Hold'em and Omaha table: a full repaint of the 1000 x 750 table with ten seats and their
// chips in the middle of a hand, and the showdown of a ten-seat river.
#include <benchmark/benchmark.h>

#include "headless_fixture.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_engine.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/services.h"

namespace {

class TenSeats {
public:
  TenSeats() {
    GameState& g = hg.game();
    hg.platform().screen_w = 1280;
    hg.platform().screen_h = 1024;
    hg.form().set_bounds(0, 0, 1000, 750);
    g.game_id = GAME_HOLDEM;
    g.start_screen_on = 0;
    g.table_closed = 0;
    g.table_seats = 10;
    g.table_request = 0;
    g.layout_dx = 100;
    g.layout_dy = 70;
    g.layout_dy_low = 145;
    g.seat_step = 185;
    seed_random(5);
    holdem_reset_session(g);
    holdem_new_session(g);
    g.seat_step = 1000 * 925 / 1000 / 5;
    holdem_human_action(g, 250, 345); // a call: chips in front of every seat still in
    g.skip_delays = 1;
  }
  GameState& game() { return hg.game(); }
  HeadlessGame hg;
};

void BM_HoldemRepaintLargeTenSeats(benchmark::State& state) {
  TenSeats t;
  GameState& g = t.game();
  for (auto _ : state) {
    erase_rect(g, 0, 581, 0, 796);
    holdem_repaint(g);
  }
  benchmark::DoNotOptimize(g.aux_code);
}
BENCHMARK(BM_HoldemRepaintLargeTenSeats)->Unit(benchmark::kMillisecond);

void BM_HoldemShowdownTenSeats(benchmark::State& state) {
  TenSeats t;
  GameState& g = t.game();
  GameState start = g;
  for (int s = 0; s < 10; ++s) {
    start.folded[s] = 0;
    start.round_bets[s] = 200 + 100 * s;
    start.prev_bets[s] = start.round_bets[s];
    start.allin_info[s][0] = 0;
    start.last_action[s] = 5;
  }
  start.cash[2] = start.round_bets[2];
  start.allin_info[2][0] = 2;
  start.folded[2] = 1;
  start.poker_street = 3;
  start.table_phase = 4;
  start.hand_over = 0;
  start.sound_on = 0;
  start.skip_delays = 1;
  for (auto _ : state) {
    state.PauseTiming();
    g = start;
    state.ResumeTiming();
    poker_showdown(g);
  }
  benchmark::DoNotOptimize(g.pot);
}
BENCHMARK(BM_HoldemShowdownTenSeats)->Unit(benchmark::kMillisecond);

} // namespace
