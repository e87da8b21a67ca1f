// Thousand's computer players: the lead and the follow by two fixed tables over the packed
// holdings, and the two cards a declarer gives away after the talon.
#include <algorithm>

#include "thousand/thousand_internal.h"

// Suit holdings (count code, low code) from the strongest to the weakest.
const int kThouLeadTable[kThouLeadRows][2] = {
    {19, 33}, {18, 32}, {18, 31}, {18, 23}, {18, 13}, {17, 30}, {17, 22}, {17, 21}, {17, 12},
    {17, 11}, {17, 3},  {16, 1},  {16, 2},  {16, 10}, {16, 20}, {15, 0},  {14, 33}, {13, 32},
    {13, 31}, {13, 23}, {13, 13}, {12, 30}, {12, 22}, {12, 21}, {12, 12}, {12, 11}, {12, 3},
    {11, 20}, {11, 10}, {11, 2},  {11, 1},  {10, 0},  {9, 33},  {8, 32},  {8, 31},  {8, 23},
    {8, 13},  {7, 30},  {7, 22},  {7, 12},  {7, 21},  {7, 11},  {7, 3},   {6, 10},  {6, 20},
    {6, 2},   {6, 1},   {4, 33},  {3, 32},  {3, 31},  {3, 23},  {3, 13},  {2, 30},  {2, 22},
    {2, 12},  {2, 21},  {2, 11},  {2, 3},   {1, 20},  {1, 10},  {1, 2},   {1, 1},   {5, 0},
};

// (count code, low code, card kind) in the order of preference.
const int kThouFollowTable[kThouFollowRows][3] = {
    {1, 1, 0},   {1, 2, 1},   {2, 3, 0},   {2, 3, 1},   {2, 11, 0},  {2, 12, 1},  {2, 21, 0},
    {2, 22, 1},  {11, 1, 0},  {11, 2, 1},  {5, 0, 4},   {1, 10, 2},  {1, 20, 3},  {7, 3, 0},
    {11, 10, 2}, {11, 20, 3}, {12, 3, 0},  {12, 3, 1},  {12, 11, 0}, {12, 12, 1}, {12, 21, 0},
    {12, 22, 1}, {8, 13, 0},  {8, 23, 0},  {8, 13, 1},  {8, 23, 1},  {2, 11, 2},  {2, 12, 2},
    {2, 21, 3},  {2, 22, 3},  {3, 13, 0},  {3, 23, 0},  {3, 13, 1},  {3, 23, 1},  {3, 31, 0},
    {3, 32, 1},  {7, 11, 0},  {7, 12, 1},  {7, 21, 0},  {7, 22, 1},  {8, 31, 0},  {8, 32, 1},
    {12, 11, 2}, {12, 12, 2}, {12, 21, 3}, {12, 22, 3}, {7, 3, 1},   {7, 11, 2},  {7, 12, 2},
    {7, 21, 3},  {7, 22, 3},  {13, 13, 0}, {13, 23, 0}, {13, 13, 1}, {13, 23, 1}, {13, 31, 0},
    {13, 32, 1}, {4, 33, 0},  {4, 33, 1},  {6, 1, 0},   {6, 2, 1},   {6, 10, 2},  {6, 20, 3},
    {6, 1, 4},   {6, 2, 4},   {6, 10, 4},  {6, 20, 4},  {8, 31, 4},  {8, 32, 4},  {9, 33, 0},
    {9, 33, 1},  {14, 33, 0}, {14, 33, 1}, {16, 1, 0},  {16, 2, 1},  {16, 10, 2}, {16, 20, 3},
    {16, 1, 4},  {16, 2, 4},  {16, 10, 4}, {16, 20, 4}, {17, 3, 0},  {17, 3, 1},  {17, 11, 0},
    {17, 21, 0}, {17, 12, 1}, {17, 22, 1}, {17, 11, 2}, {17, 21, 3}, {17, 12, 2}, {17, 22, 3},
    {18, 13, 0}, {18, 23, 0}, {18, 31, 0}, {18, 32, 1}, {18, 13, 1}, {18, 23, 1}, {19, 33, 0},
    {19, 33, 1}, {2, 30, 2},  {2, 30, 3},  {3, 31, 2},  {3, 32, 2},  {7, 30, 4},  {7, 30, 2},
    {12, 30, 2}, {12, 30, 3}, {13, 31, 2}, {13, 32, 2}, {17, 30, 4}, {17, 30, 2}, {18, 31, 4},
    {18, 32, 4}, {15, 0, 4},  {15, 0, 5},  {10, 0, 5},
};

