// A Hold'em or Omaha table on the headless platform for the engine's tests, with or without a
// form to draw on, and the checks every step of a hand must pass.
#pragma once
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "table/form.h"
#include "platform/headless/headless_platform.h"
#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"

namespace engine_test {

class Table {
public:
  explicit Table(int game_id = GAME_HOLDEM, int seats = 10, bool with_form = false) {
    plat::set_platform(&platform);
    game = std::make_unique<GameState>();
    if (with_form) form = std::make_unique<TForm1>(*game);
    game->game_id = game_id;
    game->table_seats = seats;
    game->sound_on = 0;
    game->skip_delays = 0;
  }
  ~Table() {
    holdem_script_random(nullptr, 0);
    form.reset();
    game.reset();
    plat::set_platform(nullptr);
  }
  GameState& g() { return *game; }

  plat::HeadlessPlatform platform;
  std::unique_ptr<GameState> game;
  std::unique_ptr<TForm1> form;
};

inline long long chips(const GameState& g) {
  long long sum = 0;
  for (int s = 0; s < 10; ++s) sum += g.cash[s];
  return sum;
}

// Empty when every dealt card of the hand is distinct; the duplicates otherwise.
inline std::string card_check(const GameState& g) {
  std::set<int> seen;
  std::ostringstream bad;
  auto add = [&](const SuitRank& c, const char* where, int s) {
    if (c.rank < 0 || c.rank > 12 || c.suit < 0 || c.suit > 3) {
      bad << where << s << " empty; ";
      return;
    }
    if (!seen.insert(c.suit * 13 + c.rank).second) bad << where << s << " doubled; ";
  };
  // The showdown leaves each seat's best five in its row; the dealt cards stay in the copy.
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0)
      for (int i = 0; i < 4; ++i)
        add(g.hand_over != 0 ? g.pocket_cards[s][i] : g.seat_cards[s][i], "seat", s);
  for (int i = 0; i < 4; ++i) add(g.human_cards[11 + i], "human", i);
  for (int i = 0; i < 5; ++i) add(g.board_cards[i], "board", i);
  return bad.str();
}

// Empty when no stack has gone below zero.
inline std::string stack_check(const GameState& g) {
  std::ostringstream bad;
  for (int s = 0; s < 10; ++s) {
    if (g.cash[s] < 0) bad << "seat " << s << " cash " << g.cash[s] << "; ";
    if (g.seat_out[s] == 0 && g.hand_over == 0 && g.round_bets[s] > g.cash[s])
      bad << "seat " << s << " bets " << g.round_bets[s] << " over cash " << g.cash[s] << "; ";
    if (g.round_bets[s] < 0) bad << "seat " << s << " negative bet; ";
  }
  return bad.str();
}

} // namespace engine_test
