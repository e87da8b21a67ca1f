// The numbers the help pages of Bela and Terts state are the numbers play counts with: card
// points, meld points, the cards dealt, the game's end and the exchange's last trick.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "bela_terts/bela_internal.h"
#include "bela_terts/terts.h"
#include "help/help.h"
#include "help_page_text.h"
#include "state/codes.h"

namespace {

// The number the page gives right after `phrase` (a regular expression), or -1.
int stated(int game_id, int page, const std::string& phrase) {
  std::smatch m;
  const std::string text = help_page_text(game_id, page);
  if (!std::regex_search(text, m, std::regex(phrase + "[ -]*([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

struct HelpCase {
  int game_id, page;
  const char* phrase;
  int rule;
};

// Trick values: plain 1..8 over 7, 8, 9, J, Q, K, 10, A; trump 9..16 over 7, 8, Q, K, 10, A,
// 9, J.
constexpr int kHelpPlainJ = 4, kHelpPlainQ = 5, kHelpPlainK = 6, kHelpPlain10 = 7, kHelpPlainA = 8;
constexpr int kHelpTrump9 = 15, kHelpTrumpJ = 16;

TEST(BtHelp, NumbersOnTheHelpPagesAreTheRulesNumbers) {
  const HelpCase cases[] = {
      // Bela: the rules page.
      {GAME_BELA, 1, "with", 32},
      {GAME_BELA, 1, "cards, to", kBelaGameEnd + 1},
      {GAME_BELA, 1, "Each player is dealt", kBelaFirstCards},
      {GAME_BELA, 1, "each player receives", kBelaMoreCards},
      {GAME_BELA, 1, "the Bela:", kBelaBelaPoints},
      // Bela: the scoring page.
      {GAME_BELA, 2, "ace", bela_card_points(kHelpPlainA)},
      {GAME_BELA, 2, "ace 11, 10", bela_card_points(kHelpPlain10)},
      {GAME_BELA, 2, "king", bela_card_points(kHelpPlainK)},
      {GAME_BELA, 2, "queen", bela_card_points(kHelpPlainQ)},
      {GAME_BELA, 2, "jack of trump", bela_card_points(kHelpTrumpJ)},
      {GAME_BELA, 2, "other jacks", bela_card_points(kHelpPlainJ)},
      {GAME_BELA, 2, "nine of trump", bela_card_points(kHelpTrump9)},
      {GAME_BELA, 2, "\\(the fifty\\) score", bela_meld_points(11)},
      {GAME_BELA, 2, "\\(the terts\\)", bela_meld_points(1)},
      {GAME_BELA, 2, "two terts in one suit", bela_meld_points(7)},
      {GAME_BELA, 2, "a fifty and a terts in one suit", bela_meld_points(16)},
      {GAME_BELA, 2, "The last trick scores", kBelaLastTrick},
      {GAME_BELA, 2, "the Bela", kBelaBelaPoints},
      // Bela: the bidding page.
      {GAME_BELA, 3, "After", kBelaFirstCards},
      // Terts: the rules page.
      {GAME_TERTS, 1, "a pack of", 32},
      {GAME_TERTS, 1, "removed\\), to", kTertsGameEnd + 1},
      {GAME_TERTS, 1, "Each player is dealt", kTertsDealt},
      {GAME_TERTS, 1, "When the last", 2},
      {GAME_TERTS, 1, "still held after the", kTertsExchangeBy},
      // Terts: the scoring page.
      {GAME_TERTS, 2, "ace", terts_card_points(kHelpPlainA)},
      {GAME_TERTS, 2, "ten", terts_card_points(kHelpPlain10)},
      {GAME_TERTS, 2, "king", terts_card_points(kHelpPlainK)},
      {GAME_TERTS, 2, "queen", terts_card_points(kHelpPlainQ)},
      {GAME_TERTS, 2, "jack of trump", terts_card_points(kHelpTrumpJ)},
      {GAME_TERTS, 2, "other jacks", terts_card_points(kHelpPlainJ)},
      {GAME_TERTS, 2, "nine of trump", terts_card_points(kHelpTrump9)},
      {GAME_TERTS, 2, "four jacks", terts_set_points(0)},
      {GAME_TERTS, 2, "four queens", terts_set_points(1)},
      {GAME_TERTS, 2, "5 to 8 cards in one suit", terts_run_points(21)},
      {GAME_TERTS, 2, "a run of 4 cards in one suit", terts_run_points(11)},
      {GAME_TERTS, 2, "\\(terts\\)", terts_run_points(1)},
      {GAME_TERTS, 2, "two terts in one suit", terts_run_points(7)},
      {GAME_TERTS, 2, "a run of 4 and a terts", terts_run_points(16)},
      {GAME_TERTS, 2, "worth", kTertsBelaPoints},
      {GAME_TERTS, 2, "The last trick scores", kTertsLastTrick},
  };
  for (const HelpCase& c : cases)
    EXPECT_EQ(stated(c.game_id, c.page, c.phrase), c.rule)
        << (c.game_id == GAME_BELA ? "Bela" : "Terts") << " page " << c.page << ": \"" << c.phrase
        << "\"";
  // The rules themselves: a Bela deal holds 152 card points, a Terts deal 140 (the last
  // trick's ten makes 162 and 150); the stock of Terts is gone after trick 7.
  int bela = 0, terts = 0;
  for (int v = 1; v <= 8; ++v) {
    bela += 3 * bela_card_points(v) + bela_card_points(v + 8);
    terts += 3 * terts_card_points(v) + terts_card_points(v + 8);
  }
  EXPECT_EQ(bela + kBelaLastTrick, 162);
  EXPECT_EQ(terts + kTertsLastTrick, 150);
  EXPECT_EQ(2 * kTertsDealt + 14, 32);
}

} // namespace
