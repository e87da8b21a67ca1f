// The computer seats' betting decisions at the Hold'em and Omaha table: fold, check, call or
// all-in, and whether a hand is worth playing or raising. Opens and raises are sized in
// holdem_ai_raise.cpp.
#include "poker/holdem/holdem_ai.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_adjust.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// The three scores of one seat, from its pairs, straights and flushes entries. scores_of fills
// them by position, so the order of the members matters.
struct Scores {
  int P, S, F;
};

Scores scores_of(const GameState& game, int k) {
  return {game.pairs.score[k], game.straights.score[k], game.flushes.score[k]};
}

int max3(const Scores& v) {
  const int m = v.P > v.S ? v.P : v.S;
  return m > v.F ? m : v.F;
}

// With top_at 3, five raises give 0, two give 1, one gives 2 and none gives 3. The result stays
// within 0..top_at, so a table indexed by it needs top_at + 1 entries.
int column_by_raises(int n, int top_at) {
  // Columns of the threshold tables: n >= top_at first, then down to n <= 0.
  if (n >= top_at) return 0;
  if (n <= 0) return top_at;
  return top_at - n;
}

// A folded seat's cards go whole, as far as the table lays them out (Omaha's fourth card ends
// 129 columns past the seat's card column); the stack boxes and the dealer button that stand
// over the cards' edges are drawn again on the felt.
void erase_seat_cards(GameState& game, int s, int x, bool blind_rule, int y) {
  const bool omaha = game.game_id == GAME_OMAHA;
  // The blind's fold picks the row by the y it was handed, the other folds by the seat number.
  const bool top = blind_rule ? y < 150 : holdem_top_row(s);
  // For x = 100 Omaha clears columns 84 to 226, Hold'em 88 to 207 in the top row and 88 to 204 in
  // the bottom row.
  const int x1 = omaha ? x - 16 : x - 12, x2 = omaha ? x + 126 : top ? x + 107 : x + 104;
  if (top)
    erase_rect(game, 0, 106, x1, x2);
  else if (blind_rule)
    erase_rect(game, 430, 537, x1, x2);
  else
    erase_rect(game, 430, 538, x1, x2);
  // Omaha's cards reach under the neighbour's box too.
  for (int k = 0; k < kAllSeats; ++k) holdem_draw_stack_box(game, k);
  holdem_draw_dealer_button(game);
}

// Marks the seat folded but leaves round_bets alone, so what it has bet stays in. It does not end
// the turn: the caller still has to run finish_turn and, where needed, correct the raise count.
void record_fold(GameState& game, int s, int x, int y, bool blind_rule = false) {
  draw_picture(game, 745, x - 12, y - 7, 0);
  holdem_draw_action_label(game, s, 4);
  erase_seat_cards(game, s, x, blind_rule, y);
  game.folded[s] = 1;
  game.last_action[s] = 0;
  game.action_sound = 0;
}

// A call, or an all-in when the top bet reaches the seat's cash.
void record_call(GameState& game, int s, int x, int y) {
  const int top = holdem_top_bet(game);
  // Taken before round_bets changes, because afterwards the seat would owe nothing. It picks the
  // label at the end: cell 2 when there was something to pay, cell 3 when there was not.
  const bool owed = top > game.round_bets[s];
  // Bets are running totals compared with the whole of cash, not with what is left of it. With 80
  // in cash against a top bet of 100 the seat's bet becomes 80 and it is all-in; a top bet of
  // exactly 80 does the same.
  if (top >= game.cash[s]) {
    game.round_bets[s] = game.cash[s];
    holdem_set_all_in(game, s);
    ++game.allin_count;
    game.action_sound = 0;
    holdem_seat_chips(game, x - 12, y - 7, s);
    poker_draw_nameplate(game, s);
    holdem_draw_action_label(game, s, 6);
    return;
  }
  game.round_bets[s] = top;
  game.folded[s] = 0;
  game.last_action[s] = 5;
  game.action_sound = 5;
  holdem_seat_chips(game, x - 12, y - 7, s);
  poker_draw_nameplate(game, s);
  holdem_draw_action_label(game, s, owed ? 2 : 3);
}

// Closes a turn. The acting functions return at once when to_act is 0, so this comes after the
// seat's bet, label and marks are settled.
void finish_turn(GameState& game, int s, int units) {
  game.to_act[s] = 0;
  // A fold can narrow the raise the human may make, a bet turns his Check into Call.
  holdem_refresh_panel(game);
  holdem_quiet_pause(game, units);
}

// The opponents' count and threat as a facing-bet decision scans them.
struct Scan {
  int folded_out = 0; // seats that folded (not all-in), seated
  int better = 0;     // seats holding more than the seat
  int threat = 0;     // M
  int active = 0;     // A
};

// Compares the seat with every other seat still in the hand, using their actual scores. A seat
// with its folded mark set counts as out of the hand unless it is all-in.
Scan scan_others(const GameState& game, int s) {
  Scan sc;
  const Scores own = scores_of(game, s);
  for (int k = 0; k < kAllSeats; ++k) {
    if (k == s) continue;
    if (game.folded[k] != 0 && !holdem_all_in(game, k)) {
      if (game.seat_out[k] == 0) ++sc.folded_out;
      continue;
    }
    const Scores o = scores_of(game, k);
    // Strictly greater, so a seat with an equal best score is not counted as better.
    if (max3(o) > max3(own)) ++sc.better;
    if (o.P > sc.threat) sc.threat = o.P;
    // Straight and flush scores raise the threat above the pair score only past 700; a 650 is
    // passed over even if it is the highest number the seat has.
    if (o.S > sc.threat && o.S > 700) sc.threat = o.S;
    if (o.F > sc.threat && o.F > 700) sc.threat = o.F;
    const int act = game.last_action[k];
    if (act == 5 || act == 10 || act == 20 || holdem_all_in(game, k)) ++sc.active;
  }
  // Nearly everyone being active is mapped to a fixed code. With players_in 5, three active seats
  // become 4 and two become 3, while one stays 1. The result also serves as the kind passed to
  // holdem_should_raise, so it is not a plain count.
  if (sc.active == game.players_in - 2)
    sc.active = 4;
  else if (sc.active == game.players_in - 3 && sc.active != 0)
    sc.active = 3;
  return sc;
}

