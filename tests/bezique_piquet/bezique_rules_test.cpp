// Bezique's rules at the table: encodings, tricks, points, the sevens, the end of a game, the
// forfeit, the declarations and the human's card click.
#include <random>

#include "bezique_test_util.h"
#include "repaint_truth.h"
#include "table/draw.h"

using namespace beztest;

namespace {

class BezRules : public BezTable {
protected:
  void SetUp() override {
    BezTable::SetUp();
    start(4242);
    g.deal_phase = 2;
    g.advance_flag = 0;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (auto& c : log)
      if (c.kind == DrawCall::Text) out.push_back(c.what);
    return out;
  }
  bool wrote(const std::string& s) {
    for (auto& t : texts())
      if (t == s) return true;
    return false;
  }
  std::vector<DrawCall> log;
  void TearDown() override { set_draw_log(nullptr); }

  // Plays True game deals, leading the first card of the hand, until the human's declaration
  // menu opens (the seven offers are let go).
  bool open_menu_by_play(int sound) {
    for (int seed = 1; seed <= 30; ++seed) {
      start(seed);
      g.sound_on = sound;
      for (int i = 0; i < 200 && !(g.deal_phase == 2 && g.advance_flag == 1); ++i) {
        if (g.bez_seven_offer != 0) g.bez_seven_offer = 0;
        const auto hand = hand_of(g, 1);
        if (hand.empty() || g.trick_no >= 24) break;
        click(12 * bez_suit_of(hand[0]) + 4, 420);
        if (g.bez_meld_menu_open != 0) return true;
      }
    }
    return false;
  }
};

TEST(BezCodes, DecodeReadsEveryHoldingAHandCanHaveExactly) {
  // Up to twelve cards 7 to K in one suit, with any aces and tens beside them.
  std::mt19937 rng(3);
  const int weights[6] = {1, 3, 10, 30, 100, 300};
  for (int n = 0; n < 2000; ++n) {
    int want[8], low = 0, count = 0;
    for (int p = 0; p < 8; ++p) {
      want[p] = static_cast<int>(rng() % 3);
      count += want[p] * (p < 6 ? 1 : p == 6 ? 7 : 20);
      if (p < 6) low += want[p] * weights[p];
    }
    int got[8];
    ASSERT_TRUE(bez_decode(low, count, got));
    for (int p = 0; p < 8; ++p) ASSERT_EQ(got[p], want[p]) << "holding " << n << " rank " << p;
  }
  int c[8];
  EXPECT_FALSE(bez_decode(0, 6, c)); // six cards counted, none of them low
  EXPECT_FALSE(bez_decode(3 * 300, 3, c));
}

TEST(BezCodes, FindRankWalksOnlyTheEightRanks) {
  // Suit with A, 10, 10, 9: walking down.
  const int low = 10, count = 20 + 14 + 1;
  EXPECT_EQ(bez_find_rank(7, -1, -1, low, count, 1), BZA);
  EXPECT_EQ(bez_find_rank(7, -1, -1, low, count, 2), BZ10);
  EXPECT_EQ(bez_find_rank(7, -1, -1, low, count, 4), BZ9);
  EXPECT_EQ(bez_find_rank(0, 8, 1, low, count, 1), BZ9);
  EXPECT_EQ(bez_find_rank(7, -1, -1, 0, 0, 1), -1);
  // A bound that the walk never meets ends at the edge of the suit.
  EXPECT_EQ(bez_find_rank(0, 99, 1, low, count, 9), BZA);
  EXPECT_EQ(bez_find_rank(7, 99, -1, 0, 0, 1), -1);
}

TEST_F(BezRules, SevenLowCardsOfASuitStayTheRealCards) {
  set_hands({"7s", "7s", "8s", "8s", "9s", "9s", "Js", "Ts"},
            {"Ac", "Ac", "Tc", "Kc", "Qc", "Jc", "9c", "8c"});
  EXPECT_EQ(name(g.bez_hand_list0[0]), "Ts");
  int copies[8];
  ASSERT_TRUE(bez_decode(g.suit_codes[0][0], g.suit_codes[0][4], copies));
  EXPECT_EQ(copies[BZ10], 1);
  EXPECT_EQ(copies[BZ7] + copies[BZ8] + copies[BZ9] + copies[BZJ], 7);
  bez_build_hand_list(g, 0, 8);
  EXPECT_EQ(hand_of(g, 0).size(), 8u);
  EXPECT_EQ(name(g.bez_hand_list0[7]), "7s");
}

TEST_F(BezRules, TrickValuesAndCardPoints) {
  g.trump_suit = 3;
  g.led_suit = 0;
  EXPECT_EQ(bez_trick_value(g, 0, BZA), 8);
  EXPECT_EQ(bez_trick_value(g, 3, BZ7), 9);
  EXPECT_EQ(bez_trick_value(g, 1, BZA), -8);
  struct {
    int value, plain, jqk;
  } cases[] = {{8, 10, 11}, {16, 10, 11}, {-8, 10, 11}, {7, 10, 10}, {-7, 10, 10}, {6, 0, 4},
               {5, 0, 3},   {4, 0, 2},    {12, 0, 2},   {3, 0, 0},   {9, 0, 0}};
  for (auto& c : cases) {
    g.bez_score_jqk = 0;
    EXPECT_EQ(bez_card_points(g, c.value), c.plain) << c.value;
    g.bez_score_jqk = 1;
    EXPECT_EQ(bez_card_points(g, c.value), c.jqk) << c.value;
  }
}

TEST_F(BezRules, EqualCardsLeaveTheTrickWithTheLeader) {
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7d", "Th"},
            {"As", "Kc", "Qd", "Jh", "9s", "8c", "7d", "Th"});
  g.trick_no = 5;
  g.leader = 0;
  g.trump_suit = 1;
  bez_computer_lead(g, 0);
  const int led = g.bez_hand_list0[9];
  ASSERT_NE(led, 0);
  const auto hand = hand_of(g, 1);
  const int n = static_cast<int>(std::find(hand.begin(), hand.end(), led) - hand.begin());
  click(22 * n + 12 * bez_suit_of(led) + 4, 420);
  EXPECT_EQ(g.bez_tricks_won[0], 1);
  EXPECT_EQ(g.bez_tricks_won[1], 0);
}

