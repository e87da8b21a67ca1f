// The showdown: the money it moves, the cards and names it shows, and its redraw.
#include <QImage>
#include <vector>

#include "holdem_table_util.h"
#include "platform/canvas_impl.h"
#include "repaint_compare.h"

using namespace holdemtest;

namespace {

class HoldemShowdown : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    g.table_request = 0;
    g.big_blind = 40;
    g.players = g.players_in = 10;
    g.bet_structure = 3;
    g.poker_street = 3;
    g.table_phase = 4;
    g.dealer = 0;
    for (int s = 0; s < 10; ++s) {
      g.seat_out[s] = 0;
      g.cash[s] = 4000;
      g.folded[s] = 1;
      g.last_action[s] = 0;
      std::snprintf(g.bet_texts[s], sizeof g.bet_texts[s], "_");
    }
    deal_random(g);
  }
  void in(int s, int bet) {
    g.folded[s] = 0;
    g.last_action[s] = 5;
    bet_only(s, bet);
  }
  void folded_with(int s, int bet) { bet_only(s, bet); }
  void all_in(int s, int stack) {
    g.cash[s] = stack;
    g.round_bets[s] = g.prev_bets[s] = stack;
    g.allin_info[s][0] = 3;
    g.folded[s] = 1;
    g.last_action[s] = 0;
  }
  void bet_only(int s, int bet) { g.round_bets[s] = g.prev_bets[s] = bet; }
  void showdown() {
    g.pot = 0;
    for (int b : g.round_bets) g.pot += b;
    before = table_chips(g);
    poker_showdown(g);
  }
  void expect_money_kept() {
    EXPECT_EQ(table_chips(g), before);
    for (int s = 0; s < 10; ++s) {
      EXPECT_GE(g.cash[s], 0) << "seat " << s;
      EXPECT_EQ(g.round_bets[s], 0);
    }
    EXPECT_EQ(g.hand_over, 1);
    EXPECT_EQ(g.table_phase, 5);
  }
  long long before = 0;
};

TEST_F(HoldemShowdown, LastSeatStandingTakesThePotWithoutShowingCards) {
  in(3, 200);
  folded_with(9, 100);
  folded_with(0, 40);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[3], 4140) << "the uncalled 100 comes back, the called chips are won";
  EXPECT_EQ(g.cash[9], 3900);
  EXPECT_TRUE(drawn("combin.bmp").empty()) << "no hand is named";
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Picture && c.y == 210) ADD_FAILURE() << "board card shown: " << c.what;
  EXPECT_FALSE(drawn("card_shr.bmp").empty()) << "seat 3's cards stay face down";
}

// Heads-up at the cash table: the win notice is the human's only when no opponent is left
// who could play another hand; kept short of a big blind by an opponent who took the rest,
// he has not won.
class HoldemHeadsUpEnd : public HoldemShowdown {
protected:
  void play_out(const char* human1, const char* human2, const char* other1, const char* other2,
                int bets) {
    for (int s = 0; s < 9; ++s)
      if (s != 2) {
        g.seat_out[s] = 1;
        g.cash[s] = 0;
      }
    g.players = g.players_in = 2;
    give(g, 2, {other1, other2});
    give(g, 9, {human1, human2});
    board(g, {"Ah", "Kc", "9s", "4d", "3h"});
    in(2, bets);
    in(9, bets);
    showdown();
    expect_money_kept();
  }
};

TEST_F(HoldemHeadsUpEnd, NoWinNoticeWhenTheOpponentKeepsPlaying) {
  play_out("2c", "7d", "As", "Ad", 3970);
  EXPECT_EQ(g.cash[9], 30);
  EXPECT_TRUE(drawn("winnr.bmp").empty());
}

TEST_F(HoldemHeadsUpEnd, TheWinNoticeWhenTheHumanTakesEveryChip) {
  play_out("As", "Ad", "2c", "7d", 4000);
  EXPECT_EQ(g.cash[9], 8000);
  EXPECT_FALSE(drawn("winnr.bmp").empty());
}

TEST_F(HoldemShowdown, CallerBeyondAnAllInKeepsTheDifference) {
  give(g, 2, {"As", "Ad"});
  give(g, 5, {"2c", "7d"});
  board(g, {"Ah", "Kc", "9s", "4d", "3h"});
  all_in(2, 500);
  in(5, 1000);
  folded_with(9, 40);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[2], 1040);
  EXPECT_EQ(g.cash[5], 3500);
  EXPECT_EQ(g.cash[9], 3960);
  EXPECT_EQ(holdem_hand_name_cell(g, 2), 3) << "three of a kind";
}

