// Whole games played through the table: Demo clicks through thousands of deals, and a small
// bot plays True game through the real click positions. Every click is checked for lost or
// doubled cards, illegal cards, hands that do not fit the phase and scores that do not add up.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "repaint_compare.h"
#include "second_program.h"
#include "sanitizer_scale.h"
#include "thou_test_util.h"

using namespace thoutest;

namespace {

// The rules a card must keep, checked as it is played.
struct PlayLog {
  int played = 0;
  std::string fault;
};
PlayLog* g_log = nullptr;

void check_card(const GameState& g, int player, int id) {
  if (!g_log) return;
  ++g_log->played;
  const int s = thou_suit_of(id), k = thou_kind_of(id);
  if (!thou_holds(g.thou_suit_codes[player][s], g.thou_suit_codes[player][s + 4], k)) {
    g_log->fault = "player " + std::to_string(player) + " played " + name(id) + " not held";
    return;
  }
  const bool leads = g.trick_values[0] == 0 && g.trick_values[1] == 0 && g.trick_values[2] == 0;
  if (leads) return;
  auto holds_suit = [&](int suit) {
    return suit >= 0 && suit < 4 && g.thou_suit_codes[player][suit + 4] > 0;
  };
  if (holds_suit(g.led_suit) && s != g.led_suit)
    g_log->fault = "player " + std::to_string(player) + " did not follow suit with " + name(id);
  else if (!holds_suit(g.led_suit) && holds_suit(g.trump_suit) && s != g.trump_suit)
    g_log->fault = "player " + std::to_string(player) + " did not trump with " + name(id);
}

int card_points(int low, int count) {
  int points = 0;
  for (int k = 0; k < 6; ++k)
    if (thou_holds(low, count, k)) points += kThouPoints[k];
  return points;
}

class ThouPlaythrough : public ThouTable {
protected:
  std::mt19937 rng;
  PlayLog log;
  int deals = 0, wins = 0, saves = 0, wrong_boxes = 0, declared_by_human = 0, conceded = 0;
  int last_deal_no = 0, restored_elsewhere = 0;
  bool settings_changed = false;
  std::unique_ptr<HeadlessGame> other;

  void SetUp() override {
    // Launched from the start screen as a player does, so that the table has the window a
    // second program restoring its saves has.
    hg.form().activate();
    hg.form().mouse_down(680, 370);
    ASSERT_EQ(g.game_id, GAME_THOUSAND);
    ThouTable::SetUp();
    g_log = &log;
    thou_card_observer = check_card;
  }
  void TearDown() override {
    thou_card_observer = nullptr;
    g_log = nullptr;
  }

  bool chance(int percent) { return static_cast<int>(rng() % 100) < percent; }

  void check(const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(log.fault, "");
    ASSERT_EQ(game_info(GAME_THOUSAND)->check_state(g), "");
    ASSERT_TRUE(g.deal_no >= 0 && g.deal_no < kThouSheetRows);
    const int* totals = thou_totals(g);
    for (int p = 0; p < 3; ++p) {
      ASSERT_EQ(totals[p] % 5, 0) << "total of " << p;
      // On the barrel at the barrel point it was reached at; the setting may have moved since.
      if (g.thou_barrel_deals[p] > 0 && !settings_changed) {
        ASSERT_EQ(totals[p], g.thou_barrel_point) << "player " << p << " on the barrel";
      }
    }
    if (g.deal_phase == 7) {
      ASSERT_LE(g.bid_limits[0], 7);
      // The points taken so far are the resolved cards' points and announced marriages.
      int points = 0;
      for (int s = 0; s < 4; ++s)
        points += card_points(g.thou_played_weights[s], g.thou_played_counts[s]);
      for (int p = 0; p < 3; ++p) {
        const int v = std::abs(g.trick_values[p]);
        if (v) points -= kThouPoints[(v > 6 ? v - 6 : v) - 1];
      }
      const int* row = g.thou_score_sheet + 3 * g.deal_no;
      const int marriages = row[0] + row[1] + row[2] - points;
      bool possible = false;
      for (int m = 0; m < 16; ++m) {
        int sum = 0;
        for (int s = 0; s < 4; ++s)
          if (m >> s & 1) sum += 40 + 20 * s;
        possible = possible || sum == marriages;
      }
      ASSERT_TRUE(possible) << "points " << points << " row " << row[0] << " " << row[1] << " "
                            << row[2];
    }
    if (g.deal_phase == 1) {
      for (int p = 0; p < 3; ++p) ASSERT_LE(g.thou_empty_deals[p], 2);
    }
  }

