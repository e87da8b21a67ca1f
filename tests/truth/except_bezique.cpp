/*
 * Lists what Bezique may show at a pause that a repaint of the same state would not draw. Most
 * entries cover the whole window and are limited only by a condition on the game state, so those
 * conditions alone keep them from excusing too much. The deal and the draw after a trick are told
 * apart by slot 9 of the two hand lists: empty in both for the deal, filled in both for the draw.
 */
#include "bezique_piquet/bezique.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A picture Bezique shows while it waits, in the state `when` accepts, inside a rectangle (x2,
// y2 exclusive; all zero: anywhere).
RepaintException at_pause_in(const char* why, int x1, int y1, int x2, int y2,
                             std::function<bool(const GameState&)> when) {
  RepaintException e = pause_exception(GAME_BEZIQUE, why, x1, y1, x2, y2);
  e.when = std::move(when);
  return e;
}

// Since no area limits the entry, the condition passed here should be as narrow as the moment it
// describes.
RepaintException at_pause(const char* why, std::function<bool(const GameState&)> when) {
  return at_pause_in(why, 0, 0, 0, 0, std::move(when));
}

} // namespace

TruthExceptions bezique_truth_exceptions() {
  TruthExceptions e;
  // The conditions are read from the state at the pause. The result entry needs a standing
  // strictly above 1000, so a player at exactly 1000 does not match.
  e.repaint = {
      at_pause("Bezique: the deal shows its cards one by one; names, lead marker and prompt follow",
               [](const GameState& g) {
                 return g.trick_no == 0 && g.bez_hand_list0[9] == 0 && g.bez_hand_list1[9] == 0;
               }),
      at_pause("Bezique: a declaration shows its cards and message while the game waits; the "
               "score follows",
               [](const GameState& g) {
                 return g.bez_declared_now[0] == 1 || g.bez_declared_now[1] == 1;
               }),
      at_pause("Bezique: after a trick the sevens of trumps drawn from the stock are shown and "
               "announced before the drawn cards join the rows",
               [](const GameState& g) {
                 return g.bez_hand_list0[9] != 0 && g.bez_hand_list1[9] != 0 &&
                        (bez_hand_size(g, 0) == 8 || bez_hand_size(g, 1) == 8);
               }),
      at_pause_in("Bezique: the seven of trumps the human announces is shown for a moment "
                  "before its panel goes",
                  290, 190, 370, 295, [](const GameState& g) { return g.bez_seven_offer >= 10; }),
      at_pause("Bezique: a deal that passes 1000 ends with its result picture shown while the "
               "game waits",
               [](const GameState& g) {
                 return g.advance_flag == 0 &&
                        (bez_standing(g, 0) > 1000 || bez_standing(g, 1) > 1000);
               }),
  };
  return e;
}
