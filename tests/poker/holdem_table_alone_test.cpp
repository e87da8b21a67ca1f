// The Hold'em table with nothing played above it (its hooks left empty): the cash table's own
// bust and win notices, and a menu bar of the table's own items.
#include <string>
#include <vector>

#include "holdem_table_util.h"
#include "platform/controls.h"
#include "poker/holdem/holdem_hooks.h"

using namespace holdemtest;

namespace {

class HoldemAlone : public HoldemTable {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    holdem_set_hooks({});
    g.sound_on = 1;
  }
  void TearDown() override {
    holdem_set_hooks(filled);
    HoldemTable::TearDown();
  }
  bool played(const std::string& file) {
    for (const auto& s : hg.platform().sounds)
      if (s.file == file) return true;
    return false;
  }
  const HoldemHooks filled = holdem_hooks();
};

TEST_F(HoldemAlone, BrokeHumanSeesTheNoticeAndSitsDownAgain) {
  narrow_screen();
  g.table_seats = 8;
  g.table_request = 0;
  holdem_reset_session(g);
  holdem_new_session(g);
  for (int i = 0; i < 60 && g.hand_over == 0; ++i) holdem_human_action(g, 265, 365);
  ASSERT_EQ(g.hand_over, 1);
  g.cash[9] = 0;
  log.clear();
  holdem_next_hand(g);
  EXPECT_FALSE(drawn(picture_file(g, 740, 0)).empty()) << "the bust notice";
  EXPECT_TRUE(played("rise.wav"));
  EXPECT_EQ(g.cash[9], g.initial_cash) << "seated again with the starting cash";
  EXPECT_EQ(g.hand_over, 0) << "and dealt a new hand";
}

TEST_F(HoldemAlone, HumanWhoClearsTheTableSeesTheWinNotice) {
  g.big_blind = 40;
  g.players = g.players_in = 10;
  g.bet_structure = 3;
  g.poker_street = 3;
  g.table_phase = 4;
  for (int s = 0; s < 10; ++s) {
    g.seat_out[s] = 0;
    g.cash[s] = 10; // short of the big blind
    g.folded[s] = 1;
    g.last_action[s] = 0;
    std::snprintf(g.bet_texts[s], sizeof g.bet_texts[s], "_");
  }
  deal_random(g);
  // The last opponent who could pay the big blind goes all in and loses.
  g.cash[3] = g.round_bets[3] = g.prev_bets[3] = 200;
  g.allin_info[3][0] = 3;
  g.cash[9] = 4000;
  g.round_bets[9] = g.prev_bets[9] = 200;
  g.folded[9] = 0;
  g.last_action[9] = 5;
  give(g, 9, {"As", "Ad"});
  give(g, 3, {"7c", "2d"});
  board(g, {"Kh", "Qs", "9d", "5c", "3h"});
  g.pot = 400;
  poker_showdown(g);
  EXPECT_EQ(g.cash[3], 0);
  EXPECT_FALSE(drawn(picture_file(g, 741, 0)).empty()) << "the win notice";
}

TEST_F(HoldemAlone, MenuBarHoldsTheTablesOwnMenus) {
  const GameEntry* e = game_info(GAME_HOLDEM);
  ASSERT_TRUE(e && e->build_menu);
  plat::MenuBar alone("MainMenu1");
  e->build_menu(alone);
  EXPECT_EQ(alone.find("Tournaments"), nullptr);
  // Filled, the hooks add their menu between Options and Help.
  holdem_set_hooks(filled);
  plat::MenuBar above("MainMenu1");
  e->build_menu(above);
  std::vector<std::string> names;
  for (const auto& item : above.items) names.push_back(item->name);
  ASSERT_EQ(names.size(), alone.items.size() + 1);
  EXPECT_EQ(names[names.size() - 2], "Tournaments");
}

} // namespace
