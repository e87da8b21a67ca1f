// A tournament record on the headless platform, without a form, and ways to lay out its
// tables for a case.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "state/game_state.h"
#include "table/services.h"
#include "tournament/tournament.h"
#include "tournament/trn_internal.h"

// The human's poker table shows what the record holds for table 0.
inline void expect_poker_table_mirrors_table0(const GameState& g) {
  for (int i = 0; i < g.trn_seats; ++i) {
    const int r = trn_poker_seat(g, i);
    if (g.trn_chips[i] > 0) {
      EXPECT_EQ(g.seat_out[r], 0) << "entrant " << i;
      EXPECT_EQ(g.cash[r], g.trn_chips[i]) << "entrant " << i;
    } else {
      EXPECT_TRUE(g.seat_out[r] != 0 || g.cash[r] == 0) << "entrant " << i;
    }
  }
}

class TrnTest : public ::testing::Test {
protected:
  void SetUp() override {
    plat::set_platform(&platform);
    game = std::make_unique<GameState>();
    seed_random(7);
    g().initial_cash = 4000;
    g().big_blind = 40;
  }
  void TearDown() override {
    game.reset();
    plat::set_platform(nullptr);
  }
  GameState& g() { return *game; }

  // A record of tables with the given players each (seated from seat 0, the human last at
  // table 0), every player holding `chips` under a name of its own; the human's poker table
  // mirrors table 0.
  void lay_out(int kind, int seats, const std::vector<int>& players, int chips = 4000) {
    GameState& r = g();
    r.game_id = GAME_HOLDEM;
    r.tournament_on = 1;
    r.trn_kind = kind;
    r.trn_seats = seats;
    r.table_seats = seats;
    r.trn_tables = r.trn_tables_start = static_cast<int>(players.size());
    r.trn_entrants = r.trn_tables * seats;
    std::snprintf(r.trn_title, sizeof r.trn_title, "%s", "Tournament no Limit");
    for (int e = 0; e < kTrnMaxEntrants; ++e) trn_vacate(r, e);
    for (int s = 0; s < 10; ++s) {
      r.seat_out[s] = 1;
      r.cash[s] = 0;
    }
    for (int t = 0; t < r.trn_tables; ++t) {
      r.trn_table_players[t] = players[t];
      for (int k = 0; k < players[t]; ++k) {
        const int s = t == 0 && k == players[t] - 1 ? seats - 1 : k;
        seat(t * seats + s, chips);
      }
    }
  }

  // Puts a named player with chips at entrant e (and at his poker seat on table 0).
  void seat(int e, int chips) {
    GameState& r = g();
    r.trn_chips[e] = chips;
    trn_set_name(r, e, ("P" + std::to_string(e)).c_str());
    if (e < r.trn_seats) {
      const int s = trn_poker_seat(r, e);
      r.seat_out[s] = chips > 0 ? 0 : 1;
      r.cash[s] = chips;
    }
  }

  int players_at(int t) {
    int n = 0;
    for (int s = 0; s < g().trn_seats; ++s) n += g().trn_chips[t * g().trn_seats + s] > 0;
    return n;
  }

  plat::HeadlessPlatform platform;
  std::unique_ptr<GameState> game;
};
