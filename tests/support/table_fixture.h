// A headless game whose drawing calls are logged, with a folder of hand-made pictures whose
// pixels the tests know, so that checks do not depend on the generated artwork.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "table/draw.h"

// Writes a 24-bit .bmp whose pixel (x, y) has the colour fill(x, y).
inline void write_bmp(const std::string& path, int w, int h,
                      const std::function<plat::Color(int, int)>& fill) {
  const int row = (w * 3 + 3) / 4 * 4;
  const uint32_t data = static_cast<uint32_t>(row * h), size = 54 + data;
  std::vector<uint8_t> b(size, 0);
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  put32(34, data);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      plat::Color c = fill(x, y);
      uint8_t* p = &b[54 + (h - 1 - y) * row + x * 3];
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

// A colour that encodes a position, so a copied pixel tells where it came from.
inline plat::Color coded(int x, int y) {
  return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200};
}

class TableTest : public ::testing::Test {
protected:
  void SetUp() override {
    forget_missing_pictures();
    set_draw_log(&log);
    game().game_id = GAME_PIQUET;
  }
  void TearDown() override { set_draw_log(nullptr); }

  GameState& game() { return hg.game(); }
  TForm1& form() { return hg.form(); }
  plat::Canvas& canvas() { return hg.canvas(); }
  plat::HeadlessPlatform& platform() { return hg.platform(); }

  // Reads pictures from the test's own folder instead of the generated artwork.
  void use_own_pictures() { canvas().set_picture_dir(hg.work_dir()); }
  std::string own_picture(const std::string& file) const { return hg.work_dir() + "/" + file; }

  // The 1000 x 750 poker offsets.
  void large_layout() {
    game().layout_dx = 100;
    game().layout_dy = 70;
    game().layout_dy_low = 145;
  }

  // A Hold'em hand under No Limit in which the human can still bet: the widgets may show.
  void open_holdem_hand() {
    GameState& g = game();
    g.game_id = GAME_HOLDEM;
    g.start_screen_on = 0;
    g.table_request = 0;
    g.bet_structure = 3;
    g.bet_widgets_off = 0;
    g.bar_redraw_mark = 77;
    g.big_blind = 40;
    g.raise_cap = 4;
    for (int s = 0; s < 10; ++s) g.cash[s] = 2000;
    g.round_bets[0] = 40;
  }

  std::vector<DrawCall> of_kind(DrawCall::Kind k) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : log)
      if (c.kind == k) out.push_back(c);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& c : of_kind(DrawCall::Text)) out.push_back(c.what);
    return out;
  }

  HeadlessGame hg;
  std::vector<DrawCall> log;
};
