// Terts rules on fixed hands: runs and sets found and declared, the follow rules, the trick's
// points, the stock draws and the exchange, the card costs and the deal's end.
#include <algorithm>

#include "table/draw.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

class TertsRules : public TertsTable {
protected:
  void SetUp() override {
    TertsTable::SetUp();
    start(5);
    clean_deal();
  }
  int human_code(int group, int suit) { return g.terts_meld_cells[group * 4 + suit] / 100; }
  int computer_code(int group, int suit) { return g.terts_meld_cells[group * 4 + suit] % 10; }
  int row(int side) { return g.terts_sheet[g.deal_no * 2 + side]; }
};

// Groups of the run cells: 0 long runs, 1 fifties, 2 terzes.
TEST_F(TertsRules, RunsFoundInNaturalOrderWithPairCodes) {
  struct Case {
    const char* hand;
    int group, code;
  };
  const Case cases[] = {
      {"7h 8h 9h", 2, 1},             // trump 9 sits at packed position 6, still a terz
      {"Ts Js Qs", 2, 4},             // 10 J Q: the ten is between 9 and J in runs
      {"7s 8s 9s Js Qs Ks", 2, 7},    // two terzes
      {"7s 8s 9s Qs Ks As", 2, 8},    //
      {"8s 9s Ts Qs Ks As", 2, 9},    //
      {"7s 8s 9s Ts Qs Ks As", 1, 6}, // a fifty and a terz
      {"7s 8s 9s Js Qs Ks As", 1, 7}, //
      {"9s Ts Js Qs Ks", 0, 3},       // five cards from the 9
      {"8s 9s Ts Js Qs Ks", 0, 6},    // six from the 8
      {"7s 8s 9s Ts Js Qs Ks", 0, 8}, // seven from the 7
  };
  for (const Case& c : cases) {
    terts_clear_deal_state(g);
    set_hand(1, c.hand);
    const int suit = suit_of(cards(c.hand)[0]);
    EXPECT_EQ(human_code(c.group, suit), c.code) << c.hand;
    EXPECT_EQ(g.terts_meld_cells[c.group * 4 + suit] % 100, 0) << c.hand << ": computer digit";
  }
  // The computer's codes stand in the units beside the human's.
  terts_clear_deal_state(g);
  set_hand(1, "7s 8s 9s");
  set_hand(0, "Qs Ks As");
  EXPECT_EQ(g.terts_meld_cells[2 * 4 + 0], 106);
}

TEST_F(TertsRules, PairAfterOneTerzWasDeclaredCountsAsTheOtherTerz) {
  g.terts_declared[4 + 0] = 1; // the human declared 7-8-9 of spades
  set_hand(1, "7s 8s 9s Qs Ks As 7c 8d 9d");
  // The second terz still forms the pair's code, not a sum with the first.
  EXPECT_EQ(human_code(2, 0), 8);
  int suit = -1;
  EXPECT_EQ(terts_best_run(g, 1, &suit), 6); // Q-K-A
  EXPECT_EQ(suit, 0);
  g.play_mode = MODE_DEMO;
  set_hand(0, "7c 9c Jc Kc 7d Jd Kd 8h Th");
  terts_declare_melds(g, 1, -1);
  EXPECT_EQ(row(1), 20);
  EXPECT_EQ(g.terts_declared[4 + 0], 6);
  // Nothing is left to declare in spades.
  terts_declare_melds(g, 1, -1);
  EXPECT_EQ(row(1), 20);
}

TEST_F(TertsRules, BetterRunDeclaresAndEqualRunsGoToTheLeader) {
  g.play_mode = MODE_DEMO;
  set_hand(0, "7s 8s 9s Jc Qc Kc 7d 9d Jd");
  set_hand(1, "7c 8c 9c Tc Qd Kd Ad 8h Th");
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(row(1), 70) << "fifty and terz of the human";
  EXPECT_EQ(row(0), 0) << "the computer's terzes lose to the fifty";

  SetUp();
  g.play_mode = MODE_DEMO;
  set_hand(0, "7s 8s 9s Jc 9c 7d 9d Jd Ac");
  set_hand(1, "7c 8c 9c Qd Kd 8d Th 7h As");
  terts_declare_melds(g, 1, -1);
  EXPECT_EQ(row(1), 20);
  EXPECT_EQ(row(0), 0);
  SetUp();
  g.play_mode = MODE_DEMO;
  set_hand(0, "7s 8s 9s Jc 9c 7d 9d Jd Ac");
  set_hand(1, "7c 8c 9c Qd Kd 8d Th 7h As");
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(row(0), 20);
  EXPECT_EQ(row(1), 0);
}

