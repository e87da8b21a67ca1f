// The computer's follow once the stock is gone: which suit to answer from (the led suit, a
// trump, or a throw), whether a lone jack of trump stays at home, and the cheapest card that
// still wins or the lowest one that gives the trick up.
#include "bela_terts/terts_computer.h"

namespace {

// Working state for one answer. The field o is the pull towards playing the jack of trump: search
// lets trump through from 2 up. The suit in range is searched unless renounce, when not -1,
// overrides it. Trick values run from 1 to 8 for the positions of a side suit and from 9 to 16 for
// those of trump, so 8 is a side ace and 16 the jack of trump.
struct Follow {
  TertsView& v;
  int tr, led, otv, t;
  bool trump_led;
  int o = 2, range, renounce = -1;
  bool trump_tried = false;

  explicit Follow(TertsView& view)
      : v(view), tr(view.tr), led(view.game.led_suit & 3), otv(view.game.trick_values[view.opp]),
        t(view.game.trick_no), trump_led(led == tr), range(led) {}

  bool opp_only_trump(int p) const { return v.opp_has(tr, p) && v.opp_held(tr) == 1; }
  bool opp_holds_big_trump() const {
    return v.opp_has(tr, 4) || v.opp_has(tr, 5) || v.opp_has(tr, 6) || v.opp_has(tr, 7);
  }
  // How many of the trump 7, 8, Q and K the side holds.
  int small_trumps() const { return v.has(tr, 0) + v.has(tr, 1) + v.has(tr, 2) + v.has(tr, 3); }
  int last_held_side_suit(bool (*skip)(int ctl)) const {
    int found = -1;
    for (int s = 0; s < 4; ++s)
      if (s != tr && v.held(s) > 0 && !skip(v.ctl(s))) found = s;
    return found;
  }
  void renounce_to(int s) {
    if (s >= 0) renounce = s;
  }

