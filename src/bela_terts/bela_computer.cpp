// Bela's computer player: which card it leads and how it answers a lead.
#include "bela_terts/bela_internal.h"
#include "table/services.h"

namespace {

bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// A packed suit is two numbers. This first one sums the weights 1, 2, 10, 20, 100 and 200 for
// positions 0 to 5, at most 333. An index outside 0 to 3, such as the 5 that stands for no suit,
// reads as an empty holding.
int w_of(const GameState& game, int side, int s) {
  return in(s, 0, 3) ? game.suit_codes[side][s] : 0;
}
// The second number adds 1 for a card in positions 0 to 5, 7 for position 6 and 14 for position 7,
// at most 27. So c / 7 tells which top cards are held (1, 2, or 3 for both) and c % 7 counts the
// lower ones: 16 is position 7 with two low cards.
int c_of(const GameState& game, int side, int s) {
  return in(s, 0, 3) ? game.suit_codes[side][4 + s] : 0;
}

// What a card shows of the opponent's suit: every card of it that is in neither hand counts as
// played, except those still in the undealt talon (draws 6 to 17, never seen by either side).
void count_all_out_as_played(GameState& game, int suit) {
  // A complete suit packs to 333 and 27, so taking off both hands leaves what was played or lies
  // in the talon. Hands with 110 and 200 leave 23, which is positions 0, 1 and 3.
  int w = 333 - w_of(game, 0, suit) - w_of(game, 1, suit);
  int c = 27 - c_of(game, 0, suit) - c_of(game, 1, suit);
  for (int k = 2; k < 14; ++k) {
    const int id = game.bt_talon_list[k] + 1;
    if (bt_valid_card(id) && bt_card_suit(id) == suit) {
      const int p = bt_card_pos(game, id);
      // The position must still be present before it is subtracted, as taking a weight out twice
      // would borrow from its neighbours and garble the code.
      if (bt_holds(w, c, p)) bt_sub_pos(w, c, p);
    }
  }
  game.bt_played_weights[suit] = w;
  game.bt_played_counts[suit] = c;
}

int total(const GameState& game, int side) {
  return game.bela_score_sheet[38 + side];
}
// The deal rows share this array with the totals at 38 and 39, so the index stays clear of them
// only while deal_no is below 19.
int deal_pts(const GameState& game, int side) {
  return game.bela_score_sheet[game.deal_no * 2 + side];
}
int mark(const GameState& game, int side, int s) {
  return in(s, 0, 3) ? game.bela_suit_marks[side * 4 + s] : 0;
}

// The highest or lowest position held in a packed holding, -1 when empty.
int highest(int w, int c) {
  for (int p = 7; p >= 0; --p)
    if (bt_holds(w, c, p)) return p;
  return -1;
}
int lowest(int w, int c) {
  for (int p = 0; p < 8; ++p)
    if (bt_holds(w, c, p)) return p;
  return -1;
}

// Puts the led card on the table: hand list, trick value, the opponent's trump estimate.
void place_lead(GameState& game, int side, int pos) {
  const int suit = game.led_suit;
  bt_move_to_table(game, side, suit, pos);
  const bool trump = suit == game.trump_suit;
  // Plain cards score 1 to 8 and trumps 9 to 16, so comparing two trick values settles the trick
  // even when a plain lead is trumped.
  game.trick_values[side] = pos + (trump ? 9 : 1);
  if (trump) bela_trumps_shown_estimate(game, side) -= 1;
}

// A successful offer has already removed the card and set led_suit, which is how led() detects it.
// The loops must therefore stop at the first success, and led_suit must be 5 before the first
// offer.
struct Lead {
  GameState& game;
  int side;
  bool led() const { return game.led_suit != 5; }
  // Offers suit s with catalogue entry k.
  bool offer(int s, int k, int combine, bool stay_low_allowed = true) {
    const BtLeadEntry& e = bela_lead_catalogue[k];
    bela_lead_from_suit(game, side, s, e.count, e.low, combine, stay_low_allowed);
    return led();
  }
  bool offer_range(int s, int from, int to, int combine, bool stay_low_allowed = true) {
    for (int k = from; k < to; ++k)
      if (offer(s, k, combine, stay_low_allowed)) return true;
    return false;
  }
  // Scans the classes of `order` (the first `classes` of them) over the suits that pass.
  template <typename Pass>
  bool scan(const int* order, int classes, int combine, Pass pass, bool stay_low_allowed = true) {
    for (int i = 0; i < classes; ++i) {
      const int cls = order[i];
      // Entries are tried outside suits, so an earlier entry that fits a later suit beats a later
      // entry that fits the first suit. The class table is read at cls + 1, so it needs one
      // element past the last class.
      for (int k = bela_lead_class_start[cls]; k < bela_lead_class_start[cls + 1]; ++k)
        for (int s = 0; s < 4; ++s)
          if (pass(s) && offer(s, k, combine, stay_low_allowed)) return true;
    }
    return false;
  }
};

} // namespace

