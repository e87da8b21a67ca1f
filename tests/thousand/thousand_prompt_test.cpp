// Thousand's messages on the prompt line: which texts each code writes, and where.
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

// Each case gives a test name, the game and mode, a setup run on the state, the message code, and
// the lines expected as x, y and text. A new message needs only a new entry here.
const std::vector<PromptCase>& cases() {
  static const std::vector<PromptCase> all = {
      {"ThousandAuctionNames",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) {
         // The trailing blank belongs to the name: with the text's own blank it makes the two
         // spaces in "Rur  must bet". Capitals are given on purpose, since the line shows "RUR "
         // as "Rur".
         std::strcpy(g.opponent_name, "ZOD ");
         std::strcpy(g.opponent_name2, "RUR ");
       },
       4,
       {{51, 494, "Rur  must bet 100 points.  Zod  can rise bet on 5 points."},
        {51, 505, "        Then You can rise bet on 5 points more."}}},
      {"ThousandDealerZero",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) { std::strcpy(g.opponent_name, "Zod "); },
       2,
       {{51, 494, "Zod  must bet 100 points. You can rise bet on 5 points."},
        {51, 505, "         Next player can rise bet on 5 points more."}}},
      {"ThousandMarriage",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) {
         std::strcpy(g.opponent_name2, "Rur ");
         g.trump_suit = 2;
       },
       20,
       {{11, 499, "Rur  declares marriage  of diamonds. Now diamondsare the trump. "}}},
      {"ThousandHumanMarriage",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) { g.trump_suit = 7; },
       40,
       {{11, 499, "  You declare marriage of hearts.  Now hearts are the trump. "}}},
      {"ThousandContract",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) {
         std::strcpy(g.opponent_name2, "Rur ");
         // Seat 0's contract is announced under opponent_name2, so both are set together; the
         // human's contract is at index 2.
         g.contracts[0] = 120;
       },
       6,
       {{41, 494, "Rur  tries to score  120 points"}}},
      {"ThousandHumanContract",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) { g.contracts[2] = 105; },
       8,
       {{41, 494, "You try to score  105 points "}}},
      {"ThousandPlayWithMarriage",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) {
         g.leader = 2;
         g.deal_phase = 7;
         // ThousandPlay below sets this same holding but neither leader nor phase, and expects the
         // plain prompt under the same code 1.
         g.thou_suit_codes[2][1] = 30;
       },
       1,
       {{41, 494, "Play a card face up. You can declare your marriage"},
        {41, 505, "         by clicking mouse button on the king."}}},
      {"ThousandPlay",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) { g.thou_suit_codes[2][1] = 30; },
       1,
       {{41, 494, "                                  Play a card face up."}}},
      {"ThousandWeakHuman",
       GAME_THOUSAND,
       MODE_TRUE,
       names,
       93,
       {{8, 494, "You took too weak cards. Should the bet chooser took too weak"},
        {1, 505, "cards, he may distribute equally: no minus points, but his bet points"},
        {4, 516, "are counted to his opponents (distributed equally among opponents)"}}},
  };
  return all;
}

// Adds nothing to the shared fixture; a type of its own gives these cases their own suite name.
class ThousandPrompt : public PromptCatalogueTest {};

TEST_P(ThousandPrompt, WritesTheMessage) {
  check();
}

// GoogleTest accepts only unique names of letters, digits and underscores here, giving for example
// Catalogue/ThousandPrompt.WritesTheMessage/ThousandPlay.
INSTANTIATE_TEST_SUITE_P(Catalogue, ThousandPrompt, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
