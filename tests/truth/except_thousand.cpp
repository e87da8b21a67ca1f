#include <functional>

#include "state/game_state.h"
#include "table/game_table.h"
#include "thousand/thousand.h"
#include "truth_exceptions.h"

namespace {

// A picture Thousand shows while it waits, inside a rectangle (x2, y2 exclusive), in the state
// `when` accepts (empty: any).
RepaintException thou_pause(const char* why, int x1, int y1, int x2, int y2,
                            std::function<bool(const GameState&)> when = nullptr) {
  RepaintException e = pause_exception(GAME_THOUSAND, why, x1, y1, x2, y2);
  e.when = std::move(when);
  return e;
}

bool thou_in_auction(const GameState& g) {
  return !thou_talon_taken(g) || g.deal_phase <= 3;
}
bool thou_passing_cards(const GameState& g) {
  return thou_talon_taken(g) && g.deal_phase <= 6;
}
bool thou_in_trick_play(const GameState& g) {
  return g.deal_phase >= 6;
}

} // namespace

TruthExceptions thousand_truth_exceptions() {
  TruthExceptions e;
  RepaintException scoring = thou_pause(
      "the deal is scored: the sheet's two blocks and the notices under them are written "
      "as the scoring goes",
      0, 0, 582, 480);
  scoring.when = [](const GameState& g) {
    return g.bid_limits[0] >= 8 || g.deal_phase == 1 || g.deal_phase >= 8 || g.thou_deal_settled;
  };
  // With the sound on, the hands are dealt one by one to the sound of the cards, on a table
  // cleared for the deal; plaques, names and controls follow.
  RepaintException dealing =
      thou_pause("the hands are dealt one by one to the sound of the cards; the plaques, names and "
                 "controls follow",
                 0, 0, 800, 540);
  dealing.when = [](const GameState& g) {
    return g.deal_phase == 2 && g.advance_flag == 0 && g.thou_sheet_notes == 0 &&
           g.thou_passes == 0 && thou_hand_size(g, 2) == 7;
  };
  // The prompt line's announcement (a long one takes the rows under the band) stands beside
  // the sheet's foot while the deal is scored, so the two make one difference.
  RepaintException scoring_and_prompt =
      thou_pause("the deal is scored under the prompt line's announcement", 0, 394, 340, 547);
  scoring_and_prompt.when = scoring.when;
  e.repaint = {
      scoring,
      scoring_and_prompt,
      dealing,
      thou_pause("the trick stays on the table for a moment after it is taken", 0, 120, 260, 262,
                 thou_in_trick_play),
      thou_pause("bids and pass crosses appear on the plaques as the computers bid", 0, 0, 740, 366,
                 thou_in_auction),
      thou_pause("cards passed are shown on their way, with lines to the receiver", 50, 120, 480,
                 430, thou_passing_cards),
      thou_pause("the new trump flashes in the trump display", 648, 0, 790, 90, thou_in_trick_play),
      thou_pause("announcements on the prompt line, and the rows a long one takes under it, while "
                 "the table waits",
                 0, 486, 340, 547),
  };
  return e;
}
