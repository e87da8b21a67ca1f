// Where pictures land on the poker tables, and which betting widgets may appear.
#include "table_fixture.h"

namespace {

struct PlaceCase {
  int game_id;
  int id;
  int x, y, extra;
  int want_x, want_y; // in the 1000 x 750 layout
};

class PlacementTest : public TableTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
  void draw(const PlaceCase& c) {
    game().game_id = c.game_id;
    game().bet_structure = 1; // keeps the Pot Limit button swap out of the way
    draw_picture(game(), c.id, c.x, c.y, c.extra);
  }
};

TEST_P(PlacementTest, LargeLayoutMovesByBands) {
  const PlaceCase& c = GetParam();
  large_layout();
  draw(c);
  ASSERT_FALSE(log.empty()) << "id " << c.id;
  EXPECT_EQ(log[0].x, c.want_x) << "id " << c.id << " at " << c.x << "," << c.y;
  EXPECT_EQ(log[0].y, c.want_y) << "id " << c.id << " at " << c.x << "," << c.y;
}

TEST_P(PlacementTest, SmallLayoutLeavesEverythingWhereAsked) {
  const PlaceCase& c = GetParam();
  draw(c);
  ASSERT_FALSE(log.empty());
  const int lifted = c.game_id == GAME_DRAW && (c.id == 763 || c.id == 769) ? 3 : 0;
  EXPECT_EQ(log[0].x, c.x);
  EXPECT_EQ(log[0].y, c.y - lifted);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, PlacementTest,
    ::testing::Values(
        // Hold'em: the middle band moves right by one or two offsets and down by layout_dy.
        PlaceCase{GAME_HOLDEM, 753, 56, 200, 0, 56, 270},
        PlaceCase{GAME_HOLDEM, 745, 300, 200, 0, 400, 270},
        PlaceCase{GAME_HOLDEM, 745, 500, 200, 0, 700, 270},
        PlaceCase{GAME_HOLDEM, 745, 500, 156, 0, 700, 156},
        PlaceCase{GAME_HOLDEM, 745, 500, 100, 0, 500, 100},
        PlaceCase{GAME_HOLDEM, 745, 500, 400, 0, 500, 545},
        PlaceCase{GAME_OMAHA, 110, 750, 400, 0, 950, 497}, // the sound icon rises by dy_low/3
        PlaceCase{GAME_HOLDEM, 748, 150, 300, 0, 150, 370},
        PlaceCase{GAME_HOLDEM, 748, 200, 300, 0, 200, 445},
        PlaceCase{GAME_HOLDEM, 748, 200, 200, 0, 200, 200},
        PlaceCase{GAME_HOLDEM, 755, 500, 200, 0, 500, 200},
        PlaceCase{GAME_HOLDEM, 778, 500, 180, 0, 500, 180},
        PlaceCase{GAME_HOLDEM, 778, 500, 250, 0, 500, 320},
        PlaceCase{GAME_HOLDEM, 771, 767, 100, 0, 967, 170},
        PlaceCase{GAME_HOLDEM, 731, 747, 100, 0, 947, 170},
        PlaceCase{GAME_HOLDEM, 752, 40, 60, 0, 140, 130},
        PlaceCase{GAME_HOLDEM, 745, 500, 200, 30, 500, 345},
        PlaceCase{GAME_HOLDEM, 745, 500, 200, 20, 700, 200},
        PlaceCase{GAME_HOLDEM, 745, 500, 200, 40, 500, 200},
        PlaceCase{GAME_HOLDEM, 738, 500, 100, 0, 485, 100}, // the mirror sits 15 further left
        // Draw Poker.
        PlaceCase{GAME_DRAW, 763, 250, 200, 0, 350, 267},
        PlaceCase{GAME_DRAW, 110, 700, 400, 0, 900, 545},
        PlaceCase{GAME_DRAW, 745, 300, 400, 0, 300, 545},
        PlaceCase{GAME_DRAW, 745, 300, 200, 0, 300, 270},
        PlaceCase{GAME_DRAW, 745, 300, 100, 0, 300, 100},
        PlaceCase{GAME_DRAW, 745, 300, 400, 40, 300, 400}));

