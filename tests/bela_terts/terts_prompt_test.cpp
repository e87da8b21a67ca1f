// Terts's messages on the prompt line: which texts each code writes, and where.
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

// Each entry pairs a starting state and a message code with the text lines expected at their x, y
// positions. For runs, adding 1000 to the code turns the message to the human: 14 reads "Diro has
// a run of 4", 1016 "You have a run of 6". Code 1000 alone expects no text. Code 1 has no fixed
// text: the mode and the fields set by the entry's lambda, such as a pending Bela or set offer,
// decide which lines are expected.
const std::vector<PromptCase>& cases() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<PromptCase> all = {
      {"TertsHumanTerz",
       GAME_TERTS,
       MODE_TRUE,
       names,
       1013,
       {{51, 496, "You have a terts. Terts values in 20 points."}}},
      {"TertsComputerTerz",
       GAME_TERTS,
       MODE_TRUE,
       names,
       13,
       {{51, 496, "Diro has a terts. Terts values in 20 points."}}},
      {"TertsCode1000", GAME_TERTS, MODE_TRUE, names, 1000, {}},
      {"TertsBela", GAME_TERTS, MODE_TRUE, names, 4, {{51, 496, "Diro has a collected 'Bela'"}}},
      {"TertsRunOfSix",
       GAME_TERTS,
       MODE_TRUE,
       names,
       1016,
       {{21, 496, "You have a run of 6 consecutive cards in one suit (worth 100 points)."}}},
      {"TertsRunOfFour",
       GAME_TERTS,
       MODE_TRUE,
       names,
       14,
       {{21, 496, "Diro has a run of 4 consecutive cards in one suit (worth 50 points)."}}},
      {"TertsAces",
       GAME_TERTS,
       MODE_TRUE,
       names,
       50,
       {{51, 496, "You have 4 asec. Set of aces worth 100 points."}}},
      {"TertsComputerKings",
       GAME_TERTS,
       MODE_TRUE,
       names,
       80,
       {{51, 496, "Player has 4 kings. Set of kings worth 100 points."}}},
      {"TertsPlay", GAME_TERTS, MODE_TRUE, names, 1, {{91, 494, "Play a card face up."}}},
      {"TertsPlayBesideTheExchange",
       GAME_TERTS,
       MODE_TRUE,
       [](GameState& g) { g.seven_exchange = 3; },
       1,
       {{91, 494, "Play a card face up."}}},
      {"TertsMelds",
       GAME_TERTS,
       MODE_SHARPER,
       [](GameState& g) { g.meld_rows = 2; },
       1,
       {{1, 485, "Combinations held in hand are worth: run of 8,7,6,5: 100; run of 4 in the same"},
        {1, 496, "suit: 50; run of 3 in the same suit: 20. A set of Kings, Queens, Aces: 100. Set"},
        {1, 507, "of Jacks: 200. You may declare a combination by clicking left mouse button."}}},
      {"TertsBelaOffer",
       GAME_TERTS,
       MODE_TRUE,
       [](GameState& g) { g.terts_bela_offer = 1; },
       1,
       {{41, 496, "You have a 'Bela'. (trump K-Q). 'Bela' worth 20 points. You may"},
        {41, 507, "declare this combination by clicking mouse button on word 'BELA'."}}},
      {"TertsSetOffer",
       GAME_TERTS,
       MODE_TRUE,
       [](GameState& g) { g.terts_quartet_offer = 1; },
       1,
       {{21, 496, "You have a set of cards of the same rank. You may score 100 points for"},
        {21, 507, "    declaration of a set by clicking mouse button on set kind panel."}}},
      {"TertsDemo", GAME_TERTS, MODE_TEST, names, 1, {kDemo1, kDemo2}},
  };
  return all;
}

// Adds nothing to the base; its own type gives these cases a separate suite name to instantiate
// and filter by.
class TertsPrompt : public PromptCatalogueTest {};

TEST_P(TertsPrompt, WritesTheMessage) {
  check();
}

// The entry's name becomes the test's suffix, as in
// Catalogue/TertsPrompt.WritesTheMessage/TertsBela, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, TertsPrompt, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
