// The betting panel, its slider and the raise panel show what the state says, whoever draws
// them: a step leaves the panel as a full repaint draws it, and a repaint changes nothing.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "holdem_table_util.h"
#include "holdem_truth_util.h"
#include "repaint_truth.h"

using namespace holdemtest;

namespace {

class HoldemPanel : public HoldemTable {
protected:
  void launch(int screen_w) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    hg.form().activate();
    g.game_speed = 0;
    hg.form().mouse_down(100, 80);
    hg.form().paint();
  }
  plat::TrackBar& slider() { return *hg.form().TrackBar1; }
};

// A restored table shows its slider where the file had it, however often it is painted; the
// position is the game's until the human bets, and a paint does not forget it.
TEST_F(HoldemPanel, RestoredSliderPositionSurvivesRepaintsUntilTheHumanBets) {
  launch(1280);
  ASSERT_EQ(g.to_act[9], 1);
  ASSERT_TRUE(slider().visible());
  const int saved = slider().min() + 130;
  ASSERT_LT(saved, slider().max());
  g.bet_slider_saved = saved;
  slider().hide(); // as the reader leaves it, for the repaint to place it again
  for (int paint = 0; paint < 2; ++paint) {
    SCOPED_TRACE("paint " + std::to_string(paint));
    hg.form().paint();
    ASSERT_TRUE(slider().visible());
    EXPECT_EQ(slider().position(), saved);
    EXPECT_EQ(g.bet_slider_saved, saved) << "a paint changed the game";
    slider().hide();
  }
  hg.form().paint();
  click(250, 345); // check or call
  EXPECT_EQ(g.bet_slider_saved, 0);
}

} // namespace