TEST_F(TableTest, OptionsScreenMovesEverythingByTheUpperOffsets) {
  large_layout();
  game().overlay_page = 5;
  for (int g : {GAME_HOLDEM, GAME_DRAW}) {
    log.clear();
    game().game_id = g;
    draw_picture(game(), 745, 300, 400, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].x, 400);
    EXPECT_EQ(log[0].y, 470);
  }
}

TEST_F(TableTest, SoundIconRisesTwentyOnANarrowScreen) {
  game().game_id = GAME_HOLDEM;
  platform().screen_w = 899;
  draw_picture(game(), 110, 750, 400, 0);
  draw_picture(game(), 745, 750, 400, 0);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].y, 380);
  EXPECT_EQ(log[1].y, 400);
}

// A Hold'em hand in which the human can still bet under No Limit with the slider up.
class WidgetGateTest : public TableTest {
protected:
  void SetUp() override {
    TableTest::SetUp();
    open_holdem_hand();
    game().to_act[3] = 1;
    form().TrackBar1->show();
  }
  bool drew_anything() const { return !log.empty(); }
};

TEST_F(WidgetGateTest, NothingOfTheBettingWidgetsShowsOnceTheHumanFolded) {
  game().folded[9] = 1;
  for (int structure : {1, 2, 3})
    for (int id : {728, 729, 730, 751, 761, 763, 764, 769, 770}) {
      game().bet_structure = structure;
      draw_picture(game(), id, 151, 176, 0);
      EXPECT_FALSE(drew_anything()) << "id " << id << " structure " << structure;
      log.clear();
    }
  EXPECT_EQ(game().shown_button, 999);
}

TEST_F(WidgetGateTest, LimitNeverShowsTheAmountBarOrBox) {
  game().bet_structure = 1;
  draw_picture(game(), 770, 151, 176, 0);
  draw_picture(game(), 734, 337, 324, 0);
  draw_picture(game(), 734, 337, 324, 40);
  EXPECT_FALSE(drew_anything());
}

TEST_F(WidgetGateTest, CallAndCheckBecomeTheAmountBarUnderPotAndNoLimit) {
  for (int structure : {2, 3}) {
    log.clear();
    game().bet_structure = structure;
    draw_picture(game(), 769, 250, 200, 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].what, "bet4_.bmp");
    EXPECT_EQ(log[0].x, 151);
    EXPECT_EQ(log[0].y, 176);
    EXPECT_EQ(game().shown_button, 770);
  }
}

// The Limit block shows Call where the human owes chips, else Check (which has no Fold).
TEST_F(WidgetGateTest, LimitChoosesCallOrCheck) {
  struct Case {
    int top, own_bets;
    const char* file;
  } cases[] = {
      {80, 40, "knp362.bmp"}, // a raise to answer: call
      {40, 0, "knp362.bmp"},  // nothing in before the flop: call
      {40, 40, "knp361.bmp"}, // the big blind's option: check
      {80, 80, "knp361.bmp"},
  };
  game().bet_structure = 1;
  for (const Case& c : cases) {
    log.clear();
    game().round_bets[0] = c.top;
    game().round_bets[9] = c.own_bets;
    draw_picture(game(), 763, 250, 200, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, c.file) << c.top << " " << c.own_bets;
  }
}

TEST_F(WidgetGateTest, WidgetsWaitForTheSliderAndTheHumansMoney) {
  form().TrackBar1->hide();
  for (int id : {728, 729, 730, 734, 751, 761, 764}) draw_picture(game(), id, 151, 190, 0);
  EXPECT_FALSE(drew_anything());
  form().TrackBar1->show();
  game().round_bets[9] = 2000; // nothing left to bet
  draw_picture(game(), 761, 151, 190, 0);
  EXPECT_FALSE(drew_anything());
  game().round_bets[9] = 0;
  game().bet_widgets_off = 117;
  draw_picture(game(), 761, 151, 190, 0);
  EXPECT_FALSE(drew_anything());
  game().bet_widgets_off = 0;
  game().to_act[3] = 0;
  draw_picture(game(), 729, 151, 190, 0);
  EXPECT_FALSE(drew_anything());
  draw_picture(game(), 761, 151, 190, 0);
  EXPECT_TRUE(drew_anything());
}

