// Game and match scoring, the continue bookkeeping, repaints and the history bounds.
#include <numeric>

#include "platform/canvas.h"
#include "table/draw.h"

#include "gin_test_util.h"

using namespace gintest;

namespace {

class GinScore : public GinTable {
protected:
  // A shown result in hand h of game gm: the side `winner` scores `pts` on top of `before`.
  void shown_result(int h, int gm, int winner, int pts, int before_h, int before_c, int hands_h,
                    int hands_c) {
    g.gin_hand_no = h;
    g.gin_game_no = gm;
    g.gin_history[1][100 + gm] = before_h;
    g.gin_history[0][100 + gm] = before_c;
    g.gin_history[winner][50 + h] = pts;
    g.gin_history[1 - winner][50 + h] = 0;
    g.gin_wins[5] = hands_h;
    g.gin_wins[0] = hands_c;
    g.gin_phase = 5;
    gin_check_game_end(g);
  }
};

TEST_F(GinScore, GameAndMatchScores) {
  struct Case {
    int before_h, before_c, pts, hands_h, hands_c;
    int game_score, match_result;
  };
  const Case cases[] = {
      // 100 to 0 with 4 hands to none: a shutout, 2 x (100 + 100 + 100), and the match.
      {70, 0, 30, 4, 0, 600, 1},
      // 112 to 40 with 3 hands to 2.
      {90, 40, 22, 3, 2, 197, 0},
  };
  for (const auto& c : cases) {
    gin_enter(g);
    shown_result(3, 0, 1, c.pts, c.before_h, c.before_c, c.hands_h, c.hands_c);
    const GinGameEnd end = gin_game_end(g, false);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.winner, 1);
    EXPECT_EQ(end.game_score[1], c.game_score);
    EXPECT_EQ(end.game_score[0], 0);
    EXPECT_EQ(g.gin_game_result, 2);
    EXPECT_EQ(g.gin_bonus_pending, 1);
    EXPECT_EQ(g.gin_match_result, c.match_result);

    gin_continue_bookkeeping(g);
    EXPECT_EQ(g.gin_hand_no, 0);
    EXPECT_EQ(g.gin_wins[5], 0);
    if (c.match_result) {
      EXPECT_EQ(g.gin_tallies[2], 1);
      EXPECT_EQ(g.gin_game_no, 0);
      EXPECT_EQ(g.gin_history[1][100], 0);
    } else {
      EXPECT_EQ(g.gin_game_no, 1);
      EXPECT_EQ(g.gin_history[1][100], c.game_score);
      EXPECT_EQ(g.gin_history[0][100], 0);
    }
  }
}

TEST_F(GinScore, ComputerWinsTheMatchOnItsGameScore) {
  gin_enter(g);
  g.gin_history[0][100] = 300; // an earlier game of this match
  shown_result(2, 1, 0, 40, 20, 70, 1, 2);
  // 110 + 25 x (2 - 1) + 100 - 20 = 215, and 300 + 215 reaches 500.
  EXPECT_EQ(gin_game_end(g, false).match_points[0], 515);
  EXPECT_EQ(g.gin_match_result, 2);
  EXPECT_EQ(g.gin_history[0][109], 1);
  gin_continue_bookkeeping(g);
  EXPECT_EQ(g.gin_tallies[1], 1);
  EXPECT_EQ(g.gin_history[0][109], 1); // the matches won survive the match
}

TEST_F(GinScore, RepaintOfAResultChangesNothing) {
  g.sound_on = 1;
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  const std::string before = saved();
  const int kind = g.gin_result_kind, wins = g.gin_wins[5], won_games = g.gin_wins[2];
  const size_t sounds = hg.platform().sounds.size();
  const uint64_t waited = hg.platform().waited_ms;
  for (int i = 0; i < 3; ++i) gin_redraw(g);
  EXPECT_EQ(saved(), before);
  EXPECT_EQ(g.gin_result_kind, kind);
  EXPECT_EQ(g.gin_wins[5], wins);
  EXPECT_EQ(g.gin_wins[2], won_games);
  EXPECT_EQ(hg.platform().sounds.size(), sounds);
  EXPECT_EQ(hg.platform().waited_ms, waited);
  EXPECT_EQ(wins, 1);
}

