/*
 * Lists the moments when Draw Poker's screen at a pause may differ from a repaint of its state.
 * Each entry names a reason and a picture, and most add a condition on the game state; no entry
 * gives a rectangle.
 */
#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

namespace {

// A picture Draw Poker shows while it waits, gone after the pause.
RepaintException while_waiting(const char* why, const char* picture,
                               std::function<bool(const GameState&)> when = {}) {
  // No rectangle is passed, so only the picture and the condition set below can narrow the entry.
  RepaintException e = pause_exception(GAME_DRAW, why);
  e.picture = picture;
  e.when = std::move(when);
  return e;
}

} // namespace

// What Draw Poker shows on purpose while it waits, and a repaint of the same state would not.
TruthExceptions draw_poker_truth_exceptions() {
  TruthExceptions e;
  // The table_phase conditions do not overlap: the missing action buttons are excused below 5
  // except in 2, the showdown in 5 until hand_over is set, the bet notices in 10 and 11. The lost
  // and won notices have no condition and rely on their picture names.
  e.repaint = {
      while_waiting("the showdown turns the hands over one seat at a time; the pot is paid and "
                    "the table drawn whole once every hand is shown",
                    "", [](const GameState& g) { return g.table_phase == 5 && g.hand_over == 0; }),
      while_waiting("\"Min.Bet is\" / \"Max.Bet is\" stands over the stake panel's title while the "
                    "game waits, then the panel comes back",
                    "bet3",
                    [](const GameState& g) { return g.table_phase == 10 || g.table_phase == 11; }),
      while_waiting("the action buttons are taken away while the computer seats answer the "
                    "human's action, and come back when it is the human's turn",
                    "knp36",
                    [](const GameState& g) { return g.table_phase != 2 && g.table_phase < 5; }),
      while_waiting("with the sound on, a new deal is shown over a fresh felt one seat at a "
                    "time, each seat's cards with the deal's sound, before anybody acts",
                    "", [](const GameState& g) { return g.page_code == 16 && g.sound_on != 0; }),
      while_waiting("the notice that the game is lost stands while the game waits, then a new "
                    "game is dealt",
                    "sorry"),
      while_waiting("the notice that the game is won stands while the game waits, then a new "
                    "game is dealt",
                    "winnr"),
  };
  return e;
}
