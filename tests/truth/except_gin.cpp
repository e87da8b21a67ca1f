#include <functional>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A picture Gin Rummy shows while it waits, inside a rectangle (x2, y2 exclusive), in the state
// `when` accepts (empty: any).
RepaintException gin_pause(const char* why, int x1, int y1, int x2, int y2,
                           std::function<bool(const GameState&)> when = nullptr) {
  RepaintException e = pause_exception(GAME_GIN, why, x1, y1, x2, y2);
  e.when = std::move(when);
  return e;
}

// A hand is being played: the first up-card or the turns, no result shown.
bool gin_in_play(const GameState& g) {
  return g.gin_phase == 0 || g.gin_phase == 2;
}

} // namespace

TruthExceptions gin_truth_exceptions() {
  TruthExceptions e;
  RepaintException deal = gin_pause("the deal: the table is laid out card by card", 0, 0, 800, 600);
  // The deal's own pauses come before the first card is turned up, while nothing is drawn.
  deal.when = [](const GameState& g) { return g.page_code == 16 || g.gin_draw_count == 0; };
  RepaintException result =
      gin_pause("the hand result is written line by line, its scores counted up", 0, 0, 800, 600);
  result.when = [](const GameState& g) { return g.gin_phase == 5 || g.gin_hand_pending != 0; };
  e.repaint = {
      deal,
      result,
      gin_pause("the human's hand: cards go in and out one at a time", 0, 405, 300, 546,
                gin_in_play),
      gin_pause("the computer's hand: its backs are laid again after its exchange", 8, 8, 264, 108,
                gin_in_play),
      gin_pause("the card the computer takes flashes on the pile or the stock", 208, 168, 437, 312,
                gin_in_play),
      gin_pause("the computer tells its exchange", 0, 130, 302, 164, gin_in_play),
      gin_pause("the card drawn from the stock shows beside the hand", 118, 288, 198, 410,
                gin_in_play),
      gin_pause("the knock and pass buttons change as the turn goes on", 8, 178, 198, 392,
                gin_in_play),
      gin_pause("the prompt is written again as the turn goes on", 156, 340, 442, 388),
  };
  return e;
}
