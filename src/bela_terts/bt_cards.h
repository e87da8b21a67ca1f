// Cards of Bela and Terts: ids, the plain and trump rank orders, packed suit holdings, hand
// lists, trick values and card points. Side 0 is the computer, side 1 the human.
#pragma once

struct GameState;

// Raw rank position r of an id: 7, 8, 9, J, Q, K, 10, A. Natural order n: 7, 8, 9, 10, J, Q,
// K, A. Holding position p grows with trick strength: plain 7, 8, 9, J, Q, K, 10, A; trump 7,
// 8, Q, K, 10, A, 9, J.
inline constexpr int kBtWeights[6] = {1, 2, 10, 20, 100, 200};
inline constexpr int kBtCountAdd[8] = {1, 1, 1, 1, 1, 1, 7, 14};

inline int bt_card_suit(int id) {
  return (id - 1) / 8;
}
inline int bt_card_raw(int id) {
  return (id - 1) % 8;
}
inline bool bt_valid_card(int id) {
  return id >= 1 && id <= 32;
}

int bt_pos_from_raw(int r, bool trump);
int bt_raw_from_pos(int p, bool trump);
int bt_pos_from_natural(int n, bool trump);
int bt_natural_from_pos(int p, bool trump);

// Whether a packed holding (weights, count code) holds position p; false outside 0..7.
bool bt_holds(int weights, int count, int p);
// Number of cards of a count code.
inline int bt_cards_in(int count) {
  return count / 14 + (count % 14) / 7 + count % 7;
}
void bt_add_pos(int& weights, int& count, int p);
void bt_sub_pos(int& weights, int& count, int p);

// The position of a card in its suit, trump order when the suit is `trump_suit`.
int bt_card_pos(const GameState& game, int id);
// The id of position p of a suit, by the current trump.
int bt_card_id(const GameState& game, int suit, int p);

int* bt_hand_list(GameState& game, int side);
const int* bt_hand_list(const GameState& game, int side);

// Adds the first n cards of a side's hand list to its row of suit_codes (the caller clears
// the row), with trump_suit in trump order.
void bt_pack_hand(GameState& game, int side, int n);
// Clears a side's row of suit_codes.
void bt_clear_row(GameState& game, int side);

// Takes the card at position `pos` of `suit` out of the side's holding and adds it to the
// played tallies. Returns pos.
int bela_remove_card(GameState& game, int pos, int side, int suit);
int terts_remove_card(GameState& game, int pos, int side, int suit);

// Rebuilds the side's hand list from its holdings: suits in order, each from its strongest
// card down; the first n cards of that order. Side 0 writes hand list 0, any other side 1.
void bela_build_hand_list(GameState& game, int side, int n);
// As above, writing hand list 1 only for side 1.
void terts_build_hand_list(GameState& game, int side, int n);

// Puts the side's card of (suit, pos) into element 9 of its hand list and closes the gap in
// elements 0..8. The holding is updated separately. Returns the id, or 0 when the hand list
// does not hold the card.
int bt_move_to_table(GameState& game, int side, int suit, int pos);

// Trick value of a card of (suit, pos) given led_suit and trump_suit: the led plain suit
// pos + 1, trump pos + 9, anything else -(pos + 1).
int bt_trick_value(const GameState& game, int suit, int pos);
// Card points of a trick value (by its absolute value).
int bela_card_points(int value);
int terts_card_points(int value);

// Suit icon picture 100 + suit1 (1 spades .. 4 hearts).
void draw_suit_icon(GameState& game, int suit1, int x, int y);
// The 16-pixel suit icon (picture 120 + suit1) that fits a meld list's 19-pixel row.
void draw_small_suit_icon(GameState& game, int suit1, int x, int y);
// The labels "7" .. "A" of count cards from natural position first, for a meld row whose top
// is y, each centred in its share of [x1, x2) (a share after the first starts a pixel in, clear
// of a dividing line), all in the largest size, down to the smallest readable one, in which
// every label fits its share with a space to spare.
void draw_rank_row(GameState& game, int x1, int x2, int y, int first, int count, int highlight);
