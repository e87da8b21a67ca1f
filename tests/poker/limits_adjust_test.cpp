/*
 * Pins down how much a Hold'em seat may bet or raise, and how a hand's score is adjusted for
 * pressure, draws and the board. The tests build a fresh GameState, set the fields the case turns
 * on, call the rule functions and compare the integers they return; some also read back what a
 * call wrote into the state. Case tables feed the parametrised suites, while tests that change a
 * field between two calls depend on the order of their steps. In these set-ups cash still includes
 * the chips in round_bets, so a seat's rest is its cash less its bet.
 */
#include <gtest/gtest.h>

#include "poker/poker_adjust.h"
#include "poker/poker_limits.h"
#include "poker_cards.h"

using poker_test::card;
using poker_test::fresh_game;

namespace {

// Seats 0 and 9 (the human) in the hand, everybody else folded.
std::unique_ptr<GameState> heads_up(int cash0, int bet0, int cash9, int bet9) {
  auto game = fresh_game();
  for (int s = 0; s < 10; ++s) game->folded[s] = 1;
  game->folded[0] = game->folded[9] = 0;
  game->cash[0] = cash0;
  game->round_bets[0] = bet0;
  game->cash[9] = cash9;
  game->round_bets[9] = bet9;
  // Defaults for the callers: the max-bet table overrides bet_structures_on, and the human-entry
  // test moves table_phase to 10 after this returns.
  game->big_blind = 40;
  game->bet_structures_on = 1;
  game->table_phase = 1;
  return game;
}

// Rows are filled by position, so a field added or moved here must be added or moved in the
// kMaxBets rows too, or the numbers silently shift into their neighbours.
struct MaxBetCase {
  const char* name;
  int structure;
  int structures_on;
  int raise_cap;
  int cash0, bet0, cash9, bet9;
  int street_base, pot;
  int expected;
};

class MaxBet : public ::testing::TestWithParam<MaxBetCase> {};

TEST_P(MaxBet, Result) {
  const MaxBetCase& c = GetParam();
  auto game = heads_up(c.cash0, c.bet0, c.cash9, c.bet9);
  game->bet_structure = c.structure;
  game->bet_structures_on = c.structures_on;
  game->raise_cap = c.raise_cap;
  game->street_base_bet = c.street_base;
  game->pot = c.pot;
  EXPECT_EQ(holdem_max_bet(*game), c.expected);
}

// The limit rows start from the big blind of 40 that heads_up sets. In LimitCutToSmallestStackLeft
// seat 0 has 60 - 40 = 20 behind, which pulls the 40 down to 20. With structures off, raise_cap is
// the answer, 999 here. NoLimitDeepHuman leaves seat 9 with 1040 - 40 = 1000 behind, yet expects
// 600: the no-limit figure stays below his whole rest. In NothingBehindTheTopBet there is nothing
// to call, so the result is the pot itself.
const MaxBetCase kMaxBets[] = {
    {"LimitRaisedToBigBlind", 1, 1, 4, 1000, 40, 1000, 40, 0, 80, 40},
    {"LimitCutToSmallestStackLeft", 1, 1, 4, 60, 40, 1000, 40, 0, 80, 20},
    {"StructuresOffUseTheCap", 3, 0, 999, 5000, 40, 5000, 40, 0, 80, 999},
    {"NoLimitDeepHuman", 3, 1, 4, 5000, 40, 1040, 40, 0, 80, 600},
    {"NoLimitShortHuman", 3, 1, 4, 5000, 40, 340, 40, 0, 80, 128},
    // The pot after the call: facing 40 into a pot of 100, a raise of 140 at most.
    {"PotLimitIsThePotAfterTheCall", 2, 1, 4, 5000, 70, 5000, 30, 0, 100, 140},
    {"PotLimitNothingToCall", 2, 1, 4, 5000, 120, 5000, 120, 40, 300, 240},
    // Nobody has chips behind the top bet: the structure alone decides, even for a
    // tournament pot far above any fixed sentinel.
    {"NothingBehindTheTopBet", 2, 1, 4, 450000, 450000, 450000, 450000, 450000, 900000, 900000},
};

// googletest takes the case name as part of the test name, so it must be unique in the table and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Limits, MaxBet, ::testing::ValuesIn(kMaxBets),
                         [](const auto& info) { return std::string(info.param.name); });