namespace {

// What a step leaves of the betting panel, by the names of its pictures: the panel, its
// Call/Check strips and the next-hand button that takes its place.
std::string panel_faults(const RepaintTruth& truth) {
  std::string out;
  for (const RepaintDiff& d : truth.faults()) {
    if (d.at_pause) continue;
    for (const char* p : {"bet4_", "bet44", "bet_2", "kn11a"})
      if (d.table_picture.find(p) != std::string::npos ||
          d.repaint_picture.find(p) != std::string::npos) {
        out += d.describe() + "\n";
        break;
      }
  }
  return out;
}

class HoldemPanelSteps : public HoldemPanel, public ::testing::WithParamInterface<int> {};

// The human opens big and confirms on OK's upper edge, where no click erases the panel
// first; the others mostly fold and the hand ends with the next-hand button where the panel
// stood: nothing of the panel is left round it.
TEST_P(HoldemPanelSteps, NoPanelLeftRoundTheNextHandButton) {
  launch(GetParam());
  RepaintTruth truth(hg);
  for (int hand = 0; hand < 2; ++hand) {
    for (int clicks = 0; g.table_phase != 5 && clicks < 20; ++clicks) {
      if (g.to_act[9] == 1 && g.table_phase < 5) {
        click(295, 290); // +500 opens the raise entry
        if (g.table_phase == 10 || g.table_phase == 11) {
          click(295, 290);
          click(300, 330); // OK
        } else {
          click(250, 345); // no raise is open to him: call
        }
      } else {
        click(250, 345);
      }
    }
    ASSERT_EQ(g.table_phase, 5);
    click(300, 290); // next hand
  }
  EXPECT_EQ(panel_faults(truth), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemPanelSteps, ::testing::Values(960, 1280));

} // namespace

namespace {

// What a step leaves in a rectangle of the 800 x 592 table (placed on the window as the
// table's clicks are) that a repaint draws otherwise.
std::string step_faults_in(const RepaintTruth& truth, const GameState& g, int x1, int y1, int x2,
                           int y2, bool at_pause = false) {
  auto wx = [&](int x) { return x > 90 ? x + g.layout_dx : x; };
  auto wy = [&](int y) {
    return g.layout_dy == 0 ? y : y > 355 ? y + g.layout_dy_low : y > 120 ? y + g.layout_dy : y;
  };
  std::string out;
  for (const RepaintDiff& d : truth.faults())
    if (d.at_pause == at_pause && d.x1 < wx(x2) && d.x2 > wx(x1) && d.y1 < wy(y2) && d.y2 > wy(y1))
      out += d.describe() + "\n";
  return out;
}

class HoldemAmountBox : public HoldemPanel, public ::testing::WithParamInterface<int> {};

// The human steps a raise up to the slider's end, a step at a time: the amount box and his
// action cell's preview show the amount entered after every click, as a repaint of the table
// does; a step past the end stops at it with a word; a saved table brings the amount back.
TEST_P(HoldemAmountBox, ShowsTheAmountEnteredUpToTheSlidersEnd) {
  launch(GetParam());
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  click(295, 290); // +500 opens the raise entry
  truth.check("entry opened");
  for (int i = 0; i < 12 && g.entry_amount < slider().max(); ++i) {
    click(365, 290); // +2000
    truth.check("entered " + std::to_string(g.entry_amount));
  }
  ASSERT_EQ(g.entry_amount, slider().max()) << "the slider's end is the limit";
  EXPECT_FALSE(hg.platform().boxes.empty()) << "the step past the limit was refused with a word";
  EXPECT_EQ(slider().position(), slider().max()) << "the knob follows the steps";
  EXPECT_EQ(step_faults_in(truth, g, 393, 325, 441, 342), "") << "the amount box";
  const int cell = 2 * g.seat_step;
  EXPECT_EQ(step_faults_in(truth, g, cell, 391, cell + 95, 409), "") << "the human's cell";
  const int entered = g.entry_amount;
  ASSERT_TRUE(holdem_write_save(g, "entry.mmr").ok);
  g.entry_amount = 0;
  ASSERT_TRUE(holdem_read_save(g, "entry.mmr").ok);
  EXPECT_EQ(g.entry_amount, entered);
}

// The human holds less than a big blind beyond the bet to call: his only raise is that short
// all-in. Whether a step passes the limit or the entry is cleared back to the slider's start,
// the amount box shows the all-in, as a repaint does, and OK books it.
class HoldemShortAllIn : public HoldemPanel,
                         public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(HoldemShortAllIn, TheAmountBoxShowsItAndOkBooksIt) {
  const auto [screen_w, cleared] = GetParam();
  launch(screen_w);
  ASSERT_EQ(g.to_act[9], 1);
  const int top = *std::max_element(std::begin(g.round_bets), std::end(g.round_bets));
  const int short_by = g.big_blind / 2;
  int other = 0;
  while (g.seat_out[other] != 0) ++other;
  g.cash[other] += g.cash[9] - (top + short_by);
  g.cash[9] = top + short_by;
  hg.form().paint();
  RepaintTruth truth(hg);
  click(295, 290); // +500 opens the raise entry
  if (cleared) click(380, 375);
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11) << "the entry did not open";
  EXPECT_EQ(poker_amount_box_value(g), short_by);
  EXPECT_EQ(step_faults_in(truth, g, 393, 325, 441, 342), "") << "the amount box";
  const int cell = 2 * g.seat_step;
  EXPECT_EQ(step_faults_in(truth, g, cell, 391, cell + 95, 409), "") << "the human's cell";
  const size_t words = hg.platform().boxes.size();
  click(290, 350); // OK
  EXPECT_EQ(hg.platform().boxes.size(), words)
      << "OK was refused: " << hg.platform().boxes.back().text;
  EXPECT_TRUE(g.hand_over != 0 || g.round_bets[9] == g.cash[9]) << "the all-in was not booked";
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndEntries, HoldemShortAllIn,
                         ::testing::Combine(::testing::Values(960, 1280), ::testing::Bool()));

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemAmountBox, ::testing::Values(960, 1280));

} // namespace

namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class HoldemHumanCell : public HoldemPanel, public ::testing::WithParamInterface<int> {};

