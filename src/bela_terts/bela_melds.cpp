// Bela: runs in one suit, their announcement and comparison, their scoring, and the human's
// list of melds to declare.
#include "table/form.h"
#include "bela_terts/bela_internal.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

// Finds runs in both hands, has them announced and compared, and scores the winning side's melds.
// The search writes each run as a digit into shared cells, units for the computer and tens for the
// human; group and digit then form a key that ranks melds and also tells which cards they hold.
// Opening the declaration fills the cells. If the human has something to declare, they stay filled
// while the list is open, because drawing it, reading a click and scoring the answer all rebuild
// their rows from them. Otherwise the comparison runs at once. Both ways end by clearing the
// cells.
bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Meld cells 16..31: 16..23 are row 2 of suit_codes, 24..31 run_codes. Cell 31 - 4g - (3 - s)
// is group g of suit s: 0 terzes, 1 runs of four, 2 the human's runs of five to seven, 3 its
// run of eight.
int& cell(GameState& game, int k) {
  return k < 24 ? game.suit_codes[2][k - 16] : game.run_codes[k - 24];
}
int cell_of(int group, int suit) {
  return 28 - 4 * group + suit;
}
void set_digit(GameState& game, int k, int side, int d) {
  // Only one side's digit changes, so both sides can have a run of the same suit in one cell: 3
  // for the computer plus 5 for the human reads 53.
  int& c = cell(game, k);
  if (side == 0)
    c = c - c % 10 + d;
  else
    c = c % 10 + 10 * d;
}
int digit(const GameState& game, int k, int side) {
  const int c = k < 24 ? game.suit_codes[2][k - 16] : game.run_codes[k - 24];
  return side == 0 ? c % 10 : (c / 10) % 10;
}

// Comparison key of a side's meld in a cell: d + 10 g; the human's run of eight 30.
int key_of(const GameState& game, int k, int side) {
  const int d = digit(game, k, side);
  if (d == 0) return 0;
  // Groups rise as cell numbers fall. Cell 25 gives (31 - 25) / 4 = 1, so a human digit of 3 there
  // makes key 13, a run of four in suit 1.
  const int group = (31 - k) / 4;
  if (group == 3) return side == 1 ? 30 : 0;
  return d + 10 * group;
}

int points_of(int key) {
  return bela_meld_points(key);
}

} // namespace

int bela_meld_points(int key) {
  if (key <= 0) return 0;
  if (key <= 6) return 20;
  if (key <= 9) return 40;
  if (key <= 15) return 50;
  if (key <= 17) return 70;
  // This test must stand before the next one, which would give two runs of four only 50.
  if (key == 19) return 100;
  // The human's runs of five to seven score the same as a run of four; only the run of eight, key
  // 30, goes past this line to 100.
  if (key <= 29) return 50;
  return 100;
}

