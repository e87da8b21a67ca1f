// A computer seat's look at the hand before it acts: how its hand stands against the hands
// still in, the pressure on it, the board's danger, and what it takes to play actively.
#include "poker/holdem/holdem_ai.h"
#include "poker/holdem/holdem_engine.h"
#include "poker/holdem/holdem_seat.h"
#include "poker/poker_adjust.h"
#include "poker/poker_limits.h"
#include "state/game_state.h"

namespace {

// Used to reduce a seat to its best single score, whichever of pair, flush or straight it comes
// from.
int max3(int a, int b, int c) {
  const int m = a > b ? a : b;
  return m > c ? m : c;
}

// n of the river filters' second draw, by the pair score and the pressure.
int filter_range(int p, int pressure) {
  // The callers wipe the pair score when the draw plus style3 is below 11, so a smaller n discards
  // more hands. Lower pairs get a smaller n, and so does pressure of 14 or more.
  if (pressure < 14) return p < 300 ? 6 : (p < 400 ? 8 : 11);
  return p < 300 ? 4 : (p < 400 ? 7 : 9);
}

void texas_board_filters(GameState& game, int s, int& P, int bs, int pressure, int h0, int style3) {
  const int street = game.poker_street;
  if (street == 3) {
    if (bs > 999 && P < 1299) {
      // Both draws are made before the choice, so the random sequence moves on by the same amount
      // whatever h0 is.
      const int r8 = holdem_random(8);
      const int r6 = holdem_random(6);
      // Rank 12 or 11 gives the seat a chance to keep its hand; a lower first card loses it
      // outright. With h0 at 12 and style3 at 3, a draw of 6 totals 9 and wipes P, while 7 totals
      // 10 and keeps it.
      if (h0 == 12 ? r8 + style3 < 10 : (h0 == 11 ? r6 + style3 < 11 : true)) P = 0;
    }
    if (bs > 699 && bs < 999 && P > 699 && P < 999 && pressure > 9 && h0 < 10) P = 0;
    if (bs > 199 && P > 199 && P < 700 && pressure > 9) {
      if (h0 < 10) P = 0;
      if (holdem_random(filter_range(P, pressure)) + style3 < 11) P = 0;
    }
    // P was already cut for the paired board by the caller, so the lead is measured on the reduced
    // score. The higher the pressure, the larger the lead over the board a hand must show.
    if (bs < 700 && P - bs < 450 && pressure > 14) P = 0;
    if (bs > 699 && P - bs < 100 && pressure > 14) P = 0;
  } else if (street == 2) {
    // The turn asks for a lead of 500 only above pressure 29; from 15 to 29 a lead of 100 is
    // enough against a board score below 700.
    if (bs < 700 && P - bs < 500 && pressure > 29) P = 0;
    if (bs < 700 && P - bs < 100 && pressure > 14) P = 0;
    if (bs > 699 && P - bs < 100 && pressure > 19) P = 0;
  } else if (street == 1) {
    if (P - bs < 100 && pressure > 19) P = 0;
  }
  (void)s;
}

void omaha_board_filters(GameState& game, int s, int& P, int bs, int pressure, int style3) {
  const int street = game.poker_street;
  if (street == 3) {
    if (bs > 999 && game.best_scores[s][0] < 1299) {
      // The looseness test comes second, so it only matters when the draw would have kept the
      // hand; a value above 2 then drops it anyway.
      if (holdem_random(8) + style3 < 10 || holdem_looseness(game, s) > 2) {
        game.best_scores[s][0] = 0;
        P = 0;
      }
    }
    if (bs > 199 && P > 199 && P < 1000 && pressure > 9) {
      if (holdem_random(filter_range(P, pressure)) + style3 < 11) P = 0;
      // Column 0 of best_scores goes to zero with P, so a reader of either score finds the hand
      // given up.
      if (P == 0) game.best_scores[s][0] = 0;
    }
    if (bs < 700 && P - bs < 450 && pressure > 10) P = 0;
    if (bs > 699 && P - bs < 100 && pressure > 10) P = 0;
  } else if (street == 2) {
    if (bs < 700 && P - bs < 500 && pressure > 15) P = 0;
    if (bs < 700 && P - bs < 100 && pressure > 9) P = 0;
    if (bs > 699 && P - bs < 100 && pressure > 12) P = 0;
  } else if (street == 1) {
    if (P - bs < 100 && pressure > 12) P = 0;
  }
}

} // namespace