TEST_F(WidgetGateTest, CardsVanishOnceNineSeatsFolded) {
  for (int s = 0; s < 9; ++s) game().folded[s] = 1;
  draw_picture(game(), 5, 300, 300, 0);
  EXPECT_FALSE(drew_anything());
  draw_picture(game(), 5, 50, 250, 0); // the pot area still shows
  EXPECT_EQ(log.size(), 1u);
  game().allin_info[4][0] = 2; // an all-in seat still counts
  draw_picture(game(), 5, 300, 300, 0);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetGateTest, AmountBarSetsUpTheSlider) {
  large_layout();
  game().cash[9] = 3000;
  game().round_bets[9] = 40;
  for (int s = 2; s < 9; ++s) game().seat_out[s] = 1;
  game().cash[1] = 1500;
  form().TrackBar1->hide();
  form().TrackBar1->set_position(100);
  int aux_during_change = 0;
  form().TrackBar1->on_change = [&] { aux_during_change = game().aux_code; };

  draw_picture(game(), 770, 151, 176, 0);

  plat::TrackBar& slider = *form().TrackBar1;
  EXPECT_EQ(slider.min(), 40);
  EXPECT_EQ(slider.max(), 1960);
  EXPECT_EQ(slider.position(), 40);
  EXPECT_TRUE(slider.visible());
  EXPECT_EQ(slider.top(), 70 + 178);
  EXPECT_EQ(slider.left(), 100 + 193);
  EXPECT_EQ(aux_during_change, 8);
  EXPECT_EQ(game().aux_code, 1);
  EXPECT_EQ(game().planned_bet[9], 40);
  // The raise entry starts at the big blind; the human's cell keeps the figure he booked.
  EXPECT_EQ(game().entry_figure, 40);
  EXPECT_STREQ(game().text_buf, "40");
  EXPECT_EQ(texts(), (std::vector<std::string>{"40", "1960", "520", "1000", "1480", "40"}));
  std::vector<std::string> pictures;
  // Pictures may be laid in parts (the panel stops above the human's chips): each once.
  for (const DrawCall& c : log)
    if (c.kind != DrawCall::Text &&
        std::find(pictures.begin(), pictures.end(), c.what) == pictures.end())
      pictures.push_back(c.what);
  // The amount bar, the amount box and, with nothing to call, the check companion.
  EXPECT_EQ(pictures, (std::vector<std::string>{"bet4_.bmp", "bet3__.bmp", "bet_2.bmp"}));
  const DrawCall amount = of_kind(DrawCall::Text).back();
  EXPECT_EQ(amount.colour, 14);
  EXPECT_EQ(amount.points, 14);
}

// Under Pot Limit the slider ends at the pot after the human's call: facing 100 with 40 in,
// a pot of 140 and a call of 60 make a raise of 200 at most; it starts at the big blind.
TEST_F(WidgetGateTest, PotLimitCapsTheSliderAtThePotRule) {
  game().bet_structure = 2;
  game().bet_structures_on = 1;
  game().round_bets[0] = 100;
  game().round_bets[9] = 40;
  game().pot = 140;
  draw_picture(game(), 770, 151, 176, 0);
  EXPECT_EQ(form().TrackBar1->max(), 140 + 60);
  EXPECT_EQ(form().TrackBar1->min(), 40);
}

TEST_F(WidgetGateTest, NobodyToRaiseAgainstShowsTheNoMoreRaisesPlate) {
  for (int s = 0; s < 9; ++s) game().seat_out[s] = 1;
  game().round_bets[9] = 40;
  draw_picture(game(), 770, 151, 176, 0);
  std::vector<std::string> labels = texts();
  labels.pop_back(); // the amount in the box
  EXPECT_EQ(labels, std::vector<std::string>(5, "0"));
  bool plate = false;
  for (const DrawCall& c : log) plate = plate || (c.what == "nomrrs.bmp" && c.y == 190);
  EXPECT_TRUE(plate);
}

TEST_F(WidgetGateTest, RaiseCapReachedShowsTheNoMoreRaisesPlate) {
  struct Case {
    int cap, own, other;
    bool plate;
  } cases[] = {{2, 2, 0, true}, {2, 1, 0, false}, {4, 2, 2, true}, {4, 2, 1, false}};
  game().round_bets[9] = 40;
  for (const Case& c : cases) {
    log.clear();
    game().raise_cap = c.cap;
    game().bets_this_round[9] = c.own;
    game().bets_this_round[4] = c.other;
    draw_picture(game(), 770, 151, 176, 0);
    bool plate = false;
    for (const DrawCall& d : log) plate = plate || d.what == "nomrrs.bmp";
    EXPECT_EQ(plate, c.plate) << "cap " << c.cap << " own " << c.own << " other " << c.other;
  }
}

