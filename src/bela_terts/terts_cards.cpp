// Terts card encodings, packed holdings, hand lists and the hand rows on the table.
#include <cstdlib>

#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"

namespace {

const int kRawToTrump[8] = {0, 1, 6, 7, 2, 3, 4, 5};
const int kTrumpToRaw[8] = {0, 1, 4, 5, 6, 7, 2, 3};
const int kNatToPlain[8] = {0, 1, 2, 6, 3, 4, 5, 7};
const int kNatToTrump[8] = {0, 1, 6, 4, 7, 2, 3, 5};
const int kWeight[8] = {1, 2, 10, 20, 100, 200, 0, 0};
const int kCount[8] = {1, 1, 1, 1, 1, 1, 7, 14};

} // namespace

int terts_raw_to_pos(const GameState& game, int suit, int raw) {
  return suit == game.trump_suit ? kRawToTrump[raw & 7] : raw & 7;
}

int terts_pos_to_raw(const GameState& game, int suit, int pos) {
  return suit == game.trump_suit ? kTrumpToRaw[pos & 7] : pos & 7;
}

int terts_nat_to_pos(const GameState& game, int suit, int nat) {
  return suit == game.trump_suit ? kNatToTrump[nat & 7] : kNatToPlain[nat & 7];
}

int terts_card_id(const GameState& game, int suit, int pos) {
  return (suit & 3) * 8 + terts_pos_to_raw(game, suit, pos) + 1;
}

bool terts_pos_held(int low, int count, int pos) {
  switch (pos) {
  case 0:
    return low % 2 == 1;
  case 1:
    return (low % 10) / 2 > 0;
  case 2:
    return (low % 20) / 10 > 0;
  case 3:
    return (low % 100) / 20 > 0;
  case 4:
    return (low % 200) / 100 > 0;
  case 5:
    return low / 200 > 0;
  case 6:
    return (count % 14) / 7 > 0;
  case 7:
    return count / 14 > 0;
  default:
    return false;
  }
}

int terts_suit_cards(int count) {
  return count / 14 + (count % 14) / 7 + count % 7;
}

int terts_card_points(int value) {
  static const int kPoints[17] = {0, 0, 0, 0, 1, 2, 3, 10, 11, 0, 0, 2, 3, 10, 11, 13, 20};
  const int v = std::abs(value);
  return v <= 16 ? kPoints[v] : 0;
}

int terts_hand_size(const GameState& game) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += terts_suit_cards(game.suit_codes[1][4 + s]);
  return n;
}

void terts_pack_hand(GameState& game, int side1, int count) {
  const int row = side1 == 1 ? 0 : 1;
  const int* list = row == 0 ? game.hand_list0 : game.hand_list1;
  for (int i = 0; i < 8; ++i) game.suit_codes[row][i] = 0;
  for (int i = 0; i < count && i < 9; ++i) {
    const int id = list[i];
    if (id < 1 || id > 32) continue;
    const int suit = (id - 1) / 8, p = terts_raw_to_pos(game, suit, (id - 1) % 8);
    game.suit_codes[row][suit] += kWeight[p];
    game.suit_codes[row][4 + suit] += kCount[p];
  }
  for (int s = 0; s < 4; ++s)
    terts_find_melds(game, game.suit_codes[row][s], game.suit_codes[row][4 + s], s + 4, side1);
}

void terts_build_hand_list(GameState& game, int side, int n) {
  int found[9];
  int k = 0;
  const int row = side == 0 ? 0 : 1;
  for (int s = 0; s < 4; ++s) {
    const int low = game.suit_codes[row][s], count = game.suit_codes[row][4 + s];
    for (int p = 7; p >= 0; --p)
      if (terts_pos_held(low, count, p) && k < 9) found[k++] = terts_card_id(game, s, p);
  }
  int* list = side == 0 ? game.hand_list0 : game.hand_list1;
  for (int i = 0; i < 9; ++i) list[i] = i < n ? (i < k ? found[i] : 1) : 0;
}

int terts_remove_card(GameState& game, int pos, int side, int suit) {
  const int row = side == 0 ? 0 : 1;
  game.suit_codes[row][4 + suit] -= kCount[pos];
  game.played_counts[suit] += kCount[pos];
  game.suit_codes[row][suit] -= kWeight[pos];
  game.played_weights[suit] += kWeight[pos];
  return pos;
}

void terts_play_card(GameState& game, int side, int suit, int pos) {
  int* list = side == 0 ? game.hand_list0 : game.hand_list1;
  const int id = terts_card_id(game, suit, pos);
  list[9] = id;
  for (int i = 0; i < 9; ++i)
    if (list[i] == id) {
      for (int j = i; j < 8; ++j) list[j] = list[j + 1];
      list[8] = 0;
      break;
    }
  if (game.trick_no < 7) {
    terts_draw_hand(game, side, 8);
    // Re-packed after the draw; the removal has already moved the card to the tallies.
  }
}

void terts_draw_hand(GameState& game, int side, int n) {
  if (side == 1)
    erase_rect(game, 369, 471, 0, 294);
  else
    erase_rect(game, 1, 121, 0, 288);
  const int* list = side == 0 ? game.hand_list0 : game.hand_list1;
  const bool face_up = side == 1 || game.play_mode >= MODE_TEST;
  if (n < 1) n = 1;
  for (int k = 0; k < n && k < 9; ++k) {
    const int id = list[k];
    if (id < 1 || id > 32) continue;
    const int suit = (id - 1) / 8;
    if (side == 1)
      draw_card(game, (k * 22) % (n * 22) + 12 * suit + 11, 370, id);
    else if (face_up)
      draw_card(game, (k * 21) % (n * 21) + 12 * suit + 11, 1, id);
    else
      draw_card(game, (k * 22) % (n * 22) + 11, 1, 0);
  }
  if (side == 1)
    draw_text(game, 335, 404, game.seat_name, 7, -3, 2);
  else
    draw_text(game, 337, 20, game.opponent_name, 7, -3, 2);
}

void terts_analyse_suits(GameState& game, int side) {
  const int row = side == 0 ? 0 : 1;
  for (int s = 0; s < 4; ++s) {
    const int c = game.suit_codes[row][4 + s], w = game.suit_codes[row][s];
    const int u = 27 - c - game.played_counts[s], v = 333 - w - game.played_weights[s];
    game.suit_analysis[s] = terts_suit_cards(c);
    game.suit_analysis[4 + s] = terts_suit_cards(u);
    int h = 0, l = 8;
    if (c / 14 > 0) {
      h = 8;
      l = 4;
    } else if (u / 14 > 0) {
      h = -8;
      l = 4;
    }
    for (int p = 6; p >= 0; --p) {
      if (terts_pos_held(w, c, p)) {
        h += l;
        l /= 2;
      }
      if (terts_pos_held(v, u, p)) {
        h -= l;
        l /= 2;
      }
    }
    game.suit_analysis[8 + s] = h;
  }
}