  // Whether a lone jack of trump is played or kept, and what goes instead.
  void lone_jack() {
    if (!(v.cc(tr) == 14 && (trump_led || trump_tried) && t < 15)) return;
    bool strong = false;
    for (int s = 0; s < 4; ++s)
      if (v.ctl(s) > 5 && v.ctl(s) != 9) strong = true;
    // The pull starts at 0 or 1, loses 1 when trump is tried on another suit's lead, then moves
    // with the control of the side suits. The branches below that set it to 10 let the jack
    // through the search, which asks for at least 2.
    o = strong ? 1 : 0;
    if (trump_tried) --o;
    for (int s = 0; s < 4; ++s) {
      if (s == tr) continue;
      const int c = v.ctl(s);
      if (c == 9)
        o += v.u(s) < v.n(s) ? 1 : 2;
      else if (c == -9)
        o -= 2;
      else if (terts_one_of(c, {1, 2, 4}))
        o += 1;
      else if (terts_one_of(c, {-1, -2, -4, -6, -7, -10}))
        o -= 1;
    }
    o += v.n(tr) - v.u(tr);

    // Controls of 5 and -5 go in as 20 and 40, the other held side suits as 1, 3 or 7, so one
    // division splits the two groups: a 5, a -5 and a 3 make 63, which gives P = 3 and Q = 3.
    int sum = 0;
    for (int s = 0; s < 4; ++s) {
      const int c = v.ctl(s);
      if (c == 5)
        sum += 20;
      else if (c == -5)
        sum += 40;
      else if (s != tr && v.held(s) > 0)
        sum += ((c < 0 && c != -3) || terts_one_of(c, {8, 12, 14})) ? (v.cc(s) < 7 || c < 1 ? 3 : 7)
                                                                    : 1;
    }
    const int P = sum / 20, Q = sum % 20;
    auto last_with_ctl = [&](int want) {
      int found = -1;
      for (int s = 0; s < 4; ++s)
        if (v.ctl(s) == want) found = s;
      return found;
    };
    if (P == 2 && Q == 0) {
      // Two suits at 5 also add up to 40. The lookup for -5 then finds nothing, and renounce keeps
      // the value it had.
      renounce_to(last_with_ctl(-5));
    } else if (P == 4 && Q == 0) {
      if ((trump_led && otv > 12 && v.u(tr) == 1) || (v.u(tr) == 0 && v.game.trick_values[0] != 0))
        o = 10;
      else
        renounce_to(last_with_ctl(5));
    } else if (P > 0 && Q > 0) {
      if (Q > 6 && v.u(tr) < 2 && (otv > 12 || (P == 4 && trump_led)))
        o = 10;
      else
        renounce_to(last_held_side_suit([](int c) { return c == 5 || c == -5; }));
    } else if (P == 0) {
      bool no_low = true, opp_no_low = true;
      for (int s = 0; s < 4; ++s) {
        if (v.low(s) != 0) no_low = false;
        if (v.olow(s) != 0) opp_no_low = false;
      }
      const bool big_led = (!trump_led && (otv == 7 || otv == 8)) || otv == 15 || otv == 16;
      if (o >= 1 && (big_led || no_low)) {
        o = 10;
      } else {
        const int h = v.opp_highest(tr);
        // Adding 9 puts the opponent's best trump on the scale of trick values. The jack is kept
        // when that trump is at least as high as the trick, or when the trick is below 13, the ten
        // of trump. An ace still out, 5 + 9 = 14, keeps the jack at home against a 13.
        if (h + 9 >= otv || otv < 13 || opp_no_low)
          renounce_to(last_held_side_suit([](int) { return false; }));
        else
          o = 10;
      }
    }
    // This comes last because it overrules the weighing above. If some held side suit has negative
    // control, the last side suit held is answered from in place of the jack; otherwise the jack
    // is played, o = 2 being just enough for the search.
    if (trump_led && otv < 13 && v.u(tr) == 0) {
      bool losing = false;
      for (int s = 0; s < 4; ++s)
        if (s != tr && v.held(s) > 0 && v.ctl(s) < 0) losing = true;
      if (losing) {
        renounce_to(last_held_side_suit([](int) { return false; }));
      } else {
        renounce = -1;
        range = tr;
        o = 2;
      }
    }
  }

  // A result of -1 sends choose_suit on to its next attempt. Trump is refused unless it was led or
  // is being tried, and also while o is 1 or less, which holds back a lone jack, since lone_jack
  // is the one place that changes o.
  int search() const {
    const int s = renounce >= 0 ? renounce : range;
    if (v.held(s) == 0) return -1;
    if (s == tr && !(trump_led || trump_tried)) return -1;
    if (s == tr && o <= 1) return -1;
    return s;
  }

  // How readily the side throws a card of suit c: the lowest score goes.
  int discard_score(int c) const {
    const int cc = v.cc(c), avail = 27 - v.pcc(c);
    int score;
    if (v.held(c) == 0) {
      score = 8;
    } else if (c == v.marker()) {
      score = 7;
    } else if (avail == cc) {
      bool all_low_ctl = true;
      for (int s = 0; s < 4; ++s)
        if (v.ctl(s) >= 1) all_low_ctl = false;
      if (v.low(c) == 0)
        score = all_low_ctl ? 3 : 4;
      else
        score = v.low(c) % 100 == 0 ? 2 : 1;
    } else if (avail < 2 * cc) {
      if (cc < 7)
        score = v.n(c) < 2 ? 5 : 2;
      else if (cc % 7 == 0)
        score = v.n(c) == 1 || v.u(c) > 1 ? 6 : 3;
      else if (v.ucc(c) < 8)
        score = v.ctl(c) == 5 ? 4 : (v.low(c) % 100 == 0 ? 2 : 1);
      else if (cc % 7 < 2 && v.ctl(c) == 5)
        score = 7;
      else
        score = 1;
    } else {
      const int ol = v.opp_lowest(c);
      if (cc == 8)
        score = 6;
      else if (v.n(c) > 2 && v.u(c) > 2 && v.u(c) < 5 && v.ctl(c) < -8 && ol >= 0 &&
               ol < v.highest(c))
        score = 3;
      else if (v.ctl(c) == -3 && v.n(c) == 2)
        score = 3;
      else
        score = 1;
    }
    if (v.marker() >= 0) {
      int digits = v.own_digit(c) + v.own_digit(4 + c) + v.own_digit(8 + c);
      if (c == 0) {
        const int q = v.game.terts_quartet_code;
        digits += v.side == 0 ? q % 10 : q / 100;
      }
      // The scores up to here lie between 1 and 8, so 10 more puts a suit with a meld of its own
      // behind all suits without one: it goes when nothing else is held.
      if (digits != 0) score += 10;
    }
    return score;
  }

