// Bela's save file: round trips at the awkward moments, and damaged files refused whole.
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "bela_test_util.h"
#include "watchdog.h"

using namespace belatest;

namespace {

using BelaSave = BelaTable;

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

void write(const std::string& file, const std::string& text) {
  std::ofstream(file) << text;
}

TEST_F(BelaSave, RoundTripsKeepHandsTableCardModeAndSpeed) {
  // Round 2 of the bidding: the hands come back in the order shown.
  for (int seed = 1; seed < 200; ++seed) {
    start(seed);
    if (g.deal_phase == 3) click(300, 280);
    if (g.deal_phase == 5 && g.advance_flag) break;
  }
  ASSERT_EQ(g.deal_phase + g.advance_flag, 6);
  int hand[2][9];
  for (int k = 0; k < 6; ++k) hand[0][k] = g.bt_hand_list0[k], hand[1][k] = g.bt_hand_list1[k];
  saved("r2.mmr");
  expect_round_trip("r2.mmr");
  auto o = other_state();
  ASSERT_TRUE(bela_load_game(*o, "r2.mmr").ok);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(o->bt_hand_list0[k], hand[0][k]);
    EXPECT_EQ(o->bt_hand_list1[k], hand[1][k]);
  }

  // The computer's lead waits for the human's answer; Demo mode; a changed speed.
  start(11, MODE_DEMO);
  g.game_speed = 37;
  for (int i = 0; i < 200 && !(g.deal_phase == 8 && g.leader == 0 && g.trick_values[0]); ++i)
    g.deal_phase <= 2 ? click_deal() : click(5, 5);
  ASSERT_EQ(g.deal_phase, 8);
  const int table_card = g.bt_hand_list0[9];
  saved("lead.mmr");
  expect_round_trip("lead.mmr");
  auto l = other_state();
  ASSERT_TRUE(bela_load_game(*l, "lead.mmr").ok);
  EXPECT_EQ(l->bt_hand_list0[9], table_card);
  EXPECT_EQ(l->play_mode, MODE_DEMO);
  EXPECT_EQ(l->game_speed, 37);
}

// While the human is asked about the seven exchange, trick play has not begun: the file holds
// the computer's bid rating where the trick number goes, and still reads back.
TEST_F(BelaSave, SaveWhileTheSevenExchangeWaitsReadsBack) {
  // The computer takes the up-card's suit, the human holds its seven.
  for (long seed = 1; seed < 2000 && !(g.seven_exchange != 0 && g.trick_no > 8); ++seed) {
    start(seed);
    if (g.deal_phase == 3) click(300, 280); // pass
  }
  ASSERT_EQ(g.deal_phase, 7);
  ASSERT_NE(g.seven_exchange, 0);
  ASSERT_GT(g.trick_no, 8) << "the computer's rating";
  saved("seven.mmr");
  expect_round_trip("seven.mmr");
  const SaveResult r = bela_load_game(g, "seven.mmr");
  ASSERT_TRUE(r.ok) << r.message;
  click(320, 270); // accept
  EXPECT_EQ(g.seven_exchange, 0);
  EXPECT_EQ(bela_check_state(g), "");
}

// Speeding up passes 500 (499 goes up to 598): a game saved that fast reads back.
TEST_F(BelaSave, TheFastestSpeedReadsBack) {
  start(5);
  for (int i = 0; i < 60; ++i) click(570, 370);
  ASSERT_GT(g.game_speed, 500);
  saved("fast.mmr");
  ASSERT_NO_FATAL_FAILURE(expect_round_trip("fast.mmr"));
}

