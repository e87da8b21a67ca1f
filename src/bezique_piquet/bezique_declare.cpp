// Bezique declarations: what a side may show from its hand, the computer's at-once
// declaration, the human's menu, and the counters the computer player keeps of melds to come.
#include <string>

#include "bezique_piquet/bezique.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

// The codes are spaced so that options of different kinds add up to one number and come apart
// again: marriages are single bits from 1 to 128, fours run from 200 to 1600, kvintas from 5000 to
// 30000. 120402 holds a bezique, the kvinta of suit 2, four queens and the marriage of suit 1.
constexpr int kBezique = 100000, kDoubleBezique = 200000;

// Counter index of rank k (0 J, 1 Q, 2 K, 3 A) for a side; the open flag of the four.
int counter(int side, int k) {
  // A side's counters run from ace down to jack, side 0 in entries 0 to 3 and side 1 in 4 to 7, so
  // side 1's queens are at 4 + 3 - 1 = 6.
  return side * 4 + 3 - k;
}
int& four_flag(GameState& game, int k) {
  // 3 means the four is open to both sides, 2 to side 0 only, 1 to side 1 only and 0 to neither.
  return game.bez_meld_counters[8 + k];
}

// Rank positions of the fours' kinds: 0 J, 1 Q, 2 K, 3 A.
constexpr int kRankPos[4] = {BZJ, BZQ, BZK, BZA};

// Suit 0 needs a code of its own, as 10000 * 0 would read as nothing to declare.
int kvinta_code(int s) {
  return s == 0 ? 5000 : 10000 * s;
}
int four_code(int k) {
  return 200 << k;
}

void sound(GameState& game, const char* name) {
  if (game.sound_on) play_sound(game, name, true);
}

// A snapshot of the cards in bez_work_codes, which must already describe the declaring side's hand
// when this is built. A suit whose codes do not decode counts as empty.
struct Holding {
  int copies[4][8] = {};
  explicit Holding(const GameState& game) {
    for (int s = 0; s < 4; ++s)
      if (!bez_decode(game.bez_work_codes[s], game.bez_work_codes[4 + s], copies[s]))
        for (int& c : copies[s]) c = 0;
  }
  bool has(int s, int p) const { return copies[s][p] > 0; }
  bool kvinta(int s) const {
    return has(s, BZA) && has(s, BZ10) && has(s, BZK) && has(s, BZQ) && has(s, BZJ);
  }
  bool double_marriage(int s) const { return copies[s][BZK] == 2 && copies[s][BZQ] == 2; }
};

// The four of a kind a side's hand holds now, tested queens, kings, aces, jacks (a later one
// replacing an earlier); the code given is kept when the hand holds none.
int find_quartet(const GameState& game, const Holding& hand, int side, int quartet) {
  static const int kOrder[4] = {1, 2, 3, 0};
  for (int k : kOrder) {
    const int f = game.bez_meld_counters[8 + k];
    if (side == 1 ? f % 2 == 0 : f < 2) continue;
    int suits = 0;
    for (int s = 0; s < 4; ++s)
      if (hand.has(s, kRankPos[k])) ++suits;
    // Side 1's codes run from 20 to 50 and side 0's from 60 to 90, so kings are 40 or 80 and the
    // code itself shows whose four it is.
    if (suits == 4) quartet = (side == 1 ? 20 : 60) + 10 * k;
  }
  return quartet;
}

