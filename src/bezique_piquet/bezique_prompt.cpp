// Bezique's messages on the prompt line.
#include "bezique_piquet/bezique.h"

#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

// Turns a numeric message code into the text on Bezique's prompt line. Code 1 asks for whatever
// fits the moment: bez_phase_message picks it from the play mode, the declaration menu and the
// seven offer, and bezique_prompt stores the answer in prompt_code before writing it. Every other
// code goes straight to its text and leaves prompt_code as it was. The save code shares the
// picker, for older files that carry no message, and the validity test, for the code a game holds.
int bez_phase_message(const GameState& game) {
  if (prompt_demo_or_test(game)) return kBezMsgDemoNotice;
  if (game.bez_meld_menu_open != 0) return kBezMsgMenu;
  // Exchange offers run from 1 to 8 and announcements from 10 to 80, so one comparison with 10
  // separates them: 3 gives the exchange text, 30 the announcement.
  if (game.bez_seven_offer > 0)
    return game.bez_seven_offer < 10 ? kBezMsgSevenExchange : kBezMsgSeven;
  return kBezMsgPlay;
}

// Tells whether a code may stand in prompt_code. Code 1 is refused because it is a request, which
// bezique_prompt replaces with a concrete message before storing it.
bool bez_prompt_code_valid(int code) {
  return code == 0 || (code >= 2 && code <= kBezMsgDoubleMarriage + 3) ||
         (code >= 41 && code <= 44) || (code >= 51 && code <= 54) || code == 70;
}

void bezique_prompt(GameState& game, int code) {
  // The line keeps the message itself, so that a repaint writes again what was shown.
  if (code == 1) {
    code = bez_phase_message(game);
    game.prompt_code = code;
  }
  const std::string name = stored_name(game.opponent_name, sizeof game.opponent_name);
  switch (code) {
  case kBezMsgDemoNotice:
    prompt_demo_notice(game, 1);
    return;
  case kBezMsgPlay:
    prompt_write(game, 91, 489, "Play a card face up.");
    return;
  case kBezMsgMenu:
    prompt_write(game, {{1, 489, "You have a combination. Click mouse button on panel to declare."},
                        {1, 500, "  To refuse of declaration click mouse button on word 'pass'."}});
    return;
  case kBezMsgSevenExchange:
    // The panel pays 20 for the exchange of the first seven, 10 for announcing the other.
    prompt_write(
        game, {{1, 489, "Play a card face up. You have trump 7. You can exchange the 7 and score"},
               {1, 500, "   20 points as a bonus by clicking mouse button on panel of exchange."}});
    return;
  case kBezMsgSeven:
    prompt_write(
        game, {{1, 489, "Play a card face up. You have trump 7. You can announce the 7 and score"},
               {1, 500, "   10 points as a bonus by clicking mouse button on panel of exchange."}});
    return;
  case 2:
    // The wording depends on bez_turnup_seven at the moment of the call: -1 means no seven of
    // trumps has been used, so this one is exchanged; at 3 the text becomes the announcement.
    // Updating the field before the call changes the message.
    prompt_write(game, 11, 489,
                 name +
                     (game.bez_turnup_seven < 0
                          ? " exchanges 7 of trump for the original turn-up card of trump suit."
                          : " has 7 of trump. He announces it and scores 10 points as a bonus."));
    return;
  case 3:
    prompt_write(game, 1, 489,
                 game.bez_turnup_seven < 0
                     ? "You exchange 7 of trump for the original turn-up card of the trump suit."
                     : "You have 7 of trump. You may announce it and score 10 points as a bonus.");
    return;
  case 6:
    prompt_write(game, 41, 489, name + " announces bezique. It values in 40 points.");
    return;
  case 7:
    prompt_write(game, 41, 489, "You announce bezique. It values in 40 points.");
    return;
  case 9:
    prompt_write(game, 11, 489,
                 "You have a trump marriage. You score 40 points after declaration.");
    return;
  case 10:
    prompt_write(game, 11, 489,
                 name + " has a trump marriage. He scores 40 points after announcement.");
    return;
  case 11:
    prompt_write(game, 11, 489,
                 "You have a simple marriage. You score 20 points after declaration.");
    return;
  case 12:
    prompt_write(game, 11, 489,
                 name + " has a simple marriage. He scores 20 poins after declaration.");
    return;
  case 13:
    prompt_write(game, 1, 489,
                 name + " has run of 5 consecutive cards (kvinta). It values in 100 points.");
    return;
  case 14:
    prompt_write(game, 1, 489,
                 "You have run of 5 consecutive cards (kvinta). It values in 100 points.");
    return;
  case kBezMsgKvintaTrumps:
  case kBezMsgKvintaTrumps + 1: {
    // The points come from bez_meld_value, so this text follows the scoring, while the plain
    // kvinta messages above have their 100 written in and must be edited by hand.
    const std::string worth = "run of 5 consecutive cards (kvinta). It values in " +
                              std::to_string(bez_meld_value(0, true)) + " points.";
    prompt_write(game, 1, 489,
                 code == kBezMsgKvintaTrumps ? name + " has " + worth : "You have " + worth);
    return;
  }
  case kBezMsgDoubleMarriage:
  case kBezMsgDoubleMarriage + 1:
  case kBezMsgDoubleMarriage + 2:
  case kBezMsgDoubleMarriage + 3: {
    // The first two codes are the trump marriages, the last two the plain ones. The speaker comes
    // from the parity of the code itself, not of its offset, so moving kBezMsgDoubleMarriage by an
    // odd number would swap the two sides.
    const bool trumps = code < kBezMsgDoubleMarriage + 2, computer = code % 2 == 1;
    const std::string kind = trumps ? "double trump marriage" : "double marriage";
    const std::string points = std::to_string(bez_meld_value(2, trumps));
    prompt_write(
        game, 11, 489,
        computer ? name + " has a " + kind + ". He scores " + points + " points after announcement."
                 : "You have a " + kind + ". You score " + points + " points after declaration.");
    return;
  }
  case 70:
    prompt_write(game, 41, 489, "Player announces double bezique. It values in 500 points.");
    return;
  // The four-of-a-kind codes have no case and are handled below; any other code left over writes
  // nothing.
  default:
    break;
  }
  static const char* const kFours[4] = {
      " 4 jacks. It values in 40 points.", " 4 queens. It values in 60 points.",
      " 4 kings. It values in 80 points.", " 4 aces. It values in 100 points."};
  // The last digit selects the rank, the tens the side: 43 takes entry 2 and reads "You have 4
  // kings", 53 says the same of the opponent. The entries begin with a blank because they are
  // joined to a verb.
  if (code >= 41 && code <= 44)
    prompt_write(game, 41, 489, std::string("You have") + kFours[code - 41]);
  if (code >= 51 && code <= 54) prompt_write(game, 41, 489, name + " has" + kFours[code - 51]);
}
