#include "poker/poker_pots.h"

#include <cstring>

#include "state/game_state.h"

namespace {

constexpr int kMaxSeats = 10;
constexpr int kTopScore = 20000;

int contribution(const GameState& game, int s) {
  return game.round_bets[s] > 0 ? game.round_bets[s] : 0;
}

// Still competing for the pot: not folded, or all-in (an all-in seat may be marked folded
// because it is out of the betting; it has not given up).
bool in_showdown(const GameState& game, int s) {
  return game.folded[s] == 0 || game.allin_info[s][0] != 0;
}

int best_score(const GameState& game, int s) {
  int best = game.pairs.score[s];
  if (game.straights.score[s] > best) best = game.straights.score[s];
  if (game.flushes.score[s] > best) best = game.flushes.score[s];
  return best;
}

// What seat s put into the slice of the pot between base and level.
int slice(const GameState& game, int s, int base, int level) {
  const int c = contribution(game, s);
  const int top = c < level ? c : level;
  return top > base ? top - base : 0;
}

void settle_pots(GameState& game, int seats) {
  std::memset(game.pot_levels, 0, sizeof game.pot_levels);
  std::memset(game.pot_eligible, 0, sizeof game.pot_eligible);
  std::memset(game.pot_winnings, 0, sizeof game.pot_winnings);
  std::memset(game.pot_refunds, 0, sizeof game.pot_refunds);
  for (auto& rec : game.pot_table) rec = {};

  // The levels: the distinct contributions of the seats still in, ascending.
  int levels = 0;
  int contenders = 0;
  for (int s = 0; s < seats; ++s) {
    if (!in_showdown(game, s)) continue;
    ++contenders;
    const int c = contribution(game, s);
    if (c < 1) continue;
    int at = 0;
    while (at < levels && game.pot_levels[at] < c) ++at;
    if (at < levels && game.pot_levels[at] == c) continue;
    for (int i = levels; i > at; --i) game.pot_levels[i] = game.pot_levels[i - 1];
    game.pot_levels[at] = c;
    ++levels;
  }

  // Winners of a share are paid in seat order from the button's left. `dealer` already is
  // that seat (the blinds start there; the button is drawn at the seat before it).
  const int first = ((game.dealer % seats) + seats) % seats;

  for (int k = 0; k < levels; ++k) {
    const int base = k > 0 ? game.pot_levels[k - 1] : 0;
    const int level = game.pot_levels[k];
    int listed = 0;
    int level_pot = 0;
    for (int s = 0; s < seats; ++s) {
      level_pot += slice(game, s, base, level);
      if (in_showdown(game, s) && contribution(game, s) >= level)
        game.pot_eligible[listed++][k] = s;
    }
    game.pot_table[k].level_pot = level_pot;

    bool winner[kMaxSeats] = {};
    int winners = 0;
    if (contenders < 2) {
      for (int j = 0; j < listed; ++j) winner[game.pot_eligible[j][k]] = true;
      winners = listed;
    } else {
      int w = 0;
      for (int j = 0; j < listed; ++j) {
        const int sc = best_score(game, game.pot_eligible[j][k]);
        if (sc > w && sc <= kTopScore) w = sc;
      }
      // Among the hands that reach the winning score, the best keys take the level.
      bool have_best = false;
      int best_comb = 0;
      int best_full = 0;
      for (int j = 0; j < listed && w > 0; ++j) {
        const int s = game.pot_eligible[j][k];
        if (best_score(game, s) < w) continue;
        const int kc = game.hand_key_comb[s];
        const int kf = game.hand_key_full[s];
        if (!have_best || kc > best_comb || (kc == best_comb && kf > best_full)) {
          best_comb = kc;
          best_full = kf;
          have_best = true;
        }
      }
      for (int j = 0; j < listed && w > 0; ++j) {
        const int s = game.pot_eligible[j][k];
        if (best_score(game, s) >= w && game.hand_key_comb[s] == best_comb &&
            game.hand_key_full[s] == best_full) {
          winner[s] = true;
          ++winners;
        }
      }
    }
    for (int j = 0; j < listed; ++j) {
      if (!winner[game.pot_eligible[j][k]]) game.pot_eligible[j][k] = -1;
    }

    if (winners == 0) {
      // Nobody still in holds a hand for this level: its chips go back to who put them in.
      for (int s = 0; s < seats; ++s) game.pot_refunds[s] += slice(game, s, base, level);
      continue;
    }
    const int share = level_pot / winners;
    int odd_chips = level_pot % winners;
    game.pot_table[k].level_share = share;
    for (int i = 0; i < seats; ++i) {
      const int s = (first + i) % seats;
      if (!winner[s]) continue;
      game.pot_winnings[k][s] = share;
      if (odd_chips > 0) {
        ++game.pot_winnings[k][s];
        --odd_chips;
      }
    }
  }

  // What folded seats put in above the highest level nobody still in could call.
  const int top = levels > 0 ? game.pot_levels[levels - 1] : 0;
  for (int s = 0; s < seats; ++s) {
    const int c = contribution(game, s);
    if (c > top) game.pot_refunds[s] += c - top;
  }

  for (int s = 0; s < seats; ++s) {
    int won = 0;
    for (int k = 0; k < levels; ++k) won += game.pot_winnings[k][s];
    game.pot_table[s].seat_won = won;
    game.cash[s] += won + game.pot_refunds[s] - contribution(game, s);
  }
}

} // namespace

void holdem_settle_pots(GameState& game) {
  settle_pots(game, 10);
}

void dpoker_settle_pots(GameState& game) {
  settle_pots(game, 6);
}
