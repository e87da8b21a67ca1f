// The computer's lead and follow in Terts: positions whose card the rules fix, and a sweep of
// random positions in which every choice must be a card the side may play.
#include <algorithm>
#include <random>

#include "bela_terts/bt_cards.h"
#include "bela_terts/terts_computer.h"
#include "terts_test_util.h"

using namespace tertstest;

namespace {

class TertsComputer : public TertsTable {
protected:
  void SetUp() override {
    TertsTable::SetUp();
    start(7);
  }

  // A position with hearts as trump: the two hands as given, every other card played (or,
  // in the stock phase, still in the stock). Nothing is on the table yet.
  void position(int trick, const std::string& computer, const std::string& human,
                bool stock_unseen = false) {
    g.trump_suit = 3;
    g.led_suit = 5;
    g.trick_no = trick;
    g.trick_values[0] = g.trick_values[1] = 0;
    g.terts_comp_meld_marker = g.terts_human_meld_marker = -1;
    g.meld_rows = 0;
    for (int& d : g.terts_declared) d = 0;
    for (int& q : g.terts_quartet_open) q = 1;
    for (int s = 0; s < 4; ++s) g.bt_played_weights[s] = g.bt_played_counts[s] = 0;
    set_hand(0, computer);
    set_hand(1, human);
    if (stock_unseen) return;
    const auto in_hand = cards(computer + " " + human);
    for (int id = 1; id <= 32; ++id)
      if (std::find(in_hand.begin(), in_hand.end(), id) == in_hand.end())
        bt_add_pos(g.bt_played_weights[suit_of(id)], g.bt_played_counts[suit_of(id)],
                   pos_of(g, id));
  }

  // The human puts a card on the table to lead.
  void human_leads(const std::string& c) {
    const int id = card(c);
    g.leader = 1;
    g.led_suit = suit_of(id);
    g.trick_values[1] = terts_trick_value(g, suit_of(id), pos_of(g, id));
    terts_remove_card(g, pos_of(g, id), 1, suit_of(id));
  }