TEST_F(TertsRules, SetsBelaAndTheButtonsOfTrueGame) {
  // Four queens are worth 100, Bela 20; in True game the human gets buttons instead.
  set_hand(1, "Qs Qc Qd Qh Kh 7s 8c 7d 9s");
  set_hand(0, "Ks Kc Kd 7h 8h 9h As Ac Ad");
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(g.terts_quartet_offer, 2);
  EXPECT_EQ(g.terts_bela_offer, 1);
  EXPECT_EQ(row(1), 0);
  EXPECT_EQ(row(0), 0) << "the human's set holds back the computer's trump terz this round";
  click_set_button();
  EXPECT_EQ(row(1), 100);
  click_bela_button();
  EXPECT_EQ(row(1), 120);
  EXPECT_EQ(g.terts_bela_offer, 0);
  EXPECT_EQ(g.terts_declared[12], 1);
  // Neither can be declared twice.
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(row(1), 120);
  // Four jacks are worth 200.
  SetUp();
  g.play_mode = MODE_DEMO;
  set_hand(1, "Js Jc Jd Jh 7s 8c 7d 8d 9s");
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(row(1), 200);

  // A played queen closes the set of queens.
  SetUp();
  g.play_mode = MODE_DEMO;
  set_hand(1, "Qs Qc Qd Qh 7s 8c 7d 8d 9s");
  terts_clear_marks(g, 5);
  terts_declare_melds(g, 0, -1);
  EXPECT_EQ(row(1), 0);
}

TEST_F(TertsRules, FollowRulesAfterTheStock) {
  g.trick_no = 7;
  g.leader = 0;
  struct Case {
    const char* why;
    const char* hand;
    const char* led;
    const char* allowed;
    const char* refused;
  };
  const Case cases[] = {
      {"a higher card of the led suit", "7s Ks Ts 9c 7h", "Qs", "Ks Ts", "7s 9c 7h"},
      {"only lower cards: any of the suit", "7s 8s 9c 7h 8h", "Qs", "7s 8s", "9c 7h"},
      {"the jack of trump may stand in", "7s Ks Jh 9c", "Qs", "Ks Jh", "7s 9c"},
      {"void: trump", "7c 9c 7h 8h", "Qs", "7h 8h", "7c 9c"},
      {"void with the lone jack of trump: anything", "7c 9c Jh", "Qs", "7c 9c Jh", ""},
      {"void and no trump: anything", "7c 9d", "Qs", "7c 9d", ""},
      {"trump led, lone jack: anything", "7c 9d Jh", "Qh", "7c 9d Jh", ""},
      {"trump led, higher trump", "7h Ah Jh 7c", "Qh", "Ah Jh", "7h 7c"},
      {"trump led, only the jack is higher", "7h 8h Jh 7c", "Qh", "7h 8h Jh", "7c"},
  };
  for (const Case& c : cases) {
    set_hand(1, c.hand);
    const int led = card(c.led);
    g.led_suit = suit_of(led);
    g.trick_values[0] = terts_trick_value(g, suit_of(led), pos_of(g, led));
    for (int id : cards(c.allowed))
      EXPECT_TRUE(terts_card_allowed(g, 1, suit_of(id), pos_of(g, id)))
          << c.why << ": " << name(id);
    for (int id : cards(c.refused))
      EXPECT_FALSE(terts_card_allowed(g, 1, suit_of(id), pos_of(g, id)))
          << c.why << ": " << name(id);
  }
  // In the stock phase any card goes.
  g.trick_no = 3;
  set_hand(1, "7s Ks 7h");
  EXPECT_TRUE(terts_card_allowed(g, 1, 3, 0));
}

TEST_F(TertsRules, RefusedCardShowsTheBoxAndChangesNothing) {
  g.trick_no = 7;
  g.leader = 0;
  set_hand(1, "7s Ks 7h 8h 9c 7d 8d 9d Td");
  set_hand(0, "Qs As Jh Qh Kh Ah 7c 8c Jc");
  g.led_suit = 0;
  terts_remove_card(g, pos_of(g, card("Qs")), 0, 0);
  g.trick_values[0] = terts_trick_value(g, 0, pos_of(g, card("Qs")));
  g.bt_hand_list0[9] = card("Qs");
  const std::string before = saved();
  const size_t boxes = hg.platform().boxes.size();
  play("7h");
  ASSERT_EQ(hg.platform().boxes.size(), boxes + 1);
  EXPECT_EQ(hg.platform().boxes.back().text, "Wrong lead. Follow rules.");
  EXPECT_EQ(hg.platform().boxes.back().caption, "Error");
  EXPECT_EQ(saved(), before);
  play("Ks");
  EXPECT_EQ(g.leader, 1) << "the king beats the queen";
  EXPECT_EQ(row(1), 2 + 3);
}

