// Bela's rules at the table: the follow rules of the human's card, the melds and their
// comparison, the trump-seven exchange and BELA.
#include "bela_test_util.h"

using namespace belatest;

namespace {

using BelaRules = BelaTable;

// The computer leads `id`: it leaves the computer's hand and lies on the table.
void computer_leads(GameState& g, int id) {
  const int suit = bt_card_suit(id), pos = bt_card_pos(g, id);
  g.led_suit = suit;
  bela_remove_card(g, pos, 0, suit);
  bt_move_to_table(g, 0, suit, pos);
  g.trick_values[0] = pos + (suit == g.trump_suit ? 9 : 1);
}

TEST_F(BelaRules, FollowRules) {
  struct Case {
    const char* computer;
    const char* human;
    const char* led;
    const char* allowed;
    const char* refused;
  };
  // Trump is hearts throughout.
  const Case cases[] = {
      {"Jh 7s", "9h 8h As", "Jh", "9h 8h", "As"},  // nothing beats the jack: any trump
      {"9h 7s", "Jh 8h As", "9h", "Jh", "8h As"},  // a higher trump must be played
      {"As 7c", "Qh Kh 8c", "As", "Qh Kh", "8c"},  // void in the led suit: trump
      {"As 7c", "7s 8c Qh", "As", "7s", "8c Qh"},  // the led suit, no need to beat
      {"As 7c", "8c 9c Td", "As", "8c 9c Td", ""}, // neither led suit nor trump: anything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.led);
    fixed_play(c.computer, c.human, 3, 0);
    computer_leads(g, card(c.led));
    std::istringstream allowed(c.allowed), refused(c.refused);
    for (std::string w; allowed >> w;)
      EXPECT_TRUE(bela_card_allowed(g, 1, bt_card_suit(card(w)), bt_card_pos(g, card(w)))) << w;
    for (std::string w; refused >> w;)
      EXPECT_FALSE(bela_card_allowed(g, 1, bt_card_suit(card(w)), bt_card_pos(g, card(w)))) << w;
  }
}

TEST_F(BelaRules, RefusedCardShowsTheMessageAndChangesNothing) {
  fixed_play("9h 7s", "Jh 8h As", 3, 0);
  computer_leads(g, card("9h"));
  const std::string before = saved();
  click_card(card("8h"));
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].text, "Wrong lead. Follow rules.");
  EXPECT_EQ(hg.platform().boxes[0].caption, "Error");
  EXPECT_EQ(saved(), before);
  // The jack takes the trick and, with it, the last trick's ten.
  g.bela_pending_melds[1] = 20;
  click_card(card("Jh"));
  EXPECT_EQ(g.leader, 1);
  EXPECT_EQ(g.bela_score_sheet[1], 20 + 14 + 20);
}

TEST_F(BelaRules, LastTrickTakesPointsMeldsAndTheTen) {
  fixed_play("7s", "As", 3, 1);
  g.bela_pending_melds[1] = 50;
  click_card(card("As"));
  EXPECT_EQ(g.deal_phase, 1);
  EXPECT_EQ(g.advance_flag, 1);
  EXPECT_EQ(g.bela_score_sheet[39], 11 + 50 + 10);
}

TEST_F(BelaRules, RunsAndTheirCodes) {
  struct Case {
    const char* cards; // of spades, spades not trump
    int side;
    int terz, four, points;
  };
  const Case cases[] = {
      {"7s 8s 9s", 0, 1, 0, 1},             // terz 7-8-9: code 1
      {"Ts Js Qs Ks", 0, 0, 4, 3},          // run of four 10..K
      {"8s 9s Ts Qs Ks As", 0, 9, 0, 2},    // two terzes 8-9-10 and Q-K-A
      {"7s 8s 9s Ts Qs Ks As", 1, 0, 6, 4}, // run of four and terz, the human's code x 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    fixed_play(c.side == 0 ? c.cards : "7h", c.side == 0 ? "7h" : c.cards, 3, 0);
    for (int& v : g.run_codes) v = 0;
    const int pts =
        bela_find_sequences(g, g.suit_codes[c.side][0], 4, c.side + 1, g.suit_codes[c.side][4]);
    const int scale = c.side == 0 ? 1 : 10;
    EXPECT_EQ(pts, c.points);
    EXPECT_EQ(g.run_codes[4], c.terz * scale);
    EXPECT_EQ(g.run_codes[0], c.four * scale);
  }
}

