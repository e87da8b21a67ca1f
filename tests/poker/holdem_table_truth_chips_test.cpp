// The large table's bet rows: what a new street leaves in front of the seats, and what the
// betting panel's erase leaves of the lower row, is what a full repaint of the same state lays.
#include <string>

#include "holdem_table_util.h"
#include "holdem_truth_util.h"
#include "poker/holdem/holdem_seat.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

struct ChipsTable {
  const char* name;
  int game_id;
};

class HoldemChipsTruth : public HoldemTable, public ::testing::WithParamInterface<ChipsTable> {
protected:
  void open_large_table() {
    open_from_start(GetParam().game_id, 1280);
    ASSERT_NE(g.layout_dx, 0) << "not the large table";
  }
  // The pre-flop betting over with every seat still in at the big blind, but the first
  // computer seat, a small blind that never completed: the flop comes next.
  int settle_pre_flop_with_a_short_small_blind() {
    const int bb = g.big_blind;
    int first = -1;
    for (int s = 0; s < 10; ++s) {
      g.allin_info[s][0] = g.allin_info[s][1] = 0;
      g.to_act[s] = 0;
      if (g.seat_out[s] != 0) continue;
      g.folded[s] = 0;
      g.round_bets[s] = g.prev_bets[s] = bb;
      g.last_action[s] = 5;
      if (first < 0 && s < 9) first = s;
    }
    g.round_bets[first] = g.prev_bets[first] = bb / 2;
    g.allin_count = g.allin_flag = 0;
    g.pot = 0;
    for (int s = 0; s < 10; ++s) g.pot += g.round_bets[s];
    g.hand_over = 0;
    g.poker_street = 0;
    g.table_phase = 0;
    return first;
  }
  // Chips in the bet rows that differ from the repaint's, at a pause or once the step is over.
  void expect_bet_rows_true(const RepaintTruth& truth) {
    const int upper = 180, lower = 294 + g.layout_dy_low;
    for (const RepaintDiff& d : truth.faults()) {
      const bool chips = d.table_picture.find("chips") != std::string::npos ||
                         d.repaint_picture.find("chips") != std::string::npos;
      const bool in_rows =
          (d.y1 >= upper && d.y2 <= upper + 61) || (d.y1 >= lower && d.y2 <= lower + 61);
      if (chips && in_rows) ADD_FAILURE() << d.describe();
    }
  }
};

// The seats that had put more in than the small blind still have it in front of them when the
// flop is shown, as a repaint lays it, with none of their chips cut by the banner's erase.
TEST_P(HoldemChipsTruth, BetsAboveTheStreetsLevelStayInFrontOfTheSeatsOnTheFlop) {
  open_large_table();
  const int short_seat = settle_pre_flop_with_a_short_small_blind();
  ASSERT_GE(short_seat, 0);
  hg.form().paint();
  RepaintTruth truth(hg);
  // The seats that act on the flop lay their chips again, one a pause.
  allow_chip_laying(truth);
  truth.set_step("flop");
  poker_end_first_round(g);
  truth.check("after the flop");
  hg.snapshot(std::string("holdem_chips_flop_") + GetParam().name);
  ASSERT_GE(g.poker_street, 1) << "the flop was not shown";
  ASSERT_EQ(g.street_base_bet, g.big_blind / 2);
  expect_bet_rows_true(truth);
}

// A large pot's chip column reaches down into the first bottom seat's bet row: when that
// seat's chips are laid again the column stays whole, lying over them as a repaint lays it.
TEST_P(HoldemChipsTruth, ATallPotColumnStaysWholeOverTheFirstSeatsChips) {
  open_large_table();
  ASSERT_EQ(g.seat_out[1], 0);
  // Twenty-two 500s and a chip of every smaller value: the column's longest.
  g.pot_chips_shown = 11000 + 200 + 200 + 50 + 20 + 10;
  hg.form().paint();
  RepaintTruth truth(hg);
  allow_chip_laying(truth);
  truth.set_step("seat's chips");
  poker_draw_seat_chips(g, holdem_seat_column(1) * g.seat_step + 2, 391, 1);
  truth.check("seat's chips laid");
  // The column's own strip (the seat's plate and Total: are its move's to lay).
  for (const RepaintDiff& d : truth.faults())
    if (d.x1 >= 148 && d.x2 <= 168) ADD_FAILURE() << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemChipsTruth,
                         ::testing::Values(ChipsTable{"holdem_large", GAME_HOLDEM},
                                           ChipsTable{"omaha", GAME_OMAHA}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
