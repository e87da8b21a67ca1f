// Bezique's computer player: the card valuation it uses while the stock lasts, and its own
// rules for the last eight tricks built on the unseen-card estimate.
#include <algorithm>
#include <cstdlib>

#include "bezique_piquet/bezique.h"
#include "bezique_piquet/bp_estimate.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

// Constants of the valuation, per pair: the computer's value, then the one it uses when it
// plays the human's side.
constexpr int kCardCosts[80][2] = {
    {27, 27}, {4, 4},   {3, 4},   {4, 4},   {4, 4}, {3, 4}, {3, 4}, {5, 6}, {9, 11}, {17, 21},
    {28, 25}, {1, 1},   {2, 2},   {3, 3},   {4, 4}, {5, 4}, {6, 5}, {3, 3}, {9, 7},  {21, 17},
    {4, 4},   {5, 5},   {5, 6},   {6, 5},   {6, 4}, {7, 4}, {7, 4}, {8, 6}, {8, 6},  {8, 6},
    {9, 8},   {12, 10}, {2, 1},   {2, 1},   {2, 1}, {0, 0}, {2, 2}, {4, 3}, {3, 3},  {2, 2},
    {2, 2},   {2, 1},   {2, 2},   {2, 1},   {2, 2}, {4, 4}, {4, 4}, {3, 3}, {2, 2},  {3, 4},
    {5, 5},   {5, 5},   {12, 12}, {17, 17}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {8, 8},  {8, 8},
    {2, 2},   {2, 2},   {2, 2},   {1, 1},   {2, 2}, {1, 1}, {2, 2}, {3, 2}, {2, 2},  {3, 2},
    {6, 6},   {0, 0},   {2, 1},   {5, 6},   {5, 4}, {5, 4}, {1, 1}, {2, 2}, {2, 2},  {2, 2}};

// Natural order index (7, 8, 9, 10, J, Q, K, A) to rank position and back.
constexpr int kPosOf[8] = {BZ7, BZ8, BZ9, BZ10, BZJ, BZQ, BZK, BZA};

// Copies held at each rank position of one suit, unpacked from its weight and count codes. Codes
// that bez_decode rejects are read as an empty suit, so callers need no failure test of their own.
// Positions 0 to 5 are the low cards; the ten and the ace are counted apart because the rules
// below weigh them separately.
struct Copies {
  int c[8] = {};
  Copies(int low, int count) {
    if (!bez_decode(low, count, c)) std::fill(c, c + 8, 0);
  }
  int low_cards() const { return c[0] + c[1] + c[2] + c[3] + c[4] + c[5]; }
  int total() const { return low_cards() + c[BZ10] + c[BZA]; }
};

// A side's weights sit in entries 0 to 3 and its counts in entries 4 to 7, so suit 2 is read from
// entries 2 and 6.
Copies own(const GameState& game, int side, int suit) {
  return Copies(game.suit_codes[side][suit], game.suit_codes[side][4 + suit]);
}
Copies played(const GameState& game, int suit) {
  return Copies(game.bp_played_weights[suit], game.bp_played_counts[suit]);
}

// A zero divisor gives 0, which drops the term instead of trapping.
int div0(int a, int b) {
  return b == 0 ? 0 : a / b;
}

// Looks the balance up by size alone, so callers that care which way it leans test its sign
// themselves. Sizes above 63 share the entry for 63, as -70 does.
int klass(const GameState& game, int balance) {
  return game.top_pattern_class[std::min(std::abs(balance), 63)];
}

// Puts the chosen card on the table for a lead.
void play_lead(GameState& game, int side, int suit, int pos) {
  game.led_suit = suit;
  // The codes and the hand array describe the same cards and have to change together: the codes
  // lose one copy here, the array loses its entry below.
  bez_remove_card(game, pos, side, suit);
  int* h = bez_hand(game, side);
  const int id = bez_id(suit, pos);
  h[9] = id;
  // Only the first match is taken out, so a second copy of the same card stays in hand. The cards
  // behind it move down and slot 7 is cleared.
  for (int i = 0; i < 8; ++i)
    if (h[i] == id) {
      for (int j = i; j < 7; ++j) h[j] = h[j + 1];
      h[7] = 0;
      break;
    }
  // Plain cards are worth 1 to 8 and trumps 9 to 16, so the lowest trump outranks the highest
  // plain card: position 0 gives 9 as a trump, position 7 gives 8 otherwise.
  game.trick_values[side] = suit == game.trump_suit ? pos + 9 : pos + 1;
  if (game.trick_no < 24 || side == 1) bez_draw_hand(game, side, 7);
}

void play_reply(GameState& game, int side, int suit, int pos) {
  game.trick_values[side] = bez_trick_value(game, suit, pos);
  bez_remove_card(game, pos, side, suit);
  bez_play_card(game, side, suit, pos);
}

// Scans positions 7 down to 0, as lowest scans 0 up to 7. A negative result is treated as no card
// found.
int highest(const GameState& game, int side, int suit, int need = 1) {
  return bez_find_rank(7, -1, -1, game.suit_codes[side][suit], game.suit_codes[side][4 + suit],
                       need);
}
int lowest(const GameState& game, int side, int suit) {
  return bez_find_rank(0, 8, 1, game.suit_codes[side][suit], game.suit_codes[side][4 + suit], 1);
}

