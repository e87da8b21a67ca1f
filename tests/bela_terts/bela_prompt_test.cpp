// Bela's messages on the prompt line: which texts each code writes, and where.
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

// Supplies the rows that drive the single parameterised test below. A row holds a test name, the
// game and mode, a function that prepares the state, the message code, and the expected lines with
// their positions; an empty list expects no text. Several rows share code 1, so there the prepared
// state alone decides which message appears.
const std::vector<PromptCase>& cases() {
  static const std::vector<PromptCase> all = {
      {"BelaDemoCode1", GAME_BELA, MODE_DEMO, names, 1, {kDemo1, kDemo2}},
      {"BelaDemoCode2",
       GAME_BELA,
       MODE_DEMO,
       names,
       2,
       {{4, 496,
         "Diro exchanges 7 of trum suit for the original turn-up card of the trump suit."}}},
      {"BelaPlay", GAME_BELA, MODE_TRUE, names, 1, {{41, 494, "       Play a card face up."}}},
      {"BelaMelds",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.meld_rows = 1;
         // With meld_rows at 1 in both, phase 5 here gives the meld text while phase 8 in
         // BelaMeldsWhilePlaying gives the play text, so the two rows must differ only in phase.
         g.deal_phase = 5;
       },
       1,
       {{1, 485, "Combinations held in hand at the start of play are worth: Run of four in the"},
        {1, 496, "same suit: 50. Run of 3 in the same suit: 20. You may declare a combination"},
        {1, 507, "     by clicking left mouse button or refuse of declaration (word 'DROP')."}}},
      {"BelaMeldsWhilePlaying",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.meld_rows = 1;
         g.deal_phase = 8;
       },
       1,
       {{41, 494, "       Play a card face up."}}},
      {"BelaSevenExchange",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.seven_exchange = 3;
         // The exchange offer belongs to phase 7; the save tests expect a file that carries it in
         // trick play to be refused.
         g.deal_phase = 7;
       },
       1,
       {{1, 484, "  If the turn-up suit has been accepted as trump, player holding the"},
        {1, 494, "   Seven of that trump suit may exchange it for the original turn-up. "},
        {1, 504, "        No exchange is allowed if a different suit becomes trump."},
        {1, 514, "          Choose whether you exchange your 7 by clicking mouse."}}},
      {"BelaBelaOffer",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.bela_bela_pending = 1;
         g.trick_no = 1;
         g.trump_suit = 2;
         // The first index is the side, 1 being the human, and the second must match trump_suit,
         // set to 2 above.
         g.suit_codes[1][2] = 330;
       },
       1,
       {{41, 485, "    You have 'Bela' (trump K-Q). Bela is an absolute"},
        {41, 496, "combination - it can always count. You may declare this"},
        {41, 507, "combination by clicking left mouse button on word 'BELA'"}}},
      // Only the computer's BELA waits: the human, about to lead, is told to play.
      {"BelaComputerBelaPendingOnTheHumansLead",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         // The pending flag is the same 1 as in BelaBelaOffer and doesn't say whose BELA it is.
         g.bela_bela_pending = 1;
         g.deal_phase = 8;
         g.leader = 1;
         g.trick_no = 2;
         g.trump_suit = 2;
         g.suit_codes[1][2] = 1;
       },
       1,
       {{41, 494, "       Play a card face up."}}},
      {"BelaBelaOfferWithoutTrump",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.bela_bela_pending = 1;
         g.trick_no = 1;
         // Suits run from 0 to 3, so 12 can't serve as a suit index, and the pending flag must
         // then produce no text.
         g.trump_suit = 12; // no trump chosen yet
       },
       1,
       {}},
      {"BelaComputerTerz",
       GAME_BELA,
       MODE_TRUE,
       names,
       13,
       {{54, 496, "Diro has a run of 3. It values in 20 points."}}},
      {"BelaHumanTerz",
       GAME_BELA,
       MODE_TRUE,
       names,
       14,
       {{54, 496, "You have a run of tree in the same suit: 20 points."}}},
      {"BelaRoundTwo",
       GAME_BELA,
       MODE_TRUE,
       names,
       29,
       {{54, 485, "Players didn't accept 1-st trump. They have a free"},
        {54, 496, "  choice of other trump. Your design: either take"},
        {54, 507, "   or pass a suit by clicking left mouse button."}}},
      {"BelaUnknownCode", GAME_BELA, MODE_TRUE, names, 17, {}},
  };
  return all;
}

class BelaPrompt : public PromptCatalogueTest {};

TEST_P(BelaPrompt, WritesTheMessage) {
  check();
}

// The row's name becomes the test's suffix, as in Catalogue/BelaPrompt.WritesTheMessage/BelaPlay,
// so names must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, BelaPrompt, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
