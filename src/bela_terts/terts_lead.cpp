// The computer's lead once the stock is gone: attack the opponent's runs, keep its own, draw
// trumps when its winners make that pay, cash masters, lead into cleared or long suits, and
// last of all its lowest card.
#include "bela_terts/terts_computer.h"

namespace {

enum Cell { kLong = 0, kFifty = 1, kTerz = 2 };

// Points a card is worth when counting winners.
int winner_value(int p) {
  if (p < 3) return 0;
  return p <= 5 ? p - 2 : p + 4;
}

// Leads against a run the opponent may still declare; nothing when none is worth attacking.
TertsPick attack_runs(TertsView& v) {
  GameState& game = v.game;
  for (int s = 0; s < 4; ++s) terts_find_melds(game, v.olow(s), v.occ(s), s + 4, v.opp + 1);
  int cand = -1, k = 0;
  for (int group : {kLong, kFifty})
    for (int s = 0; s < 4; ++s) {
      const int x = v.opp_digit(group * 4 + s);
      if (x <= 0) continue;
      int limit;
      if (group == kFifty)
        k = 4, limit = x + 1;
      else if (x < 5)
        k = 5, limit = x + 11;
      else if (x < 8)
        k = 6, limit = x + 17;
      else
        k = 7, limit = x + 18;
      // The last digit found decides, so a fifty overrules a long run, and a run already declared
      // at this level clears the candidate. A long digit of 6 gives k = 6 and a limit of 23: the
      // suit stays a target while less than 23 is declared in it.
      cand = v.declared(s) < limit ? s : -1;
    }
  // Rows are 19 units apart and counted back from 277: a meld_rows of 258 gives 2, and 277 gives
  // 1. In True game and Sharper the attack needs at least 2.
  const int rows = game.meld_rows < 3 ? 1 : (277 - game.meld_rows) / 19 + 1;
  const bool chooses = game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER;
  if (cand < 0 || v.held(cand) == 0 || (rows < 2 && chooses)) return {};
  const int c = cand;
  if (v.u(c) == k || v.n(c) == 1 || v.u(c) == k + 2)
    return {c, v.ctl(c) < 1 || c == v.tr ? v.lowest(c) : v.highest(c)};
  if (c != v.tr && v.cc(c) < 14) return {c, v.highest(c, 6)};
  return {c, v.highest(c, 5)};
}

// Finds the suit the side keeps for a run it has not declared yet and marks it.
void keep_own_runs(TertsView& v) {
  GameState& game = v.game;
  for (int s = 0; s < 4; ++s) terts_find_melds(game, v.low(s), v.cc(s), s + 4, v.side + 1);
  int keep = -1;
  for (int group : {kTerz, kFifty, kLong})
    for (int s = 3; s >= 0; --s) {
      const int x = v.own_digit(group * 4 + s);
      if (x <= 0) continue;
      // Steps of ten rank the groups: a digit of 3 is 3 for a terz, 13 for a fifty and 23 for a
      // long run, compared with what is declared in the suit. Longer groups come later and
      // overwrite, so the longest run decides, and one already declared clears the mark.
      const int key = group == kTerz ? x : group == kFifty ? x + 10 : x + 20;
      keep = v.declared(s) < key ? s : -1;
    }
  // The opponent's digits stay: a meld list open for the human's answer declares from them.
  game.terts_comp_meld_marker = keep;
}

// The points of the winners the side can count on, trumps and side suits.
int winners_base(const TertsView& v) {
  const int tr = v.tr;
  const bool J = v.has(tr, 7), nine = v.has(tr, 6), A = v.has(tr, 5), ten = v.has(tr, 4);
  // Without jack and nine, an ace or ten counts 11. Nine with ace makes 24, jack with nine 33, and
  // all three 44; a jack without the nine counts 20 even beside the ace.
  int base = 0;
  if (v.n(tr) > 0 && v.ctl(tr) > 0 && (J || nine || ten || A)) {
    if (!J && !nine)
      base = 11;
    else if (nine && !J && !A)
      base = 13;
    else if (nine && A && !J)
      base = 24;
    else if (J && !nine)
      base = 20;
    else if (J && nine && !A)
      base = 33;
    else
      base = 44;
  }
  const bool strong = (v.ctl(tr) > 0 && v.u(tr) == 1) || (v.ctl(tr) > 8 && v.u(tr) <= 2) ||
                      (v.ctl(tr) > 12 && v.u(tr) <= 3);
  for (int s = 3; s >= 0; --s) {
    if (s == tr || v.ctl(s) <= 0 || !(v.u(s) > 0 || strong)) continue;
    const int top = v.highest(s);
    base += winner_value(top);
    if ((v.u(s) > 1 || strong) && v.ctl(s) > 8 && top > 0)
      base += winner_value(v.highest(s, top - 1));
    // A won trick also brings in the opponent's card, so its lowest one in the suit is added, and
    // the next one up where a second winner is expected.
    if (v.u(s) > 0) {
      const int olow = v.opp_lowest(s);
      base += winner_value(olow);
      if (v.n(s) > 1 && v.u(s) > 1 && v.ctl(s) > 8 && olow >= 0)
        base += winner_value(v.opp_lowest(s, olow + 1));
    }
  }
  return base;
}

// Packs three counts into one number: hundreds for suits with control 5 or -5, tens and units for
// the two groups after them. With at most three side suits no digit carries. A tally of 201 has no
// tens and some units, which is what the lead's test for clean asks for.
int side_tally(const TertsView& v) {
  int tally = 0;
  for (int s = 0; s < 4; ++s) {
    if (s == v.tr || v.held(s) == 0) continue;
    if (v.ctl(s) == 5 || v.ctl(s) == -5)
      tally += 100;
    else if (v.u(s) < v.n(s) || v.ctl(s) == 3)
      tally += 10;
    else if (v.ctl(s) > 0)
      tally += 1;
  }
  return tally;
}

bool opp_only_trump(const TertsView& v, int p) {
  return v.opp_has(v.tr, p) && v.opp_held(v.tr) == 1;
}

TertsPick trump_lead(const TertsView& v, int base, int tally) {
  const int tr = v.tr, ctr = v.ctl(tr);
  const bool tally_big = tally >= 100 && tally % 100 < 10;
  // Near means that the deal total and the counted winners together pass 500, as 470 + 33 = 503
  // does.
  const bool near = v.total_deal() + base > 500;
  // Only a side with trumps leads one.
  if (v.n(tr) == 0 || v.u(tr) <= 0 || v.marker() == tr) return {};
  if (!(v.u(tr) <= v.n(tr) || (tally_big && (ctr < 0 || ctr == 3) && ctr != -5) || near)) return {};
  // The tests below run in rising order of weight: a later kHigh or kSure replaces what was set
  // before, while kLow is considered when nothing has been chosen.
  enum { kNone, kLow, kHigh, kSure } kind = kNone;
  if (ctr == 4 || ctr > 8) {
    bool contested = false, sure_master = false;
    for (int s = 0; s < 4; ++s) {
      if (s == tr) continue;
      if (v.n(s) > 0 && v.u(s) > 0 && v.ctl(s) < 0) contested = true;
      if (v.n(s) > 0 && v.u(s) == 0 && v.cc(s) > 6) sure_master = true;
    }
    if (!contested || sure_master) kind = kHigh;
  }
  if (ctr > 6 && v.u(tr) > 0) {
    int e = v.n(tr) - v.u(tr);
    for (int s = 0; s < 4; ++s) {
      if (s == tr) continue;
      const int c = v.ctl(s);
      if (c == 9)
        e += 2;
      else if (c == -9)
        e -= 2;
      else if (terts_one_of(c, {4, 2, 1}))
        e += 1;
      else if (terts_one_of(c, {-4, -2, -1}))
        e -= 1;
      else if (v.olow(s) != 0 && v.held(s) == 0)
        e -= 1;
    }
    if (e > 0) kind = kHigh;
  }
  const bool J = v.has(tr, 7), nine = v.has(tr, 6), A = v.has(tr, 5);
  const bool opp_ten_ace = v.opp_has(tr, 4) || v.opp_has(tr, 5);
  if ((J && nine && !A && opp_ten_ace && v.u(tr) < 3) ||
      (J && nine && A && opp_ten_ace && v.u(tr) <= 3) || (J && opp_only_trump(v, 6)))
    kind = kHigh;
  if (near && ctr > 0) kind = kSure;
  if (kind == kNone) {
    if (v.game.terts_human_meld_marker == tr)
      kind = kLow;
    else if (tally >= 100 && !(v.n(tr) < 2 && opp_only_trump(v, 7)))
      kind = ctr == 3 ? kHigh : kLow;
  }
  switch (kind) {
  case kLow:
    return {tr, v.lowest(tr)};
  case kHigh:
    // With the jack in hand no opposing trump beats the nine, so the nine leads and the jack stays
    // back. Once the nine has been played, the ace does the same service.
    if (J && nine) return {tr, 6};
    if (J && A && !nine && v.played(tr, 6)) return {tr, 5};
    return {tr, v.highest(tr)};
  case kSure:
    return {tr, v.highest(tr)};
  default:
    return {};
  }
}

// Leads into a suit the opponent has none of left.
TertsPick pass_cleared(const TertsView& v) {
  const int tr = v.tr;
  bool free = false;
  if (v.ctl(tr) < -3) {
    int f = 0, g = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == tr) continue;
      const int c = v.ctl(s);
      if (v.low(s) == 0 && v.n(s) > 0 && v.u(s) == 0) {
        f += v.n(s);
        continue;
      }
      if ((c == 1 && v.n(s) == 1) || terts_one_of(c, {2, 4, 6})) ++g;
      if ((c == -1 && v.u(s) == 1) || terts_one_of(c, {-2, -4, -6})) --g;
    }
    // A low code under 14 means that the opponent has no king, ten or ace of trump: seven, eight
    // and queen together make 1 + 2 + 10 = 13, while a king alone is 20.
    free = f + g + v.n(tr) > v.u(tr) && v.olow(tr) < 14;
  }
  TertsPick best;
  for (int s = 3; s >= 0; --s) {
    if (v.u(s) != 0 || s == tr || s == v.marker() || v.held(s) == 0) continue;
    if (!(v.low(s) != 0 || free || v.n(tr) == 0 || v.n(s) + v.n(tr) == 16 - v.game.trick_no))
      continue;
    const int p = v.lowest(s);
    if (!best.some() || p < best.pos) best = {s, p};
  }
  return best;
}

