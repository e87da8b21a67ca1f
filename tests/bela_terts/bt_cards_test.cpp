// The shared card state of Bela and Terts: rank orders, packed holdings, hand lists, trick
// values and card points.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "bela_terts/bt_cards.h"
#include "state/game_state.h"

namespace {

// Id of a card by suit and raw rank letter: 7 8 9 J Q K T A.
int id_of(int suit, char rank) {
  const std::string raws = "789JQKTA";
  return suit * 8 + static_cast<int>(raws.find(rank)) + 1;
}

struct Fixture : ::testing::Test {
  std::unique_ptr<GameState> owned = std::make_unique<GameState>();
  GameState& g = *owned;
  void hand(int side, std::initializer_list<int> ids) {
    int* list = bt_hand_list(g, side);
    int k = 0;
    for (int id : ids) list[k++] = id;
    bt_clear_row(g, side);
    bt_pack_hand(g, side, k);
  }
};

TEST(BtOrders, RemapsAgreeBothWays) {
  // Raw 7 8 9 J Q K T A: plain positions are raw; trump puts 9 and J on top.
  const int trump_of_raw[8] = {0, 1, 6, 7, 2, 3, 4, 5};
  const int plain_of_natural[8] = {0, 1, 2, 6, 3, 4, 5, 7};
  const int trump_of_natural[8] = {0, 1, 6, 4, 7, 2, 3, 5};
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(bt_pos_from_raw(r, false), r);
    EXPECT_EQ(bt_pos_from_raw(r, true), trump_of_raw[r]);
    EXPECT_EQ(bt_raw_from_pos(bt_pos_from_raw(r, true), true), r);
    EXPECT_EQ(bt_pos_from_natural(r, false), plain_of_natural[r]);
    EXPECT_EQ(bt_pos_from_natural(r, true), trump_of_natural[r]);
    EXPECT_EQ(bt_natural_from_pos(bt_pos_from_natural(r, true), true), r);
  }
  EXPECT_EQ(bt_pos_from_raw(8, true), -1);
  EXPECT_FALSE(bt_holds(333, 27, 8));
}

TEST_F(Fixture, PackingPlainAndTrump) {
  g.trump_suit = 3;
  hand(1, {id_of(0, '7'), id_of(0, 'J'), id_of(0, 'T'), id_of(0, 'A')});
  EXPECT_EQ(g.suit_codes[1][0], 21);
  EXPECT_EQ(g.suit_codes[1][4], 23);
  g.trump_suit = 0;
  hand(1, {id_of(0, '7'), id_of(0, 'J'), id_of(0, 'T'), id_of(0, 'A')});
  EXPECT_EQ(g.suit_codes[1][0], 301);
  EXPECT_EQ(g.suit_codes[1][4], 17);
  // King and queen of trump with the eight hold the pair; king with 8 and 7 do not.
  hand(0, {id_of(0, 'K'), id_of(0, 'Q'), id_of(0, '8')});
  EXPECT_EQ(g.suit_codes[0][0], 32);
  EXPECT_GE(g.suit_codes[0][0] % 100, 30);
  hand(0, {id_of(0, 'K'), id_of(0, '7'), id_of(0, '8')});
  EXPECT_LT(g.suit_codes[0][0] % 100, 30);
}

TEST_F(Fixture, RemovingCardsMovesThemToThePlayedTallies) {
  g.trump_suit = 2;
  hand(0, {id_of(2, 'J'), id_of(2, '7'), id_of(1, 'Q')});
  // Row 2 holds the meld cells: a card leaving a hand never changes them, even where a cell's
  // code reads like a holding of that card.
  bt_add_pos(g.suit_codes[2][1], g.suit_codes[2][5], 4);
  EXPECT_EQ(bela_remove_card(g, 7, 0, 2), 7);
  EXPECT_EQ(g.suit_codes[0][6], 1);
  EXPECT_EQ(g.bt_played_counts[2], 14);
  EXPECT_EQ(g.bt_played_weights[2], 0);
  bela_remove_card(g, 4, 0, 1);
  EXPECT_EQ(g.suit_codes[2][1], 100);
  EXPECT_EQ(g.suit_codes[2][5], 1);
  EXPECT_EQ(g.bt_played_weights[1], 100);
  // A card the side does not hold changes nothing.
  bela_remove_card(g, 4, 0, 1);
  EXPECT_EQ(g.bt_played_counts[1], 1);
  EXPECT_EQ(g.suit_codes[0][5], 0);
}

TEST_F(Fixture, HandListsRebuildStrongestFirst) {
  g.trump_suit = 3;
  hand(1, {id_of(3, '7'), id_of(3, '8'), id_of(3, '9'), id_of(3, 'J'), id_of(3, 'Q'), id_of(3, 'K'),
           id_of(3, 'T'), id_of(3, 'A'), id_of(0, 'A')});
  bela_build_hand_list(g, 1, 9);
  const int want[9] = {id_of(0, 'A'), id_of(3, 'J'), id_of(3, '9'), id_of(3, 'A'), id_of(3, 'T'),
                       id_of(3, 'K'), id_of(3, 'Q'), id_of(3, '8'), id_of(3, '7')};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(g.bt_hand_list1[k], want[k]) << k;
  g.trump_suit = 0;
  bt_clear_row(g, 1);
  bt_pack_hand(g, 1, 9);
  bela_build_hand_list(g, 1, 9);
  EXPECT_EQ(g.bt_hand_list1[1], id_of(3, 'A'));
  EXPECT_EQ(g.bt_hand_list1[2], id_of(3, 'T'));
  EXPECT_EQ(g.bt_hand_list1[3], id_of(3, 'K'));
  EXPECT_EQ(g.bt_hand_list1[8], id_of(3, '7'));

  // A card put on the table leaves the list and the rest close up.
  EXPECT_EQ(bt_move_to_table(g, 1, 3, 6), id_of(3, 'T'));
  EXPECT_EQ(g.bt_hand_list1[9], id_of(3, 'T'));
  EXPECT_EQ(g.bt_hand_list1[2], id_of(3, 'K'));
  EXPECT_EQ(g.bt_hand_list1[8], 0);
  EXPECT_EQ(bt_move_to_table(g, 1, 3, 6), 0);
}

TEST_F(Fixture, TrickValuesAndPoints) {
  g.trump_suit = 1;
  g.led_suit = 1;
  // A trump led and a plain answer: the answer is negative, the leader wins.
  EXPECT_EQ(bt_trick_value(g, 1, 0), 9);
  EXPECT_EQ(bt_trick_value(g, 2, 7), -8);
  g.led_suit = 2;
  EXPECT_EQ(bt_trick_value(g, 2, 7), 8);

  // All cards of a deal: Bela 152 and Terts 140 card points.
  int bela = 0, terts = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (int p = 0; p < 8; ++p) {
      const int v = bt_trick_value(g, suit, p);
      bela += bela_card_points(v);
      terts += terts_card_points(v);
    }
  EXPECT_EQ(bela + 10, 162);
  EXPECT_EQ(terts, 140);
  EXPECT_EQ(bela_card_points(16), 20);
  EXPECT_EQ(bela_card_points(15), 14);
  EXPECT_EQ(terts_card_points(15), 13);
  EXPECT_EQ(bela_card_points(0), 0);
  EXPECT_EQ(bela_card_points(17), 0);
}

} // namespace
