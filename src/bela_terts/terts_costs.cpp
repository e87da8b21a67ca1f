// What each card of a suit costs the computer to give away: its value in play, its place in
// runs still to declare, the sets it may complete, the seven's exchange and the nearness of 500.
#include "bela_terts/terts.h"
#include "state/game_state.h"

namespace {

// Prices each held card of one suit for the computer and returns the cheapest with its price
// packed into one number. terts_card_cost first translates the packed holding into natural-order
// tables and gathers the trick's facts, then base_costs assigns a price from the card's use in
// play. runs and potential add to those prices for runs and sets of four, so they must come after
// it. A low price means a card is easily given away, and a price of 1 marks one to play at once
// unless later additions lift it.
struct Costing {
  const GameState& game;
  int low, count, suit, side;
  // T: the suit is trump. L: it is the led suit, never true for a lead because led_suit is then 5.
  // F: a trump that can take the opponent's plain ten or ace.
  bool lead = false, T = false, L = false, F = false;
  int o = 0, t = 0, X = 0, near = 0; // near: the side's total and this deal's points
  // Indexed in natural order, 7 up to ace, so neighbours form runs; low and count stay in packed
  // positions.
  bool held[8] = {}, played[8] = {};
  int cost[8] = {};

  bool low_held(int p) const { return terts_pos_held(low, count, p); }

  int seven_cost() const {
    const int r = game.bt_talon_list[0] & 7;
    const bool third = (o - 1) / 3 == 1;
    auto queen_like = [&]() {
      if (t >= 4 && count == 2 && low >= 100) return 40;
      return lead ? 31 - t : 25 - t;
    };
    auto early = [&]() { return lead ? 14 - t : (third ? 11 - t : 14 - t); };
    switch (r) {
    case 1:
      if (low == 1 || count == 15) return lead ? 19 - t : (third ? 12 - t : 14 - t);
      if (count % 14 < 7) {
        if (t >= 4 && count == 2 && low >= 100) return 40;
        return lead ? 30 - t : 24 - t;
      }
      return low % 200 < 100 ? 47 : 65;
    case 2:
      // In trump codes weight 2 is the eight, 10 the queen, 20 the king, 100 the ten and 200 the
      // ace; low % 200 >= 100 therefore tests for the ten whether or not the ace is held.
      if (low % 200 >= 100 && low % 10 >= 2) return 58;
      if (low % 200 < 100 && low % 10 < 2) return 35;
      return 40;
    case 3:
      if (jack_potential() < 6 || t > 4) {
        if (low % 200 < 100 && low % 20 < 10) return 48;
        if (low % 200 >= 100 && low % 20 >= 10) return 68;
        return 55;
      }
      return 70;
    case 4:
      if (low == 1 && t > 3) return early();
      if (count >= 15 && low % 100 >= 20) return 65;
      if (low % 100 >= 20) return 55;
      return queen_like();
    case 5:
      if ((low == 1 || count == 15) && t > 3) return early();
      if (low >= 200 && low % 20 >= 10) return 65;
      if (low % 20 >= 10) return 55;
      return queen_like();
    default:
      return low == 1 && t > 3 ? 5 : 34;
    }
  }

  // The set potential of rank 0..3 (jacks, queens, kings, aces) for this suit.
  int potential(int rank) const {
    static const int kNat[4] = {4, 5, 6, 7};
    static const int kDiv[4] = {6, 8, 8, 9};
    if (!game.terts_quartet_open[8 + rank]) return 0;
    const int S = t < 7 ? 7 - t / 2 : 0;
    int N = 0;
    for (int s = 0; s < 4; ++s) {
      const int row = side == 0 ? 0 : 1;
      if (terts_pos_held(game.suit_codes[row][s], game.suit_codes[row][4 + s],
                         terts_nat_to_pos(game, s, kNat[rank])))
        ++N;
    }
    const int H = held[kNat[rank]] ? 1 : 0;
    const int P = game.terts_quartet_open[side * 4 + (3 - rank)];
    // Integer arithmetic from left to right: three jacks held at trick 2 give 27 * 6 / 6 = 27
    // before P, three aces 27 * 6 / 9 = 18. The cube makes a third or fourth card of a rank count
    // far more than a pair.
    return N * N * N * H * S / kDiv[rank] * P;
  }
  int jack_potential() const { return potential(0); }