namespace {

// A run of the meld display: top natural position and length.
struct Run {
  int top, len;
};
// The runs a key is shown as (one or two).
int runs_of(int key, Run* out) {
  // A code is one more than the lowest position of its run, so code 3 is positions 2 to 4 as a
  // terz, top 4, and 2 to 5 as a run of four, top 5. The caller's array needs two places unless
  // two-run keys are ruled out beforehand.
  auto terz = [](int c) { return Run{c + 1, 3}; };
  auto four = [](int c) { return Run{c + 2, 4}; };
  if (in(key, 1, 6)) {
    out[0] = terz(key);
    return 1;
  }
  switch (key) {
  case 7:
    out[0] = terz(1), out[1] = terz(5);
    return 2;
  case 8:
    out[0] = terz(1), out[1] = terz(6);
    return 2;
  case 9:
    out[0] = terz(2), out[1] = terz(6);
    return 2;
  case 16:
    out[0] = four(1), out[1] = terz(6);
    return 2;
  case 17:
    out[0] = terz(1), out[1] = four(5);
    return 2;
  case 19:
    out[0] = four(1), out[1] = four(5);
    return 2;
  case 30:
    out[0] = Run{7, 8};
    return 1;
  default:
    break;
  }
  if (in(key, 11, 15)) {
    out[0] = four(key - 10);
    return 1;
  }
  if (in(key, 21, 29)) {
    const int t = key - 20;
    // Undoes the coding of bela_find_sequences, where e is the position just past the run. Digit 6
    // gives e = 7 and length 6, so the run covers positions 1 to 6.
    const int e = t <= 4 ? t + 4 : t <= 7 ? t + 1 : t - 1;
    const int len = t <= 4 ? 5 : t <= 7 ? 6 : 7;
    out[0] = Run{e - 1, len};
    return 1;
  }
  return 0;
}

// The melds the human may declare from a suit's cells, smallest first.
int list_entries(const GameState& game, int suit, int* keys) {
  // Longer runs are tested first, and their shorter parts are offered as well, so the human may
  // declare less than the hand holds. The run of eight gives the longest list for one suit: six
  // terzes, five fours and the pair of fours, twelve keys.
  int n = 0;
  const int terz = digit(game, cell_of(0, suit), 1);
  const int four = digit(game, cell_of(1, suit), 1);
  const int longer = digit(game, cell_of(2, suit), 1);
  const int eight = digit(game, cell_of(3, suit), 1);
  auto add = [&](int k) { keys[n++] = k; };
  if (eight) {
    for (int c = 1; c <= 6; ++c) add(c);
    for (int c = 1; c <= 5; ++c) add(10 + c);
    add(19);
    return n;
  }
  if (longer) {
    Run r[1];
    runs_of(20 + longer, r);
    const int low = r[0].top - r[0].len + 1;
    // Every terz and every four inside the run is listed by its top card. A run over positions 1
    // to 5 gives terzes 2, 3, 4, then fours 12, 13, and last its own key 21 + 1 = 22.
    for (int top = low + 2; top <= r[0].top; ++top) add(top - 1);
    for (int top = low + 3; top <= r[0].top; ++top) add(10 + top - 2);
    add(20 + longer);
    return n;
  }
  if (in(terz, 7, 9)) {
    const int pairs[3][2] = {{1, 5}, {1, 6}, {2, 6}};
    add(pairs[terz - 7][0]);
    add(pairs[terz - 7][1]);
    add(terz);
    return n;
  }
  if (four == 6) {
    add(6), add(11), add(16);
    return n;
  }
  if (four == 7) {
    add(1), add(15), add(17);
    return n;
  }
  if (in(four, 1, 5)) {
    // A run of four contains two terzes: code 3, positions 2 to 5, offers keys 3 and 4 before 13.
    add(four), add(four + 1), add(10 + four);
    return n;
  }
  if (in(terz, 1, 6)) add(terz);
  return n;
}

// All list rows: (suit, key).
struct ListRow {
  int suit, key;
};
int list_rows(const GameState& game, ListRow* rows) {
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    int keys[16];
    const int m = list_entries(game, s, keys);
    for (int i = 0; i < m && n < 16; ++i) rows[n++] = {s, keys[i]};
  }
  return n;
}

// The best meld of a side over cells 20..31 (and the human's run of eight): key and suit.
struct Best {
  int key = 0, suit = -1;
};
Best best_of(const GameState& game, int side) {
  Best b;
  for (int k = 16; k <= 31; ++k) {
    const int key = key_of(game, k, side);
    const int suit = k % 4;
    // Equal keys go to the lower suit number. The remainder of k by 4 is the suit because each
    // group of cells starts at a multiple of 4.
    if (key > b.key || (key == b.key && key > 0 && suit < b.suit)) b = {key, suit};
  }
  return b;
}

