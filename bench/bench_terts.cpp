// Terts: the computer's choice of a lead and of a follow, with the card costs of every suit,
// in the stock phase and after it, and over many positions after the stock (the choice is
// reckoned, not played or drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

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

// Positions after the stock dealt at random: each holds both sides' codes, the played
// tallies, the trump and, for a follow, the opponent's led card.
struct Position {
  int trump, trick, codes[2][8], played_weights[4], played_counts[4], led_suit, led_value;
};

std::vector<Position> random_positions(GameState& g, int count) {
  std::mt19937 rng(99);
  std::vector<Position> out;
  std::vector<int> deck(32);
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 32; ++k) deck[k] = k + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    Position p{};
    p.trump = g.trump_suit = static_cast<int>(rng() % 4);
    p.trick = 7 + static_cast<int>(rng() % 8);
    const int n = 16 - p.trick;
    for (int k = 0; k < 32; ++k) {
      const int id = deck[k], s = bt_card_suit(id), pos = bt_card_pos(g, id);
      if (k < 2 * n)
        bt_add_pos(p.codes[k % 2][s], p.codes[k % 2][4 + s], pos);
      else
        bt_add_pos(p.played_weights[s], p.played_counts[s], pos);
    }
    // The human's first card leads: it is already among the played cards.
    const int id = deck[1], s = bt_card_suit(id), pos = bt_card_pos(g, id);
    bt_sub_pos(p.codes[1][s], p.codes[1][4 + s], pos);
    bt_add_pos(p.played_weights[s], p.played_counts[s], pos);
    p.led_suit = s;
    p.led_value = s == p.trump ? pos + 9 : pos + 1;
    out.push_back(p);
  }
  return out;
}

void apply(GameState& g, const Position& p, bool follow) {
  g.trump_suit = p.trump;
  g.trick_no = p.trick;
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 8; ++k) g.suit_codes[side][k] = p.codes[side][k];
  for (int s = 0; s < 4; ++s) {
    g.bt_played_weights[s] = p.played_weights[s];
    g.bt_played_counts[s] = p.played_counts[s];
  }
  g.leader = follow ? 1 : 0;
  g.led_suit = follow ? p.led_suit : 5;
  g.trick_values[0] = 0;
  g.trick_values[1] = follow ? p.led_value : 0;
}

void varied(benchmark::State& state, bool follow) {
  TertsBench b(0);
  GameState& g = b.game();
  const auto positions = random_positions(g, 512);
  size_t i = 0;
  for (auto _ : state) {
    apply(g, positions[i++ % positions.size()], follow);
    benchmark::DoNotOptimize(follow ? terts_pick_follow(g, 0) : terts_pick_lead(g, 0));
  }
}

void BM_TertsLeadVariedAfterStock(benchmark::State& state) {
  varied(state, false);
}
void BM_TertsFollowVariedAfterStock(benchmark::State& state) {
  varied(state, true);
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
BENCHMARK(BM_TertsLeadVariedAfterStock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TertsFollowVariedAfterStock)->Unit(benchmark::kMicrosecond);

} // namespace