  // A save taken now reads back, in a program of its own, to the very same file and a state
  // that passes the game's check. Taken after every click, off the table (copies of the game
  // without a window), so that it costs no drawing.
  const std::unique_ptr<const GameState> blank = std::make_unique<GameState>();
  std::unique_ptr<GameState> writer = std::make_unique<GameState>();
  std::unique_ptr<GameState> reader = std::make_unique<GameState>();
  int read_backs = 0;
  void check_read_back() {
    *writer = g;
    writer->form = nullptr;
    // New files each time: writing over a file makes the file system flush it to the disk.
    std::remove("step.mmr");
    std::remove("step2.mmr");
    ASSERT_TRUE(thou_save_game(*writer, "step.mmr").ok);
    *reader = *blank;
    reader->game_id = GAME_THOUSAND;
    const SaveResult r = thou_load_game(*reader, "step.mmr");
    ASSERT_TRUE(r.ok) << r.message << " phase " << g.deal_phase << "+" << g.advance_flag;
    ASSERT_EQ(game_info(GAME_THOUSAND)->check_state(*reader), "");
    ASSERT_TRUE(thou_save_game(*reader, "step2.mmr").ok);
    ASSERT_EQ(read_file("step2.mmr"), read_file("step.mmr"));
    // What the file does not hold is rebuilt as it was: who has passed, the cards on the table.
    for (int p = 0; p < 3; ++p) {
      ASSERT_EQ(reader->thou_passed[p], g.thou_passed[p]);
      if (g.trick_values[p] != 0) {
        ASSERT_EQ(thou_list(*reader, p)[8], thou_list(g, p)[8]) << "player " << p;
      }
    }
    ++read_backs;
  }

