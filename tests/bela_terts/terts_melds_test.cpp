// Runs announced and compared: the forms the computer puts forward, the key lowering after a
// declaration, and the dialogue of True game through the meld list and the cards, with a save
// taken while an announcement waits for the human's answer.
#include "repaint_truth.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

class TertsMelds : public TertsTable {
protected:
  std::vector<DrawCall> log;

  void SetUp() override {
    TertsTable::SetUp();
    start(5);
    clean_deal();
  }
  void TearDown() override { set_draw_log(nullptr); }

  int row(int side) { return g.terts_sheet[g.deal_no * 2 + side]; }
  int declared(int side, const std::string& suit) {
    return g.terts_declared[side * 4 + static_cast<int>(std::string("scdh").find(suit))];
  }
  // Puts the computer's lead on the table as its lead routine would.
  void computer_leads(const std::string& c) {
    const int id = card(c), s = suit_of(id), p = pos_of(g, id);
    g.led_suit = s;
    g.trick_values[0] = terts_trick_value(g, s, p);
    bt_move_to_table(g, 0, s, p);
    terts_remove_card(g, p, 0, s);
  }
  // Every card neither side holds counts as played, as at the end of the stock.
  void rest_played() {
    for (int s = 0; s < 4; ++s)
      for (int p = 0; p < 8; ++p)
        if (!terts_pos_held(g.suit_codes[0][s], g.suit_codes[0][4 + s], p) &&
            !terts_pos_held(g.suit_codes[1][s], g.suit_codes[1][4 + s], p))
          bt_add_pos(g.bt_played_weights[s], g.bt_played_counts[s], p);
  }
  bool drawn(const std::string& text, int colour = -1) {
    for (const DrawCall& d : log)
      if (d.kind == DrawCall::Text && d.what == text && (colour < 0 || d.colour == colour))
        return true;
    return false;
  }
};