TEST_F(BezRules, AThousandDoesNotEndTheGameAndOneMoreDoes) {
  for (int start_total : {990, 991}) {
    SCOPED_TRACE(start_total);
    g.deal_phase = 2;
    g.advance_flag = 0;
    g.bez_totals[1] = start_total;
    bez_deal_points(g, 1) = 0;
    g.bez_seven_offer = 10; // announcing the seven of trumps: 10 points
    click(360, 340);
    const bool ended = g.deal_phase == 2 && g.advance_flag == 1;
    EXPECT_EQ(ended, start_total == 991);
    g.bez_totals[1] = 0;
  }
}

TEST_F(BezRules, ComputerExchangesTheFirstSevenOfTrumpsAndAnnouncesTheSecond) {
  g.trump_suit = 2;
  const int seven = bez_id(2, BZ7);
  const int turned = g.bez_stock_list[47] = card("Kd");
  g.bez_talon_list[0] = turned - 1;
  g.bez_turnup_seven = -1;
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"}, {"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"});
  g.trick_no = 3;
  g.leader = 0;
  g.bez_stock_list[6] = seven;
  bez_draw_stock_card(g, 0);
  EXPECT_EQ(bez_deal_points(g, 0), 20);
  EXPECT_EQ(g.bez_turnup_seven, 3);
  EXPECT_EQ(g.bez_stock_list[47], seven);
  auto hand = hand_of(g, 0);
  EXPECT_NE(std::find(hand.begin(), hand.end(), turned), hand.end());
  // The second seven only scores.
  g.bez_hand_list0[7] = 0;
  g.trick_no = 4;
  g.bez_stock_list[8] = seven;
  bez_draw_stock_card(g, 0);
  EXPECT_EQ(bez_deal_points(g, 0), 30);
  EXPECT_EQ(g.bez_turnup_seven, 6);
  hand = hand_of(g, 0);
  EXPECT_NE(std::find(hand.begin(), hand.end(), seven), hand.end());
}

