/*
 * Builds the list of places where Bela's screen, caught at a pause, may differ from a full repaint
 * of the same state. Small helpers start from pause_exception and narrow the result by rectangle,
 * by picture or by the phase of the deal, and the public function gathers them into one list. An
 * entry that is wider than its animation would also hide real drawing faults there, so each is
 * kept to the area and state it needs.
 */
#include <functional>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

RepaintException at_pause(int x1, int y1, int x2, int y2, const char* why) {
  return pause_exception(GAME_BELA, why, x1, y1, x2, y2);
}

// A deal is on the table: being dealt, bid or played (phase 1 is the finished deal's sheet).
bool bela_deal_on_table(const GameState& g) {
  // Phase 1 must stay out: the score sheet is up by then, and an entry for cards or melds would
  // excuse leftovers of the finished deal.
  return g.deal_phase >= 2;
}

// The same while a deal is on the table.
RepaintException bela_pause(int x1, int y1, int x2, int y2, const char* why) {
  RepaintException e = at_pause(x1, y1, x2, y2, why);
  e.when = bela_deal_on_table;
  return e;
}

// Excuses one picture inside the rectangle and sets no phase condition. An entry holds a single
// picture, which is why the lost hand needs two entries with the same area and reason.
RepaintException shown_at_pause(int x1, int y1, int x2, int y2, const char* picture,
                                const char* why) {
  RepaintException e = at_pause(x1, y1, x2, y2, why);
  e.picture = picture;
  return e;
}

// The deal's end clears the table for the score sheet and the deal button while the last trick
// is still being counted.
RepaintException deal_button() {
  // The reason is left empty here and set on the next line.
  RepaintException e = at_pause(0, 0, 500, 531, "");
  e.why = "the score sheet and the deal button replace the table before the deal is over";
  e.picture = "knp11a.bmp";
  return e;
}

} // namespace

TruthExceptions bela_truth_exceptions() {
  TruthExceptions e;
  // The choice of helper decides how long an entry applies. Those from bela_pause end when
  // deal_phase drops below 2; the score sheet, prompt and points entries use at_pause because they
  // also change once the deal is over.
  e.repaint = {
      bela_pause(0, 0, 290, 100,
                 "the computer's hand is dealt card by card, a pause between cards"),
      bela_pause(0, 368, 352, 478, "the human's hand is dealt card by card, a pause between cards"),
      bela_pause(10, 120, 450, 350,
                 "the trick, the bidding's answers, the seven exchange, the melds and BELA are "
                 "shown for the player to see them before they are gathered or taken away"),
      at_pause(0, 0, 225, 400, "the score sheet is written line by line before the deal ends"),
      deal_button(),
      shown_at_pause(0, 0, 500, 531, "VICTORY",
                     "the victory is shown over the table before the deal is recorded as over"),
      shown_at_pause(290, 350, 505, 475, "lose the hand",
                     "the taker's lost hand is told before the deal is recorded as over"),
      shown_at_pause(290, 350, 505, 475, "Trump chooser",
                     "the taker's lost hand is told before the deal is recorded as over"),
      at_pause(0, 472, 322, 547,
               "the prompt line, with the rows a long message takes beside it, tells what "
               "the step shows while it waits"),
      at_pause(286, 0, 606, 110,
               "the computer's points, name and lead marker change as the "
               "trick is counted, before the next lead"),
      at_pause(286, 366, 500, 520,
               "the human's points, name and lead marker change as the "
               "trick is counted, before the next lead"),
      bela_pause(575, 128, 735, 260, "the up-card and the talon change as the seven is exchanged"),
      bela_pause(648, 0, 794, 91, "the trump is shown as soon as it is chosen"),
      at_pause(518, 284, 732, 541, "the table is cleared for the score sheet behind the controls"),
  };
  return e;
}