// The human checks or calls hand after hand while the computers bet round him: after every
// click his action cell shows his move as a repaint of the table does, not an empty plate.
TEST_P(HoldemHumanCell, KeepsTheHumansMoveAfterEveryClick) {
  launch(GetParam());
  RepaintTruth truth(hg);
  std::string faults;
  for (int clicks = 0; clicks < 25; ++clicks) {
    if (g.table_phase == 5)
      click(300, 290); // next hand
    else
      click(250, 345); // check or call
    const int cell = 2 * g.seat_step;
    // Down to the rows where the human's cards start; the winner's mark laid over the cell
    // while the pot is paid out is another matter.
    faults.clear();
    for (const std::string& line : split_lines(step_faults_in(truth, g, cell, 391, cell + 95, 407)))
      if (line.find("winner") == std::string::npos) faults += line + "\n";
    if (!faults.empty()) break;
  }
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemHumanCell, ::testing::Values(960, 1280));

} // namespace

namespace {

// A click on the entry's foot beside OK (where the strip's Raise stood) books nothing: the entry
// stays open and its panel, slider and amount stand as a repaint draws them.
TEST_P(HoldemAmountBox, AClickBesideOkLeavesTheEntryStanding) {
  launch(GetParam());
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  click(295, 290); // +500 opens the raise entry
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11);
  const int entered = g.entry_amount;
  click(329, 341);
  ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11) << "the click booked the raise";
  EXPECT_EQ(g.entry_amount, entered);
  EXPECT_TRUE(slider().visible());
  EXPECT_EQ(step_faults_in(truth, g, 151, 176, 441, 372), "");
}

// A new game chosen on the structure selector while a raise is being entered: the entry goes
// with its hand, and the next entry's cell shows no amount from the old one.
TEST_F(HoldemPanel, ANewGameFromTheStructureSelectorDropsTheEntry) {
  launch(960);
  ASSERT_EQ(g.to_act[9], 1);
  click(295, 290); // +500 opens the raise entry
  ASSERT_GT(g.entry_amount, 0);
  hg.form().mouse_down(700, 216 - 10); // Limit
  ASSERT_EQ(g.bet_structure, 1);
  EXPECT_EQ(g.entry_amount, 0);
}

// Clearing the raise entry puts the slider back to its start: the amount box shows that
// amount, as a repaint does, not an empty box.
TEST_F(HoldemPanel, ClearingTheEntryShowsTheSlidersStart) {
  launch(960);
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  click(295, 290); // +500 opens the raise entry
  click(380, 375); // clear
  EXPECT_EQ(g.entry_amount, 0);
  EXPECT_EQ(step_faults_in(truth, g, 393, 325, 441, 342), "");
}

} // namespace