// The options of the human's menu, as the sum of their codes (0: nothing to declare), with the
// four of a kind found in the hand.
int menu_options(const GameState& game, const Holding& hand, int quartet) {
  // The kvinta below is assigned, not added, so with two of them only the higher-numbered suit is
  // offered and w holds a single kvinta code.
  int w = 0;
  for (int s = 0; s < 4; ++s)
    if (hand.kvinta(s) && !game.bez_kvinta_declared[1][s]) w = kvinta_code(s);
  const int code = quartet % 100;
  if (code / 10 > 0) {
    // Undoes the coding of find_quartet for either side: 40 and 80 both give 2, the kings. The
    // test for a code under 60 then keeps side 0's fours out of the menu.
    const int k = (code / 10 - 2) % 4;
    if (code < 60 && game.bez_meld_counters[8 + k] % 2 == 1) w += four_code(k);
  }
  const int qs = hand.copies[0][BZQ], jd = hand.copies[2][BZJ];
  if (game.bez_bezique_declared[1] == 0 && qs > 0 && jd > 0) w += kBezique;
  // Can be offered beside the single bezique, so the player may go straight for the 500.
  if (game.bez_bezique_declared[1] < 2 && qs == 2 && jd == 2) w += kDoubleBezique;
  for (int s = 0; s < 4; ++s) {
    if (!hand.has(s, BZK) || !hand.has(s, BZQ)) continue;
    const int m = game.bez_marriages_declared[1][s];
    // While nothing is declared in the suit, the double is offered together with the single; after
    // a single, only the double remains.
    if (hand.double_marriage(s) && m < 2) {
      w += 16 << s;
      if (m == 0) w += 1 << s;
    } else if (m == 0) {
      w += 1 << s;
    }
  }
  return w;
}

// Whose counters a declaration of the other side's cards lowers.
void lower(GameState& game, int side, int k) {
  int& c = game.bez_meld_counters[counter(side, k)];
  if (c > 0) --c;
}

} // namespace

// Kinds 1 and 2 equal the count bez_declare passes for a single or double marriage, so the two
// have to stay in step.
int bez_meld_value(int kind, bool trumps) {
  switch (kind) {
  case 0: // kvinta
    return trumps ? 250 : 100;
  case 1: // marriage
    return trumps ? 40 : 20;
  case 2: // double marriage
    return trumps ? 80 : 40;
  case 3: // bezique
    return 40;
  case 4: // double bezique
    return 500;
  default:
    return 0;
  }
}