// The card below the highest from position 5 down when the suit holds no top, else that card.
TertsPick below_the_tops(const TertsView& v, int s) {
  const int h = v.highest(s, 5);
  // The position can come out as -1 here; terts_lead_after_stock then plays the highest card of
  // the suit instead.
  if (v.cc(s) < 7) return {s, h > 0 ? v.highest(s, h - 1) : -1};
  return {s, h};
}

// Leads the suit the side is longest in against the unseen cards.
TertsPick pass_long(const TertsView& v) {
  int best = -1, margin = 0;
  for (int s = 3; s >= 0; --s) {
    if (v.u(s) <= 0 || s == v.tr || v.n(s) <= 0 || s == v.marker()) continue;
    if (v.cc(s) == 14 || v.cc(s) == 21 || terts_one_of(v.ctl(s), {2, 4, -5})) continue;
    if (!(v.cc(s) < 15 || v.ucc(s) < 8)) continue;
    if (best < 0 || v.n(s) - v.u(s) > margin) best = s, margin = v.n(s) - v.u(s);
  }
  if (best < 0) return {};
  if (v.ctl(best) == -3) return below_the_tops(v, best);
  if (v.ctl(best) < 1) return {best, v.lowest(best, 0, 6)};
  return {best, v.highest(best)};
}

