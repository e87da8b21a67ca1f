// The computer player: its exchange, its lead and its follow.
#include <cstdlib>

#include "bezique_piquet/bp_estimate.h"
#include "bezique_piquet/piquet_internal.h"

namespace {

// Balances from bp_suit_analysis[8..11] in the order a side void in the led suit gives them up:
// the earliest match loses its lowest card. -3 stands before 32, so a suit at -3 is thrown from
// first.
constexpr int kDiscardPriority[120] = {
    -61, -59, -58, -57, -55, -54, -53, -52, -51, -50, -47, -46, -45, -44, -43, -42, -40, -39,
    -38, -31, -30, -29, -28, -27, -26, -24, -23, -22, -16, -49, -19, -15, -13, -10, -9,  -6,
    -5,  -3,  32,  48,  56,  60,  62,  63,  22,  23,  24,  26,  27,  28,  29,  30,  31,  38,
    39,  40,  42,  43,  44,  45,  46,  47,  50,  51,  52,  53,  54,  55,  57,  58,  59,  61,
    3,   5,   6,   7,   9,   10,  12,  13,  14,  15,  19,  35,  -33, -34, -8,  -4,  -2,  -1,
    -37, -35, -7,  -14, -12, -36, -41, 49,  41,  37,  36,  34,  33,  -25, -21, -20, -18, -17,
    -11, 25,  21,  20,  18,  17,  11,  16,  8,   4,   2,   1};

// One row per plan of piq_choose_lead; entries are cases of its step switch, tried left to right
// until one finds a suit. Case 5 accepts any suit still held, so each row needs it as the
// catch-all.
constexpr int kLeadPlans[4][9] = {{0, 3, 7, 8, 2, 5, 5, 5, 5},
                                  {0, 8, 2, 3, 7, 5, 5, 5, 5},
                                  {0, 2, 3, 8, 7, 5, 5, 5, 5},
                                  {3, 3, 7, 7, 0, 2, 5, 5, 8}};

int highest(const GameState& game, int side, int s) {
  for (int r = 7; r >= 0; --r)
    if (piq_holds(game.suit_codes[side][s], game.suit_codes[side][4 + s], r)) return r;
  return -1;
}
// `above` is exclusive: the search starts one rank higher and gives -1 when nothing is found.
int lowest(const GameState& game, int side, int s, int above = -1) {
  for (int r = above + 1; r < 8; ++r)
    if (piq_holds(game.suit_codes[side][s], game.suit_codes[side][4 + s], r)) return r;
  return -1;
}
int held_in(const GameState& game, int side, int s) {
  return piq_count_cards(game.suit_codes[side][4 + s]);
}

void play(GameState& game, int side, int suit, int r, int value) {
  piq_remove_card(game, r, side, suit);
  piq_drop_from_hand_list(game, side, suit, r);
  game.trick_values[side] = value;
}

bool held_id(const GameState& game, int side, int id) {
  for (int i = 0; i < 12; ++i)
    if (game.piq_hand_list[side][i] == id) return true;
  return false;
}

} // namespace