int holdem_board_score(const GameState& game) {
  const int street = game.poker_street;
  // Zero before the flop makes the callers' P - bs tests work on the plain pair score, and the
  // range check keeps the index within 0 to 2.
  return street >= 1 && street <= 3 ? game.board_pair_scores[street - 1] : 0;
}

int holdem_pocket_rank(const GameState& game, int seat, int i) {
  // The human's seat and an empty card both give 0, so callers can compare ranks without testing
  // first.
  if (seat < 0 || seat >= kComputerSeats) return 0;
  const int r = game.pocket_cards[seat][i].rank;
  return r < 0 ? 0 : r;
}

int holdem_looseness(const GameState& game, int seat) {
  if (game.driver_looseness != -1000) return game.driver_looseness;
  const int human_in = game.folded[kHumanSeat] == 0 ? 1 : 0;
  // Each seat that is out lowers the result by 2. With style2 at 10, the human in and six seats
  // out it is 5 - 12 = -7; with none out it is 5.
  return game.profiles[seat].style2 / 2 - 2 * (game.driver_out_count + human_in - 1);
}

int holdem_dealer_distance(const GameState& game, int seat) {
  // Counts steps from the dealer round the nine computer seats. Dealer 7 and seat 1 pass through
  // 7, 8, 0 and 1, which gives 3. A dealer of 9 starts at seat 0, and a negative one is taken as
  // 0.
  int v = game.dealer < 0 ? 0 : game.dealer;
  for (int pos = 0; pos < kComputerSeats; ++pos, ++v)
    if (v % 9 == seat) return pos;
  return 0;
}

