// Bela's messages on the prompt line.
#include "bela_terts/bela.h"

#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

// Turns a message code into text on the prompt line. Code 1 is the standing prompt, worked out
// afresh from the phase, the meld rows, the seven's exchange and the pending BELA. The other codes
// have fixed wording that depends at most on the opponent's name. prompt_demo_notice runs first
// for every code, and an unknown code adds no message.
void bela_prompt(GameState& game, int code) {
  prompt_demo_notice(game, code);
  const std::string name = stored_name(game.bela_opponent, sizeof game.bela_opponent);
  switch (code) {
  case 1: {
    if (prompt_demo_or_test(game)) return;
    const bool quiet = game.meld_rows == 0 && game.seven_exchange == 0;
    const int trump = game.trump_suit;
    // The tens digit of the trump weight tells of king and queen: 30 or more is both, 10 to 29
    // just one, so 103 gives 3 and fails. One card is enough, because the offer stays open after
    // the other is played. The range test must come first, as trump is an index.
    const bool holds_bela = trump >= 0 && trump < 4 && game.suit_codes[1][trump] % 100 > 9;
    // While only the computer's BELA waits, the human still has a card to play: the line says
    // so rather than stay blank.
    if ((game.bela_bela_pending == 0 && (game.deal_phase == 8 || quiet)) ||
        (game.bela_bela_pending > 0 && !holds_bela && game.deal_phase == 8))
      prompt_write(game, 41, 494, "       Play a card face up.");
    // At most one text of code 1 is written: this branch and the next need a phase other than 8
    // and an open choice, which rules out the line above, and the last needs a pending BELA with
    // holds_bela true.
    if (game.meld_rows != 0 && game.deal_phase != 8) {
      prompt_write(
          game,
          {{1, 485, "Combinations held in hand at the start of play are worth: Run of four in the"},
           {1, 496, "same suit: 50. Run of 3 in the same suit: 20. You may declare a combination"},
           {1, 507, "     by clicking left mouse button or refuse of declaration (word 'DROP')."}});
    } else if (game.seven_exchange != 0 && game.deal_phase != 8) {
      // seven_exchange is the seven's position plus 1, so a seven at position 0 still counts as an
      // open offer.
      prompt_write(
          game, {{1, 484, "  If the turn-up suit has been accepted as trump, player holding the"},
                 {1, 494, "   Seven of that trump suit may exchange it for the original turn-up. "},
                 {1, 504, "        No exchange is allowed if a different suit becomes trump."},
                 {1, 514, "          Choose whether you exchange your 7 by clicking mouse."}});
    } else if (game.bela_bela_pending > 0 && (quiet || game.trick_no > 0) && holds_bela) {
      // bela_play_trick takes the click on the same king-or-queen test, so text and click area
      // agree.
      prompt_write(game, {{41, 485, "    You have 'Bela' (trump K-Q). Bela is an absolute"},
                          {41, 496, "combination - it can always count. You may declare this"},
                          {41, 507, "combination by clicking left mouse button on word 'BELA'"}});
    }
    return;
  }
  case 2:
    // In codes 2 to 5 the even one speaks of the computer; in 13 to 16 the odd one does.
    prompt_write(game, 4, 496,
                 name +
                     " exchanges 7 of trum suit for the original turn-up card of the trump suit.");
    return;
  case 3:
    prompt_write(game, 7, 496,
                 "You exchange 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 4:
    // bela_declare_bela asks for this before it adds the points, and returns to code 1 after its
    // pause.
    prompt_write(game, 34, 496,
                 name + " has a collected bela. He scores 20 points after declaration.");
    return;
  case 5:
    prompt_write(game, 44, 496,
                 "You have a collected bela. You score 20 points after declaration.");
    return;
  case 13:
    prompt_write(game, 54, 496, name + " has a run of 3. It values in 20 points.");
    return;
  case 14:
    prompt_write(game, 54, 496, "You have a run of tree in the same suit: 20 points.");
    return;
  case 15:
    prompt_write(game, 54, 496, name + " has a run of four in the same suit: 50 points.");
    return;
  case 16:
    prompt_write(game, 54, 496, "You have a run of four in the same suit: 50 points.");
    return;
  case 28:
    prompt_write(game, {{54, 485, "  Players decide whether to accept suit of the turn-up"},
                        {54, 496, "as trump for the hand. Your design: either take or pass"},
                        {54, 507, "       turn-up suit by clicking left mouse button."}});
    return;
  case 29:
    prompt_write(game, {{54, 485, "Players didn't accept 1-st trump. They have a free"},
                        {54, 496, "  choice of other trump. Your design: either take"},
                        {54, 507, "   or pass a suit by clicking left mouse button."}});
    return;
  default:
    return;
  }
}