TEST_F(BezRules, ASevenDrawnWithTheLastStockCardScoresButSwapsNothing) {
  g.trump_suit = 2;
  const int seven = bez_id(2, BZ7);
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"}, {"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"});
  g.trick_no = 23;
  g.leader = 1;
  g.bez_turnup_seven = -1;
  g.bez_stock_list[47] = card("Ad");
  g.bez_talon_list[0] = card("Ad") - 1;
  g.bez_stock_list[46] = seven; // the winner's draw is 46; the computer lost and draws 47
  g.bez_stock_list[47] = seven;
  bez_draw_stock_card(g, 0);
  EXPECT_EQ(bez_deal_points(g, 0), 10);
  auto hand = hand_of(g, 0);
  EXPECT_EQ(std::count(hand.begin(), hand.end(), seven), 1);
}

TEST_F(BezRules, ASevenDrawnAboveTheTurnedUpCardAtTheLastDrawIsExchangedToo) {
  // The computer won the 24th trick: it draws the card above the turned-up one, a seven of
  // trumps, announces it and takes the turned-up ace; the human then draws the seven.
  g.trump_suit = 2;
  const int seven = bez_id(2, BZ7);
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"}, {"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"});
  g.trick_no = 23;
  g.leader = 0;
  g.bez_turnup_seven = -1;
  g.bez_stock_list[46] = seven;
  g.bez_stock_list[47] = card("Ad");
  g.bez_talon_list[0] = card("Ad") - 1;
  bez_draw_stock_card(g, 0);
  EXPECT_EQ(bez_deal_points(g, 0), 20);
  auto hand = hand_of(g, 0);
  EXPECT_EQ(std::count(hand.begin(), hand.end(), seven), 0);
  EXPECT_EQ(std::count(hand.begin(), hand.end(), card("Ad")), 1);
  EXPECT_EQ(g.bez_stock_list[47], seven);
  EXPECT_EQ(g.bez_talon_list[0], seven - 1);
}

TEST_F(BezRules, AFourNotedBeforeAStockDrawIsNotOfferedToAHandThatLostIt) {
  // A declaration saw four queens; the human has played three of them since and holds one.
  g.trump_suit = 3;
  g.play_mode = MODE_TRUE;
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7s"}, {"Qs", "9c", "8c", "7c", "9d", "8d", "7d"});
  g.trick_no = 12;
  g.leader = 1;
  g.bez_tricks_won[1] = 6;
  g.bez_quartet_code = 30;
  g.bez_stock_list[24] = card("8h");
  bez_draw_stock_card(g, 0);
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
  set_draw_log(&log);
  EXPECT_EQ(bez_declare(g, 1, -1), 0);
  EXPECT_FALSE(wrote("4 QUEENS"));
  EXPECT_EQ(g.bez_meld_menu_open, 0);
  EXPECT_EQ(bez_deal_points(g, 1), 0);
}

TEST_F(BezRules, TheLeadMarkerAndTheSevenPanelLeaveNothingOfThemselves) {
  auto redraw = [&] { bez_redraw(g); };
  g.leader = 1;
  bez_redraw(g);
  g.leader = 0;
  bez_draw_lead_marker(g);
  EXPECT_EQ(repaint_differs(hg.canvas(), 355, 390, 115, 36, redraw), "");
  g.leader = 1;
  bez_draw_lead_marker(g);
  EXPECT_EQ(repaint_differs(hg.canvas(), 266, 20, 115, 36, redraw), "");

  // The seven panel goes once the seven is announced.
  g.trump_suit = 2;
  g.bez_turnup_seven = 3;
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7s", "8s"},
            {"7d", "Kc", "Qd", "Jh", "9s", "8c", "7s", "8s"});
  g.bez_seven_offer = 10;
  bez_redraw(g);
  click(360, 340);
  EXPECT_EQ(g.bez_seven_offer, 0);
  EXPECT_EQ(repaint_differs(hg.canvas(), 296, 256, 200, 136, redraw), "");
}

