// Who sits at the Hold'em table and with what: the player-count column, a player sitting out
// short of chips, and the new games that seat the table afresh.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/shell.h"
#include "holdem_table_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

class HoldemSeating : public HoldemTable {
protected:
  // A session on a wide screen's ten-seat table, first hand dealt.
  void SetUp() override {
    HoldemTable::SetUp();
    hg.platform().screen_w = 1280;
    g.table_seats = 10;
    g.table_request = 0;
    holdem_reset_session(g);
    holdem_new_session(g);
    ASSERT_EQ(g.hand_over, 0);
  }
  int seated() const {
    int n = 0;
    for (int s = 0; s < 10; ++s) n += g.seat_out[s] == 0 ? 1 : 0;
    return n;
  }
  long long chips_seated() const {
    long long n = 0;
    for (int s = 0; s < 10; ++s) n += g.seat_out[s] == 0 ? g.cash[s] : 0;
    return n;
  }
  // Every opponent seated is one of the twelve, chosen.
  void expect_only_chosen_seated() const {
    for (int s = 0; s < 9; ++s) {
      if (g.seat_out[s] != 0) continue;
      int k = 0;
      while (k < 12 && std::strcmp(g.opp_names[k], g.profiles[s].name) != 0) ++k;
      ASSERT_LT(k, 12) << "seat " << s << " holds nobody";
      EXPECT_NE(g.opp_selected[k], 0) << "seat " << s;
    }
  }
  void finish_hand() {
    for (int i = 0; i < 60 && g.hand_over == 0; ++i) holdem_human_action(g, 265, 365);
    ASSERT_EQ(g.hand_over, 1);
  }
  // The count button for n players where the column draws it, clicked in the window.
  void click_count(int n) {
    const int k = 10 - n;
    if (g.layout_dy != 0)
      hg.form().mouse_down(967, 160 + 35 * k + 32);
    else
      hg.form().mouse_down(767, 20 + 35 * k + 32);
  }
};

// The column's choice waits for the next hand: the hand being played keeps every seat, bet and
// chip; the next deal seats the chosen count, each seat with a name.
TEST_F(HoldemSeating, PlayerCountButtonsTakeEffectAtTheNextHand) {
  const GameState before = g;
  click_count(3);
  EXPECT_EQ(g.players, 3);
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(g.seat_out[s], before.seat_out[s]) << s;
    EXPECT_EQ(g.round_bets[s], before.round_bets[s]) << s;
    EXPECT_EQ(g.cash[s], before.cash[s]) << s;
  }
  EXPECT_EQ(g.players_in, before.players_in) << "the hand is played by those dealt in";
  ASSERT_NO_FATAL_FAILURE(finish_hand());
  holdem_next_hand(g);
  EXPECT_EQ(seated(), 3);
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0) {
      EXPECT_STRNE(g.profiles[s].name, "Nobody ") << s;
    }
}

// The column answers the click at once: it stands at the chosen count (buttons only below
// it) while the hand goes on, and what the click leaves is what a repaint draws. A lower count
// chosen after that still takes its click.
TEST_F(HoldemSeating, TheColumnShowsTheChosenCountAtOnce) {
  RepaintTruth truth(hg);
  for (int n : {6, 4}) {
    SCOPED_TRACE(n);
    log.clear();
    click_count(n);
    ASSERT_EQ(g.players, n);
    EXPECT_EQ(drawn("enim.bmp").size(), static_cast<size_t>(n - 2)) << "buttons below the count";
  }
  EXPECT_EQ(g.players_in, 10) << "the hand is still played by those dealt in";
  log.clear();
  click_count(5); // no longer a button
  EXPECT_EQ(g.players, 4);
  for (const RepaintDiff& d : truth.faults())
    if (d.table_picture.find("enim") != std::string::npos ||
        d.repaint_picture.find("enim") != std::string::npos ||
        d.table_picture.find("nm_pl") != std::string::npos ||
        d.repaint_picture.find("nm_pl") != std::string::npos)
      ADD_FAILURE() << d.describe();
}

// On the large table the lowest button, "2", takes a click over its whole height.
TEST_F(HoldemSeating, TheLowestCountButtonTakesClicksOverItsWholeHeight) {
  large_layout();
  for (int dy : {1, 16, 32}) {
    SCOPED_TRACE(dy);
    g.players = 10;
    for (int k = 0; k < 12; ++k) g.opp_selected[k] = k < 9 ? 1 : 0;
    hg.form().mouse_down(967, 160 + 35 * 8 + dy);
    EXPECT_EQ(g.players, 2);
  }
}

