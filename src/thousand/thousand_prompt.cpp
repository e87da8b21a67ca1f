// Thousand's messages on the prompt line.
#include "thousand/thousand.h"

#include <cctype>
#include <string>

#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"

namespace {

// Thousand shows a name with every letter after the first in lower case.
std::string thousand_name(const char* stored, size_t size) {
  // The loop starts at 1, so the first letter keeps its case and an empty name passes through
  // untouched. The cast to unsigned char matters because std::tolower is undefined for negative
  // values other than EOF, which a plain char can hold.
  std::string s = stored_name(stored, size);
  for (size_t i = 1; i < s.size(); ++i)
    s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
  return s;
}

} // namespace

// Chooses the text by `code`. Where three codes differ only in the player they speak of, they
// follow the player numbers: 6, 7, 8, then 20, 30, 40, then 91, 92, 93 stand for players 0, 1, 2.
void thousand_prompt(GameState& game, int code) {
  // Runs ahead of the switch, so even a code that has no text below reaches it.
  prompt_demo_notice(game, code);
  // The names run against the player numbers: `opponent_name` belongs to player 1 and
  // `opponent_name2` to player 0, as the contracts under codes 6 and 7 show.
  const std::string n1 = thousand_name(game.opponent_name, sizeof game.opponent_name);
  const std::string n2 = thousand_name(game.opponent_name2, sizeof game.opponent_name2);
  // Second and third lines shared by codes 91 to 93; they finish the sentence that each first line
  // breaks off.
  static const char* const kWeakTail[2] = {
      "cards, he may distribute equally: no minus points, but his bet points",
      "are counted to his opponents (distributed equally among opponents)"};
  // Reads the trump when called, so `trump_suit` must already hold the declared suit. Hearts is
  // the default branch: 3 lands there, and so does any value outside 0 to 2.
  auto suit_phrase = [&]() -> std::string {
    switch (game.trump_suit) {
    case 0:
      return " of spades.  Now spades ";
    case 1:
      return "  of clubs.   Now clubs ";
    case 2:
      return "of diamonds. Now diamonds";
    default:
      return " of hearts.  Now hearts ";
    }
  };
  switch (code) {
  case 1: {
    if (prompt_demo_or_test(game)) return;
    bool marriage = false;
    // Stops at 4 because only the first half of the human's row holds low codes; elements 4 to 7
    // are count codes on another scale.
    for (int s = 0; s < 4; ++s) marriage = marriage || game.thou_suit_codes[2][s] > 29;
    // The marriage hint needs all three conditions; when one fails, the plain request appears.
    if (game.leader == 2 && game.deal_phase == 7 && marriage)
      prompt_write(game, {{41, 494, "Play a card face up. You can declare your marriage"},
                          {41, 505, "         by clicking mouse button on the king."}});
    else
      prompt_write(game, 41, 494, "                                  Play a card face up.");
    return;
  }
  case 2:
    prompt_write(game, 51, 494, n1 + " must bet 100 points. " + "You can rise bet on 5 points.");
    prompt_write(game, 51, 505, "         Next player can rise bet on 5 points more.");
    return;
  case 3:
    prompt_write(game, 51, 494, "You must bet 100 points. " + n2 + " can rise bet on 5 points.");
    prompt_write(game, 51, 505, "        Next player can rise bet on 5 points more.");
    return;
  case 4:
    prompt_write(game, 51, 494, n2 + " must bet 100 points.  " + n1 + " can rise bet on 5 points.");
    prompt_write(game, 51, 505, "        Then You can rise bet on 5 points more.");
    return;
  case 5:
    prompt_write(game, {{12, 494, "Last 3 cards are turned over for all players to see by bet "},
                        {11, 505, "chooser. He takes these cards and distributes 2 less useful "},
                        {25, 516, "cards to opponents to equalize number of cards."}});
    return;
  case 6:
    // Only the declarer has a nonzero contract, so the code must match him: with contracts {0,
    // 120, 0}, code 7 shows 120 while code 6 would show 0.
    prompt_write(game, 41, 494,
                 n2 + " tries to score  " + std::to_string(game.contracts[0]) + " points");
    return;
  case 7:
    prompt_write(game, 41, 494,
                 n1 + " tries to score  " + std::to_string(game.contracts[1]) + " points ");
    return;
  case 8:
    prompt_write(game, 41, 494,
                 "You try to score  " + std::to_string(game.contracts[2]) + " points ");
    return;
  case 9:
    prompt_write(game,
                 {{31, 494, " You have to distribute 2 less useful cards to opponents to equalize"},
                  {31, 505, "       number of cards. Click left mouse button on chosen card."}});
    return;
  case 11:
    prompt_write(game, 41, 499, "      You can rise obligatory number of points.");
    return;
  case 20:
    prompt_write(game, 11, 499, n2 + " declares marriage  " + suit_phrase() + "are the trump. ");
    return;
  case 30:
    prompt_write(game, 11, 499, n1 + " declares marriage  " + suit_phrase() + "are the trump. ");
    return;
  case 40:
    prompt_write(game, 11, 499, "  You declare marriage" + suit_phrase() + "are the trump. ");
    return;
  case 91:
  case 92:
    prompt_write(game, 4, 494,
                 (code == 91 ? n2 : n1) +
                     " took too weak cards. Should the bet chooser took too weak");
    prompt_write(game, 1, 505, kWeakTail[0]);
    prompt_write(game, 4, 516, kWeakTail[1]);
    return;
  case 93:
    prompt_write(game, 8, 494, "You took too weak cards. Should the bet chooser took too weak");
    prompt_write(game, 1, 505, kWeakTail[0]);
    prompt_write(game, 4, 516, kWeakTail[1]);
    return;
  default:
    return;
  }
}