namespace {

struct SuitView {
  int o, ol, p, pl; // own count and low code, played count and low code
};

// The view is a copy, so it goes stale as soon as thou_remove_card_code changes the codes.
SuitView view(const GameState& game, int player, int suit) {
  return {thou_count(game, player, suit), thou_low(game, player, suit),
          game.thou_played_counts[suit], game.thou_played_weights[suit]};
}

bool holds(const SuitView& v, int kind) {
  return thou_holds(v.ol, v.o, kind);
}

// Strong means holding more than half of what is unplayed. Count codes decide while the ace or ten
// is still out; once both are played (15 or more), the low codes decide. A lone ten (5) is weak at
// first, 19 against 10, but strong after the ace has gone, 9 against 10.
bool strong(const SuitView& v) {
  return (19 - v.p < 2 * v.o && v.p < 15) || (v.p > 14 && 33 - v.pl < 2 * v.ol);
}

// The lowest card of a suit: nine, jack, queen, king, ten, ace; `ten_before_queen` when the
// chosen row asks for the ten.
int lowest_kind(const SuitView& v, bool ten_before_queen) {
  if (holds(v, 0)) return 0;
  if (holds(v, 1)) return 1;
  if (ten_before_queen && holds(v, 4)) return 4;
  for (int kind : {2, 3, 4, 5})
    if (holds(v, kind)) return kind;
  return -1;
}

// Announces a marriage from hearts down; true when one was announced.
bool lead_marriage(GameState& game, int player) {
  // No marriage is announced on the first trick.
  if (thou_trick_no(game) == 0) return false;
  for (int s = 3; s >= 0; --s)
    if (thou_low(game, player, s) >= 30) {
      thou_announce_marriage(game, player, s);
      game.thou_lead_kind = 3;
      return true;
    }
  return false;
}

} // namespace

// Tests one suit against one lead-table row and, on a match, plays the card from the codes at
// once. A caller must therefore stop at the first result of 0 or more, since another call could
// take a second card; -1 means nothing was changed. Steps below 63 are the strict sweep, later
// ones the relaxed sweep.
void thou_rate_lead(GameState& game, int player, int step, int suit, int c, int l) {
  game.thou_lead_kind = 0;
  const SuitView v = view(game, player, suit);
  const int trump = game.trump_suit;
  int safe = 0;
  const bool trump_set = trump >= 0 && trump < 4;
  // Own and played codes adding up to 14, 18 or 19 leave the opponents at most one card of the
  // suit (the ten, a low card or none), so with trumps still out the lead may be trumped. A lone
  // ace or ten is then not led in the strict sweep.
  if (!trump_set || game.thou_played_counts[trump] == 19 || suit == trump ||
      (v.o + v.p != 14 && v.o + v.p != 18 && v.o + v.p != 19)) {
    safe = 1;
  } else if ((v.o == 10 || v.o == 5) && step < 63) {
    game.thou_lead_kind = -1;
    return;
  }
  // Positive when the player holds more than half of the unplayed count code: a lone ace in a
  // fresh suit gives 20 + 0 - 19 = 1.
  const int lead_margin = 2 * v.o + v.p - 19;
  // The row is compared with own and played cards together, because a played card can no longer
  // beat the lead. An ace in hand with the ten already played matches row {15, 0}. The relaxed
  // sweep drops the strength test but still needs a card in the suit.
  const bool match = v.o > 0 && v.o + v.p == c && v.ol + v.pl == l &&
                     ((lead_margin > 0 && (v.p < 15 || c == 19)) ||
                      (lead_margin > -2 && 33 - v.pl < 2 * v.ol && v.p > 14) || step > 62);
  if (!match) {
    game.thou_lead_kind = -1;
    return;
  }
  int kind;
  // With neither ace nor ten the highest low card is led, except that king and queen together are
  // announced as a marriage, or led with the queen on the first trick.
  const bool low_only = !holds(v, 4) && !holds(v, 5);
  if (low_only) {
    if (!holds(v, 3))
      kind = holds(v, 2) ? 2 : holds(v, 1) ? 1 : 0;
    else if (!holds(v, 2))
      kind = 3;
    else if (thou_trick_no(game) == 0)
      kind = 2;
    else {
      thou_announce_marriage(game, player, suit);
      game.thou_lead_kind = 3;
      return;
    }
  } else if (!holds(v, 5)) {
    // In the strict sweep a match without the ace in hand means the ace has been played, so the
    // ten is the highest card left. Otherwise the lead is the cheapest card, with the king going
    // before the ten.
    if (safe && step < 63)
      kind = 4;
    else
      kind = holds(v, 0) ? 0 : holds(v, 1) ? 1 : holds(v, 2) ? 2 : !holds(v, 3) ? 4 : 3;
  } else if (safe && step < 63) {
    kind = 5;
  } else if (holds(v, 0) || holds(v, 1) || holds(v, 2)) {
    kind = holds(v, 0) ? 0 : holds(v, 1) ? 1 : 2;
  } else if (!holds(v, 3)) {
    kind = holds(v, 4) ? 4 : 5;
  } else {
    kind = 3;
  }
  thou_note_play(game, player, suit, kind);
  thou_remove_card_code(game, kind, player, suit);
  game.led_suit = suit;
  game.thou_lead_kind = kind;
}

