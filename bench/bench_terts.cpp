// Terts: the computer's choice of a lead and of a follow, with the card costs of every suit,
// in the stock phase and after it (the choice is reckoned, not played or drawn).
#include <benchmark/benchmark.h>

#include "bela_terts/terts.h"
#include "headless_fixture.h"
#include "state/game_state.h"
#include "table/services.h"

namespace {

class TertsBench {
public:
  explicit TertsBench(int tricks) {
    GameState& g = hg.game();
    g.game_id = GAME_TERTS;
    g.start_screen_on = 0;
    g.form = nullptr; // reckoning only
    seed_random(4242);
    terts_new_game(g);
    terts_set_mode(g, MODE_DEMO);
    // Plays on in Demo until the trick wanted, with the human to lead or follow as asked.
    for (int i = 0; i < 200 && g.trick_no < tricks; ++i) terts_click(g, 400, 300);
  }
  GameState& game() { return hg.game(); }

private:
  HeadlessGame hg;
};

void lead(benchmark::State& state, int tricks) {
  TertsBench b(tricks);
  GameState& g = b.game();
  const int led = g.led_suit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(terts_pick_lead(g, 0));
    g.led_suit = led;
  }
  state.counters["trick"] = g.trick_no;
}

void follow(benchmark::State& state, int tricks) {
  TertsBench b(tricks);
  GameState& g = b.game();
  // The human's lowest card of its first suit stands as the led card.
  for (int s = 0; s < 4; ++s)
    if (terts_suit_cards(g.suit_codes[1][4 + s]) > 0) {
      g.led_suit = s;
      for (int p = 0; p < 8; ++p)
        if (terts_pos_held(g.suit_codes[1][s], g.suit_codes[1][4 + s], p)) {
          g.trick_values[1] = terts_trick_value(g, s, p);
          break;
        }
      break;
    }
  g.leader = 1;
  for (auto _ : state) benchmark::DoNotOptimize(terts_pick_follow(g, 0));
  state.counters["trick"] = g.trick_no;
}

void BM_TertsLeadStock(benchmark::State& state) {
  lead(state, 3);
}
void BM_TertsLeadAfterStock(benchmark::State& state) {
  lead(state, 9);
}
void BM_TertsFollowStock(benchmark::State& state) {
  follow(state, 3);
}
void BM_TertsFollowAfterStock(benchmark::State& state) {
  follow(state, 9);
}
BENCHMARK(BM_TertsLeadStock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TertsLeadAfterStock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TertsFollowStock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TertsFollowAfterStock)->Unit(benchmark::kMicrosecond);

} // namespace
