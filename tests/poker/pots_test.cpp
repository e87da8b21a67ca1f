#include <gtest/gtest.h>

#include <random>

#include "poker/poker_pots.h"
#include "poker_cards.h"

using poker_test::fresh_game;

namespace {

struct SeatSetup {
  int bet;
  int folded;
  int allin;
  int score; // put in the pair analyser
  int comb;
  int full;
};

// A table whose seats beyond the listed ones are empty (folded, nothing put in).
std::unique_ptr<GameState> table(std::initializer_list<SeatSetup> seats,
                                 int game_id = GAME_HOLDEM) {
  auto game = fresh_game(game_id);
  int s = 0;
  for (int i = 0; i < 10; ++i) game->folded[i] = 1;
  for (const SeatSetup& seat : seats) {
    game->round_bets[s] = seat.bet;
    game->cash[s] = 1000;
    game->folded[s] = seat.folded;
    game->allin_info[s][0] = seat.allin;
    game->pairs.score[s] = seat.score;
    game->hand_key_comb[s] = seat.comb;
    game->hand_key_full[s] = seat.full;
    game->pot += seat.bet;
    ++s;
  }
  return game;
}

int total_cash(const GameState& game) {
  int sum = 0;
  for (int c : game.cash) sum += c;
  return sum;
}

TEST(SidePots, LevelsAndLevelPots) {
  // 100 all-in, 300 all-in, 300 called, and a folded seat that put in 200.
  auto game = table({{100, 0, 3, 900, 0, 0},
                     {300, 0, 3, 500, 0, 0},
                     {300, 0, 0, 400, 0, 0},
                     {200, 1, 0, 1900, 0, 0}});
  holdem_settle_pots(*game);
  EXPECT_EQ(game->pot_levels[0], 100);
  EXPECT_EQ(game->pot_levels[1], 300);
  EXPECT_EQ(game->pot_levels[2], 0);
  EXPECT_EQ(game->pot_table[0].level_pot, 400);
  EXPECT_EQ(game->pot_table[1].level_pot, 500);
  // Seat 0 takes the main pot, seat 1 the side pot; the folded seat wins nothing.
  EXPECT_EQ(game->pot_table[0].seat_won, 400);
  EXPECT_EQ(game->pot_table[1].seat_won, 500);
  EXPECT_EQ(game->pot_table[3].seat_won, 0);
  EXPECT_EQ(game->cash[0], 1300);
  EXPECT_EQ(game->cash[1], 1200);
  EXPECT_EQ(game->cash[2], 700);
  EXPECT_EQ(game->cash[3], 800);
  // Eligible lists: losers marked -1.
  EXPECT_EQ(game->pot_eligible[0][0], 0);
  EXPECT_EQ(game->pot_eligible[1][0], -1);
  EXPECT_EQ(game->pot_eligible[0][1], 1);
  EXPECT_EQ(game->pot_eligible[1][1], -1);
}

struct TieCase {
  const char* name;
  SeatSetup a;
  SeatSetup b;
  int folded_bet; // a third seat that folded
  int dealer;
  int won_a;
  int won_b;
};

class SidePotTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(SidePotTies, SharesAndKeys) {
  const TieCase& c = GetParam();
  auto game = table({c.a, c.b, {c.folded_bet, 1, 0, 0, 0, 0}});
  game->dealer = c.dealer;
  const int before = total_cash(*game);
  holdem_settle_pots(*game);
  EXPECT_EQ(game->pot_table[0].seat_won, c.won_a);
  EXPECT_EQ(game->pot_table[1].seat_won, c.won_b);
  EXPECT_EQ(total_cash(*game), before);
}

const TieCase kTies[] = {
    // 251 chips split two ways: the odd chip goes to the first winner from `dealer` on, the
    // seat left of the button.
    {"OddChipFromDealerSeat9",
     {100, 0, 0, 611, 1111, 111110},
     {100, 0, 0, 611, 1111, 111110},
     51,
     9,
     126,
     125},
    {"OddChipFromDealerSeat0",
     {100, 0, 0, 611, 1111, 111110},
     {100, 0, 0, 611, 1111, 111110},
     51,
     0,
     126,
     125},
    {"OddChipFromDealerSeat1",
     {100, 0, 0, 611, 1111, 111110},
     {100, 0, 0, 611, 1111, 111110},
     51,
     1,
     125,
     126},
    {"HigherCombKeyTakesAll",
     {100, 0, 0, 911, 11110202, 0},
     {100, 0, 0, 911, 11110303, 0},
     0,
     0,
     0,
     200},
    {"HigherFullKeyTakesAll",
     {100, 0, 0, 612, 1212, 121211},
     {100, 0, 0, 612, 1212, 121210},
     0,
     0,
     200,
     0},
};

INSTANTIATE_TEST_SUITE_P(Pots, SidePotTies, ::testing::ValuesIn(kTies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SidePots, ShortStackCannotWinAboveItsLevel) {
  auto game = table({{50, 0, 1, 1700, 0, 0}, {200, 0, 0, 300, 0, 0}, {200, 0, 0, 200, 0, 0}});
  holdem_settle_pots(*game);
  EXPECT_EQ(game->pot_table[0].seat_won, 150);
  EXPECT_EQ(game->pot_table[1].seat_won, 300);
  EXPECT_EQ(game->pot_winnings[1][0], 0);
}

TEST(SidePots, LoneSeatTakesEveryLevel) {
  auto game = table({{40, 1, 0, 1900, 0, 0}, {80, 0, 0, 0, 0, 0}, {20, 1, 0, 1800, 0, 0}});
  holdem_settle_pots(*game);
  EXPECT_EQ(game->pot_table[1].seat_won, 140);
  EXPECT_EQ(game->cash[1], 1060);
}

// Nobody still in has a scored hand for the level: its chips go back where they came from.
TEST(SidePots, UnwinnableLevelIsReturned) {
  auto game = table({{100, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {60, 1, 0, 0, 0, 0}});
  holdem_settle_pots(*game);
  EXPECT_EQ(game->cash[0], 1000);
  EXPECT_EQ(game->cash[1], 1000);
  EXPECT_EQ(game->cash[2], 1000);
  EXPECT_EQ(game->pot_refunds[2], 60);
}

// A folded seat put in more than anybody still in: the part above the top level was never
// contested and goes back to it.
TEST(SidePots, FoldedChipsAboveTheTopLevelAreReturned) {
  auto game = table({{100, 0, 1, 500, 0, 0}, {300, 1, 0, 0, 0, 0}, {300, 1, 0, 0, 0, 0}});
  const int before = total_cash(*game);
  holdem_settle_pots(*game);
  EXPECT_EQ(game->pot_table[0].seat_won, 300);
  EXPECT_EQ(game->cash[1], 900);
  EXPECT_EQ(game->cash[2], 900);
  EXPECT_EQ(total_cash(*game), before);
}

// Ten all-in seats with ten different stakes fill every level: no room for a terminator.
TEST(SidePots, TenLevels) {
  auto game = fresh_game();
  for (int s = 0; s < 10; ++s) {
    game->round_bets[s] = 10 * (s + 1);
    game->cash[s] = 10 * (s + 1);
    game->allin_info[s][0] = 1;
    game->folded[s] = 1;
    game->pairs.score[s] = 100 + s; // the deepest stack holds the best hand
  }
  holdem_settle_pots(*game);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(game->pot_levels[k], 10 * (k + 1));
  EXPECT_EQ(game->pot_table[9].seat_won, 550);
  EXPECT_EQ(game->cash[9], 550);
  for (int s = 0; s < 9; ++s) EXPECT_EQ(game->cash[s], 0);
}

TEST(SidePots, DrawPokerSixSeats) {
  auto game = table({{40, 0, 0, 305, 0, 0},
                     {40, 1, 0, 1900, 0, 0},
                     {40, 0, 0, 612, 0, 0},
                     {0, 1, 0, 0, 0, 0},
                     {40, 0, 0, 200, 0, 0},
                     {40, 0, 0, 1300, 0, 0}},
                    GAME_DRAW);
  game->round_bets[6] = 500; // beyond the six seats: never read
  dpoker_settle_pots(*game);
  EXPECT_EQ(game->pot_table[5].seat_won, 200);
  EXPECT_EQ(game->cash[5], 1160);
  EXPECT_EQ(game->cash[1], 960);
}

// Random hands: whatever the stakes, folds and all-ins, the table keeps its chips and no
// seat wins a level it did not reach or after giving up.
TEST(SidePots, PropertyChipsConservedAndLevelsRespected) {
  std::mt19937 rng(2026);
  for (int round = 0; round < 5000; ++round) {
    const bool draw = round % 4 == 3;
    const int seats = draw ? 6 : 10;
    auto game = fresh_game(draw ? GAME_DRAW : GAME_HOLDEM);
    game->dealer = static_cast<int>(rng() % seats);
    int before = 0;
    for (int s = 0; s < seats; ++s) {
      const int cash = static_cast<int>(rng() % 900000);
      game->cash[s] = cash;
      const int kind = static_cast<int>(rng() % 4); // 0 folded, 1 all-in, 2-3 active
      game->round_bets[s] = kind == 1 ? cash : static_cast<int>(rng() % 8) * 25;
      if (rng() % 10 == 0) game->round_bets[s] = static_cast<int>(rng() % 400);
      game->folded[s] = kind <= 1 ? 1 : 0;
      game->allin_info[s][0] = kind == 1 ? 2 : 0;
      game->pairs.score[s] = static_cast<int>(rng() % 4) * 300; // ties and zero scores
      game->hand_key_comb[s] = static_cast<int>(rng() % 3);
      game->hand_key_full[s] = static_cast<int>(rng() % 3);
      before += cash;
    }
    int bets[10];
    for (int s = 0; s < seats; ++s) bets[s] = game->round_bets[s];
    if (draw)
      dpoker_settle_pots(*game);
    else
      holdem_settle_pots(*game);

    int after = 0;
    for (int s = 0; s < seats; ++s) after += game->cash[s];
    ASSERT_EQ(after, before) << "round " << round;
    for (int k = 0; k < 10 && game->pot_levels[k] != 0; ++k) {
      int low = 1 << 30;
      int high = 0;
      for (int s = 0; s < seats; ++s) {
        const int won = game->pot_winnings[k][s];
        if (won == 0) continue;
        ASSERT_GE(bets[s], game->pot_levels[k]) << "round " << round << " seat " << s;
        ASSERT_TRUE(game->folded[s] == 0 || game->allin_info[s][0] != 0) << "round " << round;
        low = std::min(low, won);
        high = std::max(high, won);
      }
      if (high > 0) {
        ASSERT_LE(high - low, 1) << "round " << round;
      }
    }
  }
}

} // namespace
