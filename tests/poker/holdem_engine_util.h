// A Hold'em or Omaha table on the headless platform for the engine's tests, with or without a
// form to draw on, and the checks every step of a hand must pass.
#pragma once
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "table/form.h"
#include "platform/headless/headless_platform.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/poker_limits.h"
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

// Seats 2, 5 and the human in a pre-flop hand with nothing dealt to look at.
inline void two_computer_table(GameState& g, int structure = 3) {
  holdem_reset_session(g);
  for (int s = 0; s < 9; ++s) {
    g.seat_out[s] = s == 2 || s == 5 ? 0 : 1;
    g.folded[s] = g.seat_out[s];
    g.cash[s] = g.seat_out[s] == 0 ? 1000 : 0;
    g.to_act[s] = 0;
    g.last_action[s] = g.seat_out[s] == 0 ? -1 : 0;
  }
  g.cash[9] = 1000;
  g.players_in = 3;
  g.bet_structure = structure;
  g.initial_cash = 1000;
  g.average_stack = 1000;
  g.dealer = 2;
  for (int s : {2, 5}) poker_fill_opponent(g.profiles[s], 5, 5, 0, "Test");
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

inline int top_bet(const GameState& g) {
  int top = 0;
  for (int s = 0; s < 10; ++s) top = std::max({top, g.round_bets[s], g.prev_bets[s]});
  return top;
}

// The computer seat of a heads-up table, -1 when none.
inline int heads_up_computer(const GameState& g) {
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0) return s;
  return -1;
}

// Empty when the human, if asked to act, is rightly asked: he owes chips, or he has not acted
// in this round and somebody else can still bet; heads-up the button opens before the flop and
// acts last after it.
inline std::string human_turn_fault(const GameState& g) {
  if (g.hand_over != 0 || g.to_act[9] == 0 || g.folded[9] != 0 || g.allin_info[9][0] != 0)
    return "";
  const bool owes = top_bet(g) > g.round_bets[9];
  bool others = false;
  for (int s = 0; s < 9; ++s) others = others || (g.folded[s] == 0 && g.allin_info[s][0] == 0);
  const bool acted = holdem_acted_this_round(g, 9);
  const std::string street = " on street " + std::to_string(g.poker_street);
  if (!owes && acted) return "the human is asked again on a pot he covered" + street;
  if (!owes && !others) return "the human is asked with nobody left to bet" + street;
  if (!holdem_heads_up(g) || acted) return "";
  const int c = heads_up_computer(g);
  if (c < 0 || g.folded[c] != 0 || g.allin_info[c][0] != 0) return "";
  const bool computer_first = (g.poker_street == 0) == (g.dealer == c);
  if (computer_first != holdem_acted_this_round(g, c))
    return std::string("heads-up the ") + (computer_first ? "computer" : "human") + " acts first" +
           street;
  return "";
}

// A street's betting starts where the last round closed: every seat still in and not all-in
// that has not acted on it yet stands at the top bet the round closed on (an all-in of an
// earlier street included). Empty when so.
inline std::string street_start_fault(const GameState& g) {
  auto waiting = [&g](int s) {
    return g.seat_out[s] == 0 && g.folded[s] == 0 && g.allin_info[s][0] == 0 &&
           g.last_action[s] == -1;
  };
  int level = 0;
  for (int s = 0; s < 10; ++s)
    if (waiting(s) ||
        (g.seat_out[s] == 0 && g.allin_info[s][0] != 0 && g.allin_info[s][0] <= g.poker_street))
      level = std::max(level, g.round_bets[s]);
  for (int s = 0; s < 10; ++s)
    if (waiting(s) && g.round_bets[s] != level)
      return "street " + std::to_string(g.poker_street) + " starts with seat " + std::to_string(s) +
             " at " + std::to_string(g.round_bets[s]) + " against " + std::to_string(level);
  return "";
}

// Empty when seat s's raise over `top_before` keeps the structure's rules: under Limit the
// street's step or an all-in; under Pot Limit and No Limit at least `least` (the last full
// raise before it) unless all-in, and a raise of at least that (an all-in included) becomes
// the round's last full raise; under Pot Limit no more than the pot after the call (an all-in
// may carry a stub of less than two big blinds over it).
inline std::string raise_fault(const GameState& g, int s, int top_before, int least) {
  const int raise = g.round_bets[s] - top_before;
  const bool all_in = g.allin_info[s][0] != 0 || g.round_bets[s] >= g.cash[s];
  const std::string who = "seat " + std::to_string(s) + " raised " + std::to_string(raise);
  if (g.bet_structures_on == 0) return "";
  if (g.bet_structure == 1) {
    const int step = g.poker_street < 2 ? g.big_blind : 2 * g.big_blind;
    if (raise != step && !all_in)
      return who + " at Limit, where the step is " + std::to_string(step);
    return "";
  }
  if (raise < least && !all_in) return who + ", short of the full raise " + std::to_string(least);
  if (raise >= least && g.last_full_raise != raise)
    return who + " but the last full raise reads " + std::to_string(g.last_full_raise);
  if (g.bet_structure == 2) {
    long long pot = 0;
    for (int k = 0; k < 10; ++k) pot += g.round_bets[k];
    pot -= g.round_bets[s] - top_before; // the pot after the seat's call, before its raise
    if (raise > pot && !(all_in && raise <= pot + 2 * g.big_blind))
      return who + " over the pot of " + std::to_string(pot);
  }
  return "";
}

// Every computer turn, watched from inside the driver: a seat raises only where the betting
// lets it (a short all-in does not reopen the raising to seats that have acted), a raise lifts
// the top bet by the structure's rules; the first turn of a street finds the last round closed.
// Outside Limit no count of raises stops a round. The first fault is kept.
struct TurnWatch {
  static inline std::string fault;
  static inline bool could_raise = false;
  static inline int bets_before = 0, top_before = 0, least_before = 0;
  static inline int street_seen = -1;
  // The most bets and raises one round saw, for the runs outside Limit.
  static inline int most_bets_in_a_round = 0;
  static void watch(const GameState& g, int s, bool before) {
    if (before) {
      if (g.poker_street != street_seen) {
        if (g.poker_street > street_seen && g.poker_street > 0 && fault.empty())
          fault = street_start_fault(g);
        street_seen = g.poker_street;
      }
      could_raise = holdem_may_raise(g, s);
      bets_before = g.bets_this_round[s];
      top_before = top_bet(g);
      least_before = holdem_min_raise(g);
      return;
    }
    if (g.bets_this_round[s] <= bets_before || !fault.empty()) return;
    int bets = 0;
    for (int b : g.bets_this_round) bets += b;
    most_bets_in_a_round = std::max(most_bets_in_a_round, bets);
    if (!could_raise)
      fault = "seat " + std::to_string(s) + " raised where it could only call or fold";
    else if (top_bet(g) <= top_before)
      fault = "seat " + std::to_string(s) + " raised without lifting the top bet";
    else
      fault = raise_fault(g, s, top_before, least_before);
  }
};
inline void watch_computer_turns() {
  TurnWatch::fault.clear();
  TurnWatch::street_seen = -1;
  TurnWatch::most_bets_in_a_round = 0;
  holdem_watch_turns(&TurnWatch::watch);
}
inline const std::string& computer_turn_fault() {
  return TurnWatch::fault;
}

} // namespace engine_test