  int throw_suit() const {
    int best = -1, best_score = 0;
    for (int s = 0; s < 4; ++s) {
      if (v.held(s) == 0) continue;
      const int sc = discard_score(s);
      if (best < 0 || sc < best_score) best = s, best_score = sc;
    }
    return best;
  }

  // The suit to answer from; the search is tried on the led suit, then on trump, then on a
  // throw, and gives up to a held suit rather than search again.
  int choose_suit() {
    int l = -1;
    // Pass 0 tries the led suit and pass 1 trump; after that the throw is set before each new
    // search. lone_jack runs again in each pass because trump_tried changes its result. After four
    // passes a held suit is taken without the bars in search, even a trump that o held back.
    for (int pass = 0; pass < 4 && l < 0; ++pass) {
      lone_jack();
      l = search();
      if (l >= 0) break;
      if (!trump_tried) {
        trump_tried = true;
        range = tr;
      } else {
        renounce = throw_suit();
      }
    }
    if (l >= 0) return l;
    if (renounce >= 0 && v.held(renounce) > 0) return renounce;
    for (int s = 0; s < 4; ++s)
      if (v.held(s) > 0) return s;
    return -1;
  }

  int stoppers() const {
    int h = 0;
    const bool opp_low_trumps = v.olow(tr) != 0 || v.opp_has(tr, 6);
    const int mine = v.lowest(tr), theirs = v.opp_lowest(tr);
    if (opp_low_trumps && mine >= 0 && mine < theirs) {
      const int small = v.has(tr, 1) + v.has(tr, 0) + v.has(tr, 2) + v.low(tr) / 20;
      const bool weak = (v.ctl(tr) < 1 || v.low(tr) % 100 == 0) && small < 2;
      if (!weak) ++h;
    }
    for (int s = 0; s < 4; ++s) {
      if (s == tr || v.held(s) == 0) continue;
      if (v.u(s) == 0) h += v.n(s);
      if (v.ctl(s) < 0 && v.ctl(s) != -5) ++h;
    }
    return h;
  }

  // Moves f up through the held cards that touch it.
  void touching(int l, int& f) const {
    if (l == tr) {
      int p = f - 9;
      while (p + 1 <= 6 && v.has(tr, p + 1)) ++p;
      f = p + 9;
    } else {
      int p = f - 1;
      while (p + 1 <= 7 && v.has(l, p + 1)) ++p;
      f = p + 1;
    }
  }

