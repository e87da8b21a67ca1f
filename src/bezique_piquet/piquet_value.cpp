// The computer's card knowledge: the suit valuation that marks the cards worth keeping or
// presumed in the other hand, and what the declarations prove.
#include <cstring>

#include "bezique_piquet/piquet_internal.h"

namespace {

// One suit packed in two sums. `low` adds a weight for each held rank from 7 to Q, 333 for all
// six; `count` adds 1 for each of those, 7 for the king and 14 for the ace, so a full suit is 27.
struct Codes {
  int low, count;
};

Codes own(const GameState& game, int side, int s) {
  return {game.suit_codes[side][s], game.suit_codes[side][4 + s]};
}
// The cards of the suit this side has neither in hand nor discarded. Plain subtraction works
// because hand and discards are disjoint parts of the full suit's 333 and 27.
Codes complement(const GameState& game, int side, int s) {
  return {333 - game.suit_codes[side][s] - game.piq_discard_codes[side][s],
          27 - game.suit_codes[side][4 + s] - game.piq_discard_codes[side][4 + s]};
}
Codes with_discards(const GameState& game, int side, int s) {
  return {game.suit_codes[side][s] + game.piq_discard_codes[side][s],
          game.suit_codes[side][4 + s] + game.piq_discard_codes[side][4 + s]};
}

bool has(Codes c, int r) {
  return piq_holds(c.low, c.count, r);
}

// Lengths of the runs of consecutive ranks in a holding: the longest, and the sums E and the
// counter points of its runs.
struct Runs {
  int longest = 0;
  int e = 0;       // 1 per run of four, 2 per longer run
  int counter = 0; // 1, 2, 3, 5 for runs of three, four, five, longer
};
// Adds to `out` without resetting it, so calling it for four suits leaves the longest run of all
// and the totals of the other two fields.
void measure(Codes c, Runs& out) {
  int run = 0;
  // Rank 8 does not exist; the extra pass closes a run that ends with the ace.
  for (int r = 0; r <= 8; ++r) {
    if (r < 8 && has(c, r)) {
      ++run;
      continue;
    }
    if (run > out.longest) out.longest = run;
    if (run >= 4) out.e += run == 4 ? 1 : 2;
    if (run >= 3) out.counter += run == 3 ? 1 : run == 4 ? 2 : run == 5 ? 3 : 5;
    run = 0;
  }
}

// The deduction from a run's bonus, given the longest run m1 on the opposing side of the
// comparison and m2 on the valued side. With m1 = 5, m2 = 3 and a run of three it is 3, or 5 when
// the run touches the 7 or the ace.
int run_grade(int run, int m1, int m2, bool at_end) {
  int g;
  if (m1 < 4 || m1 <= m2 || run < 2) {
    g = at_end ? 3 : 0;
  } else {
    switch (m1) {
    case 4:
      g = m2 < 4 ? 2 : 0;
      break;
    case 5:
      g = m2 < 4 ? 3 : m2 == 4 ? 2 : 0;
      break;
    case 6:
      g = m2 == 2 ? 3 : m2 == 3 ? 4 : m2 == 4 ? 3 : 1;
      break;
    case 7:
      g = m2 == 2 ? 3 : m2 == 3 ? 5 : m2 == 4 ? 4 : 2;
      break;
    default:
      g = m2 == 2 ? 3 : m2 == 3 ? 5 : m2 == 4 ? 4 : 3;
      break;
    }
    if (run == 2 && g > 4) g = 3;
    if (at_end) g = run == 2 ? 3 : (run == 3 || run == 4) ? 5 : g;
  }
  return g;
}

// Sets one side's digit of a combination entry.
void set_combination(GameState& game, int element, int side, int code) {
  int& v = game.piq_combinations[element];
  if (side == 0)
    v = (v / 100) * 100 + code;
  else
    v = v % 100 + code * 100;
}

} // namespace