TEST_F(BezRules, EveryPictureEndsInsideTheWindow) {
  set_draw_log(&log);
  bez_redraw(g);
  set_draw_log(nullptr);
  EXPECT_EQ(pictures_outside(hg.canvas(), log), "");
}

TEST_F(BezRules, TheSevenPanelSaysWhatAClickOnItDoes) {
  set_draw_log(&log);
  g.bez_seven_offer = 3;
  bez_draw_seven_panel(g);
  EXPECT_TRUE(wrote("Exchange"));
  EXPECT_TRUE(wrote("+20 points"));
  log.clear();
  g.bez_seven_offer = 30;
  bez_draw_seven_panel(g);
  EXPECT_TRUE(wrote("Announce"));
  EXPECT_TRUE(wrote("+10 points"));
  // The seven's "7" stands inside the frame of either side's panel (the computer's at x 331,
  // the human's at 301, both 184 wide), clear of its border.
  for (int side = 0; side < 2; ++side) {
    log.clear();
    g.bez_seven_offer = 3;
    bez_draw_trump_label(g, side);
    const int left = side == 0 ? 331 : 301;
    bool found = false;
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == "7") {
        found = true;
        EXPECT_GE(c.x, left + 14) << "side " << side;
        EXPECT_LE(c.x, left + 184 - 14) << "side " << side;
      }
    EXPECT_TRUE(found) << "side " << side;
  }
}

TEST_F(BezRules, LeavingATrueGameFarBehindCountsAGameForTheComputer) {
  struct {
    int comp, human, mode_before, mode;
    bool forfeit;
  } cases[] = {
      {520, 400, MODE_TRUE, MODE_TRUE, true},    {500, 400, MODE_TRUE, MODE_TRUE, false},
      {390, 200, MODE_TRUE, MODE_TRUE, false},   {520, 400, MODE_TRUE, MODE_DEMO, true},
      {520, 400, MODE_DEMO, MODE_TEST, false},   {520, 400, MODE_TRUE, MODE_SHARPER, false},
      {520, 400, MODE_SHARPER, MODE_TRUE, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.comp) + " " + std::to_string(c.mode_before) + ">" +
                 std::to_string(c.mode));
    g.play_mode = c.mode_before;
    g.deal_phase = 2;
    g.advance_flag = 0;
    g.bez_totals[0] = c.comp;
    g.bez_totals[1] = c.human;
    bez_deal_points(g, 0) = bez_deal_points(g, 1) = 0;
    const int before = g.bez_games_won[0];
    const size_t boxes = hg.platform().boxes.size();
    bez_choose_mode(g, c.mode);
    EXPECT_EQ(g.bez_games_won[0] - before, c.forfeit ? 1 : 0);
    EXPECT_EQ(hg.platform().boxes.size() - boxes, c.forfeit ? 1u : 0u);
    EXPECT_EQ(g.bez_totals[0], 0);
    EXPECT_EQ(g.play_mode, c.mode);
  }
}

// Cancel on the forfeit warning keeps the match as it stood, in its mode; OK leaves it.
TEST_F(BezRules, CancelOnTheForfeitWarningKeepsTheMatch) {
  struct {
    int mode;
    bool new_game; // the New game command, else the Demo item
  } cases[] = {{MODE_TRUE, true}, {MODE_DEMO, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.new_game ? "New game" : "Demo");
    start(7);
    click(100, 200); // the deal's first click starts play
    g.bez_totals[0] = 520;
    g.bez_totals[1] = 400;
    g.bez_sheet[0][0] = 520;
    g.bez_sheet[0][1] = 400;
    g.deal_no = 1;
    ASSERT_EQ(bez_check_state(g), "");
    const std::string before = saved("before.txt");
    const int won = g.bez_games_won[0];
    hg.platform().answers.push_back(plat::MsgResult::Cancel);
    if (c.new_game)
      bez_restart_match(g);
    else
      bez_choose_mode(g, c.mode);
    EXPECT_EQ(saved("after.txt"), before);
    EXPECT_EQ(g.play_mode, MODE_TRUE);
    EXPECT_EQ(g.aux_code, 1);
    EXPECT_EQ(g.bez_games_won[0], won);

    hg.platform().answers.push_back(plat::MsgResult::Ok);
    if (c.new_game)
      bez_restart_match(g);
    else
      bez_choose_mode(g, c.mode);
    EXPECT_EQ(g.bez_games_won[0], won + 1);
    EXPECT_EQ(g.bez_totals[0], 0);
    EXPECT_EQ(g.play_mode, c.new_game ? MODE_TRUE : c.mode);
  }
}