// The cheapest card of all suits by the valuation; false when the side holds no card.
bool cheapest(GameState& game, int side, bool reply, int& suit, int& pos) {
  // Each suit's best card comes back as one packed number, so comparing the numbers compares price
  // first, then suit, then rank. Suit 0 has to come first: evaluating it clears bez_meld_in_hand
  // for side 0, which a later suit may set and read.
  int best = 1 << 30;
  for (int s = 0; s < 4; ++s) {
    const int r = bez_evaluate(game, game.suit_codes[side][s], s, side + (reply ? 5 : 3),
                               game.suit_codes[side][4 + s]);
    // 9999 cannot be a real price, because its tens digit would mean suit 9.
    if (r != 9999 && r < best) best = r;
  }
  if (best < (1 << 30)) {
    // For 1425 the price is 14, the suit 2 and the rank index 4, which kPosOf turns into the
    // jack's position.
    suit = (best / 10) % 10;
    pos = kPosOf[best % 10 - 1];
    return true;
  }
  // No card priced: the lowest card of the first suit held.
  for (int s = 0; s < 4; ++s)
    if (int p = lowest(game, side, s); p >= 0) {
      suit = s;
      pos = p;
      return true;
    }
  return false;
}

// The result 6 stands for no low card. It lies above positions 0 to 5, so an empty holding does
// not pass for one with a lower card.
int lowest_low_rank(const Copies& c) {
  for (int p = 0; p < 6; ++p)
    if (c.c[p] > 0) return p;
  return 6;
}