// Runs put forward, answered and declared, and the four of a kind that takes a round's runs;
// both sides are played by the computer here, so both put their runs forward in its way.
TEST_F(TertsMelds, FormsPutForwardAndCompared) {
  struct Case {
    const char* why;
    int leader;
    const char *computer, *human;
    int trick, computer_total;
    int computer_points, human_points, marker;
  };
  const Case cases[] = {
      {"early in a game a run is announced as its lowest terz", 0, "7s 8s 9s Ts Js 7c 9d",
       "Qc Ac 8d Td", 0, 0, 20, 0, 0},
      {"near 500 the whole run is taken", 0, "7s 8s 9s Ts Js 7c 9d", "Qc Ac 8d Td", 0, 450, 100, 0,
       -1},
      {"later in the deal fewer declarations are left", 0, "7s 8s 9s Ts Js 7c 9d", "Qc Ac 8d Td", 5,
       0, 50, 0, 0},
      {"the jack of trump counts toward 500", 0, "7s 8s 9s Ts Js Jh 9d", "Qc Ac 8d Td", 0, 391, 100,
       0, -1},
      {"without it a fifty is enough", 0, "7s 8s 9s Ts Js 7c 9d", "Qc Ac 8d Td", 0, 391, 50, 0, 0},
      {"a shortened announcement loses to a better terz", 0, "7s 8s 9s Ts Js 7c 9d",
       "Jc Qc Kc 8d Td", 0, 0, 0, 20, 0},
      {"the better side declares all its runs", 0, "7s 8s 9s 7c Ad", "Jc Qc Kc 8d 9d Td", 0, 0, 0,
       40, -1},
      {"equal runs stay with the computer leading", 0, "Js Qs Ks 7c 9d", "Jc Qc Kc 8d Td", 0, 0, 20,
       0, -1},
      {"equal runs stay with the human leading", 1, "Js Qs Ks 7c 9d", "Jc Qc Kc 8d Td", 0, 0, 0, 20,
       -1},
      {"four kings give the computer the runs against the human's lead", 1, "Ks Kc Kd Kh 7s 8s 9s",
       "7c 8c 9c Tc Ad", 0, 0, 120, 0, -1},
      {"four queens give the human the runs against the computer's lead", 0, "7c 8c 9c Tc Ad",
       "Qs Qc Qd Qh 7s 8s 9s", 0, 0, 0, 120, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    clean_deal(c.trick);
    g.play_mode = MODE_DEMO;
    g.terts_comp_meld_marker = -1;
    g.terts_sheet[kTertsTotals] = c.computer_total;
    g.terts_sheet[0] = g.terts_sheet[1] = 0;
    set_hand(0, c.computer);
    set_hand(1, c.human);
    g.leader = c.leader;
    terts_declare_melds(g, c.leader, -1);
    EXPECT_EQ(row(0), c.computer_points);
    EXPECT_EQ(row(1), c.human_points);
    EXPECT_EQ(g.terts_comp_meld_marker, c.marker) << "the run kept back for later";
  }
}

TEST_F(TertsMelds, KeyLoweredByWhatTheSuitAlreadyDeclared) {
  struct Case {
    int declared;
    const char* hand;
    int points, stored;
  };
  const Case cases[] = {
      {1, "7s 8s 9s Qs Ks As", 20, 6},     // two terzes after 7-8-9: the Q-K-A
      {1, "7s 8s 9s Js Qs Ks", 20, 5},     // after 7-8-9: the J-Q-K
      {2, "8s 9s Ts Qs Ks As", 20, 6},     // after 8-9-10: the Q-K-A
      {6, "7s 8s 9s Ts Qs Ks As", 50, 11}, // fifty and terz after the Q-K-A: the fifty
      {1, "7s 8s 9s Js Qs Ks As", 50, 15}, // terz and fifty after 7-8-9: the fifty
      {6, "7s 8s 9s Qs Ks As", 0, 6},      // the higher terz went first: nothing is left
      {5, "7s 8s 9s Js Qs Ks", 0, 5},      //
      {0, "7s 8s 9s Qs Ks As", 40, 9},     // a pair is kept as the highest pair
      {9, "7s 8s 9s Ts", 50, 11},          // a fifty still beats the pair
      {0, "7s 8s 9s Ts Js Qs Ks As", 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    clean_deal();
    g.play_mode = MODE_DEMO;
    // One step from 500 every run is taken whole.
    g.terts_sheet[kTertsTotals + 1] = 480;
    g.terts_sheet[1] = 0;
    g.terts_declared[4 + 0] = c.declared;
    set_hand(0, "7c 9d");
    set_hand(1, c.hand);
    g.leader = 1;
    terts_declare_melds(g, 1, -1);
    EXPECT_EQ(row(1), c.points);
    EXPECT_EQ(declared(1, "s"), c.stored);
  }
}

// The computer leads with the terz 7-8-9 of spades; the human holds Q-K-A of clubs.
class TertsAnswer : public TertsMelds {
protected:
  void SetUp() override {
    TertsMelds::SetUp();
    clean_deal(7);
    g.play_mode = MODE_TRUE;
    set_hand(0, "7s 8s 9s Jc 7d 9d Jd 8h Ah");
    set_hand(1, "Qc Kc Ac Ts As 8d Td Qd Kh");
    rest_played();
    g.leader = 0;
    set_draw_log(&log);
    terts_declare_melds(g, 0, -1);
    computer_leads("Jd");
    write_prompt(g, 1);
    set_draw_log(nullptr);
  }
};

TEST_F(TertsAnswer, AnnouncementWaitsForTheAnswerOnTheList) {
  EXPECT_TRUE(drawn("Diro has a terts. Terts values in 20 points."));
  for (const char* rank : {"7", "8", "9"})
    EXPECT_TRUE(drawn(rank, kRedOnLight)) << "rank " << rank << " written on the announced backs";
  EXPECT_TRUE(drawn("of Jacks: 200. You may declare a combination by clicking left mouse button."));
  EXPECT_EQ(row(0), 0) << "held back while the human may answer";
  // Only the forms that beat the announcement are offered: the Q-K-A alone.
  EXPECT_EQ(g.terts_list_rows, 1);
  EXPECT_EQ(g.terts_list_code[0], 6);
  EXPECT_EQ(g.meld_rows, 8 * 19 + 125);
  // The exchange button stays quiet while the announcement lies there.
  g.seven_exchange = 1;
  const std::string before = saved();
  click_set_button();
  EXPECT_EQ(saved(), before);
  g.seven_exchange = 0;

  // A repaint draws the announcement and the list again and changes nothing.
  const std::string held = saved();
  set_draw_log(&log);
  log.clear();
  terts_repaint(g);
  set_draw_log(nullptr);
  EXPECT_EQ(saved(), held);
  EXPECT_TRUE(drawn("9", kRedOnLight));
  EXPECT_TRUE(drawn("Q", 5)) << "the list's first row";
  hg.snapshot("terts_meld_announcement");

  click_list_row(0);
  EXPECT_EQ(row(1), 20);
  EXPECT_EQ(row(0), 0);
  EXPECT_EQ(declared(1, "c"), 6);
  EXPECT_EQ(declared(0, "s"), 0);
  EXPECT_EQ(g.meld_rows, 0) << "the list closes";
  EXPECT_EQ(g.terts_saved_meld, -1);
  play("Qd");
  EXPECT_EQ(declared(0, "s"), 0) << "the answered announcement scores nothing";
  EXPECT_EQ(row(1), 20 + 1 + 2);
}

TEST_F(TertsAnswer, UnansweredAnnouncementIsDeclaredWhenTheHumanPlays) {
  play("Qd");
  EXPECT_EQ(declared(0, "s"), 1);
  EXPECT_EQ(row(0), 20);
  EXPECT_EQ(row(1), 1 + 2) << "the human's queen took the jack";
  EXPECT_EQ(declared(1, "c"), 0);
}

TEST_F(TertsAnswer, SaveKeepsTheWaitingAnnouncement) {
  const std::string text = saved("pending.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("pending.mmr"));
  auto o = other_state();
  ASSERT_TRUE(terts_load_game(*o, "pending.mmr").ok);
  EXPECT_EQ(o->terts_saved_meld, g.terts_saved_meld);
  EXPECT_EQ(o->meld_rows, g.meld_rows);
  EXPECT_EQ(o->terts_list_rows, 1);
  EXPECT_EQ(o->terts_list_code[0], 6);
  EXPECT_EQ(o->bt_hand_list0[9], card("Jd"));
  // The restored game takes the answer as the running one did.
  terts_click(*o, 400, o->meld_rows + 37 + 9);
  EXPECT_EQ(o->terts_sheet[1], 20);

  // A list that the hand cannot give is refused.
  std::istringstream in(text);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  ASSERT_EQ(t[134], std::to_string(g.meld_rows));
  t[134] = std::to_string(g.meld_rows - 19);
  std::string bad;
  for (const auto& w : t) bad += w + " ";
  std::ofstream("bad.mmr") << bad;
  const std::string before = saved();
  const SaveResult r = terts_load_game(g, "bad.mmr");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("the meld list does not match the hand"), std::string::npos);
  EXPECT_EQ(saved(), before);
}

// The human leads with the fifty 7-8-9-10 of clubs and announces from its list.
TEST_F(TertsMelds, HumanAnnouncesFirstAndTheComputerAnswers) {
  struct Case {
    const char* why;
    const char *human, *computer;
    int list_row; // -1: the human leads a card instead
    int human_key, computer_key;
  };
  const char* fifty = "7c 8c 9c Tc As 7s 8d Td Qd";
  const Case cases[] = {
      {"a terz from the fifty loses to J-Q-K", fifty, "Js Qs Ks 9d Jd Ad 8h Ah 9h", 0, 0, 5},
      {"so does the higher terz", fifty, "Js Qs Ks 9d Jd Ad 8h Ah 9h", 1, 0, 5},
      {"the whole fifty wins", fifty, "Js Qs Ks 9d Jd Ad 8h Ah 9h", 2, 11, 0},
      {"a card led lets the computer declare", fifty, "Js Qs Ks 9d Jd Ad 8h Ah 9h", -1, 0, 5},
      {"an equal terz stays with the human", "Jc Qc Kc As 7s 8d Td Qd 7c",
       "Js Qs Ks 9d Jd Ad 8h Ah 9h", 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    clean_deal(7);
    g.play_mode = MODE_TRUE;
    g.terts_sheet[0] = g.terts_sheet[1] = 0;
    set_hand(0, c.computer);
    set_hand(1, c.human);
    g.leader = 1;
    terts_declare_melds(g, 1, -1);
    EXPECT_EQ(row(0), 0) << "the computer waits for the human's announcement";
    ASSERT_GT(g.meld_rows, 0);
    if (c.list_row >= 0)
      click_list_row(c.list_row);
    else
      play("As");
    const int human_suit = suit_of(cards(c.human)[0]);
    EXPECT_EQ(g.terts_declared[4 + human_suit], c.human_key);
    EXPECT_EQ(declared(0, "s"), c.computer_key);
    if (c.list_row >= 0) {
      EXPECT_EQ(g.meld_rows, 0) << "the list closes";
    }
  }
}

} // namespace

namespace {

// A run of eight declared from the list lies face up to x 406, under the list's column; once
// it is taken away the table equals a repaint.
TEST_F(TertsMelds, LongRunShownLeavesNothingBehind) {
  clean_deal(7);
  g.play_mode = MODE_TRUE;
  set_hand(0, "Js Qs Ks 9d Jd Ad 8h Ah 9h");
  set_hand(1, "7c 8c 9c Tc Jc Qc Kc Ac As");
  g.leader = 1;
  terts_declare_melds(g, 1, -1);
  ASSERT_GT(g.terts_list_rows, 0);
  terts_repaint(g);
  click_list_row(g.terts_list_rows - 1); // the whole run
  ASSERT_EQ(g.meld_rows, 0);
  ASSERT_EQ(g.terts_declared[4 + suit_of(card("7c"))] > 0, true);
  RepaintTruth truth(hg);
  truth.check("the run taken away");
  EXPECT_TRUE(truth.faults().empty()) << truth.report();
}

} // namespace