  std::string picked(int code) {
    return code < 0 ? "none" : name(terts_card_id(g, code / 8, code % 8));
  }
};

struct Case {
  const char* what;
  int trick;
  const char* computer;
  const char* human;
  const char* led; // the human's lead, or "" when the computer leads
  int total;       // the computer's running total
  const char* expected;
};

TEST_F(TertsComputer, ChoosesTheCardTheRulesName) {
  const Case cases[] = {
      // Leads.
      {"500 in reach leads the highest trump", 7, "Jh 7h As Ts 7c 8c 9d Jd Qd",
       "9h Ah Kh Ks Qs Kc Ac Td Ad", "", 490, "Jh"},
      {"without trumps it cashes a side winner instead", 7, "As Ts 7c 8c 9c 7d 9d Jd Qd",
       "9h Ah Kh Jh 7h Ks Qs Ac Ad", "", 490, "As"},
      {"the opponent's trumps low: a suit it cannot follow goes first", 9, "7h 8s 9s 7c 8c 7d 8d",
       "Qh 9h Kc Ac Kd Ad Td", "", 0, "8s"},
      {"the opponent's king of trump: the long suit goes first", 9, "7h 8s 9s 7c 8c 7d 8d",
       "Kh 9h Kc Ac Kd Ad Td", "", 0, "7c"},
      {"a run kept for declaring is not led", 9, "7h 7s 8s 9s 7c 8c 7d", "Qh 9h Kc Ac Kd Ad Td", "",
       0, "7c"},
      // Follows.
      {"the stock phase throws a card of another suit", 2, "Qs Ts 7c Kc Ac 9d Qd Kd Ad",
       "As Ks Js 8c 9c Jc Qc 7d 8d", "As", 0, "7c"},
      {"no higher card: the lowest of the led suit", 9, "7s 9s 8h Qh 7c 8c 7d",
       "As Ks Jh 9h Ac Kc Ad", "As", 0, "7s"},
      {"a plain 7 led: the 8, moved up through the 9", 9, "8s 9s Ks 8h Qh 7c 8c",
       "7s As Jh 9h Ac Kc Ad", "7s", 0, "9s"},
      {"the jack of trump takes an ace the side cannot beat", 10, "7d Jh Qh 8h 7c 8c",
       "Ad 7h Kc Ac Ks As", "Ad", 0, "Jh"},
      {"trumping with the 10 against the opponent's 9 of trump", 10, "Qh Th 7c 8c 7d 8d",
       "7s 9h Ks Kc Ac Ad", "7s", 0, "Th"},
      {"trumping with the small Q when the opponent's trumps are low", 10, "Qh Th 7c 8c 7d 8d",
       "7s Kh Ks Kc Ac Ad", "7s", 0, "Qh"},
      {"a lone jack stays home against a trump lead", 12, "Jh 7s 7c 8c", "Th 9h Ks Kc", "Th", 0,
       "7c"},
      {"a throw of the kept jack plays it rather than search again", 13, "Jh Ad Kd", "Qc Td Qd",
       "Qc", 0, "Jh"},
      {"two tricks from the end the jack waits for the last", 14, "Jh 7c", "9h Ks", "Ks", 0, "7c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    position(c.trick, c.computer, c.human, c.trick < 7);
    g.terts_sheet[kTertsTotals] = c.total;
    std::string got;
    if (*c.led) {
      human_leads(c.led);
      got = picked(terts_pick_follow(g, 0));
    } else {
      g.leader = 0;
      got = picked(terts_pick_lead(g, 0));
    }
    EXPECT_EQ(got, c.expected);
  }
}

// The human holds 7-8-9-10 of spades undeclared; the computer's J, 9 and A of trump would
// otherwise draw trumps with the 9.
TEST_F(TertsComputer, AttacksARunThatIsNotDeclaredYet) {
  const struct {
    int mode, list_rows;
    const char* expected;
  } cases[] = {{MODE_DEMO, 0, "Qs"}, {MODE_TRUE, 0, "9h"}, {MODE_TRUE, 2, "Qs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.list_rows));
    position(7, "Ks Qs Jh 9h Ah 7h 7c 8c 7d", "7s 8s 9s Ts Kh Ac Kc Ad Kd");
    g.play_mode = c.mode;
    g.meld_rows = c.list_rows > 0 ? (9 - c.list_rows) * 19 + 125 : 0;
    g.leader = 0;
    EXPECT_EQ(picked(terts_pick_lead(g, 0)), c.expected);
    EXPECT_EQ(g.terts_meld_cells[1 * 4 + 0] / 100, 1)
        << "the human's fifty stays in its cell for an answer from the meld list";
  }
}

TEST_F(TertsComputer, ThePlayedCardLeavesTheHandWithItsValue) {
  position(12, "Jh 7s 7c 8c", "Th 9h Ks Kc");
  human_leads("Th");
  terts_choose_follow(g, 0);
  EXPECT_EQ(name(g.bt_hand_list0[9]), "7c");
  EXPECT_EQ(g.trick_values[0], -1) << "a throw cannot win";
  EXPECT_EQ(held(g, 0), 3);
  EXPECT_FALSE(terts_pos_held(g.suit_codes[0][1], g.suit_codes[0][5], 0));
}

// Random positions in and after the stock, with the totals near and far from 500, the run
// markers set or not and either side to play: every card chosen is held and allowed.
TEST_F(TertsComputer, EveryChoiceInRandomPositionsIsAllowed) {
  std::mt19937 rng(2026);
  std::vector<int> deck(32);
#if defined(__SANITIZE_ADDRESS__)
  const int rounds = 3000;
#else
  const int rounds = 30000;
#endif
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < 32; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    const int trick = static_cast<int>(rng() % 16);
    const int n = trick < 7 ? 9 : 16 - trick;
    g.trump_suit = static_cast<int>(rng() % 4);
    g.trick_no = trick;
    g.play_mode = 1 + static_cast<int>(rng() % 4);
    g.terts_sheet[kTertsTotals] = static_cast<int>(rng() % 520);
    g.terts_sheet[kTertsTotals + 1] = static_cast<int>(rng() % 520);
    g.terts_comp_meld_marker = static_cast<int>(rng() % 5) - 1;
    g.terts_human_meld_marker = static_cast<int>(rng() % 5) - 1;
    g.meld_rows = rng() % 3 == 0 ? 125 + 19 * static_cast<int>(rng() % 8) : 0;
    for (int& d : g.terts_declared) d = rng() % 4 == 0 ? static_cast<int>(rng() % 25) : 0;
    for (int& q : g.terts_quartet_open) q = static_cast<int>(rng() % 2);
    g.bt_talon_list[0] = static_cast<int>(rng() % 32);
    std::string hands[2];
    for (int i = 0; i < 2 * n; ++i) hands[i % 2] += name(deck[i]) + " ";
    for (int s = 0; s < 4; ++s) g.bt_played_weights[s] = g.bt_played_counts[s] = 0;
    set_hand(0, hands[0]);
    set_hand(1, hands[1]);
    // After the stock the rest is played; in it, the first 2 x trick of the rest.
    const int played = trick < 7 ? 2 * trick : 32 - 2 * n;
    for (int i = 2 * n; i < 2 * n + played; ++i)
      bt_add_pos(g.bt_played_weights[suit_of(deck[i])], g.bt_played_counts[suit_of(deck[i])],
                 pos_of(g, deck[i]));
    const int side = static_cast<int>(rng() % 2);
    SCOPED_TRACE("round " + std::to_string(round) + " trick " + std::to_string(trick) + " side " +
                 std::to_string(side) + " " + hands[side] + "| " + hands[1 - side]);
    g.trick_values[0] = g.trick_values[1] = 0;
    g.leader = side;
    const int lead = terts_pick_lead(g, side);
    ASSERT_GE(lead, 0);
    ASSERT_TRUE(
        terts_pos_held(g.suit_codes[side][lead / 8], g.suit_codes[side][4 + lead / 8], lead % 8));
    // The other side leads a card of its own; the side follows.
    const int other = 1 - side;
    int led = -1;
    for (int k = static_cast<int>(rng() % 32); led < 0; k = (k + 1) % 32)
      if (terts_pos_held(g.suit_codes[other][k / 8], g.suit_codes[other][4 + k / 8], k % 8))
        led = k;
    g.leader = other;
    g.led_suit = led / 8;
    g.trick_values[other] = terts_trick_value(g, led / 8, led % 8);
    g.trick_values[side] = 0;
    terts_remove_card(g, led % 8, other, led / 8);
    const int follow = terts_pick_follow(g, side);
    ASSERT_GE(follow, 0);
    ASSERT_TRUE(terts_card_allowed(g, side, follow / 8, follow % 8))
        << "led " << picked(led) << " followed " << picked(follow);
    // The rules themselves keep to the follow rules (the jack swapped for a lower trump, a throw
    // while holding the led suit), not only the check behind them.
    if (trick >= 7) {
      TertsView view(g, side);
      const int ruled = terts_follow_after_stock(view);
      ASSERT_TRUE(terts_card_allowed(g, side, ruled / 8, ruled % 8))
          << "led " << picked(led) << " the rules name " << picked(ruled);
    }
  }
}

} // namespace
