// The rules of Thousand on fixed hands: the evaluation, the auction, the contract, marriages,
// the computer's choices and the deal scoring.
#include <random>
#include <set>

#include "contrast.h"
#include "table/draw.h"
#include "thou_test_util.h"

using namespace thoutest;

namespace {

using ThouRules = ThouTable;

int limit_of(ThouTable&, GameState& g, const std::string& hand) {
  for (int& v : g.thou_suit_codes[0]) v = 0;
  const std::vector<int> ids = cards(hand);
  for (int i = 0; i < 14; ++i) g.thou_hand_list0[i] = i < static_cast<int>(ids.size()) ? ids[i] : 0;
  thou_evaluate_hand(g, 1, static_cast<int>(ids.size()));
  return g.bid_limits[0];
}

TEST_F(ThouRules, HandLimits) {
  struct Case {
    const char* hand;
    int limit;
  } cases[] = {
      {"Ah Th Kh Qh As 9c Jc", 195},    // 45 + 11 + 100, quick tricks 20, seven cards 20
      {"Ks Qs Kc Qc Kd Qd Kh Qh", 280}, // four weak marriages keep their sum
      {"As Ts Ks Qs Ac Tc Ad Td", 160}, // little weakness: 120 - 0 + the marriage
      {"Ks Qs 9c Jc Qc 9d Jd 9h", 0},   // the weak marriage costs its value
      {"As 9c Jc 9d Jd 9h Jh", 30},     // 11 + 20 for seven cards, 31 rounded down
  };
  for (const Case& c : cases) EXPECT_EQ(limit_of(*this, g, c.hand), c.limit) << c.hand;
}

TEST_F(ThouRules, DealAndHandOrder) {
  start(5);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(held(g, p).size(), 7u);
  EXPECT_EQ(thou_check_cards(g), "");
  // The list runs suit by suit, ace down to nine.
  set_hands("Ts 9s Qs As Jc Kh Th", "", "", "");
  const int* list = g.thou_hand_list0;
  std::string order;
  for (int i = 0; i < 7; ++i) order += name(list[i]) + " ";
  EXPECT_EQ(order, "As Ts Qs 9s Jc Th Kh ");
  // Taking the ten out of ace, ten, queen and nine (count 17) leaves 12 and adds 5 to the
  // played count.
  g.thou_played_counts[0] = 0;
  thou_remove_card_code(g, 4, 0, 0);
  EXPECT_EQ(g.thou_suit_codes[0][4], 12);
  EXPECT_EQ(g.thou_played_counts[0], 5);
}

TEST_F(ThouRules, DeclarerAndObligatoryBid) {
  start(7);
  // Dealer 0: player 1 opens; everyone at 100 leaves the obligatory bid to the opener.
  g.thou_dealer = 0;
  g.play_mode = MODE_TEST;
  for (int p = 0; p < 3; ++p) g.thou_bids[p] = 100;
  g.thou_passed[0] = g.thou_passed[2] = 1;
  g.thou_passes = 2;
  thou_end_auction(g);
  EXPECT_EQ(g.thou_declared[0], 95);
  EXPECT_EQ(g.thou_declared[1], 100);
  EXPECT_EQ(g.thou_declared[2], 95);
  EXPECT_EQ(g.leader, 1);

  // Equal bids go to the later player.
  start(8);
  g.thou_dealer = 2;
  g.thou_bids[0] = 100;
  g.thou_bids[1] = g.thou_bids[2] = 120;
  g.thou_passes = 2;
  thou_end_auction(g);
  EXPECT_EQ(g.leader, 2);
  EXPECT_EQ(held(g, 2).size(), 10u);
  EXPECT_EQ(g.deal_phase, 3); // the human passes two cards next
  EXPECT_EQ(thou_check_cards(g), "");
}

// A click that reaches the game while a step waits in a pause (the computers bidding, a trick
// shown) is dropped: run inside that step it bid, passed or played out of turn.
TEST_F(ThouRules, ClickDuringAPauseIsDropped) {
  std::mt19937 rng(3);
  int inside = 0;
  hg.platform().on_wait = [&](uint32_t) {
    ++inside;
    rng() % 2 ? click_pass() : click_raise();
  };
  for (int seed = 1; seed <= 6; ++seed) {
    start(seed);
    for (int i = 0; i < 40; ++i) {
      const auto hand = held(g, 2);
      switch (rng() % 4) {
      case 0:
        click_raise();
        break;
      case 1:
        click_pass();
        break;
      case 2:
        click_deal();
        break;
      default:
        if (!hand.empty()) click_card(hand[rng() % hand.size()]);
      }
      ASSERT_EQ(thou_check_state(g), "") << "seed " << seed << " click " << i;
    }
  }
  hg.platform().on_wait = nullptr;
  EXPECT_GT(inside, 0);
}

TEST_F(ThouRules, ComputerBidsAndPasses) {
  start(9);
  // Without a marriage a computer stops at 120, whatever its limit.
  set_hands("As Ts Ac Tc Ad Td Ah", "", "", "");
  g.bid_limits[0] = 300;
  g.thou_passed[0] = 0;
  g.thou_bids[1] = 115;
  g.thou_bids[2] = 90;
  thou_bid_first(g);
  EXPECT_EQ(g.thou_bids[0], 120);
  g.thou_bids[1] = 125;
  const int passes = g.thou_passes;
  thou_bid_first(g);
  EXPECT_EQ(g.thou_passed[0], 1);
  EXPECT_EQ(g.thou_passes, passes + 1);
  // Once passed, it stays out.
  g.thou_bids[1] = 100;
  thou_bid_first(g);
  EXPECT_EQ(g.thou_bids[0], 120);
  EXPECT_EQ(g.thou_passes, passes + 1);

  // On its third barrel deal with a marriage it bids up to 180 at least, and never below the
  // barrel minimum.
  set_hands("", "Kh Qh 9s Js 9c Jc 9d", "", "");
  g.thou_barrel_deals[1] = 3;
  g.bid_limits[1] = 60;
  g.thou_passed[1] = 0;
  g.thou_bids[0] = 100;
  g.thou_bids[2] = 100;
  thou_bid_second(g);
  EXPECT_EQ(g.bid_limits[1], 180);
  EXPECT_EQ(g.thou_bids[1], 120);
}

TEST_F(ThouRules, HumanWithoutMarriagePassesAnywhere) {
  start(11);
  g.deal_phase = 3;
  g.advance_flag = 0;
  g.thou_passes = 0;
  for (int& p : g.thou_passed) p = 0;
  set_hands("As Ts Ac Tc Ad Td Ah", "Ks Kc Kd Js Jc Jd Jh", "9s 9c 9d 9h Qs Qc Qd", "Th Kh Qh");
  g.thou_bids[0] = 120;
  g.thou_bids[1] = 100;
  g.bid_limits[0] = g.bid_limits[1] = 0;
  const size_t sounds = hg.platform().sounds.size();
  g.sound_on = 1;
  click(600, 100);
  EXPECT_EQ(g.thou_passed[2], 1);
  bool rise = false;
  for (size_t i = sounds; i < hg.platform().sounds.size(); ++i)
    rise = rise || hg.platform().sounds[i].file.find("rise") != std::string::npos;
  EXPECT_TRUE(rise);
  // The human passed first: the computers settle the rest in the same click.
  EXPECT_EQ(g.thou_passes, 2);
}

// The sound marker and the speed gauge do their own job only: on a fresh sheet they do not
// deal, in the auction they neither bid nor pass for the human.
TEST_F(ThouRules, ControlClicksDoTheirOwnJobOnly) {
  struct Control {
    const char* name;
    int x, y;
  };
  for (const Control c :
       {Control{"sound", 505, 540}, Control{"slower", 560, 505}, Control{"faster", 560, 360}}) {
    SCOPED_TRACE(c.name);
    start(5);
    thou_restart_match(g);
    ASSERT_TRUE(thou_sheet_up(g));
    const int phase = g.deal_phase, advance = g.advance_flag, sound = g.sound_on,
              speed = g.game_speed;
    click(c.x, c.y);
    EXPECT_TRUE(g.sound_on != sound || g.game_speed != speed);
    EXPECT_EQ(g.deal_phase, phase);
    EXPECT_EQ(g.advance_flag, advance);
    EXPECT_TRUE(thou_sheet_up(g));
    click_deal();
    EXPECT_FALSE(thou_sheet_up(g));
    EXPECT_EQ(held(g, 2).size(), 7u);

    g.deal_phase = 3;
    g.advance_flag = 0;
    g.thou_passes = 0;
    for (int& p : g.thou_passed) p = 0;
    g.thou_bids[0] = 120;
    g.thou_bids[1] = 100;
    const int bid = g.thou_bids[2];
    click(c.x, c.y);
    EXPECT_EQ(g.deal_phase, 3);
    EXPECT_EQ(g.thou_passed[2], 0);
    EXPECT_EQ(g.thou_passes, 0);
    EXPECT_EQ(g.thou_bids[2], bid);
  }
}

// A computer taking the talon says so on a cream plate, in words that read at 7:1 there.
TEST_F(ThouRules, TakeMyCardReadsOnItsPlate) {
  start(5);
  g.deal_phase = 3;
  g.advance_flag = 0;
  g.thou_bids[0] = 120;
  g.thou_bids[1] = g.thou_bids[2] = 100;
  g.thou_passed[0] = 0;
  g.thou_passed[1] = g.thou_passed[2] = 1;
  std::vector<DrawCall> log;
  set_draw_log(&log);
  thou_end_auction(g);
  set_draw_log(nullptr);
  int words = 0;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Text && (c.what == "Take my" || c.what == "card")) {
      // The plate just left of the words.
      const plat::Color under = hg.canvas().pixel(c.x - 2, c.y + 6);
      EXPECT_GE(contrast_ratio(text_colour(c.colour), under), 7.0) << c.what;
      ++words;
    }
  EXPECT_EQ(words, 2);
}