// After the stock the jack of trump may stand in for the led suit, whether the human holds one
// card of it or more; a lone trump jack on a trump lead stays free.
TEST_F(TertsRules, JackOfTrumpStandsInBesideTheLedSuit) {
  struct Case {
    const char* why;
    const char* hand;
    const char* led;
    const char* clicked;
    const char* played;
  };
  const Case cases[] = {
      {"a lone low card, the jack clicked", "7s Jh 7c 8c 9c Jc 7d 8d 9d", "Qs", "Jh", "Jh"},
      {"a lone low card clicked", "7s Jh 7c 8c 9c Jc 7d 8d 9d", "Qs", "7s", "7s"},
      {"a lone ace, the jack clicked", "As Jh 7c 8c 9c Jc 7d 8d 9d", "Qs", "Jh", "Jh"},
      {"a lone ace clicked", "As Jh 7c 8c 9c Jc 7d 8d 9d", "Qs", "As", "As"},
      {"two of the suit: the jack stands in", "7s Ks Jh 7c 8c 9c Jc 7d 8d", "Qs", "Jh", "Jh"},
      {"trump led, a lone jack of trump", "Jh 7s 7c 8c 9c Jc 7d 8d 9d", "Qh", "7c", "7c"},
  };
  for (const Case& c : cases) {
    clean_deal(7);
    g.leader = 0;
    set_hand(1, c.hand);
    set_hand(0, "Qs Qh Kh Ah Th 9h 8h Qd Kd");
    const int led = card(c.led);
    g.led_suit = suit_of(led);
    terts_remove_card(g, pos_of(g, led), 0, suit_of(led));
    terts_list_hand(g, 0, 8);
    g.trick_values[0] = terts_trick_value(g, suit_of(led), pos_of(g, led));
    g.bt_hand_list0[9] = led;
    const size_t boxes = hg.platform().boxes.size();
    play(c.clicked);
    EXPECT_EQ(hg.platform().boxes.size(), boxes) << c.why;
    const int played = card(c.played), clicked = card(c.clicked);
    auto holds = [&](int id) {
      const int s = suit_of(id);
      return terts_pos_held(g.suit_codes[1][s], g.suit_codes[1][4 + s], pos_of(g, id));
    };
    EXPECT_FALSE(holds(played)) << c.why << ": " << c.played << " left the hand";
    if (played != clicked) {
      EXPECT_TRUE(holds(clicked)) << c.why << ": " << c.clicked << " stays";
    }
    EXPECT_EQ(held(g, 1), 8) << c.why;
  }
}

