/*
 * Turns hand scores, board cards and bets into small integers a computer seat can weigh: betting
 * pressure, caution about the board, and a pair score rid of the board's share. Seats outside 0 to
 * 8 get 0. holdem_board_adjust overwrites the seat's game.pairs.score, which holdem_draw_potential
 * reads along with the opponents' scores, so the order of those two calls changes the result.
 */
#include "poker/poker_adjust.h"

#include <cstdint>

#include "poker/poker_limits.h"
#include "state/game_state.h"

namespace {

constexpr int kSeats = 10;
constexpr int kCall = 5;

bool valid_computer_seat(int s) {
  return s >= 0 && s < 9;
}

int street_of(const GameState& game) {
  const int street = game.poker_street;
  return street < 0 ? 0 : (street > 3 ? 3 : street);
}

} // namespace

int holdem_pressure_level(GameState& game, int s) {
  if (!valid_computer_seat(s)) return 0;
  // This call also sets game.largest_rest to 0, so a caller that needs that field must read it
  // first.
  const int64_t top = poker_bet_extremes(game, 0);
  const int bb = game.big_blind;
  const int street = street_of(game);
  // Counts the seat itself, so n == 2 below means a single opponent.
  int n = 1;
  int64_t w = 0;
  for (int k = 0; k < kSeats; ++k) {
    if (k == s || (game.folded[k] != 0 && game.allin_info[k][0] == 0)) continue;
    ++n;
    const int act = game.last_action[k];
    if (act > 1) {
      if (act == kCall)
        w += 6;
      else if (street > 0 || game.planned_bet[k] > bb)
        w += 24;
      else
        w += 5;
    } else if (game.to_act[k] == 1) {
      w += 3;
    }
  }
  // The factors truncate one after another, so their order matters. One opponent with action 4 on
  // the flop gives 24, halved to 12; a depth of 10 makes it 18, two players 3, and n == 2 leaves
  // 1.
  w /= 2;

  // Stack depth against the top bet; the blinds are always in when this runs, but a table
  // without any bet must not divide by zero.
  const int64_t avg = game.average_stack;
  const int64_t depth = top > 0 ? avg / top : INT64_MAX;
  if (avg < top || depth < 2)
    w = 4 * w;
  else if (depth < 4)
    w = 3 * w;
  else if (depth < 7)
    w = 2 * w;
  else if (depth < 12)
    w = 3 * w / 2;
  else if (depth < 28) {
  } else
    w = 2 * w / 3;

  const int players = game.players_in;
  if (players == 2)
    w /= 5;
  else if (players == 3)
    w /= 3;
  else if (players < 6)
    w /= 2;
  else if (players <= 8)
    w = 2 * w / 3;

  if (n == 2)
    w /= 3;
  else if (n == 3)
    w = 2 * w / 3;

  const int64_t r = game.round_bets[s];
  const int64_t cash = game.cash[s];
  int64_t result;
  if (r != 0 && cash / r == 1)
    result = w / 2;
  else if (r != 0 && cash / r <= 2)
    result = w;
  else if (r == 0 || r == top)
    result = 5 * w / 4;
  else {
    // Chips left per chip still to call: cash 1000 with 100 bet against a top of 400 gives 900 /
    // 300 = 3, so w grows by half.
    const int64_t q = top > r ? (cash - r) / (top - r) : 0;
    if (q > 3)
      result = 4 * w / 3;
    else if (q == 3)
      result = 3 * w / 2;
    else
      result = 2 * w;
  }
  return static_cast<int>(result);
}