// Two all-ins of 3000 and two callers who have put in 800: nobody pays for a bet they did
// not make, so the 2200 of each all-in above the callers is a pot only the all-ins contest.
TEST_F(HoldemShowdown, CallersPayOnlyWhatTheyPutIn) {
  give(g, 5, {"Ks", "Kd"});
  give(g, 2, {"2c", "7d"});
  give(g, 3, {"3c", "8d"});
  give(g, 7, {"4c", "9d"});
  board(g, {"Kh", "Qc", "Js", "5d", "6h"});
  all_in(2, 3000);
  all_in(3, 3000);
  g.cash[5] = 1000;
  in(5, 800);
  in(7, 800);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[5], 1000 - 800 + 4 * 800) << "three kings take the main pot";
  EXPECT_EQ(g.cash[7], 4000 - 800);
  EXPECT_EQ(g.cash[3], 2 * 2200) << "eight high beats seven high for the all-ins' pot";
  EXPECT_EQ(g.cash[2], 0);
}

// The human bet 300; seat 0 called with 33 behind and was put all in at 333; seat 1 went all
// in for 308. The human keeps everything above his 300.
TEST_F(HoldemShowdown, BookkeepingAllInNeverChargesTheCaller) {
  give(g, 9, {"2c", "7d"});
  give(g, 0, {"As", "Ad"});
  give(g, 1, {"3c", "8d"});
  board(g, {"Ah", "Kc", "9s", "4d", "Jh"});
  in(9, 300);
  all_in(0, 333);
  all_in(1, 308);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[9], 3700);
  EXPECT_EQ(g.cash[0], 941);
  EXPECT_EQ(g.cash[1], 0);
}

// Only all-ins are left; a folded seat matched the larger one, which keeps its claim on it.
TEST_F(HoldemShowdown, AllInMatchedByAFoldedSeatKeepsItsWholeLevel) {
  give(g, 2, {"As", "Ad"});
  give(g, 3, {"2c", "7d"});
  board(g, {"Ah", "Kc", "9s", "4d", "3h"});
  all_in(2, 1000);
  all_in(3, 300);
  folded_with(6, 1000);
  showdown();
  expect_money_kept();
  EXPECT_EQ(g.cash[2], 2300);
  EXPECT_EQ(g.cash[6], 3000);
}

// The cards of a seat that folded in the upper row are wiped whole at the showdown: what is
// left where they lay is the felt an erase of the whole place leaves.
TEST_F(HoldemShowdown, FoldedUpperSeatLeavesNoCardEdge) {
  for (int game_id : {GAME_HOLDEM}) {
    SCOPED_TRACE(game_id);
    g.game_id = game_id;
    g.hand_over = 0;
    g.table_phase = 4;
    if (g.seat_step == 0) g.seat_step = 140;
    in(3, 200);
    in(5, 200);
    folded_with(4, 40);
    g.folded[4] = 1;
    const int x0 = 2 * g.seat_step + 10;
    const bool texas = game_id == GAME_HOLDEM;
    const int n = texas ? 2 : 4;
    for (int i = 0; i < n; ++i)
      draw_picture(g, PIC_CARD_BACK, texas ? x0 + 40 * i : x0 - 9 + 22 * i, 1, 0);
    showdown();
    // Between the stack boxes the status panel draws over the cards' outer edges.
    const int left = texas ? x0 : x0 - 8;
    const int right = x0 + (texas ? 110 : 120);
    plat::Canvas& canvas = g.form->canvas();
    std::vector<plat::Color> after;
    for (int y = 1; y < 100; ++y)
      for (int x = left; x < right; ++x) after.push_back(canvas.pixel(x, y));
    erase_rect(g, 0, 106, left - 20, right + 20);
    size_t k = 0, left_over = 0;
    for (int y = 1; y < 100; ++y)
      for (int x = left; x < right; ++x) left_over += after[k++] == canvas.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(left_over, 0u) << "pixels of the folded seat's cards left on the table";
  }
}

TEST_F(HoldemShowdown, RandomHandsKeepEveryChip) {
  for (int round = 0; round < 300; ++round) {
    TForm1* form = g.form;
    g = GameState();
    g.form = form;
    SetUp();
    log.clear();
    for (int s = 0; s < 10; ++s) {
      g.cash[s] = 100 + pick_random(60) * 50;
      const int kind = pick_random(4);
      const int bet = pick_random(g.cash[s] / 10 + 1) * 10;
      if (kind == 0) {
        all_in(s, g.cash[s]);
      } else if (kind == 1) {
        folded_with(s, bet);
      } else {
        in(s, bet);
      }
    }
    showdown();
    SCOPED_TRACE(round);
    expect_money_kept();
  }
}

