#include <functional>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A picture Terts shows while it waits, inside a rectangle (x2, y2 exclusive), in the state
// `when` accepts (empty: any).
RepaintException terts_pause(int x1, int y1, int x2, int y2, const char* why,
                             std::function<bool(const GameState&)> when = nullptr) {
  RepaintException e = pause_exception(GAME_TERTS, why, x1, y1, x2, y2);
  e.when = std::move(when);
  return e;
}

// The table of a deal (being dealt or played), not the score sheet waiting for the next deal.
bool terts_deal_on_table(const GameState& g) {
  return g.deal_phase <= 2;
}

} // namespace

TruthExceptions terts_truth_exceptions() {
  TruthExceptions e;
  e.repaint = {
      terts_pause(0, 0, 292, 132,
                  "the computer's hand is dealt card by card, and laid again as a card leaves or "
                  "joins it, a pause between"),
      terts_pause(0, 365, 320, 478,
                  "the human's hand is dealt card by card, and laid again as a card leaves or "
                  "joins it, a pause between"),
      terts_pause(0, 115, 450, 365,
                  "the trick, the melds, the exchange and Bela are shown for the player to see "
                  "them before they are gathered or taken away",
                  terts_deal_on_table),
      terts_pause(0, 482, 322, 531, "the prompt line tells what the step shows while it waits"),
      terts_pause(286, 0, 616, 110,
                  "the computer's points and lead marker change as the trick is counted, before "
                  "the next lead",
                  terts_deal_on_table),
      terts_pause(286, 366, 546, 520,
                  "the human's points and lead marker change as the trick is counted, before the "
                  "next lead",
                  terts_deal_on_table),
      terts_pause(570, 115, 750, 262, "the stock and the trump card change as cards are drawn",
                  terts_deal_on_table),
  };
  return e;
}
