/*
 * Builds the list of places where a Piquet repaint may differ while the game pauses. Each entry
 * joins a rectangle and a reason to a predicate over the game state, and some also name a picture.
 * The predicates split a deal by the trick number and the exchange fields, so an entry applies
 * only in its own stage.
 */
#include <functional>

#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// The deal is being dealt: nothing of the exchange has started.
bool dealing(const GameState& g) {
  if (g.trick_no >= 0 || g.piq_cards_exchanged != 0 || g.piq_exchange_count[0] != 0 ||
      g.piq_exchange_count[1] != 0)
    return false;
  // One nonzero code on either side is enough to end the dealing stage, even with all the exchange
  // counters still at 0.
  for (const auto& side : g.piq_discard_codes)
    for (int v : side)
      if (v != 0) return false;
  return true;
}

// Complements dealing() before the first trick: with trick_no at -1 and one discard code set,
// dealing() is false and this is true. From trick 0 on both are false.
bool exchanging(const GameState& g) {
  return g.trick_no < 0 && !dealing(g);
}

RepaintException at_pause(const char* why, int x1, int y1, int x2, int y2,
                          std::function<bool(const GameState&)> when, const char* picture = "") {
  RepaintException e = pause_exception(GAME_PIQUET, why, x1, y1, x2, y2);
  e.when = std::move(when);
  e.picture = picture;
  return e;
}

} // namespace

TruthExceptions piquet_truth_exceptions() {
  TruthExceptions e;
  // Shared by both rows of twelve. The bound is <= 0, not < 0, so trick 0 still counts and trick 1
  // is the first to fail.
  auto paced_row = [](const GameState& g) { return g.sound_on != 0 && g.trick_no <= 0; };
  e.repaint = {
      at_pause("Piquet: with sound on the deal builds the table on clean felt, the talon and "
               "then each row with its sound; names, panels and prompt follow",
               0, 0, 0, 0, [](const GameState& g) { return g.sound_on != 0 && dealing(g); }),
      at_pause("Piquet: with sound on a row of twelve is laid out suit by suit, with a beat "
               "between",
               0, 0, 353, 125, paced_row),
      at_pause("Piquet: with sound on a row of twelve is laid out suit by suit, with a beat "
               "between",
               0, 330, 420, 480, paced_row),
      at_pause("Piquet: the declarations that follow the first lead show their cards in the "
               "middle while the game waits",
               0, 119, 625, 345, [](const GameState& g) { return g.trick_no == 0; }),
      at_pause("Piquet: the talon's cards move to the players one by one, the cards left shown "
               "as they are looked at, while the game waits",
               0, 119, 625, 345, exchanging, "card_shr"),
      at_pause("Piquet: the computer elder's talon cards left, shown with their mark as they are "
               "looked at, while the game waits",
               190, 119, 400, 250, exchanging, "shar.bmp"),
      at_pause("Piquet: the declarations after the exchange show their cards in the middle while "
               "the game waits",
               0, 119, 625, 345, exchanging, "card"),
      at_pause("Piquet: the declarations after the exchange name what is declared while the "
               "game waits",
               0, 119, 625, 345, exchanging, "text"),
  };
  return e;
}