namespace {

// What a pause showed of the betting panel (its pictures and the texts written on it) that a
// repaint draws otherwise; the chips and banners of the step's animation are another matter.
std::string panel_pause_faults(const RepaintTruth& truth, const GameState& g) {
  const int dx = g.layout_dx, dy = g.layout_dy;
  std::string out;
  for (const RepaintDiff& d : truth.faults()) {
    const std::string both = d.table_picture + " / " + d.repaint_picture;
    const bool panel_picture =
        both.find("bet4_") != std::string::npos || both.find("bet44") != std::string::npos ||
        both.find("bet_2") != std::string::npos || both.find("text") != std::string::npos;
    // A refused raise shows the minimum-bet notice with its figure for its pauses, over the
    // panel's top: the notice is no part of the panel, its figure neither.
    const std::string figure_at =
        "at (" + std::to_string(249 + dx) + ", " + std::to_string(201 + dy) + ")";
    const bool notice_figure = d.table_picture.find("text") != std::string::npos &&
                               d.table_picture.find(figure_at) != std::string::npos;
    if (d.at_pause && panel_picture && !notice_figure && d.x1 < 441 + dx && d.x2 > 151 + dx &&
        d.y1 < 368 + dy && d.y2 > 176 + dy)
      out += d.describe() + "\n";
  }
  return out;
}

class HoldemRaisePanel : public HoldemPanel, public ::testing::WithParamInterface<int> {
protected:
  // A raise below the least the round allows: the minimum-bet notice shows and goes, the
  // entry stays open and its panel stands whole again, as a repaint draws it.
  void refuse_small_raise(std::initializer_list<std::pair<int, int>> clicks) {
    launch(GetParam());
    ASSERT_EQ(g.to_act[9], 1);
    g.last_full_raise = 3000;
    RepaintTruth truth(hg);
    for (auto [x, y] : clicks) click(x, y);
    ASSERT_EQ(g.shown_button, 770) << "the notice was not shown and taken away";
    ASSERT_TRUE(g.table_phase == 10 || g.table_phase == 11);
    EXPECT_TRUE(slider().visible());
    EXPECT_EQ(step_faults_in(truth, g, 151, 176, 441, 372), "");
  }
  // The others hold far less than the human is about to raise.
  void raise_more_than_the_others_hold() {
    launch(GetParam());
    ASSERT_EQ(g.to_act[9], 1);
    for (int s = 0; s < 9; ++s) g.cash[s] = std::min(g.cash[s], 600);
    hg.form().paint();
    g.entry_amount = 2000;
  }
};

// The human opens and confirms on OK's upper edge, where the click itself erases nothing:
// while the others answer his raise the betting panel is gone, as a repaint of the table
// shows it, not left standing with his amount.
TEST_P(HoldemRaisePanel, GoesWhileTheOthersAnswerARaise) {
  launch(GetParam());
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  click(295, 290); // +500 opens the raise entry
  click(300, 330); // OK
  ASSERT_TRUE(g.table_phase != 10 && g.table_phase != 11) << "the raise was not booked";
  EXPECT_EQ(panel_pause_faults(truth, g), "");
}

// The human raises more than the others hold between them, on the strip's foot where the
// click books it at once: the raise is cut down to what they can meet, and at every pause
// while it is booked and answered the amount box shows the raise booked, not the one entered
// (a repaint of the table draws the box from the entry).
TEST_P(HoldemRaisePanel, ShowsTheRaiseCutDownToWhatTheOthersHold) {
  raise_more_than_the_others_hold();
  int top = 0;
  for (int b : g.round_bets) top = std::max(top, b);
  const int box_x = 393 + g.layout_dx, box_y = 325 + g.layout_dy;
  std::vector<std::string> wrong;
  int pauses = 0;
  bool pictured = false;
  hg.platform().on_wait = [&](uint32_t) {
    // The table while the raise is cut down, for a look.
    if ((g.table_phase == 10 || g.table_phase == 11) && !std::exchange(pictured, true))
      hg.snapshot("holdem_raise_cut_down_" + std::to_string(GetParam()));
    if (g.entry_amount == 0 || g.round_bets[9] <= top) return; // not booked, or answered
    ++pauses;
    std::string box;
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.x == box_x && c.y == box_y) box = c.what;
    const std::string booked = std::to_string(g.round_bets[9] - top);
    if (box != booked) wrong.push_back(box + " where " + booked + " was booked");
  };
  click(300, 330); // raise
  hg.platform().on_wait = nullptr;
  ASSERT_GT(pauses, 0) << "the raise was not booked";
  EXPECT_TRUE(wrong.empty()) << wrong.front();
}

// The same raise: while it is cut down, before it is booked, the panel shows the entry it
// opened with the amount asked, as a repaint of the table does, not the strip clicked.
TEST_P(HoldemRaisePanel, ShowsTheEntryWhileARaiseIsCutDown) {
  raise_more_than_the_others_hold();
  RepaintTruth truth(hg);
  click(300, 330); // raise
  EXPECT_EQ(panel_pause_faults(truth, g), "");
}

TEST_P(HoldemRaisePanel, ComesBackAfterTheMinimumBetNoticeFromTheStripsRaise) {
  refuse_small_raise({{290, 345}});
}

TEST_P(HoldemRaisePanel, ComesBackAfterTheMinimumBetNoticeFromTheEntrysOk) {
  refuse_small_raise({{190, 250}, {290, 350}}); // +10, OK
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemRaisePanel, ::testing::Values(960, 1280));

} // namespace

