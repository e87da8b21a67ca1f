// What the player waits for: a full repaint of every game's table as the window's paint handler
// draws it, and the time from a click to the end of the first paint of the window after it (a
// Hold'em call, a Bela card, a Gin discard) with the area that paint covers.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <algorithm>

#include "gin/gin.h"
#include "headless_fixture.h"
#include "platform/canvas_impl.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

// Where each game is chosen on the start screen and where its table takes clicks (as the truth
// checks drive them; kept here so that the benchmarks also build against older trees).
struct Spot {
  int x, y; // in the game's own click coordinates
};
struct Drive {
  const char* name;
  int game_id;
  Spot start;
  std::vector<Spot> spots;
  int screen_w = 1280;
};
const std::vector<Spot> kPokerSpots = {{285, 270}, {340, 270}, {300, 330},
                                       {295, 290}, {250, 345}, {300, 290}};
const std::vector<Drive> kDrives = {
    {"holdem_large", GAME_HOLDEM, {100, 80}, kPokerSpots},
    {"holdem_small", GAME_HOLDEM, {100, 80}, kPokerSpots, 960},
    {"omaha", GAME_OMAHA, {100, 190}, kPokerSpots},
    {"draw_poker",
     GAME_DRAW,
     {100, 305},
     {{285, 270}, {340, 270}, {300, 330}, {295, 290}, {350, 280}, {230, 360}, {327, 355}}},
    {"gin",
     GAME_GIN,
     {100, 410},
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
     {{60, 430}, {120, 430}, {180, 430}, {100, 450}, {200, 430}, {300, 300}, {300, 340}}},
    {"piquet",
     GAME_PIQUET,
     {680, 160},
     {{8, 430}, {52, 430}, {96, 430}, {140, 430}, {100, 450}, {200, 430}, {300, 300}}},
    {"bela",
     GAME_BELA,
     {680, 230},
     {{6, 450}, {50, 450}, {94, 450}, {138, 450}, {100, 480}, {300, 300}, {300, 350}}},
    {"terts",
     GAME_TERTS,
     {680, 300},
     {{6, 450}, {50, 450}, {94, 450}, {138, 450}, {90, 480}, {280, 350}, {160, 350}}},
    {"thousand",
     GAME_THOUSAND,
     {680, 370},
     {{70, 490},
      {300, 280},
      {300, 340},
      {290, 280},
      {340, 280},
      {40, 470},
      {120, 470},
      {200, 470}}},
};

const Drive* drive(const char* name) {
  for (const Drive& d : kDrives)
    if (std::string(d.name) == name) return &d;
  return nullptr;
}

// A game launched from the start screen and played some clicks in, sound off.
struct Table {
  HeadlessGame hg;
  const Drive& d;
  std::mt19937 rng{7};

  Table(const Drive& drive, int clicks) : d(drive) {
    hg.platform().screen_w = d.screen_w;
    hg.platform().screen_h = d.screen_w >= 1000 ? 1024 : 720;
    hg.form().activate();
    hg.form().mouse_down(d.start.x, d.start.y);
    hg.form().paint();
    hg.game().sound_on = 0;
    for (int i = 0; i < clicks && !hg.platform().quit_requested; ++i) random_click();
  }
  GameState& game() { return hg.game(); }
  // A click at the game's own coordinates, moved as the large poker layout moves the table.
  void click(int x, int y) {
    const GameState& g = hg.game();
    const GameEntry* e = game_info(d.game_id);
    y -= e ? e->click_dy : 10;
    if (g.layout_dy != 0) {
      if (x > 90) x += g.layout_dx;
      y = y > 345 ? y + g.layout_dy_low : y > 110 ? y + g.layout_dy : y;
    }
    hg.form().mouse_down(x, y);
  }
  // Near one of the game's places (three in four), or anywhere on the table.
  void random_click() {
    if (rng() % 4 == 0) {
      const int x = static_cast<int>(rng() % 790) + 5, y = static_cast<int>(rng() % 540) + 5;
      return click(x, y);
    }
    const Spot& s = d.spots[rng() % d.spots.size()];
    click(s.x + static_cast<int>(rng() % 9) - 4, s.y + static_cast<int>(rng() % 5) - 2);
  }
};