// Clears the human's digits in every cell of a suit and writes the chosen key there.
void put_choice(GameState& game, int suit, int key) {
  for (int g = 0; g < 4; ++g) {
    int& c = cell(game, cell_of(g, suit));
    // The computer's unit digit stays, since its own melds in this suit may still have to be
    // compared or scored.
    c = c % 10;
  }
  if (key < 10)
    set_digit(game, cell_of(0, suit), 1, key);
  else if (key < 20)
    set_digit(game, cell_of(1, suit), 1, key - 10);
  else if (key < 30)
    set_digit(game, cell_of(2, suit), 1, key - 20);
  else
    set_digit(game, cell_of(3, suit), 1, 9);
}

void draw_run(GameState& game, int side, int suit, const Run& r, int dx, bool face_up) {
  const int x0 = side == 0 ? 12 : 38, y0 = side == 0 ? 135 : 197;
  for (int i = 0; i < r.len && i < 8; ++i) {
    const int n = r.top - i;
    // Card ids use the plain order even in the trump suit, hence false here, whereas the search
    // through the holdings passes the trump flag.
    const int id = suit * 8 + bt_pos_from_natural(n, false) + 1;
    draw_card(game, x0 + dx + 30 * i + 10, y0, face_up ? id : 0);
  }
}

// Shows one meld: face down with its announcement (stage 0 and 1), or face up as it scores
// (stage 2).
void announce(GameState& game, int side, int suit, int key, int stage, bool contested) {
  Run runs[2];
  const int n = runs_of(key, runs);
  const bool fifty = key >= 11;
  int dx = 0;
  for (int i = 0; i < n; ++i) {
    draw_run(game, side, suit, runs[i], dx, stage == 2);
    // A second run starts 40 pixels beyond the width of the first: 130 further right after a terz,
    // 160 after a run of four.
    dx += 30 * runs[i].len + 40;
  }
  const int ty = side == 0 ? 235 : 297;
  if (stage < 2) {
    draw_text(game, side == 0 ? 12 : 38, ty, fifty ? "I have a fifty" : "I have a twenty",
              kTextOnFelt, -6, 2);
    write_prompt(game, (fifty ? 15 : 13) + side);
    pause(game, 28, 0);
    pause(game, 18, 0);
  } else {
    if (game.sound_on) play_sound(game, "drop.wav", false);
    // The beaten side's "Good" comes first, on that side's half of the table, and the winner's
    // claim follows after a pause.
    if (contested) {
      if (side == 0)
        draw_text(game, 44, 340, "Good", kTextOnFelt, -6, 2);
      else
        draw_text(game, 11, 126, "Good", kTextOnFelt, -6, 2);
      pause(game, 18, 0);
      // Yellow, as the taker's mark: purple would sink into the felt.
      draw_text(game, side == 0 ? 12 : 38, ty, "Mine is higher", 14, -6, 2);
    }
    write_prompt(game, (fifty ? 15 : 13) + side);
    pause_long(game);
  }
  // Runs of combinations reach further right than one run of four.
  erase_rect(game, 119, 356, 0, 340);
  // The strip just erased reaches over the BELA offer, so the offer is drawn again if it still
  // stands.
  if (game.bela_bela_pending && !bela_demo(game) && bela_holds_k_or_q(game, 1))
    bela_draw_bela_offer(game);
}

// Marks the suit of an announced run for the computer's play: the other side learns where
// the run lies.
void note_announcement(GameState& game, int side, int suit, int key) {
  // The flag must not be 0, which means nothing is known of the suit, so a key ending in 0 is
  // stored as 1.
  game.meld_flags[suit] = key % 10 == 0 ? 1 : key % 10;
  const int other = 1 - side;
  Run runs[2];
  if (runs_of(key, runs) > 0) {
    // Only the first run is used, and a run longer than four is reduced to its top four cards. Key
    // 13 has top 5 and becomes 15, which the search reads as positions 2 to 5.
    const int window = runs[0].top + (runs[0].len >= 4 ? 10 : 0);
    for (int s = 0; s < 4; ++s)
      if (s != suit)
        bela_find_sequences(game, game.suit_codes[other][s], s + 4, other + 1,
                            game.suit_codes[other][4 + s], BelaSeqMode::Mark, window);
  }
  // If the other side holds a card of the announced height in a suit, the run cannot lie there.
  // Once every suit is flagged, the run's own suit has been given away and is marked for the
  // announcing side.
  if (game.meld_flags[0] && game.meld_flags[1] && game.meld_flags[2] && game.meld_flags[3]) {
    const int c = game.suit_codes[side][4 + suit];
    const int f = game.meld_flags[suit];
    bela_analyse_suits(game, side);
    int mark = 1;
    if ((c >= 14 && in(f, 3, 5)) || (c > 7 && f == 7))
      mark = 3;
    else if (game.bt_suit_analysis[8 + suit] > 4)
      mark = 2;
    game.bela_suit_marks[side * 4 + suit] = mark;
  }
}

