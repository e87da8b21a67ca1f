// The Draw Poker table's clicks: the human's raise on the stake panel with its messages, the
// bound of the amount by the stack, the status panel's figures, the draw's card marking, the
// next hand of a broke human, and repaints that change nothing.
#include <cstring>
#include <vector>

#include "app/shell.h"
#include "dpoker_table_util.h"
#include "repaint_truth.h"

using namespace dpokertest;

namespace {

class DrawClicks : public DrawTable {
protected:
  // The human's turn of the first round, as the launch's deal leaves it.
  void first_round() {
    launch();
    ASSERT_EQ(g.table_phase, 0);
    ASSERT_EQ(g.to_act[DPOKER_HUMAN], 1);
  }
  // Checks or calls into the second round with the human to act.
  bool second_round() {
    launch();
    for (int hand = 0; hand < 20; ++hand) {
      for (int i = 0; i < 20 && g.table_phase != 5; ++i) {
        if (g.table_phase == 4 && g.to_act[DPOKER_HUMAN] == 1) return true;
        click(g.table_phase == 2 ? kDrawButton : kCheckCall);
      }
      click(kNextHand);
    }
    return false;
  }
  // Hands without a pair or a draw for every seat, and opponents that fold to any bet.
  void weak_opponents() {
    for (int s = 0; s < 4; ++s) {
      const int ranks[5] = {11, 9, 6, 3, 0};
      const int suits[5] = {(s + 2) % 4, (s + 1) % 4, s, (s + 1) % 4, s};
      for (int i = 0; i < 5; ++i) g.seat_cards[s][i] = {suits[i], ranks[i]};
    }
    const int high[5] = {12, 10, 7, 4, 1};
    const int seat4[5] = {0, 3, 2, 1, 0}, human[5] = {2, 0, 3, 2, 1};
    for (int i = 0; i < 5; ++i) {
      g.seat_cards[4][i] = {seat4[i], high[i]};
      g.human_cards[i] = {human[i], high[i]};
    }
    for (int s = 0; s < 5; ++s) g.profiles[s].style3 = 0;
  }
  std::vector<int> snapshot_of_state() const {
    std::vector<int> v;
    auto add = [&](const int* p, int n) { v.insert(v.end(), p, p + n); };
    add(g.cash, 6);
    add(g.round_bets, 6);
    add(g.to_act, 6);
    add(g.last_action, 6);
    add(g.folded, 6);
    add(g.planned_bet, 6);
    add(g.planned_bet_late, 6);
    add(g.discard_list, 5);
    for (int s = 0; s < 6; ++s) {
      add(g.pairs.marks[s], 5);
      add(g.flushes.marks[s], 5);
      add(g.straights.marks[s], 5);
    }
    v.insert(v.end(), {g.table_phase, g.discard_count, g.chosen_raise, g.shown_pot, g.dealer,
                       g.hand_over, g.last_raiser, g.turn_seat, g.game_speed, g.sound_on});
    return v;
  }
};

TEST_F(DrawClicks, MinimumBetRefusedThenMet) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  const int top = dpoker_bet_extremes(g, 0);
  click(kRaise);
  ASSERT_EQ(g.table_phase, 10);
  click(stake(10));
  EXPECT_EQ(g.chosen_raise, 10);
  log.clear();
  click(kConfirm);
  EXPECT_TRUE(wrote_at("Min.Bet is", 266, 175));
  EXPECT_TRUE(wrote_at("20", 366, 175));
  EXPECT_EQ(g.table_phase, 10) << "the human chooses again";
  EXPECT_EQ(count_drawn("bet3.bmp") >= 1, true) << "the stake panel stays up";
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], 20);
  click(stake(10));
  const bool open = dpoker_no_computer_plan(g, 1);
  click(kConfirm);
  EXPECT_NE(g.table_phase, 10);
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], top + 20);
  EXPECT_EQ(g.last_action[DPOKER_HUMAN], open ? 10 : 20) << "Open with no plan, else Rise";
  EXPECT_STREQ(g.bet_texts[DPOKER_HUMAN], "20");
  EXPECT_EQ(g.chosen_raise, 0);
}