TEST_F(BelaRules, HigherMeldWinsTheComparison) {
  g.play_mode = MODE_DEMO;
  struct Case {
    const char* computer;
    const char* human;
    int trump, pending0, pending1;
  };
  const Case cases[] = {
      {"7s 8s 9s", "Tc Jc Qc", 3, 0, 20},       // the human's twenty is higher
      {"Jd Qd Kd Ad", "Jh Qh Kh Ah", 3, 0, 50}, // equal fifties: the second wins in trump
      {"Jh Qh Kh Ah", "Jd Qd Kd Ad", 3, 50, 0}, // the first keeps it otherwise
      {"8c 9c Tc Qc Kc Ac", "7h", 3, 40, 0},    // two terzes in one suit: forty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.computer);
    fixed_play(c.computer, c.human, c.trump, 0);
    g.bela_pending_melds[0] = g.bela_pending_melds[1] = 0;
    for (int& v : g.bela_suit_melded) v = 0;
    bela_declare_melds(g, 0, -1);
    EXPECT_EQ(g.bela_pending_melds[0], c.pending0);
    EXPECT_EQ(g.bela_pending_melds[1], c.pending1);
  }
}

TEST_F(BelaRules, HumanChoosesFromTheMeldList) {
  fixed_play("7s 8s 9s", "Tc Jc Qc Kc", 3, 0);
  bela_declare_melds(g, 0, -1);
  ASSERT_GE(g.meld_rows, 3);
  g.deal_phase = 7;
  const std::string before = saved();
  bela_repaint(g);
  EXPECT_EQ(saved(), before) << "a repaint changed the game";
  // The list offers 10-J-Q, J-Q-K and the run of four; choose the run.
  click(400, g.meld_rows + 39 + 19 * 2 + 5);
  EXPECT_EQ(g.meld_rows, 0);
  EXPECT_EQ(g.deal_phase, 8);
  EXPECT_EQ(g.bela_pending_melds[1], 50);
  EXPECT_EQ(g.bela_pending_melds[0], 0);
}

// The computer leads while the human's list of a run of five waits: the meld cells keep the
// human's run (they share their storage with the holdings' third row), so the human's choice
// scores and the computer, holding no run, scores nothing.
TEST_F(BelaRules, ComputersLeadLeavesTheHumansMeldCells) {
  fixed_play("7s Ks Ts 7c Qc Ac 8d Ad 9h", "9d Td Jd Qd Kd 8s 9s 8c 9c", 3, 0);
  bela_declare_melds(g, 0, -1);
  ASSERT_GE(g.meld_rows, 3);
  g.deal_phase = 7;
  const int run_cell = g.suit_codes[2][6]; // the human's run of five in diamonds
  ASSERT_EQ(run_cell, 30);
  computer_leads(g, card("Ad"));
  EXPECT_EQ(g.suit_codes[2][6], run_cell);
  // The list's first row is the terz 9-10-J.
  click(400, g.meld_rows + 39 + 5);
  EXPECT_EQ(g.meld_rows, 0);
  EXPECT_EQ(g.bela_pending_melds[1], 20);
  EXPECT_EQ(g.bela_pending_melds[0], 0);
}