TEST_F(ThouRules, ComputerContract) {
  g.thou_barrel_point = 880;
  g.thou_declared[0] = 120;
  g.bid_limits[0] = 165;
  struct Case {
    int total, contract;
  } cases[] = {{700, 165}, {760, 120}, {740, 140}};
  for (const Case& c : cases) {
    thou_totals(g)[0] = c.total;
    EXPECT_EQ(thou_contract_for(g, 0), c.contract) << c.total;
  }
}

TEST_F(ThouRules, DealResetsWhoHasPassed) {
  start(12);
  for (int& p : g.thou_passed) p = 1;
  g.deal_no = 0;
  g.thou_dealer = 0;
  thou_deal(g, 70, 490);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(g.thou_passed[p], 0);
}

TEST_F(ThouRules, TablesCoverEveryHolding) {
  // Every holding of a suit (a non-empty set of its six cards) once in the lead table, and
  // once or twice in the follow table with a card it holds.
  std::set<std::pair<int, int>> holdings;
  for (int m = 1; m < 64; ++m) {
    int low = 0, count = 0;
    for (int k = 0; k < 6; ++k)
      if (m >> k & 1) {
        low += kThouLowWeight[k];
        count += kThouCountWeight[k];
      }
    holdings.insert({count, low});
  }
  ASSERT_EQ(holdings.size(), 63u);
  std::set<std::pair<int, int>> lead;
  for (const auto& row : kThouLeadTable) lead.insert({row[0], row[1]});
  EXPECT_EQ(lead, holdings);
  for (const auto& h : holdings) {
    int rows = 0;
    for (const auto& row : kThouFollowTable) {
      if (row[0] != h.first || row[1] != h.second) continue;
      EXPECT_TRUE(thou_holds(h.second, h.first, row[2])) << h.first << "/" << h.second;
      ++rows;
    }
    EXPECT_TRUE(rows == 1 || rows == 2) << h.first << "/" << h.second << " rows " << rows;
  }
}

