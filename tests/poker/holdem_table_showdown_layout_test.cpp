// The showdown as a player reads it: every seat's cards, name, best five, hand name and
// winnings apart from one another, at both table sizes, Hold'em and Omaha, few seats and many.
#include "holdem_table_util.h"

using namespace holdemtest;

namespace {

struct Layout {
  int screen_w, game_id, seats;
};

class HoldemShowdownLayout : public HoldemTable, public ::testing::WithParamInterface<Layout> {
protected:
  void session(const Layout& l) {
    open_from_start(l.game_id, l.screen_w);
    g.table_seats = l.seats;
    g.table_request = 0;
    holdem_reset_session(g);
    holdem_new_session(g);
  }
  // Every seat calls 400 to the river; the cards as dealt.
  void showdown() {
    for (int s = 0; s < 10; ++s) {
      if (g.seat_out[s] != 0) continue;
      g.folded[s] = 0;
      g.last_action[s] = 5;
      g.round_bets[s] = g.prev_bets[s] = 400;
    }
    g.poker_street = 3;
    g.table_phase = 4;
    g.pot = 0;
    for (int b : g.round_bets) g.pot += b;
    g.table_phase = 5;
    poker_showdown(g);
    poker_draw_status(g, 0);
    draw_picture(g, 762, 151, 176, 0);
    holdem_draw_winnings(g);
    erase_rect(g, 0, 581, 0, 796);
    holdem_repaint(g);
  }
};

TEST_P(HoldemShowdownLayout, Look) {
  const Layout l = GetParam();
  session(l);
  showdown();
  hg.snapshot(std::string("showdown_") + (l.game_id == GAME_OMAHA ? "omaha" : "holdem") + "_" +
              std::to_string(l.screen_w > 1000 ? 1000 : 800) + "_" + std::to_string(l.seats));
}

INSTANTIATE_TEST_SUITE_P(Tables, HoldemShowdownLayout,
                         ::testing::Values(Layout{800, GAME_HOLDEM, 2}, Layout{800, GAME_HOLDEM, 6},
                                           Layout{800, GAME_HOLDEM, 8},
                                           Layout{800, GAME_OMAHA, 6}, Layout{800, GAME_OMAHA, 8},
                                           Layout{1280, GAME_HOLDEM, 2},
                                           Layout{1280, GAME_HOLDEM, 6},
                                           Layout{1280, GAME_HOLDEM, 10},
                                           Layout{1280, GAME_OMAHA, 6},
                                           Layout{1280, GAME_OMAHA, 10}));

} // namespace