// What both decisions facing a bet see first: the opponents, the seat's value V and its
// confidence C weighed by V. `draws_preflop` lets Omaha's pre-flop draws count in V.
struct Facing {
  bool texas;
  int g, street, bb, bs, top, owe, style3, h0, h1, P, S, F;
  Scan sc;
  int V, C;
};

// Gathers the inputs once, so that both decisions start from the same V and C. C begins at 42,
// gains 14 for each folded seat and loses 10 for each step of the active code, and is then weighed
// by V.
Facing facing_view(GameState& game, int s, bool draws_preflop) {
  Facing f;
  f.texas = game.game_id == GAME_HOLDEM;
  f.g = f.texas ? 1 : 2;
  f.street = game.poker_street;
  f.bb = game.big_blind;
  f.bs = holdem_board_score(game);
  f.top = holdem_top_bet(game);
  f.owe = f.top - game.round_bets[s];
  f.style3 = game.profiles[s].style3;
  f.h0 = holdem_pocket_rank(game, s, 0);
  f.h1 = holdem_pocket_rank(game, s, 1);
  f.P = game.pairs.score[s];
  f.S = game.straights.score[s];
  f.F = game.flushes.score[s];
  f.sc = scan_others(game, s);
  int C = 42 + 14 * f.sc.folded_out - 10 * f.sc.active;
  // On the flop and turn any straight or flush score above the pair score may become V. On the
  // other streets it must also pass 800, apart from Omaha's pre-flop when the caller asks for it.
  const bool counts =
      f.street == 1 || f.street == 2 || (draws_preflop && !f.texas && f.street == 0);
  int V = f.P;
  if (f.S > V && (counts || f.S > 800)) V = f.S;
  if (f.F > V && (counts || f.F > 800)) V = f.F;
  // Take two folded seats and an active code of 1: C is 42 + 28 - 10 = 60. V = 150 takes off 3 * 6
  // and leaves 42; V = 650 adds 4 * 4 and gives 76; V of 1100 or more adds 4 * 9 and gives 96.
  // From 200 to 299 the factor is 0 and C stays.
  if (V < 200)
    C -= (4 - V / 100) * (C / 10);
  else if (V < 1100)
    C += ((100 - C) / 10) * (V / 100 - 2);
  else
    C += ((100 - C) / 10) * 9;
  f.V = V;
  f.C = C;
  return f;
}

// The more the seat owes, the harder its confidence is cut: c = 60 with owe = 30 and base 1 is
// divided by 3 and leaves 20. The bases passed in this file are 1 or a count of seats, which keeps
// the divisor at 1 or more.
int divide_by_owe(int c, int owe, int base) {
  const int d = base + (owe < 25 ? 1 : (owe < 50 ? 2 : 3));
  return d != 0 ? c / d : c;
}

// The Hold'em overcard rule: board cards above the seat's top card make a pair weaker.
void overcard_rule(GameState& game, int s, int P, int S, int F, int& M) {
  const int street = game.poker_street;
  const int h0 = holdem_pocket_rank(game, s, 0), h1 = holdem_pocket_rank(game, s, 1);
  // H counts the board cards dealt so far that rank above the seat's first pocket card; equal
  // ranks do not count. The street tests keep cards of later streets out of the count.
  int H = 0;
  if (street >= 1)
    for (int i = 0; i < 3; ++i)
      if (game.board_cards[i].rank > h0) ++H;
  if (street >= 2 && game.board_cards[3].rank > h0) ++H;
  if (street == 3 && game.board_cards[4].rank > h0) ++H;
  const int bs = holdem_board_score(game);
  const int river_suits = (game.board_suit_code / 10) % 10;
  // M = 0 removes the threat. Before the river that takes a pocket pair with nothing above it, or
  // a pair score over 305 on a board scoring under 200 with fewer than three overcards. On the
  // river it takes a strong score and a tens digit of the suit code below 4.
  if ((street < 3 && ((h0 == h1 && H == 0) || (P > 305 && street != 0 && bs < 200 && H < 3))) ||
      (street == 3 && river_suits < 4 && (P >= 900 || F >= 1000 || S > 1000)))
    M = 0;
  // Comes after the zeroing on purpose of order: a threat already cleared stays 0 when multiplied.
  // Otherwise a pocket pair under two overcards turns M = 120 into 240, and under three or more
  // into 360.
  if (h0 == h1 && H >= 2 && P < 850) M = H == 2 ? 2 * M : 3 * M;
}

// The interest bonus's card-strength factor e, or INT_MIN when the hand has none.
bool ace_king_bonus(GameState& game, int s, int folded_out, int high_kicker_king, int& e) {
  // The result is the return value; e is written only when it is true, and on false the caller's
  // own starting value stands.
  const int h0 = holdem_pocket_rank(game, s, 0), h1 = holdem_pocket_rank(game, s, 1);
  if (game.game_id != GAME_HOLDEM) return false;
  if (!((h0 == 12 && h1 > 7) || (h0 == 11 && h1 > high_kicker_king))) return false;
  const int bb = game.big_blind > 0 ? game.big_blind : 1;
  // Pocket ranks 12 and 11, a top bet of 100, a big blind of 20 and three players left give (9 -
  // 12) + 11 - 0 - 3 = 5. A higher bet or more players left lower it, and it can go below zero.
  e = (9 - h0) + h1 - (holdem_top_bet(game) / 20) / bb - (game.players_in - folded_out);
  return true;
}