TEST_F(DrawClicks, AmountAboveTheMaximumIsCutToIt) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  const int top = dpoker_bet_extremes(g, 0);
  click(kRaise);
  click(stake(500));
  log.clear();
  click(kConfirm);
  EXPECT_TRUE(wrote_at("Max.Bet is", 266, 175));
  EXPECT_TRUE(wrote_at("200", 366, 175));
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], top + 200);
  EXPECT_STREQ(g.bet_texts[DPOKER_HUMAN], "200");
}

// On the large table the panel's right column answers where it is drawn.
TEST_F(DrawClicks, StakePanelOnTheLargeTable) {
  launch(1280);
  ASSERT_NE(g.layout_dx, 0);
  click(kRaise);
  ASSERT_EQ(g.table_phase, 10);
  hg.form().mouse_down(455 + g.layout_dx, 300 + g.layout_dy - 10); // the 500's right edge
  EXPECT_EQ(g.chosen_raise, 500);
  click(kConfirm);
  EXPECT_TRUE(wrote_at("Max.Bet is", 266, 175));
  EXPECT_NE(g.table_phase, 10);
}

TEST_F(DrawClicks, ClearTakesTheAmountBack) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  click(kRaise);
  click(stake(200));
  click(kClear);
  EXPECT_EQ(g.chosen_raise, 0);
  EXPECT_EQ(g.table_phase, 10);
  click(kConfirm);
  EXPECT_TRUE(wrote("Min.Bet is"));
  EXPECT_EQ(g.table_phase, 10);
}

// The stake buttons can add far more than the human holds; the amount stops at the stack.
TEST_F(DrawClicks, AmountBoundedByTheStack) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  const int top = dpoker_bet_extremes(g, 0);
  g.cash[DPOKER_HUMAN] = top + 130;
  click(kRaise);
  for (int i = 0; i < 300; ++i) click(stake(500));
  EXPECT_EQ(g.chosen_raise, 130);
  click(kConfirm);
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], top + 130) << "all the human holds";
  EXPECT_STREQ(g.bet_texts[DPOKER_HUMAN], "130");
}

// A stack too short for the minimum bet can still go in whole, or the panel would never let
// the human out.
TEST_F(DrawClicks, ShortStackRaisesWhatIsLeft) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  const int top = dpoker_bet_extremes(g, 0);
  g.cash[DPOKER_HUMAN] = top + 15;
  click(kRaise);
  click(stake(10));
  click(kConfirm);
  EXPECT_EQ(g.table_phase, 10) << "10 of the 15 left is refused";
  click(stake(10));
  EXPECT_EQ(g.chosen_raise, 15);
  click(kConfirm);
  EXPECT_NE(g.table_phase, 10);
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], top + 15);
}

// With nothing beyond a call there is nothing to raise with: the raise button opens nothing.
TEST_F(DrawClicks, NothingBeyondACallOpensNoPanel) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  g.cash[DPOKER_HUMAN] = dpoker_bet_extremes(g, 0);
  click(kRaise);
  EXPECT_EQ(g.table_phase, 0) << "nothing to raise with";
}

// A Raise that can do nothing says why: no chips beyond a call or nobody left who could call.
// Where checking is free there is no Fold: its place checks.
TEST_F(DrawClicks, ButtonsThatCannotActSayWhy) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  const int top = dpoker_bet_extremes(g, 0);
  const int cash = g.cash[DPOKER_HUMAN];
  g.cash[DPOKER_HUMAN] = top;
  click(kRaise);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Raise");
  g.cash[DPOKER_HUMAN] = cash;
  for (int s = 0; s < 5; ++s) g.cash[s] = g.round_bets[s];
  click(kRaise);
  ASSERT_EQ(hg.platform().boxes.size(), 2u);
  EXPECT_NE(hg.platform().boxes[1].text.find("nobody could call"), std::string::npos);
  EXPECT_EQ(g.table_phase, 0);

  // Where checking is free no Fold is offered: Check reaches over its left part.
  ASSERT_NO_FATAL_FAILURE(first_round());
  for (int s = 0; s < DPOKER_SEATS; ++s) g.round_bets[s] = g.big_blind;
  hg.platform().boxes.clear();
  click(kFold);
  EXPECT_TRUE(hg.platform().boxes.empty());
  EXPECT_EQ(g.folded[DPOKER_HUMAN], 0);
  EXPECT_NE(g.table_phase, 0) << "the click checked";
}