// A deal in trick play with the given hands and nothing else played.
void trick_play(ThouTable& t, GameState& g, const std::string& p0, const std::string& p1,
                const std::string& p2, int tricks) {
  t.set_hands(p0, p1, p2, "");
  g.deal_phase = 7;
  g.advance_flag = 0;
  g.thou_passes = 2;
  g.bid_limits[0] = tricks;
  g.trump_suit = g.thou_prev_trump = g.led_suit = 5;
  for (int& v : g.trick_values) v = 0;
  for (int& v : g.thou_played_counts) v = 0;
  for (int& v : g.thou_played_weights) v = 0;
  for (int i = 0; i < 3; ++i) g.thou_score_sheet[3 * g.deal_no + i] = 0;
}

TEST_F(ThouRules, MarriagesAndTricks) {
  start(13);
  // In the first trick a queen of a marriage is only a queen.
  trick_play(*this, g, "As 9s Ac 9c Ad 9d Ah 9h", "Ts Js Tc Jc Td Jd Th Jh",
             "Ks Qs Kc Qc Kd Qd Kh Qh", 0);
  g.leader = g.thou_trick_leader = 2;
  click_card(card("Qh"));
  EXPECT_EQ(g.trump_suit, 5);
  EXPECT_EQ(g.bid_limits[0], 1);

  // From the third trick the king announces: the marriage counts for the announcer although
  // player 0 takes the trick with the ace.
  trick_play(*this, g, "Ah 9h Ts As Tc Ac", "Js Jc Jd 9d Td Ad", "Kh Qh 9s Ks 9c Kc", 2);
  g.leader = g.thou_trick_leader = 2;
  g.contracts[2] = 120;
  click_card(card("Kh"));
  const int* row = g.thou_score_sheet + 3 * g.deal_no;
  EXPECT_EQ(g.trump_suit, 3);
  EXPECT_EQ(row[2], 100);
  EXPECT_GE(row[0], 15); // the king and the ace
  EXPECT_EQ(g.bid_limits[0], 3);
}