TEST_F(HoldemShowdown, RedrawPaysNothingAgainAndPlaysNoSound) {
  in(4, 300);
  in(9, 300);
  g.sound_on = 1;
  showdown();
  const auto cash_after = std::vector<int>(g.cash, g.cash + 10);
  const size_t sounds = hg.platform().sounds.size();
  for (int mark : {8, 9}) {
    g.driver_pass_mark = mark;
    poker_showdown(g);
    g.driver_pass_mark = 0;
  }
  EXPECT_EQ(std::vector<int>(g.cash, g.cash + 10), cash_after);
  EXPECT_EQ(hg.platform().sounds.size(), sounds);
  poker_showdown(g);
  EXPECT_EQ(std::vector<int>(g.cash, g.cash + 10), cash_after)
      << "a finished hand is not settled twice";
}

TEST_F(HoldemShowdown, FoldedHumanSeesHisCardsAsText) {
  give(g, 9, {"Ah", "Tc"});
  in(4, 300);
  in(6, 300);
  folded_with(9, 40);
  showdown();
  EXPECT_TRUE(wrote("h"));
  EXPECT_TRUE(wrote("A"));
  EXPECT_TRUE(wrote("c"));
  EXPECT_TRUE(wrote("10"));
}

TEST_F(HoldemShowdown, HandNamesFollowTheFinalAnalysis) {
  struct Case {
    int pair_cat, straight_cat, flush_cat, flush_score, cell;
  } cases[] = {
      {0, 7, 9, 0, 8}, {0, 7, 0, 0, 4}, {0, 0, 9, 1800, 8}, {0, 0, 9, 1500, 5}, {0, 0, 0, 0, 0},
      {1, 0, 0, 0, 1}, {4, 0, 0, 0, 2}, {2, 0, 0, 0, 3},    {5, 0, 0, 0, 6},    {3, 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    g.pairs.cat[4] = c.pair_cat;
    g.straights.cat[4] = c.straight_cat;
    g.flushes.cat[4] = c.flush_cat;
    g.flushes.score[4] = c.flush_score;
    EXPECT_EQ(holdem_hand_name_cell(g, 4), c.cell);
  }
}

TEST_F(HoldemShowdown, RiverFullHouseIsNamedAsOne) {
  give(g, 4, {"Ah", "Kh"});
  give(g, 6, {"2c", "3d"});
  board(g, {"Qh", "Jh", "2h", "Ac", "Ad"}); // a flush on the turn, a full house... of aces
  give(g, 4, {"As", "Kh"});
  board(g, {"Kd", "Kc", "2h", "Ac", "9s"});
  in(4, 300);
  in(6, 300);
  showdown();
  EXPECT_EQ(holdem_hand_name_cell(g, 4), 6);
}

TEST_F(HoldemShowdown, WinningsInChipsOnTheLargeTable) {
  large_layout();
  g.table_phase = 5; // the hand is paid
  g.pot_table[3].seat_won = 4750;
  log.clear();
  holdem_draw_winnings(g);
  EXPECT_EQ(drawn("chips4_.bmp").size(), 9u) << "500s";
  EXPECT_EQ(drawn("chips6_.bmp").size(), 1u) << "200";
  EXPECT_EQ(drawn("chips2_.bmp").size(), 1u) << "50";
  const auto fives = drawn("chips4_.bmp");
  EXPECT_EQ(fives[1].x - fives[0].x, 2) << "a step of 2 below 6000";
  EXPECT_TRUE(wrote("$4750"));
  EXPECT_EQ(drawn("winner.bmp").size(), 1u);
}

// A hand the human wins all-in because everyone else folds leaves his cards where they lay, and
// a repaint of the finished hand draws them the same.
TEST_F(HoldemShowdown, UncontestedAllInLeavesTheHumansCardsAsARepaintShowsThem) {
  for (int game_id : {GAME_HOLDEM, GAME_OMAHA})
    for (bool large : {false, true}) {
      SCOPED_TRACE(testing::Message() << game_id << (large ? " large" : " small"));
      SetUp();
      g.game_id = game_id;
      g.hand_over = 0;
      g.table_phase = 4;
      g.poker_street = 1;
      for (int s = 0; s < 10; ++s) {
        g.folded[s] = 0;
        g.last_action[s] = -1;
      }
      g.layout_dx = g.layout_dy = g.layout_dy_low = 0;
      g.seat_step = 185;
      if (large) large_layout();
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