// Values one suit for the side chosen by mode (1 is side 0, 2 is side 1; mode 0 returns at once)
// and adds to that side's row of marks. Callers go through suits 0 to 3, since the totals that
// span all suits are added at suit 3. Before the first trick it also records sets, runs and the
// younger's exchange pattern.
void piq_evaluate_suit(GameState& game, int low, int suit, int mode, int count) {
  const int side = (mode - 1) % 2;
  if (side < 0 || suit < 0 || suit > 3) return;
  const int t = game.trick_no;
  const bool younger = game.leader != side;
  const bool before_play = t < 0;
  int* marks = game.piq_card_knowledge[side];
  const Codes valued{low, count};

  // Sets: how many of each rank from the ten up the side's view holds.
  int S[5] = {};
  for (int j = 0; j < 4; ++j) {
    const Codes x = before_play ? own(game, side, j) : complement(game, side, j);
    for (int k = 0; k < 5; ++k) S[k] += has(x, k + 3) ? 1 : 0;
  }
  int c = 0, b = 0;
  for (int k = 0; k < 5; ++k)
    if (S[k] >= c) {
      c = S[k];
      b = k;
    }
  for (int k = 4; k >= 0; --k)
    if (S[k] == c) {
      b = k;
      break;
    }

  // T becomes the size of the best set the opposing side could make that beats this side's own
  // best, and R its rank from 1 (ten) to 5 (ace). T stays 0 if nothing beats it.
  int T = 0, R = 5;
  bool noted = false;
  int digit_entries = 0;
  // Goes from the ranks with the fewest cards in S, ace first, so the strongest possible threat is
  // met first. With three kings as the best set and no ace, the ace gives T = 4 and R = 5.
  for (int cp = 0; cp <= 4; ++cp) {
    bool end = false;
    for (int k = 4; k >= 0; --k) {
      if (4 - cp == c && k == b && !noted) {
        if (younger && before_play)
          game.piq_exchange_pattern = game.piq_exchange_pattern / 10 * 10 + 1;
        end = true;
        break;
      }
      if (S[k] != cp) continue;
      if ((4 - cp > c || (4 - cp == c && k > b)) && younger && before_play) {
        // The units digit of the pattern grades the threat from sets: 1 for none, 2 for one rank,
        // 3 for several.
        game.piq_exchange_pattern =
            game.piq_exchange_pattern / 10 * 10 + (digit_entries == 0 ? 2 : 3);
        ++digit_entries;
      }
      if (!noted) {
        noted = true;
        T = 4 - cp;
        R = k + 1;
      }
      if (k >= 3 && suit == 3)
        game.piq_exchange_counters[side][1] += (4 - cp) / 2 + (k + 1) / 2 - 1;
    }
    if (end) break;
  }

  // S does not depend on the suit being valued, so these totals are added once per pass; adding
  // them for each suit would count them four times.
  if (suit == 3) {
    if (T != 0)
      for (int k = 0; k < 5; ++k) {
        int add;
        if (S[k] < 2)
          add = 0;
        else if (T <= S[k])
          add = S[k] < 4 ? (k + 3) / 2 : 0;
        else
          add = k / 2;
        game.piq_exchange_counters[side][0] += add;
      }
    // A side's sets are known whether or not anything threatens them.
    if (before_play)
      for (int k = 0; k < 5; ++k) {
        // Four of a rank is stored as ten times its number and three as the number itself: four
        // aces give 50, three tens give 1.
        if (S[k] == 4) game.piq_set_codes[side * 5 + k] = (k + 1) * 10;
        if (S[k] == 3) game.piq_set_codes[side * 5 + k] = k + 1;
      }
  }

  // Marks of the top cards of the valued suit.
  auto mark = [&](int r, int v) {
    int& m = marks[suit * 8 + r];
    // Marks from 90 up stand for known cards, and an estimate must not overwrite them.
    if (m < 90) m = v;
  };
  for (int k = 0; k < 2; ++k) { // ten and jack
    const int s = S[k];
    const int x = T - s < 2 ? (has(valued, k + 3) ? 1 : 0) : 0;
    // Three tens are worth 9 each if T is below 3, 6 if T is 3, and 3 if T is 4. A pair facing T =
    // 4 drops to 0.
    mark(k + 3, T == s ? (s * s * x * 2) / 3 : T < s ? s * s * x : s * x);
  }
  {
    const int s = S[2];
    const bool held = has(valued, 5);
    const int x = T - s < 2 ? (held ? 1 : 0) : 0;
    if (!held || x != 0)
      mark(5, (T <= s || R < 4) ? s * s * x : s * x);
    else
      mark(5, 1);
  }
  {
    const int s = S[3], x = has(valued, 6) ? 1 : 0, d = T - s;
    int v;
    if (d < 2)
      v = (T <= s || R < 5) ? (s * s + 1) * x : 4 * x;
    else if (d == 2)
      v = R < 5 ? 3 * x : 2 * x;
    else
      v = 2 * x;
    mark(6, v);
  }
  {
    const int s = S[4], x = has(valued, 7) ? 1 : 0, d = T - s;
    // The ace keeps a value under any threat: one of three aces gets 12, one of a pair facing T =
    // 4 gets 6, a lone ace facing T = 4 gets 4.
    mark(7, d < 2 ? (s * s + 3) * x : d == 2 ? 6 * x : 4 * x);
  }

  // Sequences over all four suits: what the other hand may make against what the side has.
  Runs y, xr;
  // In play the valued cards are those outside the side's own hand, so the two roles swap: the
  // side's hand with its discards becomes the opposing holding.
  for (int j = 0; j < 4; ++j) {
    measure(before_play ? complement(game, side, j) : with_discards(game, side, j), y);
    measure(before_play ? own(game, side, j) : complement(game, side, j), xr);
  }
  const int m1 = y.longest, m2 = xr.longest;
  if (suit == 3) game.piq_exchange_counters[side][1] += y.counter;
  if (younger && before_play) {
    // The tens digit grades the threat from runs. With m1 = 5, y.e = 2 and m2 = 4 the lead is 3,
    // which gives 2.
    const int tens = m1 + y.e - m2 < 2 ? 1 : m1 - m2 + y.e < 4 ? 2 : 3;
    const int p = game.piq_exchange_pattern;
    game.piq_exchange_pattern = (p / 100) * 100 + tens * 10 + p % 10;
  }

  // Runs of the valued suit.
  int run = 0, prev_len = 0, prev_end = -10, f = 0, longest = 0;
  bool first_written = false;
  int first_top = -1;
  int low_ranks = 0;
  for (int r = 0; r < 6; ++r) low_ranks += has(valued, r) ? 1 : 0;
  for (int r = 0; r <= 8; ++r) {
    if (r < 8 && has(valued, r)) {
      ++run;
      continue;
    }
    if (run > 0) {
      const int top = r - 1, bottom = r - run;
      if (run > longest) longest = run;
      // Two runs a single gap apart support each other.
      if (prev_len > 0 && prev_end == bottom - 2) {
        // For 7-8 and 10-J, sq is 8 and each of the four cards gains 2. From five cards on, the
        // inner cards gain sq / 2 and the two outermost sq / 3. The missing rank between is
        // skipped.
        const int a = prev_len, bb = run, sq = a * a + bb * bb;
        const int first_low = prev_end - a + 1;
        for (int p = first_low; p <= top; ++p) {
          if (p == prev_end + 1) continue;
          if (a + bb < 5)
            marks[suit * 8 + p] += sq / 3;
          else
            marks[suit * 8 + p] += (p == first_low || p == top) ? sq / 3 : sq / 2;
        }
      }
      const bool at_end = bottom == 0 || top == 7;
      const int g = run_grade(run, m1, m2, at_end);
      if (run == 1) {
        int add = 2;
        // A count of 8 means one low card plus the king. With K and 7 alone, the 7 gains 3 here
        // and 2 more when the king's turn comes.
        if (top == 7)
          add = 4;
        else if (top >= 5 || count == 8)
          add = 3;
        marks[suit * 8 + top] += add;
        if (top == 6 && !has(valued, 7) && low_ranks == 1)
          for (int p = 0; p < 6; ++p)
            if (has(valued, p)) marks[suit * 8 + p] += 2;
      } else {
        static const int kAdd[9] = {0, 0, 6, 8, 10, 14, 15, 16, 16};
        // Only runs of up to five are reduced by the grade: a run of four touching the ace, with
        // grade 5, adds 10 - 5 = 5 to each card.
        const int add = run <= 5 ? kAdd[run] - g : kAdd[run];
        for (int p = bottom; p <= top; ++p) marks[suit * 8 + p] += add;
      }
      if (run >= 3) {
        // f tells pairs of runs apart: 2 means two runs of three, 4 a three with a four. Eight
        // ranks have no room for more.
        f += run == 3 ? 1 : 3;
        if (before_play && game.piq_point_winner == kPiqNoPoint) {
          const int rr = r;
          if (!first_written) {
            first_written = true;
            first_top = top;
            int element = -1, code = 0;
            // The code gives the run's place in its group. Runs of five, six and seven share a
            // group without clashing, as they use 1..4, 5..7 and 8..9. A run from 7 to Q ends at r
            // = 6 and gets code 5.
            switch (run) {
            case 3:
              element = 12 + suit, code = rr - 2;
              break;
            case 4:
              element = 8 + suit, code = rr - 3;
              break;
            case 5:
              element = 4 + suit, code = rr - 4;
              break;
            case 6:
              element = 4 + suit, code = rr - 1;
              break;
            case 7:
              element = 4 + suit, code = rr + 1;
              break;
            default:
              element = suit, code = 1;
              break;
            }
            // The code is added, not replaced, so this side's part of the entry must still be 0.
            game.piq_combinations[element] += side == 0 ? code : code * 100;
          } else if (f == 2) {
            // Two runs of three fit in just three ways: 7-9 with J-K is 7, 7-9 with Q-A is 8, and
            // 8-10 with Q-A is 9.
            const int v = top == 6 ? 7 : first_top == 2 ? 8 : 9;
            set_combination(game, 12 + suit, side, v);
          } else {
            set_combination(game, 8 + suit, side, run == 3 ? 6 : 7);
            // The joint code in the group of fours covers both runs, so an entry already made for
            // the three is cleared.
            set_combination(game, 12 + suit, side, 0);
          }
        }
      }
      prev_len = run;
      prev_end = top;
    } else if (r < 8 && prev_end < r - 1) {
      prev_len = 0; // a second missing rank forgets the earlier run
    }
    run = 0;
  }
  const int best = longest > c ? longest : c;
  if (best > 2) game.piq_exchange_counters[side][0] += best == 3 ? 1 : best <= 6 ? 3 : 0;
}

