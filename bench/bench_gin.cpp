// Gin Rummy: the best-melds search on its worst hand, the computer's whole turn and a full
// repaint of the table.
#include <benchmark/benchmark.h>

#include <memory>

#include "gin/gin.h"
#include "headless_fixture.h"
#include "table/services.h"

namespace {

SuitRank slot(int suit, int rank) {
  return SuitRank{suit, rank};
}

class GinBench {
public:
  GinBench() {
    GameState& g = hg.game();
    g.game_id = GAME_GIN;
    g.start_screen_on = 0;
    seed_random(4242);
    gin_enter(g);
  }
  GameState& game() { return hg.game(); }

private:
  HeadlessGame hg;
};

// A run of seven hearts and the four sevens: 15 run rows and 6 set rows, the most a hand of
// ten cards can hold (the search takes the first 20).
void BM_GinBestMeldsWorstCase(benchmark::State& state) {
  GinBench b;
  GameState& g = b.game();
  gin_reset_hand(g);
  for (int r = 0; r < 7; ++r) g.human_cards[r] = slot(3, r);
  for (int s = 0; s < 3; ++s) g.human_cards[7 + s] = slot(s, 6);
  gin_reanalyse_hand(g, 5, 10);
  int rows = 0;
  for (int r = 40; r < 80; ++r) rows += g.gin_meld_table[r][0] >= 0;
  state.counters["meld_rows"] = rows;
  for (auto _ : state) {
    gin_best_melds(g, 1);
    benchmark::DoNotOptimize(g.gin_best_lists[0][1]);
  }
}
BENCHMARK(BM_GinBestMeldsWorstCase)->Unit(benchmark::kMicrosecond);

// The exact search a knock is scored with, on a meld-rich pair of hands: the knocker's
// arrangements of least deadwood, each weighed by the defender's best lay-off.
void BM_GinKnockArrangements(benchmark::State& state) {
  auto cards = [](std::initializer_list<int> codes) {
    uint64_t s = 0;
    for (int c : codes) s |= uint64_t{1} << c;
    return s;
  };
  // Knocker: 4h..Th (a run of seven), 4s, 4c and As; defender: the sevens, eights and nines
  // of spades, clubs and diamonds (three sets or three runs) and 2s.
  const uint64_t knocker = cards({42, 43, 44, 45, 46, 47, 48, 3, 16, 0});
  const uint64_t defender = cards({6, 7, 8, 19, 20, 21, 32, 33, 34, 1});
  for (auto _ : state) {
    const GinKnockArrangements k = gin_knock_arrangements(knocker, defender);
    benchmark::DoNotOptimize(k.defender.deadwood);
  }
}
BENCHMARK(BM_GinKnockArrangements)->Unit(benchmark::kMicrosecond);

// The computer's turn from a dealt position: draw, discard and knock check, with its drawing
// (pauses cost nothing on the headless platform).
void BM_GinComputerTurn(benchmark::State& state) {
  GinBench b;
  GameState& g = b.game();
  if (g.gin_upcard_offer) gin_click(g, 100, 300); // pass the up-card
  const auto start = std::make_unique<GameState>(g);
  for (auto _ : state) {
    state.PauseTiming();
    static_cast<GinState&>(g) = *start;
    static_cast<CardSlotState&>(g) = *start;
    g.pairs = start->pairs;
    g.straights = start->straights;
    g.gin_phase = 2;
    state.ResumeTiming();
    gin_computer_turn(g);
  }
}
BENCHMARK(BM_GinComputerTurn)->Unit(benchmark::kMicrosecond);

// The reckoning inside a computer turn without its drawing: the analyses and evaluations of
// the ten cards, of the eleven with the pile top and with the stock top, and the knock check.
void BM_GinTurnReckoning(benchmark::State& state) {
  GinBench b;
  GameState& g = b.game();
  for (auto _ : state) {
    gin_reanalyse_hand(g, 0, 10);
    gin_evaluate_knock(g, 0, 10);
    for (int trial = 0; trial < 2; ++trial) {
      g.seat_cards[0][10] = g.board_cards[5 + trial];
      gin_reanalyse_hand(g, 0, 11);
      gin_evaluate_knock(g, 0, 11);
      gin_count_deadwood(g, 44);
    }
    g.seat_cards[0][10] = SuitRank{};
    gin_clear_meld_rows(g, 0);
    gin_reanalyse_hand(g, 0, 10);
    gin_evaluate_knock(g, 0, 10);
    gin_count_deadwood(g, 10);
    benchmark::DoNotOptimize(g.gin_history[0][0]);
  }
}
BENCHMARK(BM_GinTurnReckoning)->Unit(benchmark::kMicrosecond);

// A full repaint of the table mid-hand (the human holding eleven cards).
void BM_GinRepaint(benchmark::State& state) {
  GinBench b;
  GameState& g = b.game();
  if (g.gin_upcard_offer) gin_click(g, 100, 300);
  gin_click(g, 250, 250); // draw from the stock
  for (auto _ : state) gin_redraw(g);
}
BENCHMARK(BM_GinRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
