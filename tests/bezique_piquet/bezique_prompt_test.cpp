// Bezique's messages on the prompt line: which texts each code writes, and where.
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

// The table is built on the first call, so it doesn't depend on the order in which globals of
// different source files are initialised.
const std::vector<PromptCase>& cases() {
  // A row gives the test's name, the game, the mode, a setup for the GameState, the message code,
  // then the expected lines as x, y and text. The code alone doesn't fix the text: code 1 stands
  // in four rows, and the setup decides between the plain "Play a card face up.", the menu guide
  // (bez_meld_menu_open = 1), the exchange offer (bez_seven_offer = 1) and the announcement offer
  // (bez_seven_offer = 30). A message of two lines lists both, the second 11 pixels lower, at y
  // 500 after 489.
  static const std::vector<PromptCase> all = {
      {"BeziqueBezique",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       6,
       {{41, 489, "Diro announces bezique. It values in 40 points."}}},
      {"BeziqueComputerSevenExchange",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       2,
       {{11, 489, "Diro exchanges 7 of trump for the original turn-up card of trump suit."}}},
      {"BeziqueComputerSevenBonus",
       GAME_BEZIQUE,
       MODE_TRUE,
       [](GameState& g) {
         // This lambda fills the slot where other rows pass names itself, so it has to make that
         // call on its own; the expected text contains "Diro".
         names(g);
         // The 3 selects the bonus text of 10 points; the row above uses the same code 2 without
         // it and expects the exchange text.
         g.bez_turnup_seven = 3;
       },
       2,
       {{11, 489, "Diro has 7 of trump. He announces it and scores 10 points as a bonus."}}},
      {"BeziqueHumanSeven",
       GAME_BEZIQUE,
       MODE_DEMO,
       [](GameState& g) { g.bez_turnup_seven = 3; },
       3,
       {{1, 489, "You have 7 of trump. You may announce it and score 10 points as a bonus."}}},
      {"BeziqueFourQueens",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       42,
       {{41, 489, "You have 4 queens. It values in 60 points."}}},
      {"BeziqueComputerFourAces",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       54,
       {{41, 489, "Diro has 4 aces. It values in 100 points."}}},
      {"BeziqueMarriage",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       12,
       {{11, 489, "Diro has a simple marriage. He scores 20 poins after declaration."}}},
      {"BeziqueDouble",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       70,
       {{41, 489, "Player announces double bezique. It values in 500 points."}}},
      {"BeziquePlay", GAME_BEZIQUE, MODE_SHARPER, names, 1, {{91, 489, "Play a card face up."}}},
      {"BeziqueMenu",
       GAME_BEZIQUE,
       MODE_TRUE,
       [](GameState& g) { g.bez_meld_menu_open = 1; },
       1,
       {{1, 489, "You have a combination. Click mouse button on panel to declare."},
        {1, 500, "  To refuse of declaration click mouse button on word 'pass'."}}},
      // The declarations whose messages name what they score.
      {"BeziqueComputerKvintaInTrumps",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       20,
       {{1, 489, "Diro has run of 5 consecutive cards (kvinta). It values in 250 points."}}},
      {"BeziqueKvintaInTrumps",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       21,
       {{1, 489, "You have run of 5 consecutive cards (kvinta). It values in 250 points."}}},
      {"BeziqueDoubleTrumpMarriage",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       22,
       {{11, 489, "You have a double trump marriage. You score 80 points after declaration."}}},
      {"BeziqueComputerDoubleTrumpMarriage",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       23,
       {{11, 489, "Diro has a double trump marriage. He scores 80 points after announcement."}}},
      {"BeziqueDoubleMarriage",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       24,
       {{11, 489, "You have a double marriage. You score 40 points after declaration."}}},
      {"BeziqueComputerDoubleMarriage",
       GAME_BEZIQUE,
       MODE_TRUE,
       names,
       25,
       {{11, 489, "Diro has a double marriage. He scores 40 points after announcement."}}},
      // The points the panel pays: 20 for the exchange, 10 for the announcement.
      {"BeziqueSevenExchangeOffer",
       GAME_BEZIQUE,
       MODE_TRUE,
       [](GameState& g) { g.bez_seven_offer = 1; },
       1,
       {{1, 489, "Play a card face up. You have trump 7. You can exchange the 7 and score"},
        {1, 500, "   20 points as a bonus by clicking mouse button on panel of exchange."}}},
      {"BeziqueSevenAnnounceOffer",
       GAME_BEZIQUE,
       MODE_TRUE,
       [](GameState& g) { g.bez_seven_offer = 30; },
       1,
       {{1, 489, "Play a card face up. You have trump 7. You can announce the 7 and score"},
        {1, 500, "   10 points as a bonus by clicking mouse button on panel of exchange."}}},
  };
  // Returning a reference is sound because the static vector lives until the program ends.
  return all;
}

// The empty subclass gives these rows a suite name of their own, which TEST_P and the
// instantiation below must both use.
class BeziquePrompt : public PromptCatalogueTest {};

// The body runs once for each row, so a new message needs only a new row in cases().
TEST_P(BeziquePrompt, WritesTheMessage) {
  check();
}

// The lambda replaces the default numeric suffix with the row's name, as in
// Catalogue/BeziquePrompt.WritesTheMessage/BeziqueMenu. GoogleTest therefore needs row names that
// are unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, BeziquePrompt, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
