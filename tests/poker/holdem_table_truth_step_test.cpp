// What a finished step leaves on the seats' plates (the action cells, their words and bet
// figures, the nameplates' Total: and names) is what a full repaint of the same state draws.
#include <algorithm>
#include <random>
#include <utility>
#include <string>

#include "holdem_table_util.h"
#include "poker/poker_limits.h"
#include "poker/holdem/holdem_seat.h"
#include "repaint_truth.h"
#include "sanitizer_scale.h"

using namespace holdemtest;

namespace {

struct StepCase {
  int game_id;
  int screen_w;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
  return out << (c.game_id == GAME_OMAHA ? "omaha_" : "holdem_") << c.screen_w;
}

class HoldemStepTruth : public HoldemTable, public ::testing::WithParamInterface<StepCase> {
protected:
  // Plays the table through the betting buttons, the raise entry and the next-hand button,
  // as a player clicking about would, and returns what the steps left untrue.
  std::vector<RepaintDiff> play(int clicks) {
    open_from_start(GetParam().game_id, GetParam().screen_w);
    RepaintTruth truth(hg);
    truth.keep_snapshots("truth_step_" + ::testing::PrintToString(GetParam()));
    std::mt19937 rng(11);
    // Call, raise, fold, the next hand, the entry's amount bar and its OK.
    static constexpr int kSpots[][2] = {{285, 270}, {340, 270}, {300, 330},
                                        {295, 290}, {250, 345}, {300, 290}};
    for (int i = 0; i < clicks; ++i) {
      truth.set_step("click " + std::to_string(i));
      const auto& s = kSpots[rng() % 6];
      click(s[0] + static_cast<int>(rng() % 9) - 4, s[1] + static_cast<int>(rng() % 5) - 2);
    }
    std::vector<RepaintDiff> out;
    for (const RepaintDiff& d : truth.faults())
      if (!d.at_pause) out.push_back(d);
    return out;
  }
  // The human's row of plates (his action cell, his nameplate with its Total: and his name)
  // on the table's own scale.
  bool on_humans_plates(const RepaintDiff& d) const {
    const int x0 = 2 * g.seat_step + g.layout_dx, y0 = 391 + g.layout_dy_low;
    return d.x1 >= x0 && d.x2 <= x0 + g.seat_step && d.y1 >= y0 && d.y2 <= y0 + 40;
  }
  // The plates' own pictures: the plate, its word and figures, Total: and the name. The
  // winner's mark and the chips laid over them are the showdown's.
  static bool plate_picture(const RepaintDiff& d) {
    for (const std::string* what : {&d.table_picture, &d.repaint_picture}) {
      if (what->find("winner") != std::string::npos || what->find("chips") != std::string::npos)
        return false;
    }
    for (const char* p : {"alm.bmp", "bets.bmp", "newdig", "text"})
      if (d.table_picture.find(p) != std::string::npos ||
          d.repaint_picture.find(p) != std::string::npos)
        return true;
    return false;
  }
};

TEST_P(HoldemStepTruth, TheHumansPlatesShowWhatARepaintShows) {
  for (const RepaintDiff& d : play(sanitizer_scaled(140, 50)))
    if (on_humans_plates(d) && plate_picture(d)) ADD_FAILURE() << d.describe();
}

// The amount a raise entry previews on the human's cell goes when the entry is cleared.
TEST_P(HoldemStepTruth, ClearingTheRaiseEntryTakesItsAmountOffTheCell) {
  open_from_start(GetParam().game_id, GetParam().screen_w);
  RepaintTruth truth(hg);
  click(300, 290); // Raise: the entry opens with a first amount
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11);
  ASSERT_GT(g.entry_amount, 0);
  click(400, 362); // Clear
  EXPECT_EQ(g.entry_amount, 0);
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause && on_humans_plates(d)) ADD_FAILURE() << d.describe();
}

