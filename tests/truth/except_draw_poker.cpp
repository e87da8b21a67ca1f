#include "state/game_state.h"
#include "table/game_table.h"
#include "truth_exceptions.h"

// What Draw Poker shows on purpose while it waits, and a repaint of the same state would not.
TruthExceptions draw_poker_truth_exceptions() {
  TruthExceptions e;
  RepaintException reveal;
  reveal.why = "the showdown turns the hands over one seat at a time; the pot is paid and the "
               "table drawn whole once every hand is shown";
  reveal.game_id = GAME_DRAW;
  reveal.pause_only = true;
  reveal.when = [](const GameState& g) { return g.table_phase == 5 && g.hand_over == 0; };
  e.repaint.push_back(reveal);

  RepaintException refusal;
  refusal.why = "\"Min.Bet is\" / \"Max.Bet is\" stands over the stake panel's title while the "
                "game waits, then the panel comes back";
  refusal.game_id = GAME_DRAW;
  refusal.pause_only = true;
  refusal.picture = "bet3";
  refusal.when = [](const GameState& g) { return g.table_phase == 10 || g.table_phase == 11; };
  e.repaint.push_back(refusal);

  RepaintException buttons;
  buttons.why = "the action buttons are taken away while the computer seats answer the human's "
                "action, and come back when it is the human's turn";
  buttons.game_id = GAME_DRAW;
  buttons.pause_only = true;
  buttons.picture = "knp36";
  buttons.when = [](const GameState& g) { return g.table_phase != 2 && g.table_phase < 5; };
  e.repaint.push_back(buttons);

  for (const char* notice : {"sorry", "winnr"}) {
    RepaintException n;
    n.why = "the notice that a game is lost or won stands while the game waits, then a new "
            "game is dealt";
    n.game_id = GAME_DRAW;
    n.pause_only = true;
    n.picture = notice;
    e.repaint.push_back(n);
  }
  return e;
}
