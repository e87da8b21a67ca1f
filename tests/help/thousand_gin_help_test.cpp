// The numbers Thousand's and Gin Rummy's help pages state (points, counts, limits) are the
// numbers play uses: each phrase is written out from the rules' constants and must stand on
// its page, so that a page and play cannot drift apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gin/gin.h"
#include "help/help.h"
#include "help_page_text.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "thousand/thousand.h"

namespace {

// The phrase with each "{}" replaced by the next value.
std::string phrase(const std::string& pattern, const std::vector<int>& values) {
  std::string out;
  size_t v = 0;
  // Values fill the placeholders from left to right, so "{} or {}" with 3 and 4 gives "3 or 4".
  // Placeholders left over once the values run out stay as "{}", while surplus values are dropped
  // silently, so a row must list one value for each placeholder.
  for (size_t i = 0; i < pattern.size(); ++i) {
    // At the last character the compare sees only one character, which cannot equal "{}", so a
    // pattern's end needs no separate bounds check.
    if (pattern.compare(i, 2, "{}") == 0 && v < values.size()) {
      out += std::to_string(values[v++]);
      // Skips the closing brace; the loop's own step has passed only the opening one.
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// One claim of a help page. The values stand in the order the page words them, which need not be
// the order of the constants.
struct Stated {
  int page;
  const char* pattern;
  std::vector<int> values;
};

// The match is an exact substring, case and spacing included. Each pattern has words before its
// first number, because a bare "20 points" would also be found inside "120 points". A row that
// fails does not stop the later ones.
void expect_stated(int game_id, const std::vector<Stated>& rows) {
  for (const Stated& r : rows) {
    const std::string want = phrase(r.pattern, r.values);
    EXPECT_NE(help_page_text(game_id, r.page).find(want), std::string::npos)
        << "page " << r.page << " does not say \"" << want << "\"";
  }
}

TEST(ThousandGinHelp, ThousandStatesTheRulesNumbers) {
  // The settings panel's choices, read as the game reads them.
  auto game = std::make_unique<GameState>();
  // Must run before the concession limit is read: the "if so set" figure comes from what these
  // settings leave in the state, not from a constant.
  thou_apply_settings(*game, kThouDefaultBarrelPoint, false, false);
  const int more_concessions = game->thou_max_concessions;
  const int still_needed = kThouGameTarget - kThouDefaultBarrelPoint;
  // kThouPoints rises from the nine at index 0 to the ace at index 5, so the card points row reads
  // it backwards. Sums such as the first raise are computed here, so changing either part changes
  // the expected wording.
  expect_stated(
      GAME_THOUSAND,
      {
          {1, "played by 3 players with {} cards", {kThouPackCards}},
          {1, "to {} points.", {kThouGameTarget}},
          {1,
           "Each player receives {} cards; the remaining {} cards are the talon",
           {kThouDealtCards, kThouTalonCards}},
          {1, "the barrel ({} points", {kThouDefaultBarrelPoint}},
          {1, "the points still needed ({} at {})", {still_needed, kThouDefaultBarrelPoint}},
          {1,
           "within {} deals; after {} deals without a contract",
           {kThouBarrelDeals, kThouBarrelDeals}},
          {1,
           "Nobody may bid above {} without a marriage among the {} cards dealt",
           {kThouBidWithoutMarriage, kThouDealtCards}},
          {2,
           "Card points: ace {}, 10 {}, king {}, queen {}, jack {}, nine nothing",
           {kThouPoints[5], kThouPoints[4], kThouPoints[3], kThouPoints[2], kThouPoints[1]}},
          {2,
           "Marriages: spades {}, clubs {}, diamonds {}, hearts {}.",
           {thou_marriage_value(0), thou_marriage_value(1), thou_marriage_value(2),
            thou_marriage_value(3)}},
          {2, "score what they take, rounded down to a multiple of {}", {kThouBidStep}},
          {2,
           "no point in {} deals running, when he is not the bidder, loses {} points",
           {kThouEmptyDealsRun, kThouEmptyDealsPenalty}},
          {2,
           "at most {} times a game ({} if so set)",
           {kThouDefaultConcessions, more_concessions}},
          {3,
           "must bid {}. Bids rise by {}: the first raise is {}.",
           {kThouOpeningBid, kThouBidStep, kThouOpeningBid + kThouBidStep}},
          {3,
           "shows the {} talon cards and takes them, then gives one of his {} cards "
           "to each opponent, so that every player holds {} cards",
           {kThouTalonCards, kThouDealtCards + kThouTalonCards, kThouPlayedCards}},
      });
  // The page says "nine nothing" in words, so the phrase would still match if this value changed.
  EXPECT_EQ(kThouPoints[0], 0) << "the help says the nine scores nothing";
  // Three hands and the talon must use up the pack; the rows above check each count only by
  // itself.
  EXPECT_EQ(kThouPackCards, 3 * kThouDealtCards + kThouTalonCards);
}

TEST(ThousandGinHelp, GinStatesTheRulesNumbers) {
  // A code is 13 times the suit plus the rank counted from 0, and spades are suit 0, so the seven
  // is 6 and the king 12.
  const int king = 12, ace = 0, seven = 6; // Gin codes: spades, ace low
  expect_stated(
      GAME_GIN,
      {
          {1, "Each player receives {} cards", {kGinHandCards}},
          {2, "after drawing your {}th card", {kGinHandCards + 1}},
          {2, "You may knock when your deadwood counts {} or less", {kGinKnockLimit}},
          {2, "Gin (a hand with no deadwood at all) adds {} points", {kGinBonus}},
          {4, "is undercut: the opponent scores {} points and the difference", {kGinBonus}},
          {4,
           "Face cards count {}, aces {}, the other cards their pips",
           {gin_card_value(king), gin_card_value(ace)}},
          {4, "Gin scores the opponent's deadwood and {} points", {kGinBonus}},
          {4,
           "The first player to reach {} points wins the game. He scores a game bonus "
           "of {}, the difference of the totals, and {} times the number of hands",
           {kGinGameTarget, kGinGameBonus, kGinHandBonus}},
          {4, "A match is won at {} points", {kGinMatchTarget}},
      });
  // "Their pips" holds no number to fill in, so one middle card stands for the rule: code 6 must
  // count 7.
  EXPECT_EQ(gin_card_value(seven), 7) << "the help says the other cards count their pips";
}

} // namespace
