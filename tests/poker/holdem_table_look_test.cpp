// What the Hold'em table's words say as a poker player reads them: the blinds of a session's
// first hand, a raise before the flop, the Limit table's bets and the window's caption.
#include <cstdio>
#include <cstdlib>

#include "holdem_table_util.h"
#include "poker/holdem/holdem_seat.h"

using namespace holdemtest;

namespace {

// The cell of the action strip (37 pixels a cell) drawn last for the seat's cell at x.
int cell_at(const std::vector<DrawCall>& log, int x_from, int x_to) {
  int cell = -1;
  for (const DrawCall& c : log)
    if (c.what.find("bets.bmp") != std::string::npos && c.x >= x_from && c.x < x_to)
      cell = c.sx / 37;
  return cell;
}

// A table of six chosen on the start screen leaves seat 0 empty under the dealer mark: both
// blinds still read "Blind" and the button is drawn.
TEST_F(HoldemTable, ASixSeatSessionShowsBothBlindsAndTheButton) {
  hg.platform().screen_w = 1280;
  hg.platform().screen_h = 1024;
  hg.form().activate();
  g.game_speed = 0;
  g.table_seats = 6;
  hg.form().mouse_down(100, 80);
  log.clear();
  hg.form().paint();
  ASSERT_EQ(g.seat_out[0], 1);
  int blinds = 0;
  for (const DrawCall& c : drawn("bets.bmp")) blinds += c.sx == 5 * 37 ? 1 : 0;
  EXPECT_EQ(blinds, 2) << "both blinds";
  EXPECT_FALSE(drawn("f_hand2.bmp").empty()) << "the dealer button";
}

// Before the flop the blinds have opened: a computer's bet there is a raise ("Rise"); on the
// flop the first bet opens.
TEST_F(HoldemTable, ABetBeforeTheFlopReadsAsARaise) {
  open_from_start(GAME_HOLDEM, 1280);
  const int seat = 3, x = holdem_seat_column(seat) * g.seat_step + 10;
  for (int street : {0, 1}) {
    g.poker_street = street;
    g.last_action[seat] = 10;
    g.cell_words[seat] = -1;
    std::snprintf(g.bet_texts[seat], sizeof g.bet_texts[seat], "260");
    g.round_bets[seat] = 300;
    log.clear();
    holdem_draw_seat_cell(g, seat);
    EXPECT_EQ(cell_at(log, x, x + 40), street == 0 ? 1 : 0) << "street " << street;
  }
}

// On the small table a top seat's bet coins lie in the band below its plates (which end at row
// 145), not under them.
TEST_F(HoldemTable, TheSmallTablesTopCoinsShowBelowThePlates) {
  open_from_start(GAME_HOLDEM, 800);
  ASSERT_EQ(g.layout_dx, 0);
  int coins = 0;
  for (int i = 0; i < 6 && g.table_phase != 5; ++i) {
    log.clear();
    hg.form().paint();
    for (const DrawCall& c : drawn("coin.bmp")) {
      if (c.y < 300) {
        ++coins;
        EXPECT_GE(c.y, 146) << "a top seat's coin at " << c.x;
      }
    }
    click(250, 345);
  }
  EXPECT_GT(coins, 0);
}

// No card the showdown lays covers a computer seat's name.
TEST_F(HoldemTable, TheShowdownLeavesTheNamesReadable) {
  open_from_start(GAME_HOLDEM, 1280);
  for (int s = 0; s < 10; ++s) {
    if (g.seat_out[s] != 0) continue;
    g.folded[s] = 0;
    g.last_action[s] = 5;
    g.round_bets[s] = 200;
  }
  g.poker_street = 3;
  g.table_phase = 4;
  g.pot = 0;
  for (int b : g.round_bets) g.pot += b;
  log.clear();
  hg.form().paint();
  poker_showdown(g);
  // No card is laid over a computer seat's name picture after it was last drawn.
  plat::Canvas& canvas = hg.form().canvas();
  int names = 0;
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    const int x0 = holdem_seat_column(s) * g.seat_step + 39;
    const bool top = holdem_top_row(s);
    int at = -1;
    for (int i = 0; i < static_cast<int>(log.size()); ++i)
      if (log[i].what.find("names1.bmp") != std::string::npos && std::abs(log[i].x - x0) < 60 &&
          (log[i].y < 300) == top)
        at = i;
    if (at < 0) continue;
    ++names;
    const DrawCall& name = log[at];
    const int px = name.x + name.w / 2, py = name.y + name.h / 2;
    for (int i = at + 1; i < static_cast<int>(log.size()); ++i) {
      const DrawCall& c = log[i];
      if (c.kind == DrawCall::Text || c.what.rfind("card", 0) != 0) continue;
      int w = c.w, h = c.h;
      if (c.kind == DrawCall::Picture) {
        ASSERT_TRUE(canvas.picture_size(c.what, w, h));
      }
      EXPECT_FALSE(px >= c.x && px < c.x + w && py >= c.y && py < c.y + h)
          << "seat " << s << "'s name under " << c.what;
    }
  }
  EXPECT_GT(names, 4);
}

