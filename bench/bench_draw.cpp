// The drawing layer's cost: a poker table's worth of pictures, and the felt over the table.
#include <benchmark/benchmark.h>

#include "headless_fixture.h"
#include "table/draw.h"

namespace {

// A Hold'em table as a repaint draws it: felt, plates, cards, chips, amounts and buttons.
void draw_poker_table(GameState& g) {
  erase_rect(g, 0, 581, 0, 796);
  draw_picture(g, 766, 0, 178, 0); // pot plate
  draw_picture(g, 753, 56, 200, 0);
  draw_number(g, 12400, 773, 60, 220, 10);
  for (int j = 0; j < 12; ++j) draw_picture(g, 748, 150, 190 + 3 * j, j % 6);
  for (int c = 0; c < 5; ++c) draw_picture(g, 13 * c + 4, 240 + 75 * c, 230, 0); // board
  static const int kSeatX[10] = {20, 205, 20, 205, 390, 575, 760, 575, 760, 390};
  static const int kSeatY[10] = {380, 380, 40, 40, 40, 40, 40, 380, 380, 420};
  for (int s = 0; s < 10; ++s) {
    const int x = kSeatX[s], y = kSeatY[s];
    draw_picture(g, 745, x, y, 0); // name plate
    draw_text(g, x + 4, y + 2, "Player", 7, -6, 2);
    draw_picture(g, s == 9 ? 2 * s : 52, x, y + 20, 0); // hole cards
    draw_picture(g, s == 9 ? 2 * s + 1 : 52, x + 20, y + 20, 0);
    draw_number(g, 2000 + 37 * s, 771, x + 60, y + 4, 7); // stack
    draw_number(g, s % 7, 776, x + 60, y + 18, 0);        // action label
    draw_picture(g, 748, x + 100, y + 30, 10 + s % 6);    // chips in front
  }
  draw_picture(g, 758, 250, 250, 0);
  draw_picture(g, 747, 0, 0, 0);
  draw_picture(g, 110, 750, 400, 0);
}

class Table {
public:
  explicit Table(bool large) {
    GameState& g = hg.game();
    g.game_id = GAME_HOLDEM;
    g.game_speed = 24;
    g.bet_structure = 1;
    if (large) {
      g.layout_dx = 100;
      g.layout_dy = 70;
      g.layout_dy_low = 145;
    }
  }
  GameState& game() { return hg.game(); }

private:
  HeadlessGame hg;
};

void BM_PokerTableRepaint(benchmark::State& state) {
  Table t(state.range(0) != 0);
  for (auto _ : state) draw_poker_table(t.game());
  benchmark::DoNotOptimize(t.game().aux_code);
}
BENCHMARK(BM_PokerTableRepaint)->Arg(0)->Arg(1)->ArgName("large")->Unit(benchmark::kMicrosecond);

void BM_EraseWholeTable(benchmark::State& state) {
  Table t(state.range(0) != 0);
  for (auto _ : state) erase_rect(t.game(), 0, 581, 0, 796);
  benchmark::DoNotOptimize(t.game().aux_code);
}
BENCHMARK(BM_EraseWholeTable)->Arg(0)->Arg(1)->ArgName("large")->Unit(benchmark::kMicrosecond);

} // namespace
