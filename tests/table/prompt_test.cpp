// The prompt line of the trick games: which texts each code writes, and where.
#include <cstring>
#include <functional>

#include "table/form.h"
#include "table_fixture.h"

namespace {

struct Said {
  int x, y; // as the prompt asks for them; Bela and Terts move them by (3, -3)
  std::string text;
  bool operator==(const Said&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Said& s) {
  return os << "(" << s.x << ", " << s.y << ") \"" << s.text << "\"";
}

struct PromptCase {
  const char* name;
  int game_id;
  int mode;
  std::function<void(GameState&)> setup;
  int code;
  std::vector<Said> want;
};

void names(GameState& g) {
  std::strcpy(g.opponent_name, "Diro");
  std::strcpy(g.bela_opponent, "Diro");
}

const Said kDemo1{41, 505, "Computer plays instead you. Watch tacticks. Learn the Game."};
const Said kDemo2{41, 516, "       Click mouse button to continue the game."};

const std::vector<PromptCase>& cases() {
  static const std::vector<PromptCase> all = {
      // Terts.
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
      // Bela.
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
         g.suit_codes[1][2] = 330;
       },
       1,
       {{41, 485, "    You have 'Bela' (trump K-Q). Bela is an absolute"},
        {41, 496, "combination - it can always count. You may declare this"},
        {41, 507, "combination by clicking left mouse button on word 'BELA'"}}},
      {"BelaBelaOfferWithoutTrump",
       GAME_BELA,
       MODE_TRUE,
       [](GameState& g) {
         g.bela_bela_pending = 1;
         g.trick_no = 1;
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
      // Thousand.
      {"ThousandAuctionNames",
       GAME_THOUSAND,
       MODE_TRUE,
       [](GameState& g) {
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
      // Bezique.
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
         names(g);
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
      {"BeziqueSevenOffer",
       GAME_BEZIQUE,
       MODE_TRUE,
       [](GameState& g) { g.bez_seven_offer = 1; },
       1,
       {{1, 489, "Play a card face up. You have trump 7. You can announce the 7 and score"},
        {1, 500, "   10 points as a bonus by clicking mouse button on panel of exchange."}}},
      // Piquet.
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
         g.piq_exchange_count[0] = 4;
       },
       203,
       {{51, 496, "Player exchanges 3 cards. He can look at remained cards."}}},
      {"PiquetExchangeElderTookFive",
       GAME_PIQUET,
       MODE_TRUE,
       [](GameState& g) {
         g.leader = 1;
         g.piq_exchange_count[0] = 5;
       },
       203,
       {}},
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
      // Games without a prompt line of their own.
      {"GinDemo", GAME_GIN, MODE_DEMO, nullptr, 1, {kDemo1, kDemo2}},
      {"GinTrue", GAME_GIN, MODE_TRUE, nullptr, 1, {}},
  };
  return all;
}

class PromptTest : public TableTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTest, WritesTheMessage) {
  const PromptCase& c = GetParam();
  GameState& g = game();
  g.game_id = c.game_id;
  g.play_mode = c.mode;
  if (c.setup) c.setup(g);
  form().nadp(c.code);

  const bool shifted = c.game_id == GAME_BELA || c.game_id == GAME_TERTS;
  std::vector<Said> said;
  for (const DrawCall& d : of_kind(DrawCall::Text)) {
    said.push_back({shifted ? d.x - 3 : d.x, shifted ? d.y + 3 : d.y, d.what});
    EXPECT_EQ(d.colour, 7);
    EXPECT_EQ(d.points, 8);
    EXPECT_EQ(d.face, "MS Serif");
  }
  EXPECT_EQ(said, c.want);

  // The next message felts over the band only, so every line must end inside it.
  const int band_right = c.game_id == GAME_THOUSAND ? 328 : 319;
  for (const DrawCall& d : of_kind(DrawCall::Text)) {
    canvas().set_font_face(d.face);
    canvas().set_font_points(d.points);
    EXPECT_LE(d.x + canvas().text_width(d.what), band_right) << d.what;
  }

  // The band is felted over first, and only the band.
  const int bottom = c.game_id == GAME_THOUSAND ? 493 : 483;
  const int right = c.game_id == GAME_THOUSAND ? 328 : 319;
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().what, "fon.bmp");
  int max_x = 0, min_y = 1 << 20;
  for (const DrawCall& d : of_kind(DrawCall::Copy)) {
    max_x = std::max(max_x, d.x + d.w);
    min_y = std::min(min_y, d.y);
  }
  EXPECT_EQ(max_x, right);
  EXPECT_EQ(min_y, bottom);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PromptTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, PiquetPaymentRuleShowsBesideItsMirror) {
  game().game_id = GAME_PIQUET;
  game().trick_no = 2;
  form().nadp(4);
  std::vector<DrawCall> pictures = of_kind(DrawCall::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].what, "mirror34.bmp");
  EXPECT_EQ(pictures[0].x, 396);
  EXPECT_EQ(pictures[0].y, 46);
  std::vector<DrawCall> lines = of_kind(DrawCall::Text);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].what, "The winner is the player who has a higher");
  EXPECT_EQ(lines[6].what, "    players' scores plus 100 points.");
  EXPECT_EQ(lines[6].x, 449);
  EXPECT_EQ(lines[6].y, 217);
  for (const DrawCall& l : lines) {
    EXPECT_EQ(l.colour, 5);
    EXPECT_EQ(l.points, 14);
    EXPECT_EQ(l.face, "Times New Roman");
  }
}

} // namespace
