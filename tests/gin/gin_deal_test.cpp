// The deal, the stock turnover, the first up-card and the click areas.
#include <algorithm>

#include "gin_test_util.h"
#include "table/draw.h"

using namespace gintest;

namespace {

using GinDeal = GinTable;

TEST_F(GinDeal, DealsTheWholePackOnce) {
  for (long seed : {1L, 2L, 3L, 99L}) {
    start(seed, 1); // the human decides first, so the up-card is still on the pile
    EXPECT_EQ(gin_check_cards(g), "") << seed;
    EXPECT_EQ(g.gin_draw_count, 0);
    EXPECT_EQ(g.gin_phase, 0);
    EXPECT_EQ(g.gin_upcard_offer, 1);
    EXPECT_EQ(g.card_slots[0], g.board_cards[0]);
    for (int i = 0; i + 1 < 10; ++i) EXPECT_GE(g.human_cards[i].rank, g.human_cards[i + 1].rank);
  }
}

TEST_F(GinDeal, StockTurnsOverAfterTheThirtiethDraw) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  // Thirty cards have gone from the stock to the pile.
  for (int i = 1; i < 30; ++i) g.card_slots[i] = g.board_cards[i];
  g.gin_draw_count = 30;
  ASSERT_EQ(gin_check_cards(g), "");
  const SuitRank first_on_pile = g.card_slots[0];
  const SuitRank last = g.board_cards[30];
  g.card_slots[30] = last; // the thirtieth card drawn is thrown at once
  gin_count_draw(g);
  EXPECT_EQ(g.gin_draw_count, 1);
  EXPECT_EQ(g.board_cards[1], first_on_pile);
  EXPECT_EQ(g.card_slots[0], last);
  EXPECT_EQ(gin_check_cards(g), "");
}

// The stock shows a card back for every card that can still be drawn, the last one included.
TEST_F(GinDeal, StockShowsEveryCardLeft) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  std::vector<DrawCall> log;
  set_draw_log(&log);
  for (int dc : {0, 1, 17, 30}) {
    g.gin_draw_count = dc;
    log.clear();
    gin_draw_stock(g);
    const auto backs = std::count_if(log.begin(), log.end(),
                                     [](const DrawCall& d) { return d.kind == DrawCall::Picture; });
    EXPECT_EQ(backs, dc == 0 ? 30 : 31 - dc) << "draw count " << dc;
  }
  set_draw_log(nullptr);
}

TEST_F(GinDeal, TakingTheUpCardAndThrowingItBack) {
  // The computer does not want the lone eight of spades.
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "8s", "Kc");
  g.gin_draw_count = 0;
  g.gin_phase = 0;
  g.gin_upcard_offer = 1;
  g.gin_first_player = 1;
  ASSERT_EQ(gin_check_cards(g), "");
  click_pile();
  EXPECT_EQ(g.gin_draw_source, 2);
  EXPECT_EQ(g.gin_draw_count, 0);
  EXPECT_EQ(g.gin_phase, 2);
  discard(card("8s"));
  EXPECT_EQ(name(gin_slot_code(g.card_slots[0])), "8s");
  EXPECT_EQ(g.gin_draw_count, 2); // the up-card counted, then the computer's stock draw
  EXPECT_EQ(gin_check_cards(g), "");
}

TEST_F(GinDeal, ClickAreas) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  g.game_speed = 14;
  click(746, 400); // between the speed arrows: nothing
  EXPECT_EQ(g.game_speed, 14);
  click(746, 360);
  EXPECT_EQ(g.game_speed, 16);
  g.sound_on = 0;
  click(730, 493); // the sound marker overlaps the slower arrow: both act
  EXPECT_EQ(g.sound_on, 1);
  EXPECT_EQ(g.game_speed, 13);
  g.game_speed = 3;
  click(746, 480);
  EXPECT_EQ(g.game_speed, 2);

  // Errors: a discard before the draw, a second draw.
  hg.platform().boxes.clear();
  click_discard_slot(3);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].text, "Take a card from the discard pile or the stock.");
  EXPECT_EQ(hg.platform().boxes[0].caption, "Error");
  click_pile();
  click_stock();
  ASSERT_EQ(hg.platform().boxes.size(), 2u);
  EXPECT_EQ(hg.platform().boxes[1].text, "You have 11 cards. You should discard now.");
  EXPECT_EQ(g.gin_draw_source, 2);

  // Right of x 229 the hand row throws slot 0.
  const int lowest = gin_slot_code(g.human_cards[0]);
  click(260, 470);
  EXPECT_EQ(slot_of(g.human_cards, 10, lowest), -1);
  EXPECT_EQ(gin_check_cards(g), "");
}

TEST_F(GinDeal, HelpPageBlocksClicksAndRepaints) {
  start(5, 1);
  const std::string before = saved();
  g.overlay_page = 2;
  click_pile();
  click_pass();
  gin_redraw(g);
  g.overlay_page = 0;
  EXPECT_EQ(saved(), before);
}

} // namespace
