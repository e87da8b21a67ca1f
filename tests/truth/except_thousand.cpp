#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A picture Thousand shows while it waits, inside a rectangle (x2, y2 exclusive).
RepaintException at_pause(const char* why, int x1, int y1, int x2, int y2) {
  return pause_exception(GAME_THOUSAND, why, x1, y1, x2, y2);
}

RepaintException known(const char* why, int x1, int y1, int x2, int y2, const char* picture) {
  return known_exception(GAME_THOUSAND, why, x1, y1, x2, y2, picture);
}

// A known fault of the score sheet, while the sheet is up.
RepaintException sheet_fault(const char* why, int x1, int y1, int x2, int y2) {
  RepaintException e = known(why, x1, y1, x2, y2, "");
  e.when = [](const GameState& g) {
    return g.deal_phase == 1 || g.deal_phase >= 8 ||
           (g.deal_phase == 2 && g.advance_flag == 0 && g.deal_no > 0);
  };
  return e;
}

} // namespace

TruthExceptions thousand_truth_exceptions() {
  TruthExceptions e;
  RepaintException scoring =
      at_pause("the deal is scored: the last trick, then the sheet row by row", 0, 0, 800, 600);
  scoring.when = [](const GameState& g) {
    return g.bid_limits[0] >= 8 || g.deal_phase == 1 || g.deal_phase >= 8 || g.thou_deal_settled;
  };
  RepaintException dealing =
      at_pause("the deal: hands, talon and plaques laid out", 0, 0, 800, 600);
  dealing.when = [](const GameState& g) { return g.deal_phase == 2; };
  e.repaint = {
      scoring,
      dealing,
      at_pause("the trick stays on the table for a moment after it is taken", 0, 120, 260, 262),
      at_pause("bids and pass crosses appear on the plaques as the computers bid", 0, 0, 740, 366),
      at_pause("cards passed are shown on their way, with lines to the receiver", 50, 120, 480,
               430),
      at_pause("the new trump flashes in the trump display", 648, 0, 790, 90),
      at_pause("announcements on the prompt line while the table waits", 0, 486, 340, 534),
      at_pause("the computers' hands are laid again as cards leave them", 0, 0, 800, 300),
      sheet_fault("a barrel picture on the score sheet: a repaint of the sheet does not draw it", 0,
                  100, 300, 170),
      sheet_fault("the notices under the sheet: a repaint tells a failed contract from three "
                  "empty deals by the row alone, and may write the other one",
                  200, 400, 500, 475),
      known("the triangle at the human's hand, where it meets the human's plaque", 178, 355, 225,
            385, ""),
      known("the human's bid digits written over another bid without the plaque", 36, 340, 75, 358,
            "big_dig"),
  };
  return e;
}