// Facing an all-in short of a full raise after acting, the human may call or fold; Raise says
// why it does nothing.
TEST_F(DrawClicks, ShortAllInOffersNoRaise) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  g.to_act[DPOKER_HUMAN] = kCallOrFold;
  click(kRaise);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Raise");
  EXPECT_NE(hg.platform().boxes[0].text.find("call or fold"), std::string::npos);
  EXPECT_EQ(g.table_phase, 0) << "no stake panel";
  click(kCheckCall);
  EXPECT_NE(g.table_phase, 0);
}

// A human whose ante is all he has is never asked to act: the hand runs to the draw, and from
// the draw to the showdown, on the clicks he does make.
TEST_F(DrawClicks, HumanAllInIsNotAskedToAct) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  click(kFold);
  for (int i = 0; i < 20 && g.table_phase != 5; ++i) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  g.cash[0] += g.cash[DPOKER_HUMAN] - g.big_blind;
  g.cash[DPOKER_HUMAN] = g.big_blind;
  const long long chips = table_cash(g);
  click(kNextHand);
  ASSERT_EQ(g.round_bets[DPOKER_HUMAN], g.cash[DPOKER_HUMAN]);
  EXPECT_TRUE(g.table_phase == 2 || g.table_phase == 5) << "phase " << g.table_phase;
  if (g.table_phase == 2) click(kDrawButton);
  EXPECT_EQ(g.table_phase, 5);
  EXPECT_EQ(g.folded[DPOKER_HUMAN], 0);
  EXPECT_EQ(table_cash(g), chips);
}

TEST_F(DrawClicks, RaiseThatEveryoneFoldsToEndsTheHand) {
  ASSERT_NO_FATAL_FAILURE(first_round());
  weak_opponents();
  seed_random(5);
  click(kRaise);
  click(stake(40));
  click(kConfirm);
  int in = 0;
  for (int s = 0; s < 5; ++s) in += g.folded[s] == 0;
  ASSERT_EQ(in, 0) << "the opponents were meant to fold";
  EXPECT_EQ(g.table_phase, 5) << "the showdown follows at once";
  EXPECT_EQ(g.hand_over, 1);
  EXPECT_GT(g.pot_table[DPOKER_HUMAN].seat_won, 0);
}

// In the second round, when nobody bets after the human's check, the showdown follows.
TEST_F(DrawClicks, SecondRoundChecksAroundEndInTheShowdown) {
  ASSERT_TRUE(second_round());
  weak_opponents();
  const int stake = g.round_bets[DPOKER_HUMAN];
  for (int s = 0; s < 5; ++s) {
    if (g.folded[s] != 0) continue;
    g.round_bets[s] = stake;
    g.last_action[s] = -1;
    g.to_act[s] = 1;
    g.planned_bet_late[s] = 0;
    g.opener_mark[s] = 0;
  }
  click(kCheckCall);
  EXPECT_EQ(g.last_action[DPOKER_HUMAN], 1) << "a check";
  EXPECT_EQ(g.table_phase, 5);
  EXPECT_EQ(g.hand_over, 1);
}

TEST_F(DrawClicks, SecondRoundConfirmWithoutStakeIsACall) {
  ASSERT_TRUE(second_round());
  const std::vector<int> actions(g.last_action, g.last_action + 5);
  const int top = dpoker_bet_extremes(g, 0);
  click(kRaise);
  ASSERT_EQ(g.table_phase, 11);
  log.clear();
  click(kConfirm);
  EXPECT_EQ(g.table_phase, 4);
  EXPECT_EQ(g.round_bets[DPOKER_HUMAN], top);
  EXPECT_EQ(g.to_act[DPOKER_HUMAN], 0);
  EXPECT_FALSE(wrote("Min.Bet is"));
  EXPECT_FALSE(wrote("Max.Bet is"));
  EXPECT_EQ(std::vector<int>(g.last_action, g.last_action + 5), actions) << "nobody else acted";
  click(kCheckCall);
  EXPECT_TRUE(g.table_phase == 4 || g.table_phase == 5);
}

