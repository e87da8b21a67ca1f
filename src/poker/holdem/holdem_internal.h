// Small helpers shared by the Hold'em and Omaha table files.
#pragma once
#include <cstdio>

#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "state/game_state.h"

namespace holdem {

inline bool all_in(const GameState& g, int s) {
  return g.allin_info[s][0] != 0;
}
// Still holding cards for the pot: not folded, or folded only by going all-in.
inline bool in_hand(const GameState& g, int s) {
  return g.folded[s] == 0 || all_in(g, s);
}
inline int sum_round_bets(const GameState& g) {
  int sum = 0;
  for (int b : g.round_bets) sum += b;
  return sum;
}
inline bool large_layout(const GameState& g) {
  return g.layout_dy != 0;
}
inline bool omaha(const GameState& g) {
  return g.game_id == GAME_OMAHA;
}
inline int hole_cards(const GameState& g) {
  return omaha(g) ? 4 : 2;
}
template <size_t N> void set_text(char (&buf)[N], const char* text) {
  std::snprintf(buf, N, "%s", text);
}
template <size_t N> void set_number(char (&buf)[N], long long v) {
  std::snprintf(buf, N, "%lld", v);
}
// The human's raise is a rise when a computer seat has bet more often this round than he has,
// or over the blinds before the flop; otherwise an open.
inline bool human_raising(const GameState& g) {
  for (int s = 0; s < 9; ++s)
    if (g.bets_this_round[s] > g.bets_this_round[9]) return true;
  return g.poker_street == 0 && g.bets_this_round[9] == 1;
}
// The raise entry holds an amount the human has entered: his cell shows it until he confirms.
inline bool entry_composed(const GameState& g) {
  return (g.table_phase == 10 || g.table_phase == 11) && g.big_blind > 0 && g.entry_amount > 0;
}
// x of a pot-sized figure in the status panel's digit strip.
inline int pot_figure_x(int v) {
  return v >= 100000 ? 48 : v >= 10000 ? 51 : v >= 1000 ? 54 : v >= 100 ? 58 : 61;
}

// Drawing the betting panel's picture starts the raise entry afresh at the big blind and
// counts the betting widgets as on. A painting that only shows the panel again keeps the
// entry and the widgets' mark as play left them, for as long as this lives.
class KeepRaiseEntry {
public:
  explicit KeepRaiseEntry(GameState& g)
      : g_(g), widgets_off_(g.bet_widgets_off), early_(g.planned_bet[9]),
        late_(g.planned_bet_late[9]), figure_(g.entry_figure) {}
  ~KeepRaiseEntry() {
    g_.bet_widgets_off = widgets_off_;
    g_.planned_bet[9] = early_;
    g_.planned_bet_late[9] = late_;
    g_.entry_figure = figure_;
  }
  KeepRaiseEntry(const KeepRaiseEntry&) = delete;
  KeepRaiseEntry& operator=(const KeepRaiseEntry&) = delete;

private:
  GameState& g_;
  const int widgets_off_, early_, late_, figure_;
};

} // namespace holdem
