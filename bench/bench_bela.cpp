// Bela: the computer's reckoning for its bid, its lead and its answer, without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bela_terts/bela_internal.h"
#include "headless_fixture.h"
#include "table/services.h"

namespace {

// A Bela deal in trick play, reached through the table in Test mode (both sides played by the
// computer), with the card state kept to be put back before each measured call.
class BelaBench {
public:
  BelaBench() {
    GameState& g = hg.game();
    g.game_id = GAME_BELA;
    g.start_screen_on = 0;
    for (long seed = 4242;; ++seed) {
      seed_random(seed);
      g.play_mode = MODE_TEST;
      bela_restart(g);
      if (g.deal_phase == 8 && g.leader == 1) break;
    }
    keep();
  }
  GameState& game() { return hg.game(); }
  void keep() { std::memcpy(&kept, static_cast<BelaState*>(&hg.game()), sizeof kept), shell(); }
  void restore() {
    GameState& g = hg.game();
    std::memcpy(static_cast<BelaState*>(&g), &kept, sizeof kept);
    std::memcpy(g.suit_codes, codes, sizeof codes);
    g.led_suit = led;
    g.trick_values[0] = tv[0];
    g.trick_values[1] = tv[1];
  }

private:
  void shell() {
    const GameState& g = hg.game();
    std::memcpy(codes, g.suit_codes, sizeof codes);
    led = g.led_suit;
    tv[0] = g.trick_values[0];
    tv[1] = g.trick_values[1];
  }
  HeadlessGame hg;
  BelaState kept;
  int codes[3][8];
  int led = 0, tv[2] = {};
};

// The computer's round-one bid: its six cards rated with each of the three other suits as
// trump, the way the bidding compares them with the up-card suit.
void BM_BelaComputerBid(benchmark::State& state) {
  BelaBench b;
  GameState& g = b.game();
  for (int k = 0; k < 6; ++k) g.bt_hand_list0[k] = 1 + 5 * k;
  for (auto _ : state) {
    int best = -1000;
    for (int s = 0; s < 3; ++s) {
      g.trump_suit = g.led_suit = s;
      bt_clear_row(g, 0);
      bela_rate_hand(g, 1, 6);
      bela_build_hand_list(g, 0, 6);
      best = std::max(best, g.trick_no);
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_BelaComputerBid);

// The computer leads the first trick of the deal.
void BM_BelaComputerLead(benchmark::State& state) {
  BelaBench b;
  GameState& g = b.game();
  for (auto _ : state) {
    b.restore();
    bela_choose_lead(g, 1);
    benchmark::DoNotOptimize(g.led_suit);
  }
}
BENCHMARK(BM_BelaComputerLead);

// The computer answers a lead; its card is placed without the hand being drawn.
void BM_BelaComputerFollow(benchmark::State& state) {
  BelaBench b;
  GameState& g = b.game();
  b.restore();
  bela_choose_lead(g, 1);
  b.keep();
  for (auto _ : state) {
    b.restore();
    bela_decide_follow(g, 0);
    benchmark::DoNotOptimize(g.trick_values[0]);
  }
}
BENCHMARK(BM_BelaComputerFollow);

} // namespace