  // Wins in the led suit with the cheapest card that does it.
  int win_in_led_suit(int l, int f, int h) const {
    const bool plain = l != tr;
    // keepJ is 1 when the led suit is the marked one. It becomes 2, which stops the descent, once
    // the chosen card lacks its lower neighbour in rank, such as the ten under the nine of trump
    // or the king under the ace. Such a card is played rather than one the run may need.
    int keepJ = l == v.marker() ? 1 : 0, b = 1;
    if (v.has(l, 7)) {
      const bool keep_f = !plain && renounce >= 0 && v.n(tr) <= v.u(tr) &&
                          !(otv > 12 && !opp_holds_big_trump()) &&
                          (v.low(tr) % 100 != 0 || v.cc(tr) == 14);
      if (!keep_f) {
        f = plain ? 8 : 16;
        if (plain && keepJ == 1 && !v.has(l, 5)) keepJ = 2;
      }
    }
    if (v.has(l, 6)) {
      if (!plain) {
        if (v.unseen_has(tr, 7) && (small_trumps() < 2 || h == 0 || v.ucc(tr) == 14)) b = 0;
        f = 15;
        if (keepJ == 1 && !v.has(tr, 4)) keepJ = 2;
      } else if (otv < 7 && f != 8) {
        f = 7;
      }
    }
    const int cc = v.cc(l);
    const bool lower = ((!plain && b == 1) || f < 7 ||
                        ((27 - cc) != v.pcc(l) % 14 && v.ucc(l) <= 13 && cc > 8) || keepJ == 1) &&
                       keepJ != 2;
    if (lower) {
      const int g = otv, tcc = v.cc(tr), utcc = v.ucc(tr);
      if (plain) {
        // The walk goes down the ranks, and f drops to a lower card that still beats the trick. In
        // a sequence f stays on the highest card, with b noting the last one passed. Against a 2,
        // with positions 5, 4 and 2 held, f becomes 6, stays 6 at position 4 and ends at 3.
        if (v.has(l, 5) && g < 6) {
          f = 6, b = 6;
          if (keepJ == 1 && !v.has(l, 4)) keepJ = 2;
        }
        if (v.has(l, 4) && g < 5 && keepJ != 2) {
          if (b != 6) f = 5;
          b = 5;
          if (keepJ == 1 && !v.has(l, 3)) keepJ = 2;
        }
        if (v.has(l, 3) && g < 4 && keepJ != 2) {
          if (b == 5)
            b = 4;
          else
            f = 4, b = 4;
        }
        if (v.has(l, 2) && g < 3 && keepJ != 2) {
          if (b == 4)
            b = 3;
          else
            f = 3, b = 3;
        }
        if (v.has(l, 1) && g < 2) f = 2;
      } else {
        if (v.has(tr, 5) && g < 14) {
          f = 14;
          if (keepJ == 1 && !v.has(tr, 3)) keepJ = 2;
          if ((tcc < 4 && utcc > 20) || (tcc < 3 && utcc > 6) ||
              ((h == 0 || utcc % 14 == 0) && utcc > 13))
            b = 0;
        }
        if (v.has(tr, 4) && g < 13 && b == 1 && keepJ != 2) {
          f = 13;
          const bool cover =
              small_trumps() >= 2 && h > 0 && (v.unseen_has(tr, 6) || v.ulow(tr) != 0);
          if (tcc < utcc && !cover) b = 0;
        }
        // While f is still 16 the jack would go, so the tests below may name a small trump even
        // though it loses: the trick is given up to keep the jack.
        const bool many_out = v.n(tr) < v.u(tr);
        if (v.has(tr, 3) && (g < 12 || (f == 16 && many_out && otv < 14 && v.low(tr) % 20 == 0)) &&
            (b == 1 || keepJ == 1) && keepJ != 2) {
          f = 12;
          if (keepJ == 1 && !v.has(tr, 2)) keepJ = 2;
        }
        if (v.has(tr, 2) && (g < 11 || (f == 16 && many_out && otv < 13 && v.low(tr) % 10 == 0)) &&
            (b == 1 || keepJ == 1) && keepJ != 2) {
          f = 11;
          if (keepJ == 1 && !v.has(tr, 7)) keepJ = 2;
        }
        const bool few_out = v.u(tr) >= v.n(tr) && otv < 13;
        if (v.has(tr, 1) && (g < 10 || (f == 16 && few_out)) && b == 1) f = 10;
        if (v.has(tr, 0) && (g < 9 || (f == 16 && few_out)) && b == 1) f = 9;
        // The jack's 20 points take a total above 480 past 500, so this overrides the saving
        // above.
        if (v.has(tr, 7) && v.total_deal() > 480) f = 16;
      }
    }
    if (keepJ != 2 && ((!plain && f < 15 && f >= 9) || (plain && f < 8 && f >= 1))) touching(l, f);
    return f;
  }