// After a confirm with nothing chosen nobody has to act; Raise then opens the stake panel and
// the hand waits for the amount, rather than going to the showdown under the panel.
TEST_F(DrawClicks, RaiseWhenNobodyHasToActWaitsForTheAmount) {
  ASSERT_TRUE(second_round());
  click(kRaise);
  ASSERT_EQ(g.table_phase, 11);
  click(kConfirm);
  ASSERT_EQ(g.table_phase, 4);
  ASSERT_EQ(g.to_act[DPOKER_HUMAN], 0);
  // Every computer seat has had its turn, as when the dealer's seat comes first.
  for (int s = 0; s < 5; ++s) g.to_act[s] = 0;
  click(kRaise);
  EXPECT_EQ(g.table_phase, 11) << "the panel is up and the hand waits";
  EXPECT_EQ(g.hand_over, 0);
  click(stake(g.big_blind));
  click(kConfirm);
  EXPECT_NE(g.table_phase, 11);
}

TEST_F(DrawClicks, SecondRoundAmountRefusedReturnsToThePanel) {
  ASSERT_TRUE(second_round());
  click(kRaise);
  click(stake(10));
  click(kConfirm);
  EXPECT_TRUE(wrote("Min.Bet is"));
  EXPECT_EQ(g.table_phase, 11);
}

TEST_F(DrawClicks, CardsMarkAndUnmarkInTheDraw) {
  launch();
  for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 2);
  const int proposed = g.discard_count;
  const std::vector<int> before = snapshot_of_state();
  hg.form().paint();
  EXPECT_EQ(snapshot_of_state(), before) << "a repaint of the draw changes nothing";
  int unmarked = -1;
  for (int i = 0; i < 5 && unmarked < 0; ++i) {
    bool in = false;
    for (int j = 0; j < g.discard_count; ++j) in = in || g.discard_list[j] == i;
    if (!in) unmarked = i;
  }
  if (unmarked >= 0) {
    click(card_at(unmarked));
    EXPECT_EQ(g.discard_count, proposed + 1);
    EXPECT_EQ(g.discard_list[proposed], unmarked);
    click(card_at(unmarked));
    EXPECT_EQ(g.discard_count, proposed);
  }
  // Every mark taken away: the repaint shows the hint without proposing again.
  while (g.discard_count > 0) click(card_at(g.discard_list[0]));
  hg.form().paint();
  EXPECT_EQ(g.discard_count, 0);
  EXPECT_TRUE(wrote("The program offers cards to draw. You may"));
  click({600, 150}); // no area: nothing happens
  EXPECT_EQ(g.table_phase, 2);
  click(kDrawButton);
  EXPECT_EQ(g.table_phase, 4);
  EXPECT_EQ(g.cards_drawn[DPOKER_HUMAN], 0);
}

// With the sound on, the draw's sound plays over the human's old cards: while it plays, the
// hand held is the hand shown, so a repaint at that moment shows the same cards.
TEST_F(DrawClicks, HumanDrawWithSoundShowsTheCardsHeld) {
  launch();
  click({715, 360});
  ASSERT_EQ(g.sound_on, 1);
  for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 2);
  if (g.discard_count == 0) click(card_at(0));
  ASSERT_GT(g.discard_count, 0);
  RepaintTruth truth(hg);
  click(kDrawButton);
  ASSERT_GE(g.table_phase, 3);
  EXPECT_GT(truth.checks(), 0);
  for (const RepaintDiff& d : truth.faults())
    EXPECT_FALSE(d.x1 < 181 && d.y1 >= 417 && d.y2 <= 513) << d.describe();
}

// Until a seat acts in the second round its label tells what it really exchanged.
TEST_F(DrawClicks, LabelsTellTheCardsEachSeatTook) {
  ASSERT_TRUE(second_round());
  int shown = 0;
  for (int s = 0; s < 5; ++s) {
    if (g.folded[s] != 0) continue;
    ASSERT_GE(g.cards_taken[s], 0);
    g.last_action[s] = -1;
    log.clear();
    hg.form().paint();
    const int n = g.cards_taken[s];
    const std::string text = n == 0   ? "Stands pat"
                             : n == 1 ? "Draw 1 card"
                                      : "Draw " + std::to_string(n) + " cards";
    EXPECT_TRUE(wrote(text)) << "seat " << s;
    // And it stays readable: nothing drawn after it covers it.
    size_t at = 0;
    while (at < log.size() && !(log[at].kind == DrawCall::Text && log[at].what == text)) ++at;
    ASSERT_LT(at, log.size());
    const DrawCall t = log[at];
    for (size_t j = at + 1; j < log.size(); ++j) {
      const DrawCall& c = log[j];
      int w = c.w, h = c.h;
      if (c.kind == DrawCall::Text ||
          (c.kind == DrawCall::Picture && !hg.canvas().picture_size(c.what, w, h)))
        continue;
      const bool covers = c.x < t.x + 80 && t.x < c.x + w && c.y < t.y + 18 && t.y < c.y + h;
      EXPECT_FALSE(covers) << text << " at " << t.x << "," << t.y << " covered by " << c.what
                           << " at " << c.x << "," << c.y;
    }
    ++shown;
  }
  EXPECT_GT(shown, 0);
}

