// The prompt line of Gin Rummy belongs to the state of the hand, so a repaint draws it again.
#include <algorithm>

#include "gin_test_util.h"
#include "table/draw.h"

using namespace gintest;

namespace {

class GinPrompt : public GinTable {
protected:
  std::vector<DrawCall> log;
  void SetUp() override {
    GinTable::SetUp();
    set_draw_log(&log);
  }
  void TearDown() override { set_draw_log(nullptr); }

  std::vector<std::string> texts_after_repaint() {
    log.clear();
    gin_redraw(g);
    std::vector<std::string> out;
    for (const DrawCall& d : log)
      if (d.kind == DrawCall::Text) out.push_back(d.what);
    return out;
  }
  bool repaint_shows(const std::string& text) {
    const auto t = texts_after_repaint();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(GinPrompt, RepaintKeepsThePromptOfEachStep) {
  start(7, 1); // the human decides first on the up-card
  ASSERT_EQ(g.gin_upcard_offer, 1);
  EXPECT_TRUE(repaint_shows("Take the upcard or pass:"));

  click_pass();
  if (g.gin_phase == 5) GTEST_SKIP() << "the computer knocked on its first move";
  ASSERT_EQ(g.gin_draw_source, 0);
  EXPECT_TRUE(repaint_shows("Take a card to exchange:"));
  EXPECT_TRUE(repaint_shows("top card of the stock or current upcard"));
  EXPECT_FALSE(repaint_shows("Take the upcard or pass:"));

  click_stock();
  ASSERT_EQ(g.gin_draw_source, 1);
  EXPECT_TRUE(repaint_shows("Please discard one card."));
  EXPECT_FALSE(repaint_shows("Take a card to exchange:"));
}

// After the human's discard the computer plays in the same click; what the table then asks
// for is the human's draw, and the hand can be clicked only with the error box's reason.
TEST_F(GinPrompt, AfterTheComputersTurnThePromptAsksForADraw) {
  fixed_hand("9s 9c 9d 3d 4d 5d Jh Th 6c Kd", "5h 6h 7h 8h Qs Qc Qd Ac 2c 8s", "2d", "Kc");
  click_stock();
  log.clear();
  discard(card("Kc"));
  ASSERT_EQ(g.gin_phase, 2);
  ASSERT_EQ(g.gin_draw_source, 0);
  std::vector<std::string> texts;
  for (const DrawCall& d : log)
    if (d.kind == DrawCall::Text) texts.push_back(d.what);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Please discard one card."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Take a card to exchange:"), texts.end());
}

TEST_F(GinPrompt, FirstHandTellsThePlayerTheUpCardIsHis) {
  // Whoever decides first, once the computer has made its up-card move the table says what the
  // human does next.
  for (int seed = 1; seed <= 40; ++seed) {
    log.clear();
    start(seed, 0);
    if (g.gin_phase == 5) continue;
    std::vector<std::string> texts;
    for (const DrawCall& d : log)
      if (d.kind == DrawCall::Text) texts.push_back(d.what);
    const std::string want =
        g.gin_upcard_offer == 1 ? "Take the upcard or pass:" : "Take a card to exchange:";
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << "seed " << seed;
  }
}

TEST_F(GinPrompt, ResultShowsNoPrompt) {
  start(3, 1);
  g.gin_phase = 5;
  g.gin_result_kind = 1;
  const auto t = texts_after_repaint();
  for (const char* s :
       {"Please discard one card.", "Take a card to exchange:", "Take the upcard or pass:"})
    EXPECT_EQ(std::find(t.begin(), t.end(), s), t.end()) << s;
}

} // namespace
