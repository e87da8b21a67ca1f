// The save file and the options page at the Draw Poker table, played through the window: the
// checkpoint read back through the Restore panel repaints the table it was written at, the
// checkpoint's name is refused for a named save, and the options page on the large table.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dpoker_table_util.h"
#include "poker/draw/dpoker_save.h"
#include "repaint_compare.h"

using namespace dpokertest;

namespace {

class DrawTableSave : public DrawTable {
protected:
  // Checks or calls until the hand reaches `phase` with the human in it; the draw takes the
  // program's proposal.
  bool play_to(int phase) {
    for (int hands = 0; hands < 30; ++hands) {
      for (int step = 0; step < 40 && g.table_phase != 5; ++step) {
        if (g.table_phase == phase && g.folded[DPOKER_HUMAN] == 0) return true;
        click(g.table_phase == 2 ? kDrawButton : kCheckCall);
      }
      click(kNextHand);
    }
    return false;
  }
  std::vector<DrawCall> repaint() {
    log.clear();
    hg.form().paint();
    return log;
  }
  void type_and_go(bool restore, const std::string& name) {
    restore ? hg.form().Restore1Click() : hg.form().Save1Click();
    (restore ? hg.form().Edit4 : hg.form().Edit3)->set_text(name);
    restore ? hg.form().Button5Click() : hg.form().Button6Click();
  }
};

TEST_F(DrawTableSave, CheckpointRestoredThroughThePanelRepaintsTheTableAfterTheDraw) {
  launch();
  std::filesystem::remove(kDrawCheckpointFile);
  ASSERT_TRUE(play_to(4));
  ASSERT_TRUE(std::filesystem::exists(kDrawCheckpointFile));
  const std::vector<DrawCall> at_draw = repaint();
  const long long chips = table_cash(g);

  for (int step = 0; step < 40 && g.table_phase != 5; ++step) click(kCheckCall);
  ASSERT_EQ(g.table_phase, 5);
  type_and_go(true, kDrawCheckpointName);
  EXPECT_TRUE(hg.platform().boxes.empty());
  EXPECT_EQ(g.table_phase, 4);
  EXPECT_TRUE(same_drawing(repaint(), at_draw));
  EXPECT_EQ(table_cash(g), chips);
  // And the hand plays on to its end from there.
  for (int step = 0; step < 40 && g.table_phase != 5; ++step) click(kCheckCall);
  EXPECT_EQ(g.table_phase, 5);
  EXPECT_EQ(card_check(g), "");
}

TEST_F(DrawTableSave, LeavingSavesTheHandAndTheNextLaunchOffersItBack) {
  hg.platform().screen_w = 800;
  hg.platform().screen_h = 600;
  hg.form().activate();
  hg.form().Edit1->set_text("Ann");
  hg.form().Edit1Change();
  seed_random(20261217);
  g.sound_on = 0;
  hg.form().mouse_down(100, 300);
  hg.form().paint();
  ASSERT_TRUE(play_to(4));
  ASSERT_TRUE(dpoker_write_save(g, "left.mmr").ok);
  const std::vector<DrawCall> left = repaint();

  hg.form().Quit1Click();
  ASSERT_TRUE(std::filesystem::exists("dAnn.lft"));
  hg.platform().answers.push_back(plat::MsgResult::Ok);
  hg.form().mouse_down(100, 300);
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Offer");
  ASSERT_TRUE(dpoker_write_save(g, "back.mmr").ok);
  std::ifstream a("left.mmr"), b("back.mmr");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
            std::string(std::istreambuf_iterator<char>(b), {}));
  EXPECT_TRUE(same_drawing(repaint(), left));
}

// A save restored by another run of the program: the same opponents in the same seats and
// the same table, at both layouts.
TEST_F(DrawTableSave, AFreshProgramRestoresTheSameTable) {
  for (const int screen_w : {800, 1280}) {
    SCOPED_TRACE(screen_w);
    HeadlessGame first;
    GameState& a = first.game();
    launch_draw(first, screen_w, 7);
    // The seats as a changed roster leaves them: Linda first, Kirk beside her.
    std::swap(a.profiles[0], a.profiles[4]);
    for (int step = 0; step < 40 && a.table_phase != 4; ++step) {
      if (a.table_phase == 5)
        dpoker_next_hand(a);
      else if (a.table_phase == 2)
        dpoker_human_draw(a);
      else
        dpoker_human_check_or_call(a);
    }
    ASSERT_EQ(a.table_phase, 4);
    const std::string file = first.work_dir() + "/moved.mmr";
    ASSERT_TRUE(dpoker_write_save(a, file).ok);
    log.clear();
    first.form().paint();
    const std::vector<DrawCall> before = log;

    HeadlessGame second;
    GameState& b = second.game();
    launch_draw(second, screen_w, 8);
    std::filesystem::copy_file(file, "moved.mmr");
    second.form().Restore1Click();
    second.form().Edit4->set_text("moved");
    second.form().Button5Click();
    EXPECT_TRUE(second.platform().boxes.empty());
    for (int s = 0; s < 5; ++s) EXPECT_STREQ(b.profiles[s].name, a.profiles[s].name) << s;
    EXPECT_EQ(b.seat_step, a.seat_step);
    EXPECT_EQ(b.layout_dx, a.layout_dx);
    EXPECT_EQ(b.layout_dy, a.layout_dy);
    log.clear();
    second.form().paint();
    EXPECT_TRUE(same_drawing(log, before));
  }
}

