// Piquet's messages on the prompt line: which texts each code writes, and where.
#include "bezique_piquet/piquet.h"
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

// Each row gives a test name, game, mode, optional state setup, message code and the texts
// expected with their x and y. A null setup keeps the fixture's state, and an empty text list
// means the code must write nothing.
const std::vector<PromptCase>& cases() {
  // Codes 103 and 203 both report 3 cards for the player, and 303 reports 3 for the opponent. Code
  // 112 reports 1, not 2 or 12, so the last digit alone doesn't decide the count.
  static const std::vector<PromptCase> all = {
      {"PiquetExchangeElderComputer",
       GAME_PIQUET,
       MODE_TRUE,
       nullptr,
       103,
       {{91, 496, "Player exchanges 3 cards."}}},
      {"PiquetExchange200",
       GAME_PIQUET,
       MODE_TRUE,
       nullptr,
       203,
       {{91, 496, "Player exchanges 3 cards."}}},
      {"PiquetExchangeFirstDigit",
       GAME_PIQUET,
       MODE_TRUE,
       nullptr,
       112,
       {{91, 496, "Player exchanges 1 cards."}}},
      {"PiquetExchangeHumanElder",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         g.leader = 1;
         // With 4 here, code 203 adds the sentence about the remained cards and starts further
         // left, at x 51 instead of 91.
         g.piq_exchange_count[0] = 4;
       },
       203,
       {{51, 496, "Player exchanges 3 cards. He can look at remained cards."}}},
      {"PiquetExchangeElderTookFive",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         g.leader = 1;
         // Five is the boundary: the same leader and code that wrote a line at 4 write none at all
         // here.
         g.piq_exchange_count[0] = 5;
       },
       203,
       {}},
      // The computer's own count names him, whichever side is elder.
      {"PiquetComputerElderExchanges",
       GAME_PIQUET,
       MODE_TRUE,
       names,
       303,
       {{91, 496, "Diro exchanges 3 cards."}}},
      {"PiquetComputerYoungerExchanges",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         names(g);
         g.leader = 1;
         // At 2 the opponent's message also gets the longer text, and the count still comes from
         // code 304, not from this field.
         g.piq_exchange_count[0] = 2;
       },
       304,
       {{51, 496, "Diro exchanges 4 cards. He can look at remained cards."}}},
      {"PiquetComputerYoungerAfterFive",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         names(g);
         g.leader = 1;
         // Unlike code 203, code 303 still writes its line at five and drops only the second
         // sentence.
         g.piq_exchange_count[0] = 5;
       },
       303,
       {{91, 496, "Diro exchanges 3 cards."}}},
      {"PiquetSetCode", GAME_PIQUET, MODE_TRUE, nullptr, 1005, {}},
      {"PiquetRunCode", GAME_PIQUET, MODE_TRUE, nullptr, 35, {}},
      {"PiquetRunCodeHundreds", GAME_PIQUET, MODE_TRUE, nullptr, 145, {}},
      {"PiquetCapot",
       GAME_PIQUET,
       MODE_TRUE,
       nullptr,
       1,
       {{21, 485, "    Capot - a player scores 40 points for 12 won tricks. If capot is"},
        {11, 496, "announced before cards exchange, player scores 80 points (opened capot). "}}},
      {"PiquetMustExchange",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         // Code 1 has no fixed text. The phase, the flag and the leader select it, and the capot
         // row above shows what the untouched state gives.
         g.deal_phase = 3;
         g.advance_flag = 1;
       },
       1,
       {{18, 485, "You must exchange at least one card. If either player exchanges fewer"},
        {11, 496, "than the maximum allowed they must announce this before picking up cards."},
        {21, 507, "Choose cards number by clicking mouse button on corresponding digit."}}},
      {"PiquetMayExchange",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         g.deal_phase = 3;
         // The phase matches the row above, but the leader is set in place of the advance flag,
         // which turns "must exchange" into "can exchange".
         g.leader = 1;
       },
       1,
       {{16, 485, "Now you can exchange cards to improve the hand, collect longest"},
        {11, 496, "run of consecutive cards, best set of cards of the same rank and most"},
        {14, 507, "cards in one suit. Click mouse button on chosen for exchange cards."}}},
      {"PiquetRefuse",
       GAME_PIQUET,
       MODE_SHARPER,
       [](GameState& g) {
         g.deal_phase = 10;
         g.advance_flag = 1;
         g.leader = 1;
       },
       1,
       {{11, 485, "If you suppose that opponent will win set of cards of the same"},
        {11, 496, "rank, click button 'refuse of set'. If you suppose that opponent"},
        {11, 507, " will win run of consecutive cards click button 'refuse of run'."}}},
      {"PiquetPlay",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) { g.deal_phase = 2; },
       1,
       {{91, 489, "Play a card face up."}}},
      {"PiquetEqualRuns",
       GAME_PIQUET,
       MODE_TRUE,
       nullptr,
       3,
       {{41, 496, "Players have runs of consecutive cards in one suit"},
        {41, 507, "of equal length. In this case neither player scores."}}},
      {"PiquetPaymentTooEarly",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) { g.trick_no = 1; },
       4,
       {}},
  };
  return all;
}

class PiquetPrompt : public PromptCatalogueTest {};

TEST_P(PiquetPrompt, WritesTheMessage) {
  check();
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Catalogue, PiquetPrompt, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own, because GoogleTest doesn't allow TEST_F and TEST_P in one suite and this
// message needs its picture checked too.
class PiquetPaymentPrompt : public TableTest {};

TEST_F(PiquetPaymentPrompt, PiquetPaymentRuleShowsBesideItsMirror) {
  game().game_id = GAME_PIQUET;
  // Trick 2 is enough for code 4 to show the rule; the last row of the table sets trick 1 and
  // expects silence.
  game().trick_no = 2;
  form().nadp(4);
  std::vector<DrawCall> pictures = of_kind(DrawCall::Picture);
  // This has to be an assertion that stops the test, since the lines below index the first
  // picture.
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].what, "mirror34.bmp");
  EXPECT_EQ(pictures[0].x, 396);
  EXPECT_EQ(pictures[0].y, kPiqPaymentBoxY);
  // The box ends above the speed panel and leaves its label readable.
  EXPECT_LT(pictures[0].y + 252, kPiqPanelY);
  std::vector<DrawCall> lines = of_kind(DrawCall::Text);
  // The count is asserted first because index 6 is read below.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].what, "The winner is the player who has a higher");
  // The leading blanks belong to the string, so the visible words begin to the right of the x
  // checked next.
  EXPECT_EQ(lines[6].what, "    players' scores plus 100 points.");
  EXPECT_EQ(lines[6].x, 449);
  // Measured from the top of the box, so the text must move with the picture if the constant
  // changes.
  EXPECT_EQ(lines[6].y, kPiqPaymentBoxY + 171);
  for (const DrawCall& l : lines) {
    EXPECT_EQ(l.colour, 5);
    EXPECT_EQ(l.points, 14);
    EXPECT_EQ(l.face, "Times New Roman");
  }
}

} // namespace