// Sorts each suit into a category from the estimate, looks for an evenly matched suit to lead at
// once, and otherwise works through an ordered plan of steps until one yields a card. A last check
// replaces a choice the side does not hold.
void lead_after_stock(GameState& game, int side) {
  const int other = 1 - side, tr = game.trump_suit;
  game.led_suit = 5;
  estimate_unseen_cards(game, side);
  const int* an = game.bp_suit_analysis;
  // The analysis is read in three groups of four, one entry per suit. The rules below compare A,
  // for this side, with O, for the other, and use G as a signed balance.
  auto A = [&](int j) { return an[j]; };
  auto O = [&](int j) { return an[4 + j]; };
  auto G = [&](int j) { return an[8 + j]; };
  auto cs = [&](int j) { return game.suit_codes[side][4 + j]; };
  auto co = [&](int j) { return game.suit_codes[other][4 + j]; };
  auto ls = [&](int j) { return game.suit_codes[side][j]; };
  auto lo = [&](int j) { return game.suit_codes[other][j]; };
  int cat[4] = {};
  // A zero balance gives category 0, a positive one 1, 2, 6, 8, 10 or 12, a negative one 3, 4, 5,
  // 7, 9, 11 or 13. A class 4 suit with balance 10 and two low cards becomes 6; without a low card
  // it becomes 12.
  for (int j = 0; j < 4; ++j) {
    const int g = G(j), k = klass(game, g);
    const Copies mine = own(game, side, j), theirs = own(game, other, j);
    if (g == 0)
      cat[j] = 0;
    else if (k == 1 || k == 3) {
      if (g < 0) {
        // A count code below 7 means low cards only, since a ten or an ace adds at least 7 to it.
        if (co(j) < 7 || cs(j) < 7)
          cat[j] = 3;
        else if (lowest_low_rank(mine) < lowest_low_rank(theirs) &&
                 theirs.c[BZA] + theirs.c[BZ10] < mine.low_cards() && O(j) > 2)
          cat[j] = 4;
        else
          cat[j] = 5;
      } else {
        cat[j] = co(j) < 7 || cs(j) < 7 ? 1 : 2;
      }
    } else if (k == 4) {
      cat[j] = g < 0 ? (theirs.low_cards() == 0 ? 13 : 7) : (mine.low_cards() == 0 ? 12 : 6);
    } else if (k == 6) {
      cat[j] = g < 0 ? 9 : 8;
    } else if (k == 5) {
      cat[j] = g < 0 ? 11 : 10;
    } else {
      cat[j] = g < 0 ? (A(j) < O(j) ? 9 : 11) : (O(j) < A(j) ? 8 : 10);
    }
  }
  int suit = -1, pos = -1;
  // Looks for suits where both sides have matching top strength, trying suit 3 first. If either
  // figure is 1, the highest card is led and the plans are skipped; otherwise the suit is
  // relabelled 14, which step 3 picks up, or 15, which step 2 picks up.
  for (int j = 3; j >= 0 && suit < 0; --j) {
    const bool qualifies =
        (cs(j) >= 20 && co(j) >= 20) || (cs(j) / 7 == 1 && co(j) / 7 == 1) ||
        (cs(j) < 7 && co(j) < 7 &&
         ((ls(j) / 300 == 1 && lo(j) / 300 == 1) || (ls(j) / 30 == 1 && lo(j) / 30 == 1) ||
          (ls(j) / 100 == 1 && lo(j) / 100 == 1)));
    if (!qualifies) continue;
    if (O(j) == 1 || A(j) == 1) {
      suit = j;
      pos = highest(game, side, j);
    } else {
      cat[j] = O(j) < A(j) ? 14 : 15;
    }
  }
  if (suit < 0) {
    // x and y add up prospects in the plain suits: categories 6 and 7 count each low card, 10 and
    // 11 count once per suit. With A(tr) 3, x 1, O(tr) 2 and y 1, the sums are 4 against 3 and
    // plan row 0 is used.
    int x = 0, y = 0, w = 0;
    for (int j = 0; j < 4; ++j) {
      if (j != tr) {
        if (cat[j] == 6) x += own(game, side, j).low_cards();
        if (cat[j] == 10) ++x;
        if (cat[j] == 7) y += own(game, other, j).low_cards();
        if (cat[j] == 11) ++y;
      }
    }
    // Category 5 outranks 2 and 4, so it is looked for first. A w above 0 with x no more than 1
    // turns row 1 into row 2.
    for (int j = 0; j < 4; ++j)
      if (cat[j] == 5) w = 2;
    if (w == 0)
      for (int j = 0; j < 4; ++j)
        if (cat[j] == 2 || cat[j] == 4) w = 1;
    static const int kPlans[3][9] = {
        {1, 4, 2, 0, 3, 7, 5, 8, 6}, {0, 3, 2, 8, 7, 4, 1, 5, 6}, {3, 7, 1, 2, 6, 4, 0, 8, 5}};
    int row = O(tr) + y < A(tr) + x ? 0 : (w == 0 || x > 1) ? 1 : 2;
    int plan[9];
    std::copy(kPlans[row], kPlans[row] + 9, plan);
    // With both trump figures at zero, the plan is that of row 0 with steps 2 and 8 exchanged.
    if (A(tr) + O(tr) == 0) {
      row = 0;
      const int alt[9] = {1, 4, 8, 0, 3, 7, 5, 2, 6};
      std::copy(alt, alt + 9, plan);
    }
    // The figures alone do not prove that a trump is in hand, so steps 1 and 6 ask for this as
    // well.
    const bool holds_trump = own(game, side, tr).total() > 0;
    // Keeps the smallest card position over the suits offered, the first among equals.
    auto best = [&](int j, int p) {
      if (p < 0) return;
      if (suit < 0 || p < pos) {
        suit = j;
        pos = p;
      }
    };
    // A step that finds nothing leaves suit at -1 and the next one runs; the first to find a card
    // ends the search.
    for (int step = 0; step < 9 && suit < 0; ++step) {
      switch (plan[step]) {
      case 0:
        // Offers the lowest card of plain suits where the other side's figure is zero. A holding
        // of tens and aces alone is held back unless one side's trump figure is zero too.
        for (int j = 3; j >= 0; --j)
          if (j != tr && O(j) == 0 &&
              (own(game, side, j).low_cards() > 0 || A(tr) == 0 || O(tr) == 0))
            best(j, lowest(game, side, j));
        break;
      case 1:
        if (O(tr) != 0 && (G(tr) > 32 || G(tr) == 16) && holds_trump) {
          suit = tr;
          pos = highest(game, side, tr);
        }
        break;
      case 2:
        // Takes the first match from suit 3 down, not the smallest position as steps 0 and 3 do,
        // because it sets suit directly.
        for (int j = 3; j >= 0 && suit < 0; --j) {
          if (cat[j] == 9 || (cat[j] == 3 && A(j) < O(j))) {
            suit = j;
            pos = lowest(game, side, j);
          } else if (cat[j] == 15 && j != tr) {
            suit = j;
            pos = highest(game, side, j);
          }
        }
        break;
      case 3:
        // Highest and lowest offers compete in best by position alone: a lowest card at position 1
        // displaces a highest card at position 6 found earlier.
        for (int j = 3; j >= 0; --j) {
          if (j == tr) continue;
          if (cat[j] == 8 || cat[j] == 14 || (cat[j] == 1 && O(j) < A(j)))
            best(j, highest(game, side, j));
          else if (cat[j] == 11)
            best(j, lowest(game, side, j));
        }
        break;
      case 4:
        // Runs only while the other side's trump figure is above zero and below this side's. A
        // positive balance leads trumps from the top; otherwise a low trump is offered in row 0
        // only, along with low cards of category 6.
        if (O(tr) < A(tr) && O(tr) != 0) {
          if (G(tr) > 0) {
            suit = tr;
            pos = highest(game, side, tr);
          } else {
            if (row == 0) best(tr, lowest(game, side, tr));
            for (int j = 3; j >= 0; --j)
              if (cat[j] == 6) best(j, lowest(game, side, j));
          }
        }
        break;
      case 5: {
        static const int kCats[6] = {1, 3, 4, 12, 2, 5};
        // Categories are tried in the order listed, and trumps only under category 5. If none
        // fits, the first held suit from 3 down gives its lowest card, so this step ends the
        // search whenever the side holds a card.
        for (int c = 0; c < 6 && suit < 0; ++c)
          for (int j = 3; j >= 0; --j) {
            if (cat[j] != kCats[c] || own(game, side, j).total() == 0) continue;
            if (j == tr && cat[j] != 5) continue;
            best(j,
                 kCats[c] == 1 || kCats[c] == 2 ? highest(game, side, j) : lowest(game, side, j));
          }
        for (int j = 3; j >= 0 && suit < 0; --j)
          if (own(game, side, j).total() > 0) best(j, lowest(game, side, j));
        break;
      }
      case 6:
        // 32 - trick_no is the number of tricks left, so at trick 28 a trump figure of 4 lets even
        // a category 5 trump suit be led.
        if (A(tr) > 0 && (cat[tr] != 5 || A(tr) == 32 - game.trick_no) && holds_trump) {
          suit = tr;
          pos = lowest(game, side, tr);
        }
        break;
      case 7:
        for (int j = 3; j >= 0; --j)
          if (cat[j] == 10) best(j, lowest(game, side, j));
        break;
      case 8:
        // Category 12 has no low cards, so the lowest card here is a ten or an ace.
        for (int j = 3; j >= 0; --j)
          if (cat[j] == 12) best(j, lowest(game, side, j));
        break;
      default:
        break;
      }
    }
  }
  // The choice rests on estimated figures, so it is checked against the codes. An unheld suit is
  // replaced by the lowest card of the first held suit from 3 down, an unheld position by the
  // highest card of the chosen suit.
  if (suit < 0 || own(game, side, suit).total() == 0) {
    for (int j = 3; j >= 0; --j)
      if (own(game, side, j).total() > 0) {
        suit = j;
        pos = lowest(game, side, j);
        break;
      }
  } else if (pos < 0 || own(game, side, suit).c[pos] == 0) {
    pos = highest(game, side, suit);
  }
  if (suit < 0 || pos < 0) return;
  play_lead(game, side, suit, pos);
}