// The raise a seat may make for what it wants, on top of the top bet, by structure.
struct RaiseCase {
  const char* name;
  int structure, street, last_full_raise, bets_in_round;
  int cash0, bet0, bet9;
  // Wider than the int result, so a wish beyond int range can be passed in before it is cut.
  long long wanted;
  bool open;
  int expected;
};

class LegalRaise : public ::testing::TestWithParam<RaiseCase> {};

// Seat 0 is the one raising and seat 9, with a fixed 5000, has made the bet it faces. Whether
// raising is open and how large the raise would be are separate answers:
// LimitCapAfterABetAndThreeRaises expects false and still 80.
TEST_P(LegalRaise, Result) {
  const RaiseCase& c = GetParam();
  auto game = heads_up(c.cash0, c.bet0, 5000, c.bet9);
  game->bet_structure = c.structure;
  game->poker_street = c.street;
  game->last_full_raise = c.last_full_raise;
  game->bets_this_round[9] = c.bets_in_round;
  EXPECT_EQ(holdem_raise_open(*game), c.open);
  EXPECT_EQ(holdem_legal_raise(*game, 0, c.wanted), c.expected);
}

// Under limit the wish doesn't matter: 500 becomes 40 on street 1, and 10 becomes 80 on street 2.
// A short stack may go below the minimum: in LimitShortAllIn seat 0 has 130 - 40 = 90 behind, pays
// 40 to call and raises the last 50; in NoLimitShortAllIn it is 1500 - 1080 = 420, though the last
// raise was 1040. PotLimitCutToThePot expects the 40 + 80 in bets plus the 40 to call, 160.
const RaiseCase kRaises[] = {
    {"LimitSmallBetBeforeTheTurn", 1, 1, 0, 1, 5000, 40, 80, 500, true, 40},
    {"LimitBigBetFromTheTurn", 1, 2, 0, 1, 5000, 40, 80, 10, true, 80},
    {"LimitCapAfterABetAndThreeRaises", 1, 3, 0, 4, 5000, 40, 80, 80, false, 80},
    {"LimitShortAllIn", 1, 2, 0, 1, 130, 40, 80, 80, true, 50},
    {"NoLimitAtLeastTheLastRaise", 3, 1, 1040, 2, 9000, 40, 1080, 40, true, 1040},
    {"NoLimitAnySizeAbove", 3, 1, 1040, 2, 9000, 40, 1080, 5000, true, 5000},
    {"NoLimitShortAllIn", 3, 1, 1040, 2, 1500, 40, 1080, 40, true, 420},
    {"PotLimitCutToThePot", 2, 1, 0, 1, 9000, 40, 80, 5000, true, 160},
};

INSTANTIATE_TEST_SUITE_P(Limits, LegalRaise, ::testing::ValuesIn(kRaises),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaxBetEntry, LargestComputerRestWhenAskedForTheMaximum) {
  // Seat 0 cannot even call the top bet with its 50 chips behind.
  auto game = heads_up(90, 40, 5000, 100);
  game->bet_structure = 3;
  EXPECT_EQ(holdem_max_bet(*game), 3200);
  // The one change between the two calls; fresh_game left aux_code at 1. The answer becomes seat
  // 0's rest, 90 - 40 = 50, and not the human's 4900.
  game->aux_code = 7;
  EXPECT_EQ(holdem_max_bet(*game), 50);
}

TEST(MaxBetEntry, HumanRaiseEntryUsesHisOwnChips) {
  auto game = heads_up(5000, 100, 800, 100);
  game->bet_structure = 3;
  // In this phase the limit is all the human has behind, 800 - 100 = 700, with no cut for the
  // no-limit structure.
  game->table_phase = 10;
  EXPECT_EQ(holdem_max_bet(*game), 700);
}

// A tournament stack with nobody else left: no product may overflow.
TEST(MaxBetEntry, NoOverflowWithoutAnyStackInPlay) {
  auto game = heads_up(864000, 864000, 300, 40);
  // With both seats folded no rest bounds the bet, so the test asks for a range and not an exact
  // figure.
  game->folded[0] = game->folded[9] = 1;
  game->bet_structure = 3;
  const int result = holdem_max_bet(*game);
  EXPECT_GT(result, 0);
  EXPECT_LE(result, POKER_NO_STACK);
}

