/*
 * Runs the poker hand analysers on rows of cards written as text and checks the categories, scores
 * and tie-break keys they leave behind. A test takes a game from fresh_game, sets the street where
 * the find methods depend on it, and passes a row with a seat number; results land in arrays
 * indexed by that seat, so several hands can be compared within one game. The find methods serve
 * the street games, while the score methods serve Draw Poker and take the betting round as an
 * argument. One test carries on into pot settlement, to show that the keys decide who is paid.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "poker/analis/analis.h"
#include "poker/poker_pots.h"
#include "poker_cards.h"

using poker_test::cards;
using poker_test::fresh_game;

namespace {

// Packs ranks into one number, two decimal digits per card, first card most significant. Ranks
// count from 0 for a two to 12 for an ace, so K K 4 4 gives 11110202. Five cards still fit in a
// 32-bit int, and leading twos add nothing to the value.
int key(std::initializer_list<int> digits) {
  int k = 0;
  for (int d : digits) k = k * 100 + d;
  return k;
}

enum Method { PAIRS, STRAIGHT, FLUSH };

// One hand and what the street methods must report for it. Pair and straight rows run from high
// rank to low, while flush rows put the suited cards first, as in "Jh 9h 6h 2h 8s".
struct StreetCase {
  const char* name;
  Method method;
  int game_id;
  int street;
  const char* row; // in the order the method wants
  int cat;
  // Mostly a band for the kind of hand plus the rank that decides within it: a pair of tens is 300
  // + 8, a king-high two pairs 900 + 11.
  int score;
  // 2 for a completed straight or flush, 1 for a draw. Two-card Hold'em rows give 0 even where the
  // category says draw.
  int result; // straight and flush methods only
};

class StreetMethods : public ::testing::TestWithParam<StreetCase> {};

TEST_P(StreetMethods, CategoryScoreAndResult) {
  const StreetCase& c = GetParam();
  auto game = fresh_game(c.game_id);
  // Must be set before the analyser runs, because the score depends on it: "Kd 9c 8s 7h 6d" scores
  // 411 on street 2 but 0 on street 3.
  game->poker_street = c.street;
  auto row = cards(c.row);
  // No row expects -1. It stays in place for PAIRS, whose method's outcome is read from cat and
  // score alone.
  int result = -1;
  const AnalisBasic* an = nullptr;
  switch (c.method) {
  case PAIRS:
    game->pairs.find_pairs(*game, row.data(), 3);
    an = &game->pairs;
    break;
  case STRAIGHT:
    result = game->straights.find_straight(*game, row.data(), 3);
    an = &game->straights;
    break;
  case FLUSH:
    result = game->flushes.find_flush(*game, row.data(), 3);
    an = &game->flushes;
    break;
  }
  EXPECT_EQ(an->cat[3], c.cat);
  EXPECT_EQ(an->score[3], c.score);
  if (c.method != PAIRS) {
    EXPECT_EQ(result, c.result);
  }
}

// The bands interleave pairs with draws: tens at 308 rank below a straight draw such as 403, and
// aces at 612 above a flush draw such as 511. An ace played low counts as a five, so the wheel
// scores 1303 and Broadway 1312. A draw may be scored by the top card of the row and not of the
// run: the king gives 411 over 9 8 7 6. Blank cards match each other, so an empty row gets a high
// category but score 0.
const StreetCase kStreetCases[] = {
    {"EmptyPairs", PAIRS, GAME_HOLDEM, 3, "-- -- -- -- --", CAT_FOUR, 0, 0},
    {"EmptyFlush", FLUSH, GAME_HOLDEM, 3, "-- -- -- -- --", CAT_FLUSH, 0, 2},
    {"HighCardAce", PAIRS, GAME_HOLDEM, 3, "Ah Jd 9c 5s 3h", CAT_NONE, 112, 0},
    {"HighCardJack", PAIRS, GAME_HOLDEM, 3, "Jd 9c 7s 5h 3h", CAT_NONE, 9, 0},
    {"PairLowBand", PAIRS, GAME_HOLDEM, 3, "Kd 9c 5s 2h 2d", CAT_PAIR, 200, 0},
    {"PairMiddleBand", PAIRS, GAME_HOLDEM, 3, "Kd Tc Ts 5h 2d", CAT_PAIR, 308, 0},
    {"PairHighBand", PAIRS, GAME_HOLDEM, 3, "Ad Ac Ts 5h 2d", CAT_PAIR, 612, 0},
    {"TwoPairsKeepHigherPair", PAIRS, GAME_HOLDEM, 3, "Kd Kc Qs 4h 4d", CAT_TWO_PAIRS, 911, 0},
    {"ThreeOfAKind", PAIRS, GAME_HOLDEM, 3, "Kd 7c 7s 7h 2d", CAT_THREE, 1105, 0},
    {"FullHouseNinesStreet", PAIRS, GAME_HOLDEM, 3, "9d 9c 9s 2h 2d", CAT_FULL_HOUSE, 1607, 0},
    {"FullHouseTripsSecond", PAIRS, GAME_HOLDEM, 3, "Kd Kc 5s 5h 5d", CAT_FULL_HOUSE, 1503, 0},
    {"FourOfAKind", PAIRS, GAME_HOLDEM, 3, "Ad 6c 6s 6h 6d", CAT_FOUR, 1704, 0},
    {"TexasPreflopAK", STRAIGHT, GAME_HOLDEM, 0, "Ad Kc", CAT_STRAIGHT_DRAW, 412, 0},
    {"TexasPreflopA5", STRAIGHT, GAME_HOLDEM, 0, "Ad 5c", CAT_STRAIGHT_DRAW, 403, 0},
    {"TexasPreflop98", STRAIGHT, GAME_HOLDEM, 0, "9d 8c", CAT_STRAIGHT_DRAW, 407, 0},
    {"TexasPreflop94", STRAIGHT, GAME_HOLDEM, 0, "9d 4c", CAT_NONE, 0, 0},
    {"WheelOnRiver", STRAIGHT, GAME_HOLDEM, 3, "Ad 5c 4s 3h 2d", CAT_STRAIGHT, 1303, 2},
    {"BroadwayOnRiver", STRAIGHT, GAME_HOLDEM, 3, "Ad Kc Qs Jh Td", CAT_STRAIGHT, 1312, 2},
    {"OpenEnderOnTurn", STRAIGHT, GAME_HOLDEM, 2, "Kd 9c 8s 7h 6d", CAT_STRAIGHT_DRAW, 411, 1},
    {"FourInRowOnRiverScoresNothing", STRAIGHT, GAME_HOLDEM, 3, "Kd 9c 8s 7h 6d", CAT_STRAIGHT_DRAW,
     0, 1},
    {"FlopGutshotByGaps", STRAIGHT, GAME_HOLDEM, 1, "9d 8c 7s 5h 4d", CAT_STRAIGHT_DRAW, 407, 1},
    {"OmahaPreflopA543", STRAIGHT, GAME_OMAHA, 0, "Ad 5c 4s 3h", CAT_STRAIGHT, 1303, 2},
    {"OmahaPreflopThreeInRow", STRAIGHT, GAME_OMAHA, 0, "Td 9c 8s 2h", CAT_STRAIGHT_DRAW, 408, 1},
    {"RoyalFlushSpades", FLUSH, GAME_HOLDEM, 3, "As Ks Qs Js Ts", CAT_FLUSH, 1912, 2},
    {"RoyalFlushHearts", FLUSH, GAME_HOLDEM, 3, "Ah Kh Qh Jh Th", CAT_FLUSH, 1912, 2},
    {"KingHighStraightFlush", FLUSH, GAME_HOLDEM, 3, "Kd Qd Jd Td 9d", CAT_FLUSH, 1811, 2},
    // The wheel is the lowest straight flush (five high), not a royal one.
    {"WheelStraightFlush", FLUSH, GAME_HOLDEM, 3, "Ac 5c 4c 3c 2c", CAT_FLUSH, 1803, 2},
    {"PlainFlush", FLUSH, GAME_HOLDEM, 3, "Qh Th 7h 4h 2h", CAT_FLUSH, 1410, 2},
    {"FlushDrawOnFlop", FLUSH, GAME_HOLDEM, 1, "Jh 9h 6h 2h 8s", CAT_FLUSH_DRAW, 509, 1},
    {"TexasPreflopSuited", FLUSH, GAME_HOLDEM, 0, "Kh 9h", CAT_FLUSH_DRAW, 511, 0},
    {"OmahaPreflopTwoSuitedPairs", FLUSH, GAME_OMAHA, 0, "Kh 9h Qs 4s", CAT_FLUSH_DRAW, 511, 1},
};

// The lambda names each case after its row, so names in the table must be unique and made of
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Analis, StreetMethods, ::testing::ValuesIn(kStreetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalisKeys, TwoPairsAndPairOfTwos) {
  auto game = fresh_game();
  game->poker_street = 3;
  auto two_pairs = cards("Kd Kc Qs 4h 4d");
  game->pairs.find_pairs(*game, two_pairs.data(), 2);
  // The combination key holds only the paired cards; the full key appends the kicker, here the
  // queen as 10.
  EXPECT_EQ(game->hand_key_comb[2], key({11, 11, 2, 2}));
  EXPECT_EQ(game->hand_key_full[2], key({11, 11, 2, 2, 10}));

  auto twos = cards("Kd 9c 5s 2h 2d");
  game->pairs.find_pairs(*game, twos.data(), 2);
  // Twos have rank 0, so their combination key is 0, the same number as no key at all. In the full
  // key they vanish as leading zeros, leaving K 9 5 as 110703.
  EXPECT_EQ(game->hand_key_comb[2], 0);
  EXPECT_EQ(game->hand_key_full[2], key({11, 7, 3}));
}

// The wheel plays its ace low: its keys rank it under every other straight, plain or
// suited, on the street methods and on Draw Poker's five-card methods.
TEST(AnalisWheel, KeysRankTheWheelLowest) {
  auto game = fresh_game();
  game->poker_street = 3;
  auto wheel = cards("Ad 5c 4s 3h 2d");
  auto six_high = cards("6d 5c 4s 3h 2d");
  game->straights.find_straight(*game, wheel.data(), 0);
  game->straights.find_straight(*game, six_high.data(), 1);
  EXPECT_LT(game->hand_key_comb[0], game->hand_key_comb[1]);
  EXPECT_LT(game->hand_key_full[0], game->hand_key_full[1]);
  EXPECT_LT(game->straights.score[0], game->straights.score[1]);

  auto wheel_flush = cards("Ac 5c 4c 3c 2c");
  auto six_flush = cards("6h 5h 4h 3h 2h");
  game->flushes.find_flush(*game, wheel_flush.data(), 0);
  game->flushes.find_flush(*game, six_flush.data(), 1);
  EXPECT_LT(game->flushes.score[0], game->flushes.score[1]);
  EXPECT_LT(game->hand_key_comb[0], game->hand_key_comb[1]);
}

// Draw Poker gives all plain straights 1300 and straight flushes below the royal 1800, so equal
// scores have to be separated by the full key. Seats 0 and 1 tie at 1300, seats 2 and 3 at 1800.
TEST(AnalisWheel, DrawPokerWheelLosesTiesToHigherStraights) {
  auto game = fresh_game(GAME_DRAW);
  struct Hand {
    const char* row;
    int straight;
    int flush;
  } hands[] = {
      {"Ad 5c 4s 3h 2d", 1300, 0}, {"Kd Qc Js Th 9d", 1300, 0}, {"Ac 5c 4c 3c 2c", 0, 1800},
      {"7h 6h 5h 4h 3h", 0, 1800}, {"Ah Kh Qh Jh Th", 0, 1900},
  };
  for (int a = 0; a < 5; ++a) {
    auto row = cards(hands[a].row);
    game->pairs.score_pairs(*game, row.data(), a);
    // A return of 2 means a completed flush. The straight method is then skipped, which is why the
    // straight flush rows expect a straight score of 0.
    if (game->flushes.score_flush(*game, row.data(), a, 1) != 2) {
      game->straights.score_straight(*game, row.data(), a, 1);
    }
    EXPECT_EQ(game->straights.score[a], hands[a].straight) << hands[a].row;
    EXPECT_EQ(game->flushes.score[a], hands[a].flush) << hands[a].row;
  }
  EXPECT_LT(game->hand_key_full[0], game->hand_key_full[1]);
  EXPECT_LT(game->hand_key_full[2], game->hand_key_full[3]);
}

// Draw Poker's showdown breaks ties between equal scores by hand_key_comb first: a wheel
// must not win there either, against a plain straight or a higher straight flush.
TEST(AnalisWheel, DrawPokerShowdownWheelLoses) {
  struct Duel {
    const char* wheel;
    const char* other;
  } duels[] = {{"Ad 5c 4s 3h 2d", "Kd Qc Js Th 9d"}, {"Ac 5c 4c 3c 2c", "7h 6h 5h 4h 3h"}};
  for (const Duel& d : duels) {
    auto game = fresh_game(GAME_DRAW);
    const char* rows[2] = {d.wheel, d.other};
    for (int a = 0; a < 2; ++a) {
      auto row = cards(rows[a]);
      game->pairs.cat[a] = 0;
      game->pairs.score_pairs(*game, row.data(), a);
      game->flushes.score_flush(*game, row.data(), a, 1);
      game->straights.score_straight(*game, row.data(), a, 1);
      // Both seats put in 100, so the winner must collect exactly 200; a split would show as 100
      // each.
      game->round_bets[a] = 100;
      game->cash[a] = 1000;
    }
    // Folding seats 2 to 5 leaves only the two duellists to contend for the pot.
    for (int a = 2; a < 6; ++a) game->folded[a] = 1;
    dpoker_settle_pots(*game);
    EXPECT_EQ(game->pot_table[0].seat_won, 0) << d.wheel;
    EXPECT_EQ(game->pot_table[1].seat_won, 200) << d.other;
  }
}

// The five-card bands differ from the street ones: nines full score 1507 here but 1607 on the
// river, while jacks full reach 1609.
TEST(AnalisFiveCard, BandsAndDraws) {
  auto game = fresh_game(GAME_DRAW);
  struct Case {
    const char* row; // descending rank
    int pair_score;
  } cases[] = {
      {"9d 9c 9s 2h 2d", 1507},
      {"Jd Jc Js 2h 2d", 1609},
      {"Kd Kc 5s 5h 5d", 1503},
      {"Ad Ac 9s 9h 4d", 912},
  };
  for (const Case& c : cases) {
    auto row = cards(c.row);
    // Seat 0 is reused for each case, so its category, and below its marks, are cleared to keep
    // one hand from affecting the next.
    game->pairs.cat[0] = 0;
    game->pairs.score_pairs(*game, row.data(), 0);
    EXPECT_EQ(game->pairs.score[0], c.pair_score) << c.row;
    for (int i = 0; i < 5; ++i) game->pairs.marks[0][i] = 0;
  }

  // A straight flush beats any full house; plain flushes all score alike.
  auto sf = cards("9h 8h 7h 6h 5h");
  EXPECT_EQ(game->flushes.score_flush(*game, sf.data(), 1, 1), 2);
  EXPECT_EQ(game->flushes.score[1], 1800);
  // 1612 is the 1600 full house band plus rank 12, the ace.
  EXPECT_GT(game->flushes.score[1], 1612);
  auto low_flush = cards("9h 7h 5h 3h 2h");
  auto high_flush = cards("Ad Qd 9d 5d 3d");
  game->flushes.score_flush(*game, low_flush.data(), 2, 1);
  game->flushes.score_flush(*game, high_flush.data(), 3, 1);
  EXPECT_EQ(game->flushes.score[2], 1400);
  EXPECT_EQ(game->flushes.score[3], 1400);

  // Four to a straight or a flush count only before the second betting round.
  auto draw = cards("Kd 9c 8s 7h 6d");
  EXPECT_EQ(game->straights.score_straight(*game, draw.data(), 4, 1), 1);
  EXPECT_EQ(game->straights.score[4], 400);
  // Same cards and seat, but round 4 instead of 1: the score drops from 400 to 0 while the
  // category still reads as a draw.
  game->straights.score_straight(*game, draw.data(), 4, 4);
  EXPECT_EQ(game->straights.score[4], 0);
  EXPECT_EQ(game->straights.cat[4], CAT_STRAIGHT_DRAW);
}

// A Draw Poker hand that no longer holds a straight scores nothing even when the caller
// left the category of an earlier evaluation in place.
TEST(AnalisFiveCard, ScoreFollowsTheCardsNotAStaleCategory) {
  auto game = fresh_game(GAME_DRAW);
  game->straights.cat[5] = CAT_STRAIGHT;
  auto nothing = cards("Kd 9c 7s 4h 2d");
  EXPECT_EQ(game->straights.score_straight(*game, nothing.data(), 5, 1), 0);
  EXPECT_EQ(game->straights.score[5], 0);
  game->flushes.cat[5] = CAT_FLUSH;
  EXPECT_EQ(game->flushes.score_flush(*game, nothing.data(), 5, 1), 0);
  EXPECT_EQ(game->flushes.score[5], 0);
}

// The flush search and the marking take the same cards in different orders. The search records the
// odd card by its code, so marking can find it wherever it sits: the nine of clubs is last in the
// first row and at index 2 in the second, where the only 0 is expected.
TEST(AnalisMarks, KeepCardsFollowTheFourSuitedCards) {
  auto game = fresh_game();
  game->poker_street = 1;
  // By card code: the four hearts together, the club after them.
  auto by_code = cards("Kh Th 6h 2h 9c");
  EXPECT_EQ(game->flushes.find_flush(*game, by_code.data(), 0), 1);
  EXPECT_EQ(game->flushes.odd[0], poker_test::code(poker_test::card("9c")));
  auto by_rank = cards("Kh Th 9c 6h 2h");
  game->flushes.mark_keep_cards(*game, by_rank.data(), 0);
  const int expected[5] = {1, 1, 0, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game->flushes.marks[0][i], expected[i]) << i;

  // Pre-flop in Hold'em and Omaha nothing is marked to keep.
  game->poker_street = 0;
  game->flushes.marks[1][0] = 1;
  game->flushes.mark_keep_cards(*game, by_rank.data(), 1);
  EXPECT_EQ(game->flushes.marks[1][1], 0);
}

// The board evaluation passes its card count through aux_code; any other value left there
// must not make the analyser read past a five-card row.
TEST(AnalisBounds, StrayAuxCodeReadsAtMostFiveCards) {
  auto game = fresh_game();
  game->poker_street = 3;
  // Far beyond a five-card row; the pair of aces must still score its usual 612.
  game->aux_code = 38;
  auto row = cards("Ad Ac Ts 5h 2d");
  game->pairs.find_pairs(*game, row.data(), 0);
  EXPECT_EQ(game->pairs.score[0], 612);
  // The flop of the board alone: three cards.
  game->aux_code = 2;
  // aux_code 2 is the index of the last card, so three are read. The queens score 600 + 10, and
  // the key has a single kicker, the four: 101002.
  auto flop = cards("Qd Qc 4s");
  game->pairs.find_pairs(*game, flop.data(), 0);
  EXPECT_EQ(game->pairs.score[0], 610);
  EXPECT_EQ(game->hand_key_full[0], key({10, 10, 2}));
}

} // namespace