// `who` is 0 for the elder, 1 for the younger. A positive `card` discards that one id; otherwise
// cards go in rising order of mark. `count` is a running figure passed in, and its new value is
// left in piq_cards_exchanged.
void piq_computer_exchange(GameState& game, int card, int count, int max, int threshold,
                           int minimum, int who) {
  const int R = (game.leader + who) % 2;
  int* marks = game.piq_card_knowledge[R];
  const bool single = card > 0;
  const int start = count;
  int discards = 0;

  auto take = [&](int i) {
    const int s = i / 8, r = i % 8, m = marks[i];
    ++count;
    game.piq_discard_codes[R][4 + s] += kPiqCountValue[r];
    game.piq_discard_codes[R][s] += kPiqLowWeight[r];
    // Giving up a ten or higher cheapens the same rank in the other suits, but not below m + 1, so
    // a later level still reaches them. With m = 4, a mark of 9 becomes 5 and 12 becomes 6.
    if (r >= 3)
      for (int j = 0; j < 4; ++j) {
        int& mj = marks[j * 8 + r];
        if (j != s && mj > m) mj = mj < 2 * m + 2 ? m + 1 : mj / 2;
      }
    // The next two cards up drop to the same mark if theirs is less than double: at m = 4 a 7
    // becomes 4, an 8 stays. As the walk runs upward, they can go in the same pass. The rank
    // limits leave the ace out.
    if (r < 6 && marks[i + 1] > m && marks[i + 1] < 2 * m) marks[i + 1] = m;
    if (r < 5 && marks[i + 2] > m && marks[i + 2] < 2 * m) marks[i + 2] = m;
    int slot = -1;
    for (int k = 0; k < 12; ++k)
      if (game.piq_hand_list[R][k] == i + 1) slot = k;
    if (slot >= 0) {
      if (R == 1)
        piq_draw_hand_slot(game, slot, 4, -1, 338, count);
      else
        piq_draw_hand_slot(game, slot, 4, 1, 136, count);
    }
    // The id stays in the hand list, so the zero mark is what keeps the walk, whose levels start
    // at 1, from taking it again.
    marks[i] = 0;
    if (R == 0) ++discards;
  };

  if (single) {
    if (card <= 32 && count < 8 && held_id(game, R, card)) take(card - 1);
  } else {
    // From count 1 with max 5, at most five cards go and count ends at 6. Once level reaches
    // `threshold`, the walk stops as soon as count has passed `minimum`.
    for (int level = 1; count <= max; ++level) {
      for (int i = 0; i < 32 && count <= max; ++i)
        if (marks[i] == level && held_id(game, R, i + 1)) take(i);
      if (count > max || (level >= threshold && count > minimum)) break;
      // No held card is marked this high: nothing is left that the walk could take.
      bool more = false;
      for (int i = 0; i < 32; ++i)
        if (marks[i] > level && held_id(game, R, i + 1)) more = true;
      if (!more) break;
    }
    // The elder must change at least one card.
    if (who == 0 && count == start && max > start) {
      // Held cards marked 0 are out of the walk's reach but can be picked here.
      int pick = -1;
      for (int i = 0; i < 32; ++i)
        if (held_id(game, R, i + 1) && (pick < 0 || marks[i] < marks[pick])) pick = i;
      if (pick >= 0) take(pick);
    }
  }
  game.piq_cards_exchanged = count;

  if (R == 0 && who == 1 && game.leader == 1) piq_score_carte_blanche(game, 0);
  if (R == 0 && !single) {
    piq_prompt(game, kPiqMsgComputerExchanges + discards);
    pause(game, 28, 0);
  }
}