namespace {

class HoldemSliderDrag : public HoldemPanel, public ::testing::WithParamInterface<int> {};

// The human drags the slider, which opens the raise entry and then changes its amount: after
// every move the panel shows the entry's own OK, and the amount box and his cell show the
// amount the slider stands for, as a repaint of the table does.
TEST_P(HoldemSliderDrag, ThePanelShowsTheEntryAndTheSlidersAmount) {
  launch(GetParam());
  ASSERT_EQ(g.to_act[9], 1);
  RepaintTruth truth(hg);
  for (int position : {1234, 2377, 3001}) {
    ASSERT_LT(position, slider().max());
    slider().user_set_position(position);
    truth.check("dragged to " + std::to_string(position));
  }
  ASSERT_EQ(g.entry_amount, 3000);
  EXPECT_EQ(truth.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, HoldemSliderDrag, ::testing::Values(960, 1280));

} // namespace

namespace {

class HoldemPanelFollowsBets : public HoldemPanel,
                               public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
  // The human raises on OK's upper edge whenever it is his turn, the others answer.
  void raise_round_the_table() {
    for (int clicks = 0; clicks < 60; ++clicks) {
      if (g.table_phase == 5) {
        click(300, 290); // next hand
      } else if (g.to_act[9] == 1) {
        click(295, 290); // +500 opens the raise entry
        click(300, 330); // OK
      } else {
        click(250, 345); // check or call
      }
    }
  }
};

// At every pause while the panel stands (his raise heard, the seats' moves laid) its strip,
// scale and amount box show what the bets booked leave him, as a repaint of the table draws
// them.
TEST_P(HoldemPanelFollowsBets, WhileTheSeatsBetRoundTheHumansRaises) {
  const auto [game_id, width] = GetParam();
  open_from_start(game_id, width);
  RepaintTruth truth(hg);
  // While a move's chips are laid one a pause the panel still shows the bet before.
  allow_chip_laying(truth, "chips laid");
  raise_round_the_table();
  EXPECT_EQ(panel_pause_faults(truth, g), "");
}

class HoldemPanelWhileLaid : public HoldemPanelFollowsBets {};

// A move is booked before its chips are laid one a pause: the panel shows what it leaves the
// human from the first chip on, as a repaint of the table draws it.
TEST_P(HoldemPanelWhileLaid, ShowsWhatTheMoveLeavesFromTheFirstChip) {
  const auto [game_id, width] = GetParam();
  open_from_start(game_id, width);
  g.game_speed = 24;
  RepaintTruth truth(hg);
  raise_round_the_table();
  // Within the panel: the showdown's own pauses change the whole table round it.
  const int dx = g.layout_dx, dy = g.layout_dy;
  std::string faults;
  for (const std::string& line : split_lines(panel_pause_faults(truth, g))) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(line.c_str() + line.find("rect"), "rect (%d, %d)-(%d, %d)", &x1, &y1, &x2,
                    &y2) == 4 &&
        x1 >= 151 + dx && x2 <= 441 + dx && y1 >= 176 + dy && y2 <= 372 + dy)
      faults += line + "\n";
  }
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemPanelFollowsBets,
                         ::testing::Values(std::pair{GAME_HOLDEM, 960},
                                           std::pair{GAME_HOLDEM, 1280}));
// The large table shows the chips laid one a pause at the game's speed.
INSTANTIATE_TEST_SUITE_P(Tables, HoldemPanelWhileLaid,
                         ::testing::Values(std::pair{GAME_HOLDEM, 1280},
                                           std::pair{GAME_OMAHA, 1280}));

} // namespace

namespace {

// Nobody is left to raise against: the panel, laid while its slider is still hidden, shows
// the "no more raises" banner over its scale, as a repaint of the table does.
TEST_F(HoldemPanel, ShowsNoMoreRaisesWhenNobodyIsLeftToRaise) {
  launch(960);
  ASSERT_EQ(g.to_act[9], 1);
  for (int s = 0; s < 9; ++s) {
    g.folded[s] = 1;
    g.allin_info[s][0] = s == 0 ? 1 : 0;
  }
  RepaintTruth truth(hg);
  slider().hide();
  draw_picture(g, 770, 151, 176, 0);
  truth.check("panel laid");
  EXPECT_EQ(step_faults_in(truth, g, 151, 176, 441, 372), "");
}

} // namespace
