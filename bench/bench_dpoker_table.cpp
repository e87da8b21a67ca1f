// The Draw Poker table: a full repaint of the table in the draw (hint and markers) on the
// 800 x 592 and the 1000 x 750 window, and a whole hand played through the table's clicks with
// its drawing.
#include <benchmark/benchmark.h>

#include "headless_fixture.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "table/services.h"

namespace {

class DrawTableBench {
public:
  explicit DrawTableBench(int screen_w) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    hg.form().activate();
    seed_random(11);
    hg.game().sound_on = 0;
    hg.form().mouse_down(100, 300); // Draw Poker on the start screen
  }
  GameState& game() { return hg.game(); }
  void click(int x, int y) { dpoker_mouse_down(hg.game(), x, y); }
  // Checks or calls up to the draw.
  void to_draw() {
    for (int i = 0; i < 40 && game().table_phase != 2; ++i) {
      if (game().table_phase == 5)
        click(295, 290);
      else
        click(285, 270);
    }
  }
  HeadlessGame hg;
};

void repaint_in_draw(benchmark::State& state, int screen_w) {
  DrawTableBench t(screen_w);
  t.to_draw();
  GameState& g = t.game();
  for (auto _ : state) dpoker_redraw(g);
  benchmark::DoNotOptimize(g.aux_code);
}

void BM_DrawPokerRepaintSmall(benchmark::State& state) {
  repaint_in_draw(state, 800);
}
BENCHMARK(BM_DrawPokerRepaintSmall)->Unit(benchmark::kMillisecond);

void BM_DrawPokerRepaintLarge(benchmark::State& state) {
  repaint_in_draw(state, 1280);
}
BENCHMARK(BM_DrawPokerRepaintLarge)->Unit(benchmark::kMillisecond);

void BM_DrawPokerHandThroughClicks(benchmark::State& state) {
  DrawTableBench t(800);
  GameState& g = t.game();
  for (auto _ : state) {
    for (int i = 0; i < 40 && g.table_phase != 5; ++i) {
      if (g.table_phase == 2)
        t.click(350, 280);
      else
        t.click(285, 270);
    }
    t.click(295, 290);
  }
  benchmark::DoNotOptimize(g.cash[DPOKER_HUMAN]);
}
BENCHMARK(BM_DrawPokerHandThroughClicks)->Unit(benchmark::kMillisecond);

} // namespace
