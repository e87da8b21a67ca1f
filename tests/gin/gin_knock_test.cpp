// Knocks: overlap resolution, deadwood, lay-off, the knock limit and the result kinds.
#include <algorithm>

#include "gin_test_util.h"
#include "table/draw.h"

using namespace gintest;

namespace {

class GinKnock : public GinTable {
protected:
  int deadwood(int side) { return g.gin_history[side][gin_hand_slot(g)]; }
  int points(int side) { return g.gin_history[side][50 + gin_hand_slot(g)]; }
};

TEST_F(GinKnock, OverlapResolutionKeepsTheBetterMelds) {
  struct Case {
    const char* hand;
    int deadwood;
    const char* in_run;
    const char* not_in_run;
  };
  const Case cases[] = {
      // The run is kept and the sevens given up: 7s + 7d against 5h + 6h + 8h.
      {"7s 7d 7h 5h 6h 8h As 2c 3d 4d", 14 + 1 + 2 + 3 + 4, "7h", "7s"},
      // 5h, the run's lowest card, is cut from the run; the fives stay a set.
      {"5s 5d 5h 6h 7h 8h Ac 2s 3c Kd", 0 + 1 + 2 + 3 + 10, "6h", "5h"},
  };
  for (const auto& c : cases) {
    gin_reset_hand(g);
    put(g.human_cards, cards(c.hand));
    gin_reanalyse_hand(g, 5, 10);
    gin_evaluate_knock(g, 5, 10);
    gin_count_deadwood(g, 10);
    EXPECT_EQ(deadwood(1), c.deadwood) << c.hand;
    EXPECT_GT(run_marks(g, 5)[slot_of(g.human_cards, 10, card(c.in_run))], 1) << c.hand;
    EXPECT_LT(run_marks(g, 5)[slot_of(g.human_cards, 10, card(c.not_in_run))], 2) << c.hand;
    for (int i = 0; i < 10; ++i)
      EXPECT_FALSE(set_marks(g, 5)[i] > 1 && run_marks(g, 5)[i] > 1) << c.hand << " slot " << i;
  }
}

// Eleven cards of sets and runs crossing everywhere: more overlap entries than a ten-card
// hand can hold, every one of which may be given up.
TEST_F(GinKnock, ElevenCardOverlapsWeighEveryMeld) {
  struct Case {
    const char* hand;
    int deadwood;
  };
  const Case cases[] = {
      {"8h 9c 8d Th Jd 9s 9h Ts 8s Td 9d", 9},
      {"9h Td Jc 8s Th Qd Qc Jh Tc Jd Qs", 17},
      {"9d Td 9s 8h 8c Th 9c Ts Tc 8s Jd", 18},
  };
  for (const auto& c : cases) {
    gin_reset_hand(g);
    put(g.seat_cards[0], cards(c.hand));
    gin_reanalyse_hand(g, 0, 11);
    gin_evaluate_knock(g, 0, 11);
    gin_count_deadwood(g, 44);
    EXPECT_EQ(deadwood(0), c.deadwood) << c.hand;
    for (int i = 0; i < 10; ++i)
      EXPECT_FALSE(set_marks(g, 0)[i] > 1 && run_marks(g, 0)[i] > 1) << c.hand << " slot " << i;
  }
}

TEST_F(GinKnock, CountDeadwoodCountsElevenCardsOnlyWith44) {
  gin_reset_hand(g);
  put(g.human_cards, cards("Ks 2c 4d 6h 8s Tc Qd 3h 5s 7c 9d"));
  put(g.seat_cards[0], cards("Kc 2d 4h 6s 8c Td Qh 3s 5c 7d 9h"));
  for (int n : {10, 44}) {
    gin_count_deadwood(g, n);
    EXPECT_EQ(deadwood(1), n == 44 ? 74 : 65);
    EXPECT_EQ(deadwood(0), n == 44 ? 74 : 65);
  }
}

TEST_F(GinKnock, LayOffOntoTheKnockersMelds) {
  struct Case {
    const char* knocker;  // the computer's ten cards
    const char* defender; // the human's ten cards
    const char* laid_off;
    const char* kept;
  };
  const Case cases[] = {
      // 4c adjoins the run 5c 6c 7c and 3c follows it; 9c does not touch the run.
      {"5c 6c 7c Ks Kd Kh 2s 3s 4s Ad", "4c 3c 9c Qs Jd 8h 6d Th 2h Ah", "4c 3c", "9c"},
      // The fourth queen joins the knocker's three queens.
      {"Qs Qc Qd 5c 6c 7c 2s 3s 4s Ad", "Qh Kc 9d Js 8s Th 6h 2h 4d Ac", "Qh", "Kc"},
      // 8c stands in the defender's own set of eights: it is not laid off onto the run.
      {"5c 6c 7c Ks Kd Kh 2s 3s 4s Ad", "8c 8d 8h Qs Jd 3h 6d Th 2h Ah", "", "8c"},
      // Against gin nothing is laid off: Js stays deadwood beside the run A-10 of spades.
      {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts", "Js 3c 9c Qd Jd 8h 6d Th 2h Ah", "", "Js"},
  };
  for (const auto& c : cases) {
    gin_reset_hand(g);
    put(g.seat_cards[0], cards(c.knocker));
    put(g.human_cards, cards(c.defender));
    gin_reanalyse_hand(g, 0, 10);
    gin_reanalyse_hand(g, 5, 10);
    gin_settle_knock(g, 0);
    for (int code : cards(c.laid_off))
      EXPECT_EQ(set_marks(g, 5)[slot_of(g.human_cards, 10, code)], 9)
          << c.defender << " " << name(code);
    for (int code : cards(c.kept))
      EXPECT_NE(set_marks(g, 5)[slot_of(g.human_cards, 10, code)], 9)
          << c.defender << " " << name(code);
    int dead = 0;
    for (int i = 0; i < 10; ++i)
      if (set_marks(g, 5)[i] < 2 && run_marks(g, 5)[i] < 2)
        dead += gin_card_value(gin_slot_code(g.human_cards[i]));
    EXPECT_EQ(deadwood(1), dead) << c.defender;
  }
}

// Human hands of ten cards after discarding the drawn Kc, with the deadwood they leave.
struct KnockCase {
  const char* human;
  int human_deadwood;
  const char* computer;
  int kind; // 0: the knock is refused
  int human_points, computer_points;
};

class GinHumanKnock : public GinKnock, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(GinHumanKnock, KnockThroughTheTable) {
  const KnockCase& c = GetParam();
  fixed_hand(c.computer, c.human, "2d", "Kc");
  click_knock();
  EXPECT_EQ(g.gin_knock_flag, 1); // armed before the draw
  click_stock();
  ASSERT_EQ(g.gin_draw_source, 1);
  discard(card("Kc"));
  if (c.kind == 0) {
    EXPECT_EQ(g.gin_knock_flag, 0);
    EXPECT_NE(g.gin_phase, 5);
    EXPECT_EQ(gin_check_cards(g), "");
    // No part of the pressed knock button is left on the felt.
    for (int y : {330, 370, 386}) {
      const plat::Color px = hg.canvas().pixel(90, y);
      EXPECT_GT(px.g, px.r) << "knock button still shown at y " << y;
    }
    return;
  }
  ASSERT_EQ(g.gin_phase, 5);
  EXPECT_EQ(deadwood(1), c.human_deadwood);
  EXPECT_EQ(g.gin_result_kind, c.kind);
  EXPECT_EQ(points(1), c.human_points);
  EXPECT_EQ(points(0), c.computer_points);
  EXPECT_EQ(gin_kind_from_history(g), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GinHumanKnock,
    ::testing::Values(
        // Deadwood exactly 10 knocks against the computer's 36.
        KnockCase{"5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", 10, "9s 9c 9d 3d 4d 5d Jh Th 6c Kd", 2, 26, 0},
        // Deadwood 11 is refused.
        KnockCase{"5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", 11, "9s 9c 9d 3d 4d 5d Jh Th 6c Kd", 0, 0, 0},
        // Gin: no deadwood, 25 on top of the computer's 36.
        KnockCase{"5h 6h 7h 8h Qs Qc Qd As 2s 3s", 0, "9s 9c 9d 3d 4d 5d Jh Th 6c Kd", 1, 61, 0},
        // Equal deadwood after the lay-off is an undercut: the computer scores 25.
        KnockCase{"5h 6h 7h 8h Qs Qc Qd Ac 2c 5s", 8, "9s 9c 9d 3d 4d 5d Ks Kd Kh 8d", 3, 0, 25}));

// A refused knock takes its notice and the pressed knock button off the table before the
// computer plays: the felt drawn right after the notice covers both pictures whole.
TEST_F(GinKnock, RefusedKnockErasesItsNoticeAndThePressedButton) {
  std::vector<DrawCall> log;
  set_draw_log(&log);
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", "2d", "Kc");
  click_knock();
  click_stock();
  discard(card("Kc"));
  set_draw_log(nullptr);
  ASSERT_NE(g.gin_phase, 5);

  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> shown, felt;
  size_t notice = log.size();
  for (size_t i = 0; i < log.size(); ++i) {
    const DrawCall& c = log[i];
    if (c.kind == DrawCall::Picture && (c.what == "declar.bmp" || c.what == "cannot.bmp")) {
      int w = 0, h = 0;
      ASSERT_TRUE(hg.canvas().picture_size(c.what, w, h)) << c.what;
      shown.push_back({c.x, c.y, w, h});
      if (c.what == "cannot.bmp") notice = i;
    }
  }
  // The pressed button is drawn again after the stock card's erase cut it.
  ASSERT_GE(shown.size(), 2u);
  for (size_t i = notice + 1; i < log.size() && log[i].kind == DrawCall::Copy; ++i)
    felt.push_back({log[i].x, log[i].y, log[i].w, log[i].h});
  for (const Rect& r : shown)
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const bool covered = std::any_of(felt.begin(), felt.end(), [&](const Rect& f) {
          return f.x <= x && x < f.x + f.w && f.y <= y && y < f.y + f.h;
        });
        ASSERT_TRUE(covered) << "pixel (" << x << ", " << y << ") is left on the table";
      }
}

TEST_F(GinKnock, ResultKindsAndPoints) {
  struct Case {
    int knocker, knocker_dead, defender_dead, kind, knocker_points, defender_points;
  };
  const Case cases[] = {
      {1, 0, 31, 1, 56, 0}, {1, 7, 30, 2, 23, 0}, {1, 8, 8, 3, 0, 25},   {1, 9, 4, 3, 0, 30},
      {0, 0, 12, 4, 37, 0}, {0, 5, 40, 5, 35, 0}, {0, 10, 10, 6, 0, 25}, {0, 6, 2, 6, 0, 29},
      {0, 5, 0, 6, 0, 30}, // scores exactly as the human's gin against 5 would
  };
  for (const auto& c : cases) {
    g.gin_history[c.knocker][0] = c.knocker_dead;
    g.gin_history[1 - c.knocker][0] = c.defender_dead;
    EXPECT_EQ(gin_score_hand(g, c.knocker), c.kind);
    EXPECT_EQ(g.gin_history[c.knocker][50], c.knocker_points);
    EXPECT_EQ(g.gin_history[1 - c.knocker][50], c.defender_points);
    EXPECT_EQ(gin_kind_from_history(g, c.kind), c.kind);
    const bool like_gin = c.kind == 6 && c.defender_dead == 0;
    EXPECT_EQ(gin_kind_from_history(g), like_gin ? 1 : c.kind);
    EXPECT_EQ(gin_kind_from_history(g, like_gin ? 2 : 0), like_gin ? 1 : c.kind);
  }
}

} // namespace