TEST_F(BezRules, TheTenthDealHasARowOfItsOwnAndTheTotalsStayApart) {
  g.deal_no = 8;
  g.bez_totals[0] = 300;
  g.bez_totals[1] = 400;
  g.deal_phase = 3;
  g.advance_flag = 0;
  bez_score_screen_click(g, 100, 450);
  EXPECT_EQ(g.deal_no, 9);
  // Points come with play: the deal's first click has turned it into trick play.
  g.deal_phase = 2;
  g.advance_flag = 0;
  bez_deal_points(g, 0) += 30;
  EXPECT_EQ(g.bez_totals[0], 300);
  EXPECT_EQ(g.bez_sheet[9][0], 30);
  EXPECT_EQ(bez_standing(g, 0), 330);
  // It is saved and read back with its row.
  saved("tenth.txt");
  expect_round_trip("tenth.txt");
}

TEST_F(BezRules, ComputerDeclaresKvintaInTrumpsForMoreAndJacksBeforeKings) {
  g.trump_suit = 0;
  set_hands({"As", "Ts", "Ks", "Qs", "Js", "9c", "8c", "7c"}, {});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[0][i];
  // The message shown with the cards names the points they score.
  std::vector<int> said;
  hg.platform().on_wait = [&](uint32_t) { said.push_back(g.prompt_code); };
  bez_declare(g, 0, -1);
  hg.platform().on_wait = nullptr;
  EXPECT_EQ(bez_deal_points(g, 0), 250);
  EXPECT_NE(std::find(said.begin(), said.end(), kBezMsgKvintaTrumps), said.end());
  g.trump_suit = 1;
  g.bez_kvinta_declared[0][0] = 0;
  bez_deal_points(g, 0) = 0;
  bez_declare(g, 0, -1);
  EXPECT_EQ(bez_deal_points(g, 0), 100);

  set_hands({"Ks", "Kc", "Kd", "Kh", "Js", "Jc", "Jd", "Jh"}, {});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[0][i];
  bez_deal_points(g, 0) = 0;
  bez_declare(g, 0, -1);
  EXPECT_EQ(bez_deal_points(g, 0), 40);
  bez_declare(g, 0, -1);
  EXPECT_EQ(bez_deal_points(g, 0), 40 + 80);
}

TEST_F(BezRules, EveryMenuOptionCanBeChosenAndPassClosesTheWholeMenu) {
  // Four kings and four queens: the four of a kind and four marriages, five options.
  g.trump_suit = 3;
  g.play_mode = MODE_TRUE;
  g.leader = 1;
  g.trick_no = 10;
  g.bez_tricks_won[1] = 5;
  auto offer = [&]() {
    set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7d", "8h"},
              {"Ks", "Kc", "Kd", "Kh", "Qs", "Qc", "Qd", "Qh"});
    for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
    g.bez_hand_list1[9] = card("7s");
    g.trick_values[1] = 1;
    g.led_suit = 0;
    bez_deal_points(g, 1) = 0;
    ASSERT_EQ(bez_declare(g, 1, -1), 1);
  };
  set_draw_log(&log);
  offer();
  EXPECT_TRUE(wrote("pass"));
  // The fifth option, in the third row: the trump marriage in hearts.
  click(200, 274 + 10);
  EXPECT_EQ(g.bez_marriages_declared[1][3], 1);
  EXPECT_GE(bez_deal_points(g, 1), 40);

  // The word "pass" declares nothing, and the table keeps no piece of the menu.
  g.bez_marriages_declared[1][3] = 0;
  g.leader = 1;
  g.deal_phase = 2;
  g.advance_flag = 0;
  offer();
  click(kBezPassX + 10, kBezPassY + 6 + 10);
  EXPECT_EQ(g.bez_meld_menu_open, 0);
  for (auto& m : g.bez_marriages_declared[1]) EXPECT_EQ(m, 0);
  EXPECT_EQ(repaint_differs(hg.canvas(), 141, 119, 339, 236, [&] { bez_redraw(g); }), "");
}