// Makes at most one declaration per call. With the human's menu, the first pass gathers the
// options and a second pass declares the choice when cell is 3 or more. Without it, the first pass
// declares the first meld that fits, in the order kvinta, four, bezique, marriage. Returns 1 when
// a menu has been put up and a choice is still to come.
int bez_declare(GameState& game, int side, int cell) {
  const bool menu = side == 1 && (game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER);
  const bool at_once = !menu;
  const int other = 1 - side;
  game.bez_declared_now[side] = 0;
  int w = 0;
  const Holding hand(game);
  const int x0 = side == 0 ? 5 : 45, y0 = side == 0 ? 125 : 165;
  int& points = bez_deal_points(game, side);

  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && !(menu && cell >= 3 && w != 0)) break;
    const bool chosen_pass = pass == 1;
    int& now = game.bez_declared_now[side];
    if (menu && !chosen_pass) {
      // The menu's first look declares nothing: it gathers the options to offer.
      game.bez_quartet_code = find_quartet(game, hand, 1, game.bez_quartet_code);
      w = menu_options(game, hand, game.bez_quartet_code);
      if (w != 0) {
        sound(game, "bmbm2.wav");
        draw_game_picture(game, 733, 140, 139);
        // From here w changes meaning: with cell 3 or more it is the chosen option's code, or 0;
        // with a smaller cell it is the number of options drawn.
        w = bez_draw_meld_menu(game, w, cell);
        bez_draw_seven_panel(game);
      }
      continue;
    }

    for (int s = 0; s < 4; ++s) {
      if (!hand.kvinta(s) || game.bez_kvinta_declared[side][s]) continue;
      // When declaring at once, now stops a second kvinta in the same call; in the chosen pass
      // only one suit's code can equal w.
      if ((at_once && now == 0) || (chosen_pass && w == kvinta_code(s))) {
        points += bez_meld_value(0, s == game.trump_suit);
        now = 1;
        bez_show_sequence(game, side, s);
        game.bez_kvinta_declared[side][s] = 1;
      }
    }

    // The chosen pass works with the code stored while the options were gathered.
    if (!chosen_pass) game.bez_quartet_code = find_quartet(game, hand, side, game.bez_quartet_code);
    const int code = game.bez_quartet_code % 100;
    if (code / 10 > 0 && (now == 0 || menu)) {
      const int k = (code / 10 - 2) % 4;
      int& f = four_flag(game, k);
      // The code's range is tested along with the flag because a stored code can belong to the
      // other side: 40 is side 1's, 80 is side 0's.
      const bool may = side == 1 ? (code < 60 && f % 2 == 1) : (code > 50 && f >= 2);
      if (may) {
        if (at_once || (chosen_pass && w == four_code(k))) {
          int& mine = game.bez_meld_counters[counter(side, k)];
          int& theirs = game.bez_meld_counters[counter(other, k)];
          if (side == 1) {
            // Takes side 1's share out of the flag, so 3 becomes 2 and 1 becomes 0; side 0 keeps
            // its own chance.
            f = f == 3 ? 2 : 0;
            theirs = theirs >= 5 ? 1 : 0;
            mine = 0;
            bez_prompt(game, code / 10 + 39);
            for (int j = 0; j < 4; ++j) draw_card(game, 165 + 25 * j, 165, bez_id(j, kRankPos[k]));
            sound(game, "open.wav");
            points += kBezFourPoints[k];
          } else {
            // Here side 0's share goes: 3 becomes 1 and 2 becomes 0.
            f = f == 3 ? 1 : 0;
            mine = 0;
            theirs = theirs >= 5 ? 1 : 0;
            bez_prompt(game, (code - 50) / 10 + 50);
            for (int j = 0; j < 4; ++j) draw_card(game, 155 + 25 * j, 125, bez_id(j, kRankPos[k]));
            sound(game, "drop.wav");
            points += kBezFourPoints[k];
          }
          now = 1;
          pause_long(game);
        }
      }
    }

    const int qs = hand.copies[0][BZQ], jd = hand.copies[2][BZJ];
    // Beziques and marriages wait for a later call if something was already declared in this one.
    if (now == 0) {
      // Tested before the double, so a hand with both pairs that declares at once shows the single
      // first, and the double can follow only in a later call.
      if (qs > 0 && jd > 0 && game.bez_bezique_declared[side] == 0 &&
          (at_once || (chosen_pass && w == kBezique))) {
        bez_prompt(game, side + 6);
        now = 1;
        points += bez_meld_value(3, false);
        draw_card(game, x0 + 160, y0, bez_id(0, BZQ));
        draw_card(game, x0 + 190, y0, bez_id(2, BZJ));
        // The other side's fours of jacks and queens lose a card each, unless that card
        // already went into the other side's kvinta of its suit.
        if (!game.bez_kvinta_declared[other][2]) lower(game, other, 0);
        if (!game.bez_kvinta_declared[other][0] && !game.bez_marriages_declared[other][0])
          lower(game, other, 1);
        game.bez_bezique_declared[side] = 1;
        sound(game, "st2.wav");
        pause_long(game);
        bez_prompt(game, 1);
      }
      if (now == 0 && qs == 2 && jd == 2 && game.bez_bezique_declared[side] < 2 &&
          (at_once || (chosen_pass && w == kDoubleBezique))) {
        bez_prompt(game, 70);
        now = 1;
        points += bez_meld_value(4, false);
        for (int j = 0; j < 4; ++j)
          draw_card(game, x0 + 160 + 30 * j, y0, j % 2 == 0 ? bez_id(0, BZQ) : bez_id(2, BZJ));
        // Both copies of each bezique card are in this side's hand, so the other side cannot
        // complete a four of jacks or queens.
        game.bez_meld_counters[counter(other, 0)] = 0;
        game.bez_meld_counters[counter(other, 1)] = 0;
        game.bez_bezique_declared[side] = 2;
        sound(game, "bmbm2.wav");
        pause_long(game);
        bez_prompt(game, 1);
      }
      for (int s = 0; s < 4 && now == 0; ++s) {
        if (!hand.has(s, BZK) || !hand.has(s, BZQ)) continue;
        const int m = game.bez_marriages_declared[side][s];
        const bool two = hand.double_marriage(s);
        // Declaring at once gives a single for a suit with nothing declared yet, even with two
        // kings and two queens in hand; the double comes only after it.
        int c = m == 0 ? 1 : (two && m < 2) ? 2 : 0;
        int v = s;
        if (chosen_pass) {
          // The suit and size now come from w, not from s, which has only shown that some marriage
          // is in hand: 32 means a double in suit 1. Codes of other melds are multiples of 200, so
          // they leave bits at 0 and nothing is declared.
          const int bits = w % 200;
          c = bits > 15 ? 2 : bits > 0 ? 1 : 0;
          v = (bits == 1 || bits == 16)   ? 0
              : (bits == 2 || bits == 32) ? 1
              : (bits == 4 || bits == 64) ? 2
                                          : 3;
        }
        if (!(at_once || chosen_pass) || c == 0) continue;
        const bool trumps = v == game.trump_suit;
        bez_prompt(game, c == 2 ? kBezMsgDoubleMarriage + (trumps ? 0 : 2) + (side == 0 ? 1 : 0)
                                : (trumps ? 9 : 11) + (side == 0 ? 1 : 0));
        now = 1;
        points += bez_meld_value(c, trumps);
        game.bez_marriages_declared[side][v] = c;
        if (c == 2) {
          draw_card(game, x0 + 150, y0, bez_id(v, BZK));
          draw_card(game, x0 + 180, y0, bez_id(v, BZQ));
        }
        draw_card(game, x0 + 210, y0, bez_id(v, BZK));
        draw_card(game, x0 + 240, y0, bez_id(v, BZQ));
        // The other side's queen and king counters drop: to 0 for a double, which holds both
        // copies, and by one for a single unless that side has declared the suit's kvinta.
        for (int k : {1, 2}) {
          int& oc = game.bez_meld_counters[counter(other, k)];
          if (c == 2)
            oc = 0;
          else if (oc > 0 && !game.bez_kvinta_declared[other][v])
            --oc;
        }
        sound(game, "open.wav");
        pause_long(game);
        bez_prompt(game, 1);
      }
    }

    if (now == 1 && (chosen_pass || side == 0)) pause(game, 5, 0);
  }

  const bool offered = menu && cell < 3 && w != 0;
  if (offered) game.bez_meld_menu_open = 1;
  // Restores the table and clears the declared mark. For side 1 this needs a menu choice or the
  // demo or test mode; otherwise the mark stays set on return.
  if (game.bez_declared_now[side] == 1 &&
      (cell > 2 || side == 0 || game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST)) {
    pause(game, 10, 0);
    draw_game_picture(game, 736, 384, 2);
    draw_game_picture(game, 736, 308, kBezLowPanelY);
    bez_draw_score_panel(game);
    game.bez_declared_now[side] = 0;
    erase_rect(game, 125, 315, 130, 480);
    bez_draw_seven_panel(game);
  }
  return offered ? 1 : 0;
}