// Steps past what the human holds stop at the most he may raise, with a word; OK books it
// without the betting panel: the amount previewed beside the panel goes with it.
TEST_P(HoldemStepTruth, ARaiseSteppedPastTheStackStopsAtTheMostAndIsBookedAsShown) {
  open_from_start(GetParam().game_id, GetParam().screen_w);
  RepaintTruth truth(hg);
  click(300, 290); // Raise: the entry opens with a first amount
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11);
  for (int i = 0; i < 2; ++i) click(380, 320); // 2000 more each
  const int most = holdem_human_raise_bounds(g).most;
  ASSERT_EQ(g.entry_amount, most);
  EXPECT_FALSE(hg.platform().boxes.empty());
  const int top = poker_bet_extremes(g, 0);
  click(285, 345); // OK
  EXPECT_TRUE(g.round_bets[9] == top + most || g.hand_over != 0);
  EXPECT_EQ(g.entry_amount, 0);
  for (const RepaintDiff& d : truth.faults())
    if (on_humans_plates(d)) ADD_FAILURE() << d.describe();
}

// The word a seat's action cell shows, as where its picture is cut from the strip.
class HoldemCellWord : public HoldemTable {
protected:
  std::vector<std::pair<int, int>> word_drawn(int seat) {
    log.clear();
    holdem_draw_seat_cell(g, seat);
    std::vector<std::pair<int, int>> at;
    for (const DrawCall& c : drawn("bets.bmp")) at.emplace_back(c.x, c.sy);
    return at;
  }
};

// The betting closing round him, with the others out, files the human's small blind as a
// call; his cell is not drawn again, and a repaint shows the word it shows.
TEST_F(HoldemCellWord, TheHumansBlindKeepsItsWordWhenTheBettingClosesRoundHim) {
  open_from_start(GAME_HOLDEM, 960);
  g.dealer = 9;
  g.poker_street = 0;
  g.hand_over = 0;
  g.round_bets[9] = g.big_blind / 2;
  g.last_action[9] = 10;
  g.cell_words[9] = -1;
  g.to_act[9] = 1;
  const auto blind = word_drawn(9);
  ASSERT_FALSE(blind.empty());
  holdem_close_betting(g);
  EXPECT_EQ(word_drawn(9), blind);
}

// The same for a computer seat still to act after its small blind when the betting closes
// (the human folds the hand away): its cell keeps the word it shows.
TEST_F(HoldemCellWord, AComputersBlindKeepsItsWordWhenTheBettingCloses) {
  open_from_start(GAME_HOLDEM, 960);
  const int s = holdem_small_blind_seat(g);
  ASSERT_LT(s, 9);
  g.poker_street = 0;
  g.hand_over = 0;
  g.round_bets[s] = g.big_blind / 2;
  g.last_action[s] = 10;
  g.cell_words[s] = -1;
  g.to_act[s] = 1;
  const auto blind = word_drawn(s);
  ASSERT_FALSE(blind.empty());
  holdem_close_betting(g);
  EXPECT_EQ(word_drawn(s), blind);
}

// Painting the window again while the human enters a raise leaves his amount as it stands:
// the OK books what he entered.
TEST_P(HoldemStepTruth, ARepaintDuringTheRaiseEntryKeepsTheAmountEntered) {
  open_from_start(GetParam().game_id, GetParam().screen_w);
  click(300, 290); // Raise: the entry opens with a first amount
  click(345, 320); // 1000 more
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11);
  const int entered = g.entry_amount;
  int top = 0;
  for (int b : g.round_bets) top = std::max(top, b);
  ASSERT_GT(entered, g.big_blind);
  ASSERT_LT(top + entered, g.cash[9]);
  hg.form().paint();
  click(285, 345); // OK
  EXPECT_EQ(g.round_bets[9], top + entered);
}

// The Limit table's blinds line is written on fresh felt down to its descenders' last row,
// however often a step writes it (letters written over themselves grow bolder).
TEST_F(HoldemTable, TheLimitBlindsLineKeepsItsDescendersAsARepaintDrawsThem) {
  open_from_start(GAME_HOLDEM, 1280);
  RepaintTruth truth(hg);
  hg.form().mouse_down(700 + 2 * g.layout_dx, 216 + g.layout_dy - 10); // Limit
  ASSERT_EQ(g.bet_structure, 1);
  click(300, 250); // check or call
  for (const RepaintDiff& d : truth.faults()) {
    const bool in_line = d.x1 >= 335 && d.x2 <= 546 && d.y1 >= 255 && d.y2 <= 271;
    if (in_line && d.table_picture.find("Small bet") != std::string::npos)
      ADD_FAILURE() << d.describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemStepTruth,
                         ::testing::Values(StepCase{GAME_HOLDEM, 960}, StepCase{GAME_HOLDEM, 1280},
                                           StepCase{GAME_OMAHA, 960}));

} // namespace