// True when calling would leave the seat more than nothing but less than two big blinds, and the
// raise cap has room; the callers then raise instead of calling. With a big blind of 20 and a top
// bet of 100, 130 in cash qualifies and 140 does not. A cap of 4 is held against the whole table's
// bets, a lower cap against the seat's own.
bool owes_raise_short(GameState& game, int s) {
  const int top = holdem_top_bet(game);
  const int bb = game.big_blind;
  const int nb = holdem_sum_bets_this_round(game);
  const int cap = holdem_raise_cap(game);
  return game.cash[s] - top < 2 * bb && game.cash[s] > top &&
         ((nb < 4 && cap == 4) || (game.bets_this_round[s] < cap && cap < 4));
}

// 7.15: a short seat facing a raise or an all-in without a raising hand gives up.
void short_against_raise(GameState& game, int s, int kind, int C, int& M) {
  const int top = holdem_top_bet(game);
  const int owe = top - game.round_bets[s];
  const int R = holdem_should_raise(game, s, kind);
  const bool pressed = game.raise_seen != 0 || game.allin_count != 0 || game.allin_flag != 0;
  // M = C + 1 puts the threat just above the confidence, which means a fold unless a later rule
  // changes either. The test of top comes first because it guards the division. That division
  // drops the remainder: 290 in cash against 100 counts as 2 and is short, 300 is not.
  if (pressed && R == 0 && top > 0 && game.cash[s] / top < 3 && owe > 3 * game.big_blind) M = C + 1;
}

bool stack_for_board_call(GameState& game, int s) {
  const int top = holdem_top_bet(game);
  const int bb = game.big_blind;
  const int owe = top - game.round_bets[s];
  // With a big blind of 20 the seat must keep more than 40 after calling, owe less than 50 and
  // face a top bet above 180: a small price for a bet that has already grown large.
  return game.cash[s] - top > 2 * bb && owe < 5 * bb / 2 && top > 9 * bb;
}

} // namespace

void holdem_seat_chips(GameState& game, int x, int y, int seat) {
  // Stored ahead of the painting, so the seat's level is current when its chips are drawn.
  game.chips_level[seat] = holdem_sum_bets_this_round(game);
  poker_draw_seat_chips(game, x, y, seat);
}

// Answers 1 when the seat's style plus a random number beats a threshold t. More raises push t up
// or leave it, stronger draws and pairs bring it down or leave it, so a low t means the hand is
// played more often.
int holdem_texas_should_play(GameState& game, int s) {
  const Scores v = scores_of(game, s);
  const int street = game.poker_street;
  const int r = holdem_random(6);
  const int limit = street == 0 ? 0 : (street < 3 ? 299 : 599);
  // Draw code 0 to 3: 2 for a straight score over the street's limit, 1 for a flush score, 3 for
  // both. It picks the row in the tables below.
  const int d = (v.S > limit ? 2 : 0) + (v.F > limit ? 1 : 0);
  const int n = game.raises;
  const int style3 = game.profiles[s].style3;
  // Stays 10 for a pre-flop pair score from 10 to 109, which none of the branches below takes.
  int t = 10;
  const bool weak = street == 0 ? v.P < 10 : v.P < 300;
  if (weak) {
    static const int table[4][4] = {
        {20, 20, 14, 10}, {20, 14, 11, 8}, {20, 13, 10, 7}, {6, 4, 3, 2}};
    // On the flop with P = 250, S = 350, no flush score and one raise, d is 2 and the column 2, so
    // t is 10 and style plus random must reach 11.
    t = table[d][column_by_raises(n, 3)];
    if (street == 3 && d != 0) t = 1;
  } else if (street == 0 && v.P >= 110 && v.P <= 112) {
    static const int high[3][4][4] = {
        {{23, 17, 14, 11}, {17, 14, 11, 9}, {16, 12, 9, 6}, {10, 7, 5, 4}},
        {{19, 16, 14, 11}, {17, 15, 11, 8}, {12, 9, 7, 5}, {5, 4, 3, 0}},
        {{14, 12, 10, 6}, {12, 9, 7, 5}, {10, 6, 4, 2}, {4, 3, 0, 0}}};
    // The branch condition limits v.P to 110..112, which keeps the first index within 0..2.
    t = high[v.P - 110][d][column_by_raises(n, 3)];
  } else if (street != 0 || v.P >= 113) {
    t = n >= 3 ? (v.P <= 599 ? 9 : 5) : n == 2 ? (v.P <= 599 ? 6 : 4) : n == 1 ? 3 : 0;
  }
  return style3 + r > t ? 1 : 0;
}

