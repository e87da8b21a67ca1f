// A seat's action cell and its nameplate stand side by side on one row: whichever of the two a
// step draws last, the table shows the same picture, so a repaint shows what play left.
#include <cmath>
#include <string>
#include <vector>

#include "holdem_table_util.h"
#include "poker/holdem/holdem_seat.h"
#include "holdem_truth_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

class HoldemPlates : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    g.players = g.players_in = 10;
    g.dealer = 5;
    for (int s = 0; s < 10; ++s) {
      g.seat_out[s] = 0;
      g.cash[s] = 4000;
      g.round_bets[s] = g.prev_bets[s] = 40;
    }
  }
  // The pixels of a seat's row of plates, from its column's left to the next column.
  std::vector<plat::Color> seat_row(int seat) {
    const int x0 = holdem_seat_column(seat) * g.seat_step;
    int y0 = holdem_top_row(seat) ? 127 : 391;
    if (!holdem_top_row(seat)) y0 += g.layout_dy_low;
    std::vector<plat::Color> out;
    plat::Canvas& canvas = g.form->canvas();
    for (int y = y0; y < y0 + 18; ++y)
      for (int x = x0; x < x0 + g.seat_step; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  }
  void clear_row(int seat) {
    const int y = holdem_top_row(seat) ? 120 : 384;
    erase_rect(g, y, y + 30, 0, 800);
  }
  // The felt below the human's plates where his name stands.
  std::vector<plat::Color> name_band() {
    std::vector<plat::Color> out;
    plat::Canvas& canvas = g.form->canvas();
    for (int y = 410 + g.layout_dy_low; y < 430 + g.layout_dy_low; ++y)
      for (int x = 400; x < 490; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  }
  void cell(int seat) {
    draw_picture(g, 745, holdem_seat_column(seat) * g.seat_step + 2,
                 holdem_top_row(seat) ? 127 : 391, 0);
    holdem_draw_action_label(g, seat, 2);
  }
};

TEST_F(HoldemPlates, CellAndNameplateShowTheSameInEitherOrder) {
  for (bool large : {false, true}) {
    if (large) large_layout();
    for (int seat : {3, 8}) {
      SCOPED_TRACE(testing::Message() << (large ? "large" : "small") << " seat " << seat);
      clear_row(seat);
      cell(seat);
      poker_draw_nameplate(g, seat);
      const auto nameplate_last = seat_row(seat);
      clear_row(seat);
      poker_draw_nameplate(g, seat);
      cell(seat);
      const auto cell_last = seat_row(seat);
      size_t differ = 0;
      for (size_t i = 0; i < cell_last.size(); ++i)
        differ += cell_last[i] == nameplate_last[i] ? 0 : 1;
      EXPECT_EQ(differ, 0u) << "pixels where the order of the two plates shows";
    }
  }
}

// The human's name reads the same however often a step writes it (letters written over
// themselves grow bolder), and from the river on, while he plays, it is gone as a repaint
// leaves it.
TEST_F(HoldemPlates, TheHumansNameReadsAsARepaintWritesIt) {
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) large_layout();
    g.poker_street = 0;
    erase_rect(g, 380, 440, 0, 800);
    poker_draw_nameplate(g, 9);
    const auto once = name_band();
    for (int i = 0; i < 3; ++i) poker_draw_nameplate(g, 9);
    EXPECT_TRUE(name_band() == once) << "the name grew bolder when written again";
    g.poker_street = 3;
    poker_draw_nameplate(g, 9);
    const auto after_river = name_band();
    erase_rect(g, 380, 440, 0, 800);
    poker_draw_nameplate(g, 9);
    EXPECT_TRUE(name_band() == after_river) << "the name stayed on at the river";
  }
}

// A folded opponent's cards are taken away below his name picture: the name keeps its bottom
// rows, on the table as in a repaint.
TEST_F(HoldemPlates, AFoldedOpponentsNameKeepsItsBottomRows) {
  deal_random(g);
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) large_layout();
    const int seat = 0, x0 = holdem_seat_column(seat) * g.seat_step;
    g.folded[seat] = 1;
    auto name_rows = [&] {
      std::vector<plat::Color> out;
      plat::Canvas& canvas = g.form->canvas();
      for (int y = 417 + g.layout_dy_low; y < 430 + g.layout_dy_low; ++y)
        for (int x = x0 + 39; x < x0 + 76; ++x) out.push_back(canvas.pixel(x, y));
      return out;
    };
    erase_rect(g, 380, 540, 0, 800);
    poker_draw_nameplate(g, seat);
    const auto whole = name_rows();
    holdem_draw_table(g);
    EXPECT_TRUE(name_rows() == whole) << "the name picture lost rows to the cards' erase";
  }
}