// Raises nonzero marks in row a to 90 where the point, a set or a sequence proves the card. The
// result has bit 1 for a run found and bit 2 for a set found.
int piq_mark_known_cards(GameState& game, int a, int winner, int suit) {
  if (a < 0 || a > 1) return 0;
  int result = 0;
  int* row = game.piq_card_knowledge[a];
  for (int i = 0; i < 32; ++i) {
    const int s = i / 8, r = i % 8;
    int c = 0;
    if (game.piq_refuse_set) {
      for (int j = 0; j < 4; ++j) c += row[j * 8 + r] != 0 ? 1 : 0;
      if (c > 2) result |= 2;
    }
    if (!(c > 2 && game.piq_set_winner == a && r >= 3)) c = 0;
    if (game.piq_sequence_winner == a && game.piq_refuse_sequence) {
      int f = 0, g = 0;
      // f and g count marked neighbours below and above, up to two each. A sum of 2 puts the card
      // at the end or in the middle of three in a row. Raising a mark to 90 keeps it nonzero, so
      // later cards see the same neighbours.
      if (r >= 1 && row[i - 1] != 0) f = (r >= 2 && row[i - 2] != 0) ? 2 : 1;
      if (r <= 6 && row[i + 1] != 0) g = (r <= 5 && row[i + 2] != 0) ? 2 : 1;
      c += f + g;
      if (f + g >= 2) result |= 1;
    }
    if (row[i] != 0 && ((winner == a && s == suit) || (game.piq_set_winner == a && c > 2) ||
                        (game.piq_sequence_winner == a && c > 1)))
      row[i] = 90;
  }
  return result;
}