TEST(BetExtremes, TopBetAndSmallestRest) {
  auto game = heads_up(1000, 120, 700, 60);
  // A previous bet counts towards the top bet even though seat 4 is folded: 150 beats seat 0's
  // 120.
  game->prev_bets[4] = 150;
  EXPECT_EQ(poker_bet_extremes(*game, 0), 150);
  // Mode 1 returns the smallest rest, 700 - 60 = 640, and leaves the largest, 1000 - 120 = 880, in
  // the state, so largest_rest has to be read after the call.
  EXPECT_EQ(poker_bet_extremes(*game, 1), 640);
  EXPECT_EQ(game->largest_rest, 880);
  game->folded[0] = game->folded[9] = 1;
  EXPECT_EQ(poker_bet_extremes(*game, 1), POKER_NO_STACK);
  EXPECT_EQ(game->largest_rest, 0);
  // Sentinels stay above the stacks of the largest tournament.
  EXPECT_GT(POKER_NO_STACK, 108 * 8000 * 10);
}

TEST(BetExtremes, DrawPokerSixSeats) {
  auto game = fresh_game(GAME_DRAW);
  for (int s = 0; s < 10; ++s) game->folded[s] = 1;
  EXPECT_EQ(poker_bet_extremes(*game, 1), POKER_NO_STACK);
  game->folded[2] = 0;
  game->cash[2] = 500;
  game->round_bets[2] = 45;
  game->round_bets[7] = 9999; // not a Draw Poker seat
  // The rest is 500 - 45 = 455. The general entry called next must also skip seat 7 on a Draw
  // Poker state, or it would return 9999.
  EXPECT_EQ(dpoker_bet_extremes(*game, 1), 455);
  EXPECT_EQ(poker_bet_extremes(*game, 0), 45);
}

TEST(OthersCanAct, AllInAndFoldCombinations) {
  auto game = heads_up(1000, 40, 1000, 40);
  EXPECT_EQ(holdem_others_can_act(*game, 0), 1); // no all-in anywhere
  // An all-in seat carries folded = 1 as well as a nonzero all-in entry, so folded alone doesn't
  // tell it from a seat that gave up.
  game->allin_info[9][0] = 2;
  game->folded[9] = 1;
  EXPECT_EQ(holdem_others_can_act(*game, 0), 0); // the only other seat is all-in
  game->folded[3] = 0;
  EXPECT_EQ(holdem_others_can_act(*game, 0), 1);
}

// ---- Hand-value adjustments ----

TEST(Pressure, OneRaiserOnTheFlop) {
  auto game = fresh_game();
  for (int s = 0; s < 10; ++s) game->folded[s] = 1;
  game->folded[0] = game->folded[1] = 0;
  game->poker_street = 1;
  game->last_action[1] = 20;
  game->round_bets[1] = 100;
  game->average_stack = 1000;
  game->players_in = 2;
  game->big_blind = 40;
  EXPECT_EQ(holdem_pressure_level(*game, 0), 1);
}

TEST(Pressure, PreflopBlindsCountLittle) {
  auto game = fresh_game();
  game->big_blind = 40;
  game->average_stack = 1000;
  game->players_in = 9;
  for (int s = 0; s < 10; ++s) game->folded[s] = s > 4 ? 1 : 0;
  for (int s = 1; s <= 4; ++s) {
    game->last_action[s] = 20;
    game->planned_bet[s] = 40;
    game->round_bets[s] = 40;
  }
  EXPECT_EQ(holdem_pressure_level(*game, 0), 12);
  // Just the planned bets change, from one big blind to two, and the level climbs from 12 to 60.
  for (int s = 1; s <= 4; ++s) game->planned_bet[s] = 80;
  EXPECT_EQ(holdem_pressure_level(*game, 0), 60);
}

struct PotentialCase {
  const char* name;
  int game_id;
  int street;
  const char* board;
  const char* pocket;
  int expected;
};

class DrawPotential : public ::testing::TestWithParam<PotentialCase> {};

// The seat holds nothing; one other seat is 100 points ahead, so nothing is divided away
// and the excess adds 0.
TEST_P(DrawPotential, SuitBonus) {
  const PotentialCase& c = GetParam();
  auto game = fresh_game(c.game_id);
  game->poker_street = c.street;
  auto board = poker_test::cards(c.board);
  for (size_t i = 0; i < board.size(); ++i) game->board_cards[i] = board[i];
  auto pocket = poker_test::cards(c.pocket);
  for (size_t i = 0; i < pocket.size(); ++i) game->pocket_cards[0][i] = pocket[i];
  for (int s = 0; s < 10; ++s) game->folded[s] = 1;
  game->folded[0] = game->folded[4] = 0;
  game->pairs.score[0] = 110;
  game->pairs.score[4] = 210;
  EXPECT_EQ(holdem_draw_potential(*game, 0), c.expected);
}