// A top seat's chip stack starts on the bottom rows of its name picture: redrawing the stack
// leaves the name whole, as a repaint shows it.
TEST_F(HoldemPlates, ATopSeatsNameStaysOverItsStack) {
  large_layout();
  const int seat = 3, x0 = holdem_seat_column(seat) * g.seat_step;
  auto name_rows = [&] {
    std::vector<plat::Color> out;
    plat::Canvas& canvas = g.form->canvas();
    for (int y = 109; y < 122; ++y)
      for (int x = x0 + 39; x < x0 + 76; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  };
  erase_rect(g, 100, 190, 0, 800);
  poker_draw_chip_stack(g, seat, x0 + 2, 127);
  poker_draw_nameplate(g, seat);
  const auto whole = name_rows();
  poker_draw_chip_stack(g, seat, x0 + 2, 127);
  EXPECT_TRUE(name_rows() == whole) << "the stack's redraw cut the name picture";
}

// An all-in seat counts as folded, out of the betting, but a repaint shows its cards until the
// showdown, as play left them.
TEST_F(HoldemPlates, AnAllInSeatKeepsItsCardsInARepaint) {
  deal_random(g);
  g.folded[0] = 1;
  g.allin_info[0][0] = 1;
  g.round_bets[0] = g.cash[0];
  g.poker_street = 1;
  g.table_phase = 3;
  log.clear();
  holdem_draw_table(g);
  const int x = holdem_seat_column(0) * g.seat_step + 10;
  int backs = 0;
  for (const DrawCall& c : drawn("card_shr")) backs += c.x >= x && c.x < x + 40 && c.y == 431;
  EXPECT_EQ(backs, 2);
}

// A computer seat's action cell shows the word of its move as played, in a repaint and after a
// restore too, though its last action is filed under another (a call that cost nothing is
// played as a check).
TEST_F(HoldemPlates, ASeatsWordIsTheOneItPlayed) {
  deal_random(g);
  const int seat = 3;
  g.last_action[seat] = 5;
  holdem_draw_action_label(g, seat, 3);
  auto word_drawn = [&] {
    log.clear();
    holdem_draw_table(g);
    const int x = holdem_seat_column(seat) * g.seat_step + 24;
    int word = -1;
    for (const DrawCall& c : drawn("bets.bmp"))
      if (c.x == x && c.y == 130) word = c.sx / 37;
    return word;
  };
  EXPECT_EQ(word_drawn(), 3) << "the repaint shows another word than the one played";
}

double luminance(plat::Color c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// "Total:" on a seat's dark nameplate stands out from its plate at 7:1 at least.
TEST_F(HoldemPlates, TotalReadsOnItsPlate) {
  const int seat = 3, x0 = holdem_seat_column(seat) * g.seat_step, y0 = 126;
  poker_draw_nameplate(g, seat);
  plat::Canvas& canvas = g.form->canvas();
  const double plate = luminance(canvas.pixel(x0 + 97, y0 + 10));
  double ink = plate;
  for (int y = y0 + 2; y < y0 + 16; ++y)
    for (int x = x0 + 98; x < x0 + 126; ++x) ink = std::max(ink, luminance(canvas.pixel(x, y)));
  EXPECT_GE((ink + 0.05) / (plate + 0.05), 7.0) << "contrast of the letters against the plate";
}

// The Call/Fold/Raise strip laid over the bet panel leaves no sliver of the panel's red OK
// button above Raise.
TEST_F(HoldemPlates, NoSliverOfOkAboveTheStrip) {
  g.folded[9] = 0;
  g.bet_structure = 3;
  g.bet_widgets_off = 0;
  g.round_bets[9] = 40;
  g.form->TrackBar1->set_visible(true);
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) large_layout();
    draw_picture(g, 770, 151, 176, 0);
    draw_picture(g, 728, 151, 326, 0);
    plat::Canvas& canvas = g.form->canvas();
    int red = 0;
    for (int y = 316; y < 326; ++y)
      for (int x = 270; x < 325; ++x) {
        const plat::Color c = canvas.pixel(x + g.layout_dx, y + g.layout_dy);
        red += c.r > 150 && c.g < 120 ? 1 : 0;
      }
    EXPECT_EQ(red, 0) << "red pixels of the OK button above the strip";
  }
}

} // namespace