int holdem_draw_potential(GameState& game, int s) {
  if (!valid_computer_seat(s)) return 0;
  const int street = street_of(game);
  const int p = game.pairs.score[s];
  const int st = game.straights.score[s];
  const int f = game.flushes.score[s];

  int code = 0;
  // The code packs two digits per street: 30812 reads as 3 on the flop, 8 on the turn and 12 on
  // the river, which give c = 1, 5 and 8.
  if (street == 1)
    code = game.board_straight_code / 10000;
  else if (street == 2)
    code = game.board_straight_code % 10000 / 100;
  else if (street == 3)
    code = game.board_straight_code % 100;
  int c = code > 15 ? 10 : code > 11 ? 8 : code > 7 ? 5 : code > 4 ? 3 : code > 0 ? 1 : 0;
  if (p > 1300 || f > 1300) c = 0;
  if (st > 1300) c /= 3;

  int suit_count[4] = {};
  for (int i = 0; i < street + 2; ++i) {
    const int suit = game.board_cards[i].suit;
    if (suit >= 0 && suit < 4) ++suit_count[suit];
  }
  int t = -1;
  for (int suit = 0; suit < 4 && t < 0; ++suit) {
    if (suit_count[suit] > 2) t = suit;
  }
  if (t >= 0) {
    const int ct = suit_count[t];
    const SuitRank* pocket = game.pocket_cards[s];
    if (game.game_id == GAME_HOLDEM) {
      if (ct == 3) {
        if (!(pocket[0].suit == t && pocket[1].suit == t)) c += 5;
      } else {
        bool high_of_suit = false;
        for (int i = 0; i < 2; ++i) high_of_suit |= pocket[i].suit == t && pocket[i].rank >= 10;
        if (!high_of_suit) c += ct == 5 ? 10 : 8;
      }
    } else {
      // Omaha plays exactly two hole cards, so a single high card of the suit does not lower the
      // caution here as it does at Hold'em.
      int of_suit = 0;
      bool high_of_suit = false;
      for (int i = 0; i < 4; ++i) {
        if (pocket[i].suit != t) continue;
        ++of_suit;
        high_of_suit |= pocket[i].rank >= 10;
      }
      if (!(of_suit >= 2 && high_of_suit)) c += ct == 5 ? 17 : (ct == 4 ? 14 : 8);
    }
  }
  if (f > 1400) c /= 3;
  if (p > 1400) c = 0;

  const int own = p > st ? (p > f ? p : f) : (st > f ? st : f);
  int excess = 0;
  for (int k = 0; k < kSeats; ++k) {
    if (k == s || game.folded[k] != 0) continue;
    int o = game.pairs.score[k];
    if (game.straights.score[k] > o && game.straights.score[k] > 700) o = game.straights.score[k];
    if (game.flushes.score[k] > o && game.flushes.score[k] > 700) o = game.flushes.score[k];
    if (o > own) excess += o - own;
  }
  // excess sums the leads of all hands ahead: leads of 300 and 600 add 900 / 200 = 4. With nobody
  // ahead the caution shrinks instead.
  if (excess == 0)
    c = p > 1300 ? 0 : c / 3;
  else
    c += excess > 2000 ? 10 : excess / 200;
  return c;
}

int holdem_board_adjust(GameState& game, int s) {
  if (!valid_computer_seat(s)) return 0;
  int p = game.pairs.score[s];
  const int street = game.poker_street;
  // The board's own pair score exists from the flop on only.
  if (street < 1 || street > 3) return p;
  const int bs = game.board_pair_scores[street - 1];
  if (bs <= 199) return p;

  if (game.game_id == GAME_HOLDEM) {
    const int h0 = game.pocket_cards[s][0].rank;
    const int h1 = game.pocket_cards[s][1].rank;
    if (street == 3 && p - bs < 100 && h0 != h1 && h0 < 11 && h1 < 11) p = 0;
  } else if (street >= 2) {
    if (p < 800 || (p < 900 && bs > 399) || (p < 1000 && bs > 599)) p = 0;
    if (p < 1000 && bs > 699) p = 0;
    if (p < 1299 && bs > 999 && bs < 1299) p = 0;
  }
  // With p = 1050 and bs = 900 the seat keeps 150. A second call would start from that 150 and
  // subtract the board again, so run this once per scoring.
  if (p != 0 && p - bs < 200) p -= bs;
  game.pairs.score[s] = p;
  return p;
}