TEST_F(BelaRules, DropLeavesTheComputersMeld) {
  fixed_play("7s 8s 9s", "Tc Jc Qc Kc", 3, 0);
  bela_declare_melds(g, 0, -1);
  g.deal_phase = 7;
  click(400, 370);
  EXPECT_EQ(g.deal_phase, 8);
  EXPECT_EQ(g.bela_pending_melds[0], 20);
  EXPECT_EQ(g.bela_pending_melds[1], 0);
}

TEST_F(BelaRules, SevenExchange) {
  // The up-card is the jack of trump, the computer's only trump its seven: it takes the jack.
  fixed_play("7h As Ks", "8s 9s", 3, 0);
  g.bt_stock_list[18] = card("Jh");
  g.bt_talon_list[1] = card("Jh") - 1;
  bela_exchange_seven(g, 2, card("7h") - 1, 0);
  EXPECT_EQ(g.bt_stock_list[18], card("7h"));
  EXPECT_EQ(g.bt_talon_list[1], card("7h") - 1);
  EXPECT_GE(g.suit_codes[0][7], 14);

  // The seven and the ten of trump with the ace turned up: it declines.
  fixed_play("7h Th As", "8s 9s", 3, 0);
  g.bt_stock_list[18] = card("Ah");
  bela_exchange_seven(g, 2, card("7h") - 1, 0);
  EXPECT_EQ(g.bt_stock_list[18], card("Ah"));

  // The human in True game is asked.
  fixed_play("8s 9s", "7h As", 3, 0);
  g.bt_stock_list[18] = card("Ah");
  bela_exchange_seven(g, 1, card("7h") - 1, 1);
  EXPECT_EQ(g.seven_exchange, 2);
}

TEST_F(BelaRules, BelaIsDeclaredOnceItIsDue) {
  // The computer with trump K and Q, 300 points and nothing pending waits.
  fixed_play("Kh Qh 7s", "8s 9s 7d", 3, 1);
  g.bela_score_sheet[38] = 300;
  g.bela_bela_pending = 1;
  bela_declare_bela(g, 0, 0);
  EXPECT_EQ(g.bela_bela_pending, 1);
  // With one of them played it declares: 20 points.
  bela_remove_card(g, bt_card_pos(g, card("Qh")), 0, 3);
  bela_declare_bela(g, 0, 0);
  EXPECT_EQ(g.bela_bela_pending, 0);
  EXPECT_EQ(g.bela_score_sheet[0], 20);

  // The human clicking BELA with only the king left still scores.
  fixed_play("8s 9s 7d", "Kh 7s 8d", 3, 1);
  g.bela_bela_pending = 1;
  g.bela_score_sheet[1] = 0;
  click(240, 330);
  EXPECT_EQ(g.bela_bela_pending, 0);
  EXPECT_EQ(g.bela_score_sheet[1], 20);
}

TEST_F(BelaRules, BelaFlagNeverOutlivesItsDeal) {
  start(5);
  g.bela_bela_pending = 1;
  bela_restart(g);
  EXPECT_EQ(g.bela_bela_pending, 0);
  g.bela_bela_pending = 1;
  bela_new_game(g);
  EXPECT_EQ(g.bela_bela_pending, 0);
}

TEST_F(BelaRules, BiddingThresholdAndComputerTrumpInRoundTwo) {
  g.sound_on = 1;
  int named = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    start(seed);
    EXPECT_GE(g.bela_bid_threshold, 26);
    EXPECT_LE(g.bela_bid_threshold, 43);
    if (g.deal_phase != 3) continue;
    // The human passes in round 1 (and in round 2 when asked first): a suit the computer
    // names in round 2 must stand.
    const size_t sounds = hg.platform().sounds.size();
    click(300, 280);
    if (g.deal_phase == 5 && g.advance_flag) click(80, 280);
    bool opened = false;
    for (size_t i = sounds; i < hg.platform().sounds.size(); ++i)
      if (hg.platform().sounds[i].file.find("open.wav") != std::string::npos) opened = true;
    if (opened) {
      ++named;
      EXPECT_GE(g.deal_phase, 7) << "seed " << seed;
      EXPECT_EQ(g.bela_chooser[0], 1);
      EXPECT_NE(g.trump_suit, g.bela_upcard_suit);
    } else if (g.deal_phase < 7) {
      EXPECT_EQ(g.deal_phase, 1);
    }
  }
  EXPECT_GT(named, 0);
}