  // A save written now reads back to the very same file, and the game goes on from it.
  void check_save_round_trip() {
    const std::string before = saved("round.mmr");
    // A fresh program reads it and writes back the very same file.
    {
      auto fresh = std::make_unique<GameState>();
      fresh->form = g.form;
      fresh->game_id = GAME_THOUSAND;
      const SaveResult r = thou_load_game(*fresh, "round.mmr");
      ASSERT_TRUE(r.ok) << r.message;
      ASSERT_TRUE(thou_save_game(*fresh, "fresh.mmr").ok);
      ASSERT_EQ(read_file("fresh.mmr"), before);
    }
    if (saves % 3 == 0 && restored_elsewhere < sanitizer_scaled(40, 8)) {
      ASSERT_NO_FATAL_FAILURE(restore_elsewhere("round.mmr"));
    }
    const SaveResult r = thou_load_game(g, "round.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(saved("round.mmr"), before);
    ++saves;
  }

  // The file restored into a second program, launched into Thousand from its start screen,
  // shows the very table this one shows, pixel for pixel. The same player restores it: a
  // restore never changes who is playing.
  void restore_elsewhere(const std::string& name) {
    const std::string file = std::filesystem::absolute(name).string();
    if (!other) {
      other = launch_second_program(680, 370);
      ASSERT_EQ(other->game().game_id, GAME_THOUSAND);
    }
    GameState& o = other->game();
    std::snprintf(o.seat_name, sizeof o.seat_name, "%s", g.seat_name);
    std::snprintf(o.player_name, sizeof o.player_name, "%s", g.player_name);
    const SaveResult r = thou_load_game(o, file);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(::repaint_difference(hg, *other, "thousand_restored"), "")
        << "phase " << g.deal_phase << "+" << g.advance_flag << " leader " << g.leader;
    ++restored_elsewhere;
  }

  // The message boxes of both programs land on the platform made last.
  size_t message_boxes() {
    return hg.platform().boxes.size() + (other ? other->platform().boxes.size() : 0);
  }

  int dump_no = 0;
  struct Area {
    const char* what;
    int x1, y1, x2, y2;
  };
  // What the last step left on the table equals a full repaint of the same state, in each of
  // the areas: the first area that differs, with the bounding box of the differing pixels.
  std::string repaint_difference(const std::vector<Area>& areas) {
    plat::Canvas& c = hg.canvas();
    const int w = std::min(c.width(), 800), h = std::min(c.height(), 570);
    std::vector<plat::Color> before(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) before[static_cast<size_t>(y) * w + x] = c.pixel(x, y);
    if (std::getenv("KV_DUMP")) hg.snapshot("truth_step_" + std::to_string(dump_no));
    thou_redraw(g);
    if (std::getenv("KV_DUMP")) hg.snapshot("truth_repaint_" + std::to_string(dump_no++));
    // Text written again over itself only darkens its smoothed edges; a picture left
    // behind, or one missing, differs by far more.
    auto far = [](plat::Color a, plat::Color b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 150;
    };
    for (const Area& a : areas) {
      int x1 = w, y1 = h, x2 = -1, y2 = -1, n = 0;
      for (int y = std::max(a.y1, 0); y <= std::min(a.y2, h - 1); ++y)
        for (int x = std::max(a.x1, 0); x <= std::min(a.x2, w - 1); ++x)
          if (far(before[static_cast<size_t>(y) * w + x], c.pixel(x, y))) {
            x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            ++n;
          }
      if (x2 >= 0)
        return std::string(a.what) + ": " + std::to_string(n) + " px in x " + std::to_string(x1) +
               ".." + std::to_string(x2) + " y " + std::to_string(y1) + ".." + std::to_string(y2);
    }
    return "";
  }

  // The human's legal cards now, by the follow rule.
  std::vector<int> legal_cards() {
    std::vector<int> hand = held(g, 2), out;
    const bool leads = g.trick_values[0] == 0 && g.trick_values[1] == 0;
    auto holds_suit = [&](int s) {
      return s >= 0 && s < 4 &&
             std::any_of(hand.begin(), hand.end(), [&](int id) { return thou_suit_of(id) == s; });
    };
    int must = -1;
    if (!leads)
      must = holds_suit(g.led_suit) ? g.led_suit : holds_suit(g.trump_suit) ? g.trump_suit : -1;
    for (int id : hand)
      if (must < 0 || thou_suit_of(id) == must) out.push_back(id);
    return out;
  }

  // One click of the True-game bot.
  void bot_step() {
    const int stage = g.deal_phase + g.advance_flag;
    if (g.deal_phase == 1 || (g.deal_phase == 2 && g.advance_flag == 0)) {
      if (chance(3))
        click(400, 300); // not the button: nothing happens
      else
        click_deal();
      return;
    }
    if (!thou_talon_taken(g)) {
      const int top = std::max(g.thou_bids[0], g.thou_bids[1]);
      if (g.bid_limits[2] > top && chance(85))
        click_bid();
      else if (chance(10))
        click(600, 100); // elsewhere: passes only when the human may no longer bid
      else
        click_pass();
      return;
    }
    if (g.leader == 2 && (stage == 4 || stage == 5 || stage == 6) && g.deal_phase <= 5) {
      if (chance(5)) {
        ++conceded;
        thou_distribute(g);
        return;
      }
      const std::vector<int> hand = held(g, 2);
      if (chance(5)) {
        click(345, 470); // beyond the hand: nothing happens
        return;
      }
      click_card(hand[rng() % hand.size()]);
      return;
    }
    if (g.deal_phase == 6 && g.leader == 2 && g.contracts[2] == 0 && !g.advance_flag) {
      if (chance(30))
        click_raise();
      else if (chance(20))
        click_lower();
      else {
        ++declared_by_human;
        click_confirm();
      }
      return;
    }
    const std::vector<int> legal = legal_cards();
    const std::vector<int> hand = held(g, 2);
    if (chance(3) && legal.size() < hand.size() && !g.advance_flag) {
      for (int id : hand)
        if (std::find(legal.begin(), legal.end(), id) == legal.end()) {
          const size_t boxes = message_boxes();
          const std::string before = saved("before.mmr");
          click_card(id);
          ASSERT_EQ(message_boxes(), boxes + 1);
          auto& shown = (other ? other->platform() : hg.platform()).boxes;
          ASSERT_EQ(shown.back().text, "Wrong lead. Follow rules.");
          ASSERT_EQ(saved("before.mmr"), before) << "a refused card changed the game";
          ++wrong_boxes;
          return;
        }
    }
    ASSERT_FALSE(legal.empty());
    click_card(legal[rng() % legal.size()]);
  }

  void demo_step() {
    if (g.deal_phase == 1 || (g.deal_phase == 2 && g.advance_flag == 0))
      click_deal();
    else
      click(700, 100);
  }

  void count_deal_end() {
    if (g.deal_phase == 1 && g.advance_flag == 1 && (g.deal_no != last_deal_no || g.thou_winner))
      ++deals;
    if (g.thou_winner) ++wins;
    last_deal_no = g.deal_no;
  }

  void play(int mode, int target_deals, int seed, bool bot) {
    rng.seed(seed);
    start(seed * 7919);
    if (mode != MODE_TRUE) thou_set_mode(g, mode);
    const int save_every = 97;
    int clicks = 0;
    const int cap = target_deals * 60;
    for (; deals < target_deals && clicks < cap; ++clicks) {
      if (clicks % save_every == save_every - 1) {
        ASSERT_NO_FATAL_FAILURE(check_save_round_trip());
      }
      if (chance(1)) {
        const std::string before = saved("before.mmr");
        thou_redraw(g);
        ASSERT_EQ(saved("before.mmr"), before) << "a repaint changed the game";
      }
      // Now and then the player changes the settings, or (in True game and Sharper) the mode,
      // which starts a new game: every state either leaves behind still saves and reads back.
      if (chance(1) && chance(25)) {
        static const int kPoints[4] = {850, 870, 880, 900};
        thou_apply_settings(g, kPoints[rng() % 4], chance(50), chance(50));
        settings_changed = true;
      }
      if (bot && chance(1) && chance(10))
        thou_set_mode(g, g.play_mode == MODE_TRUE ? MODE_SHARPER : MODE_TRUE);
      if (bot) {
        ASSERT_NO_FATAL_FAILURE(bot_step());
      } else {
        demo_step();
      }
      ASSERT_NO_FATAL_FAILURE(
          check("seed " + std::to_string(seed) + " click " + std::to_string(clicks)));
      ASSERT_NO_FATAL_FAILURE(check_read_back());
      count_deal_end();
    }
    EXPECT_LT(clicks, cap) << "the click cap was reached";
  }
};

int scaled(int n) {
  if (const char* env = std::getenv("KV_THOU_DEALS")) return std::max(1, std::atoi(env));
#if defined(__SANITIZE_ADDRESS__)
  return std::max(1, n / 10);
#else
  return n;
#endif
}

TEST_F(ThouPlaythrough, DemoDeals) {
  ASSERT_NO_FATAL_FAILURE(play(MODE_DEMO, scaled(2000), 1, false));
  EXPECT_GT(wins, 0);
  EXPECT_GT(saves, 10);
  EXPECT_GT(restored_elsewhere, 3);
  EXPECT_GT(log.played, deals * 10);
}

TEST_F(ThouPlaythrough, TrueGameBot) {
  // Now and then a click arrives while a step waits in a pause, as a platform that let input
  // through during a pause would deliver it: the game drops it.
  hg.platform().on_wait = [this](uint32_t) {
    if (rng() % 20 == 0) click(static_cast<int>(rng() % 800), static_cast<int>(rng() % 600));
  };
  ASSERT_NO_FATAL_FAILURE(play(MODE_TRUE, scaled(400), 2, true));
  EXPECT_GT(declared_by_human, 0);
  EXPECT_GT(wrong_boxes, 0);
}

// After every click of a few True-game deals the table shows what a repaint shows where the
// auction, the card passing and the first lead draw: the plaques with their bids and pass
// crosses, the cards led and the lead marker, the lines that show where cards are passed.
TEST_F(ThouPlaythrough, TableShowsWhatARepaintShows) {
  rng.seed(5);
  start(5 * 7919);
  const std::vector<Area> areas = {
      {"player 0's plaque", 315, 1, 515, 66},
      {"player 1's plaque", 520, 86, 720, 151},
      {"your plaque", 1, 300, 201, 365},
      {"the cards led", 20, 125, 181, 260},
      {"the lead marker", 295, 100, 450, 400},
      {"lines to player 1", 250, 130, 470, 420},
      {"lines to player 0", 55, 180, 185, 390},
      {"the auction panel", 229, 209, 406, 357},
      {"the score sheet", 8, 18, 181, 390},
      {"the score sheet", 8, 160, 282, 390}, // beside the name "Rur", written again each trick
  };
  int clicks = 0, differ = 0;
  for (; deals < scaled(12) && clicks < 2000; ++clicks) {
    ASSERT_NO_FATAL_FAILURE(bot_step());
    count_deal_end();
    const std::string d = repaint_difference(areas);
    if (!d.empty() && ++differ < 30)
      ADD_FAILURE() << "click " << clicks << " phase " << g.deal_phase << "+" << g.advance_flag
                    << " leader " << g.leader << ": " << d;
  }
}

TEST_F(ThouPlaythrough, SharperAndTestModes) {
  ASSERT_NO_FATAL_FAILURE(play(MODE_SHARPER, scaled(100), 3, true));
  deals = 0;
  ASSERT_NO_FATAL_FAILURE(play(MODE_TEST, scaled(100), 4, false));
}

} // namespace