// Scores every meld of a side in suits not yet melded.
void score_side(GameState& game, int side, bool contested) {
  for (int s = 0; s < 4; ++s) {
    // A suit counts once per deal, for whichever side scores it first.
    if (game.bela_suit_melded[s]) continue;
    int best = 0;
    for (int g = 0; g < 4; ++g) {
      const int key = key_of(game, cell_of(g, s), side);
      // Only the highest key of a suit scores, not the sum of its cells. Two terzes have a key of
      // their own, so they still bring 40.
      if (key > best) best = key;
    }
    if (best == 0) continue;
    int pts = points_of(best);
    if (side == 1 && game.bela_meld_choice == 19 && best == 19) pts = 100;
    game.bela_meld_totals[side] += pts;
    game.bela_pending_melds[side] += pts;
    game.bela_suit_melded[s] = 1;
    announce(game, side, s, best, 2, contested);
  }
  // Set even if no suit brought points; compare_and_score looks at it so that melds are not scored
  // twice.
  game.bela_melds_scored = 1;
}

void clear_cells(GameState& game) {
  for (int k = 16; k <= 31; ++k) cell(game, k) = 0;
}

void search_all(GameState& game) {
  clear_cells(game);
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < 4; ++s)
      bela_find_sequences(game, game.suit_codes[side][s], s + 4, side + 1,
                          game.suit_codes[side][4 + s]);
}

// Compares the two sides' melds, the first side announcing first, and scores the winner's.
// `human` is the human's chosen (suit, key), or key 0 for its best.
void compare_and_score(GameState& game, int first, Best human) {
  Best best[2] = {best_of(game, 0), human.key ? human : best_of(game, 1)};
  const int second = 1 - first;
  int announced = -1;
  if (best[first].key > 0) {
    announce(game, first, best[first].suit, best[first].key, 0, false);
    note_announcement(game, first, best[first].suit, best[first].key);
    announced = first;
  }
  const Best& a = best[first];
  const Best& b = best[second];
  // The second side speaks only when it wins: with a higher key, or with an equal one in trumps.
  // On any other tie the first side's meld stands.
  if (b.key > 0 && (b.key > a.key || (b.key == a.key && b.suit == game.trump_suit))) {
    announce(game, second, b.suit, b.key, 1, false);
    note_announcement(game, second, b.suit, b.key);
    // Ten is added when both sides have spoken, so 11 means that the human won against an
    // announcement of the computer. The units give the winner and the ten shows the "Good"
    // exchange.
    announced = announced >= 0 ? second + 10 : second;
  }
  if (announced < 0 || game.bela_melds_scored) return;
  const bool contested = announced >= 10;
  score_side(game, announced % 10, contested);
}

int list_top(int rows) {
  // The list grows upwards from a fixed bottom: 3 rows start at 269, 12 at 98. Even 16 rows give
  // 22, so the result stays positive, and a positive meld_rows is what tells the other routines
  // that the list is open.
  return 326 - 19 * rows;
}

} // namespace