  // Trumps a plain lead with the trump that weighs the opponent's trumps best.
  int win_by_trumping(int f, int h) const {
    const int keepJ = v.marker() == tr ? 1 : 0;
    if (opp_only_trump(7) || (h == 0 && v.opp_has(tr, 7))) {
      f = v.highest(tr) + 9;
    } else {
      // The big trumps as one number: jack 8, nine 4, ace 2 and ten 1, the last two taken from the
      // hundreds of the low code. Nine and ten make 5; an opponent with jack and ace has 10. Cases
      // 1 to 7 weigh spending a big card against the opposing code and otherwise fall back on a
      // small trump.
      const int code = 8 * v.has(tr, 7) + 4 * v.has(tr, 6) + v.low(tr) / 100;
      const int ocode = 8 * v.opp_has(tr, 7) + 4 * v.opp_has(tr, 6) + v.olow(tr) / 100;
      const int m = v.cc(tr) % 7, pc = v.pcc(tr);
      const int small = v.has(tr, 3)   ? 12
                        : v.has(tr, 2) ? 11
                        : v.has(tr, 1) ? 10
                        : v.has(tr, 0) ? 9
                                       : 0;
      auto small_or = [&](int other) { return small ? small : other; };
      switch (code) {
      case 0:
        f = small;
        break;
      case 1:
        f = (m == 4 && pc == 0) || (m == 3 && pc % 7 < 3 && ocode > 5) || (m == 2 && ocode > 1) ||
                    m == 1
                ? 13
                : small_or(13);
        break;
      case 2:
        f = (m == 2 && ocode > 3) || (m == 3 && pc % 7 < 3 && ocode > 11) || m == 1 ? 14
                                                                                    : small_or(14);
        break;
      case 3:
        f = (m == 4 && pc == 0) || (m == 3 && ocode > 3) || (m == 2 && ocode > 3) ? 14
                                                                                  : small_or(14);
        break;
      case 4:
        f = (m == 1 && ocode > 7) || m == 0 ? 15 : small_or(15);
        break;
      case 5:
        if (m == 1 && ocode > 7)
          f = 15;
        else if (m == 2 &&
                 ((pc % 7 < 3 && ocode > 9) || ocode == 8 || (ocode == 2 && v.olow(tr) > 200)))
          f = 13;
        else
          f = small_or(9);
        break;
      case 6:
        if (m == 1 && ocode > 7)
          f = 15;
        else if (m == 2 && ((pc % 7 < 3 && ocode > 8) || ocode == 8))
          f = 14;
        else
          f = small_or(14);
        break;
      case 7:
        f = m < 4 && ocode > 7 ? 15 : small_or(15);
        break;
      default:
        if (v.n(tr) == 16 - t && v.u(tr) > 1 && v.ctl(tr) < 8) {
          const int second = v.highest(tr, 6);
          f = second >= 0 ? second + 9 : 0;
        } else if (small) {
          f = small;
        } else {
          f = v.has(tr, 5) ? 14 : v.has(tr, 4) ? 13 : v.has(tr, 6) ? 15 : 16;
        }
      }
    }
    if (f >= 9 && f < 15) touching(tr, f);
    // With trump as the marked suit, a trump outside the run is looked for: a queen without the
    // jack, a king without the queen, an eight without the nine. If none of the tests fits, f
    // stays as it was.
    if (keepJ == 1) {
      if (v.has(tr, 2) && !v.has(tr, 7))
        f = 11;
      else if (v.has(tr, 3) && !v.has(tr, 2))
        f = 12;
      else if (v.has(tr, 1) && !v.has(tr, 6))
        f = 10;
      else if (v.has(tr, 0) && !(v.has(tr, 1) && v.has(tr, 6)))
        f = 9;
      else if (v.has(tr, 5) && !(v.has(tr, 3) && v.has(tr, 2)))
        f = 14;
      else if (v.has(tr, 6) && !v.has(tr, 4))
        f = 15;
    }
    // The led suit can still be held here when choose() switched to trump for the sake of the
    // jack. The code above may have lowered f, so the jack is put back.
    if (v.held(led) > 0) f = 16;
    return f;
  }