// The longest names a player can type stay clear of the computer's name in the header.
TEST_F(GinScore, LongPlayerNameKeepsClearOfTheOpponentsName) {
  for (const char* player : {"WWWWWWWWWWWWWWWW", "Maximilian Smyth", "Al"}) {
    std::snprintf(g.seat_name, sizeof g.seat_name, "%s", player);
    std::vector<DrawCall> log;
    set_draw_log(&log);
    g.gin_phase = 5;
    g.gin_result_kind = 2;
    g.gin_result_shown = 1;
    gin_redraw(g);
    set_draw_log(nullptr);
    plat::Canvas& canvas = hg.canvas();
    canvas.set_font_face("Times New Roman");
    canvas.set_font_points(9);
    int name_x = -1, name_end = -1, zod_x = -1;
    for (const DrawCall& d : log) {
      if (d.kind != DrawCall::Text || d.y != 265) continue;
      if (d.what.find("Zod") != std::string::npos) {
        zod_x = d.x + canvas.text_width(d.what.substr(0, d.what.find("Zod")));
      } else {
        name_x = d.x;
        name_end = d.x + canvas.text_width(d.what);
        EXPECT_EQ(d.what.substr(0, 2), std::string(player).substr(0, 2));
      }
    }
    ASSERT_GE(name_x, 0) << player;
    ASSERT_GE(zod_x, 0) << player;
    EXPECT_LT(name_end, zod_x - 3) << player;
    EXPECT_GT(name_x, 449) << player; // inside the player's column
  }
}

TEST_F(GinScore, HistoryStaysInsideItsBounds) {
  // The 50th hand of a game: later hands keep using the last per-hand entry.
  gin_enter(g);
  shown_result(49, 0, 1, 5, 60, 80, 20, 29);
  g.gin_history[1][109] = 3;
  gin_continue_bookkeeping(g);
  EXPECT_EQ(g.gin_hand_no, 49);
  EXPECT_EQ(g.gin_history[1][100], 65);
  EXPECT_EQ(g.gin_history[1][109], 3);

  // A tenth game: the two oldest game totals are folded, the match points stay the same.
  gin_enter(g);
  for (int k = 0; k < 8; ++k) g.gin_history[0][100 + k] = 10 + k;
  const int earlier = std::accumulate(&g.gin_history[0][100], &g.gin_history[0][108], 0);
  shown_result(0, 8, 1, 100, 0, 30, 1, 0);
  const int score = gin_game_end(g, false).game_score[1];
  EXPECT_EQ(g.gin_match_result, 0);
  gin_continue_bookkeeping(g);
  EXPECT_EQ(g.gin_game_no, 8);
  EXPECT_EQ(std::accumulate(&g.gin_history[0][100], &g.gin_history[0][109], 0), earlier);
  EXPECT_EQ(std::accumulate(&g.gin_history[1][100], &g.gin_history[1][109], 0), score);
  EXPECT_EQ(g.gin_history[1][108], 0);
  EXPECT_EQ(g.gin_history[1][107], score);
}

TEST_F(GinScore, NewGameDuringAResultDoesNotCreditIt) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 7s", "2d", "Kc");
  click_stock();
  click_knock();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 5);
  const int first = g.gin_first_player;
  gin_next_hand(g);
  EXPECT_EQ(g.gin_history[1][100], 0);
  EXPECT_EQ(g.gin_hand_no, 0);
  EXPECT_EQ(g.gin_first_player, 1 - first);
  EXPECT_EQ(gin_check_cards(g), "");
}

TEST_F(GinScore, DiscardLeavesNoStaleEleventhCard) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", "2d", "Kc");
  click_stock();
  discard(card("8s"));
  EXPECT_LT(gin_slot_code(g.human_cards[10]), 0);
  EXPECT_EQ(set_marks(g, 5)[10], 0);
  EXPECT_EQ(run_marks(g, 5)[10], 0);
  // Counting eleven slots now sees only the ten cards in hand.
  gin_count_deadwood(g, 10);
  const int ten = g.gin_history[1][gin_hand_slot(g)];
  gin_count_deadwood(g, 44);
  EXPECT_EQ(g.gin_history[1][gin_hand_slot(g)], ten);
}

} // namespace
