/*
 * Converts between card ids, positions and packed holdings, and keeps hands, hand lists and played
 * cards in step for Bela and Terts. A position is a card's strength within its suit, and it
 * depends on whether that suit is trump; the packed codes store positions, so they are valid just
 * for the trump suit they were packed under. Cards enter a holding through bt_pack_hand and move
 * to the played tallies through remove_card, while bt_move_to_table updates the separate list of
 * ids. The rest values cards in a trick and draws suit icons and rank labels.
 */
#include "bela_terts/bt_cards.h"

#include "platform/canvas.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/game_table.h"

namespace {

// Raw position of each trump position, and back.
constexpr int kTrumpToRaw[8] = {0, 1, 4, 5, 6, 7, 2, 3};
// Must stay the exact inverse of kTrumpToRaw: raw 3, the jack, becomes trump position 7, and
// kTrumpToRaw[7] is 3.
constexpr int kRawToTrump[8] = {0, 1, 6, 7, 2, 3, 4, 5};
// Natural position of each plain and each trump position.
constexpr int kPlainToNatural[8] = {0, 1, 2, 4, 5, 6, 3, 7};
// Equals kPlainToNatural[kTrumpToRaw[p]] for each p, so a change to one table has to be carried
// into the others.
constexpr int kTrumpToNatural[8] = {0, 1, 5, 6, 3, 7, 2, 4};

bool in_range(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Card points of the eight positions, plain then trump.
constexpr int kBelaPlain[8] = {0, 0, 0, 2, 3, 4, 10, 11};
// A whole suit adds up to 30 plain and 62 as trump in Bela, against 27 and 59 in Terts.
constexpr int kBelaTrump[8] = {0, 0, 3, 4, 10, 11, 14, 20};
constexpr int kTertsPlain[8] = {0, 0, 0, 1, 2, 3, 10, 11};
constexpr int kTertsTrump[8] = {0, 0, 2, 3, 10, 11, 13, 20};

// Takes the values bt_trick_value makes. The sign is dropped because a discard still carries its
// points: -8, a plain ace thrown off, is worth 11. An empty place, 0, is worth nothing.
int points_of(int value, const int* plain, const int* trump) {
  const int v = value < 0 ? -value : value;
  if (in_range(v, 1, 8)) return plain[v - 1];
  if (in_range(v, 9, 16)) return trump[v - 9];
  return 0;
}

// Moves the card from the hand's codes to the played codes, so their sum stays the same for
// bt_analyse_suits. The return value is pos even when nothing was moved, so it does not tell the
// caller whether the card was held.
int remove_card(GameState& game, int pos, int side, int suit) {
  if (!in_range(pos, 0, 7) || !in_range(suit, 0, 3) || !in_range(side, 0, 1)) return pos;
  int& w = game.suit_codes[side][suit];
  int& c = game.suit_codes[side][4 + suit];
  // Subtracting a card that is not there would spoil the code for the other cards of the suit;
  // this also makes a second call for the same card harmless.
  if (!bt_holds(w, c, pos)) return pos;
  bt_sub_pos(w, c, pos);
  bt_add_pos(game.bt_played_weights[suit], game.bt_played_counts[suit], pos);
  return pos;
}

// Lists suits 0 to 3, each from its highest position down. Entries past the last card keep their
// old contents, so a caller that needs them empty clears the list first, as bela_apply_values
// does.
void build_list(GameState& game, int* list, int side, int n) {
  if (!in_range(side, 0, 1)) return;
  int k = 0;
  for (int suit = 0; suit < 4 && k < n && k < 9; ++suit) {
    const int w = game.suit_codes[side][suit], c = game.suit_codes[side][4 + suit];
    for (int p = 7; p >= 0 && k < n && k < 9; --p)
      if (bt_holds(w, c, p)) list[k++] = bt_card_id(game, suit, p);
  }
}

} // namespace

int bt_pos_from_raw(int r, bool trump) {
  if (!in_range(r, 0, 7)) return -1;
  return trump ? kRawToTrump[r] : r;
}
int bt_raw_from_pos(int p, bool trump) {
  if (!in_range(p, 0, 7)) return -1;
  return trump ? kTrumpToRaw[p] : p;
}
// The tables run from position to natural order, so the way back is a search: natural 4, the jack,
// gives position 7 in trumps and 3 elsewhere.
int bt_pos_from_natural(int n, bool trump) {
  if (!in_range(n, 0, 7)) return -1;
  for (int p = 0; p < 8; ++p)
    if ((trump ? kTrumpToNatural : kPlainToNatural)[p] == n) return p;
  return -1;
}
int bt_natural_from_pos(int p, bool trump) {
  if (!in_range(p, 0, 7)) return -1;
  return trump ? kTrumpToNatural[p] : kPlainToNatural[p];
}

// Each modulus strips the heavier weights, and the lighter ones together are too small to reach
// the divisor. For w = 311: 311 % 20 = 11 shows position 2, 311 % 100 = 11 rules out position 3,
// and 311 % 200 = 111 shows position 4. The two tops are read from the count code, where at most
// six low cards stay below 7.
bool bt_holds(int w, int c, int p) {
  switch (p) {
  case 0:
    return w % 2 != 0;
  case 1:
    return (w % 10) / 2 > 0;
  case 2:
    return (w % 20) / 10 > 0;
  case 3:
    return (w % 100) / 20 > 0;
  case 4:
    return (w % 200) / 100 > 0;
  case 5:
    return w / 200 > 0;
  case 6:
    return (c % 14) / 7 > 0;
  case 7:
    return c / 14 > 0;
  default:
    return false;
  }
}

// The caller must know the card is absent: adding position 0 twice makes the weights 2, which
// reads as position 1.
void bt_add_pos(int& w, int& c, int p) {
  if (!in_range(p, 0, 7)) return;
  if (p < 6) w += kBtWeights[p];
  c += kBtCountAdd[p];
}
void bt_sub_pos(int& w, int& c, int p) {
  if (!in_range(p, 0, 7)) return;
  if (p < 6) w -= kBtWeights[p];
  c -= kBtCountAdd[p];
}

// The same id changes position with the trump suit: raw 3 is position 3 in a plain suit and 7 in
// trumps. Holdings packed before trump_suit changes must therefore be packed again.
int bt_card_pos(const GameState& game, int id) {
  if (!bt_valid_card(id)) return -1;
  return bt_pos_from_raw(bt_card_raw(id), bt_card_suit(id) == game.trump_suit);
}
// Gives 0, which stands for no card, when the suit or position is out of range.
int bt_card_id(const GameState& game, int suit, int p) {
  const int r = bt_raw_from_pos(p, suit == game.trump_suit);
  if (r < 0 || !in_range(suit, 0, 3)) return 0;
  return game.bt_card_ids[suit * 8 + r];
}

int* bt_hand_list(GameState& game, int side) {
  return side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
}
const int* bt_hand_list(const GameState& game, int side) {
  return side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
}

// Adds to what the row already holds, so the row has to be cleared with bt_clear_row first or
// cards count twice. Empty entries are skipped.
void bt_pack_hand(GameState& game, int side, int n) {
  const int* list = bt_hand_list(game, side);
  for (int k = 0; k < n && k < 14; ++k) {
    const int id = list[k];
    if (!bt_valid_card(id)) continue;
    const int suit = bt_card_suit(id);
    bt_add_pos(game.suit_codes[side][suit], game.suit_codes[side][4 + suit], bt_card_pos(game, id));
  }
}

void bt_clear_row(GameState& game, int side) {
  for (int& v : game.suit_codes[side]) v = 0;
}

// Row 2 of the holdings is not touched: in Bela it holds the meld cells, and the human's run
// codes there would read as cards of the suit (a run of five's code 30 as a held ace).
int bela_remove_card(GameState& game, int pos, int side, int suit) {
  return remove_card(game, pos, side, suit);
}
int terts_remove_card(GameState& game, int pos, int side, int suit) {
  return remove_card(game, pos, side, suit);
}

void bela_build_hand_list(GameState& game, int side, int n) {
  build_list(game, bt_hand_list(game, side), side == 0 ? 0 : 1, n);
}
void terts_build_hand_list(GameState& game, int side, int n) {
  if (side == 0) build_list(game, game.bt_hand_list0, 0, n);
  if (side == 1) build_list(game, game.bt_hand_list1, 1, n);
}

// Closes the gap in the first nine entries and puts the card in entry 9, its place on the table.
// The packed holding is left alone; bela_remove_card or terts_remove_card takes the card out
// there.
int bt_move_to_table(GameState& game, int side, int suit, int pos) {
  const int id = bt_card_id(game, suit, pos);
  int* list = bt_hand_list(game, side);
  for (int k = 0; k < 9; ++k) {
    if (list[k] != id || id == 0) continue;
    for (int j = k; j < 8; ++j) list[j] = list[j + 1];
    list[8] = 0;
    list[9] = id;
    return id;
  }
  return 0;
}

// Makes values comparable: trumps give 9 to 16, the led suit 1 to 8 and discards -1 to -8, so the
// lowest trump (9) beats the led ace (8). Trump is tested first because it may also be the led
// suit. led_suit must be set before the call.
int bt_trick_value(const GameState& game, int suit, int pos) {
  if (suit == game.trump_suit) return pos + 9;
  if (suit == game.led_suit) return pos + 1;
  return -(pos + 1);
}

int bela_card_points(int value) {
  return points_of(value, kBelaPlain, kBelaTrump);
}
int terts_card_points(int value) {
  return points_of(value, kTertsPlain, kTertsTrump);
}

void draw_suit_icon(GameState& game, int suit1, int x, int y) {
  draw_picture(game, 100 + suit1, x, y, 0);
}
void draw_small_suit_icon(GameState& game, int suit1, int x, int y) {
  draw_picture(game, 120 + suit1, x, y, 0);
}

namespace {
// Indexed by natural position, with the 10 between 9 and J, and so is the `first` argument of
// draw_rank_row.
const char* const kRankLabels[8] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
}

void draw_rank_row(GameState& game, int x1, int x2, int y, int first, int count, int highlight) {
  if (count <= 0 || !game.form || !in_range(first, 0, 8 - count)) return;
  // Multiplying before dividing keeps rounding from piling up along the row. With x1 = 0, x2 = 100
  // and 8 cells the edges are 0, 13, 26 and so on to 101, one past x2.
  auto cell = [&](int k) { return x1 + k * (x2 - x1) / count + (k > 0 ? 1 : 0); };
  // Size steps -1 (19 pixels) down to -7 (11 pixels), Times New Roman as draw_text sets it:
  // the largest in which every label and a space beside it fill no more than its cell.
  plat::Canvas& canvas = game.form->canvas();
  canvas.set_font_face("Times New Roman");
  int step = -1;
  // Step -7 is not measured: it is the fallback when no larger size fits.
  for (; step > -7; --step) {
    canvas.set_font_points(15 + step);
    const int space = canvas.text_width(" ");
    bool fits = true;
    for (int k = 0; k < count && fits; ++k)
      fits = canvas.text_width(kRankLabels[first + k]) + space <= cell(k + 1) - cell(k);
    if (fits) break;
  }
  // A smaller label keeps its middle where the full-size one has it.
  auto pixels = [](int s) { return ((15 + s) * 96 + 36) / 72; };
  const int drop = (pixels(-1) - pixels(step)) / 2;
  // draw_text moves every text of the game by the game's offset; the middle is the cell's.
  const GameEntry* entry = game_info(game.game_id);
  // Taken off again below because draw_text adds it; with Bela's offset of 3, the labels would
  // otherwise sit 3 pixels right of centre.
  const int dx = entry ? entry->text_dx : 0;
  for (int k = 0; k < count; ++k) {
    // Set for each label, so that the width does not depend on the size the previous draw_text
    // left behind.
    canvas.set_font_points(15 + step);
    const int width = canvas.text_width(kRankLabels[first + k]);
    const int x = cell(k) + (cell(k + 1) - cell(k) - width) / 2 - dx;
    draw_text(game, x, y + 2 + drop, kRankLabels[first + k], highlight ? 5 : 7, step, 2);
  }
}