TEST_F(DrawClicks, StatusPanelFigures) {
  launch();
  for (int s = 0; s < 6; ++s) {
    g.cash[s] = 2000;
    g.round_bets[s] = 20;
  }
  g.round_bets[2] = 70;
  g.table_phase = 1;
  log.clear();
  dpoker_draw_status(g);
  // Seat 0's rest, 1980, starts 16 pixels into its box; the human owes 50.
  std::vector<DrawCall> rest, owe;
  for (const DrawCall& c : log) {
    if (c.kind != DrawCall::Copy) continue;
    if (c.what == "digits.bmp" && c.y == 9 && c.x < 250) rest.push_back(c);
    if (c.what == "big_dig_.bmp" && c.y == 308) owe.push_back(c);
  }
  ASSERT_EQ(rest.size(), 4u);
  EXPECT_EQ(rest[0].x, g.seat_step * 0 + 10 + 163 + 16);
  ASSERT_EQ(owe.size(), 2u);
  EXPECT_EQ(owe[0].x, 61);
  EXPECT_EQ(count_drawn("knp362.bmp"), 1) << "the Call button";
}

TEST_F(DrawClicks, ShowdownKeepsThePotFigureAndRepaintsNothingElse) {
  launch();
  for (int i = 0; i < 40 && g.table_phase != 5; ++i)
    click(g.table_phase == 2 ? kDrawButton : kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  EXPECT_GT(g.shown_pot, 0);
  const std::vector<int> before = snapshot_of_state();
  log.clear();
  hg.form().paint();
  EXPECT_EQ(snapshot_of_state(), before);
  bool pot_shown = false;
  for (const DrawCall& c : log) pot_shown = pot_shown || (c.what == "big_dig_.bmp" && c.y == 220);
  EXPECT_TRUE(pot_shown);
  EXPECT_GE(count_drawn("winner.bmp"), 1);
}

TEST_F(DrawClicks, BrokeHumanStartsANewGame) {
  launch();
  for (int i = 0; i < 40 && g.table_phase != 5; ++i)
    click(g.table_phase == 2 ? kDrawButton : kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  g.cash[DPOKER_HUMAN] = 0;
  g.cash[1] = 0;
  log.clear();
  click(kNextHand);
  EXPECT_EQ(count_drawn("sorry.bmp"), 1);
  EXPECT_EQ(g.table_phase, 0);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(g.cash[s], g.initial_cash) << "seat " << s;
  EXPECT_EQ(g.seat_out[1], 0);
}

TEST_F(DrawClicks, SoundAndSpeedControls) {
  launch();
  const int phase = g.table_phase;
  click({715, 360});
  EXPECT_EQ(g.sound_on, 1);
  click({715, 360});
  EXPECT_EQ(g.sound_on, 0);
  const int speed = g.game_speed;
  click({760, 330});
  EXPECT_GT(g.game_speed, speed);
  click({760, 430});
  click({760, 430});
  EXPECT_LT(g.game_speed, speed + 1);
  EXPECT_EQ(g.table_phase, phase);
}

TEST_F(DrawClicks, NewGameSeatsSixPlayersAtTheStartingCash) {
  launch();
  g.cash[3] = 50;
  restart_game(g);
  EXPECT_EQ(g.players, 6);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(g.seat_out[s], 0);
  EXPECT_STREQ(g.profiles[0].name, "Kirk");
  EXPECT_EQ(card_check(g), "");
}

} // namespace
