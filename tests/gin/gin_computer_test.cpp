// The computer's draw, discard and knock choices.
#include "gin_test_util.h"

using namespace gintest;

namespace {

class GinComputer : public GinTable {
protected:
  // The computer plays its turn with the given hand, pile top and stock top.
  void play(const std::string& hand, const std::string& pile, const std::string& stock) {
    fixed_hand(hand, "2h 4h 6h 8h Th Qh 2c 4c 6c 8c", pile, stock);
    gin_computer_turn(g);
    ASSERT_EQ(gin_check_cards(g), "");
  }
  bool holds(const std::string& c) { return slot_of(g.seat_cards[0], 10, card(c)) >= 0; }
  int discarded() { return gin_pile_top(g); }
};

TEST_F(GinComputer, Choices) {
  struct Case {
    const char* hand;
    const char* pile;
    const char* stock;
    const char* taken;     // the card that joins the hand
    const char* discarded; // the card left on top of the pile
    bool knocks;
  };
  const Case cases[] = {
      // Knock chance: the king completes a set; the highest unmatched card (Qd) goes and the
      // computer knocks with the jack left.
      {"As 2s 3s 5c 5d 5h Ks Kc Qd Jh", "Kd", "9s", "Kd", "Qd", true},
      // Equal keep values (a paired king, a ten with a neighbour in sequence): the sequence
      // card goes, the highest of them first; the pile top that helps nothing is left.
      {"As 2s 3s 7c 7d 7h Kd Kh 9c Tc", "6s", "4s", "4s", "Tc", false},
      // An unmatched high card (Jc) makes a low pile top worth taking; the king goes.
      {"As 2s 3s 7c 7d 7h 9d 9h Jc Ks", "4d", "5s", "4d", "Ks", false},
  };
  for (const auto& c : cases) {
    play(c.hand, c.pile, c.stock);
    EXPECT_TRUE(holds(c.taken)) << c.hand;
    EXPECT_EQ(name(discarded()), c.discarded) << c.hand;
    EXPECT_EQ(g.gin_phase == 5, c.knocks) << c.hand;
    for (int i = 0; i < 10; ++i) EXPECT_GE(gin_slot_code(g.seat_cards[0][i]), 0);
    EXPECT_LT(gin_slot_code(g.seat_cards[0][10]), 0);
  }
}

TEST_F(GinComputer, NeverTakesThePileTopToThrowItAway) {
  // Qs pairs the queen (marks rise), but every other card is worth more: it would be the
  // discard, so the computer draws from the stock instead.
  play("As 2s 3s 4s 7c 7d 7h 9d 9h Qd", "Qs", "Kc");
  EXPECT_FALSE(holds("Qs"));
  EXPECT_TRUE(holds("Qd"));
  EXPECT_EQ(name(discarded()), "Kc");
}

TEST_F(GinComputer, FirstUpCard) {
  // The human decides first: the computer only opens the offer.
  fixed_hand("As 2s 3s 7c 7d 7h 9d 9h Jc Ks", "2h 4h 6h 8h Th Qh 2c 4c 6c 8c", "5d", "5s");
  g.gin_draw_count = 0;
  g.gin_phase = 0;
  g.gin_first_player = 1;
  g.board_cards[0] = g.card_slots[0];
  gin_computer_turn(g);
  EXPECT_EQ(g.gin_upcard_offer, 1);
  EXPECT_EQ(g.gin_phase, 0);

  // The computer decides first and declines a useless up-card: the human is offered it.
  g.gin_upcard_offer = 0;
  g.gin_first_player = 0;
  gin_computer_turn(g);
  EXPECT_EQ(g.gin_upcard_offer, 1);
  EXPECT_EQ(g.gin_draw_count, 0);
  EXPECT_EQ(gin_check_cards(g), "");

  // The human passes: the computer plays on with the up-card as an ordinary pile top.
  click_pass();
  EXPECT_EQ(g.gin_phase, 2);
  EXPECT_EQ(g.gin_upcard_offer, 0);
  EXPECT_EQ(g.gin_draw_count, 2); // the pass counts the up-card, the stock draw one more
  EXPECT_EQ(gin_check_cards(g), "");
}

} // namespace