// Leads from one suit if its holding equals the catalogue entry, and picks either the highest or
// the lowest card held. On success it removes the card, sets led_suit and bela_lead_result and
// returns the position; otherwise it returns -1 and changes nothing.
int bela_lead_from_suit(GameState& game, int side, int suit, int entry_count, int entry_low,
                        int combine, bool stay_low_allowed) {
  if (!in(suit, 0, 3) || !in(side, 0, 1)) return -1;
  const int* a = game.bt_suit_analysis;
  const int tr = game.trump_suit;
  const bool trump_known = in(tr, 0, 3);
  const int w = w_of(game, side, suit), c = c_of(game, side, suit);
  const int pw = game.bt_played_weights[suit], pc = game.bt_played_counts[suit];
  const int est = bela_trump_estimate(game, side);
  const int n_tr = trump_known ? a[tr] : 0, u_tr = trump_known ? a[4 + tr] : 0;
  const int ctl_tr = trump_known ? a[8 + tr] : 0;
  const int plan = game.bela_trump_plan[side];

  // Applies to a plain suit with nothing in positions 0 to 5. It forces the low choice and also
  // switches combining off, so the entry is then matched against the hand alone.
  const bool stay_low = stay_low_allowed && game.led_suit == 5 && suit != tr && w == 0 &&
                        (c > 13 || pc > 13) && est > 0 &&
                        (n_tr > u_tr || (n_tr == u_tr && ctl_tr > 0));
  bool high = false;
  if (!stay_low) {
    bool high_rules;
    if (suit != tr) {
      const bool x = est < 1 || a[4 + suit] > 2 || bt_cards_in(pc) < 2 || plan == 2;
      high_rules =
          x && ((est > 0 && a[suit] > 3) || c < 7 || (game.trick_no > 4 && w > 99 && n_tr == 0) ||
                game.trick_no + est > 7 || (c > 6 && pc > 6) || c > 13);
    } else {
      // w % 100 is zero when positions 0 to 3 are empty, so a trump holding of high cards alone
      // asks for its highest. The suit's mark can still veto that below.
      high_rules = ctl_tr > 8 || (est < 2 && ctl_tr > 0) || w % 100 == 0;
    }
    if (high_rules) {
      high = mark(game, side, suit) >= 0;
      if (suit != tr && mark(game, side, suit) == 3 && pc < 14 && plan == 0 &&
          (in(game.run_codes[4], 20, 49) || in(game.run_codes[0], 10, 49)))
        high = false;
    }
  }
  // When combining, cards already played count as if held: position 4 in hand with position 5
  // played gives 2 and 300, the code of a suit holding both.
  int cc = c, cw = w;
  if (combine && !stay_low) {
    cc += pc;
    cw += pw;
  }
  // The test on c keeps an empty suit from matching through its played cards alone.
  if (cc != entry_count || cw != entry_low || c == 0) return -1;
  // The top cards become the thousands, giving one number with a step per position. It is built
  // from the hand alone, so the card picked is really held. For c 8 and w 20 it is 1020: the high
  // search stops at position 6, the low search at position 3.
  const int value = (c / 7) * 1000 + w;
  static const int kT[9] = {1, 2, 10, 20, 100, 200, 1000, 2000, 10000};
  int pos = -1;
  if (high) {
    for (int k = 8; k >= 1 && pos < 0; --k)
      if (value % kT[k] >= kT[k - 1]) pos = k - 1;
  } else {
    for (int k = 1; k <= 8 && pos < 0; ++k)
      if (value % kT[k] >= kT[k - 1]) pos = k - 1;
  }
  if (pos < 0) return -1;
  bela_remove_card(game, pos, side, suit);
  game.led_suit = suit;
  game.bela_lead_result = pos;
  return pos;
}