// Tries strong trumps first, then all suits in two sweeps of the table, with a marriage tried
// between them. Player 2 is left alone unless the game is a demo or test.
void thou_choose_lead(GameState& game, int player) {
  if (player == 2 && !thou_demo_or_test(game)) return;
  game.led_suit = 5;
  game.thou_lead_kind = -1;
  const int trump = game.trump_suit;
  bool chosen = false;
  if (trump >= 0 && trump < 4 && game.thou_played_counts[trump] < 19) {
    const SuitView t = view(game, player, trump);
    if ((19 - t.p < 2 * t.o && (t.p < 15 || t.o + t.p == 19)) ||
        (2 * t.o + t.p - 19 > -2 && 33 - t.pl < 2 * t.ol && t.p > 14)) {
      for (int i = 0; i < kThouLeadRows && !chosen; ++i) {
        thou_rate_lead(game, player, i, trump, kThouLeadTable[i][0], kThouLeadTable[i][1]);
        chosen = game.thou_lead_kind >= 0;
      }
      if (!chosen) chosen = lead_marriage(game, player);
    }
  }
  for (int i = 0; i < 126 && !chosen; ++i) {
    if (i == 63 && lead_marriage(game, player)) {
      chosen = true;
      break;
    }
    // The first sweep runs from the strongest row to the weakest and the second runs back: step 63
    // reads row 62 and step 125 reads row 0. When nothing strong is left, the weakest holding is
    // therefore led.
    const int row = i < 63 ? i : 125 - i;
    for (int s = 3; s >= 0 && !chosen; --s) {
      thou_rate_lead(game, player, i, s, kThouLeadTable[row][0], kThouLeadTable[row][1]);
      chosen = game.thou_lead_kind >= 0;
    }
  }
  if (!chosen) {
    // Every holding is in the table, so the second sweep always finds a card; a hand
    // without cards leads nothing.
    game.thou_lead_kind = -1;
    return;
  }
  const int suit = game.led_suit, kind = game.thou_lead_kind;
  thou_remove_played_card(game, player, suit, kind);
  // A table value is the kind plus 1, with 6 more for a trump, so a plain ace is 6 and the trump
  // nine is 7. The trump suit is read again here because `trump` was copied before any marriage
  // was announced.
  game.trick_values[player] = kind + 1 + (suit == game.trump_suit ? 6 : 0);
}