TEST_F(ThouRules, ComputerLeadAndFollow) {
  start(14);
  // No trump, nothing of clubs played: ace, ten and king of clubs lead the ace.
  trick_play(*this, g, "Ac Tc Kc 9s Js 9d Jd 9h", "", "", 0);
  g.leader = 0;
  thou_choose_lead(g, 0);
  EXPECT_EQ(g.thou_hand_list0[8], card("Ac"));

  // Last on a led queen and a discard with ace, ten and jack: the ten wins cheapest.
  trick_play(*this, g, "", "", "As Ts Js 9c Jc 9d Jd 9h", 0);
  g.play_mode = MODE_DEMO;
  g.led_suit = 0;
  g.trick_values[0] = 3;  // the queen led
  g.trick_values[1] = -1; // a discard
  thou_choose_follow(g, 2);
  EXPECT_EQ(g.thou_human_list[8], card("Ts"));
  EXPECT_EQ(g.trick_values[2], 5);

  // A declarer with ten cards gives the nine and then the jack of spades.
  set_hands("9s Js Ac Tc Kc Qc Ad Td Ah Th", "9c Jc Qs Ks 9d Jd Kd", "Qd 9h Jh Qh Kh As Ts", "");
  g.led_suit = 5;
  thou_choose_follow(g, 0);
  const std::vector<int> p1 = held(g, 1), p2 = held(g, 2);
  EXPECT_NE(std::find(p1.begin(), p1.end(), card("9s")), p1.end());
  EXPECT_NE(std::find(p2.begin(), p2.end(), card("Js")), p2.end());
  EXPECT_EQ(p1.size(), 8u);
  EXPECT_EQ(p2.size(), 8u);
}

// The deal scoring on a crafted row: totals and contracts before, the row as the tricks left
// it, and what the scoring makes of them.
struct ScoreCase {
  const char* what;
  DealToScore deal;
  int win_without_barrel;
  int want_totals[3], want_barrel[3], winner;
};

