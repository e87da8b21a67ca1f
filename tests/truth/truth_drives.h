// The games as the table checks drive them: where each is chosen on the start screen, its
// modes, and the places its table takes clicks (from the games' own tests).
#pragma once
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <vector>

#include "headless_fixture.h"
#include "sanitizer_scale.h"
#include "state/game_state.h"
#include "table/game_table.h"

namespace {

struct Spot {
  int x, y; // in the game's own click coordinates
};

struct Drive {
  const char* name;
  int game_id;
  Spot start;                     // its area on the start screen
  std::vector<const char*> modes; // menu items that choose a mode ("" keeps the first one)
  std::vector<Spot> spots;        // where the game takes clicks: buttons, cards, the deal
  int screen_w = 1280;
  int clicks = 300; // per mode; the poker tables pause far more often per click
  void (*setup)(HeadlessGame&) = nullptr; // a table chosen after the game starts
  bool report_only = false; // findings written to the report while the table's faults are fixed
  std::vector<const char*> controls = {}; // the game's own panels that take clicks, by name
  bool tournament = false; // its modes start tournaments; a mode ends when its tournament does
};

// The Limit row of the poker structure selector, at the table's right edge.
inline void choose_limit(HeadlessGame& hg) {
  const GameState& g = hg.game();
  hg.form().mouse_down(700 + 2 * g.layout_dx, 216 + g.layout_dy - 10);
}

// Where the games take clicks, from their own tests' click positions.
const std::vector<Drive>& drives() {
  static const std::vector<Drive> all = {
      {"holdem_large",
       GAME_HOLDEM,
       {100, 80},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       1280,
       60},
      {"holdem_small",
       GAME_HOLDEM,
       {100, 80},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       960,
       60},
      {"holdem_limit",
       GAME_HOLDEM,
       {100, 80},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       1280,
       60,
       choose_limit},
      {"tournament",
       GAME_HOLDEM,
       {100, 80},
       {"T30_3", "S64_2", "O102_6"},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       1280,
       60,
       nullptr,
       false,
       {},
       true},
      {"omaha",
       GAME_OMAHA,
       {100, 190},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       1280,
       60},
      {"omaha_small",
       GAME_OMAHA,
       {100, 190},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {250, 345}, {300, 290}},
       960,
       60},
      {"draw_poker",
       GAME_DRAW,
       {100, 305},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {350, 280}, {230, 360}, {327, 355}},
       1280,
       100},
      {"draw_poker_small",
       GAME_DRAW,
       {100, 305},
       {""},
       {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {350, 280}, {230, 360}, {327, 355}},
       960,
       100},
      {"gin",
       GAME_GIN,
       {100, 410},
       {""},
       {{250, 250},
        {400, 250},
        {100, 220},
        {475, 400},
        {100, 300},
        {40, 470},
        {120, 470},
        {200, 470}}},
      {"bezique",
       GAME_BEZIQUE,
       {680, 90},
       {"", "Demo1", "Test1", "Sharper1"},
       {{60, 430}, {120, 430}, {180, 430}, {100, 450}, {200, 430}, {300, 300}, {300, 340}}},
      {"piquet",
       GAME_PIQUET,
       {680, 160},
       {"", "Demo1", "Test1", "Sharper1"},
       {{8, 430}, {52, 430}, {96, 430}, {140, 430}, {100, 450}, {200, 430}, {300, 300}},
       1280,
       300,
       nullptr,
       false,
       {"Begin_game", "Open_capot", "One", "two", "three", "four", "five", "six", "seven",
        "ref_run", "Ref_Set", "Ref_All", "Ann_All"}},
      {"bela",
       GAME_BELA,
       {680, 230},
       {"", "Demo1", "Test1", "Sharper1"},
       {{6, 450}, {50, 450}, {94, 450}, {138, 450}, {100, 480}, {300, 300}, {300, 350}}},
      {"terts",
       GAME_TERTS,
       {680, 300},
       {"", "Demo1", "Test1", "Sharper1"},
       {{6, 450}, {50, 450}, {94, 450}, {138, 450}, {90, 480}, {280, 350}, {160, 350}}},
      {"thousand",
       GAME_THOUSAND,
       {680, 370},
       {"", "Demo1", "Test1", "Sharper1"},
       {{70, 490},
        {300, 280},
        {300, 340},
        {290, 280},
        {340, 280},
        {40, 470},
        {120, 470},
        {200, 470}}},
  };
  return all;
}

// How many clicks a check drives in each mode: a share of the drive's full run, which catches
// what a table gets wrong in its first deals, or KV_TRUTH_CLICKS clicks for a long run.
inline int truth_clicks(const Drive& d, int share, int sanitized_share) {
  if (const char* env = std::getenv("KV_TRUTH_CLICKS")) return std::max(1, std::atoi(env));
  return std::max(1, d.clicks / sanitizer_scaled(share, sanitized_share));
}

// Unused in a batch of test files whose tests take no drive as their parameter.
[[maybe_unused]] void PrintTo(const Drive& d, std::ostream* os) {
  *os << d.name;
}

// A click on one of the game's panels, or on one of its places (three in four) or anywhere on the
// table, moved as the large poker layout moves the table.
inline void random_click(HeadlessGame& hg, const Drive& d, std::mt19937& rng) {
  GameState& g = hg.game();
  // A third of the clicks go to one of the game's panels, where one shows: a True game waits
  // on them (the exchange's count, the declarations' refusals).
  if (!d.controls.empty() && rng() % 3 == 0) {
    std::vector<plat::Control*> live;
    for (const char* name : d.controls) {
      plat::Control* c = hg.form().find(name);
      if (c && c->showing() && c->enabled() && !c->covered()) live.push_back(c);
    }
    if (!live.empty()) {
      live[rng() % live.size()]->click();
      return;
    }
  }
  const GameEntry* e = game_info(d.game_id);
  const int dy = e ? e->click_dy : 10;
  int x, y;
  if (rng() % 4 == 0) {
    x = static_cast<int>(rng() % 790) + 5;
    y = static_cast<int>(rng() % 540) + 5;
  } else {
    const Spot& s = d.spots[rng() % d.spots.size()];
    x = s.x + static_cast<int>(rng() % 9) - 4;
    y = s.y + static_cast<int>(rng() % 5) - 2 - dy;
  }
  if (g.layout_dy != 0) {
    if (x > 90) x += g.layout_dx;
    y = y > 345 ? y + g.layout_dy_low : y > 110 ? y + g.layout_dy : y;
  }
  hg.form().mouse_down(x, y);
}

// Start-up, then the game chosen on the start screen and shown.
inline void launch(HeadlessGame& hg, const Drive& d) {
  hg.platform().screen_w = d.screen_w;
  hg.platform().screen_h = d.screen_w >= 1000 ? 1024 : 720;
  hg.form().activate();
  hg.form().mouse_down(d.start.x, d.start.y);
  hg.form().paint();
  if (d.setup) d.setup(hg);
}

} // namespace