// Works as holdem_texas_should_play does, style plus random against t, but the threshold also
// follows the board: its score can cancel the draws and shifts t after the flop.
int holdem_omaha_should_play(GameState& game, int s) {
  const Scores v = scores_of(game, s);
  const int street = game.poker_street;
  const int bs = holdem_board_score(game);
  const int r = holdem_random(8);
  const int limit = street == 0 ? 0 : (street < 3 ? 299 : 599);
  int d = (v.S > limit ? 2 : 0) + (v.F > limit ? 1 : 0);
  // A board scoring 200 or more cancels the draw code, so the seat is judged by the rows for hands
  // without a draw.
  if (street >= 1 && bs > 199) d = 0;
  const int n = game.raises;
  int t = 10;
  if (street == 0 ? v.P < 300 : v.P < 800) {
    // Per draw code, rows by raises (d = 0 has three: n >= 2, 1, <= 0), columns by the pair
    // score (< 600, < 700, above), each cell on the flop / on every other street.
    static const int d0[3][3][2] = {
        {{16, 19}, {10, 13}, {6, 9}}, {{11, 14}, {9, 12}, {4, 7}}, {{7, 9}, {7, 9}, {7, 9}}};
    static const int d123[3][4][3][2] = {{{{14, 17}, {10, 12}, {6, 8}},
                                          {{12, 15}, {9, 11}, {5, 7}},
                                          {{11, 14}, {6, 8}, {3, 5}},
                                          {{5, 7}, {5, 7}, {5, 7}}},
                                         {{{12, 15}, {8, 10}, {6, 8}},
                                          {{8, 10}, {7, 9}, {6, 7}},
                                          {{6, 7}, {6, 7}, {6, 7}},
                                          {{4, 5}, {4, 5}, {4, 5}}},
                                         {{{10, 11}, {10, 11}, {10, 11}},
                                          {{6, 7}, {6, 7}, {6, 7}},
                                          {{4, 5}, {4, 5}, {4, 5}},
                                          {{2, 3}, {2, 3}, {2, 3}}}};
    // Before the flop this branch holds pair scores under 300, so the column is 0 there.
    const int col = v.P < 600 ? 0 : (v.P < 700 ? 1 : 2);
    const int at = street == 1 ? 0 : 1;
    t = d == 0 ? d0[column_by_raises(n, 2)][col][at] : d123[d - 1][column_by_raises(n, 3)][col][at];
    // The tables hold post-flop figures; before the flop they are cut to a third with both draws
    // and to half otherwise.
    if (street == 0) t = d == 3 ? t / 3 : t / 2;
    if (d != 0) {
      // A draw on a board whose pair score for this street is under 200 is played at almost any
      // style. On the turn that also needs r above 1.
      if (street == 3 && game.board_pair_scores[2] < 200) t = 1;
      if (street == 1 && game.board_pair_scores[0] < 200) t = 1;
      if (street == 2 && game.board_pair_scores[1] < 200 && r > 1) t = 1;
    }
  } else if (street == 0) {
    t = n >= 3 ? (v.P < 600 ? 5 : 3) : n == 2 ? (v.P < 600 ? 4 : 2) : n == 1 ? 1 : 0;
  } else {
    t = n >= 3   ? (v.P < 901 ? street + 6 : street + 2)
        : n == 2 ? (v.P < 901 ? street + 3 : street + 1)
        : n == 1 ? (street == 1 ? 2 : 3)
                 : 0;
  }
  // Applied to whatever t came out above, the draws' 1 included. On the turn with no draw, P =
  // 650, one raise and a board score of 150, the table gives 12, the board makes it 11 and the
  // turn's 8 / 10 makes it 8.
  if (street >= 1) {
    if (bs < 111)
      t -= 2;
    else if (bs < 200)
      t -= 1;
    else
      t += 2;
    if (street == 2) t = t * 8 / 10;
  }
  return game.profiles[s].style3 + r > t ? 1 : 0;
}

// Zero means do not raise. The kind chooses the set of hurdles: 1 and 2 test scores and then
// mostly a random number, with 2 the stricter before the flop, and 3 tests scores alone.
int holdem_should_raise(GameState& game, int s, int kind) {
  const Scores v = scores_of(game, s);
  const int P = v.P, S = v.S, F = v.F;
  const int street = game.poker_street;
  const bool texas = game.game_id == GAME_HOLDEM;
  const int g = texas ? 1 : 2;
  const int bs = holdem_board_score(game);
  // The part of a hand the board already gives everyone. Pair scores must beat it by a margin: on
  // the flop with kind 1 and a board score of 210, P has to be over 610.
  const int B0 = bs >= 200 ? bs : 0;
  // The random range widens with the table's tactic, and the seat's style shifts it. Omaha seats
  // gain 3 before the flop and lose 3 after it.
  int r = holdem_random(holdem_tactic(game) / 2 + 5) + game.profiles[s].style3;
  if (!texas) r += street == 0 ? 3 : -3;
  if (kind > 3 && street >= 1) return 0;
  const bool gated = (P < 300 || S <= 300 || F <= 300) && !(texas && (P == 111 || P == 112));
  if (kind == 1) {
    switch (street) {
    case 0:
      if (gated) return 0;
      if (P == 111) return r > 9;
      if (P == 112) return r > 6;
      if (P < 399) return r > 10;
      if (P <= 599) return r > 8;
      return (P % 608) + r > 6;
    case 1:
      if (!(P > B0 + 400 || S > 300 || F > 300)) return 0;
      if (P > B0 + 600) return r > 6;
      // The last two digits of the score count here: with B0 at 0, P = 512 adds 12, so r must be
      // at least 6.
      if (P > B0 + 400) return (P % 100) + r > 17;
      // What gets here passed on a straight or flush score, not on its pairs, and such a hand
      // raises only when the board scores under 200.
      return r > 6 && B0 == 0;
    case 2:
      if (!(P > B0 + 610 || S > 300 || F > 300)) return 0;
      return P > B0 + 610 ? r > 6 : r > 8;
    default:
      if (!(P > B0 + 799 || S > 900 || F > 900)) return 0;
      if (P > B0 + 799) return r > 6;
      return !(r <= 8 && B0 != 0);
    }
  }
  if (kind == 2) {
    switch (street) {
    case 0:
      if (gated) return 0;
      if (P == 111) return r > 12;
      if (P == 112) return r > 9;
      if (P < 399) return r > 14;
      if (P <= 599) return r > 10;
      return (P % 608) + r > 7;
    case 1:
      if (P > B0 + 610 || S > 300 || F > 300) return r > 6;
      return r > 8 && B0 == 0;
    case 2:
      return P > B0 + 790 || S > 300 || F > 300;
    default:
      if (!(P > B0 + 899 || S > 900 || F > 900)) return 0;
      if (P > B0 + 899) return r > 7;
      return !(r <= 11 && B0 != 0);
    }
  }
  // No random part: with a board score under 200 the pair score must be over 799 in Hold'em or 899
  // in Omaha, or a straight or flush over 900; with a higher board score only pairs over 999
  // count.
  if (kind == 3)
    return (B0 == 0 && (P > 100 * g + 699 || S > 900 || F > 900)) || (B0 != 0 && P > 999);
  // Other kinds that get here return the board's score itself or 0, so the result is to be tested
  // against zero, not against 1.
  return B0;
}