TEST_F(ThouRules, DealScoring) {
  const ScoreCase cases[] = {
      {"870 and 25 jumps on the barrel at 880",
       {{870, 0, 0}, {0, 100, 0}, {25, 100, 0}, {0, 0, 0}, {0, 0, 0}},
       0,
       {880, 100, 0},
       {1, 0, 0},
       0},
      {"120 made on the barrel wins",
       {{880, 0, 0}, {120, 0, 0}, {130, 0, 0}, {1, 0, 0}, {0, 0, 0}},
       0,
       {0, 0, 0},
       {0, 0, 0},
       1},
      {"120 failed on the barrel falls to 760",
       {{880, 0, 0}, {120, 0, 0}, {90, 20, 10}, {1, 0, 0}, {0, 0, 0}},
       0,
       {760, 20, 10},
       {0, 0, 0},
       0},
      {"three barrel deals fall to 760",
       {{880, 0, 0}, {0, 100, 0}, {10, 100, 10}, {3, 0, 0}, {0, 0, 0}},
       0,
       {760, 100, 10},
       {0, 0, 0},
       0},
      {"three empty deals cost 120",
       {{200, 100, 300}, {100, 0, 0}, {100, 20, 0}, {0, 0, 0}, {0, 0, 2}},
       0,
       {300, 120, 180},
       {0, 0, 0},
       0},
      {"1005 wins without the barrel",
       {{0, 960, 0}, {100, 0, 0}, {100, 45, 0}, {0, 0, 0}, {0, 0, 0}},
       1,
       {0, 0, 0},
       {0, 0, 0},
       2},
      {"1000 is cut back to the barrel",
       {{0, 955, 0}, {100, 0, 0}, {100, 45, 0}, {0, 0, 0}, {0, 0, 0}},
       1,
       {100, 880, 0},
       {0, 1, 0},
       0},
      {"a row of 100 or less is not scored",
       {{10, 20, 30}, {100, 0, 0}, {60, 20, 20}, {0, 0, 0}, {0, 0, 0}},
       0,
       {10, 20, 30},
       {0, 0, 0},
       0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    lay_deal_to_score(g, c.deal);
    g.thou_barrel_point = 880;
    g.thou_win_without_barrel = c.win_without_barrel;
    g.thou_winner = 0;
    for (int& v : g.thou_games_won) v = 0;
    thou_end_deal(g);
    if (c.winner) {
      EXPECT_EQ(g.thou_winner, c.winner);
      EXPECT_EQ(g.thou_games_won[c.winner - 1], 1);
      // The won game's sheet waits on the table; the next deal clears it.
      EXPECT_EQ(g.deal_no, 4);
      thou_clear_won_game(g);
      EXPECT_EQ(g.deal_no, 0);
      EXPECT_EQ(g.thou_winner, 0);
    } else {
      EXPECT_EQ(g.deal_no, c.deal.row[0] + c.deal.row[1] + c.deal.row[2] > 0 ? 4 : 3);
    }
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(thou_totals(g)[p], c.want_totals[p]) << "player " << p;
      EXPECT_EQ(g.thou_barrel_deals[p], c.want_barrel[p]) << "player " << p;
    }
  }
}

TEST_F(ThouRules, ConcededDeal) {
  start(15);
  for (int& v : g.thou_score_sheet) v = 0;
  g.deal_no = 0;
  thou_totals(g)[0] = 850;
  g.leader = 1;
  g.thou_declared[1] = 135;
  g.thou_concede_scoring = 1;
  thou_end_deal(g);
  EXPECT_EQ(g.thou_score_sheet[0], 65);
  EXPECT_EQ(g.thou_score_sheet[2], 65);
  EXPECT_EQ(thou_totals(g)[0], 880); // never past the barrel point
  EXPECT_EQ(thou_totals(g)[1], 0);
  EXPECT_EQ(thou_totals(g)[2], 65);
  EXPECT_EQ(g.thou_concede_scoring, 0);

  // Half of a big bid makes a row above 100: it is still scored once, as conceded.
  for (int& v : g.thou_score_sheet) v = 0;
  g.deal_no = 0;
  g.thou_declared[1] = 250;
  g.thou_concede_scoring = 1;
  thou_end_deal(g);
  EXPECT_EQ(thou_totals(g)[0], 125);
  EXPECT_EQ(thou_totals(g)[2], 125);
}

