// Gin Rummy through the table shell: chosen on the start screen, played with the mouse, left
// with an automatic save and offered back on the next launch.
#include <filesystem>

#include "app/shell.h"
#include "gin_test_util.h"

using namespace gintest;

namespace {

class GinShell : public GinTable {
protected:
  void launch() {
    g.game_speed = 0;
    hg.form().mouse_down(115, 410); // Gin Rummy's area of the start screen
  }
  // A click on the form: the shell raises y by 10 before Gin Rummy sees it.
  void form_click(int x, int y) { hg.form().mouse_down(x, y - 10); }
};

TEST_F(GinShell, LaunchPlayLeaveAndRestore) {
  hg.form().activate();
  set_player_name(g, "Maximilian");
  g.game_id = GAME_NONE;
  launch();
  ASSERT_EQ(g.game_id, GAME_GIN);
  EXPECT_EQ(g.game_speed, 14);
  EXPECT_EQ(std::string(g.opponent_name), "Zod ");
  ASSERT_EQ(gin_check_cards(g), "");
  if (g.gin_upcard_offer) form_click(100, 300);
  if (g.gin_phase == 2) {
    form_click(250, 250); // the stock
    EXPECT_EQ(g.gin_draw_source, 1);
  }
  const std::string before = saved("before.mmr");

  exit_current_game(g);
  ASSERT_TRUE(std::filesystem::exists("rMaximil.lft"));
  EXPECT_EQ(read_file("rMaximil.lft"), before);

  hg.platform().answers.push_back(plat::MsgResult::Ok); // restore the saved game
  launch();
  ASSERT_EQ(g.game_id, GAME_GIN);
  EXPECT_EQ(saved("after.mmr"), before);

  // A damaged automatic save is refused and a new game starts instead.
  exit_current_game(g);
  std::ofstream("rMaximil.lft") << "1 2 3";
  hg.platform().answers.push_back(plat::MsgResult::Ok);
  hg.platform().boxes.clear();
  launch();
  EXPECT_EQ(gin_check_cards(g), "");
  bool told = false;
  for (const auto& box : hg.platform().boxes)
    told = told || box.text.find("incomplete") != std::string::npos;
  EXPECT_TRUE(told);
}

} // namespace