// Plays the turn of a blind that still faces no real raise. A result of 1 means the turn has been
// dealt with and the caller must return at once; 0 means nothing was changed and the caller goes
// on with its own decision.
int holdem_blind_preflop(GameState& game, int s, int x, int y) {
  const int bb = game.big_blind;
  const int top = holdem_top_bet(game);
  const int mine = game.round_bets[s];
  if (game.poker_street != 0 || game.last_action[s] <= 1) return 0;
  // With a big blind of 20 this lets through a bet of 20 under a top bet of 20, or a bet of 10
  // under a top bet of 20. Any true raise fails it.
  if (!((mine == bb && bb == top) || (mine == bb / 2 && top / 2 == mine))) return 0;
  // The first two seats not out, counted from game.dealer itself, are taken as small and big
  // blind. If fewer are found the rest stay -1, which matches no seat.
  int walk[2] = {-1, -1};
  int found = 0;
  for (int i = 0; i < kAllSeats && found < 2; ++i) {
    // The second modulo keeps the index in range when dealer is negative: -1 gives the last seat.
    const int k = (((game.dealer + i) % kAllSeats) + kAllSeats) % kAllSeats;
    if (game.seat_out[k] == 0) walk[found++] = k;
  }
  const bool small_blind = s == walk[0];
  if (!small_blind && s != walk[1]) return 0;

  const int P = game.pairs.score[s];
  if (P >= 201 && (game.game_id == GAME_HOLDEM || P >= 301)) {
    // A reference, so the increase below lands in the plan of the current table phase. The former
    // value is saved first because holdem_choose_raise is given it as well.
    int& plan = game.table_phase < 2 ? game.planned_bet[s] : game.planned_bet_late[s];
    const int old = plan;
    plan += (holdem_random(6) + 1) * 10;
    holdem_choose_raise(game, s, y, x, game.table_phase, old);
    return 1;
  }

  draw_picture(game, 745, x - 12, y - 7, 0);
  // L is the bet of the highest-numbered all-in seat, 0 when there is none. The blind folds only a
  // small-blind bet with a pair score under 100 and L under 6; otherwise its bet is brought up to
  // L.
  int L = 0;
  for (int k = kAllSeats - 1; k >= 0; --k) {
    if (holdem_all_in(game, k)) {
      L = game.round_bets[k];
      break;
    }
  }
  if (mine == bb / 2 && P < 100 && L < 6) {
    record_fold(game, s, x, y, true);
  } else {
    const int before = game.round_bets[s];
    if (game.round_bets[s] < L) {
      game.bet_made = 1;
      game.round_bets[s] = L;
    }
    // The label and the last action depend on bet_made, which the lines above may just have set,
    // so they are worked out after it.
    const int cell = game.allin_info[s][1] != 0 ? 6 : (game.bet_made != 0 ? 2 : 3);
    game.last_action[s] = game.bet_made != 0 ? 5 : 1;
    // Checking or calling, a blind ends at the top bet: the small blind completes also where a
    // bet was made before it or an all-in fell short of the big blind.
    if (game.round_bets[s] < top) game.round_bets[s] = top;
    // What the seat puts in goes down before its word, as with any call.
    if (game.round_bets[s] != before) holdem_seat_chips(game, x - 12, y - 7, s);
    if (small_blind || game.round_bets[s] != before) poker_draw_nameplate(game, s);
    holdem_draw_action_label(game, s, cell);
  }
  game.action_sound = 1;
  finish_turn(game, s, 10);
  return 1;
}