TEST_F(WidgetGateTest, DealerButtonCopiesTheSliderAmount) {
  form().TrackBar1->set_position(640);
  game().round_bets[9] = 40;
  draw_picture(game(), 728, 151, 190, 0);
  EXPECT_STREQ(game().text_buf, "640");
  std::vector<std::string> pictures;
  for (const DrawCall& d : log)
    if (d.kind != DrawCall::Text) pictures.push_back(d.what);
  // The Check/Call strip at the panel's foot is the panel's own, drawn with the amount bar.
  EXPECT_EQ(pictures, (std::vector<std::string>{"bet44.bmp"}));
  log.clear();
  game().round_bets[3] = 200; // something to call: no check companion
  draw_picture(game(), 728, 151, 190, 0);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(WidgetGateTest, AmountBarAfterBetsRepaintsTheTableOnce) {
  game().bar_redraw_mark = 0;
  game().bets_this_round[2] = 2;
  draw_picture(game(), 770, 151, 176, 0);
  EXPECT_EQ(game().bar_redraw_mark, 77);
  for (const DrawCall& c : log) EXPECT_NE(c.what, "bet4_.bmp");
}

TEST_F(WidgetGateTest, SeatAmountShowsOnlyWhileSomeoneCanBeRaised) {
  game().deal_no = 3;
  std::snprintf(game().bet_texts[3], sizeof game().bet_texts[3], "%d", 100);
  game().round_bets[3] = 100;
  game().aux_code = 5;
  draw_picture(game(), 7720, 200, 100, 0);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, "newdig1.bmp");
  log.clear();
  for (int s = 0; s < 10; ++s)
    if (s != 3) game().folded[s] = 1;
  draw_picture(game(), 7720, 200, 100, 0);
  EXPECT_TRUE(log.empty());
  game().table_phase = 5; // the hand is over: no gate
  draw_picture(game(), 7720, 200, 100, 0);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TableTest, MarkersFollowTheButtonsDrawn) {
  game().game_id = GAME_PIQUET;
  draw_picture(game(), 758, 10, 10, 0);
  EXPECT_EQ(game().shown_button, 758);
  draw_picture(game(), 766, 10, 209, 0);
  EXPECT_EQ(game().pic766_upper_on_screen, 1);
  draw_picture(game(), 767, 10, 10, 0);
  EXPECT_EQ(game().shown_button, 767);
  EXPECT_EQ(game().pic766_upper_on_screen, 0);
  draw_picture(game(), 766, 10, 210, 0);
  EXPECT_EQ(game().pic766_upper_on_screen, 0);
  game().bet_widgets_off = 0;
  draw_picture(game(), 762, 10, 10, 0);
  EXPECT_EQ(game().bet_widgets_off, 117);
  EXPECT_EQ(game().skip_delays, 0); // only the Hold'em next-hand button skips delays
  game().game_id = GAME_HOLDEM;
  draw_picture(game(), 762, 10, 10, 0);
  EXPECT_EQ(game().skip_delays, 1);
}

TEST_F(TableTest, NextDealButtonClearsThePromptBandFirst) {
  for (int g : {GAME_THOUSAND, GAME_BELA}) {
    log.clear();
    game().game_id = g;
    draw_picture(game(), 762, 300, 300, 0);
    ASSERT_GT(log.size(), 1u);
    const int right = g == GAME_THOUSAND ? 328 : 319, top = g == GAME_THOUSAND ? 493 : 483;
    EXPECT_EQ(log.front().what, "fon.bmp");
    EXPECT_EQ(log.front().y, top);
    int max_right = 0;
    for (size_t i = 0; i + 1 < log.size(); ++i)
      max_right = std::max(max_right, log[i].x + log[i].w);
    EXPECT_EQ(max_right, right);
    EXPECT_EQ(log.back().what, "knp11a.bmp");
  }
}

} // namespace