// When the computer plays both sides, a trick winner with nothing new to declare does not
// compare runs; the loser's run waits for its next card.
TEST_F(TertsRules, DemoDefersTheOtherSidesRunToItsCard) {
  struct Case {
    const char* why;
    const char* computer; // the led ace of trump first
    int no_melds_before;
    int human_row, computer_spades, no_melds_after;
  };
  const Case cases[] = {
      {"deferred check runs before the human's card", "Ah 7s Qc Jd 8h As Ac Qd 9s", 1, 20, 0, 1},
      {"no deferred check: the loser's run waits", "Ah 7s Qc Jd 8h As Ac Qd 9s", 0, 0, 0, 1},
      {"the winner's new run is compared and declared", "Ah 7s 8s 9s Qc Jd 8h Ac Qd", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    clean_deal(7);
    g.play_mode = MODE_DEMO;
    g.leader = 0;
    set_hand(1, "7c 8c 9c 7d 8d Ts Js Ks Kd");
    set_hand(0, c.computer);
    const int led = card("Ah");
    g.led_suit = suit_of(led);
    terts_remove_card(g, pos_of(g, led), 0, suit_of(led));
    terts_list_hand(g, 0, 8);
    g.trick_values[0] = terts_trick_value(g, suit_of(led), pos_of(g, led));
    g.bt_hand_list0[9] = led;
    g.terts_no_melds = c.no_melds_before;
    const int deal = g.deal_no;
    const int human_before = g.terts_sheet[deal * 2 + 1];
    click_slot(0);
    EXPECT_EQ(g.trick_no, 8) << c.why;
    EXPECT_EQ(g.terts_sheet[deal * 2 + 1] - human_before, c.human_row) << c.why;
    EXPECT_EQ(g.terts_declared[0], c.computer_spades) << c.why;
    EXPECT_EQ(g.terts_no_melds, c.no_melds_after) << c.why;
  }
}

TEST_F(TertsRules, ThePackHoldsOneHundredAndFortyPoints) {
  int total = 0;
  for (int id = 1; id <= 32; ++id) {
    g.led_suit = suit_of(id);
    total += terts_card_points(terts_trick_value(g, suit_of(id), pos_of(g, id)));
  }
  EXPECT_EQ(total, 140);
  // A discard is negative and never wins.
  g.led_suit = 0;
  EXPECT_EQ(terts_trick_value(g, 0, 7), 8);
  g.led_suit = 1;
  EXPECT_LT(terts_trick_value(g, 0, 7), 0);
}

TEST_F(TertsRules, StockDrawsAndTheSevenExchange) {
  // Stock: ids in dealing order; the last is the turned card, here the jack of trump.
  const auto stock = cards("7c 8c 9c Jc Qc Kc Tc Ac 7d 8d 9d Jd Qd Jh");
  for (int i = 0; i < 14; ++i) {
    g.bt_stock_list[i] = stock[i];
    g.bt_talon_list[13 - i] = stock[i] - 1;
  }
  set_hand(0, "7s 8s 9s Js Qs Ks Ts As 8h");
  set_hand(1, "7h 9h Qh Kh Th Ah 7d Td Ad");
  g.play_mode = MODE_TRUE;
  // After trick 1 (t 0) the computer won: it takes stock[0], the human stock[1].
  g.trick_no = 0;
  g.leader = 0;
  // Each side has played one card; the draw fills element 8.
  terts_remove_card(g, pos_of(g, card("As")), 0, 0);
  terts_remove_card(g, pos_of(g, card("Ad")), 1, 2);
  terts_list_hand(g, 0, 8);
  terts_list_hand(g, 1, 8);
  terts_draw_stock(g, 3 * 8, 0);
  terts_draw_stock(g, 3 * 8, 1);
  EXPECT_TRUE(terts_pos_held(g.suit_codes[0][1], g.suit_codes[0][5], pos_of(g, card("7c"))));
  EXPECT_TRUE(terts_pos_held(g.suit_codes[1][1], g.suit_codes[1][5], pos_of(g, card("8c"))));
  // The human in True game keeps its seven until the sixth trick.
  EXPECT_EQ(g.bt_stock_list[13], card("Jh"));
  // After the sixth trick (t 5) the seven goes for the turned card whatever it brings.
  g.trick_no = 5;
  terts_remove_card(g, pos_of(g, card("7d")), 1, 2);
  terts_list_hand(g, 1, 8);
  terts_draw_stock(g, 3 * 8, 1);
  EXPECT_EQ(g.bt_stock_list[13], card("7h"));
  EXPECT_EQ(g.bt_talon_list[0], card("7h") - 1);
  EXPECT_TRUE(terts_pos_held(g.suit_codes[1][3], g.suit_codes[1][7], 7)) << "the jack of trump";
  EXPECT_FALSE(terts_pos_held(g.suit_codes[1][3], g.suit_codes[1][7], 0)) << "the seven left";
}

TEST_F(TertsRules, CardCosts) {
  g.trick_no = 2;
  // An empty suit has nothing to give.
  EXPECT_EQ(terts_card_cost(g, 0, 0, 0, 3), 9999);
  // A terz not yet declared keeps its cards dear: the lone 7 of another suit goes first.
  set_hand(0, "9s Ts Js 7c 8d Kd As 8h 9h");
  const int terz = terts_card_cost(g, g.suit_codes[0][0], g.suit_codes[0][4], 0, 3);
  const int lone = terts_card_cost(g, g.suit_codes[0][1], g.suit_codes[0][5], 1, 3);
  EXPECT_LT(lone, terz);
  EXPECT_EQ(lone % 100, 1 * 10 + 1) << "suit 1, the 7";
  EXPECT_EQ(terts_pick_lead(g, 0), 1 * 8 + 0) << "the computer leads the 7 of clubs";
  // Near 500 the high trumps cost next to nothing to play.
  g.terts_sheet[kTertsTotals] = 470;
  set_hand(0, "Jh 9h 7s 8s Ts 7c 8d Kd As");
  g.trick_values[1] = 4;
  g.led_suit = 3;
  const int near = terts_card_cost(g, g.suit_codes[0][3], g.suit_codes[0][7], 3, 5);
  g.terts_sheet[kTertsTotals] = 0;
  const int far = terts_card_cost(g, g.suit_codes[0][3], g.suit_codes[0][7], 3, 5);
  EXPECT_LT(near / 100, 5);
  EXPECT_GT(far / 100, 20);
}

TEST_F(TertsRules, AGameWonByTheFirstMeldsKeepsItsSheet) {
  // The human stands at 499: any meld the deal's first look declares ends the game at once.
  terts_set_mode(g, MODE_DEMO);
  int ended = 0;
  for (int seed = 1; seed <= 400 && ended == 0; ++seed) {
    seed_random(seed);
    g.terts_sheet[kTertsTotals + 1] = 499;
    g.terts_sheet[kTertsTotals] = 10;
    g.deal_no = 1;
    g.leader = 0; // the deal hands the lead to the human, whose runs are then compared at once
    g.deal_phase = 3;
    g.advance_flag = 0;
    terts_next_deal(g, 90, 480);
    if (g.terts_sheet[kTertsTotals + 1] > 500) ++ended;
  }
  ASSERT_EQ(ended, 1) << "no deal gave the leader a meld";
  EXPECT_EQ(g.deal_phase, 2);
  EXPECT_EQ(g.advance_flag, 1);
  const int trick = g.trick_no;
  const int cards_held = held(g, 1);
  click(400, 300);
  EXPECT_EQ(g.deal_phase, 3) << "the click moves to the next-deal button";
  EXPECT_EQ(g.trick_no, trick);
  EXPECT_EQ(held(g, 1), cards_held) << "no trick is played over the sheet";
  const int won = g.terts_games_won[1];
  click_next_deal();
  EXPECT_EQ(g.terts_games_won[1], won + 1);
  EXPECT_EQ(g.deal_no, 0);
}

// A deal can end far past 500 against a small score: runs are declared again as they grow in
// the stock phase (20, then 50, then 100 in one suit) and sets add 100 or 200, so a side passes
// 500 within one deal while the other has taken a few tricks. A Demo deal of some 530 against
// 60 is play, not a fault of the clicks that drove it: it comes from play alone, every step
// sound.
TEST_F(TertsRules, OneDealCanPassFiveHundredFromMelds) {
  g.form = nullptr;
  int high = 0, low = 0;
  for (int seed = 1; seed <= 40 && high == 0; ++seed) {
    start(seed * 7919, MODE_DEMO);
    for (int i = 0; i < 3000 && high == 0; ++i) {
      const bool settled = g.deal_phase == 3 || (g.deal_phase == 2 && g.advance_flag == 1);
      if (settled) {
        const int r = 2 * g.deal_no;
        for (int side = 0; side < 2; ++side)
          if (g.terts_sheet[r + side] > 500 &&
              g.terts_sheet[kTertsTotals + side] == g.terts_sheet[r + side]) {
            high = g.terts_sheet[r + side];
            low = g.terts_sheet[r + 1 - side];
          }
        if (high) break;
        g.deal_phase == 2 ? click(400, 300) : click_next_deal();
      } else {
        click(400, 300);
      }
      ASSERT_EQ(terts_check_state(g), "") << "seed " << seed << " click " << i;
    }
  }
  EXPECT_GT(high, 500);
  EXPECT_LT(low, 150);
}

using TertsExchange = TertsTable;

// The human's exchange on the button lays the stock where a later repaint lays it.
TEST_F(TertsExchange, ButtonExchangeDrawsTheStockAsTheRepaintDoes) {
  auto offered = [&] {
    return g.trick_no >= 1 && g.trick_no < 6 && g.seven_exchange > 0 &&
           g.terts_quartet_offer == 0 && g.terts_saved_meld < 0 && g.deal_phase == 2 &&
           g.advance_flag == 0;
  };
  for (int seed = 1; seed <= 300 && !offered(); ++seed) {
    start(seed);
    click(400, 300);
    for (int i = 0; i < 6 && !offered() && g.trick_no < 6; ++i) {
      for (int k = 0; k < held(g, 1); ++k) {
        const int id = g.bt_hand_list1[k];
        if (id == g.bt_card_ids[g.trump_suit * 8]) continue;
        if (terts_card_allowed(g, 1, suit_of(id), pos_of(g, id))) {
          click_slot(k);
          break;
        }
      }
    }
  }
  ASSERT_TRUE(offered()) << "no deal offered the exchange after a trick";
  auto stock_pictures = [](const std::vector<DrawCall>& log) {
    std::vector<std::string> out;
    for (const DrawCall& d : log)
      if (d.kind == DrawCall::Picture && d.x >= 570 && d.y >= 95 && d.y <= 283)
        out.push_back(d.what + "@" + std::to_string(d.x) + "," + std::to_string(d.y));
    std::sort(out.begin(), out.end());
    return out;
  };
  std::vector<DrawCall> log;
  set_draw_log(&log);
  click_set_button();
  const auto exchanged = stock_pictures(log);
  log.clear();
  terts_repaint(g);
  set_draw_log(nullptr);
  EXPECT_EQ(g.seven_exchange, -1);
  EXPECT_EQ(g.bt_stock_list[13], g.bt_card_ids[g.trump_suit * 8]) << "the seven lies turned";
  EXPECT_FALSE(exchanged.empty());
  EXPECT_EQ(exchanged, stock_pictures(log));
}

// A seven of trump dealt to the human is offered at the deal in Demo and Test too; the computer,
// playing that side, settles it at the first draw and the offer goes.
TEST_F(TertsExchange, DemoAndTestOfferTheSevenAtTheDeal) {
  for (int mode : {MODE_DEMO, MODE_TEST}) {
    bool found = false;
    std::vector<DrawCall> log;
    for (int seed = 1; seed <= 300 && !found; ++seed) {
      log.clear();
      set_draw_log(&log);
      start(seed, mode);
      set_draw_log(nullptr);
      found = g.seven_exchange > 0 && g.deal_phase == 1 && g.terts_quartet_offer == 0;
    }
    ASSERT_TRUE(found) << "no deal gave the human the seven of trump in mode " << mode;
    EXPECT_EQ(g.bt_hand_list1[g.seven_exchange - 1], g.bt_card_ids[g.trump_suit * 8]);
    const bool button = std::any_of(log.begin(), log.end(), [](const DrawCall& d) {
      return d.kind == DrawCall::Text && d.what == "Exchange";
    });
    EXPECT_TRUE(button) << "the offer is drawn at the deal in mode " << mode;
    if (mode == MODE_DEMO) hg.snapshot("terts_demo_seven_offer");
    // The offer's hand position is what a save at this moment checks.
    ASSERT_TRUE(terts_save_game(g, "offer.txt").ok);
    expect_round_trip("offer.txt");
    click(400, 300);
    EXPECT_EQ(g.trick_no, 1);
    EXPECT_EQ(g.seven_exchange, 0) << "the offer lapses with the first draw in mode " << mode;
  }
}

// A click that reaches the game while a step waits in a pause is dropped: a card clicked while
// a new deal waits over the computer's first lead or melds was played inside the deal.
TEST_F(TertsRules, ClickDuringAPauseIsDropped) {
  bool fired = false;
  hg.platform().on_wait = [&](uint32_t) {
    if (fired || g.deal_phase != 1 || g.advance_flag != 1) return;
    fired = true;
    for (int k = 0; k < 9; ++k) click_slot(k);
  };
  for (int seed = 1; seed <= 40 && !fired; ++seed) {
    seed_random(seed);
    terts_restart(g);
  }
  hg.platform().on_wait = nullptr;
  ASSERT_TRUE(fired);
  EXPECT_EQ(terts_check_state(g), "");
  EXPECT_EQ(g.deal_phase, 1);
  EXPECT_EQ(held(g, 1), 9);
  EXPECT_EQ(g.trick_values[1], 0);
  EXPECT_EQ(g.trick_no, 0);
}

} // namespace

namespace {

// In Demo a click on the table plays for the human; a click on the sound marker only switches
// the sound.
TEST_F(TertsRules, SoundClickOnlySwitchesTheSound) {
  start(31, MODE_DEMO);
  const std::string before = saved();
  const int sound = g.sound_on, trick = g.trick_no, played = g.trick_values[1];
  click(540, 430);
  EXPECT_NE(g.sound_on, sound);
  EXPECT_EQ(g.trick_no, trick);
  EXPECT_EQ(g.trick_values[1], played);
  click(540, 430);
  EXPECT_EQ(saved(), before);
  // Elsewhere the same click plays on.
  click(400, 300);
  EXPECT_NE(saved(), before);
}

} // namespace
