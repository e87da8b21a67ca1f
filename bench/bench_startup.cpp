// Start-up to the start screen on the headless platform: the state object with its analyser
// pools, the form with every control and menu bar, and the start-up sequence that draws the
// start screen from its picture files.
#include <benchmark/benchmark.h>

#include <memory>

#include "table/game_table.h"
#include "platform/canvas.h"
#include "table/form.h"
#include "headless_fixture.h"
#include "state/game_state.h"

namespace {

void BM_StartupToStartScreen(benchmark::State& state) {
  ensure_gui_app();
  register_all_games();
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  for (auto _ : state) {
    auto game = std::make_unique<GameState>();
    auto form = std::make_unique<TForm1>(*game);
    form->canvas().set_picture_dir(KV_ASSET_DIR);
    form->activate();
    benchmark::DoNotOptimize(game->start_screen_on);
  }
  plat::set_platform(nullptr);
}
BENCHMARK(BM_StartupToStartScreen)->Unit(benchmark::kMillisecond);

// Reading the start screen's pictures into a fresh picture cache: its felt tile and its
// picture of the games.
void BM_StartPicturesRead(benchmark::State& state) {
  ensure_gui_app();
  plat::Canvas canvas(8, 8);
  for (auto _ : state) {
    canvas.set_picture_dir(KV_ASSET_DIR);
    benchmark::DoNotOptimize(canvas.picture("fon.bmp"));
    benchmark::DoNotOptimize(canvas.picture("zstv4.bmp"));
  }
}
BENCHMARK(BM_StartPicturesRead)->Unit(benchmark::kMillisecond);

// The start screen alone, as every repaint on it shows it again.
void BM_StartScreenRepaint(benchmark::State& state) {
  ensure_gui_app();
  plat::HeadlessPlatform platform;
  plat::set_platform(&platform);
  auto game = std::make_unique<GameState>();
  auto form = std::make_unique<TForm1>(*game);
  form->canvas().set_picture_dir(KV_ASSET_DIR);
  form->activate();
  for (auto _ : state) form->paint();
  form.reset();
  plat::set_platform(nullptr);
}
BENCHMARK(BM_StartScreenRepaint)->Unit(benchmark::kMillisecond);

} // namespace