// For a seat with nothing to match. It checks, or when others have pressed it may fold or call.
// Note the order y, x here and in the other acting functions, while holdem_blind_preflop and the
// record functions take x, y; a swap would still compile.
void holdem_act_unopened(GameState& game, int s, int y, int x, int base) {
  int highest = 0;
  for (int k = 0; k < kAllSeats; ++k)
    if (k != s && game.round_bets[k] > highest) highest = game.round_bets[k];
  // Someone has bet more than this seat, so the decision belongs to holdem_act_facing_bet, which
  // does its own to_act test.
  if (highest > game.round_bets[s]) {
    holdem_act_facing_bet(game, s, y, x, base);
    return;
  }
  if (game.to_act[s] == 0) return;
  draw_picture(game, 745, x - 12, y - 7, 0);
  const int street = game.poker_street;
  const int top = holdem_top_bet(game);
  // w says that the others have shown strength: a raise was seen, a bet stands above the big blind
  // before the turn, or from the turn on another seat has a late bet planned.
  bool w = game.raise_seen != 0;
  for (int k = 0; k < kAllSeats && !w; ++k) {
    if (k == s) continue;
    if ((street < 2 && game.round_bets[k] > game.big_blind) ||
        (street >= 2 && game.planned_bet_late[k] > 0))
      w = true;
  }
  bool check = true;
  if (w) {
    const int p = game.game_id == GAME_OMAHA ? holdem_omaha_should_play(game, s)
                                             : holdem_texas_should_play(game, s);
    // An unfavourable answer folds the seat only if a raise was seen; otherwise it goes on to call
    // or check.
    if (p == 0 && game.raise_seen != 0) {
      record_fold(game, s, x, y);
      finish_turn(game, s, 5);
      return;
    }
    if (game.planned_bet_late[s] != 0) {
      check = false;
      poker_draw_nameplate(game, s);
      holdem_draw_action_label(game, s, holdem_all_in(game, s) ? 6 : 2);
      game.action_sound = 5;
      // A seat is added to raises once: when its last action is already 5 or more it has been
      // counted.
      if (game.last_action[s] < 5) {
        ++game.raises;
        if (game.raise_seen != 0) game.raise_marks[s] = 1;
      }
      game.last_action[s] = 5;
    }
  }
  if (check) {
    game.last_action[s] = 1;
    game.action_sound = w ? 1 : (game.bet_made == 0 ? 1 : 5);
    const bool allin_cell = holdem_all_in(game, s) || top >= game.cash[s];
    holdem_draw_action_label(game, s, allin_cell ? 6 : 3);
  }
  // Comes before the chip step below: an all-in seat's bet then equals its cash, so that step
  // leaves it alone. The test of top keeps a seat from going all-in when nobody has bet.
  if (game.cash[s] <= top && top > 0 && game.last_action[s] != 0) {
    ++game.allin_count;
    game.round_bets[s] = game.cash[s];
    holdem_set_all_in(game, s);
    game.action_sound = 0;
  }
  if (game.round_bets[s] != game.cash[s] && game.last_action[s] == 5) {
    game.round_bets[s] = top;
    holdem_seat_chips(game, x - 12, y - 7, s);
  }
  finish_turn(game, s, 5);
}

// Calls without weighing the hand, with the screen position looked up from the seat. It does not
// test to_act, so the caller must know that it is the seat's turn.
void holdem_computer_call(GameState& game, int s) {
  record_call(game, s, holdem_anchor_x(game, s), holdem_anchor_y(s));
  finish_turn(game, s, 5);
}

