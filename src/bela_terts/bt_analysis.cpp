/*
 * Turns packed holdings into the figures the computer plays by, and builds the table of holdings
 * it leads from. The table is parsed from text into count and weight codes like those in
 * suit_codes, and its order must agree with bela_lead_class_start. bt_analyse_suits finds the
 * unseen cards by taking hand and played cards from a full suit. bela_start_side_facts runs it
 * first, because the trump plan and the estimate are read from its results.
 */
#include "bela_terts/bt_analysis.h"

#include <array>
#include <string_view>

#include "bela_terts/bt_cards.h"
#include "state/game_state.h"

namespace {

// The catalogue in scan order, written as holdings in plain-suit letters: A the top, T the
// second top, K Q J 9 8 7 the lower positions.
constexpr std::string_view kCatalogueText =
    // class 0
    "J87 987 Q97 J97 Q87 KJ7 KQ7 K97 K87 QJ7 QJ8 Q98 J98 K98 KQ8 KJ8 QJ9 KQ9 KJ9 KQJ KQ97 KQ87 "
    "KJ97 KJ87 K987 KQJ7 Q987 QJ97 QJ87 J987 QJ98 KQJ8 KQ98 KJ98 KQJ9 QJ987 KJ987 KQ987 KQJ87 "
    "KQJ97 KQJ98 KQJ987 AQJ987 AKJ987 AKQ987 AKQJ87 AKQJ97 AKQJ98 AKQJ987 ATJ987 ATQ987 ATK987 "
    "ATQJ87 ATKJ87 ATKQ87 ATQJ97 ATQJ98 ATKJ97 ATKJ98 ATKQ97 ATKQJ7 ATKQ98 ATKQJ8 ATKQJ9 "
    "ATQJ987 ATKJ987 ATKQ987 ATKQJ87 ATKQJ97 ATKQJ98 ATKQJ987 TQ98 TJ98 TQ97 TQ87 TJ97 TJ87 "
    "T987 TQJ7 TQJ8 TK87 TQJ9 TK97 TK98 TKJ7 TKJ8 TKJ9 TKQ7 TKQ8 TKQ9 TKQJ TJ987 TQ987 TQJ87 "
    "TQJ97 TQJ98 TK987 TKJ87 TKQ87 TKJ97 TKQ97 TKQJ7 TKJ98 TKQ98 TKQJ8 TKQJ9 TQJ987 TKJ987 "
    "TKQ987 TKQJ87 TKQJ97 TKQJ98 TKQJ987 "
    // class 1
    "J7 97 87 K7 Q7 J8 98 Q8 K8 J9 K9 Q9 KJ QJ KQ "
    // class 2
    "7 8 9 J Q K "
    // class 3
    "AT7 AT8 AT9 ATJ ATQ ATK "
    // class 4
    "A987 AJ87 AJ97 AJ98 AQ87 AQ97 AQ98 AQJ7 AQJ8 AK87 AK97 AK98 AKJ7 AKQ7 AKJ8 AKJ9 AKQ8 AKQ9 "
    "AKQJ AQJ9 AJ987 AQ987 AQJ87 AQJ97 AQJ98 AK987 AKJ87 AKQ87 AKJ97 AKJ98 AKQ97 AKQJ7 AKQ98 "
    "AKQJ8 AKQJ9 "
    // class 5
    "AT987 AT87 AT97 AT98 ATJ7 ATJ8 ATJ9 ATQ7 ATQ8 ATQ9 ATQJ ATK7 ATK8 ATK9 ATKJ ATKQ ATJ87 "
    "ATQ87 ATJ97 ATK87 ATQ97 ATJ98 ATQ98 ATQJ8 ATQJ7 ATQJ9 ATK98 ATK97 ATKJ7 ATKQ7 ATKJ8 ATKQ8 "
    "ATKJ9 ATKQ9 ATKQJ "
    // class 6
    "AQJ AQ9 AJ9 AQ8 AJ8 A98 AQ7 AJ7 A97 A87 AKJ AK9 AK8 AK7 AKQ AK AQ AJ A9 A8 A7 TQJ TQ9 TJ9 "
    "TQ8 TQ7 TJ8 T98 TJ7 T97 TKJ TK9 TK8 TK7 T87 TKQ T8 T7 TK TQ TJ T9 A AT T";

constexpr int letter_pos(char ch) {
  switch (ch) {
  case 'A':
    return 7;
  case 'T':
    return 6;
  case 'K':
    return 5;
  case 'Q':
    return 4;
  case 'J':
    return 3;
  case '9':
    return 2;
  case '8':
    return 1;
  case '7':
    return 0;
  default:
    return -1;
  }
}

// Letters add up to codes: KQ97 gives low 200 + 100 + 10 + 1 = 311 and count 4; ATK gives low 200
// and count 14 + 7 + 1 = 22. The text must hold exactly kBelaLeadEntries holdings, since one added
// or dropped shifts those after it across the class bounds.
constexpr std::array<BtLeadEntry, kBelaLeadEntries> parse_catalogue() {
  std::array<BtLeadEntry, kBelaLeadEntries> out{};
  constexpr int weights[6] = {1, 2, 10, 20, 100, 200};
  constexpr int adds[8] = {1, 1, 1, 1, 1, 1, 7, 14};
  size_t k = 0;
  BtLeadEntry e{0, 0};
  bool open = false;
  for (char ch : kCatalogueText) {
    if (ch == ' ') {
      if (open) out[k++] = e;
      e = {0, 0};
      open = false;
      continue;
    }
    const int p = letter_pos(ch);
    if (p < 6) e.low += weights[p];
    e.count += adds[p];
    open = true;
  }
  // The text ends without a blank, so the last holding is stored here.
  if (open) out[k++] = e;
  return out;
}

} // namespace

