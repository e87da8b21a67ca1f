// Pictures of the Hold'em and Omaha table for a look by eye: mid-hand at both sizes with ten
// seats, a showdown with side pots, and the options page.
#include "holdem_table_util.h"

using namespace holdemtest;

namespace {

class HoldemSnapshot : public HoldemTable {
protected:
  void session(int screen_w, int game_id) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    g.game_id = game_id;
    // A narrow screen seats at most eight.
    g.table_seats = screen_w > 1000 ? 10 : 8;
    g.table_request = 0;
    if (screen_w > 1000) {
      hg.form().set_bounds(0, 0, 1000, 750);
      large_layout();
    }
    holdem_reset_session(g);
    holdem_new_session(g);
  }
  void repaint() {
    erase_rect(g, 0, 581, 0, 796);
    holdem_repaint(g);
  }
};

TEST_F(HoldemSnapshot, MidHandSmall) {
  session(800, GAME_HOLDEM);
  holdem_human_action(g, 250, 345);
  repaint();
  hg.snapshot("holdem_mid_hand_800");
}

TEST_F(HoldemSnapshot, MidHandLargeOmaha) {
  session(1280, GAME_OMAHA);
  holdem_human_action(g, 250, 345);
  repaint();
  hg.snapshot("omaha_mid_hand_1000");
}

TEST_F(HoldemSnapshot, ShowdownWithSidePots) {
  session(1280, GAME_HOLDEM);
  // Three short stacks all-in against two deeper callers: a main pot and two side pots.
  for (int s : {1, 3, 6}) {
    g.cash[s] = 300 + 200 * s;
    g.round_bets[s] = g.cash[s];
    g.allin_info[s][0] = 1;
    g.folded[s] = 1;
    g.last_action[s] = 0;
  }
  for (int s : {4, 9}) {
    g.round_bets[s] = 2000;
    g.folded[s] = 0;
    g.last_action[s] = 5;
  }
  for (int s : {0, 2, 5, 7, 8}) {
    g.folded[s] = 1;
    g.last_action[s] = 0;
  }
  g.round_bets[2] = 40;
  g.poker_street = 3;
  g.table_phase = 4;
  g.pot = 0;
  for (int b : g.round_bets) g.pot += b;
  poker_showdown(g);
  ASSERT_GT(g.pot_levels[1], 0) << "side pots were formed";
  holdem_draw_winnings(g);
  hg.snapshot("holdem_showdown_side_pots_1000");
  repaint();
  hg.snapshot("holdem_showdown_side_pots_1000_repainted");
}

TEST_F(HoldemSnapshot, OptionsPage) {
  session(1280, GAME_HOLDEM);
  g.overlay_page = 5;
  g.page_code = 16;
  holdem_options_screen(g);
  g.page_code = 0;
  hg.snapshot("holdem_options_1000");
}

} // namespace