// Rebuilds both rows in a fixed order: estimates, proofs, the exchange, shown cards, then limits
// from the point. Row 0 ends as what the computer knows or presumes, row 1 as the human's view.
void piq_update_knowledge(GameState& game, int winner, int suit, int step) {
  const int e = game.leader, y = 1 - e;
  for (int s = 0; s < 4; ++s)
    piq_evaluate_suit(game,
                      333 - game.suit_codes[e][s] - game.piq_discard_codes[e][s] -
                          game.bp_played_weights[s],
                      s, e + 1,
                      27 - game.suit_codes[e][4 + s] - game.piq_discard_codes[e][4 + s] -
                          game.bp_played_counts[s]);
  // Proofs are drawn before the row is cleared, because they need its nonzero estimates; the marks
  // of 90 then survive the clearing.
  if (step == 3) piq_mark_known_cards(game, y, winner, suit);
  for (int& m : game.piq_card_knowledge[y])
    if (m < 90) m = 0;
  for (int s = 0; s < 4; ++s)
    piq_evaluate_suit(game, 333 - game.suit_codes[y][s] - game.piq_discard_codes[y][s], s, y + 1,
                      27 - game.suit_codes[y][4 + s] - game.piq_discard_codes[y][4 + s]);

  const int ex = game.piq_exchange_count[0], ey = game.piq_exchange_count[1];
  // An elder who leaves some of his five cards knows them. With ex = 3 and ey = 1, the card at
  // place 3 went to the younger and gets 91, while the one at place 4 stays in the talon and gets
  // 0.
  if (ex < 5)
    for (int i = ex; i < 5; ++i) {
      const int card = game.piq_stock_list[i] - 1;
      if (card < 0 || card > 31) continue;
      int& m = game.piq_card_knowledge[y][card];
      if (m != 90) m = i < ex + ey ? 91 : 0;
    }

  // Proved marks change rows: what one side proved is what the other knows.
  int best_row = 0, best_suit = 0, best_count = -1;
  for (int row = 0; row < 2; ++row)
    for (int s = 0; s < 4; ++s) {
      int n = 0;
      for (int r = 0; r < 8; ++r) n += game.piq_card_knowledge[row][s * 8 + r] == 90 ? 1 : 0;
      if (n > best_count) {
        best_count = n;
        best_row = row;
        best_suit = s;
      }
    }
  // The exchange goes through a buffer; moved in place, a mark from row 0 would be carried back
  // when row 1 is scanned.
  int moved[2][32] = {};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 32; ++i)
      if (game.piq_card_knowledge[row][i] >= 90) {
        moved[1 - row][i] = game.piq_card_knowledge[row][i];
        game.piq_card_knowledge[row][i] = 0;
      }
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 32; ++i)
      if (moved[row][i]) game.piq_card_knowledge[row][i] = moved[row][i];
  for (int r = 0; r < 8; ++r) {
    int& m = game.piq_card_knowledge[1 - best_row][best_suit * 8 + r];
    if (m < 90) m = 0;
  }

  int shown[2] = {};
  // Shown cards go straight into the other side's row, so this must follow the exchange of rows
  // above.
  for (int i = 0; i < 32; ++i) {
    if (game.piq_shown_cards[i] == 2) {
      game.piq_card_knowledge[0][i] = 90;
      ++shown[1];
    } else if (game.piq_shown_cards[i] == 1) {
      game.piq_card_knowledge[1][i] = 90;
      ++shown[0];
    }
  }
  if (shown[1] >= 12)
    game.piq_all_combined = 2;
  else if (shown[0] >= 12)
    game.piq_all_combined = 1;

  // The point places cards: the loser's row gets enough presumed pips in other suits.
  if (winner == 0 || winner == 1) {
    static const int kPips[8] = {7, 8, 9, 10, 10, 10, 10, 11};
    const int pr = 1 - winner;
    auto block_pips = [&](int row, int s) {
      int p = 0;
      for (int r = 0; r < 8; ++r)
        if (game.piq_card_knowledge[row][s * 8 + r] != 0) p += kPips[r];
      return p;
    };
    // P is the pip total the loser's row allows the winner in the point suit. Another block above
    // P has its weakest marks lowered to 2 until their pips cover the excess: with P = 41 and Q =
    // 58, a seven and a ten are enough. Marks from 90 up are left alone.
    const int P = block_pips(pr, suit);
    for (int row = 0; row < 2; ++row)
      for (int s = 0; s < 4; ++s) {
        if (row == pr && s == suit) continue;
        const int Q = block_pips(row, s);
        if (Q <= P) continue;
        int o = P;
        for (int m = 1; m <= 89 && o < Q; ++m)
          for (int r = 0; r < 8 && o < Q; ++r) {
            int& v = game.piq_card_knowledge[row][s * 8 + r];
            if (v != m) continue;
            v = 2;
            o += kPips[r];
          }
      }
  }

  for (int s = 0; s < 4; ++s)
    for (int side = 0; side < 2; ++side)
      if (game.suit_codes[side][4 + s] > 13) {
        int& m = game.piq_card_knowledge[1 - side][s * 8 + 7];
        if (m < 90) m += 5;
      }
}