TEST_F(ThouRules, WeakComputerDeclarerConcedesAndOthersDoNot) {
  start(16);
  g.play_mode = MODE_TRUE;
  g.thou_dealer = 2;
  set_hands("As Ac Ad Ts Tc Td Ah", "9s Js 9c Jc 9d Jd 9h", "Ks Kc Kd Th Kh Qh Jh", "Qs Qc Qd");
  g.thou_bids[0] = 95;
  g.thou_bids[1] = 150;
  g.thou_bids[2] = 100;
  g.thou_passed[0] = g.thou_passed[2] = 1;
  g.thou_passes = 2;
  thou_end_auction(g);
  EXPECT_EQ(g.thou_concessions[1], 1);
  EXPECT_EQ(g.thou_concessions[0], 0);
  EXPECT_EQ(g.deal_phase, 1);
  EXPECT_EQ(thou_totals(g)[0], 75);
  EXPECT_EQ(thou_totals(g)[1], 0);
  EXPECT_EQ(thou_totals(g)[2], 75);

  // A strong declarer plays; the passed player's bid far above its cleared limit concedes
  // nothing for it.
  start(17);
  g.play_mode = MODE_TRUE;
  g.thou_dealer = 2;
  set_hands("9s Js 9c Jc 9d Jd 9h", "As Ks Qs Ac Kc Qc Ah", "Ts Tc Td Th Kh Qh Jh", "Kd Qd Ad");
  g.thou_bids[0] = 115;
  g.thou_bids[1] = 120;
  g.thou_bids[2] = 100;
  g.thou_passed[0] = g.thou_passed[2] = 1;
  g.thou_passes = 2;
  thou_end_auction(g);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(g.thou_concessions[p], 0);
  EXPECT_EQ(g.deal_phase, 6);
  EXPECT_EQ(g.contracts[1] >= 120, true);
}

TEST_F(ThouRules, GivenCardRebuildsTheReceiversCodes) {
  start(18);
  set_hands("9s Js Qs Ks Ts As 9c", "Jc Qc Kc Tc Ac 9d Jd", "Qd Kd Td Ad 9h Jh Qh", "Kh Th Ah");
  // Whatever the receiver's codes held before, they are its eight cards afterwards.
  g.thou_suit_codes[1][0] = 7;
  g.thou_suit_codes[1][4] = 3;
  thou_give_card(g, 0, 0, 0, 0); // the nine of spades to player 1
  const std::vector<int> p1 = held(g, 1);
  ASSERT_EQ(p1.size(), 8u);
  EXPECT_EQ(p1[0], card("9s"));
}

TEST_F(ThouRules, SheetScrollsAfterFiftyNineDeals) {
  start(19);
  for (int r = 0; r < kThouSheetRows; ++r)
    for (int p = 0; p < 3; ++p) g.thou_score_sheet[3 * r + p] = r + 1;
  for (int p = 0; p < 3; ++p) thou_totals(g)[p] = 500 + p;
  g.deal_no = kThouSheetRows - 1;
  for (int& c : g.contracts) c = 0;
  g.thou_score_sheet[3 * g.deal_no] = 40;
  g.thou_score_sheet[3 * g.deal_no + 1] = 40;
  g.thou_score_sheet[3 * g.deal_no + 2] = 40;
  thou_end_deal(g);
  EXPECT_EQ(g.deal_no, kThouSheetRows - 1);
  EXPECT_EQ(g.thou_score_sheet[0], 2); // the oldest deal gave way
  EXPECT_EQ(g.thou_score_sheet[3 * (kThouSheetRows - 1)], 0);
  EXPECT_EQ(thou_totals(g)[0], 540);
  EXPECT_EQ(thou_totals(g)[2], 542);
}

TEST_F(ThouRules, WonGameCountsOnce) {
  start(20);
  g.thou_winner = 1;
  g.thou_games_won[0] = 1;
  thou_restart_match(g);
  EXPECT_EQ(g.thou_games_won[0], 1);
  thou_set_mode(g, MODE_DEMO);
  EXPECT_EQ(g.thou_games_won[0], 1);

  // Leaving a True game well behind credits the leader; True game itself never credits.
  thou_set_mode(g, MODE_TRUE);
  thou_totals(g)[1] = 320;
  thou_totals(g)[2] = 170;
  thou_set_mode(g, MODE_DEMO);
  EXPECT_EQ(g.thou_games_won[1], 1);
  thou_totals(g)[1] = 320;
  thou_set_mode(g, MODE_TRUE);
  EXPECT_EQ(g.thou_games_won[1], 1);
}

} // namespace