// Choosing has side effects: the estimate rewrites bp_suit_analysis and piq_lead_memory may
// change, even if no card is then played.
PiqChoice piq_choose_lead(GameState& game, int side) {
  estimate_unseen_cards(game, side);
  const int other = 1 - side;
  const int t = game.trick_no;
  int A[4], O[4], G[4], cat[4];
  for (int j = 0; j < 4; ++j) {
    A[j] = held_in(game, side, j);
    O[j] = game.bp_suit_analysis[4 + j];
    G[j] = game.bp_suit_analysis[8 + j];
    // The class table has 64 entries, so the index is held to 63.
    const int g = G[j] < -63 ? 63 : G[j] > 63 ? 63 : std::abs(G[j]);
    const int k = game.top_pattern_class[g];
    // Classes 3 to 6 map by sign alone, apart from count code 8, a king with one lower card. The
    // rest compare lengths: G = -5 is class 1, so 2 cards against an estimated 3 give category 9,
    // and 3 against 3 give 11.
    if (G[j] == 0)
      cat[j] = 0;
    else if (k == 3)
      cat[j] = G[j] < 0 ? 3 : 1;
    else if (k == 4)
      cat[j] = G[j] < 0 ? 7 : 6;
    else if (k == 6)
      cat[j] = G[j] < 0 ? (game.suit_codes[side][4 + j] == 8 ? 3 : 9) : 8;
    else if (k == 5)
      cat[j] = G[j] < 0 ? 11 : 10;
    else
      cat[j] = G[j] < 0 ? (A[j] < O[j] ? 9 : 11) : (O[j] < A[j] ? 8 : 10);
  }
  auto lead_card = [&](int s, bool low) {
    return PiqChoice{s, low ? lowest(game, side, s) : highest(game, side, s)};
  };

  // Only suits the side holds can be led.
  bool has10 = false, has11 = false, only = true;
  for (int j = 0; j < 4; ++j) {
    has10 |= cat[j] == 10;
    has11 |= cat[j] == 11;
    only &= cat[j] == 0 || cat[j] == 10 || cat[j] == 11;
  }
  if (has10 && has11 && only)
    for (int j = 3; j >= 0; --j)
      if (cat[j] == 11 && A[j] > 0) return lead_card(j, true);

  // x and u gather from negative balances, y and w from positive ones. x + y is held against 11 -
  // t; w - u separates plans 1 and 2.
  int x = 0, y = 0, u = 0, w = 0;
  for (int j = 0; j < 4; ++j) {
    const int g = G[j];
    switch (cat[j]) {
    case 3:
      u += (g == -21 || g == -25) ? 3 : 2;
      x += 1;
      break;
    case 1:
      w += (g == 21 || g == 25) ? 3 : 2;
      y += 1;
      break;
    case 11: {
      const int n = g < -48 ? 3 : g < -32 ? 2 : 1;
      u += n;
      x += n;
      break;
    }
    case 10: {
      const int n = g > 48 ? 3 : g > 32 ? 2 : 1;
      w += n;
      y += n;
      break;
    }
    case 9:
      x += g < -15 ? O[j] : -1;
      break;
    case 8:
      y += g < 16 ? 1 : A[j];
      break;
    case 6:
      y += A[j];
      break;
    case 7:
      x += O[j];
      break;
    default:
      break;
    }
  }
  bool all_nonpositive = true;
  for (int g : G) all_nonpositive &= g <= 0;
  int plan;
  // At t = 3 the limit is 8: x = 3 and y = 4 pass, then w - u of 1 or more gives plan 1, less
  // gives plan 2. The memory holds a side plus one, or 0.
  if (x + y <= 11 - t && (x != 11 - t || all_nonpositive)) {
    plan = w - u < 1 ? 2 : 1;
    game.piq_lead_memory = plan == 1 ? (1 - side) + 1 : 0;
  } else {
    plan = 0;
    game.piq_lead_memory = side + 1;
  }
  if (t == 1 && w - u > 1) game.piq_lead_memory = side + 1;
  int chance = 0;
  for (int j = 0; j < 4; ++j) {
    if (cat[j] == 1) chance += 1;
    if (cat[j] == 10) chance += G[j] <= 32 ? 1 : G[j] <= 48 ? 2 : 3;
    if (cat[j] == 8 || cat[j] == 6) chance += O[j];
  }
  const int mine = piq_deal_points(game, side);
  // Points and chances must reach 31 together while the opponent has 0: 26 + 5 passes, 26 + 4 does
  // not. This replaces the plan but leaves piq_lead_memory as set above.
  if (mine + chance - 1 > 29 && piq_deal_points(game, other) == 0 && mine < 60) plan = 3;

  for (int step = 0; step < 9; ++step) {
    int pick = -1;
    switch (kLeadPlans[plan][step]) {
    case 0: {
      // The first pass also asks that the other hand's real codes show the suit empty; the second
      // goes by the estimate alone. The suit whose top card is lowest is led, from its top.
      for (int pass = 0; pass < 2 && pick < 0; ++pass)
        for (int j = 3; j >= 0; --j) {
          if (A[j] == 0 || O[j] != 0) continue;
          if (pass == 0 && held_in(game, other, j) != 0) continue;
          if (pick < 0 || highest(game, side, j) < highest(game, side, pick)) pick = j;
        }
      if (pick >= 0) return lead_card(pick, false);
      break;
    }
    case 2:
      for (int j = 3; j >= 0; --j) {
        if (A[j] == 0) continue;
        // The largest surplus over the other hand's estimated length wins; on a tie the higher
        // suit number stays, as the scan runs downward.
        const bool ok = cat[j] == 9 || (cat[j] == 3 && A[j] <= O[j] && plan <= 1) || cat[j] == 11 ||
                        (cat[j] == 1 && O[j] < A[j] && plan != 2);
        if (ok && (pick < 0 || A[j] - O[j] > A[pick] - O[pick])) pick = j;
      }
      if (pick >= 0) return lead_card(pick, cat[pick] == 3 && A[pick] >= 3);
      break;
    case 3:
      for (int j = 3; j >= 0; --j)
        if (A[j] > 0 && cat[j] == 8 && A[j] - O[j] > 0 &&
            (pick < 0 || A[j] - O[j] > A[pick] - O[pick]))
          pick = j;
      if (pick >= 0) {
        const int g = G[pick];
        return lead_card(pick, A[pick] == 12 - t && g > 5 && g < 15 && g != 8);
      }
      break;
    case 5: {
      const int order[6] = {1, 3, 4, 12, 2, -1};
      for (int c : order) {
        for (int j = 3; j >= 0 && pick < 0; --j)
          if (A[j] > 0 && (c < 0 || cat[j] == c)) pick = j;
        if (pick >= 0) {
          const int g = G[pick];
          return lead_card(pick, (c == 1 || (g > 8 && g < 14)) && A[pick] == 12 - t);
        }
      }
      break;
    }
    case 7:
      for (int j = 3; j >= 0; --j)
        if (A[j] > 0 && cat[j] == 10 && (pick < 0 || O[j] - A[j] < O[pick] - A[pick])) pick = j;
      if (pick >= 0) {
        const int g = G[pick];
        const bool high = g < 6 || g > 14 || g == 8 || (A[pick] != 12 - t && O[pick] != 12 - t);
        return lead_card(pick, !high);
      }
      break;
    case 8:
      // Each match overwrites pick, so the lowest suit number wins here.
      for (int j = 3; j >= 0; --j)
        if (A[j] > 0 && cat[j] == 3 && O[j] < A[j]) pick = j;
      if (pick >= 0) return lead_card(pick, A[pick] >= 3);
      break;
    default:
      break;
    }
  }
  for (int j = 0; j < 4; ++j)
    if (A[j] > 0) return lead_card(j, false);
  // An empty hand gives -1 for both, and piq_computer_lead then plays nothing.
  return {};
}