int bela_find_sequences(GameState& game, int weights, int suit4, int side1, int count,
                        BelaSeqMode mode, int mark_run) {
  const int suit = suit4 - 4;
  if (!in(suit, 0, 3)) return 0;
  const bool trump = suit == game.trump_suit;
  bool held[8];
  // The trump suit keeps its cards in another order, so each natural position is translated before
  // the holding is tested. From here on, neighbours in held are neighbours in a run.
  for (int n = 0; n < 8; ++n) held[n] = bt_holds(weights, count, bt_pos_from_natural(n, trump));
  if (mode == BelaSeqMode::Mark) {
    // The run by its top natural position, plus 10 for a run of four.
    const int top = mark_run % 10;
    const int len = mark_run >= 10 ? 4 : 3;
    // Flags already set are kept, so what an earlier announcement revealed is not overwritten.
    for (int n = top - len + 1; n <= top; ++n)
      if (in(n, 0, 7) && held[n] && game.meld_flags[suit] == 0) game.meld_flags[suit] = 1;
    return 0;
  }
  const int side = side1 == 1 ? 0 : 1;
  const int terz_cell = cell_of(0, suit), four_cell = cell_of(1, suit);
  int points = 0, found = 0;
  int first_len = 0;
  for (int n = 0; n < 8;) {
    if (!held[n]) {
      ++n;
      continue;
    }
    int m = n;
    while (m < 8 && held[m]) ++m;
    const int len = m - n, e = m;
    n = m;
    if (len < 3) continue;
    points += len == 3 ? 1 : 3;
    ++found;
    if (found == 1) {
      first_len = len;
      if (len == 3) {
        set_digit(game, terz_cell, side, e - 2);
      } else if (side == 0) {
        // The computer's longer runs are stored as their top four cards: positions 2 to 6 have e =
        // 7 and give code 4, positions 3 to 6. They therefore rank and score as a run of four.
        set_digit(game, four_cell, 0, len == 8 ? 5 : e - 3);
        set_digit(game, terz_cell, 0, 0);
      } else if (len == 4) {
        set_digit(game, four_cell, 1, e - 3);
        set_digit(game, terz_cell, 1, 0);
      } else if (len < 8) {
        // Three lengths share one digit: 1 to 4 for five cards, 5 to 7 for six, 8 and 9 for seven.
        // The whole cell may be overwritten because the computer writes nothing in this group.
        const int code = len == 5 ? e - 4 : len == 6 ? e - 1 : e + 1;
        cell(game, cell_of(2, suit)) = 10 * code;
      } else {
        cell(game, cell_of(3, suit)) = 90;
      }
      continue;
    }
    // A second run in the same suit.
    const int scale = side == 0 ? 1 : 10;
    // Eight positions leave room for a second run only as 3 and 3, 3 and 4, or 4 and 3. The suit
    // then has at most two cards left for the opponent, too few for a run, so these writes may
    // replace both digits.
    if (first_len == 3 && len == 3) {
      const int code = e == 7 ? 7 : (held[0] ? 8 : 9);
      cell(game, terz_cell) = code * scale;
    } else {
      cell(game, four_cell) = (first_len == 4 ? 6 : 7) * scale;
      cell(game, terz_cell) = 0;
    }
  }
  return points;
}

