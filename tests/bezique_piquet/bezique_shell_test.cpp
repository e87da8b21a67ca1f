// Bezique through the table shell: chosen on the start screen, played with the mouse in every
// mode, set up, left with an automatic save and offered back on the next launch.
#include <filesystem>

#include "app/shell.h"
#include "bezique_test_util.h"
#include "table/form.h"

using namespace beztest;

namespace {

class BezShell : public BezTable {
protected:
  void launch() {
    g.game_speed = 0;
    hg.form().mouse_down(680, 90); // Bezique's area of the start screen
  }
  // A click on the form: the shell raises y by 10 before Bezique sees it.
  void form_click(int x, int y) { hg.form().mouse_down(x, y - 10); }
  void menu(const char* item) {
    plat::MenuItem* it = hg.form().MainMenu3->find(item);
    ASSERT_NE(it, nullptr) << item;
    it->trigger();
  }
};

TEST_F(BezShell, LaunchPlayInEveryModeSetUpLeaveAndRestore) {
  hg.form().activate();
  set_player_name(g, "Maximilian");
  g.game_id = GAME_NONE;
  launch();
  ASSERT_EQ(g.game_id, GAME_BEZIQUE);
  EXPECT_EQ(g.game_speed, 14);
  EXPECT_EQ(g.bez_score_jqk, 0);
  ASSERT_EQ(bez_check_cards(g), "");
  // The human leads the first trick: a click on the first card of the row plays it.
  const int first = g.bez_hand_list1[0];
  form_click(12 * bez_suit_of(first) + 4, 420);
  EXPECT_GE(g.trick_no, 1);
  ASSERT_EQ(bez_check_cards(g), "");

  for (const char* mode : {"Demo1", "Test1", "Sharper1", "TrueGame1"}) {
    SCOPED_TRACE(mode);
    menu(mode);
    EXPECT_EQ(g.trick_no, 0);
    if (g.play_mode == MODE_DEMO || g.play_mode == MODE_TEST) {
      for (int i = 0; i < 5; ++i) form_click(100, 200);
      EXPECT_GE(g.trick_no, 4);
    }
    ASSERT_EQ(bez_check_cards(g), "");
  }
  EXPECT_EQ(g.play_mode, MODE_TRUE);

  // Setup: the panel, its check box and the close button.
  menu("Setup1");
  auto* panel = hg.form().find("HlpBeziquePan");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->visible());
  static_cast<plat::CheckBox*>(hg.form().find("IsPictures"))->set_checked(true);
  hg.form().find("BtBzRl")->click();
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(g.bez_score_jqk, 1);

  const std::string before = saved("before.mmr");
  exit_current_game(g);
  ASSERT_TRUE(std::filesystem::exists("bMaximil.lft"));
  EXPECT_EQ(read_file("bMaximil.lft"), before);

  hg.platform().answers.push_back(plat::MsgResult::Ok); // restore the saved game
  launch();
  ASSERT_EQ(g.game_id, GAME_BEZIQUE);
  EXPECT_EQ(saved("after.mmr"), before);

  // A file that holds no game is refused and a new game starts instead.
  exit_current_game(g);
  std::ofstream("bMaximil.lft") << "-10 ";
  hg.platform().answers.push_back(plat::MsgResult::Ok);
  launch();
  ASSERT_EQ(g.game_id, GAME_BEZIQUE);
  EXPECT_EQ(g.deal_phase, 1);
  EXPECT_EQ(g.trick_no, 0);
  ASSERT_EQ(bez_check_cards(g), "");
}

} // namespace