void piq_computer_lead(GameState& game, int side) {
  game.led_suit = 5;
  const PiqChoice c = piq_choose_lead(game, side);
  if (c.suit < 0 || c.rank < 0) return;
  game.led_suit = c.suit;
  play(game, side, c.suit, c.rank, c.rank + 1);
}

PiqChoice piq_choose_follow(GameState& game, int side) {
  estimate_unseen_cards(game, side);
  const int led = game.led_suit >= 0 && game.led_suit < 4 ? game.led_suit : 0;
  if (held_in(game, side, led) == 0) {
    int pick = -1, pick_pos = 0;
    for (int j = 0; j < 4; ++j) {
      if (held_in(game, side, j) == 0) continue;
      // A balance missing from the list ranks last.
      int pos = 120;
      for (int k = 0; k < 120; ++k)
        if (kDiscardPriority[k] == game.bp_suit_analysis[8 + j]) {
          pos = k;
          break;
        }
      if (pick < 0 || pos < pick_pos) {
        pick = j;
        pick_pos = pos;
      }
    }
    if (pick < 0) return {};
    return {pick, lowest(game, side, pick)};
  }
  const int v = game.trick_values[1 - side];
  const int h = highest(game, side, led);
  if (h + 1 > v) {
    // The cheapest winning card: against v = 5, a led jack, the search starts at rank 5, the
    // queen.
    int p = lowest(game, side, led, v - 1 < -1 ? -1 : v - 1);
    const int g = std::abs(game.bp_suit_analysis[8 + led]);
    // Late in the deal, if only the top card would win and both sides have at least two of the
    // suit, a middling balance holds that card back and gives the lowest instead.
    if (p == h && game.trick_no > 7 && game.bp_suit_analysis[led] > 1 &&
        game.bp_suit_analysis[4 + led] > 1 && g >= 6 && g <= 15)
      p = lowest(game, side, led);
    return {led, p};
  }
  return {led, lowest(game, side, led)};
}

void piq_computer_follow(GameState& game, int side) {
  const PiqChoice c = piq_choose_follow(game, side);
  if (c.suit < 0 || c.rank < 0) return;
  // A card off the led suit gets a negative value, so it cannot outrank a led card's 1 to 8.
  const int value = c.suit == game.led_suit ? c.rank + 1 : -(c.rank + 1);
  play(game, side, c.suit, c.rank, value);
  estimate_unseen_cards(game, side);
}
