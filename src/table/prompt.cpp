// The prompt line of the trick games: one band at the bottom left of the table that tells the
// human what to do next and announces declarations, exchanges and bids.
#include "table/prompt.h"

#include <cctype>
#include <cstring>
#include <string>

#include "state/game_state.h"
#include "table/draw.h"

namespace {

struct Line {
  int x, y;
  const char* text;
};

class Prompt {
public:
  explicit Prompt(GameState& g) : game(g) {}

  void write(int x, int y, const std::string& text) {
    draw_text(game, x, y, text.c_str(), 7, -7, 1);
  }
  template <size_t N> void write(const Line (&lines)[N]) {
    for (const Line& l : lines) write(l.x, l.y, l.text);
  }

  void piquet(int code);
  void bezique(int code, const std::string& name);
  void thousand(int code);
  void bela(int code, const std::string& name);
  void terts(int code, const std::string& name);

private:
  GameState& game;
};

std::string name_of(const char* stored, size_t size) {
  return std::string(stored, strnlen(stored, size));
}

// Thousand shows a name with every letter after the first in lower case.
std::string thousand_name(const char* stored, size_t size) {
  std::string s = name_of(stored, size);
  for (size_t i = 1; i < s.size(); ++i)
    s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
  return s;
}

bool demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

void Prompt::piquet(int code) {
  if (code >= 100 && code <= 999 && code % 100 < 30) {
    const int n = code < 200 ? code - 100 : code - 200;
    const std::string text = "Player exchanges " + std::to_string(n).substr(0, 1) + " cards.";
    if (game.leader == 0)
      write(91, 496, text);
    else if (game.piq_exchange_count[0] < 5)
      write(51, 496, text + " He can look at remained cards.");
    return;
  }
  if (code == 1) {
    if (demo_or_test(game)) return;
    const int s = game.deal_phase + game.advance_flag;
    if (s < 7 && game.deal_phase != 2) {
      if (game.deal_phase < 2) {
        write({{21, 485, "    Capot - a player scores 40 points for 12 won tricks. If capot is"},
               {11, 496,
                "announced before cards exchange, player scores 80 points (opened capot). "}});
      } else if (s == 4 || (s == 3 && game.leader == 0)) {
        write(
            {{18, 485, "You must exchange at least one card. If either player exchanges fewer"},
             {11, 496, "than the maximum allowed they must announce this before picking up cards."},
             {21, 507, "Choose cards number by clicking mouse button on corresponding digit."}});
      } else {
        write({{16, 485, "Now you can exchange cards to improve the hand, collect longest"},
               {11, 496, "run of consecutive cards, best set of cards of the same rank and most"},
               {14, 507, "cards in one suit. Click mouse button on chosen for exchange cards."}});
      }
    } else if (game.leader != 0 &&
               (game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER) && s == 11) {
      write({{11, 485, "If you suppose that opponent will win set of cards of the same"},
             {11, 496, "rank, click button 'refuse of set'. If you suppose that opponent"},
             {11, 507, " will win run of consecutive cards click button 'refuse of run'."}});
    } else {
      write(91, 489, "Play a card face up.");
    }
  } else if (code == 3) {
    write({{41, 496, "Players have runs of consecutive cards in one suit"},
           {41, 507, "of equal length. In this case neither player scores."}});
  } else if (code == 4 && game.trick_no > 1) {
    draw_picture(game, 58, 396, 46, 0);
    static const Line kPayment[] = {
        {441, 85, "The winner is the player who has a higher"},
        {441, 107, "  score at the end of partie. If the loser"},
        {441, 129, " has scored at least 100 points, he pays"},
        {449, 151, " the winner the difference between the"},
        {449, 173, "players' scores plus 100. Otherwise the"},
        {449, 195, " loser pays the winner the SUM of the"},
        {449, 217, "    players' scores plus 100 points."},
    };
    for (const Line& l : kPayment) draw_text(game, l.x, l.y, l.text, 5, -1, 2);
  }
}

void Prompt::bezique(int code, const std::string& name) {
  switch (code) {
  case 1:
    if (demo_or_test(game)) return;
    if (game.meld_rows == 0 && game.seven_exchange == 0) {
      write(91, 489, "Play a card face up.");
    } else if (game.meld_rows != 0) {
      write({{1, 489, "You have a combination. Click mouse button on panel to declare."},
             {1, 500, "  To refuse of declaration click mouse button on word 'pass'."}});
    } else if (game.seven_exchange > 0) {
      write({{1, 489, "Play a card face up. You have trump 7. You can announce the 7 and score"},
             {1, 500, "   10 points as a bonus by clicking mouse button on panel of exchange."}});
    }
    return;
  case 2:
    write(11, 489,
          name + (game.seven_state == 0
                      ? " exchanges 7 of trump for the original turn-up card of trump suit."
                      : " has 7 of trump. He announces it and scores 10 points as a bonus."));
    return;
  case 3:
    write(1, 489,
          game.seven_state == 0
              ? "You exchange 7 of trump for the original turn-up card of the trump suit."
              : "You have 7 of trump. You may announce it and score 10 points as a bonus.");
    return;
  case 6:
    write(41, 489, name + " announces bezique. It values in 40 points.");
    return;
  case 7:
    write(41, 489, "You announce bezique. It values in 40 points.");
    return;
  case 9:
    write(11, 489, "You have a trump marriage. You score 40 points after declaration.");
    return;
  case 10:
    write(11, 489, name + " has a trump marriage. He scores 40 points after announcement.");
    return;
  case 11:
    write(11, 489, "You have a simple marriage. You score 20 points after declaration.");
    return;
  case 12:
    write(11, 489, name + " has a simple marriage. He scores 20 poins after declaration.");
    return;
  case 13:
    write(1, 489, name + " has run of 5 consecutive cards (kvinta). It values in 100 points.");
    return;
  case 14:
    write(1, 489, "You have run of 5 consecutive cards (kvinta). It values in 100 points.");
    return;
  case 70:
    write(41, 489, "Player announces double bezique. It values in 500 points.");
    return;
  default:
    break;
  }
  static const char* const kFours[4] = {
      " 4 jacks. It values in 40 points.", " 4 queens. It values in 60 points.",
      " 4 kings. It values in 80 points.", " 4 aces. It values in 100 points."};
  if (code >= 41 && code <= 44) write(41, 489, std::string("You have") + kFours[code - 41]);
  if (code >= 51 && code <= 54) write(41, 489, name + " has" + kFours[code - 51]);
}

void Prompt::thousand(int code) {
  const std::string n1 = thousand_name(game.opponent_name, sizeof game.opponent_name);
  const std::string n2 = thousand_name(game.opponent_name2, sizeof game.opponent_name2);
  static const char* const kWeakTail[2] = {
      "cards, he may distribute equally: no minus points, but his bet points",
      "are counted to his opponents (distributed equally among opponents)"};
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
    if (demo_or_test(game)) return;
    bool marriage = false;
    for (int s = 0; s < 4; ++s) marriage = marriage || game.suit_codes[2][s] > 29;
    if (game.leader == 2 && game.deal_phase == 7 && marriage)
      write({{41, 494, "Play a card face up. You can declare your marriage"},
             {41, 505, "         by clicking mouse button on the king."}});
    else
      write(41, 494, "                                  Play a card face up.");
    return;
  }
  case 2:
    write(51, 494, n1 + " must bet 100 points. " + "You can rise bet on 5 points.");
    write(51, 505, "         Next player can rise bet on 5 points more.");
    return;
  case 3:
    write(51, 494, "You must bet 100 points. " + n2 + " can rise bet on 5 points.");
    write(51, 505, "        Next player can rise bet on 5 points more.");
    return;
  case 4:
    write(51, 494, n2 + " must bet 100 points.  " + n1 + " can rise bet on 5 points.");
    write(51, 505, "        Then You can rise bet on 5 points more.");
    return;
  case 5:
    write({{12, 494, "Last 3 cards are turned over for all players to see by bet "},
           {11, 505, "chooser. He takes these cards and distributes 2 less useful "},
           {25, 516, "cards to opponents to equalize number of cards."}});
    return;
  case 6:
    write(41, 494, n2 + " tries to score  " + std::to_string(game.contracts[0]) + " points");
    return;
  case 7:
    write(41, 494, n1 + " tries to score  " + std::to_string(game.contracts[1]) + " points ");
    return;
  case 8:
    write(41, 494, "You try to score  " + std::to_string(game.contracts[2]) + " points ");
    return;
  case 9:
    write({{31, 494, " You have to distribute 2 less useful cards to opponents to equalize"},
           {31, 505, "       number of cards. Click left mouse button on chosen card."}});
    return;
  case 11:
    write(41, 499, "      You can rise obligatory number of points.");
    return;
  case 20:
    write(11, 499, n2 + " declares marriage  " + suit_phrase() + "are the trump. ");
    return;
  case 30:
    write(11, 499, n1 + " declares marriage  " + suit_phrase() + "are the trump. ");
    return;
  case 40:
    write(11, 499, "  You declare marriage" + suit_phrase() + "are the trump. ");
    return;
  case 91:
  case 92:
    write(4, 494,
          (code == 91 ? n2 : n1) + " took too weak cards. Should the bet chooser took too weak");
    write(1, 505, kWeakTail[0]);
    write(4, 516, kWeakTail[1]);
    return;
  case 93:
    write(8, 494, "You took too weak cards. Should the bet chooser took too weak");
    write(1, 505, kWeakTail[0]);
    write(4, 516, kWeakTail[1]);
    return;
  default:
    return;
  }
}

