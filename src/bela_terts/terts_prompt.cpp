// Terts's messages on the prompt line.
#include "bela_terts/terts.h"

#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

// Turns a message code into one text on the prompt line. The code is first paired with a subject,
// the human or the opponent's name, and a switch then picks the wording. Code 1 reads the open
// meld offers from the game to choose its help text, and the set codes come from a table at the
// end. A code with no match adds no text here.
void terts_prompt(GameState& game, int code) {
  // Codes above 1000 announce the human's own combinations.
  std::string subject;
  // Code 1013 becomes 13 with the subject You, so one case serves both sides.
  if (code > 1000) {
    subject = "You";
    code -= 1000;
  } else {
    subject = stored_name(game.opponent_name, sizeof game.opponent_name);
  }
  prompt_demo_notice(game, code);
  // Comparing from position 0 is valid even when the name is empty.
  const bool you = subject.compare(0, 3, "You") == 0;
  switch (code) {
  case 1:
    if (prompt_demo_or_test(game)) return;
    // The exchange button explains itself: while it is up the line still says what to do.
    if (game.meld_rows == 0 && game.terts_bela_offer == 0 && game.terts_quartet_offer <= 0) {
      prompt_write(game, 91, 494, "Play a card face up.");
    } else if (game.meld_rows != 0) {
      // The list outranks the Bela offer, which outranks the set offer, so with several open the
      // line explains one of them.
      prompt_write(
          game,
          {{1, 485,
            "Combinations held in hand are worth: run of 8,7,6,5: 100; run of 4 in the same"},
           {1, 496,
            "suit: 50; run of 3 in the same suit: 20. A set of Kings, Queens, Aces: 100. Set"},
           {1, 507,
            "of Jacks: 200. You may declare a combination by clicking left mouse button."}});
    } else if (game.terts_bela_offer > 0) {
      prompt_write(
          game, {{41, 496, "You have a 'Bela'. (trump K-Q). 'Bela' worth 20 points. You may"},
                 {41, 507, "declare this combination by clicking mouse button on word 'BELA'."}});
    } else if (game.terts_quartet_offer > 0) {
      prompt_write(
          game,
          {{21, 496, "You have a set of cards of the same rank. You may score 100 points for"},
           {21, 507, "    declaration of a set by clicking mouse button on set kind panel."}});
    }
    return;
  case 2:
    prompt_write(game, 1, 496,
                 subject +
                     " exchanges 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 3:
    prompt_write(game, 1, 496,
                 "You exchange 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 4:
    prompt_write(game, 51, 496, subject + " has a collected 'Bela'");
    return;
  case 5:
    prompt_write(game, 51, 496, "You have a collected 'Bela'. 'Bela' worth 20 points.");
    return;
  case 13:
    prompt_write(game, 51, 496,
                 subject + (you ? " have" : " has") + " a terts. Terts values in 20 points.");
    return;
  case 14:
  case 15:
  case 16:
  case 17:
  case 18:
    // The run's length is the code less 10: 14 gives 4 cards and 50 points, 15 to 18 give 5 to 8
    // cards and 100 points.
    prompt_write(game, 21, 496,
                 subject + (you ? " have" : " has") + " a run of " + std::to_string(code - 10) +
                     " consecutive cards in one suit (worth " + (code == 14 ? "50" : "100") +
                     " points).");
    return;
  default:
    break;
  }
  // Codes 20 to 50 address the human and 60 to 90 name Player, so the subject built above plays no
  // part here.
  struct SetText {
    int code;
    const char* text;
  };
  static const SetText kSets[] = {
      {20, "You have 4 jacks. Set of jacks worth 200 points."},
      {30, "You have 4 queens. Set of queens worth 100 points."},
      {40, "You have 4 kings. Set of kings worth 100 points."},
      {50, "You have 4 asec. Set of aces worth 100 points."},
      {60, "Player has 4 jacks. Set of jacks worth 200 points."},
      {70, "Player has 4 queens. Set of queens worth 100 points."},
      {80, "Player has 4 kings. Set of kings worth 100 points."},
      {90, "Player has 4 aces. Set of aces worth 100 points."},
  };
  for (const SetText& t : kSets)
    if (t.code == code) prompt_write(game, 51, 496, t.text);
}