// One entry for four jobs, chosen by mode: 700 handles BELA, -1 opens the declaration, 1 is DROP,
// and other values are a click's y less 7. Row clicks give values well between 1 and 700, so they
// cannot be mistaken for the others. The side argument matters only when opening; an answer goes
// by the leader.
void bela_declare_melds(GameState& game, int side, int mode) {
  if (mode == 700) {
    bela_declare_bela(game, 0, 700);
    bela_declare_bela(game, 1, 700);
    return;
  }
  const bool human_asked = !bela_demo(game);
  if (mode == -1) {
    game.bela_meld_totals[0] = game.bela_meld_totals[1] = 0;
    game.bela_meld_choice = 0;
    game.bela_melds_scored = 0;
    game.bela_meld_owner = 0;
    search_all(game);
    const Best comp = best_of(game, 0);
    ListRow rows[16];
    const int n = list_rows(game, rows);
    if (human_asked && n > 0) {
      // The computer leading announces first; the human then answers from the list.
      game.bela_saved_meld = comp.key > 0 ? comp.key * 10 + comp.suit : -1;
      if (side == 0 && comp.key > 0) {
        announce(game, 0, comp.suit, comp.key, 0, false);
        note_announcement(game, 0, comp.suit, comp.key);
        // Stored as suit + 1, so that suit 0 also counts as announced when the answer comes.
        game.bela_meld_owner = comp.suit + 1;
      }
      game.meld_rows = list_top(n);
      bela_draw_meld_list(game);
      // The cells are left filled on purpose: the answer is worked out from them in a later call.
      return;
    }
    compare_and_score(game, side, Best{});
    clear_cells(game);
    game.bela_saved_meld = -1;
    return;
  }
  // The human's answer from the list: a row (mode >= 3) or DROP (mode 1).
  const int leader = game.leader;
  const bool computer_announced = game.bela_meld_owner > 0;
  const Best comp = best_of(game, 0);
  if (mode == 1) {
    if (comp.key > 0 && !game.bela_melds_scored) {
      if (!computer_announced) {
        announce(game, 0, comp.suit, comp.key, 0, false);
        note_announcement(game, 0, comp.suit, comp.key);
      }
      score_side(game, 0, false);
    }
  } else {
    ListRow rows[16];
    const int n = list_rows(game, rows);
    // Adding 7 restores the click's y. With meld_rows 269 the rows start at 308, so a click at 330
    // gives 22 / 19 = row 1. A result outside the list returns with the list still open.
    const int r = (mode + 7 - (game.meld_rows + 39)) / 19;
    if (!in(r, 0, n - 1)) return;
    const ListRow chosen = rows[r];
    // Must come before scoring, which reads the cells: the chosen suit then counts only for what
    // was declared, while the human's other suits keep their melds and score too if the human
    // wins.
    put_choice(game, chosen.suit, chosen.key);
    game.bela_meld_choice = chosen.key;
    const Best human{chosen.key, chosen.suit};
    // The computer's meld is already on show here, so only the human's reply is compared. In the
    // other case the human announces first and the computer may answer.
    if (leader == 0 && computer_announced) {
      if (human.key > comp.key || (human.key == comp.key && human.suit == game.trump_suit)) {
        announce(game, 1, human.suit, human.key, 1, false);
        note_announcement(game, 1, human.suit, human.key);
        score_side(game, 1, true);
      } else {
        score_side(game, 0, false);
      }
    } else {
      compare_and_score(game, 1, human);
    }
    game.bela_meld_owner = 10;
  }
  game.bela_saved_meld = -1;
  game.meld_rows = 0;
  game.bela_meld_list_on = 0;
  clear_cells(game);
  erase_rect(game, 90, 342, 319, 467);
  // The erased area cuts into the computer's "I RISK", which must be drawn again. The human's lies
  // below it.
  if (game.bela_chooser[0]) bela_draw_risk(game, 0);
}

void bela_draw_meld_list(GameState& game) {
  if (game.meld_rows <= 0) return;
  ListRow rows[16];
  const int n = list_rows(game, rows);
  const int top = game.meld_rows - 6;
  // One row more than there are melds: the last one is DROP.
  for (int r = 0; r <= n; ++r) {
    const int y = top + 19 * r;
    const bool first = r == 0;
    const int band = first ? 14 : 6;
    // The band in its colour, framed at top and bottom.
    game.form->setcolor(band == 14 ? 14 : 6);
    for (int yy = y + 1; yy < y + 19; ++yy) game.form->line_(345, yy, 465, yy);
    game.form->setcolor(first ? 5 : 15);
    game.form->line_(345, y, 465, y);
    game.form->line_(345, y + 19, 465, y + 19);
    if (r == n) {
      draw_text(game, 380, y, "DROP", 7, -1, 2);
      break;
    }
    const int key = rows[r].key;
    draw_small_suit_icon(game, rows[r].suit + 1, 347, y + 2);
    const char* label = in(key, 7, 9)     ? "TWO TERZ"
                        : key == 19       ? "TWO 50"
                        : in(key, 16, 17) ? "50, TERZ"
                                          : nullptr;
    if (label) {
      // Light on the dark rows, and small enough to end inside the band.
      draw_text(game, 378, y + 2, label, first ? 5 : 7, -3, 2);
      continue;
    }
    // One place is enough, because the labels above have already taken every key that stands for
    // two runs.
    Run run[1];
    runs_of(key, run);
    const int cells = run[0].len;
    // The cards share the band right of the icon.
    draw_rank_row(game, 366, 462, y - 2, run[0].top - cells + 1, cells, first ? 1 : 0);
  }
}