void Prompt::bela(int code, const std::string& name) {
  switch (code) {
  case 1: {
    if (demo_or_test(game)) return;
    const bool quiet = game.meld_rows == 0 && game.seven_exchange == 0;
    if (game.bela_bela_pending == 0 && (game.deal_phase == 8 || quiet))
      write(41, 494, "       Play a card face up.");
    const int trump = game.trump_suit;
    const bool holds_bela = trump >= 0 && trump < 4 && game.suit_codes[1][trump] % 100 > 9;
    if (game.meld_rows != 0 && game.deal_phase != 8) {
      write(
          {{1, 485, "Combinations held in hand at the start of play are worth: Run of four in the"},
           {1, 496, "same suit: 50. Run of 3 in the same suit: 20. You may declare a combination"},
           {1, 507, "     by clicking left mouse button or refuse of declaration (word 'DROP')."}});
    } else if (game.seven_exchange != 0 && game.deal_phase != 8) {
      write({{1, 484, "  If the turn-up suit has been accepted as trump, player holding the"},
             {1, 494, "   Seven of that trump suit may exchange it for the original turn-up. "},
             {1, 504, "        No exchange is allowed if a different suit becomes trump."},
             {1, 514, "          Choose whether you exchange your 7 by clicking mouse."}});
    } else if (game.bela_bela_pending > 0 && (quiet || game.trick_no > 0) && holds_bela) {
      write({{41, 485, "    You have 'Bela' (trump K-Q). Bela is an absolute"},
             {41, 496, "combination - it can always count. You may declare this"},
             {41, 507, "combination by clicking left mouse button on word 'BELA'"}});
    }
    return;
  }
  case 2:
    write(4, 496,
          name + " exchanges 7 of trum suit for the original turn-up card of the trump suit.");
    return;
  case 3:
    write(7, 496, "You exchange 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 4:
    write(34, 496, name + " has a collected bela. He scores 20 points after declaration.");
    return;
  case 5:
    write(44, 496, "You have a collected bela. You score 20 points after declaration.");
    return;
  case 13:
    write(54, 496, name + " has a run of 3. It values in 20 points.");
    return;
  case 14:
    write(54, 496, "You have a run of tree in the same suit: 20 points.");
    return;
  case 15:
    write(54, 496, name + " has a run of four in the same suit: 50 points.");
    return;
  case 16:
    write(54, 496, "You have a run of four in the same suit: 50 points.");
    return;
  case 28:
    write({{54, 485, "  Players decide whether to accept suit of the turn-up"},
           {54, 496, "as trump for the hand. Your design: either take or pass"},
           {54, 507, "       turn-up suit by clicking left mouse button."}});
    return;
  case 29:
    write({{54, 485, "Players didn't accept 1-st trump. They have a free"},
           {54, 496, "  choice of other trump. Your design: either take"},
           {54, 507, "   or pass a suit by clicking left mouse button."}});
    return;
  default:
    return;
  }
}

void Prompt::terts(int code, const std::string& subject) {
  const bool you = subject.compare(0, 3, "You") == 0;
  switch (code) {
  case 1:
    if (demo_or_test(game)) return;
    if (game.meld_rows == 0 && game.seven_exchange == 0 && game.terts_bela_pending == 0 &&
        game.terts_set_pending == 0) {
      write(91, 494, "Play a card face up.");
    } else if (game.meld_rows != 0) {
      write({{1, 485,
              "Combinations held in hand are worth: run of 8,7,6,5: 100; run of 4 in the same"},
             {1, 496,
              "suit: 50; run of 3 in the same suit: 20. A set of Kings, Queens, Aces: 100. Set"},
             {1, 507,
              "of Jacks: 200. You may declare a combination by clicking left mouse button."}});
    } else if (game.seven_exchange == 0 && game.terts_bela_pending > 0) {
      write({{41, 496, "You have a 'Bela'. (trump K-Q). 'Bela' worth 20 points. You may"},
             {41, 507, "declare this combination by clicking mouse button on word 'BELA'."}});
    } else if (game.seven_exchange == 0 && game.terts_bela_pending == 0 &&
               game.terts_set_pending > 0) {
      write({{21, 496, "You have a set of cards of the same rank. You may score 100 points for"},
             {21, 507, "    declaration of a set by clicking mouse button on set kind panel."}});
    }
    return;
  case 2:
    write(1, 496,
          subject + " exchanges 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 3:
    write(1, 496, "You exchange 7 of trump for the original turn-up card of the trump suit.");
    return;
  case 4:
    write(51, 496, subject + " has a collected 'Bela'");
    return;
  case 5:
    write(51, 496, "You have a collected 'Bela'. 'Bela' worth 20 points.");
    return;
  case 13:
    write(51, 496, subject + (you ? " have" : " has") + " a terts. Terts values in 20 points.");
    return;
  case 14:
  case 15:
  case 16:
  case 17:
  case 18:
    write(21, 496,
          subject + (you ? " have" : " has") + " a run of " + std::to_string(code - 10) +
              " consecutive cards in one suit (worth " + (code == 14 ? "50" : "100") + " points).");
    return;
  default:
    break;
  }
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
    if (t.code == code) write(51, 496, t.text);
}

} // namespace

void write_prompt(GameState& game, int code) {
  if (game.game_id == GAME_THOUSAND)
    erase_rect(game, 493, 530, 1, 328);
  else
    erase_rect(game, 483, 530, 1, 319);

  std::string terts_subject;
  if (game.game_id == GAME_TERTS) {
    if (code > 1000) {
      terts_subject = "You";
      code -= 1000;
    } else {
      terts_subject = name_of(game.opponent_name, sizeof game.opponent_name);
    }
  }

  Prompt prompt(game);
  if (code == 1 && demo_or_test(game)) {
    prompt.write(41, 505, "Computer plays instead you. Watch tacticks. Learn the Game.");
    prompt.write(41, 516, "       Click mouse button to continue the game.");
  }

  switch (game.game_id) {
  case GAME_PIQUET:
    prompt.piquet(code);
    break;
  case GAME_BEZIQUE:
    prompt.bezique(code, name_of(game.opponent_name, sizeof game.opponent_name));
    break;
  case GAME_THOUSAND:
    prompt.thousand(code);
    break;
  case GAME_BELA:
    prompt.bela(code, name_of(game.bela_opponent, sizeof game.bela_opponent));
    break;
  case GAME_TERTS:
    prompt.terts(code, terts_subject);
    break;
  default:
    break;
  }
}