extern const std::array<BtLeadEntry, kBelaLeadEntries> bela_lead_catalogue = parse_catalogue();

void bt_analyse_suits(GameState& game, int side) {
  if (side < 0 || side > 1) return;
  int* a = game.bt_suit_analysis;
  for (int s = 0; s < 4; ++s) {
    const int c = game.suit_codes[side][4 + s], w = game.suit_codes[side][s];
    // A full suit has count 27 (six low cards, 7 and 14) and weights 333. The remainder reads as a
    // holding as long as no card is both in the hand and played.
    const int u = 27 - c - game.bt_played_counts[s];
    const int v = 333 - w - game.bt_played_weights[s];
    a[s] = bt_cards_in(c);
    a[4 + s] = bt_cards_in(u);
    // Going down from the top, cards still out count 8, 4, 2, 1, then 0: plus when held, minus
    // when unseen. Played cards are skipped without using up a step. Holding positions 7 and 4 of
    // an unplayed suit gives 8 - 4 - 2 + 1 = 3.
    int h = 0, l = 8;
    if (c / 14 > 0) {
      h = 8;
      l = 4;
    } else if (u / 14 > 0) {
      h = -8;
      l = 4;
    }
    for (int p = 6; p >= 0; --p) {
      if (bt_holds(w, c, p)) {
        h += l;
        l /= 2;
      }
      if (bt_holds(v, u, p)) {
        h -= l;
        l /= 2;
      }
    }
    a[8 + s] = h;
  }
}

void bela_analyse_suits(GameState& game, int side) {
  bt_analyse_suits(game, side);
}
void terts_analyse_suits(GameState& game, int side) {
  bt_analyse_suits(game, side);
}

// Both accessors share two cells: this one for side 0 and bela_trumps_shown_estimate for side 1
// return element 13, so a write through either reference is seen by the other.
int& bela_trump_estimate(GameState& game, int side) {
  return game.bt_suit_analysis[side == 0 ? 13 : 12];
}
int& bela_trumps_shown_estimate(GameState& game, int side) {
  return game.bt_suit_analysis[side == 0 ? 12 : 13];
}

void bela_start_side_facts(GameState& game, int side) {
  if (side < 0 || side > 1) return;
  bela_analyse_suits(game, side);
  const int tr = game.trump_suit;
  if (tr < 0 || tr > 3) {
    game.bela_trump_plan[side] = 1;
    return;
  }
  const int* a = game.bt_suit_analysis;
  const int held = a[tr];
  // A score below -8 means the two highest trumps still out are both unseen: that gives -8 - 4 + 2
  // + 1 = -9 at best, while holding the second of them gives at least -7.
  int plan = 1;
  if (held > 3)
    plan = 0;
  else if (a[8 + tr] < -8 && a[4 + tr] > 3)
    plan = 2;
  game.bela_trump_plan[side] = plan;
  // Two thirds of the trumps outside the hand, rounded down: 3 held gives 10 / 3 = 3. A nonzero
  // mark lifts 3 to 4, and 4 to 5.
  int est = (8 - held) * 2 / 3;
  if (game.bela_suit_marks[side * 4 + tr] != 0) est = est < 4 ? 4 : 5;
  bela_trump_estimate(game, side) = est;
}

void bela_mark_void(GameState& game, int row, int suit) {
  if (row < 0 || row > 1 || suit < 0 || suit > 3) return;
  // The played count is read at the moment of the call, so counting a trick's cards before or
  // after it can decide between -2 and -1.
  int& mark = game.bela_suit_marks[row * 4 + suit];
  if (bt_cards_in(game.bt_played_counts[suit]) < 3)
    mark = -2;
  else if (mark > -2)
    mark = -1;
}