// An opponent short of the big blind sits out with what he has left and stays out: when the
// player then changes the table (fewer players on the column, an opponent taken off on the
// options page), those who leave take their stacks and nobody sits down with new chips.
TEST_F(HoldemSeating, APlayerSittingOutKeepsHisChipsAndNobodyJoinsUnasked) {
  for (bool on_the_page : {false, true}) {
    SCOPED_TRACE(on_the_page ? "options page" : "player-count column");
    SetUp();
    ASSERT_NO_FATAL_FAILURE(finish_hand());
    const int broke = 4;
    ASSERT_EQ(g.seat_out[broke], 0);
    g.cash[9] += g.cash[broke] - 15;
    g.cash[broke] = 15;
    holdem_next_hand(g);
    ASSERT_EQ(g.seat_out[broke], 1) << "short of the big blind";
    ASSERT_NO_FATAL_FAILURE(finish_hand());
    if (on_the_page) {
      g.overlay_page = 5;
      holdem_options_click(g, 368, 128, 10); // Kirk leaves
      holdem_options_click(g, 690, 500, 10); // OK
    } else {
      click_count(8);
    }
    long long staying = g.cash[broke];
    for (int s = 0; s < 10; ++s) {
      if (g.seat_out[s] != 0) continue;
      int k = s == 9 ? -1 : 0;
      while (k >= 0 && k < 12 && std::strcmp(g.opp_names[k], g.profiles[s].name) != 0) ++k;
      if (k < 0 || g.opp_selected[k] != 0) staying += g.cash[s];
    }
    holdem_next_hand(g);
    EXPECT_EQ(g.seat_out[broke], 1);
    EXPECT_EQ(g.cash[broke], 15) << "his chips are his";
    // Only players chosen sit, and not all of them: one sits out.
    expect_only_chosen_seated();
    EXPECT_LT(seated(), g.players);
    long long now = g.cash[broke];
    for (int s = 0; s < 10; ++s) now += g.seat_out[s] == 0 ? g.cash[s] : 0;
    EXPECT_EQ(now, staying) << "the table holds the stacks of those who stay, no more";
  }
}

// A new game from the betting structure after the table was shrunk: every seat that plays has
// a name, and the players chosen are the ones seated.
TEST_F(HoldemSeating, ANewGameSeatsOnlyNamedPlayers) {
  click_count(4);
  ASSERT_NO_FATAL_FAILURE(finish_hand());
  holdem_next_hand(g);
  ASSERT_EQ(seated(), 4);
  restart_game(g);
  int chosen = 0;
  for (int v : g.opp_selected) chosen += v;
  EXPECT_EQ(seated(), g.players);
  EXPECT_EQ(chosen + 1, g.players);
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    EXPECT_STRNE(g.profiles[s].name, "Nobody ") << s;
    EXPECT_EQ(g.cash[s], g.initial_cash) << s;
  }
}

// The human goes broke after choosing a smaller table: the notice waits over the hand just
// played (every seat as it was, what a repaint draws), and only then does the new game seat
// exactly the players chosen, each with the starting cash.
TEST_F(HoldemSeating, TheBrokeNoticeWaitsOverTheHandJustPlayed) {
  click_count(2);
  ASSERT_NO_FATAL_FAILURE(finish_hand());
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0) {
      g.cash[s] += g.cash[9];
      g.cash[9] = 0;
    }
  ASSERT_EQ(g.cash[9], 0);
  // The table as the window shows it after the hand (the chips moved by hand drawn too).
  plat::Canvas& canvas = hg.form().canvas();
  canvas.set_brush_color(hg.form().color());
  canvas.fill_rect(0, 0, hg.form().client_width(), hg.form().client_height());
  hg.form().paint();
  int seat_out[10];
  std::copy(std::begin(g.seat_out), std::end(g.seat_out), seat_out);
  RepaintTruth truth(hg);
  RepaintException notice;
  notice.why = "the broke notice over the next-hand button";
  notice.x1 = 151 + g.layout_dx;
  notice.y1 = 176 + g.layout_dy;
  notice.x2 = 413 + g.layout_dx;
  notice.y2 = 342 + g.layout_dy;
  notice.pause_only = true;
  notice.picture = "sorry";
  truth.allow(notice);
  // Only the notice's pauses are looked at: the next deal has its own animation.
  int notice_pauses = 0;
  auto look = hg.platform().on_wait;
  hg.platform().on_wait = [&](uint32_t ms) {
    if (g.cash[9] >= 1) return;
    ++notice_pauses;
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g.seat_out[s], seat_out[s]) << "seat " << s;
    look(ms);
  };
  holdem_next_hand(g);
  EXPECT_GT(notice_pauses, 0);
  for (const RepaintDiff& d : truth.faults()) ADD_FAILURE() << d.describe();
  EXPECT_EQ(seated(), 2);
  expect_only_chosen_seated();
  for (int s = 0; s < 9; ++s)
    if (g.seat_out[s] == 0) {
      EXPECT_EQ(g.cash[s], g.initial_cash) << "seat " << s;
    }
}

} // namespace