// The questions are answered in a fixed order: the seven exchange, then the meld list, then BELA.
// While an exchange is open, clicks elsewhere do nothing.
void bela_phase7_click(GameState& game, int x, int y) {
  const bool asked = !bela_demo(game);
  if (game.seven_exchange != 0) {
    if (in(y, 239, 304) && in(x, 305, 351)) {
      const int t = game.trump_suit;
      const int seven = t * 8 + 1;
      game.bt_talon_list[1] = t * 8;
      for (int k = 0; k < 9; ++k)
        if (game.bt_hand_list1[k] == seven) {
          // The seven and the up-card change places in the two lists. If the hand does not hold
          // the seven, neither list changes.
          game.bt_hand_list1[k] = game.bt_stock_list[18];
          game.bt_stock_list[18] = seven;
        }
      erase_rect(game, 126, 284, 520, 796);
      draw_card(game, 672, 162, game.bt_stock_list[18]);
      bela_draw_talon(game, 9, 3);
      draw_card(game, 600, 130, game.bt_talon_list[0] + 1);
      game.seven_exchange = 0;
      erase_rect(game, 129, 276, 260, 446);
      // The holdings still describe the old hand after the swap. They are cleared and rated again
      // before the hand list is built and drawn, since drawing takes its card count from them.
      bt_clear_row(game, 1);
      bela_rate_hand(game, 2, 9);
      bela_build_hand_list(game, 1, 9);
      bela_draw_hand(game, 1, 9);
      write_prompt(game, 3);
      bela_start_play(game);
    } else if (in(y, 239, 304) && in(x, 352, 399)) {
      game.seven_exchange = 0;
      erase_rect(game, 129, 276, 260, 446);
      bela_start_play(game);
    }
    return;
  }
  if (game.meld_rows > 0 && asked && in(x, 321, 463)) {
    ListRow rows[16];
    const int n = list_rows(game, rows);
    // Click heights run 45 above drawing heights: the first row is drawn at meld_rows - 6 and
    // clicked from meld_rows + 39. With 3 rows the melds take 308 to 364 and DROP starts at 365.
    const int first_row = game.meld_rows + 39, drop_row = first_row + 19 * n;
    if (in(y, first_row, drop_row - 1))
      bela_declare_melds(game, 1, y - 7);
    else if (in(y, drop_row, drop_row + 25))
      bela_declare_melds(game, 0, 1);
    // Zero means that the answer was accepted and the list closed. Announcing may have wiped the
    // computer's lead off the table, so it is laid down again as play begins.
    if (game.meld_rows == 0) {
      game.deal_phase = 8;
      if (game.leader == 0 && game.trick_values[0] != 0)
        draw_card(game, 25, 131, game.bt_hand_list0[9]);
      bela_draw_score(game);
      write_prompt(game, 1);
    }
    return;
  }
  if (game.bela_bela_pending && asked && in(x, 213, 269) && in(y, 323, 377)) {
    bela_declare_melds(game, 1, 700);
    // The points must go past 500: exactly 500 plays on. Past it the deal is scored at once, and
    // phase 1 with the flag set lets the next click move on to phase 2.
    if (game.bela_score_sheet[game.deal_no * 2 + 1] + game.bela_score_sheet[39] > 500) {
      game.trick_no = 0;
      bela_score_deal(game);
      game.deal_phase = 1;
      game.advance_flag = 1;
    }
  }
}