// Weighs confidence C against the hurdle M + X and folds when C is lower. The rules run in
// sequence and a later one overrules an earlier one: M = 0 leans towards staying, while M = C + 1
// forces the fold as things then stand. Moving a rule therefore changes the outcome.
void holdem_act_facing_bet(GameState& game, int s, int y, int x, int base) {
  if (game.to_act[s] == 0) return;
  Facing f = facing_view(game, s, false);
  const bool texas = f.texas;
  const int g = f.g, street = f.street, bb = f.bb, bs = f.bs, top = f.top, owe = f.owe;
  const int style3 = f.style3, h0 = f.h0, h1 = f.h1, P = f.P, S = f.S, F = f.F;
  const Scan sc = f.sc;
  const int A = sc.active, V = f.V;
  int M = sc.threat;
  int C = f.C;
  if (V < 399 && M > 599 && (texas || street != 0)) M -= 200;
  if (street < 3 && M - P > 300 && P < 600 && S == 0 && F == 0) C = divide_by_owe(C, owe, 1);
  if (street < 3 && P < M && P < 900 && F < 999 && S < 999) C = divide_by_owe(C, owe, sc.better);
  // Style scales the confidence: 10 leaves it unchanged and 5 halves it.
  C = style3 * C / 10;
  // Omaha adds a tenth of the pair score and takes off 20 a street: P = 650 and C = 30 on the turn
  // give 65 + 30 - 40 = 55.
  if (!texas && P >= 200) C = P / 10 + C - 20 * street;

  if (street < 3 && (F != 0 || S != 0)) M = 0;
  if (texas) {
    if (street == 0 && (P >= 300 || S != 0)) M = 0;
    overcard_rule(game, s, P, S, F, M);
  }
  if (street == 3 && P < 300 * g && S < 1000 && F < 1000) M = 200;
  // The floor rises with street and game: 199 on the flop and 219 on the turn in Hold'em, 299 and
  // 319 in Omaha.
  if ((street == 1 || street == 2) && P < 100 * g + 20 * street + 79 && S < 200 && F < 200) M = 200;
  if (!texas && P >= 300 && (street == 0 || (street < 3 && P >= 600))) M = 0;
  if (!texas && street == 3 && (P > 809 || S > 1000 || F > 999)) M = 0;
  if (texas && street == 3 && (P > 610 || S > 1000 || F > 999)) M = 0;
  if (street == 3 && P < 299 && S < 1000 && F < 999) M = 200;
  if (!texas && street == 0 && P < 200 && S < 200 && F < 200) M = 200;

  int X = 0;
  const int D = holdem_draw_potential(game, s);
  if ((street == 1 || street == 2) && (F > 200 || S > 200)) M = 0;
  const int r8 = holdem_random(8);
  if (street >= 1 && D != 0 && sc.better != 0) {
    // The divisor can fall to zero or below for a high style, hence the fallback to 1. D = 9, r8 =
    // 2 and style3 = 6 give 180 / 6 = 30, which Hold'em cuts to 10.
    const int div = r8 + 6 - style3 / 3;
    X = D * 20 / (div > 0 ? div : 1);
    if (texas) X /= 3;
  }
  if (street == 0) {
    const int p = texas ? holdem_texas_should_play(game, s) : holdem_omaha_should_play(game, s);
    if (p == 0) M = C + 1;
  }
  short_against_raise(game, s, A, C, M);
  if (street == 3) {
    if (h0 < 10 && h1 < 10 && V < 200 && game.board_pair_scores[2] > 100) {
      M = 500;
      X = 500;
      C = 0;
    } else {
      const int adj = holdem_board_adjust(game, s);
      if (adj == 0 && S < 1000 && F < 1000) {
        M = C + 1;
      } else if (adj != 0 && stack_for_board_call(game, s)) {
        X = 0;
        M = 0;
      }
    }
    const int mine = game.round_bets[s];
    // A seat that has already bet this round stays in for a small increase: with 100 in, a top bet
    // of 129 passes and 130 does not. Clearing both M and X also undoes the forced fold above. The
    // test of mine guards the division.
    if ((game.bet_structure == 1 || (mine != 0 && top * 10 / mine < 13)) &&
        game.bets_this_round[s] != 0) {
      X = 0;
      M = 0;
    }
  }
  const int pi = game.play_interest[s];
  if (pi != 0 && street < 3 && C < M + X) {
    int c;
    if (top < 5 * bb || pi == 2 || game.players_in < 4) {
      // Interest in the hand can lift C over the hurdle. With a gap of 20, a random 9 and style3 =
      // 5 the bonus is 10 * 5 * 2 / 5 = 20, just enough to stay.
      c = (holdem_random(2 * (M + X - C)) + 1) * style3 * 2 / 5;
    } else {
      const int left = game.players_in - sc.folded_out;
      const int q = left == 2 ? 3 : (left == 3 ? 4 : 5);
      c = (holdem_random(2 * (M - C)) + 1) * style3 / q;
    }
    int e = 0;
    if (ace_king_bonus(game, s, sc.folded_out, 9, e)) {
      if (h0 == 11) e /= 2;
      // An e of 5 makes the bonus half as large again; an e below 1 cuts it to two thirds.
      c = e < 1 ? c * 2 / 3 : (e + 10) * c / 10;
    }
    C += c;
  }
  // Some hands that would stay are thrown away here: C is put one below the hurdle when random
  // plus style is under 12, so looser styles keep them more often.
  if (texas && street == 0 && M + X <= C && ((h0 == 11 && h1 < 7) || (h0 == 10 && h1 < 8)) &&
      holdem_random(10) + style3 < 12)
    C = M + X - 1;
  if (!texas) {
    const int left = game.players_in - sc.folded_out;
    if (street == 3 && S < 999 && F < 999 && P < 999 &&
        (P < 600 || (P < 700 && left > 2) || left > 3))
      M = C + 1;
    // Placed after the river fold rule so that a very high pair score on a board under 700 stays
    // in whatever was decided before.
    if (street >= 1 && bs < 700 && P > 1220) C = M + X + 1;
    if (street == 0) {
      int q = holdem_random(8) - (10 - holdem_tactic(game)) / 2;
      if (q < 0) q = 0;
      if (top < 4 * bb || game.bets_this_round[kHumanSeat] != 0) {
        if (top == bb && q > 3) C = M + X + 1;
        if (top > bb && ((q > 4 && pi != 0) || (q > 5 && (P >= 200 || F > 100 || S > 100))))
          C = M + X + 1;
      }
      // Needs q below 4, while the two rules above need it above 3, so this one does not undo
      // them.
      if ((top > bb || q < 2) && q < 4 &&
          ((P >= 200 && P <= 599 && S <= 9 && F <= 9) || (F > 100 && S < 10) ||
           (F < 10 && S > 100)))
        C = 0;
    }
  }
  if (street >= 2 && M < C) {
    const int r7 = holdem_random(7);
    if (((street == 3 && r7 > 1) || (street == 2 && r7 > 2)) && S < 111 && F < 150 && P < 112)
      C = M;
  }

  // Saved because record_fold and record_call overwrite last_action, and the raise count below
  // depends on the earlier value.
  const int before = game.last_action[s];
  if (C < M + X) {
    // Both outcomes offer the turn to the blind routine first, so a blind without a real raise
    // against it is not folded by the general rules.
    if (holdem_blind_preflop(game, s, x, y) != 0) return;
    record_fold(game, s, x, y);
    if (before > 1) --game.raises;
  } else {
    if (holdem_blind_preflop(game, s, x, y) != 0) return;
    if (owes_raise_short(game, s)) {
      holdem_computer_raise(game, s, y, x, 1, base);
    } else {
      if (before < 5) ++game.raises;
      if (game.raise_seen != 0) game.raise_marks[s] = 1;
      record_call(game, s, x, y);
      game.opener_mark[s] = 0;
    }
  }
  finish_turn(game, s, 5);
}