namespace {

struct PauseTable {
  const char* name;
  int game_id;
  int screen_w;
};

// A seat's bet changed outside its move's own painting: whatever the table shows at the pauses
// that follow, and once the step is over, is what a repaint of the same state shows. While its
// chips are laid down one a pause its plate may still show the move before.
class HoldemPauseTruth : public HoldemTable, public ::testing::WithParamInterface<PauseTable> {
protected:
  void open_table() { open_from_start(GetParam().game_id, GetParam().screen_w); }
  static void allow_laying(RepaintTruth& truth) {
    allow_chip_laying(truth);
    // The pot and the stack boxes follow once the turn is over, with the status.
    for (const char* figures : {"big_dig_", "digits"}) {
      RepaintException status;
      status.why = "the status follows the turn";
      status.pause_only = true;
      status.picture = figures;
      truth.allow(status);
    }
  }
  int computer_in_hand() const {
    for (int s = 0; s < 9; ++s)
      if (g.seat_out[s] == 0 && g.folded[s] == 0 && g.allin_info[s][0] == 0) return s;
    return -1;
  }
  void expect_true_table(const RepaintTruth& truth) {
    for (const RepaintDiff& d : truth.faults()) ADD_FAILURE() << d.describe();
  }
};

TEST_P(HoldemPauseTruth, ASeatTheStatusPutsAllInShowsItsBet) {
  open_table();
  const int s = computer_in_hand();
  ASSERT_GE(s, 0);
  g.hand_over = 0;
  g.allin_count = 0;
  g.cash[s] = g.round_bets[s] + g.big_blind / 2;
  hg.form().paint();
  RepaintTruth truth(hg);
  allow_laying(truth);
  truth.set_step("status");
  holdem_status_update(g);
  poker_draw_status(g, 0);
  truth.check("after the status");
  ASSERT_NE(g.allin_info[s][0], 0) << "the short seat was not put all-in";
  expect_true_table(truth);
}

TEST_P(HoldemPauseTruth, TheSmallBlindCompletingShowsItsChips) {
  open_table();
  const int s = 3, bb = g.big_blind;
  g.seat_out[s] = g.folded[s] = 0;
  g.allin_info[s][0] = 0;
  g.dealer = s;
  g.poker_street = 0;
  g.bet_made = 0;
  g.allin_count = 0;
  for (int k = 0; k < 10; ++k) {
    g.allin_info[k][0] = g.allin_info[k][1] = 0;
    if (g.seat_out[k] == 0) g.round_bets[k] = g.prev_bets[k] = bb;
  }
  g.round_bets[s] = g.prev_bets[s] = bb / 2;
  g.last_action[s] = 10;
  g.pairs.score[s] = 150;
  hg.form().paint();
  RepaintTruth truth(hg);
  allow_laying(truth);
  truth.set_step("blind");
  ASSERT_EQ(holdem_blind_preflop(g, s, holdem_anchor_x(g, s), holdem_anchor_y(s)), 1);
  holdem_status_update(g);
  poker_draw_status(g, 0);
  truth.check("after the blind");
  ASSERT_EQ(g.round_bets[s], bb);
  expect_true_table(truth);
}

// A computer seat that raises thinks it over first: the pause shows its bet before, as the
// state still holds it.
TEST_P(HoldemPauseTruth, ARaiseIsThoughtOverBeforeTheBetChanges) {
  open_table();
  const int s = computer_in_hand();
  ASSERT_GE(s, 0);
  const int bet_before = g.round_bets[s];
  g.planned_bet[s] = g.planned_bet_late[s] = 8 * g.big_blind;
  hg.form().paint();
  RepaintTruth truth(hg);
  allow_laying(truth);
  truth.set_step("raise");
  holdem_choose_raise(g, s, holdem_anchor_y(s), holdem_anchor_x(g, s), g.table_phase, 0);
  ASSERT_GT(g.round_bets[s], bet_before) << "the seat did not raise";
  for (const RepaintDiff& d : truth.faults())
    if (d.at_pause) ADD_FAILURE() << d.describe();
}

// A new street lays every seat's plate bare for its next move; the human who went all-in keeps
// "All-in" on his cell while the others bet on, as a repaint shows it.
TEST_P(HoldemPauseTruth, TheHumansAllInStaysOnHisCellOnANewStreet) {
  open_table();
  g.round_bets[9] = g.cash[9];
  g.allin_info[9][0] = 1;
  g.folded[9] = 1;
  g.to_act[9] = 0;
  g.poker_street = 1;
  g.table_phase = 3;
  hg.form().paint();
  RepaintTruth truth(hg);
  allow_laying(truth);
  truth.set_step("street");
  holdem_start_round(g);
  // His cell, one column left of the computer seats' cells.
  const int x = 2 * g.seat_step + g.layout_dx, y = 391 + g.layout_dy_low;
  for (const RepaintDiff& d : truth.faults())
    if (d.at_pause && d.x1 < x + 88 && d.x2 > x && d.y1 < y + 18 && d.y2 > y)
      ADD_FAILURE() << d.describe();
  EXPECT_GT(truth.checks(), 0) << "no pause looked at";
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemPauseTruth,
                         ::testing::Values(PauseTable{"holdem_small", GAME_HOLDEM, 960},
                                           PauseTable{"holdem_large", GAME_HOLDEM, 1280},
                                           PauseTable{"omaha", GAME_OMAHA, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