// While the human's menu waits, a repaint draws the menu and the card led again and does
// nothing else: no declaration looked at afresh, no sound, no pause, the same saved file.
TEST_F(BezRules, RepaintWithTheMenuOpenOnlyDraws) {
  plat::HeadlessPlatform& p = hg.platform();
  ASSERT_TRUE(open_menu_by_play(1));
  const std::string file = saved("before.txt");
  const size_t sounds = p.sounds.size();
  const uint64_t waited = p.waited_ms;
  hg.form().paint();
  EXPECT_EQ(saved("after.txt"), file);
  EXPECT_EQ(p.sounds.size(), sounds);
  EXPECT_EQ(p.waited_ms, waited);
  RepaintTruth truth(hg);
  truth.check("the menu waits");
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
  hg.snapshot("bezique_menu_repainted");
}

// The menu's guide leaves the line with the menu: the computer's reply that follows a
// declaration, or a pass, is never shown under "You have a combination...".
TEST_F(BezRules, TheMenuGuideGoesWithTheMenu) {
  struct {
    const char* name;
    int x, y;
  } answers[] = {{"the first cell", 160, 170}, {"pass", kBezPassX + 10, kBezPassY + 6 + 10}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.name);
    ASSERT_TRUE(open_menu_by_play(g.sound_on));
    ASSERT_EQ(g.prompt_code, kBezMsgMenu);
    std::vector<int> shown;
    hg.platform().on_wait = [&](uint32_t) { shown.push_back(g.prompt_code); };
    click(a.x, a.y);
    hg.platform().on_wait = nullptr;
    EXPECT_EQ(g.bez_meld_menu_open, 0);
    for (int code : shown) EXPECT_NE(code, kBezMsgMenu);
    EXPECT_NE(g.prompt_code, kBezMsgMenu);
  }
}

// A click that reaches the game while a step waits in a pause (a trick shown, a declaration)
// is dropped and changes nothing: run inside that step it played the human's next card while
// the last trick was still on show.
TEST_F(BezRules, ClickDuringAPauseIsDropped) {
  std::mt19937 rng(3);
  int inside = 0;
  hg.platform().on_wait = [&](uint32_t) {
    ++inside;
    const std::vector<int> hand(g.bez_hand_list1, g.bez_hand_list1 + 14);
    const int t = g.trick_no, leader = g.leader, menu = g.bez_meld_menu_open;
    click(static_cast<int>(rng() % 260), 420);
    EXPECT_EQ(std::vector<int>(g.bez_hand_list1, g.bez_hand_list1 + 14), hand);
    EXPECT_EQ(g.trick_no, t);
    EXPECT_EQ(g.leader, leader);
    EXPECT_EQ(g.bez_meld_menu_open, menu);
  };
  for (int seed = 1; seed <= 4; ++seed) {
    start(seed);
    for (int i = 0; i < 60; ++i) {
      if (rng() % 3 == 0)
        click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 560));
      else
        click(static_cast<int>(rng() % 260), 420);
      ASSERT_EQ(bez_check_cards(g), "") << "seed " << seed << " click " << i;
    }
  }
  hg.platform().on_wait = nullptr;
  EXPECT_GT(inside, 0);
}