// Runs a series of stages from the most to the least specific; the first one that leads a card
// ends the choice. Side 1 is handled here only in the demo modes.
void bela_choose_lead(GameState& game, int side) {
  if (side == 1 && !bela_demo(game)) return;
  game.led_suit = 5;
  bela_analyse_suits(game, side);
  const int* a = game.bt_suit_analysis;
  const int tr = game.trump_suit;
  const int est = bela_trump_estimate(game, side);
  const int n_tr = in(tr, 0, 3) ? a[tr] : 0;
  const int ctl_tr = in(tr, 0, 3) ? a[8 + tr] : 0;
  const int w_tr = w_of(game, side, tr), c_tr = c_of(game, side, tr);
  const int reach = game.bela_pending_melds[side] + total(game, side);
  Lead lead{game, side};
  int pos = -1;

  auto done = [&]() {
    if (!lead.led()) return false;
    pos = game.bela_lead_result;
    return true;
  };
  auto lead_pos = [&](int s, int p) {
    pos = bela_remove_card(game, p, side, s);
    game.led_suit = s;
    game.bela_lead_result = p;
  };

  // Cash a master card.
  for (int s = 0; s < 4 && !lead.led(); ++s) {
    const int c = c_of(game, side, s), pc = game.bt_played_counts[s];
    // With 7 or more both in hand and among the played cards, one top card is held and the other
    // is gone, so the held one is the highest left. From 14 up the suit may also be cashed early,
    // once reach passes 475. Holding both, the side leads position 6.
    if ((c >= 7 && pc >= 7 && (reach > 475 || c % 7 > 0)) || (c >= 14 && reach > 475))
      lead_pos(s, c / 7 == 2 ? 7 : 6);
  }
  if (lead.led()) {
    place_lead(game, side, pos);
    return;
  }
  // Now and then a suit at random.
  const int r = pick_random(100);
  // Draws 73 to 99 map to suits 3 down to 0: 73 gives 27 / 7 = 3 and 99 gives 0. Trumps are not
  // excluded, and if nothing matches the later stages still run.
  if (r > 72) {
    const int s = (100 - r) / 7;
    if (in(s, 0, 3) && c_of(game, side, s) > 0) lead.offer_range(s, 0, 250, 0);
  }
  if (done()) return place_lead(game, side, pos);
  // Suits where the opponent has shown a void.
  for (int s = 0; s < 4 && !lead.led(); ++s)
    if (s != tr && mark(game, side, s) < 0 && c_of(game, side, s) > 0)
      lead.offer_range(s, 0, kBelaLeadEntries, 0);
  if (done()) return place_lead(game, side, pos);
  // Without trumps late in the deal.
  if (n_tr == 0 && game.trick_no > 4)
    for (int s = 0; s < 4 && !lead.led(); ++s)
      if (s != tr && c_of(game, side, s) > 6) lead.offer_range(s, 0, kBelaLeadEntries, 0);
  if (done()) return place_lead(game, side, pos);

  // Whether to pull trumps, against how many losers the side holds.
  int pull = 1, losers = 0;
  const bool big_trump = c_tr >= 7 || w_tr >= 100;
  for (int s = 0; s < 4; ++s) {
    if (s == tr) continue;
    const int c = c_of(game, side, s), w = w_of(game, side, s);
    // A played count of 14 with 10 in hand makes 24 and passes. One held suit that fails the test
    // pulls the value down to 0 or -1, and later strong suits cannot raise it again, so 2 survives
    // this loop only if no held plain suit failed.
    if (game.bt_played_counts[s] + c > 23 && c > 6 &&
        (game.bela_trump_plan[side] == 0 || !big_trump) && est > 0) {
      if (pull > 0) pull = 2;
    } else if (c > 0) {
      pull = game.trick_no == 7 ? -1 : 0;
    }
    // A suit with both top cards (c from 21) or without low cards adds no losers.
    if (w > 0 && c < 21) {
      if (c > 14)
        losers += 1;
      else if (c >= 8)
        losers += 2;
      else if (c >= 2)
        losers += 2;
      else if (c == 1)
        losers += 1;
    }
  }
  // The remainder by 14 drops position 7, so this detects position 6 both alone (7 to 13) and
  // beside it (21 to 27), and counts its 14 points towards the game.
  const int nine = (c_tr % 14) / 7 > 0 ? 14 : 0;
  if (nine + total(game, side) + deal_pts(game, side) + game.bela_meld_totals[side] > 480 &&
      c_tr >= 14)
    pull = 2;
  if (((ctl_tr > 8 && est > 0) || (ctl_tr > 0 && est == 1) || (pull == 2 && est > 0) ||
       (n_tr > losers && est < 1)) &&
      pull > -1 && n_tr > 0 && mark(game, side, tr) < 2)
    lead.offer_range(tr, 0, kBelaLeadEntries, 1);
  if (done()) return place_lead(game, side, pos);

  // A plan outside 0 to 2 falls back to order 1, which keeps the table index in range.
  const int plan = in(game.bela_trump_plan[side], 0, 2) ? game.bela_trump_plan[side] : 1;
  const int* order = bela_lead_class_orders[plan];
  lead.scan(order, 4, 0, [&](int s) { return s != tr && mark(game, side, s) < 1; });
  if (done()) return place_lead(game, side, pos);
  // The second pass widens the search to seven classes and counts played cards as held, so a suit
  // can match after its higher cards have gone.
  lead.scan(order, 7, 1,
            [&](int s) { return s != tr && (w_of(game, side, s) != 0 || ctl_tr < -2); });
  if (done()) return place_lead(game, side, pos);
  if ((n_tr > 1 || est != 0 || game.trick_no == 8) &&
      !(ctl_tr == -5 && game.trick_no != 7 && n_tr <= 2))
    lead.offer_range(tr, 0, kBelaLeadEntries, 1);
  if (done()) return place_lead(game, side, pos);
  // The last catalogue pass drops the suit conditions and the stay-low rule, which could have
  // blocked a match by switching combining off.
  lead.scan(
      order, 7, 1, [&](int s) { return s != tr; }, false);
  if (done()) return place_lead(game, side, pos);
  // Whatever is left: the lowest card of the first suit held (trumps last).
  for (int k = 0; k < 5 && !lead.led(); ++k) {
    const int s = k < 4 ? k : tr;
    if ((k < 4 && s == tr) || !in(s, 0, 3)) continue;
    const int p = lowest(w_of(game, side, s), c_of(game, side, s));
    if (p >= 0) lead_pos(s, p);
  }
  if (lead.led()) place_lead(game, side, pos);
}