namespace {

// Rates a suit for throwing a card away; the lowest score is thrown from. A lone ace in a fresh
// suit scores 20 + 11 = 31, so weaker suits tend to go first.
int discard_score(const GameState& game, int player, int s) {
  const SuitView v = view(game, player, s);
  if (s == game.led_suit) return 98;
  if (s == game.trump_suit) return 99;
  if (v.o == 0) return 100;
  // The count code of the cards the other players may still hold.
  const int o = 19 - v.o - v.p;
  int score;
  if (strong(v)) {
    score = v.o + v.p == 19 ? (v.o % 5 == 0 ? 3 : 0) : 20;
    if (v.o > 14 && o > 0) {
      static const int kTop[5] = {2, -3, -9, -12, -17};
      score += kTop[v.o - 15];
    } else if (v.o == 10) {
      if (v.o + v.p != 19) score += 11;
    } else if (o > 5) {
      score -= 6;
    } else {
      score += (33 - v.pl < 2 * v.ol || holds(v, 4) || holds(v, 5)) ? 2 : -6;
    }
    const int low = v.o % 5;
    if (o == 1)
      score += low >= 2 ? -7 : low == 1 ? -4 : -1;
    else if (o == 2)
      score += low >= 2 ? -3 : low == 1 ? 1 : 5;
    else if (o == 3 || o == 4)
      score += 7;
    else if (o == 5)
      score -= 1;
    else if (o >= 6 && o <= 8)
      score += v.o == 10 ? 10 : -12;
  } else {
    score = 0;
    // A ten with one low card is dearer to break up the more low cards are out beside the ace: -2
    // when only the ace is left, 31 when none has been played.
    if (v.o == 6) score += o == 10 ? -2 : o == 11 ? 14 : o == 12 ? 26 : 31;
    if (v.o == 7) score += o == 10 ? -5 : o == 11 ? 11 : 18;
    if (v.o == 8) score -= 5;
    if (o == 0) score -= 9;
  }
  if (v.o == 5) score += 2;
  // A bare marriage is protected most; one with a single spare low card needs less protection,
  // since the spare can go.
  if (v.ol == 30) score += 15;
  if (v.ol == 31 || v.ol == 32) score += 5;
  return score;
}

// The first follow-table row whose holding is the player's holding of `suit`, or -1.
int follow_row(const GameState& game, int player, int suit) {
  // An unset trump suit and an empty suit both give -1, which sends thou_choose_follow on to its
  // next choice.
  if (suit < 0 || suit > 3) return -1;
  const SuitView v = view(game, player, suit);
  for (int r = 0; r < kThouFollowRows; ++r)
    if (kThouFollowTable[r][0] == v.o && kThouFollowTable[r][1] == v.ol) return r;
  return -1;
}

// Whether a declarer who has already played to this trick has put a card of value on it.
bool declarer_in_trick(const GameState& game, int player) {
  // Players without a contract contribute 0, and a discard is negative, so the sum is positive
  // just when another player with a contract has followed suit or trumped: 100 * 4 / 11 = 36 for a
  // king. It is false when the player asking is the declarer.
  const int* c = game.contracts;
  const int* v = game.trick_values;
  if (player == 0) return c[1] * v[1] / 11 + c[2] * v[2] / 11 >= 1;
  if (player == 1) return c[0] * v[0] / 11 + c[2] * v[2] / 11 > 0;
  return c[0] * v[0] / 11 + c[1] * v[1] / 11 > 0;
}

// The two cards a declarer with ten cards gives away.
void give_two(GameState& game, int player) {
  int given = 0;
  // Both cards are matched against the holdings as they were at the start, so the two can come
  // from one suit: nine and queen (2, 11) has a row for each.
  int low[4], count[4];
  for (int s = 0; s < 4; ++s) {
    low[s] = thou_low(game, player, s);
    count[s] = thou_count(game, player, s);
  }
  for (int r = 0; r < kThouFollowRows && given < 2; ++r)
    for (int s = 0; s < 4 && given < 2; ++s) {
      const int kind = kThouFollowTable[r][2];
      if (count[s] != kThouFollowTable[r][0] || low[s] != kThouFollowTable[r][1]) continue;
      if (!thou_holds(low[s], count[s], kind)) continue;
      thou_give_card(game, player, s, kind, given);
      ++given;
    }
}

} // namespace