  void base_costs() {
    const bool f = o == 7 || o == 8;
    const bool follow = !lead;
    const int top_gone = count / 14 > 0 || game.bt_played_counts[suit] / 14 > 0;
    const int trump_count = game.suit_codes[side == 0 ? 0 : 1][4 + game.trump_suit];
    if (held[0]) {
      cost[0] = f ? 7 : 2;
      if (T) {
        cost[0] = seven_cost();
        // Squeezes the seven's price when it can trump a ten or ace: 24 becomes 4 and 48 becomes
        // 25, before X.
        if (F) cost[0] = cost[0] < 26 ? cost[0] / 7 + X + 1 : cost[0] / 3 + X + 9;
      }
    }
    if (held[1]) {
      cost[1] = T ? 17 : (f ? 7 : 2);
      if (F) cost[1] = X + 2;
      if (follow && L && o == 1) cost[1] = t + X + 2;
    }
    if (held[2]) {
      int& c = cost[2];
      c = T ? 29 : (f ? 8 : 4);
      // The trump nine has trick value 15, so it beats the trump ten (13) and ace (14) as well as
      // a plain ten or ace.
      if (follow && T && (o == 7 || o == 8 || o == 13 || o == 14)) c = o < 13 ? X + 6 : X + 1;
      if (follow && L && o < 3) c = t + X + 3;
      const bool jack_out = !terts_pos_held(low, count, 7) && game.bt_played_counts[suit] / 14 == 0;
      // A bare trump nine goes at once while the jack is neither held nor played.
      if (t > 4 && T && jack_out && low == 0) c = 1;
      // Near the end of the game a held jack counts as 20 more: a total of 470 passes the limit
      // only with it, as 490 > 488.
      if (T && o != 0 && (count / 14) * 20 + near > 488) c = 1;
    }
    if (held[3]) {
      int& c = cost[3];
      if (lead)
        c = T ? 26 : 9;
      else
        c = T ? 26 : (L ? (o == 8 ? 23 : 1) : 10);
      if (t < 5 || top_gone)
        c += X;
      else if (!T && count % 7 == 0 && (lead || t == 6))
        c = 1;
      else if (T && low == 100)
        c = 2;
      if (F) c = X + 2;
      if ((T || L) && o != 0 && o < 14 && (trump_count / 14) * 20 + near > 490) c = 1;
    }
    if (held[4]) {
      int& c = cost[4];
      c = T ? 31 : (f ? 7 : 3);
      if (follow && L && o < 4) c = t + X + 2;
      if (F) c = X + 9;
      if (T && ((count % 14) / 7) * 14 + near > 480) c = 1;
    }
    if (held[5]) {
      int& c = cost[5];
      c = T ? 18 : (f ? 9 : 5);
      if (follow && L && o < 5) c = t + X + 3;
      if (F) c = X + 3;
    }
    if (held[6]) {
      int& c = cost[6];
      c = T ? 19 : (f ? 8 : 3);
      if (follow && L && o < 6) c = t + X + 2;
      if (F) c = X + 4;
    }
    if (held[7]) {
      int& c = cost[7];
      if (lead)
        c = T ? 27 : 10;
      else
        c = T ? 27 : (L ? (o == 7 ? 1 : (!held[3] ? 11 : 2)) : 17);
      c += X;
      if (F) c = X + 5;
      if ((T || L) && o != 0 && o < 15 && (count / 14) * 20 + near > 489) c = 1;
    }
    if (t > 4 && !T && !L)
      for (int n = 0; n < 8; ++n) {
        if (!held[n]) continue;
        if (count < 3 && game.bt_played_counts[suit] / 14 > 0) cost[n] = 1;
        // 27 - 8 = 19, so this is the unseen count code: a ten with one small card, while the ace
        // and at least one small card are still unseen.
        if (count == 8 && 19 - game.bt_played_counts[suit] > 14) cost[n] += 3;
      }
  }

