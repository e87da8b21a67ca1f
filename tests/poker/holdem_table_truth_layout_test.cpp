// The small table looks the same on every screen: a large table resized to the small one on a
// wide screen puts its player-count buttons, stack boxes and sound mark where an 800-pixel
// screen has them, clear of the speed gauge.
#include <string>
#include <vector>

#include "holdem_table_util.h"
#include "poker/holdem/holdem_seat.h"

using namespace holdemtest;

namespace {

class HoldemSmallTable : public HoldemTable {
protected:
  // What the status panel and the sound mark draw on the small table, on a screen this wide.
  std::vector<std::string> side_pictures(int screen_w) {
    hg.platform().screen_w = screen_w;
    g.layout_dx = g.layout_dy = g.layout_dy_low = 0;
    g.seat_step = 185;
    g.tournament_on = 0;
    g.players = g.players_in = 5;
    for (int s = 0; s < 10; ++s) {
      g.seat_out[s] = s < 4 || s == 9 ? 0 : 1;
      g.cash[s] = 4000;
    }
    log.clear();
    poker_draw_status(g, 1);
    holdem_draw_sound_mark(g, true);
    std::vector<std::string> out;
    for (const DrawCall& c : log)
      if (c.what == "enim.bmp" || c.what == "alum_tr1.bmp" || c.what == "matiuk.bmp")
        out.push_back(c.what + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    return out;
  }
};

TEST_F(HoldemSmallTable, SidePicturesStandAsOnANarrowScreen) {
  const auto narrow = side_pictures(800);
  ASSERT_FALSE(narrow.empty());
  EXPECT_EQ(side_pictures(1280), narrow);
}

} // namespace