// Under Limit the figures are the small and the big bet (the blinds are half of them).
TEST_F(HoldemTable, TheLimitLineNamesTheBets) {
  open_from_start(GAME_HOLDEM, 1280);
  hg.form().mouse_down(700 + 2 * g.layout_dx, 216 + g.layout_dy - 10); // Limit
  ASSERT_EQ(g.bet_structure, 1);
  log.clear();
  holdem_draw_blinds_line(g);
  EXPECT_TRUE(wrote("Small bet"));
  EXPECT_TRUE(wrote("Big bet"));
  EXPECT_FALSE(wrote("Small Blind             Big Blind        "));
  // A late tournament level's figures end inside the betting panel's erase (x 151 to 442), so
  // taking the panel away leaves nothing of them.
  g.big_blind = 12000;
  log.clear();
  holdem_draw_blinds_line(g);
  plat::Canvas& canvas = hg.form().canvas();
  for (const DrawCall& c : log) {
    if (c.kind != DrawCall::Text) continue;
    canvas.set_font_face(c.face);
    canvas.set_font_points(c.points);
    EXPECT_LE(c.x + canvas.text_width(c.what), 442 + g.layout_dx) << c.what;
  }
}

// An Omaha game brought to the Hold'em table (a restored file) names Omaha in the caption.
TEST_F(HoldemTable, TheCaptionNamesTheGameOnTheTable) {
  open_from_start(GAME_HOLDEM, 1280);
  EXPECT_EQ(hg.form().caption(), "Quorvel Texas Holdem Poker");
  g.game_id = GAME_OMAHA;
  hg.form().paint();
  EXPECT_EQ(hg.form().caption(), "Quorvel Omaha Poker");
}

// Nothing of the large table shows round the options page: the margins are bare felt.
TEST_F(HoldemTable, TheSetupPageCoversTheLargeTable) {
  open_from_start(GAME_HOLDEM, 1280);
  hg.form().shortcut("Ctrl+U");
  ASSERT_EQ(g.overlay_page, 5);
  int off_felt = 0;
  for (int y = 0; y < 700; y += 3)
    for (int x = 0; x < 95; x += 3) {
      const plat::Color c = hg.form().canvas().pixel(x, y);
      off_felt += c.g > c.r + 15 && c.g > c.b ? 0 : 1;
    }
  EXPECT_EQ(off_felt, 0) << "the table's seats show left of the page";
}

// The player-count tab lies under the structure selector: at ten players none of it shows
// above the selector's frame.
TEST_F(HoldemTable, NoSliverOfTheCountTabAboveTheSelector) {
  open_from_start(GAME_HOLDEM, 1280);
  g.players_in = 10;
  log.clear();
  poker_draw_status(g, 1);
  for (const DrawCall& c : drawn("nm_pl.bmp")) EXPECT_GE(c.y, 178 + g.layout_dy);
}

} // namespace
