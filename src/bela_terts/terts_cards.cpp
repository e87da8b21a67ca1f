// Terts card encodings, packed holdings, hand lists and the hand rows on the table.
#include "bela_terts/bt_analysis.h"
#include "bela_terts/bt_cards.h"
#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"

int terts_raw_to_pos(const GameState& game, int suit, int raw) {
  return bt_pos_from_raw(raw & 7, suit == game.trump_suit);
}

int terts_pos_to_raw(const GameState& game, int suit, int pos) {
  return bt_raw_from_pos(pos & 7, suit == game.trump_suit);
}

int terts_nat_to_pos(const GameState& game, int suit, int nat) {
  return bt_pos_from_natural(nat & 7, suit == game.trump_suit);
}

int terts_card_id(const GameState& game, int suit, int pos) {
  return bt_card_id(game, suit & 3, pos & 7);
}

bool terts_pos_held(int low, int count, int pos) {
  return bt_holds(low, count, pos);
}

int terts_suit_cards(int count) {
  return bt_cards_in(count);
}

void terts_pack_hand(GameState& game, int side1, int count) {
  const int row = side1 == 1 ? 0 : 1;
  bt_clear_row(game, row);
  bt_pack_hand(game, row, count < 9 ? count : 9);
  for (int s = 0; s < 4; ++s)
    terts_find_melds(game, game.suit_codes[row][s], game.suit_codes[row][4 + s], s + 4, side1);
}

void terts_list_hand(GameState& game, int side, int n) {
  terts_build_hand_list(game, side, n);
  int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
  for (int i = n < 0 ? 0 : n; i < 9; ++i) list[i] = 0;
}

void terts_play_card(GameState& game, int side, int suit, int pos) {
  bt_move_to_table(game, side, suit, pos);
  // Once the stock is gone the hand shrinks: it is drawn with the cards it still holds, as a
  // repaint draws it, so that no card stays shown that has left it.
  int held = 0;
  for (int s = 0; s < 4; ++s) held += terts_suit_cards(game.suit_codes[side][4 + s]);
  terts_draw_hand(game, side, held);
}

void terts_draw_hand(GameState& game, int side, int n) {
  if (side == 1)
    erase_rect(game, 369, 471, 0, 294);
  else
    erase_rect(game, 1, 121, 0, 288);
  const int* list = side == 0 ? game.bt_hand_list0 : game.bt_hand_list1;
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
  terts_draw_name(game, side);
}

void terts_draw_name(GameState& game, int side) {
  // Written again over itself the name's edges would thicken: its strip is laid bare first.
  if (side == 1) {
    erase_rect(game, 399, 419, 330, 412);
    draw_text(game, 335, 404, game.seat_name, kTextOnFelt, -3, 2);
  } else {
    erase_rect(game, 15, 42, 330, 412);
    draw_text(game, 337, 20, game.opponent_name, kTextOnFelt, -3, 2);
  }
}
