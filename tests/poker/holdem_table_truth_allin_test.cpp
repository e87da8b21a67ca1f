// A hand the human wins all-in because everyone else folds leaves the table as a repaint of
// the finished hand draws it: the human's cards stay where they lay.
#include <QImage>
#include <string>

#include "holdem_table_util.h"
#include "repaint_compare.h"
#include "platform/canvas_impl.h"

using namespace holdemtest;

namespace {

class HoldemAllInWin : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    g.table_request = 0;
    g.big_blind = 40;
    g.players = g.players_in = 10;
    g.bet_structure = 3;
    g.dealer = 0;
    for (int s = 0; s < 10; ++s) {
      g.seat_out[s] = 0;
      g.cash[s] = 4000;
      g.folded[s] = 0;
      g.last_action[s] = -1;
      std::snprintf(g.bet_texts[s], sizeof g.bet_texts[s], "_");
    }
    deal_random(g);
  }
};

TEST_F(HoldemAllInWin, UncontestedAllInLeavesWhatARepaintShows) {
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA})
    for (bool large : {false, true}) {
      SCOPED_TRACE(testing::Message() << game_id << (large ? " large" : " small"));
      SetUp();
      g.game_id = game_id;
      g.hand_over = 0;
      g.table_phase = 4;
      g.poker_street = 1;
      if (large)
        large_layout();
      else
        g.seat_step = 185;
      // The human has pushed in his stack; the others have put in 40 each and fold to it.
      for (int s = 0; s < 9; ++s) g.round_bets[s] = g.prev_bets[s] = 40;
      g.round_bets[9] = g.prev_bets[9] = g.cash[9] = 1500;
      holdem_set_all_in(g, 9);
      g.pot = 9 * 40 + 1500;
      full_repaint(hg);
      for (int s = 0; s < 9; ++s) {
        g.folded[s] = 1;
        g.last_action[s] = 0;
      }
      poker_end_round(g);
      ASSERT_EQ(g.hand_over, 1);
      // The human's cards, below the winnings line over them.
      const int left = 2 * g.seat_step + (game_id == GAME_HOLDEM ? 10 : 1);
      const QRect cards(left, 431 + g.layout_dy_low + 12, game_id == GAME_HOLDEM ? 111 : 137, 80);
      plat::CanvasImpl& d = hg.form().canvas().impl();
      const QImage played = d.image.copy(cards).convertToFormat(QImage::Format_RGB32);
      const QImage repainted = full_repaint(hg).copy(cards);
      EXPECT_TRUE(played == repainted) << "the human's cards differ from a repaint's";
      int white = 0;
      for (int y = 0; y < repainted.height(); ++y)
        for (int x = 0; x < repainted.width(); ++x) white += repainted.pixel(x, y) == 0xffffffffu;
      EXPECT_GT(white, 1000) << "the repaint shows no card faces there";
    }
}

} // namespace
