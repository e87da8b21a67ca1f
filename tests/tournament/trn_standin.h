// A tournament played at engine level: a simple stand-in deals the human's table (blinds,
// one random winner, chips that only change hands) and the tournament steps run around it as
// the showdown and the next-hand click run them. Used by the tests and the benchmark.
#pragma once
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "headless_fixture.h"
#include "platform/headless/headless_platform.h"
#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"
#include "table/game_table.h"
#include "table/services.h"
#include "tournament/tournament.h"

namespace trn_test {

// Folds every hand; all in every hand, holding the better hand three times in four; all in
// and always holding the better hand (to reach won tables, shootout rounds and finals).
enum class Human { Folds, AllIn, Lucky };
enum class Outcome { Running, Win, Bust };

class Tournament {
public:
  // With a form, every note, message and the start screen at the end is drawn as well.
  explicit Tournament(int kind, unsigned seed = 1, Human human = Human::Folds,
                      bool with_form = false)
      : human_(human), rng_(seed) {
    plat::set_platform(&platform);
    game = std::make_unique<GameState>();
    GameState& g = *game;
    if (with_form) {
      ensure_gui_app();
      register_all_games(); // the menu bars the end's start screen switches between
      form = std::make_unique<TForm1>(g);
      form->canvas().set_picture_dir(KV_ASSET_DIR);
      form->set_bounds(0, 0, 1000, 750);
    }
    seed_random(static_cast<long>(seed));
    g.sound_on = 0;
    g.initial_cash = 4000;
    trn_apply_kind(g, kind);
    trn_setup(g);
    poker_seat_players(g);
    for (int s = 0; s < 10; ++s) g.trn_transfer_marks[s] = 0;
  }
  ~Tournament() {
    form.reset();
    game.reset();
    plat::set_platform(nullptr);
  }
  Tournament(const Tournament&) = delete;
  Tournament& operator=(const Tournament&) = delete;

  GameState& g() { return *game; }

  // One hand at the human's table and the tournament steps after it; the next hand's blinds
  // are set `seconds` later. Returns how the tournament stands.
  Outcome play_hand(int seconds = 45) {
    GameState& g = *game;
    deal_standin();
    const int n = trn_able_seats(g);
    trn_play_other_tables(g, n);
    int q = 0;
    if (g.trn_kind == TRN_SHOOTOUT && trn_table_won(g)) {
      q = trn_shootout_regroup(g);
      ++regroups;
    }
    if (trn_is_win(g, q)) {
      trn_end(g);
      return Outcome::Win;
    }
    platform.clock_ms += static_cast<uint32_t>(seconds) * 1000u;
    if (trn_check_bust(g)) return Outcome::Bust;
    for (int s = 0; s < 10; ++s) g.trn_transfer_marks[s] = 0;
    trn_set_blind_level(g);
    return Outcome::Running;
  }

  plat::HeadlessPlatform platform;
  std::unique_ptr<GameState> game;
  std::unique_ptr<TForm1> form;
  int regroups = 0;

private:
  int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Blinds from a rotating dealer, every computer seat in for a random share of its stack,
  // the human folding (or all in), one winner among those who stayed.
  void deal_standin() {
    GameState& g = *game;
    int seats[10], n = 0;
    for (int s = 0; s < 10; ++s) {
      if (g.cash[s] <= 0) g.seat_out[s] = 1;
      if (g.seat_out[s] == 0) seats[n++] = s;
    }
    if (n < 2) return;
    int stake[10] = {};
    dealer_ = (dealer_ + 1) % n;
    const int sb = seats[(dealer_ + 1) % n], bb = seats[(dealer_ + 2) % n];
    stake[sb] = std::min(g.big_blind / 2, g.cash[sb]);
    stake[bb] = std::min(g.big_blind, g.cash[bb]);
    bool in[10] = {};
    int contenders[10], c = 0;
    for (int i = 0; i < n; ++i) {
      const int s = seats[i];
      if (s == 9) {
        if (human_ != Human::Folds) {
          stake[s] = g.cash[s];
          in[s] = true;
        }
      } else if (draw(3) != 0) {
        const int share = draw(4) == 0 ? g.cash[s] : g.big_blind * (1 + draw(6));
        stake[s] = std::max(stake[s], std::min(share, g.cash[s]));
        in[s] = true;
      }
      if (in[s]) contenders[c++] = s;
    }
    if (c == 0) contenders[c++] = bb;
    int winner = contenders[draw(c)];
    if (in[9] && c > 1) {
      const bool better = human_ == Human::Lucky || draw(4) != 0;
      winner = better ? 9 : contenders[draw(c - 1)]; // the human is listed last
    }
    int pot = 0;
    for (int i = 0; i < n; ++i) {
      const int s = seats[i];
      if (s == winner) continue;
      const int lose = stake[s];
      g.cash[s] -= lose;
      pot += lose;
    }
    g.cash[winner] += pot;
    for (int i = 0; i < n; ++i)
      if (g.cash[seats[i]] <= 0 && seats[i] != 9) g.seat_out[seats[i]] = 1;
  }

  Human human_;
  std::mt19937 rng_;
  int dealer_ = 0;
};

} // namespace trn_test