TEST_F(BelaSave, FilesHoldingNoGameOrNothingAreRefused) {
  start(3);
  const std::string before = saved();
  for (const char* text : {"-10 1 2 3", "", "1 2 3", "x"}) {
    write("bad.mmr", text);
    const SaveResult r = bela_load_game(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << text;
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(saved(), before) << text;
  }
  EXPECT_FALSE(bela_load_game(g, "missing.mmr").ok);
}

// Files whose values are each in range but put the game where play never goes: the reader
// refuses them whole, and the game stays as it was.
TEST_F(BelaSave, StatesPlayNeverReachesAreRefused) {
  // A bidding that waits for the human (True game), and trick play (Demo).
  for (int seed = 1; seed < 50 && !(g.deal_phase == 3 && g.advance_flag == 0); ++seed) start(seed);
  ASSERT_EQ(g.deal_phase, 3);
  auto bidding = other_state();
  *bidding = g;
  start(11, MODE_DEMO);
  for (int i = 0; i < 200 && !(g.deal_phase == 8 && g.trick_no == 3); ++i)
    g.deal_phase <= 2 ? click_deal() : click(5, 5);
  ASSERT_EQ(g.deal_phase, 8);
  ASSERT_EQ(bela_check_state(g), "");
  ASSERT_EQ(bela_check_state(*bidding), "");
  struct Case {
    const char* what;
    bool from_bidding;
    std::function<void(GameState&)> change;
  };
  const Case cases[] = {
      {"a talon card listed twice", false,
       [](GameState& o) { o.bt_talon_list[6] = o.bt_talon_list[5]; }},
      {"an undealt talon card also held", false,
       [](GameState& o) { o.bt_talon_list[3] = o.bt_hand_list1[0] - 1; }},
      {"an undealt talon card also played", false,
       [](GameState& o) {
         const int id = o.bt_talon_list[4] + 1, s = bt_card_suit(id);
         bt_add_pos(o.bt_played_weights[s], o.bt_played_counts[s], bt_card_pos(o, id));
       }},
      {"trick play without a trump", false, [](GameState& o) { o.trump_suit = 5; }},
      {"trick play waiting for a click", false, [](GameState& o) { o.advance_flag = 1; }},
      {"Test mode in the bidding", true, [](GameState& o) { o.play_mode = MODE_TEST; }},
      {"a total that is not the sum of its rows", false,
       [](GameState& o) { o.bela_score_sheet[39] += 5; }},
      {"a finished deal's row after the current one", false,
       [](GameState& o) { o.bela_score_sheet[2 * o.deal_no + 3] = 20; }},
      {"the seven offer outside phase 7", false, [](GameState& o) { o.seven_exchange = 2; }},
  };
  const std::string before = saved("before.mmr");
  for (const Case& c : cases) {
    auto o = other_state();
    *o = c.from_bidding ? *bidding : g;
    c.change(*o);
    write("bad.mmr", bela_save_values(*o));
    const SaveResult r = bela_load_game(g, "bad.mmr");
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    EXPECT_EQ(saved("after.mmr"), before) << c.what;
  }
}

// A save of an earlier version, whose computer counted a suit's undealt talon cards as played
// once it knew the rest of the suit, reads back with those cards in the talon again.
TEST_F(BelaSave, EarlierSavesWithTheTalonCountedAsPlayedReadBack) {
  start(11, MODE_DEMO);
  for (int i = 0; i < 200 && !(g.deal_phase == 8 && g.trick_no == 2); ++i)
    g.deal_phase <= 2 ? click_deal() : click(5, 5);
  ASSERT_EQ(g.deal_phase, 8);
  auto old = other_state();
  *old = g;
  // The suit of an undealt card as the earlier computer left it: every card in neither hand
  // counted as played.
  const int s = bt_card_suit(g.bt_talon_list[2] + 1);
  old->bt_played_weights[s] = 333 - old->suit_codes[0][s] - old->suit_codes[1][s];
  old->bt_played_counts[s] = 27 - old->suit_codes[0][4 + s] - old->suit_codes[1][4 + s];
  ASSERT_NE(old->bt_played_counts[s], g.bt_played_counts[s]);
  EXPECT_NE(bela_check_state(*old), "");
  write("old.mmr", bela_save_values(*old));
  auto o = other_state();
  const SaveResult r = bela_load_game(*o, "old.mmr");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(bela_save_values(*o), bela_save_values(g));
}

// Damaged copies of a real save: a refused one changes nothing, an accepted one is a game
// that saves back to the same values.
TEST_F(BelaSave, DamagedCopiesNeverCorruptTheGame) {
  start(17, MODE_DEMO);
  for (int i = 0; i < 40; ++i) g.deal_phase <= 2 ? click_deal() : click(5, 5);
  const std::string good = saved("good.mmr");
  const std::vector<std::string> values = tokens(good);
  ASSERT_EQ(values.size(), 176u);
  std::mt19937 rng(4242);
  const char* odd[] = {"-1",         "0",           "1",           "9",   "33", "500", "-10",
                       "2147483647", "-2147483648", "99999999999", "abc", "7x", ""};
  int accepted = 0;
#if defined(__SANITIZE_ADDRESS__)
  const int copies = 600; // the sanitizers make each copy many times slower
#else
  const int copies = 3000;
#endif
  for (int n = 0; n < copies; ++n) {
    std::vector<std::string> v = values;
    const int kind = static_cast<int>(rng() % 4);
    const size_t at = rng() % v.size();
    if (kind == 0)
      v[at] = odd[rng() % (sizeof odd / sizeof *odd)];
    else if (kind == 1)
      v[at] = std::to_string(static_cast<int>(rng() % 700) - 350);
    else if (kind == 2)
      v.erase(v.begin() + static_cast<long>(at));
    else
      std::swap(v[at], v[rng() % v.size()]);
    std::string text;
    for (const auto& t : v) text += t + " ";
    write("bad.mmr", text);
    const SaveResult r = bela_load_game(g, "bad.mmr");
    if (!r.ok) {
      ASSERT_EQ(bela_save_values(g), good) << text;
      continue;
    }
    ++accepted;
    ASSERT_EQ(bela_check_state(g), "");
    ASSERT_EQ(tokens(bela_save_values(g)), tokens(text));
    // An accepted game plays on for a few dozen clicks, then back to the good save.
    {
      Watchdog limit(std::chrono::seconds(60), "playing on from an accepted damaged Bela file");
      for (int k = 0; k < 30; ++k) {
        g.deal_phase <= 2 ? click_deal() : click(5, 5);
        ASSERT_EQ(bela_check_state(g), "") << text << "\nclick " << k;
      }
    }
    ASSERT_TRUE(bela_load_game(g, "good.mmr").ok);
  }
  EXPECT_GT(accepted, 0);
}

} // namespace