void full_repaint(benchmark::State& state, const char* name) {
  const Drive* d = drive(name);
  if (!d) return state.SkipWithError("no such game");
  // The poker tables as dealt, the human to act; the card tables some way into a deal.
  const GameEntry* e = game_info(d->game_id);
  Table t(*d, e && e->table_kind != 0 ? 0 : 60);
  for (auto _ : state) t.hg.form().paint();
  benchmark::DoNotOptimize(t.game().aux_code);
}

#define KV_REPAINT(game)                                                                           \
  void BM_FullRepaint_##game(benchmark::State& state) {                                            \
    full_repaint(state, #game);                                                                    \
  }                                                                                                \
  BENCHMARK(BM_FullRepaint_##game)->Unit(benchmark::kMicrosecond)
KV_REPAINT(holdem_large);
KV_REPAINT(holdem_small);
KV_REPAINT(omaha);
KV_REPAINT(draw_poker);
KV_REPAINT(gin);
KV_REPAINT(bezique);
KV_REPAINT(piquet);
KV_REPAINT(bela);
KV_REPAINT(terts);
KV_REPAINT(thousand);
#undef KV_REPAINT

// The first paint of the window after a click: its request (a pause, where the window is
// shown, or the game's request to show the table now; else the end of the click's handling)
// and the copy of the area it covers to the screen, as the window's paint handler copies it:
// what the canvas changed where the canvas keeps that, else the whole window.
struct FirstPaint {
  using Clock = std::chrono::steady_clock;
  bool armed = false, seen = false;
  Clock::time_point at;
  long area = 0;
  QImage screen;

  template <class C> void paint(C& canvas, int w, int h) {
    if (!armed || seen) return;
    seen = true;
    std::vector<QRect> rects;
    if constexpr (requires { canvas.dirty(); }) {
      for (const auto& r : canvas.dirty()) rects.emplace_back(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    } else {
      rects.emplace_back(0, 0, w, h);
    }
    if (screen.size() != QSize(w, h)) screen = QImage(w, h, QImage::Format_RGB32);
    QPainter p(&screen);
    area = 0;
    for (const QRect& r : rects) {
      p.drawImage(r.topLeft(), canvas.impl().image, r);
      area += static_cast<long>(r.width()) * r.height();
    }
    p.end();
    at = Clock::now();
  }
};

// The headless platform with the paint requests watched.
struct WatchedPlatform : plat::HeadlessPlatform {
  explicit WatchedPlatform(const plat::HeadlessPlatform& p) : plat::HeadlessPlatform(p) {}
  FirstPaint* fp = nullptr;
  plat::Canvas* table = nullptr;
  int w = 0, h = 0;
  void wait_ms(uint32_t ms) override {
    fp->paint(*table, w, h);
    plat::HeadlessPlatform::wait_ms(ms);
  }
  void flush() override {
    fp->paint(*table, w, h);
    plat::HeadlessPlatform::flush();
  }
};

// Times one click; false when it did nothing the benchmark looks for (`done` says).
template <class Done>
bool timed_click(Table& t, FirstPaint& fp, int x, int y, double& seconds, long& area, Done done) {
  // Whatever the drive to this click left unpainted is painted before it.
  t.hg.platform().flush();
  WatchedPlatform watched(t.hg.platform());
  watched.fp = &fp;
  watched.table = &t.hg.canvas();
  watched.w = t.hg.form().client_width();
  watched.h = t.hg.form().client_height();
  plat::set_platform(&watched);
  fp.armed = true;
  fp.seen = false;
  const auto start = FirstPaint::Clock::now();
  t.click(x, y);
  // Nothing painted while the click was handled: the window shows what it left afterwards.
  fp.paint(t.hg.canvas(), watched.w, watched.h);
  fp.armed = false;
  plat::set_platform(&t.hg.platform());
  static_cast<plat::HeadlessPlatform&>(t.hg.platform()) = watched;
  if (!done()) return false;
  seconds = std::chrono::duration<double>(fp.at - start).count();
  area = fp.area;
  return true;
}

// Plays the game until `ready` says the table waits for the click, then times `act` (which
// says whether the click did what is measured). A table that stops coming to the click (a
// game over, a panel the random clicks miss) is replaced by a fresh one.
template <class Ready, class Act>
void click_to_paint(benchmark::State& state, const char* game, Ready ready, Act act) {
  auto t = std::make_unique<Table>(*drive(game), 0);
  FirstPaint fp;
  double area_sum = 0;
  int n = 0;
  std::mt19937 rng(3);
  for (auto _ : state) {
    double s = 0;
    long area = 0;
    bool got = false;
    for (int tries = 1; !got; ++tries) {
      if (tries % 400 == 0) {
        if (tries > 4000) return state.SkipWithError("the table never came to the click");
        t.reset();
        t = std::make_unique<Table>(*drive(game), static_cast<int>(rng() % 50));
      }
      // Now and then a click elsewhere: the table may wait on something else first.
      if (tries % 8 != 7 && ready(*t))
        got = act(*t, fp, rng, s, area);
      else
        t->random_click();
    }
    state.SetIterationTime(s);
    area_sum += area;
    ++n;
  }
  state.counters["painted_px"] = n ? area_sum / n : 0;
}

// The human checks or calls in Hold'em; the computers answer in the same click.
void BM_ClickToPaint_HoldemCall(benchmark::State& state) {
  click_to_paint(
      state, "holdem_small",
      [](Table& t) {
        const GameState& g = t.game();
        return g.hand_over == 0 && g.folded[9] == 0 &&
               g.human_turn_pending[std::clamp(g.poker_street, 0, 3)] != 0;
      },
      [](Table& t, FirstPaint& fp, std::mt19937&, double& s, long& area) {
        const int before = t.game().human_action_count;
        return timed_click(t, fp, 250, 345, s, area,
                           [&] { return t.game().human_action_count != before; });
      });
}
BENCHMARK(BM_ClickToPaint_HoldemCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The human plays a card to a Bela trick; the computer answers in the same click.
void BM_ClickToPaint_BelaCard(benchmark::State& state) {
  click_to_paint(
      state, "bela",
      [](Table& t) {
        // Trick play, the human to lead or to answer the computer's lead.
        const GameState& g = t.game();
        return g.deal_phase == 8 && g.advance_flag == 0 && g.trick_no < 8 &&
               (g.leader != 0 || g.trick_values[0] != 0);
      },
      [](Table& t, FirstPaint& fp, std::mt19937& rng, double& s, long& area) {
        const GameState& g = t.game();
        const int trick = g.trick_no;
        // Somewhere along the hand: its cards overlap, a suit's a little apart from the next.
        const int x = 3 + static_cast<int>(rng() % (22u * static_cast<unsigned>(9 - trick) + 100u));
        return timed_click(t, fp, x, 450, s, area,
                           [&] { return g.trick_no != trick || g.deal_phase != 8; });
      });
}
BENCHMARK(BM_ClickToPaint_BelaCard)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The human discards in Gin (after drawing from the stock); the computer takes its turn in the
// same click.
void BM_ClickToPaint_GinDiscard(benchmark::State& state) {
  click_to_paint(
      state, "gin", [](Table& t) { return t.game().gin_phase == 2; },
      [](Table& t, FirstPaint& fp, std::mt19937& rng, double& s, long& area) {
        const GameState& g = t.game();
        if (gin_slot_code(g.human_cards[10]) < 0) {
          t.click(250, 250); // draw from the stock
          return false;
        }
        const int slot = static_cast<int>(rng() % 11);
        return timed_click(t, fp, 10 + 20 * (10 - slot) + 10, 470, s, area,
                           [&] { return gin_slot_code(g.human_cards[10]) < 0; });
      });
}
BENCHMARK(BM_ClickToPaint_GinDiscard)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