// The bonus goes to a seat that is weak in the board's suit. On four spades the queen expects 0
// but the jack 8, and holding none of a three-suited flop gives 5 in Hold'em and 8 in Omaha.
const PotentialCase kPotentials[] = {
    {"TexasThreeOfSuitOnFlop", GAME_HOLDEM, 1, "2h 7h Jh", "As Kd", 5},
    {"TexasThreeOfSuitHeldBoth", GAME_HOLDEM, 1, "2h 7h Jh", "Ah Kh", 0},
    {"TexasFourSpadesWithQueen", GAME_HOLDEM, 3, "2s 7s Js 9s 4d", "Qs 3d", 0},
    {"TexasFourSpadesWithJack", GAME_HOLDEM, 3, "2s 7s 8s 9s 4d", "Js 3d", 8},
    {"TexasFiveSpades", GAME_HOLDEM, 3, "2s 7s 8s 9s 4s", "Ad 3d", 10},
    {"OmahaFourClubsWithQueen", GAME_OMAHA, 3, "2c 7c 8c 9c 4d", "Qc 5c Ad Kh", 0},
    {"OmahaFourClubsLowOnly", GAME_OMAHA, 3, "2c 7c 8c Tc 4d", "9c 5c Ad Kh", 14},
    {"OmahaThreeOfSuit", GAME_OMAHA, 1, "2c 7c 8c", "9d 5d Ad Kh", 8},
};

INSTANTIATE_TEST_SUITE_P(Adjust, DrawPotential, ::testing::ValuesIn(kPotentials),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawPotentialExcess, PreflopOnlyWhenSomebodyIsAhead) {
  auto game = fresh_game();
  for (int s = 0; s < 10; ++s) game->folded[s] = 1;
  game->folded[0] = game->folded[3] = 0;
  game->board_straight_code = 161616;
  game->pairs.score[0] = 300;
  game->pairs.score[3] = 200;
  EXPECT_EQ(holdem_draw_potential(*game, 0), 0);
  // The figures fit one point for each full 200 the other seat is ahead: 1100 - 300 = 800 gives 4,
  // and 2400 - 300 = 2100 gives 10 with the remainder dropped.
  game->pairs.score[3] = 1100;
  EXPECT_EQ(holdem_draw_potential(*game, 0), 4);
  game->pairs.score[3] = 2400;
  EXPECT_EQ(holdem_draw_potential(*game, 0), 10);
}

TEST(BoardAdjust, Cases) {
  struct Case {
    const char* name;
    int game_id;
    int street;
    int board_score;
    int p;
    const char* pocket;
    int expected;
  } cases[] = {
      {"PreflopUnchanged", GAME_HOLDEM, 0, 0, 611, "Ad Kd", 611},
      {"BoardWithoutPair", GAME_HOLDEM, 2, 112, 305, "9d 8d", 305},
      {"TexasRiverPlaysTheBoard", GAME_HOLDEM, 3, 910, 960, "9d 8c", 0},
      {"TexasRiverPocketPairKept", GAME_HOLDEM, 3, 910, 960, "8d 8c", 50},
      {"FlopKingsOnBoard", GAME_HOLDEM, 1, 611, 711, "9d 8c", 100},
      {"OmahaTurnWeakHand", GAME_OMAHA, 2, 305, 799, "9d 8c 7h 2s", 0},
      {"OmahaTurnFullHouseStays", GAME_OMAHA, 2, 1105, 1607, "9d 8c 7h 2s", 1607},
  };
  for (const Case& c : cases) {
    auto game = fresh_game(c.game_id);
    game->poker_street = c.street;
    // All three entries get the same score, so the case doesn't depend on which one its street
    // reads.
    for (int k = 0; k < 3; ++k) game->board_pair_scores[k] = c.board_score;
    auto pocket = poker_test::cards(c.pocket);
    for (size_t i = 0; i < pocket.size(); ++i) game->pocket_cards[2][i] = pocket[i];
    game->pairs.score[2] = c.p;
    EXPECT_EQ(holdem_board_adjust(*game, 2), c.expected) << c.name;
    // The result is also stored over the seat's score, so a second call would start from the
    // adjusted value; hence a fresh game for each case. For example, a pair of eights on the river
    // keeps 960 - 910 = 50.
    EXPECT_EQ(game->pairs.score[2], c.expected) << c.name;
  }
}

} // namespace