// Follows the led suit, else trumps, else discards from the suit with the lowest score. Without a
// led suit it gives away the declarer's two cards instead.
void thou_choose_follow(GameState& game, int player) {
  if (player == 2 && !thou_demo_or_test(game)) return;
  if (game.led_suit < 0 || game.led_suit > 3) {
    give_two(game, player);
    return;
  }
  int suit = game.led_suit;
  int row = follow_row(game, player, suit);
  if (row < 0 && game.trump_suit >= 0 && game.trump_suit < 4) {
    suit = game.trump_suit;
    row = follow_row(game, player, suit);
  }
  if (row < 0) {
    // Above the highest score of 100, so some suit is chosen even from an empty hand; the row
    // lookup then fails and the function returns.
    int best = 101;
    suit = -1;
    for (int s = 0; s < 4; ++s) {
      const int score = discard_score(game, player, s);
      if (score < best) {
        best = score;
        suit = s;
      }
    }
    row = follow_row(game, player, suit);
  }
  if (row < 0) return; // no card left to play
  const SuitView v = view(game, player, suit);
  const bool trump = suit == game.trump_suit;
  const bool counts = trump || suit == game.led_suit;
  int top = holds(v, 5)   ? 6
            : holds(v, 4) ? 5
            : holds(v, 3) ? 4
            : holds(v, 2) ? 3
            : holds(v, 1) ? 2
                          : 1;
  if (trump) top += 6;
  // The other two players in turn order; 0 means that player has not played yet.
  const int a = game.trick_values[(player + 1) % 3], b = game.trick_values[(player + 2) % 3];

  int kind = -1;
  // Holds the trump ace back from a trump ten (5 + 6 = 11) unless another player with a contract
  // has a counting card in the trick.
  const bool ace_on_ten = top == 12 && (a == 11 || b == 11) && !declarer_in_trick(game, player);
  if (a < top && b < top && counts && !ace_on_ten) {
    if (a == 0 || b == 0) {
      const bool trumps_out =
          game.trump_suit >= 0 && game.trump_suit < 4 &&
          thou_count(game, player, game.trump_suit) + game.thou_played_counts[game.trump_suit] !=
              19;
      // With a player still to come, the top card is risked only from a strong suit, and not when
      // the others have no card of that suit but may still trump.
      const bool play_low = !strong(v) || (v.o + v.p > 18 && trumps_out);
      if (!play_low) kind = (top - 1) % 6;
    } else {
      const int best = std::max(a, b);
      // Last to play, the card is lowered while it still wins: with ace, king and jack against a
      // queen (3), the ace (6) gives way to the king (4), and the jack (2) stops the search.
      int value = top;
      const int add = trump ? 6 : 0;
      // The cheapest card that still wins.
      for (int k : {4, 3, 2, 1, 0}) {
        const int card_value = k + 1 + add;
        if (card_value >= value || !holds(v, k)) continue;
        if (k == 0 && !trump) break;
        if (card_value <= best) break;
        value = card_value;
      }
      kind = (value - 1) % 6;
    }
  }
  // The row's own kind decides whether the ten goes before the queen: ten, king and queen (7, 30)
  // finds a row asking for the ten, which keeps the marriage whole.
  if (kind < 0) kind = lowest_kind(v, kThouFollowTable[row][2] == 4);
  if (kind < 0) return;
  // A card neither of the led suit nor a trump is stored as negative, so it cannot win but still
  // differs from 0, the mark of an empty place: a discarded king is -4.
  const int value = (kind + 1) * (counts ? 1 : -1) + (trump ? 6 : 0);
  if (player == 1 && value < 0) game.thou_human_acted = suit;
  thou_note_play(game, player, suit, kind);
  thou_remove_card_code(game, kind, player, suit);
  thou_remove_played_card(game, player, suit, kind);
  game.trick_values[player] = value;
}
