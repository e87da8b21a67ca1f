// Poker hand evaluation through the real routines: one seat's seven cards (Hold'em) or
// nine cards (Omaha) on the river, and a whole ten-seat Omaha river as a click sees it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "poker/poker_eval.h"
#include "state/game_state.h"

namespace {

constexpr int kTables = 16;

// Tables with random deals and their candidate hands built; only `seats_in` seats (the
// first ones) take part in the hand.
std::vector<std::unique_ptr<GameState>> make_tables(int game_id, int seats_in) {
  std::mt19937 rng(7);
  std::vector<std::unique_ptr<GameState>> tables;
  for (int t = 0; t < kTables; ++t) {
    auto game = std::make_unique<GameState>();
    game->game_id = game_id;
    game->aux_code = 1;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    int next = 0;
    for (int s = 0; s < 10; ++s) {
      SuitRank* row = s < 9 ? game->seat_cards[s] : game->human_cards;
      for (int i = 0; i < 4; ++i, ++next) row[i] = {deck[next] / 13, deck[next] % 13};
      poker_sort_row(row, game_id == GAME_HOLDEM ? 2 : 4, false);
      game->folded[s] = s < seats_in ? 0 : 1;
    }
    for (int i = 0; i < 5; ++i, ++next) game->board_cards[i] = {deck[next] / 13, deck[next] % 13};
    holdem_build_combos(*game);
    game->poker_street = 3;
    tables.push_back(std::move(game));
  }
  return tables;
}

void evaluate_river(benchmark::State& state, int game_id, int seats_in) {
  auto tables = make_tables(game_id, seats_in);
  int t = 0;
  for (auto _ : state) {
    GameState& game = *tables[t];
    t = (t + 1) % kTables;
    for (SuitRank& slot : game.card_slots) slot = {-1, -1};
    holdem_evaluate_all(game);
    benchmark::DoNotOptimize(game.best_scores[0][0]);
  }
  state.SetItemsProcessed(state.iterations() * seats_in);
}

// items/s = seven-card hands evaluated per second (21 candidates each).
void BM_PokerHoldemSevenCardHand(benchmark::State& state) {
  evaluate_river(state, GAME_HOLDEM, 1);
}
BENCHMARK(BM_PokerHoldemSevenCardHand);

// items/s = nine-card Omaha hands evaluated per second (60 candidates each).
void BM_PokerOmahaNineCardHand(benchmark::State& state) {
  evaluate_river(state, GAME_OMAHA, 1);
}
BENCHMARK(BM_PokerOmahaNineCardHand);

// Time per call: the evaluation a click runs on the Omaha river with ten seats in.
void BM_PokerOmahaRiverTenSeats(benchmark::State& state) {
  evaluate_river(state, GAME_OMAHA, 10);
}
BENCHMARK(BM_PokerOmahaRiverTenSeats)->Unit(benchmark::kMicrosecond);

} // namespace