TertsPick balance_and_lowest(const TertsView& v) {
  const int tr = v.tr, ctr = v.ctl(tr);
  int mark = -1, void_suit = -1;
  for (int s = 3; s >= 0 && mark < 0; --s)
    if (s != tr && v.cc(s) >= 7 && v.cc(s) + v.pcc(s) == 27) mark = s;
  for (int s = 3; s >= 0 && void_suit < 0; --s)
    if (s != tr && v.held(s) == 0 && v.ulow(s) != 0) void_suit = s;
  // Plan 1 leads the suit in mark, plan 0 a low side card or, failing that, a trump. When the
  // preferred plan finds nothing, round 1 tries the other.
  int plan = 0;
  if (mark >= 0 && (v.n(tr) < v.u(tr) || (v.n(tr) == v.u(tr) && void_suit >= 0))) plan = 1;
  if (ctr < -4 && v.n(tr) <= plan) plan = 1;
  if (v.n(tr) == plan && (ctr == 5 || ctr == 3) && mark >= 0 && v.game.trick_no == 13) plan = 1;
  if (ctr == -4 && mark >= 0) plan = 1;
  if (ctr == -2 && mark >= 0 && v.low(tr) % 100 == 0) plan = 1;

  const bool trump_short = terts_one_of(ctr, {-5, -4, 4});
  for (int round = 0; round < 3; ++round) {
    const int p = round == 1 ? 1 - plan : plan;
    if (p == 0) {
      TertsPick best;
      for (int s = 3; s >= 0; --s) {
        if (v.low(s) == 0 || s == tr || s == v.marker()) continue;
        const bool fits = (v.u(s) < v.n(s) || trump_short) && (v.cc(s) < 14 || v.ucc(s) < 8) &&
                          (v.cc(s) != 8 || v.ucc(s) == 14);
        if (!fits && s != v.game.terts_human_meld_marker) continue;
        const int c = trump_short && v.u(s) >= v.n(s) && v.has(s, 6) ? v.highest(s) : v.lowest(s);
        if (!best.some() || c < best.pos) best = {s, c};
      }
      if (best.some()) return best;
      if (v.n(tr) > 0 && v.marker() != tr)
        return ctr == -3 ? below_the_tops(v, tr) : TertsPick{tr, v.lowest(tr)};
    } else if (mark >= 0) {
      const int c = v.lowest(mark);
      // The suit is led when even its lowest card is position 6 or 7; with a lower card in it the
      // rounds go on.
      if (c >= 6) return {mark, c};
    }
  }
  return {};
}