// Answers the lead in the order the rules demand: the led suit, else a trump, else a discard. It
// then decides between winning and giving up the trick, and updates what each side can infer about
// the other.
void bela_decide_follow(GameState& game, int side) {
  bela_analyse_suits(game, side);
  const int* a = game.bt_suit_analysis;
  const int tr = game.trump_suit, led = game.led_suit;
  const int opp = game.trick_values[1 - side];
  int& est_shown = bela_trumps_shown_estimate(game, side);
  const int other = 1 - side;
  auto holds = [&](int s) { return c_of(game, side, s) > 0; };

  int s;
  if (holds(led)) {
    s = led;
  } else if (holds(tr)) {
    s = tr;
  } else {
    // The suit to throw: the smallest score, the lower suit on equal scores.
    int best = 1000;
    // Empty suits score 9, above the 7 that a held suit can reach, so a held suit is thrown first.
    // With u below 3, a holding of 9 scores 2 and goes before a bare position 6, which scores 5.
    s = -1;
    for (int t = 0; t < 4; ++t) {
      const int c = c_of(game, side, t), u = a[4 + t];
      int score;
      if (c == 0)
        score = 9;
      else if (u < 3)
        score = c < 7 ? 3 : c % 7 == 0 ? 5 : c == 8 ? 4 : 2;
      else if (u == 3)
        score = c < 7 ? 3 : c % 7 == 0 ? 6 : 2;
      else if (c < 8)
        score = c == 7 ? 6 : 4;
      else
        score = game.bt_played_counts[t] < 2 ? (c % 7 < 2 ? 7 : 2) : 6;
      if (mark(game, side, t) < 0 && c != 0) score = c < 7 ? 1 : c % 7 == 0 ? 2 : 1;
      if (score < best) {
        best = score;
        s = t;
      }
    }
  }
  if (!in(s, 0, 3)) return;
  const bool is_trump = s == tr;
  const int add = is_trump ? 9 : 1;
  const int w = w_of(game, side, s), c = c_of(game, side, s);
  int top = highest(w, c) + add;
  bool voidmark = false;
  for (int t = 0; t < 4; ++t)
    if (t != led && mark(game, side, t) == -2) voidmark = true;
  // The values 7 and 8 are positions 6 and 7 of a plain suit, and those above 12 are trumps from
  // position 4 up. Such a lead cancels a mark of 3 in the leader's row.
  if (in(led, 0, 3) && mark(game, other, led) == 3 && (opp == 7 || opp == 8 || opp > 12))
    game.bela_suit_marks[other * 4 + led] = 0;

  // Besides being unable to win, the side may hold back a winner. In the last test a sum below 21
  // means position 6 of the suit is neither held nor played, since 14 and 7 together already make
  // 21.
  const bool give_up = top <= opp || (s != led && !is_trump) ||
                       (mark(game, side, s) == 3 && opp != 7 && !is_trump && top != 7) ||
                       (top == 8 && voidmark && c + game.bt_played_counts[s] < 21);
  int pos;
  if (give_up) {
    pos = lowest(w, c);
    // Position 7 is kept by giving the highest card from position 5 down; only a suit without
    // those gives up 6, and then 7.
    if (s == led && !is_trump && top == 8) {
      pos = -1;
      for (int p = 5; p >= 0 && pos < 0; --p)
        if (bt_holds(w, c, p)) pos = p;
      if (pos < 0) pos = bt_holds(w, c, 6) ? 6 : 7;
    }
    const bool discard = s != led && !is_trump;
    // A discard is stored as a negative number, so it loses to whatever was led.
    game.trick_values[side] = discard ? -(pos + 1) : pos + add;
    if (is_trump) est_shown -= 1;
    if (s == led && !is_trump && pos == 6) bela_mark_void(game, other, led);
    if (discard) est_shown = 0;
  } else {
    const int ctl_tr = a[8 + tr];
    // Only here is a cheaper winning trump looked for; in the other winning cases the highest card
    // of the suit is played.
    if (is_trump && (ctl_tr > 0 || (a[tr] > 3 && (bt_holds(w, c, 4) || bt_holds(w, c, 5))))) {
      const int opp_mod = opp % 9;
      const int bonus = opp_mod >= 7              ? 10
                        : (opp == 6 || opp == 12) ? 4
                        : (opp == 5 || opp == 11) ? 3
                                                  : 0;
      const int base =
          total(game, side) + deal_pts(game, side) + bonus + game.bela_meld_totals[side];
      const int nine = bt_holds(w, c, 6) ? 14 : 0;
      if ((nine + base > 480 && top == 16) || (base > 486 && top == 15)) {
        // The top trump, to reach the game.
      } else {
        // f is -1 while the trumps found form an unbroken run from top, which then stays, as the
        // run's cards are equals. After a gap, the next held trump that beats opp becomes top; f
        // at 2 ends the search. Holding positions 7, 5 and 0 against opp 4, top goes from 16 to 14
        // to 9. Against opp 7 it stays at 14, because position 0 is used only below 7.
        int f = 0;
        if (bt_holds(w, c, 6) && opp < 15) {
          if (top == 16) {
            f = -1;
          } else {
            f = ctl_tr < 0 ? 1 : 0;
            top = 15;
          }
        }
        if (!bt_holds(w, c, 5)) {
          if (f < 0) f = 0;
        } else if (opp < 14) {
          if (f == -1 || top == 15) {
            f = f == 1 ? 2 : -1;
          } else {
            top = 14;
            if (f == 1) f = 2;
          }
        }
        if (!bt_holds(w, c, 4)) {
          if (f < 0) f = 0;
        } else if (opp < 13) {
          if (f == -1 || top == 14) {
            f = f > 0 ? 2 : -1;
          } else {
            top = 13;
            if (f == 1) f = 2;
          }
        }
        if (f != 2) {
          if (!bt_holds(w, c, 3)) {
            f = 0;
          } else if (opp < 12) {
            if (f == -1 || top == 13)
              f = -1;
            else
              top = 12;
          }
          if (!bt_holds(w, c, 2)) {
            f = 0;
          } else if (opp < 11) {
            if (f == -1 || top == 12)
              f = -1;
            else
              top = 11;
          }
          if (bt_holds(w, c, 1) && opp < 10 && f != -1 && top != 11 && top != 12) top = 10;
          if (bt_holds(w, c, 0) && opp < 7 && (top > 12 || top < 10)) top = 9;
        }
      }
    }
    pos = top - add;
    if (!bt_holds(w, c, pos)) {
      pos = highest(w, c);
      top = pos + add;
    }
    game.trick_values[side] = top;
    if (mark(game, other, s) == 3 && (top == 8 || top > 12))
      game.bela_suit_marks[other * 4 + s] = 0;
    if (is_trump) {
      est_shown -= 1;
      // Trumping a plain lead shows this side has none of the led suit, which is noted in the
      // other side's row.
      if (s != led) bela_mark_void(game, other, led);
    }
  }
  // The card leaves the hand before the inferences below, because count_all_out_as_played works
  // from what the hands still hold.
  bela_remove_card(game, pos, side, s);
  bt_move_to_table(game, side, s, pos);

  // What the cards now show of the opponent's hand.
  if (is_trump) {
    const int ow = w_of(game, other, tr), oc = c_of(game, other, tr);
    const bool o9 = bt_holds(ow, oc, 6), oj = bt_holds(ow, oc, 7), oa = bt_holds(ow, oc, 5);
    // This reads the other hand itself. A high trump played while that hand holds one of its
    // listed neighbours is taken as this side's last, so the estimate drops to 0.
    if ((pos == 7 && o9) || (pos == 6 && (oj || oa)) || (pos == 5 && (o9 || oj))) {
      est_shown = 0;
      count_all_out_as_played(game, tr);
    }
  }
  if (s != led && in(led, 0, 3)) count_all_out_as_played(game, led);
}

// The hand is redrawn with the cards left after this trick, for instance 8 when trick_no is 1.
void bela_choose_follow(GameState& game, int side) {
  bela_decide_follow(game, side);
  bela_draw_hand(game, side, 9 - game.trick_no);
}