// The first bid passes to the other side at every deal (games won, deals passed out and the
// last trick's winner notwithstanding), and the first bidder leads the deal.
TEST_F(BelaRules, FirstBidAlternatesByDeal) {
  start(5, MODE_DEMO);
  std::vector<int> first_bidders;
  for (int clicks = 0; clicks < 4000 && first_bidders.size() < 60; ++clicks) {
    int talon[20];
    std::copy(g.bt_talon_list, g.bt_talon_list + 20, talon);
    const int leader = g.leader;
    g.deal_phase <= 2 ? click_deal() : click(5, 5);
    if (!std::equal(talon, talon + 20, g.bt_talon_list)) first_bidders.push_back(leader);
  }
  ASSERT_GE(first_bidders.size(), 60u);
  for (size_t i = 1; i < first_bidders.size(); ++i)
    ASSERT_NE(first_bidders[i], first_bidders[i - 1]) << "deal " << i;
}

} // namespace

namespace {

// A card leaves the human's hand for a trick only at the human's turn in trick play, one a
// trick: clicks (or Demo's steps) at any other moment move nothing and are counted as refused.
TEST_F(BelaRules, NoCardLeavesTheHandOutsideTheHumansTurn) {
  struct Case {
    const char* why;
    int mode;
    void (*spoil)(GameState&);
  };
  const Case cases[] = {
      {"the trick count says the hand should be full", MODE_TRUE,
       [](GameState& g) { g.trick_no = 0; }},
      {"the same for Demo's play for the human", MODE_DEMO, [](GameState& g) { g.trick_no = 0; }},
      {"the computer leads but has not led", MODE_TRUE,
       [](GameState& g) {
         g.leader = 0;
         g.trick_values[0] = 0;
       }},
      {"the melds are still being declared", MODE_TRUE, [](GameState& g) { g.deal_phase = 7; }},
      {"a step is owed before play goes on", MODE_TRUE, [](GameState& g) { g.advance_flag = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fixed_play("7s 8s 9s 7c 8c", "Js 9s As Ts 7h", 0, 1);
    g.play_mode = c.mode;
    ASSERT_TRUE(bela_human_turn(g));
    c.spoil(g);
    EXPECT_FALSE(bela_human_turn(g));
    const std::set<int> hand = human_cards(g);
    const int refused = bela_refused_human_plays(g);
    if (g.deal_phase == 8 && !g.advance_flag)
      click_card(card("Js"));
    else
      bela_check_human_card(g, 0, 1 + 5, 450);
    EXPECT_EQ(human_cards(g), hand);
    EXPECT_EQ(bela_refused_human_plays(g), refused + 1);
  }
}

} // namespace

namespace {

// A second "play" click that reaches the game while the first one's step waits in a pause is
// dropped: run inside that step it dealt the three further cards twice, and cards left the
// human's hand before the first trick.
TEST_F(BelaRules, ClickDuringAPauseIsDropped) {
  start(1);
  ASSERT_EQ(g.deal_phase, 3);
  const std::set<int> six = human_cards(g);
  bool fired = false;
  hg.platform().on_wait = [&](uint32_t) {
    if (fired) return;
    fired = true;
    click(300, 220);
  };
  click(300, 220); // play: the up-card's suit is trump
  hg.platform().on_wait = nullptr;
  ASSERT_TRUE(fired);
  EXPECT_EQ(bela_check_state(g), "");
  const std::set<int> nine = human_cards(g);
  EXPECT_EQ(nine.size(), 9u);
  for (int id : six) EXPECT_TRUE(nine.count(id)) << "card " << id << " left the hand";
}

} // namespace
