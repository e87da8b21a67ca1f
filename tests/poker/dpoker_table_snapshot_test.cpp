// Pictures of the Draw Poker table for a look by eye: the draw with its hint and proposal,
// the table after the draw, the stake panel with a chosen amount, and a showdown.
#include <algorithm>
#include <cstdio>

#include "dpoker_table_util.h"

using namespace dpokertest;

namespace {

class DrawSnapshot : public DrawTable {
protected:
  // Checks or calls until the draw, from a seed that reaches it with several players in.
  void to_draw() {
    for (int i = 0; i < 20 && g.table_phase != 2; ++i) click(kCheckCall);
    ASSERT_EQ(g.table_phase, 2);
  }
};

TEST_F(DrawSnapshot, DrawShowdownAndStakePanel) {
  launch();
  bool reached = false;
  // Some deals end before the draw; the next one is taken until one reaches it.
  for (int hand = 0; hand < 20 && !reached; ++hand) {
    for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
    int in = 0;
    for (int s = 0; s < 6; ++s) in += g.folded[s] == 0;
    reached = g.table_phase == 2 && in >= 3;
    if (!reached) {
      for (int i = 0; i < 20 && g.table_phase != 5; ++i)
        click(g.table_phase == 2 ? kDrawButton : kCheckCall);
      click(kNextHand);
    }
  }
  ASSERT_TRUE(reached);
  hg.snapshot("dpoker_before_draw");
  click(kDrawButton);
  ASSERT_EQ(g.table_phase, 4);
  hg.snapshot("dpoker_after_draw");
  click(kRaise);
  ASSERT_EQ(g.table_phase, 11);
  click(stake(50));
  click(stake(20));
  hg.snapshot("dpoker_stake_panel");
  click(kConfirm);
  for (int i = 0; i < 20 && g.table_phase != 5; ++i) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  hg.snapshot("dpoker_showdown");
}

TEST_F(DrawSnapshot, LargeTable) {
  launch(1280);
  ASSERT_NE(g.layout_dy, 0);
  for (int i = 0; i < 20 && g.table_phase != 2 && g.table_phase != 5; ++i) click(kCheckCall);
  hg.snapshot("dpoker_large_table", 1000, 750);
}

struct Box {
  std::string what;
  int x1, y1, x2, y2; // x2, y2 exclusive
  bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// At every screen width, wherever the dealer sits, the table's pictures lie inside the window's
// client area, the seats' cards and cash boxes stay clear of one another, and the bet boxes and
// the dealer button clear of the speed gauge and the seats.
TEST_F(DrawSnapshot, SeatsAndBoxesFitTheWindowAtEveryScreenWidth) {
  for (const int screen_w : {800, 960, 1000, 1024, 1280})
    for (int dealer = 0; dealer < DPOKER_SEATS; ++dealer) {
      SCOPED_TRACE(testing::Message() << screen_w << " dealer " << dealer);
      HeadlessGame table;
      launch_draw(table, screen_w, 20261217);
      table.game().dealer = dealer;
      log.clear();
      table.form().paint();
      const int cw = table.form().client_width(), ch = table.form().client_height();
      std::vector<Box> boxes;
      for (const DrawCall& c : log) {
        int w = 0, h = 0;
        if (c.kind != DrawCall::Picture || !table.canvas().picture_size(c.what, w, h)) continue;
        const Box b{c.what, c.x, c.y, c.x + w, c.y + h};
        EXPECT_TRUE(b.x1 >= 0 && b.y1 >= 0 && b.x2 <= cw && b.y2 <= ch)
            << c.what << " at " << c.x << "," << c.y << " size " << w << "x" << h << " outside "
            << cw << "x" << ch;
        boxes.push_back(b);
      }
      auto of = [&](const std::vector<std::string>& names) {
        std::vector<Box> out;
        for (const Box& b : boxes)
          if (std::find(names.begin(), names.end(), b.what) != names.end()) out.push_back(b);
        return out;
      };
      std::vector<Box> cards;
      for (const Box& b : boxes)
        if (b.what.rfind("card_", 0) == 0) cards.push_back(b);
      const std::vector<Box> cash = of({"alum_tr1.bmp"});
      const std::vector<Box> bets = of({"min_bet1.bmp", "max_bet1.bmp"});
      ASSERT_EQ(bets.size(), 2u);
      ASSERT_GE(cash.size(), 6u);
      std::vector<Box> others = of({"knp38.bmp", "matiukof.bmp", "knp362.bmp"});
      others.insert(others.end(), cards.begin(), cards.end());
      others.insert(others.end(), cash.begin(), cash.end());
      const std::vector<Box> button = of({"f_hand2.bmp"});
      ASSERT_FALSE(button.empty());
      std::vector<Box> mine = bets;
      mine.insert(mine.end(), button.begin(), button.end());
      for (const Box& b : mine)
        for (const Box& o : others)
          EXPECT_FALSE(b.meets(o)) << b.what << " at " << b.x1 << "," << b.y1 << " meets " << o.what
                                   << " at " << o.x1 << "," << o.y1;
      // A cash box sits on the corner of its own seat's last card, and clear of the next seat.
      for (const Box& b : cash)
        for (const Box& c : cards)
          EXPECT_FALSE(c.x1 >= b.x1 && b.meets(c)) << "cash box at " << b.x1 << "," << b.y1
                                                   << " meets a card at " << c.x1 << "," << c.y1;
      if (screen_w == 960 && dealer == 4) table.snapshot("dpoker_narrow_screen");
    }
}

// The minimum and maximum bet figures stand inside their boxes' light band, under the title,
// at both layouts: no stroke of a figure reaches the frame below the band.
TEST_F(DrawSnapshot, BetFiguresStandInsideTheirBoxes) {
  for (const int screen_w : {960, 1280}) {
    SCOPED_TRACE(screen_w);
    HeadlessGame table;
    launch_draw(table, screen_w, 20261217);
    log.clear();
    table.form().paint();
    int boxes = 0;
    for (const DrawCall& c : log) {
      if (c.what != "min_bet1.bmp" && c.what != "max_bet1.bmp") continue;
      ++boxes;
      // The figures' purple, anti-aliased strokes included.
      auto purple_rows = [&](int y1, int y2) {
        int n = 0;
        for (int y = c.y + y1; y < c.y + y2; ++y)
          for (int x = c.x; x < c.x + 130; ++x) {
            const plat::Color p = table.canvas().pixel(x, y);
            n += p.r > 80 && p.b > 80 && p.g < 70 && p.r - p.g > 40;
          }
        return n;
      };
      EXPECT_GT(purple_rows(22, 42), 20) << c.what << ": the figure is in the band";
      EXPECT_EQ(purple_rows(42, 60), 0) << c.what << ": the figure runs over the box's frame";
    }
    EXPECT_EQ(boxes, 2);
  }
}

// The stake panel holds its amount box inside its frame, and a refused amount is said on a
// plate of its own, not on the bare felt where the panel's top was, at both layouts.
TEST_F(DrawSnapshot, TheStakePanelHoldsItsAmountAndItsRefusals) {
  for (const int screen_w : {800, 1280}) {
    SCOPED_TRACE(screen_w);
    HeadlessGame table;
    GameState& t = table.game();
    launch_draw(table, screen_w, 20261217);
    auto click_at = [&](Point p) {
      int x = p.x, y = p.y;
      if (t.layout_dy != 0) {
        x += t.layout_dx;
        y += t.layout_dy;
      }
      table.form().mouse_down(x, y - 10);
    };
    click_at(kRaise);
    ASSERT_EQ(t.table_phase, 10);
    click_at(stake(50));
    // The panel and its amount box as a repaint during the entry lays them.
    log.clear();
    table.form().paint();
    const DrawCall* panel = nullptr;
    const DrawCall* box = nullptr;
    for (const DrawCall& c : log) {
      if (c.what == "bet3.bmp") panel = &c;
      if (c.what == "bet3__.bmp") box = &c;
    }
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->x, panel->x + 7);
    EXPECT_LE(box->x + 100, panel->x + 265 - 7) << "the amount box ends inside the frame";
    EXPECT_LE(box->y + 21, panel->y + 200 - 6);
    click_at(stake(500));
    log.clear();
    click_at(kConfirm);
    const DrawCall* plate = nullptr;
    int said = 0;
    for (const DrawCall& c : log) {
      if (c.what == "b1_.bmp") plate = &c;
      if (c.kind == DrawCall::Text && c.what == "Max.Bet is") {
        ++said;
        ASSERT_NE(plate, nullptr) << "the message has a plate";
        EXPECT_GE(c.x, plate->x);
        EXPECT_LE(c.x + 90, plate->x + 215);
        EXPECT_GE(c.y, plate->y);
        EXPECT_LE(c.y + 14, plate->y + 32);
      }
    }
    EXPECT_EQ(said, 1);
  }
}

} // namespace