// Follows suit if it can, otherwise trumps, otherwise discards. The follow-suit branch uses
// bp_suit_analysis as it stands on entry; only the trump branch runs the estimate again.
void reply_after_stock(GameState& game, int side) {
  const int other = 1 - side, tr = game.trump_suit, led = game.led_suit;
  const int v = game.trick_values[other];
  auto cs = [&](int j) { return game.suit_codes[side][4 + j]; };
  auto co = [&](int j) { return game.suit_codes[other][4 + j]; };
  const int* an = game.bp_suit_analysis;
  auto A = [&](int j) { return an[j]; };
  auto O = [&](int j) { return an[4 + j]; };
  auto G = [&](int j) { return an[8 + j]; };
  if (led >= 0 && led < 4 && own(game, side, led).total() > 0) {
    const int top = highest(game, side, led);
    // h is one below the card's trick value, so h equal to v still wins by a single step, which is
    // why that branch asks bez_trick_value before settling for the low card. A plain card at
    // position 5, worth 6, beats a lead worth 5.
    const int h = top + (led == tr ? 8 : 0);
    const int low = lowest(game, side, led);
    int pos;
    if (h <= v) {
      pos = bez_trick_value(game, led, top) > v ? top : low;
    } else {
      // The top card wins with room to spare here. It is saved for a cheaper winner only when a,
      // about the led suit, and b, about the rest of the hand, both hold.
      const int g = G(led);
      const bool a =
          (g < 0 && klass(game, g) == 3) ||
          (g > 0 && ((cs(led) > 19 && co(led) > 19) || (cs(led) / 7 == 1 && co(led) / 7 == 1)));
      bool b = O(led) == 32 - game.trick_no;
      for (int j = 0; j < 4 && !b; ++j) {
        if (j == led) continue;
        b = (G(j) > 0 && klass(game, G(j)) != 3 && O(j) != 0) ||
            (O(j) != 0 && A(j) == 0 && A(tr) != 0) ||
            (O(j) > A(j) && cs(j) % 7 > 0 && A(tr) != 0 && G(j) < 0 && klass(game, G(j)) != 3);
      }
      pos = top;
      if (a && b) {
        const Copies mine = own(game, side, led);
        // Positions rise in strength, so the first one that beats v is the cheapest winner.
        for (int p = 0; p < 8; ++p)
          if (mine.c[p] > 0 && bez_trick_value(game, led, p) > v) {
            pos = p;
            break;
          }
      }
    }
    play_reply(game, side, led, pos);
    return;
  }
  if (tr >= 0 && tr < 4 && own(game, side, tr).total() > 0) {
    // z is summed from the figures as they were on entry, before the estimates below rewrite them.
    int z = 0;
    for (int j = 0; j < 4; ++j) {
      if (j == tr) continue;
      const int lows = own(game, side, j).low_cards();
      if (A(j) == 0 && O(j) > 0 && lows > 0) z += O(tr) > A(tr) ? lows : O(j);
      if (O(j) > A(j) && klass(game, G(j)) != 3) z += O(j);
    }
    // The other side's view is worked out first and only its trump balance is kept. Running this
    // side's estimate last leaves the array in its own view, which at and ot below depend on.
    estimate_unseen_cards(game, other);
    const int x = game.bp_suit_analysis[8 + tr];
    estimate_unseen_cards(game, side);
    const int y = game.bp_suit_analysis[8 + tr];
    const int at = A(tr), ot = O(tr);
    int pos;
    if (x + y > 31)
      pos = highest(game, side, tr, at - ot < 2 ? 2 : 3);
    else if (x + y > 15)
      pos = at > 3 && z != 0 ? highest(game, side, tr, 2) : highest(game, side, tr);
    else if (y > 0)
      pos = klass(game, y) == 3 && z == 0 ? highest(game, side, tr, 2) : lowest(game, side, tr);
    else
      pos = klass(game, y) == 3 && z != 0 && (at > 3 || (at == 3 && y > -32))
                ? highest(game, side, tr, 2)
                : highest(game, side, tr);
    play_reply(game, side, tr, pos);
    return;
  }
  // The suit with the smallest rating gives its lowest card. Starting at 6 rules out empty suits,
  // and the strict comparison keeps the lower-numbered suit on a tie.
  int best = -1, best_rating = 6;
  for (int j = 0; j < 4; ++j) {
    const Copies mine = own(game, side, j);
    // A count of 21 with one low card against 8 rates 4, because the discard would leave the high
    // card bare. Without the low card, 20 against 8 rates 5 and goes last.
    int rating;
    if (mine.total() == 0)
      rating = 6;
    else if (co(j) == 0)
      rating = game.suit_codes[side][j] == 0 ? 2 : 1;
    else if (co(j) < cs(j))
      rating = cs(j) < 7                             ? 3
               : mine.low_cards() == 0               ? 5
               : (co(j) < 8 || mine.low_cards() > 1) ? 1
                                                     : 4;
    else
      rating = cs(j) > 7 && co(j) > 20 ? 4 : 1;
    if (rating < best_rating) {
      best_rating = rating;
      best = j;
    }
  }
  if (best >= 0) play_reply(game, side, best, lowest(game, side, best));
}

} // namespace

