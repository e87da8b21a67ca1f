// Draw Poker chosen on the start screen and played for thousands of seeded hands by a small
// bot through the table's own clicks: cards stay distinct, draws are legal, chips are kept
// and every hand ends.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "app/shell.h"
#include "dpoker_table_util.h"
#include "poker/draw/dpoker_save.h"
#include "repaint_compare.h"
#include "sanitizer_scale.h"

using namespace dpokertest;

namespace {

// Fewer hands under the sanitizers, which run many times slower.
constexpr int kHands = sanitizer_scaled(2000, 150);

// The betting's structure at every action, the computer's and the human's: a call is whole
// (or all the seat has), a raise lies between the minimum and the maximum bet unless it puts
// the seat all in, a check owes nothing, an all-in seat is not asked again, and an all-in short
// of a full raise gives nobody who had already acted a new turn to raise.
void check_action(const GameState& g, int seat, const DpokerBeforeAction& b) {
  const int a = g.last_action[seat], stake = g.round_bets[seat];
  const std::string who = "seat " + std::to_string(seat) + " action " + std::to_string(a) + ": ";
  if (seat != DPOKER_HUMAN && b.round_bets[seat] >= g.cash[seat])
    ADD_FAILURE() << who << "asked to act while all in";
  if (b.to_act[seat] == kCallOrFold && a != 0 && a != 5)
    ADD_FAILURE() << who << "acted again after a short all-in instead of calling or folding";
  if (a == 1 && (stake != b.round_bets[seat] || stake < b.top))
    ADD_FAILURE() << who << "checked with " << b.top - b.round_bets[seat] << " to call";
  if (a == 5 && stake != std::min(b.top, g.cash[seat]))
    ADD_FAILURE() << who << "called " << stake << " where the top was " << b.top;
  if (a != 10 && a != 20) return;
  const int raised = stake - b.top;
  if (raised <= 0 || raised > g.raise_cap) ADD_FAILURE() << who << "raised by " << raised;
  if (raised >= g.big_blind) return;
  if (stake != g.cash[seat]) ADD_FAILURE() << who << "raised " << raised << " without being all in";
  for (int k = 0; k < DPOKER_SEATS; ++k)
    if (k != seat && b.to_act[k] != 1 && g.to_act[k] == 1)
      ADD_FAILURE() << who << "a short all-in gave seat " << k << " a new turn";
}

class DrawPlaythrough : public DrawTable, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    DrawTable::SetUp();
    dpoker_action_observer = check_action;
  }
  void TearDown() override {
    dpoker_action_observer = nullptr;
    DrawTable::TearDown();
  }

  std::mt19937 rng{4242};
  int raises = 0, folds = 0, refusals = 0, draws = 0, showdowns = 0, saves = 0;

  std::string save_text(const std::string& name) {
    EXPECT_TRUE(dpoker_write_save(g, name).ok);
    std::ifstream in(name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // A save written in the middle of a hand reads back to a game that saves the same file.
  void save_round_trip() {
    const std::string a = save_text("mid.mmr");
    ASSERT_TRUE(dpoker_read_save(g, "mid.mmr").ok);
    ASSERT_EQ(save_text("again.mmr"), a);
    ++saves;
  }

  // Another run of the program, launched at the same table, that restores the saves.
  std::unique_ptr<HeadlessGame> other;
  int restored_elsewhere = 0;

  // A save at a random moment, restored through the other program's Restore panel: it writes
  // back the same file and draws the same table.
  void restore_elsewhere(int screen_w) {
    if (!other) launch_draw(*(other = std::make_unique<HeadlessGame>()), screen_w, 11);
    const std::string here = save_text(other->work_dir() + "/moment.mmr");
    // The message boxes of both programs land on the platform made last.
    auto& boxes = other->platform().boxes;
    const size_t told = boxes.size();
    other->form().Restore1Click();
    other->form().Edit4->set_text("moment");
    other->form().Button5Click();
    ASSERT_EQ(boxes.size(), told) << boxes.back().text;
    GameState& o = other->game();
    ASSERT_TRUE(dpoker_write_save(o, other->work_dir() + "/back.mmr").ok);
    std::ifstream in(other->work_dir() + "/back.mmr");
    std::stringstream back;
    back << in.rdbuf();
    ASSERT_EQ(back.str(), here) << "the restored game saves another file";
    ASSERT_EQ(o.hand_over, g.hand_over);
    log.clear();
    hg.form().paint();
    const std::vector<DrawCall> mine = log;
    log.clear();
    other->form().paint();
    ASSERT_TRUE(same_drawing(log, mine)) << "the restored table is drawn otherwise";
    ASSERT_EQ(repaint_difference(hg, *other, "dpoker_restored_" + std::to_string(screen_w)), "")
        << "the restored table differs pixel for pixel";
    ++restored_elsewhere;
  }

  // The save of this moment, read into a fresh program, saves the same file: whatever play
  // reaches, the reader takes back.
  void read_back() {
    // Fresh files each time: rewriting one in place waits for the disk on some file systems.
    std::remove("step.mmr");
    std::remove("fresh.mmr");
    const std::string a = save_text("step.mmr");
    auto fresh = std::make_unique<GameState>();
    // The twelve names every program knows from its start.
    std::memcpy(fresh->opp_names, g.opp_names, sizeof g.opp_names);
    const SaveResult r = dpoker_read_save(*fresh, "step.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(dpoker_write_save(*fresh, "fresh.mmr").ok);
    std::ifstream in("fresh.mmr");
    std::stringstream back;
    back << in.rdbuf();
    ASSERT_EQ(back.str(), a);
  }

  // After every step: the game's own check of its state, the cards, the stacks, and the state
  // saved and read back.
  void check(const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(dpoker_check_state(g), "");
    ASSERT_NO_FATAL_FAILURE(read_back());
    ASSERT_EQ(card_check(g), "");
    for (int s = 0; s < DPOKER_SEATS; ++s) {
      ASSERT_GE(g.cash[s], 0) << "seat " << s;
      if (g.hand_over == 0) {
        ASSERT_LE(g.round_bets[s], std::max(g.cash[s], 0)) << "seat " << s << " staked more";
      }
    }
  }

  // Every chosen opponent holds one seat, playing or sitting out short of chips, and every seat
  // that plays holds a chosen opponent.
  void check_seating() {
    int chosen = 0, held = 0;
    for (int v : g.opp_selected) chosen += v != 0 ? 1 : 0;
    ASSERT_EQ(chosen + 1, g.players);
    for (int s = 0; s < 5; ++s) {
      int k = 0;
      while (k < 12 && std::strcmp(g.opp_names[k], g.profiles[s].name) != 0) ++k;
      if (g.seat_out[s] == 0) {
        ASSERT_LT(k, 12) << "a player with no name sits at seat " << s;
        ASSERT_NE(g.opp_selected[k], 0) << "seat " << s << " holds a player not chosen";
      }
      held += k < 12 && g.opp_selected[k] != 0 ? 1 : 0;
    }
    ASSERT_EQ(held, chosen) << "the players chosen are not those at the table";
  }

  // A raise put together on the stake panel: one or two stake buttons, sometimes cleared and
  // chosen again, then confirmed; an amount refused is topped up until it stands.
  void raise() {
    const int kValues[8] = {10, 20, 30, 40, 50, 100, 200, 500};
    click(stake(kValues[rng() % 8]));
    if (rng() % 3 == 0) click(stake(kValues[rng() % 8]));
    if (rng() % 6 == 0) {
      click(kClear);
      ASSERT_EQ(g.chosen_raise, 0);
      click(stake(kValues[rng() % 8]));
    }
    for (int tries = 0; tries < 6 && (g.table_phase == 10 || g.table_phase == 11); ++tries) {
      const int chosen = g.chosen_raise;
      click(kConfirm);
      if (g.table_phase == 10 || g.table_phase == 11) {
        ++refusals;
        ASSERT_TRUE(wrote("Min.Bet is")) << "a refused amount says why";
        ASSERT_LT(chosen, g.big_blind);
        click(stake(20));
      }
    }
    ASSERT_NE(g.table_phase, 10) << "the raise never stood";
    ASSERT_NE(g.table_phase, 11);
  }

  // The draw: the proposal, now and then changed, then the draw button.
  void draw() {
    if (rng() % 4 == 0) click(card_at(static_cast<int>(rng() % 5)));
    std::vector<SuitRank> kept;
    for (int i = 0; i < 5; ++i)
      if (std::find(g.discard_list, g.discard_list + g.discard_count, i) ==
          g.discard_list + g.discard_count)
        kept.push_back(g.human_cards[i]);
    int thrown = 0, held_before = 0;
    for (const SuitRank& c : g.card_slots) thrown += c.rank != -1;
    for (int s = 0; s < 5; ++s) held_before += g.folded[s] == 0 ? 5 : 0;
    const int discards = g.discard_count;
    click(kDrawButton);
    ASSERT_NE(g.table_phase, 2) << "the draw button did not draw";
    ++draws;
    for (const SuitRank& c : kept)
      ASSERT_NE(std::find(g.human_cards, g.human_cards + 5, c), g.human_cards + 5)
          << "a kept card was exchanged";
    int thrown_after = 0, exchanged = discards;
    for (const SuitRank& c : g.card_slots) thrown_after += c.rank != -1;
    for (int s = 0; s < 5; ++s)
      if (g.cards_taken[s] > 0) exchanged += g.cards_taken[s];
    ASSERT_EQ(thrown_after - thrown, exchanged) << "every exchanged card was thrown away";
    (void)held_before;
  }

  void human_turn() {
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 7) {
      click(kFold);
      ++folds;
    } else if (roll < 22) {
      click(kRaise);
      if (g.table_phase == 10 || g.table_phase == 11) {
        ++raises;
        raise();
      }
    } else {
      click(kCheckCall);
    }
  }
};

// The two tables together play kHands, the small one three quarters of them, each in shards
// of its own seeds so that no one test case runs long.
constexpr int kSmallShards = 10, kLargeShards = 4;

TEST_P(DrawPlaythrough, HandsPlayToTheEndThroughClicks) {
  const int shard = GetParam();
  const bool large = shard >= kSmallShards;
  const int screen_w = large ? 1280 : 800;
  const int part = large ? shard - kSmallShards : shard;
  launch(screen_w);
  ASSERT_EQ(g.game_id, GAME_DRAW);
  ASSERT_EQ(g.session_on, 1);
  ASSERT_EQ(g.layout_dy != 0, screen_w > 999);
  seed_random(screen_w * 3 + 1 + 7919 * part);
  rng.seed(screen_w + part);
  const int hands = large ? kHands / 4 / kLargeShards : (kHands - kHands / 4) / kSmallShards;
  for (int hand = 0; hand < hands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    ASSERT_NO_FATAL_FAILURE(check("deal"));
    const long long at_deal = table_cash(g);
    int clicks = 0;
    while (g.table_phase != 5) {
      ASSERT_LT(++clicks, 60) << "hand stuck in phase " << g.table_phase;
      if (hand % 20 == 3 && clicks == 2) {
        ASSERT_NO_FATAL_FAILURE(save_round_trip());
      }
      // At random moments, and once early on however few hands a shard plays.
      if (rng() % 30 == 0 || (hand == 2 && clicks == 1)) {
        ASSERT_NO_FATAL_FAILURE(restore_elsewhere(screen_w));
      }
      ASSERT_TRUE(g.table_phase == 0 || g.table_phase == 1 || g.table_phase == 2 ||
                  g.table_phase == 4)
          << "a click left phase " << g.table_phase;
      if (g.table_phase == 2)
        ASSERT_NO_FATAL_FAILURE(draw());
      else
        ASSERT_NO_FATAL_FAILURE(human_turn());
      ASSERT_NO_FATAL_FAILURE(check("click"));
      if (g.hand_over == 0) {
        ASSERT_EQ(table_cash(g), at_deal);
      }
    }
    ASSERT_EQ(g.hand_over, 1);
    ASSERT_EQ(table_cash(g), at_deal) << "the showdown kept every chip";
    int in = 0;
    for (int s = 0; s < DPOKER_SEATS; ++s) in += g.folded[s] == 0;
    showdowns += in > 1;
    if (hand % 50 == 7) {
      const std::vector<int> cash(g.cash, g.cash + 6);
      hg.form().paint();
      ASSERT_EQ(std::vector<int>(g.cash, g.cash + 6), cash) << "a repaint pays nothing";
    }
    if (rng() % 30 == 0) {
      ASSERT_NO_FATAL_FAILURE(restore_elsewhere(screen_w));
    }
    // From one hand to the next no chip comes or goes, unless the human went broke and a new
    // game begins; the players chosen are the players at the table.
    const long long between = table_cash(g);
    const bool new_game = g.cash[DPOKER_HUMAN] < 1;
    click(kNextHand);
    ASSERT_EQ(g.table_phase == 5, false) << "the next hand was not dealt";
    if (!new_game && g.hand_over == 0) {
      ASSERT_EQ(table_cash(g), between) << "chips came or went between hands";
    }
    ASSERT_NO_FATAL_FAILURE(check_seating());
    if (hand % 100 == 99) restart_game(g);
  }
  EXPECT_GT(showdowns, hands / 10);
  EXPECT_GT(draws, hands / 2);
  EXPECT_GT(saves, 0);
  EXPECT_GT(restored_elsewhere, 0);
  if (hands >= 100) {
    EXPECT_GT(raises, 0);
    EXPECT_GT(folds, 0);
    EXPECT_GT(refusals, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DrawPlaythrough, ::testing::Range(0, kSmallShards + kLargeShards),
                         [](const auto& info) {
                           const int i = info.param;
                           return i < kSmallShards ? "w800_" + std::to_string(i)
                                                   : "w1280_" + std::to_string(i - kSmallShards);
                         });

} // namespace