  void add_run(int e, int n) {
    static const int kUndeclared[9][8] = {
        {},
        {},
        {},
        {9, 9, 9},
        {18, 19, 19, 18},
        {28, 28, 31, 31, 28},
        {32, 32, 37, 37, 37, 37},
        {33, 33, 38, 38, 38, 38, 38},
        {38, 38, 46, 46, 46, 46, 46, 36},
    };
    static const int kOpen[9][8] = {
        {},
        {1},
        {4, 4},
        {6, 6, 6},
        {7, 7, 7, 7},
        {8, 9, 9, 9, 7},
        {8, 9, 9, 9, 9, 7},
        {8, 9, 9, 9, 9, 9, 7},
        {},
    };
    static const int kExtra[9][8] = {{}, {}, {}, {0, 1, 0}, {0, 1, 1, 0}};
    const int lowest = e - n;
    const bool open_below = lowest > 0 && !held[lowest - 1] && !played[lowest - 1];
    const bool open_above = e < 8 && !held[e] && !played[e];
    const int k = (open_below ? 1 : 0) + (open_above ? 1 : 0);
    int key = 0;
    if (n == 3)
      key = e - 2;
    else if (n == 4)
      key = e + 7;
    else if (n == 5)
      key = e + 16;
    else if (n == 6)
      key = e + 19;
    else if (n >= 7)
      key = e + 21;
    const bool undeclared = n >= 3 && key > game.terts_declared[side * 4 + suit];
    // Works from the top card down. Queen, king, ace undeclared with the jack unseen: key 6, k =
    // 1, so ace and queen gain 9 + 6 = 15 and the king 9 + 6 + 1 = 16.
    for (int i = 0; i < n; ++i) {
      const int slot = e - 1 - i;
      if (undeclared) cost[slot] += kUndeclared[n][i];
      cost[slot] += kOpen[n][i] * k + kExtra[n < 9 ? n : 0][i];
    }
  }

  void runs() {
    int run = 0, prev_start = -1, prev_len = 0, gap = 0;
    // Step 8 holds no card; it closes a run that ends with the ace.
    for (int n = 0; n <= 8; ++n) {
      if (n < 8 && held[n]) {
        ++run;
        continue;
      }
      if (run > 0) {
        const int e = n, start = n - run;
        add_run(e, run);
        if (prev_len > 0 && gap == 1) {
          const int bonus = run * run + prev_len * prev_len;
          // The cards next to the one-card gap get the full bonus, the far ends half: with 8, 9
          // and J, Q it is 4 + 4 = 8, so 9 and jack gain 8, 8 and queen 4.
          for (int s = start; s < e; ++s) cost[s] += s == e - 1 ? bonus / 2 : bonus;
          for (int s = prev_start; s < prev_start + prev_len; ++s)
            cost[s] += s == prev_start ? bonus / 2 : bonus;
        }
        prev_start = start;
        prev_len = run;
        gap = 0;
        run = 0;
      }
      if (n < 8) ++gap;
    }
  }
};

} // namespace

int terts_card_cost(GameState& game, int low, int count, int suit, int side1) {
  // An odd side1 is side 0, an even one side 1; 3 and 4 mean a lead.
  Costing c{game, low, count, suit & 3, (side1 - 1) % 2};
  c.lead = side1 == 3 || side1 == 4;
  c.T = c.suit == game.trump_suit;
  c.L = c.suit == game.led_suit;
  c.o = c.lead ? 0 : game.trick_values[1 - c.side];
  c.F = !c.lead && c.T && (c.o == 7 || c.o == 8);
  c.t = game.trick_no;
  c.near =
      game.terts_sheet[kTertsTotals + c.side] + game.terts_sheet[(game.deal_no % 9) * 2 + c.side];
  c.X = 0;
  if (c.t > 3 && c.t < 7) {
    if ((low % 10) / 2 == 1 && count / 7 == 1) c.X = (low % 200) / 100 > 0 ? 12 : 7;
    const int tr = game.trump_suit & 3;
    const int ulow = 333 - low - game.bt_played_weights[tr];
    const int ucount = 27 - count - game.bt_played_counts[tr];
    if ((ulow % 10) / 2 == 1 && ucount / 7 == 1) c.X = 7;
  }
  for (int n = 0; n < 8; ++n) {
    const int p = terts_nat_to_pos(game, c.suit, n);
    c.held[n] = terts_pos_held(low, count, p);
    c.played[n] = terts_pos_held(game.bt_played_weights[c.suit], game.bt_played_counts[c.suit], p);
  }
  c.base_costs();
  c.runs();
  for (int rank = 0; rank < 4; ++rank) {
    const int slot = 4 + rank;
    // A price of 0 is left alone, since the choice below takes only 1 to 98.
    if (c.held[slot] && c.cost[slot] != 0) c.cost[slot] += c.potential(rank);
  }
  int best = -1;
  for (int n = 0; n < 8; ++n)
    if (c.held[n] && c.cost[n] >= 1 && c.cost[n] <= 98 && (best < 0 || c.cost[n] < c.cost[best]))
      best = n;
  // Equals the caller's starting best, so a suit without a candidate is never chosen.
  if (best < 0) return 9999;
  // Price 12 for the ten of suit 2 gives 1224; the caller reads the card back as 1224 % 10 - 1 =
  // 3. The price leads, so it decides between suits, and ties go to the lower suit.
  return c.cost[best] * 100 + c.suit * 10 + best + 1;
}