// Finds the same options as the first look in bez_declare, but draws nothing and does not store
// the quartet code.
int bez_menu_offer(const GameState& game) {
  const Holding hand(game);
  return menu_options(game, hand, find_quartet(game, hand, 1, game.bez_quartet_code));
}

// Splits w into its options, then either draws them and returns their number or, for cell 3 and
// up, returns the code of the option in that cell.
int bez_draw_meld_menu(GameState& game, int w, int cell) {
  // The options of w in menu order, as their own codes.
  int options[16];
  int n = 0;
  if (w >= kDoubleBezique) options[n++] = kDoubleBezique;
  if ((w % kDoubleBezique) >= kBezique) options[n++] = kBezique;
  // Remainders peel off one kind at a time: 120402 gives 20402 - 402 = 20000 here, then 402 - 2 =
  // 400 for the four and 2 for the marriages.
  const int kv = w % kBezique - w % 5000;
  if (kv > 0) options[n++] = kv;
  const int four = w % 5000 - w % 200;
  if (four > 0) options[n++] = four;
  const int bits = w % 200;
  for (int b = 0; b < 8; ++b)
    if (bits & (1 << b)) options[n++] = 1 << b;

  if (cell >= 3) {
    erase_rect(game, 124, 368, 137, 443);
    // Cell 3 is the first option, so with 120402 cell 4 returns 20000. A cell past the last option
    // gives 0, and nothing is declared.
    return cell - 3 < n ? options[cell - 3] : 0;
  }
  // The way out, under the options and clear of the seven panel.
  draw_text(game, kBezPassX, kBezPassY, "pass", kRedOnLight, -4, 2);
  for (int i = 0; i < n; ++i) {
    const int col = i % 2, row = i / 2, code = options[i];
    const int dx = 110 * col, y = 190 + 42 * row;
    auto label = [&](int base, const char* text) { draw_text(game, base + dx, y, text, 1, -6, 2); };
    if (code == kDoubleBezique) {
      label(171, "BEZIQUE 500");
    } else if (code == kBezique) {
      label(173, " BEZIQUE 40");
    } else if (code >= 5000) {
      const int s = code == 5000 ? 0 : code / 10000;
      label(171, s == game.trump_suit ? " KVINTA 250" : " KVINTA 100");
    } else if (code >= 200) {
      static const char* const kFours[4] = {"4 JACKS\xC2\xA0", "4 QUEENS", "4 KINGS",
                                            "4 ACES\xC2\xA0"};
      static const int kBase[4] = {183, 181, 183, 185};
      const int k = code == 200 ? 0 : code == 400 ? 1 : code == 800 ? 2 : 3;
      label(kBase[k], kFours[k]);
    } else {
      const bool dbl = code >= 16;
      // Shifts until the bit lines up with the code of suit 0: 64 is a double and reaches 16 after
      // two shifts, so the suit is 2. The loop ends because a marriage option is a single bit.
      int s = 0;
      while ((code >> s) != (dbl ? 16 : 1)) ++s;
      const int colour = s >= 2 ? kRedOnLight : 0;
      const bool trumps = s == game.trump_suit;
      const int value = bez_meld_value(dbl ? 2 : 1, trumps);
      draw_text(game, 172 + dx, 180 + 42 * row, "MARRIAGE", colour, -6, 2);
      draw_text(game, 182 + dx, 196 + 42 * row, std::to_string(value).c_str(), colour, -5, 2);
      draw_game_picture(game, s + 1, 224 + dx, 192 + 42 * row);
    }
  }
  return n;
}

