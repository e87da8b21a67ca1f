// The figures the help pages of Bezique and Piquet state, against the figures play scores: a
// page and the game cannot drift apart again.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "bezique_piquet/bezique.h"
#include "bezique_piquet/piquet.h"
#include "help/help.h"
#include "help_page_text.h"
#include "state/codes.h"
#include "state/game_state.h"

namespace {

// One sentence of a help page tied to the code that yields its numbers. The vector from play must
// hold one value for each capture group of the pattern, in the order the sentence names them,
// because the test compares the two lists whole.
struct Figure {
  int game_id, page;
  // Brackets that belong to the page's wording are escaped. An unescaped pair would become another
  // group, and its text would go through std::stoi as if it were a figure.
  const char* pattern; // the figures are its groups
  // Called by the test for each row, not while the table is built.
  std::function<std::vector<int>()> play;
};

// Asks the game's own scoring about one card. The pictures setting goes into a fresh state before
// the call, so no call sees the setting of another.
int bez_points(int trick_value, int pictures) {
  GameState g;
  g.bez_score_jqk = pictures;
  return bez_card_points(g, trick_value);
}

// The deal as the human elder meets it in True game: his hand, and the talon cards he may
// exchange.
std::vector<int> piquet_deal() {
  GameState g;
  g.game_id = GAME_PIQUET;
  g.play_mode = MODE_TRUE;
  g.deal_no = 0;
  g.trump_suit = 12;
  // An ordered deck holds each card from 1 to 32 once and keeps the deal the same on each run.
  for (int i = 0; i < 32; ++i) g.piq_shuffle_deck[i] = i + 1;
  piq_deal(g);
  int held = 0;
  // Side 1 is the human. His hand is kept by suit, so its size is the sum over the four suits.
  for (int s = 0; s < 4; ++s) held += piq_count_cards(g.suit_codes[1][4 + s]);
  const int elder_part = piq_count_buttons(g);
  // Only the elder's share is measured. The younger's is what remains of the 8 talon cards: a
  // share of 5 would leave 3.
  return {held, elder_part, 8 - elder_part};
}

// The deals after which a partie ends: with unequal totals, and when tied.
std::vector<int> partie_deals() {
  std::vector<int> unequal, tied;
  // d counts from 0 while the page counts deals from 1, hence d + 1. The loop runs past the first
  // end because the result needs a second entry in unequal; at() throws if a list is too short.
  for (int d = 0; d < 12; ++d) {
    if (piq_partie_over(d, 10, 0)) unequal.push_back(d + 1);
    if (piq_partie_over(d, 10, 10)) tied.push_back(d + 1);
  }
  // The first end, where a tie plays on, where a tie plays on again, where a tie ends it.
  return {unequal.at(0), unequal.at(0), unequal.at(1), tied.at(0)};
}

// Finds the rule by probing piq_payment with a fixed winner's score and a rising loser's score, so
// the threshold isn't repeated here.
std::vector<int> payment_rule() {
  const int w = 500;
  // Takes a loser with 10 points to be below the threshold, where the sum is paid. A payment of
  // 610 would give 610 - 500 - 10 = 100.
  const int sum_plus = piq_payment(w, 10) - w - 10;
  // Climbs until the sum rule first fails; that score is the threshold. The loop ends only because
  // the rule changes at some score.
  int from = 0;
  while (piq_payment(w, from) == w + from + sum_plus) ++from;
  // At the threshold the difference is paid, so its extra is what exceeds w - from. The order is
  // that of the sentence: threshold, extra on the difference, extra on the sum.
  return {from, piq_payment(w, from) - (w - from), sum_plus};
}

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<Figure>& figures() {
  static const std::vector<Figure> all = {
      // Piquet: the rules.
      {GAME_PIQUET, 1,
       R"(Each player receives (\d+) cards\. The other 8 cards are the talon: (\d+) for the elder hand, who leads to the first trick, and (\d+) for the younger hand)",
       piquet_deal},
      {GAME_PIQUET, 1, R"(The elder exchanges (\d+) to (\d+) cards)",
       [] {
         // The lower limit is written here; only the upper one comes from the deal.
         return std::vector<int>{1, piquet_deal()[1]};
       }},
      // Piquet: the scoring.
      {GAME_PIQUET, 2, R"(The elder scores (\d+) point for his lead)",
       [] { return std::vector<int>{kPiqLeadPoints}; }},
      {GAME_PIQUET, 2,
       R"(A trick you win on your own lead scores (\d+), on the opponent's lead (\d+)\. The last trick scores (\d+) on your own lead, (\d+) on the opponent's lead)",
       [] {
         // A trick on the opponent's lead is worth two single trick points, and the last trick
         // gains one more when the opponent led it.
         return std::vector<int>{kPiqTrickPoints, 2 * kPiqTrickPoints, kPiqLastTrickPoints,
                                 kPiqLastTrickPoints + kPiqTrickPoints};
       }},
      {GAME_PIQUET, 2, R"(more tricks than the opponent scores (\d+) \(the cards\))",
       [] { return std::vector<int>{kPiqCardsPoints}; }},
      {GAME_PIQUET, 2,
       R"(Capot \(all (\d+) tricks\) scores (\d+) in place of the (\d+), or (\d+) when it was announced before the exchange \(opened capot\)\. An opened capot that fails gives the opponent (\d+)\.)",
       [] {
         return std::vector<int>{12, kPiqCapotPoints, kPiqCardsPoints, kPiqOpenedCapotPoints,
                                 kPiqLostCapotPoints};
       }},
      {GAME_PIQUET, 2,
       R"(Repique: reaching (\d+) points in declarations before the opponent scores anything brings (\d+) points more)",
       [] {
         return std::vector<int>{kPiqRepiqueFrom, kPiqRepiquePoints};
       }},
      {GAME_PIQUET, 2,
       R"(Pique: reaching (\d+) points in declarations and play before the opponent scores anything brings (\d+) points more)",
       [] {
         return std::vector<int>{kPiqPiqueFrom, kPiqPiquePoints};
       }},
      {GAME_PIQUET, 2, R"(Carte blanche \(a hand without king, queen or jack\) scores (\d+)\.)",
       [] { return std::vector<int>{kPiqCarteBlanchePoints}; }},
      {GAME_PIQUET, 2,
       R"(A partie is (\d+) deals\. When the scores are tied after (\d+) deals, two more deals are played, and two more again after a tie at (\d+) deals\. A partie tied after (\d+) deals is the computer's)",
       partie_deals},
      {GAME_PIQUET, 2,
       R"(If the loser has scored (\d+) points or more, he pays the difference of the scores plus (\d+); otherwise he pays the sum of the scores plus (\d+)\.)",
       payment_rule},
      // Piquet: the declarations.
      {GAME_PIQUET, 3,
       R"(A sequence of (\d+) cards scores (\d+), of (\d+) cards (\d+), of (\d+) cards (\d+), of (\d+) cards (\d+), of (\d+) cards (\d+) and of (\d+) cards (\d+)\.)",
       [] {
         // Gives pairs of length and points, starting with 3 and kPiqSequencePoints[3]. The array
         // is indexed by the length itself, so it must reach index 8.
         std::vector<int> v;
         for (int n = 3; n <= 8; ++n) {
           v.push_back(n);
           v.push_back(kPiqSequencePoints[n]);
         }
         return v;
       }},
      {GAME_PIQUET, 3, R"(Three of a rank score (\d+), four of a rank (\d+)\.)",
       [] {
         return std::vector<int>{kPiqTrioPoints, kPiqQuatorzePoints};
       }},
      {GAME_PIQUET, 3, R"(all stand in winning combinations scores (\d+) more)",
       [] { return std::vector<int>{kPiqAllCombinedPoints}; }},
      // Bezique: the rules.
      {GAME_BEZIQUE, 1,
       R"(The first player to pass (\d+) points wins the game; a deal ends after its last trick or as soon as a player passes (\d+)\.)",
       [] {
         return std::vector<int>{kBezGameTarget, kBezGameTarget};
       }},
      {GAME_BEZIQUE, 1, R"(There is no announcement before you have won (\d+) tricks)",
       [] { return std::vector<int>{kBezTricksBeforeDeclaring}; }},
      // Bezique: the scoring. Trick values: ace 8, ten 7, king 6, queen 5, jack 4, nine 3.
      {GAME_BEZIQUE, 2,
       R"(Card points won in tricks: ace (\d+), 10 (\d+), the other cards nothing\.)",
       [] {
         // "Nothing" has no figure to capture, so it is checked here. A lower card that scores
         // returns a single -1, which can't equal the two figures read from the page.
         for (int v : {1, 2, 3, 4, 5, 6})
           if (bez_points(v, 0) != 0) return std::vector<int>{-1};
         return std::vector<int>{bez_points(8, 0), bez_points(7, 0)};
       }},
      {GAME_BEZIQUE, 2,
       R"(When Setup counts the pictures: ace (\d+), 10 (\d+), king (\d+), queen (\d+), jack (\d+)\.)",
       [] {
         return std::vector<int>{bez_points(8, 1), bez_points(7, 1), bez_points(6, 1),
                                 bez_points(5, 1), bez_points(4, 1)};
       }},
      {GAME_BEZIQUE, 2,
       R"(four aces (\d+), four kings (\d+), four queens (\d+), four jacks (\d+);)",
       [] {
         // The array runs from jacks at 0 to aces at 3, the reverse of the sentence.
         return std::vector<int>{kBezFourPoints[3], kBezFourPoints[2], kBezFourPoints[1],
                                 kBezFourPoints[0]};
       }},
      {GAME_BEZIQUE, 2,
       R"(marriage \(king and queen of one suit\) (\d+), trump marriage (\d+); double marriage (\d+), double trump marriage (\d+);)",
       [] {
         // The first argument picks the meld, 1 for a marriage and 2 for a double one; the second
         // says whether it is in trump.
         return std::vector<int>{bez_meld_value(1, false), bez_meld_value(1, true),
                                 bez_meld_value(2, false), bez_meld_value(2, true)};
       }},
      {GAME_BEZIQUE, 2,
       R"(bezique \(queen of spades and jack of diamonds\) (\d+), double bezique (\d+);)",
       [] {
         return std::vector<int>{bez_meld_value(3, false), bez_meld_value(4, false)};
       }},
      {GAME_BEZIQUE, 2, R"(jack of one suit\) (\d+), in trump (\d+)\.)",
       [] {
         return std::vector<int>{bez_meld_value(0, false), bez_meld_value(0, true)};
       }},
      {GAME_BEZIQUE, 2,
       R"(may be exchanged for the turned-up card: it scores (\d+)\. .* may be announced: it scores (\d+)\.)",
       [] {
         // The .* between the two figures doesn't cross a line break, so the page text must hold
         // both sentences on one line.
         return std::vector<int>{kBezSevenExchangePoints, kBezSevenAnnouncePoints};
       }},
      {GAME_BEZIQUE, 2, R"(The last trick scores (\d+)\.)",
       [] { return std::vector<int>{kBezLastTrickPoints}; }},
  };
  return all;
}

TEST(BeziquePiquetHelp, TheFiguresOnThePagesAreTheOnesPlayScores) {
  for (const Figure& f : figures()) {
    SCOPED_TRACE(f.pattern);
    const std::string text = help_page_text(f.game_id, f.page);
    std::smatch m;
    // A sentence that isn't found stops the whole test, since there is nothing to compare; a wrong
    // figure below lets the remaining rows run.
    ASSERT_TRUE(std::regex_search(text, m, std::regex(f.pattern)))
        << "page " << f.page << " does not say it:\n"
        << text;
    std::vector<int> said;
    // Group 0 is the whole match, so the figures start at 1. The matches point into text, which
    // must outlive them.
    for (size_t i = 1; i < m.size(); ++i) said.push_back(std::stoi(m[i].str()));
    EXPECT_EQ(said, f.play());
  }
}

// What the program does not have is not on its pages.
TEST(BeziquePiquetHelp, NoRuleThePagesNameIsMissingFromPlay) {
  for (int page = 1; page <= 3; ++page) {
    const std::string text = help_page_text(GAME_PIQUET, page);
    // A plain, case-sensitive search for the exact words.
    EXPECT_EQ(text.find("trump mode"), std::string::npos) << page;
    EXPECT_EQ(text.find("12 deals"), std::string::npos) << page;
  }
}

} // namespace