// The sibling of holdem_act_facing_bet, with a random hurdle: M is first the opponents' threat,
// used to shape C, and is then replaced by a random number. The seat stays when C is above M and
// the draw figure D is low enough.
void holdem_act_continue(GameState& game, int s, int y, int x, int base) {
  if (game.to_act[s] == 0) return;
  if (holdem_blind_preflop(game, s, x, y) != 0) return;
  Facing f = facing_view(game, s, true);
  const bool texas = f.texas;
  const int g = f.g, street = f.street, bb = f.bb, bs = f.bs, top = f.top, owe = f.owe;
  const int style3 = f.style3, h0 = f.h0, h1 = f.h1, P = f.P, S = f.S, F = f.F;
  const Scan sc = f.sc;
  const int A = sc.active, V = f.V;
  int M = sc.threat;
  int C = f.C;

  const bool omaha_pre = !texas && street == 0;
  if (V < 399 && M > 599) M -= 200;
  if (street < 3 && M - P > 300 && S == 0 && F == 0) C = divide_by_owe(C, owe, 1);
  if (street == 3 && M > P && S == 0 && F == 0) C = divide_by_owe(C, owe, 1);
  C = style3 * C / 10;
  if (V < 200 && M > 500) C = 2;
  if (V < 100) C = 1;

  M = holdem_random(100);
  if ((F != 0 || S != 0) && (street == 1 || street == 2 || omaha_pre)) M = 0;
  const int ic = holdem_starting_stake(game);
  // A seat with much of its stake already in does not back out lightly. With a starting stake of
  // 1000 that is a bet over 125 before the turn, and over 142 later if a late bet is planned.
  if ((street < 2 && game.round_bets[s] > ic / 8) ||
      (street >= 2 && game.round_bets[s] > ic / 7 && game.planned_bet_late[s] != 0))
    M = 0;
  if (texas && street == 0 && (P > 99 || S != 0)) M = 0;
  if ((street == 1 || street == 2) && P < 100 * g + 20 * street + 79 && S < 200 && F < 200) M = 200;
  if (street == 3 && P < 300 * g && S < 1000 && F < 1000) M = 200;
  if (!texas && street == 0 && P < 200 && S < 200 && F < 200) M = 200;
  if (!texas && street == 3 && (P > 809 || S > 1000 || F > 999)) M = 0;
  if (texas && street == 3 && (P > 610 || S > 1000 || F > 999)) M = 0;
  if (texas) overcard_rule(game, s, P, S, F, M);

  int D = holdem_draw_potential(game, s);
  if (texas) D /= 2;
  if ((street == 1 || street == 2) && (F > 200 || S > 200)) {
    D = 0;
    M = 0;
  }
  if (street >= 1 && (F > 900 || S > 900 || P > 200 * g + 700)) D /= 4;
  if (game.bets_this_round[s] != 0) D = 0;
  short_against_raise(game, s, A, C, M);
  if (street == 3) {
    if (h0 < 10 && h1 < 10 && V < 200 && game.board_pair_scores[2] > 100) {
      M = 500;
      C = 0;
    } else {
      const int adj = holdem_board_adjust(game, s);
      if (adj == 0 && S < 1000 && F < 1000)
        M = C + 1;
      else if (adj != 0 && stack_for_board_call(game, s))
        C = M + 1;
    }
  }
  const int mine = game.round_bets[s];
  // As in the facing-bet decision but tighter and on every street: with 100 in, a top bet of 119
  // passes and 120 does not.
  if ((game.bet_structure == 1 || (mine != 0 && top * 10 / mine < 12)) &&
      game.bets_this_round[s] != 0)
    M = 0;
  const int pi = game.play_interest[s];
  // D over 6 in Hold'em or over 4 in Omaha is exactly what fails the final test, so the bonus is
  // considered whenever either half of that test would fold the hand.
  if (pi != 0 && street < 3 && (C < M || D > 8 - 2 * g)) {
    int c;
    if (top < 5 * bb || pi == 2 || game.players_in < 4) {
      c = (holdem_random(2 * (M - C)) + 1) * style3 / 3;
    } else {
      const int left = game.players_in - sc.folded_out;
      const int q = left == 2 ? 4 : (left == 3 ? 5 : 6);
      c = (holdem_random(5 * (M - C) / 3) + 1) * style3 / q;
    }
    int e = 0;
    if (ace_king_bonus(game, s, sc.folded_out, 8, e)) {
      if (h0 == 11) e = bs % 100 < 12 ? e / 2 : e / 5;
      if (e > 0) {
        c = (e + 10) * c / 10;
        // D is lowered along with the bonus because a higher C alone cannot pass the final test
        // while D is too large.
        D /= 2;
      }
    }
    C += c;
  }
  if (texas && street == 0 && M < C && D < 7 && ((h0 == 11 && h1 < 7) || (h0 == 10 && h1 < 8)) &&
      holdem_random(10) + style3 < 13)
    C = M - 1;
  if (!texas) {
    const int left = game.players_in - sc.folded_out;
    if (street == 3 && S < 999 && F < 999 && P < 999 &&
        (P < 600 || (P < 700 && left > 2) || left > 3))
      M = C + 1;
    // Both halves of the final test are met here, C over M and D at 0, so the hand stays in.
    if (street >= 1 && bs < 700 && P > 1220) {
      C = M + 1;
      D = 0;
    }
    if (street == 0) {
      if (S < 11 && F < 50 && P < 112) {
        C = M;
      } else {
        const int q = holdem_random(8);
        if (top < 4 * bb || game.bets_this_round[kHumanSeat] != 0) {
          if (top == bb && q > 3) C = M + 1;
          if (top > bb && ((q > 4 && pi != 0) || (q > 5 && (P >= 200 || F > 100 || S > 100))))
            C = M + 1;
        }
      }
    }
  }
  if (street >= 2 && M < C) {
    const int r7 = holdem_random(7);
    if (((street == 3 && r7 > 1) || (street == 2 && r7 > 2)) && S < 111 && F < 150 && P < 112)
      C = M;
  }

  // D must be under 7 in Hold'em and under 5 in Omaha. A tie between M and C folds here, so the
  // rules above that set C = M throw the hand away, whereas in holdem_act_facing_bet a tie with
  // the hurdle stays in.
  if (M < C && D < 9 - 2 * g) {
    draw_picture(game, 745, x - 12, y - 7, 0);
    if (holdem_blind_preflop(game, s, x, y) != 0) return;
    if (owes_raise_short(game, s))
      holdem_computer_raise(game, s, y, x, 1, base);
    else
      record_call(game, s, x, y);
  } else {
    record_fold(game, s, x, y);
  }
  finish_turn(game, s, 5);
}
