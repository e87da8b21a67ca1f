// The player's own move reaches the screen first: the first paint after a Hold'em call or a
// Bela card shows the player's move before any computer seat has answered it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "truth_drives.h"

namespace {

const Drive& drive_named(const char* name) {
  for (const Drive& d : drives())
    if (std::string(d.name) == name) return d;
  throw std::runtime_error(name);
}

// Plays the game with random clicks; whenever `ready` says the player may move, clicks `where`
// and compares the computers' part of the state (`theirs`) at the first paint after the click
// with what it was before. Returns how many moves the computers answered within the click.
template <class Theirs>
int check_moves(const Drive& d, const std::function<bool(const GameState&)>& ready,
                const std::function<Spot(std::mt19937&, const GameState&)>& where, Theirs theirs) {
  HeadlessGame hg;
  launch(hg, d);
  GameState& g = hg.game();
  g.sound_on = 0;
  std::mt19937 rng(17);
  int answered = 0, moves = 0;
  const int dy = game_info(d.game_id)->click_dy;
  for (int i = 0; i < sanitizer_scaled(1500, 400) && moves < 40; ++i) {
    if (!ready(g)) {
      random_click(hg, d, rng);
      continue;
    }
    hg.platform().flush();
    const auto before = theirs(g);
    bool painted = false;
    hg.platform().on_paint = [&](const std::vector<plat::Rect>&) {
      if (painted) return;
      painted = true;
      EXPECT_EQ(theirs(g), before) << d.name << ": the computer answered before the first paint";
    };
    const Spot s = where(rng, g);
    hg.form().mouse_down(s.x, s.y - dy);
    hg.platform().on_paint = nullptr;
    if (theirs(g) != before) {
      ++moves;
      answered += painted ? 1 : 0;
    }
  }
  return answered;
}

TEST(FirstPaint, TheHoldemCallIsShownBeforeTheComputersAnswer) {
  const int answered = check_moves(
      drive_named("holdem_small"),
      [](const GameState& g) {
        return g.hand_over == 0 && g.folded[9] == 0 &&
               g.human_turn_pending[std::clamp(g.poker_street, 0, 3)] != 0;
      },
      [](std::mt19937&, const GameState&) {
        return Spot{250, 345};
      },
      [](const GameState& g) {
        std::array<int, 27> a{};
        for (int s = 0; s < 9; ++s) {
          a[3 * s] = g.last_action[s];
          a[3 * s + 1] = static_cast<int>(g.round_bets[s]);
          a[3 * s + 2] = g.folded[s];
        }
        return a;
      });
  EXPECT_GT(answered, 0) << "no call was answered by the computers";
}

TEST(FirstPaint, TheBelaCardIsShownBeforeTheComputerAnswers) {
  const int answered = check_moves(
      drive_named("bela"),
      [](const GameState& g) {
        return g.deal_phase == 8 && g.advance_flag == 0 && g.trick_no < 8 &&
               (g.leader != 0 || g.trick_values[0] != 0);
      },
      [](std::mt19937& rng, const GameState& g) {
        // Somewhere along the hand.
        return Spot{
            3 + static_cast<int>(rng() % (22u * static_cast<unsigned>(9 - g.trick_no) + 100u)),
            450};
      },
      [](const GameState& g) {
        std::array<int, 14> a{};
        std::memcpy(a.data(), g.bt_hand_list0, sizeof a);
        return a;
      });
  EXPECT_GT(answered, 0) << "no card was answered by the computer";
}

} // namespace
