// The poker tables driven through real clicks at both layouts with a fixed seed, every frame
// and every saved file hashed into a list: a change meant to move code without changing what a
// player sees (pixels, widgets, saves, sounds, timings) must leave the list as it was.
//
// The list goes to build/snapshots/poker_frames.txt; with KV_POKER_FRAMES set to a list made
// before the change, the test compares the two and names the first line that differs.
//     KV_POKER_FRAMES=/tmp/before.txt ./test_truth --gtest_filter='PokerFrames.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "frame_list.h"
#include "headless_fixture.h"
#include "sanitizer_scale.h"
#include "state/game_state.h"
#include "table/form.h"
#include "table/services.h"

namespace {

struct FrameDrive {
  const char* name;
  int game_id;
  int start_y;           // the game's area on the start screen
  int structure;         // 0 as it starts; 1 Limit, 2 Pot Limit (the selector's rows)
  const char* menu_item; // a tournament to start, or nullptr
};

const FrameDrive kDrives[] = {
    {"holdem_no_limit", GAME_HOLDEM, 80, 0, nullptr},
    {"holdem_pot_limit", GAME_HOLDEM, 80, 2, nullptr},
    {"holdem_limit", GAME_HOLDEM, 80, 1, nullptr},
    {"omaha", GAME_OMAHA, 190, 0, nullptr},
    {"draw_poker", GAME_DRAW, 305, 0, nullptr},
    {"tournament", GAME_HOLDEM, 80, 0, "S36_6"},
};

class Recorder {
public:
  explicit Recorder(HeadlessGame& hg) : hg_(hg) {}

  // The canvas, the widgets a player sees beside it, the window and the clock.
  void frame(const std::string& what) {
    TForm1& f = hg_.form();
    const uint64_t h = canvas_hash(f.canvas());
    std::ostringstream w;
    w << f.left() << ',' << f.top() << ',' << f.width() << ',' << f.height();
    auto control = [&](const char* name, plat::Control* c) {
      if (!c) return;
      // Where a hidden control stands is nothing a player sees: every show places it first.
      w << ' ' << name;
      if (c->visible()) w << '@' << c->left() << ',' << c->top();
    };
    auto bar = [&](const char* name, plat::TrackBar* t) {
      control(name, t);
      if (t) w << ':' << t->min() << '/' << t->position() << '/' << t->max();
    };
    bar("T1", f.TrackBar1);
    bar("T2", f.TrackBar2);
    for (int i = 1; i <= 4; ++i) control("S", f.Stak[i]);
    control("P1", f.Panel1);
    control("P3", f.Panel3);
    control("P6", f.Panel6);
    control("P7", f.Panel7);
    const plat::HeadlessPlatform& p = hg_.platform();
    w << " clock " << p.clock_ms << " sounds " << p.sounds.size();
    if (!p.sounds.empty()) w << ' ' << p.sounds.back().file;
    w << " boxes " << p.boxes.size();
    lines_.push_back(what + ' ' + frame_hex(h) + ' ' + w.str());
  }

  // Every file in the working folder, by name.
  void files(const std::string& what) { list_files(hg_, what, lines_); }