// Prices the cards of one suit for a side and returns the cheapest in packed form. Modes 3 and 4
// are leads, 5 and 6 replies, and odd modes belong to side 0; modes 1 and 2 do no pricing. Prices
// build up in stages: fours, kvinta, base price with pair terms, then changes for the last tricks
// before the stock ends.
int bez_evaluate(GameState& game, int low, int suit, int mode, int count) {
  const int side = (mode - 1) % 2, other = 1 - side;
  if (mode <= 2) {
    if (suit == 0 && side == 0) game.bez_meld_in_hand = 0;
    return 0;
  }
  const bool lead = mode <= 4, reply = !lead;
  auto P = [&](int n) { return kCardCosts[n][side]; };
  const int t = game.trick_no, tr = game.trump_suit, led = game.led_suit;
  const int tv = game.trick_values[other], tv1 = game.trick_values[1];
  if (suit == 0 && side == 0) game.bez_meld_in_hand = 0;
  // Weight of the fours, shrinking as tricks pass: for side 0 it is (28 - 4) / 6 = 4 at trick 4, 1
  // at trick 22 and 0 afterwards.
  const int F = t <= 22 ? (P(10) - t) / P(16) : 0;
  const Copies mine(low, count);
  const Copies gone = played(game, suit);
  const int N = count;
  const int* C = game.bez_meld_counters;
  auto open_for = [&](int s, int k) { return s == 1 ? C[8 + k] % 2 == 1 : C[8 + k] >= 2; };
  static const int kFourPos[4] = {BZJ, BZQ, BZK, BZA};

  int four[4] = {};
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4 && open_for(side, k); ++j) {
      // A suit whose two copies have been played takes 3 off, so one such suit keeps the tally at
      // 0 or less and the test for 2 below fails. A tally of 4 means the four is complete in hand.
      if (played(game, j).c[kFourPos[k]] >= 2)
        four[k] -= 3;
      else if (own(game, side, j).c[kFourPos[k]] > 0)
        four[k] += 1;
    }
  // Kept in the game state so that it carries over from one suit's evaluation to the next. 1 to 4
  // stand for a complete four of jacks to aces, 5 to 8 for a complete kvinta in suits 0 to 3; the
  // last one found wins.
  int& marker = game.bez_meld_in_hand;
  if (side == 0 && reply && (suit == led || suit == tr)) {
    for (int k = 0; k < 4; ++k)
      if (four[k] == 4) marker = k + 1;
    for (int j = 0; j < 4; ++j) {
      const Copies c = own(game, 0, j);
      if (c.c[BZA] && c.c[BZ10] && c.c[BZK] && c.c[BZQ] && c.c[BZJ]) marker = j + 5;
    }
  }

  int cost[8] = {};
  for (int i = 4; i < 8; ++i) {
    const int k = i - 4, c = C[side * 4 + 3 - k];
    // For side 0 at trick 4, with three queens' suits covered and a counter of 2, this gives 4 * 2
    // * 9 / 5 = 14. The limits on c and four keep the table indexes in their own ranges.
    if (four[k] >= 2 && c != 0 && c <= 5) cost[i] = F * P(10 + c) * P(15 + four[k]) / P(23 - k);
    // Only a single copy carries this price: with two, one can go and the four survives.
    if (mine.c[kPosOf[i]] != 1) cost[i] = 0;
  }

  if (!game.bez_kvinta_declared[side][suit]) {
    // X divides the kvinta's worth. A missing rank adds 20 if both its copies have been played,
    // which nearly removes the term, and 1 if one has.
    int X = 2, Y = 0;
    for (int p : {BZA, BZ10, BZK, BZQ, BZJ}) {
      if (mine.c[p] == 0)
        X += gone.c[p] >= 2 ? 20 : gone.c[p] == 1 ? 1 : 0;
      else
        ++Y;
    }
    if ((suit == 0 && mine.c[BZQ] == 0) || (suit == 2 && mine.c[BZJ] == 0))
      X += game.bez_bezique_declared[other];
    X += 4 * game.bez_kvinta_declared[other][suit];
    int V = 0;
    if (Y == 2) V = P(6);
    if (Y == 3) V = P(7);
    if (Y == 4) V = P(8);
    if (Y == 5) V = P(9) + (suit == tr ? 8 : 3);
    // For side 0 at trick 7 with four ranks held, the ace gets (27 - 7) / 3 * 9 = 54 before
    // division: 27 at X 2, but only 2 at X 22. A rank held twice adds just 1.
    auto term = [&](int i, int divisor) {
      const int p = kPosOf[i];
      if (mine.c[p] == 0) return;
      cost[i] += mine.c[p] == 2 ? 1 : div0((P(0) - t) / divisor * V, X);
    };
    term(4, P(1));
    term(5, P(3));
    term(6, P(4));
    // Has to stay between these calls: when following a plain lead it roughly halves the terms of
    // the ten and the ace, while jack, queen and king are already priced.
    if (reply && suit == led && suit != tr) X *= 2;
    term(3, P(2));
    term(7, P(5));
  }

  const bool trumps = suit == tr, on_led = suit == led;
  const bool plain_led = reply && on_led && !trumps;
  const bool vs = tv == 7 || tv == 8;
  const int won = game.bez_tricks_won[side];
  const Copies qs_gone = played(game, 0), jd_gone = played(game, 2);
  // B and R grade how far the bezique and this suit's marriage are spoiled, from 0 for open to 3
  // for a needed rank with both copies played. At 3 the pair terms below add nothing.
  int B = 0;
  if (qs_gone.c[BZQ] >= 2 || jd_gone.c[BZJ] >= 2)
    B = 3;
  else if (qs_gone.c[BZQ] > 0 || jd_gone.c[BZJ] > 0 || game.bez_bezique_declared[other] ||
           !open_for(other, 0) || !open_for(other, 1) || game.bez_kvinta_declared[other][0] ||
           game.bez_kvinta_declared[other][2] || game.bez_marriages_declared[other][0])
    B = 1;
  int R = 0;
  if (gone.c[BZK] >= 2 || gone.c[BZQ] >= 2)
    R = 3;
  else if (game.bez_kvinta_declared[other][suit] || game.bez_marriages_declared[other][suit])
    R = 2;
  else if (gone.c[BZK] > 0 || gone.c[BZQ] > 0 || !open_for(other, 2) || !open_for(other, 1))
    R = 1;
  // A full suit has a count code of 66: two cards of 20, two of 7 and twelve of 1. Taking off what
  // was played and what is held leaves the unseen cards, such as 66 - 20 - 8 = 38.
  const int U = 66 - game.bp_played_counts[suit] - N;
  const int aces_gone = gone.c[BZA], tens_gone = gone.c[BZ10];
  auto marks_suit = [&](int s) { return marker >= 5 && marker - 5 == s; };
  // A result of 0 is raised to 1, since 0 means no candidate in the final choice. A price of 10
  // becomes 5, 3 or 2, depending on the trick number and side 0's tricks won.
  auto cut = [&](int& c) {
    if (t < 19 && game.bez_tricks_won[0] > 2)
      c = t < 12 ? c / 2 : c / 3;
    else
      c /= 4;
    if (c == 0) c = 1;
  };
  // Cheapens a card that would take the trick while side 0 holds a complete meld. Cards of that
  // meld keep their price: own_marker protects a four of this rank, marks_suit a kvinta in this
  // suit.
  auto marker_cut = [&](int& c, bool cond, int own_marker) {
    if (side == 0 && marker != 0 && cond && marker != own_marker && !marks_suit(suit)) cut(c);
  };
  // The bezique term of a card of the pair: `held` copies of this card, `partner` copies of
  // the other card of the pair in the side's hand.
  auto bezique_term = [&](int& c, int held, int partner) {
    if (game.bez_bezique_declared[0] + game.bez_bezique_declared[1] >= 2) return;
    // The names fit the jack's call. For the queen the two counts trade places, and the rules rely
    // only on held and partner.
    const int Qs = partner, Jd = held;
    if (!game.bez_bezique_declared[side] && B < 3) {
      // Without its partner, a single card at trick 3 with B at 0 gets ((15 - 3) / 4 + 2) * 3 =
      // 15; with the partner in hand it gets 30 or 40.
      if (Qs == 0)
        c += Jd == 1 ? ((15 - t) / 4 + 2) * (3 - B) : B == 0 ? (10 - t) / 4 + 3 : 0;
      else if (Jd == 1)
        c += Qs == 1 ? 30 : 40;
      else if (Qs == 1)
        c += B == 0 ? ((10 - t) / 4 + 3) * 2 + 1 : 0;
      else
        c += 50;
    } else if (game.bez_bezique_declared[side] && B == 0) {
      // After this side's first bezique the price protects a second one: two copies of both cards
      // give 18, single copies less.
      const int ones = (Qs == 1) + (Jd == 1);
      c += ones == 2 ? 3 : ones == 1 ? 7 : 18;
    }
  };
  // Built like the bezique term, but within one suit and graded by R. A lone king or queen at
  // trick 9 with R at 1 gets ((15 - 9) / 6 + 1) * 2 = 4.
  auto marriage_term = [&](int& c, int held, int partner) {
    if (game.bez_marriages_declared[0][suit] + game.bez_marriages_declared[1][suit] >= 2) return;
    const int Kc = partner, Qc = held;
    if (!game.bez_marriages_declared[side][suit] && B < 3) {
      if (Kc == 0)
        c += Qc == 1 ? ((15 - t) / 6 + 1) * (3 - R) : R == 0 ? (12 - t) / 6 + 2 : 0;
      else if (Qc == 1)
        c += 25;
      else if (Kc == 1)
        c += R == 0 ? (12 - t / 6) * 2 + 3 : 0;
      else
        c += 35;
    } else if (game.bez_marriages_declared[side][suit] && R == 0) {
      const int G = (12 - t) / 6 + 2;
      const int ones = (Kc == 1) + (Qc == 1);
      c += ones == 2 ? G : ones == 1 ? 2 * G + 1 : 40;
    }
  };
  const int turn3 = game.bez_turnup_seven == 3;

  // Within a case, later assignments override earlier ones, so their order is their precedence.
  // The seven, eight and nine start from nothing, while the ten to the ace build on the terms
  // above.
  for (int i = 0; i < 8; ++i) {
    const int p = kPosOf[i];
    if (mine.c[p] == 0) continue;
    int& c = cost[i];
    switch (i) {
    case 0:
      c = vs ? P(54) : lead ? P(46) : P(47);
      if (trumps) c = turn3 ? P(24) : P(24) * 3 / 2;
      if (reply && trumps && vs) c = turn3 ? P(32) : P(32) * 3 / 2;
      // 9 is the trump seven's own trick value, so tv1 < 9 asks whether it would win. The other
      // ranks test against their own values in the same way.
      marker_cut(c, trumps && tv1 < 9, -1);
      break;
    case 1:
      c = trumps ? P(25) : vs ? P(55) : P(47);
      if (reply && trumps && vs) c = P(33);
      marker_cut(c, trumps && tv1 < 10, -1);
      if (reply && on_led && tv == 1) c = marker ? 1 : won < 3 ? P(60) : P(74);
      break;
    case 2:
      c = trumps ? P(26) : vs ? P(56) : lead ? P(48) : P(46) + 1;
      if (reply && trumps && vs) c = P(34);
      marker_cut(c, trumps && tv1 < 11, -1);
      if (reply && on_led && tv < 3) c = marker ? 1 : won < 3 ? P(61) : P(75);
      break;
    case 3:
      // A ten worth 10 or more to a kvinta keeps that price through trick 21 and only gets a
      // surcharge; a cheaper one is repriced by use. Leading with c at 4 gives (2 + 4) / 2 + 1 =
      // 4, times 4 in a plain suit or 6 in trumps.
      if (c < 10 || t > 21) {
        if (lead)
          c = ((P(62) + c) / P(62) + P(63)) * (trumps ? 6 : 4);
        else if (trumps)
          c = P(30);
        else if (on_led)
          c = tv < 7 ? (P(62) + c) / P(62) + P(63) - 1 : P(52) * 2;
        else
          c = P(52);
        if (marker != 0 && !marks_suit(led) && on_led && !trumps && tv1 < 7) cut(c);
        if (reply && trumps && vs) c = (P(36) + c) / P(36) + P(37);
        if (t > 18) {
          if (mine.low_cards() == 0 && mine.c[BZA] == 0 && (3 - aces_gone) > tens_gone &&
              (on_led || trumps || lead) && tv < 15)
            c = lead ? (trumps ? (26 - t) / 2 + 3 : (25 - t) / 2) : 1;
          // With U below 7 no ten or ace of the suit is unseen. If fewer cards are unseen than
          // high ones held, the price drops to the minimum.
          if (plain_led && U < mine.c[BZA] + mine.c[BZ10] && U < 7) c = 1;
        }
        marker_cut(c, trumps && tv1 < 15, -1);
      } else {
        c += P(52);
      }
      break;
    case 4: {
      // Added before c is tested, so a live bezique can push the jack into the branch that keeps
      // its price whole. Queen and king get their pair terms after repricing instead.
      if (suit == 2) bezique_term(c, mine.c[BZJ], own(game, side, 0).c[BZQ]);
      if (c < 10 || t > 21) {
        if (plain_led && tv < 4)
          c = won < 3 ? (P(64) + c) / P(64) + P(65) : P(77) + c;
        else if (reply && trumps && vs)
          c = (P(38) + c) / P(38) + P(39);
        else
          c += trumps ? P(27) : vs ? P(57) : P(49);
      } else {
        c += P(57);
      }
      marker_cut(c, (trumps && tv1 < 12) || (on_led && tv1 < 4), 1);
      break;
    }
    case 5:
    case 6: {
      const bool queen = i == 5;
      // A value up to 4 is a plain card no higher than the jack, which queen and king both beat.
      if (plain_led && tv <= 4)
        c = won < 3 ? (P(queen ? 66 : 68) + c) / P(queen ? 66 : 68) + P(queen ? 67 : 69)
                    : P(queen ? 78 : 79) + c;
      else if (reply && trumps && vs)
        c = (P(queen ? 40 : 42) + c) / P(queen ? 40 : 42) + P(queen ? 41 : 43);
      else
        c += trumps ? P(queen ? 28 : 29) : vs ? P(queen ? 58 : 59) : P(queen ? 50 : 51);
      if (queen)
        marriage_term(c, mine.c[BZQ], mine.c[BZK]);
      else
        marriage_term(c, mine.c[BZK], mine.c[BZQ]);
      if (queen && suit == 0) bezique_term(c, mine.c[BZQ], own(game, side, 2).c[BZJ]);
      if (queen)
        marker_cut(c, (trumps && tv1 < 13) || (on_led && tv1 < 5), 2);
      else
        marker_cut(c, (trumps && tv1 < 14) || (on_led && tv1 < 6), 3);
      break;
    }
    case 7:
      if (c < 10 || t > 20) {
        // tv / 15 + 1 is 2 only against the trump ten, so taking that card with the ace costs
        // half.
        if (reply && trumps && (tv == 7 || tv == 8 || tv == 15))
          c = ((P(44) + c) / P(44) + P(45)) / (tv / 15 + 1);
        else if (lead)
          c += trumps ? 19 : 10;
        else if (trumps)
          c += P(31);
        else if (on_led)
          c = (tv == 7 || mine.c[BZA] == 2) ? (P(70) + c) / P(70) + P(71)
                                            : (P(72) + c) / P(72) + P(73);
        else
          c += P(53);
        if (t > 18) {
          if (mine.low_cards() == 0 && mine.c[BZ10] == 0 && aces_gone == 0 &&
              (on_led || trumps || lead) && tv != 16)
            c = lead ? (25 - t) / 2 + (trumps ? 2 : 1) : 1;
          if (plain_led && U < mine.c[BZA] + mine.c[BZ10] && U < 7) c = 1;
        }
      } else {
        c += P(53);
      }
      marker_cut(c, (trumps && tv1 < 16) || (on_led && tv1 < 8), 4);
      break;
    default:
      break;
    }
  }

  if (t > 18) {
    // Turns the unseen count code into a number of cards: 38 is one 20, two 7s and four 1s, so 7
    // cards.
    const int Un = U / 20 + (U % 20) / 7 + (U % 20) % 7;
    // Tens and aces are left out; only the cards beside them are adjusted. The steps apply in
    // turn, so one price may be changed more than once.
    for (int i = 0; i < 7; ++i) {
      if (i == 3 || cost[i] == 0) continue;
      int& c = cost[i];
      if (mine.c[BZA] == 1 && aces_gone == 0 && mine.low_cards() < 2) c = c * 2 + 6;
      if (mine.c[BZA] == 1 && mine.c[BZ10] == 0 && Un > 1 && U / 7 == 1) c = c / 3 + 1;
      if (N / 7 == 1 && mine.low_cards() <= (3 - aces_gone) - tens_gone) c = c * 2 + 6;
      if (!trumps && N == 1 && reply && (65 - game.bp_played_counts[suit]) / 7 > 0) c = c / 2 + 1;
      if (trumps && N < 3 && Un > 2 && reply && led != tr && !(i < 4 && tv < 4))
        c = c < 3 ? 1 : c / 3;
    }
  }
  // Trick 23 is the last one priced here, as the rules for the end of the stock take over at 24.
  // If high cards in some suit are evenly set against unseen ones, the whole suit is cheapened,
  // which mainly favours it over the other suits.
  if (t == 23 && reply && (on_led || trumps)) {
    bool tight = false;
    for (int j = 0; j < 4; ++j) {
      const int o = game.suit_codes[side][4 + j];
      const int u = 66 - game.bp_played_counts[j] - o;
      tight = tight || (o == 20 && u > 19) || (u == 20 && o > 19) || (o == 7 && u / 7 == 1) ||
              (u == 7 && o / 7 == 1);
    }
    if (tight)
      for (int& c : cost)
        if (c != 0) c = trumps ? (c < 3 ? 1 : c / 3) : (c < 4 ? 1 : c / 4);
  }
  // Zero marks a card not held, and a tie goes to the lower rank.
  int best = -1;
  for (int i = 0; i < 8; ++i)
    if (cost[i] > 0 && (best < 0 || cost[i] < cost[best])) best = i;
  if (best < 0) return 9999;
  return cost[best] * 100 + suit * 10 + best + 1;
}

// In MODE_TRUE and MODE_SHARPER side 1 is the human's, so nothing is played for it.
void bez_computer_lead(GameState& game, int side) {
  if (side == 1 && (game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER)) return;
  if (game.trick_no >= 24) {
    lead_after_stock(game, side);
    return;
  }
  int suit, pos;
  if (cheapest(game, side, false, suit, pos)) play_lead(game, side, suit, pos);
}

// Expects the lead to be on the table: led_suit and the leader's trick value are read both before
// and after the stock ends.
void bez_computer_reply(GameState& game, int side) {
  if (side == 1 && (game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER)) return;
  if (game.trick_no >= 24) {
    reply_after_stock(game, side);
    return;
  }
  int suit, pos;
  if (cheapest(game, side, true, suit, pos)) play_reply(game, side, suit, pos);
}