SeatAssessment holdem_assess_seat(GameState& game, int s) {
  SeatAssessment a;
  const bool texas = game.game_id == GAME_HOLDEM;
  const int street = game.poker_street;
  const int bb = game.big_blind;
  const int bs = holdem_board_score(game);
  const int br = bs % 100;
  const int h0 = holdem_pocket_rank(game, s, 0);
  const int h1 = holdem_pocket_rank(game, s, 1);
  const int h3 = holdem_pocket_rank(game, s, 3);
  const OpponentProfile& prof = game.profiles[s];
  const int M = game.driver_max_bet;
  // P, S and F are references into the game's tables, so each cut made below lasts:
  // holdem_plan_and_act reads the reduced scores, and so do seats assessed later in the pass.
  int& P = game.pairs.score[s];
  int& S = game.straights.score[s];
  int& F = game.flushes.score[s];

  // 1. A flush board a Hold'em seat cannot follow with a high card of its own.
  if (texas) {
    const int code = game.board_suit_code;
    const bool four =
        (street == 2 && (code / 100) % 10 == 4) || (street == 3 && (code / 10) % 10 > 3);
    if (four) {
      const int suit = code % 10;
      bool follows = false;
      for (int i = 0; i < 2; ++i) {
        const SuitRank& c = game.pocket_cards[s][i];
        if (c.suit == suit && c.rank >= 7) follows = true;
      }
      if (!follows) {
        // Without a suited card of rank 7 or more, flush and straight are given up and the pair
        // keeps a third: 240 becomes 80.
        F = 0;
        S = 0;
        P = P / 3;
      }
    }
  }

  // 2-3. Standing against the seats still in.
  int v = P;
  // Straights and flushes replace the pair score only above 1000, since lower values are mere
  // draws. The flush test comes last so that a flush wins over a straight.
  if (S > 1000) v = S;
  if (F > 1000) v = F;
  bool weaker_seen = false;
  for (int k = 0; k < kAllSeats; ++k) {
    if (k == s || game.folded[k] != 0) continue;
    const int pk = game.pairs.score[k], fk = game.flushes.score[k], sk = game.straights.score[k];
    if (pk < v && (fk < v || fk < 1000) && (sk < v || sk < 1000)) weaker_seen = true;
  }
  const bool human_in = game.folded[kHumanSeat] == 0 || holdem_all_in(game, kHumanSeat);
  const int n_seats = (human_in ? 10 : 9) - game.driver_out_count;
  // The size is the number of seats still in, and the sign tells whether this hand beats at least
  // one of them. Four seats in and no weaker hand seen give -4; a hand scored 0 is counted as
  // positive.
  a.standing = weaker_seen || v == 0 ? n_seats : -n_seats;

  // 4-5. The others' activity; a seat owing nothing to nobody active has nothing to do.
  bool bet_seen = false;
  int active = 0;
  bool others_above = false;
  for (int k = 0; k < kAllSeats; ++k) {
    if (k == s) continue;
    const bool allin = holdem_all_in(game, k);
    if ((game.folded[k] == 0 && game.last_action[k] > 1) || allin) bet_seen = true;
    // An all-in seat counts as a bet seen but not as active, because it can take no further
    // decision.
    if (game.folded[k] == 0 && !allin && (game.last_action[k] > 0 || game.to_act[k] != 0)) ++active;
    if (game.round_bets[k] > game.round_bets[s]) others_above = true;
  }
  // Nobody can respond and nobody has bet more, so the driver only clears the seat's flag and no
  // action is played.
  if (active == 0 && !others_above) {
    a.done = true;
    return a;
  }

  // 6-7.
  if (bet_seen) {
    for (int k = 0; k < kAllSeats; ++k)
      if (k != s) a.others_plans += street < 2 ? game.planned_bet[k] : game.planned_bet_late[k];
  }
  const int pressure = holdem_pressure_level(game, s);

  // 8. Weak pre-flop draws under pressure.
  if (street == 0 && ((S > 399 && S < 411 && F < 500) || (F > 499 && F < 511 && S < 400))) {
    // The double modulo keeps the index within 0 to 9 even for a negative dealer: -1 becomes 9.
    const int d = ((game.dealer % 10) + 10) % 10;
    const bool half = game.round_bets[d] == bb / 2;
    // When the dealer's bet is half a big blind, the draws are kept up to pressure 49 instead of
    // 29.
    if ((half && pressure > 49) || (!half && pressure > 29)) S = F = 0;
  }

  // 9. A paired board makes pairs worth less.
  if (street >= 1 && bs > 199) {
    if ((bs < 700 && P < 1000) || (bs > 699 && bs < 1000 && P == bs)) {
      // The cut is two fifths of the board score, in whole numbers. A P of 713 on a board of 213
      // loses 85 and becomes 628, which leads the board by 415.
      P -= 2 * bs / 5;
      if (P < 0) P = 0;
    }
    if (texas)
      texas_board_filters(game, s, P, bs, pressure, h0, prof.style3);
    else
      omaha_board_filters(game, s, P, bs, pressure, prof.style3);
  }

  // 10-12.
  for (int k = 0; k < kAllSeats; ++k)
    if (game.folded[k] == 0 || holdem_all_in(game, k)) ++a.live_count;
  a.x = holdem_anchor_x(game, s);
  a.y = holdem_anchor_y(s);
  // Planned bets are built as multiples of this unit. With a maximum of 1000 and a big blind of
  // 100 it is 50; in Limit the same blind gives 5.
  a.bet_unit = game.bet_structure == 1 ? bb / 18 : (M - bb) / 18;

  // 13. The play threshold.
  const int live = a.live_count;
  // P must exceed T for the seat to play actively on its pair score, so fewer live seats mean a
  // lower bar.
  int T = live > 6    ? 699
          : live == 6 ? 606
          : live == 5 ? 599
          : live == 4 ? 299
          : live == 3 ? 202
                      : 199;
  if (street == 0) {
    T = texas ? 104 : 308;
  } else if (!texas) {
    // Omaha needs stronger hands: three live seats give 202 + 300 = 502, five give 599 + 170 =
    // 769, before the reopen and street steps.
    T += T < 300 ? 300 : 170;
    T += 30 * game.reopen_count[s] + 70 * street;
  }

  // 14-15. Caution.
  int C = (15 - prof.style2 - holdem_random(5)) / 3;
  // Zero stays zero, because holdem_plan_and_act treats it as no caution at all. With style2 at 6
  // and a draw of 2, 7 / 3 gives 2, which becomes 1.
  if (C != 0) C -= 1;
  C += holdem_draw_potential(game, s);
  const int players = game.players_in;
  if (texas && street >= 1 && br > h0 && br > h1) {
    if (street == 3 && F < 599 && S < 599) C += players > 3 ? 5 : 3;
    if (street < 3 && F < 299 && S < 299) C += players > 3 ? 3 : 2;
  }

  // 16. The board against the pocket cards.
  if (street >= 1) {
    if (texas && (br == h0 || br == h1)) {
      T /= 2;
      game.play_interest[s] = 2;
    } else if (texas) {
      if (br < h0 && P > 199 && h0 == h1) game.play_interest[s] = 2;
      // Only the caution gathered so far counts here; the additions below reach T through the
      // later 30 * C step. The test on 20 - players prevents a division by zero.
      if (F < 299 && S < 299 && 20 - players != 0) T += C * 18 / (20 - players);
      if (bs > 199) C += players > 3 ? 7 : 4;
      if (game.chips_level[s] != 0) C += game.chips_level[s] * (players > 3 ? 3 : 2);
    } else {
      if (game.best_scores[s][1] < 299 && game.best_scores[s][2] < 299) T += C * 155 / 10;
      if (bs > 199) C += 7;
      if (game.chips_level[s] != 0) C += 3 * game.chips_level[s];
    }
  }

  // 17. Hand interest.
  bool omaha_quads = false;
  if (texas) {
    if (street == 0) {
      // The assignments run in order and the last match stands. A P above 400 gives 2, but ranks
      // 12 and 8 then set 1, and only 12 with 11 gets back to 2 in the last test.
      if (P > 300) game.play_interest[s] = 1;
      if (P > 400) game.play_interest[s] = 2;
      if (h0 == 12 && h1 > 7) game.play_interest[s] = 1;
    }
    const int r = holdem_random(9) + prof.style3;
    const int need = live <= 2 ? 10 : (live == 3 ? 12 : 15);
    int lively = r > need ? 1 : 0;
    if (P - bs < 100) lively = 0;
    const int code = game.board_suit_code, links = game.board_straight_code;
    // Both codes pack one field per street. In the straight code the flop is everything from the
    // ten-thousands up and the turn is the two digits below it: 71205 gives 7 and 12.
    const bool quiet_board = (street == 1 && (code / 1000) % 10 < 3 && links / 10000 < 9) ||
                             (street == 2 && (code / 100) % 10 < 3 && (links % 10000) / 100 < 9);
    if (quiet_board && (h0 == 12 || h1 > 9) && (bs < 113 || lively == 1)) {
      game.play_interest[s] = h1 > 9 ? 2 : 1;
      if (bs == 112 && h1 == 10 && h0 == 11) game.play_interest[s] = 0;
    }
    if (street == 0) {
      if (h0 == 10 && h1 > 7) game.play_interest[s] = 1;
      if (h0 == 12 && h1 == 11) game.play_interest[s] = 2;
    }
  } else if (street == 0) {
    if (P > 999) {
      // Such a hand loses 600 while its bar doubles: a P of 1012 becomes 412 against 616, so the
      // pair score alone does not make it active before caution is added.
      P -= 600;
      T *= 2;
      omaha_quads = true;
    } else {
      if (P > 599) game.play_interest[s] = 1;
      if (P > 699) game.play_interest[s] = 2;
      if (h3 > 6) game.play_interest[s] = 1;
      if (F > 299 && S > 299) game.play_interest[s] = 2;
      if (F > 299 && P > 199) game.play_interest[s] = 1;
      if (S > 299 && P > 199) game.play_interest[s] = 1;
    }
  }
  (void)omaha_quads;

  // 18-21.
  if (street >= 1 && C < prof.style1 + prof.style2 + 15 && game.opener_mark[s] != 0) T /= 2;
  // Added after the opener's halving, so caution counts in full: a C of 4 adds 120.
  T += 30 * C;
  if (!texas && street == 0) {
    if (S < 11 && F < 50 && P < 9) T *= 3;
    // A hand with P below 9 passes both tests and has T multiplied by nine.
    if (S < 11 && F < 50 && P < 112) T *= 3;
  }
  if (street >= 1 && game.bet_made != 0 && game.opener_mark[s] == 0) {
    int best_other = 0;
    for (int k = 0; k < kAllSeats; ++k) {
      if (k == s || !(game.folded[k] == 0 || holdem_all_in(game, k))) continue;
      const int m = max3(game.pairs.score[k], game.flushes.score[k], game.straights.score[k]);
      if (m > best_other) best_other = m;
    }
    // Once there has been a bet, a seat that did not open faces a doubled bar if any live seat's
    // best score is above its own.
    if (best_other > max3(P, F, S)) T *= 2;
  }

  // 22-24.
  a.prior_plan = street < 2 ? game.planned_bet[s] : game.planned_bet_late[s];
  if (!texas && street == 0) {
    a.omaha_draw = holdem_random(9);
    // holdem_plan_and_act plays when this value is below 4 and either score is above 300, so zero
    // makes a hand with both certain to be active.
    if (F > 300 && P > 300) a.omaha_draw = 0;
  }
  if (texas && street == 0 && (h0 == 12 || (h0 == 11 && players < 4)))
    T -= 7 * (holdem_random(10) + prof.style1 + 2 * h1);

  // 25. Standing.
  if (a.standing < 0 && game.opener_mark[s] == 0) {
    const int r = holdem_random(10);
    // T = P + 1 makes the P > T test fail and T = P - 1 makes it pass, so these steps overrule the
    // threshold built above.
    if (a.standing < -3 || (a.standing == -3 && r > 3) || r > 6) T = P + 1;
  } else if (a.standing > 0 && players < 5 && game.bet_made == 0) {
    const int r = holdem_random(10);
    if (players == 2) {
      if (r > 3) T = P - 1;
    } else if (players == 3) {
      if (r > 5 && (a.standing == 2 || r > 7)) T = P - 1;
    } else if (r > 6 &&
               (a.standing == 2 || (a.standing == 3 && r > 7) || (a.standing == 4 && r > 8))) {
      T = P - 1;
    }
  }

  // 26-28.
  if (holdem_sum_bets_this_round(game) > 1 && S - bs < 400 && F - bs < 400 && P - bs < 400 &&
      P > T) {
    const int r = holdem_random(10);
    // Draws above 5 turn the unit into the whole maximum bet, draws below 4 give up the
    // initiative, and 4 or 5 change nothing.
    if (r > 5) a.bet_unit = M;
    if (r < 4) T = P + 1;
  }
  // The unit grows as the stack shrinks: 50 with an average of 2000 and cash of 1000 becomes 100.
  // Cash is the divisor, hence the zero test.
  if (M < game.average_stack && game.cash[s] != 0 && bb != 0)
    a.bet_unit = a.bet_unit * game.average_stack / game.cash[s];
  // This has to stay the last change to T: holdem_plan_and_act takes exactly 1000 as the sign that
  // flushes and straights do not make the seat active either.
  if (holdem_others_can_act(game, s) == 0) T = 1000;

  a.threshold = T;
  a.caution = C;
  return a;
}