// The first pass spares the marked suit, the second gives it up when nothing else is held; an
// empty hand yields no pick.
TertsPick last_resort(const TertsView& v) {
  for (int s = 3; s >= 0; --s)
    if (v.held(s) > 0 && s != v.marker()) return {s, v.lowest(s)};
  for (int s = 3; s >= 0; --s)
    if (v.held(s) > 0) return {s, v.lowest(s)};
  return {};
}

} // namespace

// Each step runs when those before it found no card, so their order is the priority. attack_runs
// and keep_own_runs both run in any case: they refresh the meld cells for the two sides, and the
// second sets terts_comp_meld_marker before the later steps choose.
int terts_lead_after_stock(TertsView& v) {
  TertsPick c = attack_runs(v);
  keep_own_runs(v);
  const int tr = v.tr;
  const int base = winners_base(v), tally = side_tally(v);
  const bool clean = tally >= 100 && tally % 100 < 10 && tally % 10 > 0;
  // Cash a side master while the opponent's trumps are the stronger.
  if (!c.some() && clean && v.ctl(tr) < 0 && v.n(tr) > 0 && v.ctl(tr) != -5)
    for (int s = 3; s >= 0 && !c.some(); --s)
      if (v.ctl(s) > 0 && s != tr && v.n(s) <= v.u(s) && v.ctl(s) != 3 && v.ctl(s) != 5 &&
          s != v.marker())
        c = {s, v.highest(s)};
  if (!c.some()) c = trump_lead(v, base, tally);
  if (!c.some() && v.total_deal() + base > 500)
    for (int s = 3; s >= 0 && !c.some(); --s)
      if (v.ctl(s) > 0 && v.u(s) > 0 && v.held(s) > 0) c = {s, v.highest(s)};
  if (!c.some()) {
    // Above 13 the opponent holds a king, ten or ace of trump that it could spend on a suit it is
    // out of, so the long suit is tried first.
    const bool long_first = v.olow(tr) > 13;
    c = long_first ? pass_long(v) : pass_cleared(v);
    if (!c.some()) c = long_first ? pass_cleared(v) : pass_long(v);
  }
  if (!c.some()) c = balance_and_lowest(v);
  if (!c.some()) c = last_resort(v);
  if (!c.some()) return -1;
  // A pick can carry position -1 or a card that is not held, so it is checked before it becomes
  // suit * 8 + position.
  if (c.pos >= 0 && v.has(c.suit, c.pos)) return c.suit * 8 + c.pos;
  // A card the side lacks gives way to the suit's highest, an empty suit to the hearts.
  if (v.held(c.suit) > 0) return c.suit * 8 + v.highest(c.suit);
  return v.held(3) > 0 ? 3 * 8 + v.lowest(3) : -1;
}
