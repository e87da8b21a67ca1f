// The player's own move reaches the screen first: the first paint after a Hold'em call, fold or
// raise, or a card of a trick game, shows the player's move before any computer seat has
// answered it.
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

// What the computer seats of a Hold'em table have done: their moves, bets and folds.
std::array<int, 27> holdem_seats(const GameState& g) {
  std::array<int, 27> a{};
  for (int s = 0; s < 9; ++s) {
    a[3 * s] = g.last_action[s];
    a[3 * s + 1] = static_cast<int>(g.round_bets[s]);
    a[3 * s + 2] = g.folded[s];
  }
  return a;
}

bool owes(const GameState& g) {
  int top = 0;
  for (int s = 0; s < 10; ++s) top = std::max(top, g.round_bets[s]);
  return top > g.round_bets[9];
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
      holdem_seats);
  EXPECT_GT(answered, 0) << "no call was answered by the computers";
}

TEST(FirstPaint, TheHoldemFoldAndRaiseAreShownBeforeTheComputersAnswer) {
  // A fold below Call where a bet is owed; the raise entry's OK once its panel is open.
  const int folds = check_moves(
      drive_named("holdem_small"),
      [](const GameState& g) {
        return g.hand_over == 0 && g.folded[9] == 0 && owes(g) &&
               g.human_turn_pending[std::clamp(g.poker_street, 0, 3)] != 0;
      },
      [](std::mt19937&, const GameState&) {
        return Spot{250, 368};
      },
      holdem_seats);
  EXPECT_GT(folds, 0) << "no fold was answered by the computers";
  const int raises = check_moves(
      drive_named("holdem_small"),
      [](const GameState& g) {
        return g.hand_over == 0 && g.folded[9] == 0 && (g.table_phase == 10 || g.table_phase == 11);
      },
      [](std::mt19937&, const GameState&) {
        return Spot{287, 360};
      },
      holdem_seats);
  EXPECT_GT(raises, 0) << "no raise was answered by the computers";
}

// A trick game's card played by the human while the computer is still to answer in the trick.
struct TrickCase {
  const char* game;
  bool (*ready)(const GameState&);
  int hand_y; // the row of the human's hand
};

std::array<int, 28> computer_hands(const GameState& g, int game_id) {
  std::array<int, 28> a{};
  const int* one = game_id == GAME_PIQUET     ? g.piq_hand_list[0]
                   : game_id == GAME_BEZIQUE  ? g.bez_hand_list0
                   : game_id == GAME_THOUSAND ? g.thou_hand_list0
                                              : g.bt_hand_list0;
  std::memcpy(a.data(), one, 14 * sizeof(int));
  if (game_id == GAME_THOUSAND) std::memcpy(a.data() + 14, g.thou_hand_list1, 14 * sizeof(int));
  return a;
}

class FirstPaintTrick : public ::testing::TestWithParam<TrickCase> {};

TEST_P(FirstPaintTrick, TheHumansCardIsShownBeforeTheComputerAnswers) {
  const TrickCase& c = GetParam();
  const Drive& d = drive_named(c.game);
  const int answered = check_moves(
      d, c.ready,
      [&c](std::mt19937& rng, const GameState&) {
        return Spot{3 + static_cast<int>(rng() % 200u), c.hand_y};
      },
      [&d](const GameState& g) { return computer_hands(g, d.game_id); });
  EXPECT_GT(answered, 0) << c.game << ": no card was answered by the computer";
}

INSTANTIATE_TEST_SUITE_P(
    TrickGames, FirstPaintTrick,
    ::testing::Values(
        TrickCase{"piquet",
                  [](const GameState& g) {
                    return (g.deal_phase == 7 || (g.deal_phase == 6 && g.trick_no >= 0)) &&
                           g.trick_no < 12 && g.leader == 1 && g.trick_values[0] == 0;
                  },
                  430},
        TrickCase{"bezique",
                  [](const GameState& g) {
                    return g.deal_phase == 2 && g.leader == 1 && g.bez_meld_menu_open == 0;
                  },
                  430},
        TrickCase{"terts", [](const GameState& g) { return g.deal_phase == 2 && g.leader == 1; },
                  450},
        TrickCase{"thousand",
                  [](const GameState& g) {
                    return g.deal_phase == 7 && g.leader == 2 && g.trick_values[2] == 0;
                  },
                  470}),
    [](const ::testing::TestParamInfo<TrickCase>& i) { return std::string(i.param.game); });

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