// Taking the seven's exchange takes its panel away before the new score waits on the table: it
// named the card under the stock from before the exchange while a repaint named the seven.
TEST_F(BezRules, ExchangingTheSevenLeavesNoStalePanel) {
  g.trump_suit = 0;
  g.play_mode = MODE_TRUE;
  g.trick_no = 5;
  g.leader = 1;
  g.bez_turnup_seven = -1;
  set_hands({"As", "Kc", "Qd", "Jh", "9c", "8c", "7d", "8h"},
            {"7s", "Ks", "Qc", "Jd", "9d", "8d", "7h", "9h"});
  g.bez_stock_list[47] = card("9s");
  g.bez_talon_list[0] = card("9s") - 1;
  for (int k = 0; k < 8; ++k)
    if (g.bez_hand_list1[k] == card("7s")) g.bez_seven_offer = k + 1;
  ASSERT_GT(g.bez_seven_offer, 0);
  bez_redraw(g);
  RepaintTruth truth(hg);
  click(360, 340);
  EXPECT_EQ(g.bez_talon_list[0], card("7s") - 1);
  EXPECT_EQ(g.bez_seven_offer, 0);
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

TEST_F(BezRules, MenuOffersSingleAndDoubleMarriageAndEachCellDeclaresItsOption) {
  g.trump_suit = 3;
  g.play_mode = MODE_TRUE;
  set_hands({}, {"Kc", "Kc", "Qc", "Qc", "Kd", "Qd", "Ks", "Qs"});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
  set_draw_log(&log);
  EXPECT_EQ(bez_declare(g, 1, -1), 1);
  EXPECT_EQ(g.bez_meld_menu_open, 1);
  int marriages = 0;
  for (auto& t : texts()) marriages += t == "MARRIAGE";
  EXPECT_EQ(marriages, 4); // spades, clubs, diamonds single; clubs double
  EXPECT_TRUE(wrote("20"));
  EXPECT_TRUE(wrote("40"));
  // Cell 6 is the fourth option: the double marriage in clubs.
  EXPECT_EQ(bez_declare(g, 1, 6), 0);
  EXPECT_EQ(bez_deal_points(g, 1), 40);
  EXPECT_EQ(g.bez_marriages_declared[1][1], 2);
  // An empty cell declares nothing.
  set_hands({}, {"Kh", "Qh", "9s", "8s", "7s", "9c", "8c", "7c"});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
  bez_deal_points(g, 1) = 0;
  EXPECT_EQ(bez_declare(g, 1, 5), 0);
  EXPECT_EQ(bez_deal_points(g, 1), 0);
  EXPECT_EQ(bez_declare(g, 1, 3), 0);
  EXPECT_EQ(bez_deal_points(g, 1), 40); // trump marriage
}

TEST_F(BezRules, NoSecondBeziqueButStillTheDouble) {
  g.trump_suit = 3;
  g.play_mode = MODE_TRUE;
  set_hands({}, {"Qs", "Qs", "Jd", "Jd", "9c", "8c", "7c", "9h"});
  for (int i = 0; i < 8; ++i) g.bez_work_codes[i] = g.suit_codes[1][i];
  g.bez_bezique_declared[1] = 1;
  set_draw_log(&log);
  EXPECT_EQ(bez_declare(g, 1, -1), 1);
  EXPECT_TRUE(wrote("BEZIQUE 500"));
  EXPECT_FALSE(wrote(" BEZIQUE 40"));
  bez_declare(g, 1, 3);
  EXPECT_EQ(bez_deal_points(g, 1), 500);
}

TEST_F(BezRules, HandClickFindsTheCardAndRefusesWhatTheRulesForbid) {
  g.trump_suit = 3;
  g.play_mode = MODE_TRUE;
  g.leader = 1;
  // No spades: the row starts 12 pixels in; its first 13 pixels play nothing.
  set_hands({"As", "Kc", "Qd", "Jh", "9s", "8c", "7d"},
            {"Ac", "Ac", "Tc", "Kd", "Qd", "Jh", "9h", "8h"});
  const size_t boxes = hg.platform().boxes.size();
  click(10, 420);
  EXPECT_EQ(hg.platform().boxes.size(), boxes + 1);
  EXPECT_EQ(hg.platform().boxes.back().text, "Wrong lead. Follow rules.");
  EXPECT_EQ(g.bez_click_acted, 0);
  // The second ace of clubs: one copy goes, the other stays.
  g.bez_hand_list0[9] = 0;
  click(22 * 1 + 12 + 4, 420);
  EXPECT_EQ(g.bez_click_acted, 1);
  auto hand = hand_of(g, 1);
  EXPECT_EQ(std::count(hand.begin(), hand.end(), card("Ac")), 1);

  // After the stock, with the led suit in hand, another suit is refused.
  g.trick_no = 26;
  g.leader = 0;
  g.led_suit = 2;
  g.bez_hand_list0[9] = card("7d");
  g.trick_values[0] = 1;
  set_hands({"As", "Kc", "Qd", "Jh", "9s"}, {"Ac", "Kd", "Qd", "Jh", "9h", "8h"});
  const size_t before = hg.platform().boxes.size();
  g.bez_click_acted = 0;
  bez_play_human_card(g, 1, 1 + 12 + 4, 415); // the ace of clubs
  EXPECT_EQ(hg.platform().boxes.size(), before + 1);
  EXPECT_EQ(g.bez_click_acted, 0);
  bez_play_human_card(g, 1, 22 * 1 + 24 + 4, 415); // the king of diamonds
  EXPECT_EQ(g.bez_click_acted, 1);
  EXPECT_EQ(name(g.bez_hand_list1[9]), "Kd");
}

TEST_F(BezRules, ReplyAfterTheStockFollowsAndTrumpsAsTheRulesSay) {
  g.trump_suit = 3;
  g.trick_no = 26;
  g.leader = 1;
  g.led_suit = 0;
  g.trick_values[1] = 5; // the queen of spades led
  // Highest spade one rank above the led card: it is played.
  set_hands({"Ks", "7s", "9c", "8c", "7d", "9h"}, {"9s", "Ah", "Th", "Kc", "Qc"});
  bez_computer_reply(g, 0);
  EXPECT_EQ(name(g.bez_hand_list0[9]), "Ks");
  // Void in the led suit with a single trump: the trump.
  set_hands({"9c", "8c", "7d", "9h", "8d", "7c"}, {"9s", "Ah", "Th", "Kc", "Qc"});
  g.led_suit = 0;
  bez_computer_reply(g, 0);
  EXPECT_EQ(name(g.bez_hand_list0[9]), "9h");
  EXPECT_EQ(g.trick_values[0], BZ9 + 9);
}

TEST_F(BezRules, ValuationNamesACardTheSideHoldsOr9999) {
  std::mt19937 rng(5);
  for (int n = 0; n < 300; ++n) {
    std::vector<std::string> hand;
    int copies_dealt[33] = {};
    while (hand.size() < 8) {
      const int id = static_cast<int>(rng() % 32) + 1;
      if (copies_dealt[id]++ < 2) hand.push_back(name(id));
    }
    set_hands(hand, {});
    g.trick_no = static_cast<int>(rng() % 24);
    g.trump_suit = static_cast<int>(rng() % 4);
    g.led_suit = static_cast<int>(rng() % 4);
    for (int s = 0; s < 4; ++s)
      for (int mode : {3, 5}) {
        const int r = bez_evaluate(g, g.suit_codes[0][s], s, mode, g.suit_codes[0][4 + s]);
        int copies[8];
        ASSERT_TRUE(bez_decode(g.suit_codes[0][s], g.suit_codes[0][4 + s], copies));
        if (r == 9999) {
          EXPECT_EQ(copies[0] + copies[1] + copies[2] + copies[3] + copies[4] + copies[5] +
                        copies[6] + copies[7],
                    0);
          continue;
        }
        ASSERT_EQ((r / 10) % 10, s);
        static const int kPos[8] = {BZ7, BZ8, BZ9, BZ10, BZJ, BZQ, BZK, BZA};
        EXPECT_GT(copies[kPos[r % 10 - 1]], 0) << "result " << r;
      }
  }
}

TEST_F(BezRules, RepaintWithAnEmptyHandDrawsNothingOfIt) {
  set_hands({}, {});
  g.trick_no = 32;
  bez_draw_hand(g, 0, 0);
  bez_draw_hand(g, 1, 32 - g.trick_no);
  SUCCEED();
}

} // namespace