// Only shows the cards; the caller adds the points and sets the kvinta flag.
void bez_show_sequence(GameState& game, int side, int suit) {
  bez_prompt(game, suit == game.trump_suit ? kBezMsgKvintaTrumps + side : side + 13);
  const int c = side == 0 ? 155 : 165, y = side == 0 ? 125 : 165;
  static const int kRanks[5] = {BZA, BZK, BZQ, BZJ, BZ10};
  for (int j = 0; j < 5; ++j) draw_card(game, c + 25 * j, y, bez_id(suit, kRanks[j]));
  sound(game, "oyeah.wav");
  pause_long(game);
  bez_prompt(game, 1);
}

void bez_update_meld_counters(GameState& game, int value, int suit, int side) {
  if (value <= 0 || suit < 0 || suit > 3) return;
  // Brings trump values 9 to 16 onto the same positions as plain ones: 13 and 5 both give 4, the
  // queen.
  const int plain = (value - 1) % 8;
  int k;
  switch (plain) {
  case BZJ:
    k = 0;
    break;
  case BZQ:
    k = 1;
    break;
  case BZK:
    k = 2;
    break;
  case BZA:
    k = 3;
    break;
  // The remaining ranks form no four, so no counter changes.
  default:
    return;
  }
  int played[8];
  // With both copies of this card played, a four of its rank is out of reach for both sides.
  if (bez_decode(game.bp_played_weights[suit], game.bp_played_counts[suit], played) &&
      played[plain] >= 2) {
    game.bez_meld_counters[counter(0, k)] = 0;
    game.bez_meld_counters[counter(1, k)] = 0;
    return;
  }
  const int f = four_flag(game, k);
  // The other side's counter drops only when the player could still have used the card in
  // a four of its own: a card already shown in the player's kvinta, marriage or bezique
  // tells the other side nothing new.
  auto may_drop = [&]() {
    if (game.bez_kvinta_declared[side][suit]) return false;
    if (side == 1 ? f % 2 == 0 : f < 2) return false;
    if ((k == 1 || k == 2) && game.bez_marriages_declared[side][suit]) return false;
    const bool bezique_card = (k == 0 && suit == 2) || (k == 1 && suit == 0);
    if (bezique_card && game.bez_bezique_declared[side]) return false;
    return true;
  };
  for (int owner = 0; owner < 2; ++owner) {
    int& c = game.bez_meld_counters[counter(owner, k)];
    // The player's own counter drops without further tests; may_drop is asked only about the other
    // side's, and a counter stops at 0.
    if (c > 0 && (side == owner || may_drop())) --c;
  }
}