  TertsPick choose() {
    const int l0 = choose_suit();
    if (l0 < 0) return {};
    int l = l0;
    // The highest card, the jack of trump left out while it need not win.
    int top = v.highest(l);
    if (l == tr && v.has(tr, 7) && t != 15 && otv <= 12 && o < 1) top = v.highest(tr, 6);
    int f = top < 0 ? 0 : top + 1 + (l == tr ? 8 : 0);

    // The jack of trump against a ten or an ace, or to reach 500.
    const int td = v.total_deal();
    if (((otv == 8 && f < 8) || (otv == 7 && f < 7) || td > 480) && v.has(tr, 7) &&
        (v.marker() != tr || (!v.has(tr, 6) && v.low(tr) % 20 == 13))) {
      int q = v.u(tr);
      const bool opp_ten_ace = v.opp_has(tr, 4) || v.opp_has(tr, 5);
      if ((v.ctl(tr) == 13 && opp_ten_ace && v.u(tr) == 3) ||
          (v.ctl(tr) >= 9 && v.ctl(tr) <= 11 && opp_ten_ace && v.u(tr) == 2) || opp_only_trump(6))
        q = 1000;
      if (q < v.n(tr) || td > 480) l = tr, f = 16;
    }

    const int h = stoppers();
    // A value no higher than the trick cannot take it, and neither can a side suit other than the
    // led one, so the lowest card of the suit goes.
    if (otv >= f || (l != led && l != tr)) return {l, v.lowest(l)};
    if (l == led)
      f = win_in_led_suit(l, f, h);
    else
      f = win_by_trumping(f, h);

    // Turns the value back into a position: 13 is position 4 of trump, 6 is position 5 of a side
    // suit, and 0 or less means no card.
    TertsPick card{l, f <= 0 ? -1 : (l == tr ? f - 9 : f - 1)};
    // The jack is spared for a lower trump when the trick does not need it and the rules let it.
    if (f == 16 && t != 15 && !(otv > 12 && !opp_holds_big_trump()) && v.cc(tr) != 14) {
      const int p = v.lowest(tr);
      if (p >= 0 && v.allowed(tr, p)) card = {tr, p};
    }
    // The value may name a card that is not held. The replacement follows suit first, then trumps,
    // and throws the lowest card of another suit when both are empty.
    if (card.pos < 0 || !v.has(card.suit, card.pos)) {
      if (v.held(led) > 0)
        card = {led, v.highest(led)};
      else if (v.held(tr) > 0)
        card = {tr, v.highest(tr)};
      else
        for (int s = 3; s >= 0; --s)
          if (v.held(s) > 0) {
            card = {s, v.lowest(s)};
            break;
          }
    }
    // Two tricks from the end the jack waits for the last trick when it is safe there.
    if (t == 14 && v.ctl(tr) == 4 && card.suit == tr && card.pos == 7 &&
        !(otv == 15 && !v.opp_has(tr, 4) && !v.opp_has(tr, 5)) &&
        !(otv > 12 && (v.opp_has(tr, 4) || v.opp_has(tr, 5)))) {
      for (int s = 3; s >= 0; --s) {
        if (s == tr || v.held(s) == 0) continue;
        if (v.allowed(s, v.lowest(s))) return {s, v.lowest(s)};
        break;
      }
      for (int s = 3; s >= 0; --s)
        for (int p = 0; p < 8 && s != tr; ++p)
          if (v.allowed(s, p)) return {s, p};
    }
    return card;
  }
};

} // namespace

// Returns suit * 8 + position, where position is the order of strength and not the raw rank: suit
// 2, position 7 is 23. A result of -1 means that no card was found.
int terts_follow_after_stock(TertsView& v) {
  Follow follow(v);
  const TertsPick c = follow.choose();
  return c.some() && c.pos >= 0 ? c.suit * 8 + c.pos : -1;
}
