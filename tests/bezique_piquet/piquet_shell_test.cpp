// Piquet through the table shell: chosen on the start screen with its panels, played with the
// mouse, left with an automatic save that hides the panels, and offered back on the next launch.
#include <filesystem>

#include "app/shell.h"
#include "piquet_test_util.h"

using namespace piqtest;

namespace {

class PiquetShell : public PiquetTable {
protected:
  void launch() {
    g.game_speed = 0;
    hg.form().mouse_down(680, 150); // Piquet's area of the start screen
  }
};

TEST_F(PiquetShell, LaunchPlayLeaveAndRestore) {
  hg.form().activate();
  set_player_name(g, "Maximilian");
  g.game_id = GAME_NONE;
  launch();
  ASSERT_EQ(g.game_id, GAME_PIQUET);
  EXPECT_EQ(g.game_speed, 9);
  EXPECT_EQ(g.trump_suit, 12);
  EXPECT_EQ(std::string(g.opponent_name), "Diro");
  EXPECT_TRUE(shown("Begin_game"));
  EXPECT_TRUE(shown("Open_capot"));
  press("Begin_game");
  press("four");
  hg.form().mouse_down(card_x(g.piq_hand_list[1][0] - 1), 420); // the shell raises y by 10
  EXPECT_EQ(g.piq_marks_made[1], 1);
  const std::string before = saved("before.mmr");

  exit_current_game(g);
  for (const char* c : {"Begin_game", "Open_capot", "Quest_how", "four", "ref_terz"})
    EXPECT_FALSE(shown(c)) << c;
  ASSERT_TRUE(std::filesystem::exists("pMaximil.lft"));
  EXPECT_EQ(read_file("pMaximil.lft"), before);

  hg.platform().answers.push_back(plat::MsgResult::Ok); // restore the saved game
  launch();
  ASSERT_EQ(g.game_id, GAME_PIQUET);
  EXPECT_EQ(g.piq_marks_made[1], 1);
  EXPECT_EQ(piq_check_cards(g), "");
  // The marking goes on where it stopped.
  hg.form().mouse_down(card_x(g.piq_hand_list[1][5] - 1), 420);
  EXPECT_EQ(g.piq_marks_made[1], 2);

  // A damaged automatic save is refused and a new partie starts instead.
  exit_current_game(g);
  std::ofstream("pMaximil.lft") << "1 2 3";
  hg.platform().answers.push_back(plat::MsgResult::Ok);
  hg.platform().boxes.clear();
  launch();
  EXPECT_EQ(piq_check_cards(g), "");
  EXPECT_EQ(g.deal_no, 0);
  EXPECT_TRUE(shown("Begin_game"));
}

} // namespace