  std::vector<std::string>& lines() { return lines_; }

private:
  HeadlessGame& hg_;
  std::vector<std::string> lines_;
};

void resize_to(HeadlessGame& hg, int w, int h) {
  TForm1& f = hg.form();
  f.set_bounds(f.left(), f.top(), w + plat::Form::kFrameWidth, h + plat::Form::kFrameHeight);
  f.resize();
  f.paint();
}

void drive(const FrameDrive& d, int screen_w, int clicks, std::vector<std::string>& out) {
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();
  Recorder rec(hg);
  const std::string tag = std::string(d.name) + '@' + std::to_string(screen_w);
  std::string step = "launch";
  hg.platform().on_wait = [&](uint32_t ms) {
    rec.frame(tag + ' ' + step + " pause " + std::to_string(ms));
  };
  seed_random(20261218);
  hg.platform().screen_w = screen_w;
  hg.platform().screen_h = screen_w >= 1000 ? 1024 : 720;
  f.activate();
  set_player_name(g, "Frames");
  f.mouse_down(100, d.start_y);
  f.paint();
  rec.frame(tag + " launched");
  if (d.structure != 0) {
    step = "structure";
    f.mouse_down(700 + 2 * g.layout_dx, 216 + 40 * (d.structure - 1) + g.layout_dy - 10);
    rec.frame(tag + " structure");
  }
  if (d.menu_item) {
    step = d.menu_item;
    plat::MenuItem* item = f.menu() ? f.menu()->find(d.menu_item) : nullptr;
    ASSERT_NE(item, nullptr) << d.menu_item;
    item->trigger();
    rec.frame(tag + ' ' + d.menu_item);
  }
  const bool draw = d.game_id == GAME_DRAW;
  const std::vector<std::pair<int, int>> spots =
      draw ? std::vector<std::pair<int, int>>{{285, 270}, {340, 270}, {300, 330}, {295, 290},
                                              {350, 280}, {230, 360}, {327, 355}}
           : std::vector<std::pair<int, int>>{{285, 270}, {340, 270}, {300, 330},
                                              {295, 290}, {250, 345}, {300, 290}};
  std::mt19937 rng(11);
  for (int i = 0; i < clicks && !hg.platform().quit_requested && g.start_screen_on == 0; ++i) {
    if (d.menu_item && g.tournament_on == 0) break;
    step = "click " + std::to_string(i);
    const unsigned r = rng() % 40;
    if (r == 0 && !d.menu_item) {
      // The options page, a click on it and back to the table.
      step = "setup " + std::to_string(i);
      f.Setup1Click();
      rec.frame(tag + ' ' + step);
      f.mouse_down(300 + g.layout_dx, 400 + g.layout_dy);
      f.paint();
    } else if (r == 1) {
      // The window made small, then large again where the screen allows it.
      step = "resize " + std::to_string(i);
      resize_to(hg, 800, 592);
      rec.frame(tag + ' ' + step + " small");
      if (screen_w >= 1000) resize_to(hg, 1000, 750);
    } else if (r == 2 && f.Stak[1] && f.Stak[1]->visible()) {
      f.Stak[1 + rng() % 4]->click();
    } else if (r == 3 && f.TrackBar1 && f.TrackBar1->visible()) {
      plat::TrackBar* t = f.TrackBar1;
      t->user_set_position(t->min() + static_cast<int>(rng() % (1 + t->max() - t->min())));
    } else if (r == 4 && f.TrackBar2 && f.TrackBar2->visible()) {
      f.TrackBar2->user_set_position(static_cast<int>(rng() % 11));
    } else if (r == 5 && !d.menu_item) {
      // A named save, a restore of it, and the picture after.
      step = "save " + std::to_string(i);
      open_name_panel(g, false);
      f.Edit3->set_text("frames");
      named_save(g);
      open_name_panel(g, true);
      f.Edit4->set_text("frames");
      named_restore(g);
      rec.files(tag + ' ' + step);
    } else {
      int x, y;
      if (rng() % 4 == 0) {
        x = static_cast<int>(rng() % 790) + 5;
        y = static_cast<int>(rng() % 540) + 5;
      } else {
        const auto& s = spots[rng() % spots.size()];
        x = s.first + static_cast<int>(rng() % 9) - 4;
        y = s.second + static_cast<int>(rng() % 5) - 2 - 10;
      }
      if (g.layout_dy != 0) {
        if (x > 90) x += g.layout_dx;
        y = y > 345 ? y + g.layout_dy_low : y > 110 ? y + g.layout_dy : y;
      }
      f.mouse_down(x, y);
    }
    rec.frame(tag + ' ' + step + " done");
  }
  // Leaving writes the automatic save; coming back offers it and restores it.
  step = "leave";
  exit_current_game(g);
  rec.frame(tag + " left");
  rec.files(tag + " left");
  if (!d.menu_item) {
    step = "return";
    hg.platform().answers.push_back(plat::MsgResult::Ok);
    f.mouse_down(100, d.start_y);
    f.paint();
    rec.frame(tag + " restored");
    for (int i = 0; i < 10 && g.start_screen_on == 0; ++i) {
      step = "after restore " + std::to_string(i);
      const auto& s = spots[rng() % spots.size()];
      int x = s.first, y = s.second - 10;
      if (g.layout_dy != 0) {
        x += g.layout_dx;
        y = y > 345 ? y + g.layout_dy_low : y + g.layout_dy;
      }
      f.mouse_down(x, y);
      rec.frame(tag + ' ' + step);
    }
    quit_program(g);
    rec.frame(tag + " quit");
    rec.files(tag + " quit");
  }
  hg.platform().on_wait = nullptr;
  for (std::string& l : rec.lines()) out.push_back(std::move(l));
}

TEST(PokerFrames, PlaythroughFramesAndSavesAsListed) {
  const int clicks = sanitizer_scaled(150, 20);
  std::vector<std::string> lines;
  for (const FrameDrive& d : kDrives)
    for (int screen_w : {960, 1280}) {
      SCOPED_TRACE(std::string(d.name) + " screen " + std::to_string(screen_w));
      drive(d, screen_w, clicks, lines);
    }
  EXPECT_GT(lines.size(), 1000u);
  compare_frame_list(lines, "poker_frames", "KV_POKER_FRAMES");
}

} // namespace