// The ways a player brings a save back: from the start screen before any table was shown, at a
// table whose window was resized on the way, and through the offer of the automatic save at
// the next launch. Each shows the table the save was written at, pixel for pixel.
TEST_F(DrawTableSave, EveryWayBackShowsTheSameTablePixelForPixel) {
  for (const int screen_w : {800, 1280}) {
    SCOPED_TRACE(screen_w);
    HeadlessGame first;
    launch_draw(first, screen_w, 5);
    GameState& a = first.game();
    for (int step = 0; step < 6 && a.table_phase != 2; ++step) dpoker_human_check_or_call(a);
    const std::string file = first.work_dir() + "/way.mmr";
    ASSERT_TRUE(dpoker_write_save(a, file).ok);
    auto restore = [&](HeadlessGame& other) {
      std::filesystem::copy_file(file, other.work_dir() + "/way.mmr",
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::current_path(other.work_dir());
      other.form().Restore1Click();
      other.form().Edit4->set_text("way");
      other.form().Button5Click();
      EXPECT_TRUE(other.platform().boxes.empty());
    };

    // Chosen on the start screen and restored at once, before the table was ever painted.
    HeadlessGame at_start;
    at_start.platform().screen_w = screen_w;
    at_start.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    at_start.form().activate();
    at_start.game().sound_on = 0;
    at_start.form().mouse_down(100, 300);
    restore(at_start);
    EXPECT_EQ(repaint_difference(first, at_start, "dpoker_way_start"), "") << "first thing";

    HeadlessGame resized;
    launch_draw(resized, screen_w, 6);
    TForm1& f = resized.form();
    const int w = f.width(), h = f.height();
    f.set_bounds(f.left(), f.top(), w + 120, h + 60);
    f.resize();
    f.set_bounds(f.left(), f.top(), w, h);
    f.resize();
    resized.form().paint();
    restore(resized);
    EXPECT_EQ(repaint_difference(first, resized, "dpoker_way_resized"), "") << "after a resize";

    // Ann restores the save and leaves; her next launch offers the automatic save back. The
    // table is compared with Ann's own restore of the file, whose plate bears her name.
    auto ann_at_table = [&](HeadlessGame& hg) {
      hg.platform().screen_w = screen_w;
      hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
      hg.form().activate();
      hg.form().Edit1->set_text("Ann");
      hg.form().Edit1Change();
      hg.game().sound_on = 0;
      hg.form().mouse_down(100, 300);
    };
    HeadlessGame ann;
    ann_at_table(ann);
    restore(ann);
    HeadlessGame leaving;
    ann_at_table(leaving);
    restore(leaving);
    ASSERT_EQ(repaint_difference(ann, leaving), "");
    leaving.form().Quit1Click();
    HeadlessGame next;
    std::filesystem::copy_file(leaving.work_dir() + "/dAnn.lft", next.work_dir() + "/dAnn.lft");
    std::filesystem::current_path(next.work_dir());
    next.platform().answers.push_back(plat::MsgResult::Ok);
    ann_at_table(next);
    ASSERT_EQ(next.platform().boxes.size(), 1u);
    EXPECT_EQ(next.platform().boxes[0].caption, "Offer");
    next.form().paint();
    EXPECT_EQ(repaint_difference(ann, next, "dpoker_way_offer"), "") << "through the offer";
  }
}

TEST_F(DrawTableSave, NamedSaveMayNotTakeTheCheckpointsName) {
  launch();
  std::filesystem::remove(kDrawCheckpointFile);
  type_and_go(false, "Rndr2");
  ASSERT_EQ(hg.platform().boxes.size(), 1u);
  EXPECT_EQ(hg.platform().boxes[0].caption, "Error");
  EXPECT_FALSE(std::filesystem::exists(kDrawCheckpointFile));
  EXPECT_FALSE(std::filesystem::exists("Rndr2.mmr"));
  hg.form().Button8Click();
  type_and_go(false, "mine");
  EXPECT_TRUE(std::filesystem::exists("mine.mmr"));
}

TEST_F(DrawTableSave, OptionsPageOnTheLargeTableTakesItsClicksOnce) {
  launch(1280);
  ASSERT_NE(g.layout_dy, 0);
  hg.form().Setup1Click();
  ASSERT_EQ(g.overlay_page, 5);
  // The 250 cash button at (200, 318) of the page, as the window receives it.
  hg.form().mouse_down(200 + g.layout_dx, 318 + g.layout_dy - 10);
  EXPECT_EQ(g.initial_cash, 250);
  // OK closes the page and the table comes back without a new deal.
  const int phase = g.table_phase;
  hg.form().mouse_down(690 + g.layout_dx, 500 + g.layout_dy - 10);
  EXPECT_EQ(g.overlay_page, 0);
  EXPECT_EQ(g.table_phase, phase);
  EXPECT_EQ(card_check(g), "");
}

} // namespace
