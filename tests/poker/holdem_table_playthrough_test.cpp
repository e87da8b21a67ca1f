// Whole Hold'em and Omaha sessions through the window's own clicks: chosen on the start screen,
// played by a small bot on the small and the large table, with saves written mid-hand that
// must read back to the same file; and damaged copies of a real save.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/shell.h"
#include "holdem_engine_util.h"
#include "holdem_table_util.h"
#include "poker/poker_limits.h"
#include "sanitizer_scale.h"
#include "poker/holdem/holdem_bet_panel.h"
#include "table/draw.h"
#include "table/saves.h"

using namespace holdemtest;

namespace {

constexpr int kHands = sanitizer_scaled(150, 15);
constexpr int kMutations = sanitizer_scaled(3000, 300);

struct TableRun {
  int game_id, screen_w;
};

class HoldemPlaythrough : public HoldemTable, public ::testing::WithParamInterface<TableRun> {
protected:
  std::mt19937 rng{4242};

  void launch(int game_id) {
    hg.form().activate();
    g.game_speed = 0;
    hg.form().mouse_down(100, game_id == GAME_HOLDEM ? 80 : 190);
    hg.form().paint();
  }

  std::string save_text(const std::string& name) {
    EXPECT_TRUE(holdem_write_save(g, name).ok);
    return read_file(name);
  }

  void SetUp() override {
    HoldemTable::SetUp();
    engine_test::watch_computer_turns();
  }
  void TearDown() override {
    holdem_watch_turns(nullptr);
    HoldemTable::TearDown();
  }

  // The save of this moment, read into a fresh program, saves the same file: whatever play
  // reaches, the reader takes back.
  void read_back() {
    // Fresh files each time: rewriting one in place waits for the disk on some file systems.
    std::remove("step.mmr");
    std::remove("fresh.mmr");
    const std::string a = save_text("step.mmr");
    auto fresh = std::make_unique<GameState>();
    fresh->layout_dx = g.layout_dx;
    const SaveResult r = holdem_read_save(*fresh, "step.mmr");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(holdem_write_save(*fresh, "fresh.mmr").ok);
    ASSERT_EQ(read_file("fresh.mmr"), a);
  }

  // After every step: the game's own check of its state, cards and stacks sound, the
  // computers' raises within the betting, the human asked only where he has something to
  // decide, and the state saved and read back.
  void check_table(const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(holdem_check_state(g), "");
    ASSERT_NO_FATAL_FAILURE(read_back());
    ASSERT_EQ(engine_test::card_check(g), "");
    ASSERT_EQ(engine_test::stack_check(g), "");
    ASSERT_EQ(engine_test::computer_turn_fault(), "");
    ASSERT_EQ(engine_test::human_turn_fault(g), "");
  }

  // OK in the raise entry books the amount the box shows, by the structure's rules: at least
  // the last full raise unless all in, the last full raise after it where it is one.
  void confirm() {
    const int top = engine_test::top_bet(g), least = holdem_min_raise(g);
    const int shown = poker_amount_box_value(g);
    const int bet = g.round_bets[9], street = g.poker_street;
    click(285, 345);
    if (g.hand_over != 0 || g.round_bets[9] == bet) return;
    EXPECT_TRUE(g.round_bets[9] - top == shown || g.round_bets[9] == g.cash[9])
        << "the box showed " << shown << ", OK raised " << g.round_bets[9] - top;
    // Later raises by the computers, or the next street, move the last full raise on.
    if (g.last_raiser == 9 && g.poker_street == street) {
      EXPECT_EQ(engine_test::raise_fault(g, 9, top, least), "");
    }
  }

  // The opponent (0 to 11) at computer seat s, playing or sitting out short of chips, -1 for an
  // empty chair.
  int opponent_at(int s) const {
    for (int k = 0; k < 12; ++k)
      if (std::strcmp(g.profiles[s].name, g.opp_names[k]) == 0 &&
          (g.seat_out[s] == 0 || g.opp_selected[k] != 0))
        return k;
    return -1;
  }

  // Who sits at the table and with what: the opponent at each computer seat, the human at 9.
  struct Seats {
    int who[10];
    int cash[10];
  };
  Seats seats() const {
    Seats v{};
    for (int s = 0; s < 10; ++s) {
      v.who[s] = s == 9 ? 99 : opponent_at(s);
      v.cash[s] = v.who[s] >= 0 ? g.cash[s] : 0;
    }
    return v;
  }

  // The table seats exactly the players chosen, each once and each with a name; a choice made
  // during the hand waits for the next.
  void check_seating() {
    int chosen = 0;
    for (int v : g.opp_selected) chosen += v != 0 ? 1 : 0;
    ASSERT_EQ(chosen + 1, g.players) << "the count of players differs from those chosen";
    if (g.seating_changed != 0) return;
    int at_table = 0;
    bool seen[12] = {};
    for (int s = 0; s < 9; ++s) {
      const int k = opponent_at(s);
      if (g.seat_out[s] == 0) {
        ASSERT_GE(k, 0) << "a player with no name sits at seat " << s;
      }
      if (k < 0) continue;
      ASSERT_NE(g.opp_selected[k], 0) << "seat " << s << " holds a player not chosen";
      ASSERT_FALSE(seen[k]) << "opponent " << k << " sits twice";
      seen[k] = true;
      ++at_table;
    }
    ASSERT_EQ(at_table + 1, g.players) << "seated players differ from those chosen";
  }

  // From one hand to the next no seat gains or loses a chip: a player who stays keeps his
  // stack, one who leaves takes it with him and one who joins brings the starting cash, and
  // only where the player chose it. A new game gives everybody the starting cash.
  void check_between_hands(const Seats& before, bool roster_pending, bool new_game) {
    // A hand the deal's first betting already ended has paid its pot: its stacks are checked
    // by the hand's own total.
    if (g.hand_over != 0) return;
    const Seats after = seats();
    for (int s = 0; s < 10; ++s) {
      if (after.who[s] < 0) continue;
      if (new_game) {
        ASSERT_EQ(after.cash[s], g.initial_cash) << "seat " << s << " after a new game";
      } else if (after.who[s] == before.who[s]) {
        ASSERT_EQ(after.cash[s], before.cash[s]) << "seat " << s << " changed its stack";
      } else {
        ASSERT_TRUE(roster_pending) << "opponent " << after.who[s] << " sat down unasked";
        ASSERT_EQ(after.cash[s], g.initial_cash) << "a new opponent's stack";
      }
    }
  }

  // Now and then the player-count column asks for fewer players, as the buttons are drawn.
  void choose_fewer_players() {
    const int n = std::max(2, g.players_in - 1 - static_cast<int>(rng() % 3));
    if (n >= g.players_in || n >= g.players) return;
    const int k = 10 - n;
    if (g.layout_dy != 0)
      hg.form().mouse_down(960, 160 + 35 * k + 16);
    else
      hg.form().mouse_down(760, 20 + 35 * k + 16);
    ASSERT_EQ(g.players, n) << "the button chose " << g.players << " players";
  }

  // The human's turn: mostly check or call, sometimes fold, sometimes a raise through the
  // amount entry's buttons or the bet slider.
  void human_turn() {
    const bool limit = g.bet_structure == 1;
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 10) {
      click(limit ? 300 : 250, limit ? 320 : 365);
    } else if (roll < 25 && !limit) {
      click(300, 250); // the raise panel
      if (g.table_phase == 10 || g.table_phase == 11) {
        if (roll < 16)
          click(250, 300); // a step of 500
        else if (roll < 18)
          click(roll % 2 ? 395 : 175, 205); // Pot, or 4x
        else
          hg.form().TrackBar1->user_set_position(hg.form().TrackBar1->min() +
                                                 static_cast<int>(rng() % 400));
        if (g.table_phase == 10 || g.table_phase == 11) confirm();
        if (g.table_phase == 10 || g.table_phase == 11) click(250, 345); // refused: call
      }
    } else {
      click(limit ? 300 : 250, limit ? 250 : 345);
    }
  }
};

TEST_P(HoldemPlaythrough, SessionsPlayToTheEndThroughClicks) {
  const TableRun run = GetParam();
  hg.platform().screen_w = run.screen_w;
  hg.platform().screen_h = run.screen_w > 1000 ? 1024 : 600;
  seed_random(run.game_id * 7 + run.screen_w);
  rng.seed(run.game_id * 13 + run.screen_w);
  launch(run.game_id);
  ASSERT_EQ(g.game_id, run.game_id);
  ASSERT_EQ(g.session_on, 1);
  ASSERT_EQ(g.layout_dy != 0, run.screen_w > 999);
  int hands = 0, showdowns = 0, saves = 0, raised = 0, folded = 0;
  const int save_hand = static_cast<int>(rng() % 10);
  int save_click = 2;
  while (hands < kHands) {
    SCOPED_TRACE("hand " + std::to_string(hands));
    ASSERT_NO_FATAL_FAILURE(check_table("deal"));
    const long long at_deal = table_chips(g);
    int clicks = 0;
    while (g.table_phase != 5) {
      ASSERT_LT(++clicks, 80) << "hand stuck in phase " << g.table_phase;
      if ((hands % 10 == save_hand || saves == 0) && clicks == save_click && g.hand_over == 0) {
        const std::string a = save_text("mid.mmr");
        // Restored into a fresh program, the game is the one saved, down to what the table
        // shows and what the betting allows.
        auto fresh = std::make_unique<GameState>();
        fresh->layout_dx = g.layout_dx;
        ASSERT_TRUE(holdem_read_save(*fresh, "mid.mmr").ok);
        EXPECT_TRUE(holdem_write_save(*fresh, "fresh.mmr").ok);
        EXPECT_EQ(read_file("fresh.mmr"), a);
        EXPECT_EQ(fresh->street_base_bet, g.street_base_bet);
        EXPECT_EQ(fresh->pot_chips_shown, g.pot_chips_shown);
        EXPECT_EQ(fresh->last_full_raise, g.last_full_raise);
        EXPECT_EQ(holdem_max_bet(*fresh), holdem_max_bet(g));
        ASSERT_TRUE(holdem_read_save(g, "mid.mmr").ok);
        EXPECT_EQ(save_text("again.mmr"), a) << "a save read back re-saves the same";
        ++saves;
        save_click = 1 + static_cast<int>(rng() % 4);
      }
      human_turn();
      raised += g.hand_over == 0 && g.last_action[9] >= 10 && g.bets_this_round[9] > 0 ? 1 : 0;
      folded += g.folded[9] != 0 && g.allin_info[9][0] == 0 ? 1 : 0;
      ASSERT_NO_FATAL_FAILURE(check_table("click"));
      if (g.hand_over == 0) {
        ASSERT_EQ(table_chips(g), at_deal);
      }
    }
    ASSERT_EQ(table_chips(g), at_deal) << "the showdown kept every chip";
    int winners = 0;
    for (int s = 0; s < 10; ++s) winners += g.pot_table[s].seat_won > 0 ? 1 : 0;
    showdowns += winners > 0 ? 1 : 0;
    if (hands % 25 == 7) hg.form().paint(); // a repaint of the finished hand pays nothing
    ASSERT_EQ(table_chips(g), at_deal);
    ++hands;
    if (hands % 9 == 4) {
      ASSERT_NO_FATAL_FAILURE(choose_fewer_players());
    }
    ASSERT_NO_FATAL_FAILURE(check_seating());
    const Seats before = seats();
    const bool pending = g.seating_changed != 0;
    // The next hand starts a new game when the human is broke or no chosen opponent can pay
    // the big blind.
    int able = 0;
    for (int s = 0; s < 9; ++s)
      able += g.seat_out[s] == 0 && g.cash[s] >= g.big_blind && before.who[s] >= 0 &&
                      g.opp_selected[before.who[s]] != 0
                  ? 1
                  : 0;
    const bool new_game = g.cash[9] < 1 || able == 0;
    click(300, 290); // next hand
    ASSERT_NO_FATAL_FAILURE(check_seating());
    ASSERT_NO_FATAL_FAILURE(check_between_hands(before, pending, new_game));
    if (hands % 40 == 39) {
      restart_game(g);
      ASSERT_NO_FATAL_FAILURE(check_seating());
    }
  }
  EXPECT_GT(showdowns, kHands / 2);
  EXPECT_GT(saves, 0);
  // The short runs under the sanitizers may see no raise or fold of the human.
  if (kHands >= 100) {
    EXPECT_GT(raised, 0) << "the human's raises were booked";
    EXPECT_GT(folded, 0);
  }
}

using HoldemLaunch = HoldemPlaythrough;

// Turning the automatic save down gives one fresh hand at a fresh table: the repaint that
// follows the launch deals nothing more.
TEST_F(HoldemLaunch, DecliningTheSavedGameDealsOneFreshHand) {
  std::ofstream(hg.work_dir() + "/" + autosave_name(GAME_HOLDEM, "Tester")) << "1 2 ";
  hg.platform().answers.push_back(plat::MsgResult::Cancel);
  hg.form().activate();
  std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
  g.game_speed = 0;
  hg.form().mouse_down(100, 80);
  hg.form().paint();
  ASSERT_EQ(g.game_id, GAME_HOLDEM);
  ASSERT_EQ(hg.platform().boxes.size(), 1u) << "the automatic save was offered";
  const SuitRank first[2] = {g.human_cards[11], g.human_cards[12]};
  hg.form().paint();
  hg.form().paint();
  EXPECT_EQ(g.hand_over, 0);
  EXPECT_EQ(g.table_request, 0);
  EXPECT_TRUE(first[0] == g.human_cards[11] && first[1] == g.human_cards[12])
      << "the repaint dealt another hand";
  long long chips_on_table = 0;
  for (int s = 0; s < 10; ++s)
    if (g.seat_out[s] == 0) chips_on_table += g.cash[s] - g.initial_cash;
  EXPECT_EQ(chips_on_table, 0) << "every seat starts from the table's cash";
}

// The launch that turns the automatic save down: the faces drawn in the lower row on the way
// (the human's two cards of one hand), and the table it leaves.
class HoldemDeclined : public HoldemPlaythrough {
protected:
  static constexpr const char* kBack = "card_shr.bmp";
  std::set<std::string> launch_declining() {
    std::ofstream(hg.work_dir() + "/" + autosave_name(GAME_HOLDEM, "Tester")) << "1 2 ";
    hg.platform().answers.push_back(plat::MsgResult::Cancel);
    hg.form().activate();
    std::snprintf(g.player_name, sizeof g.player_name, "%s", "Tester");
    g.game_speed = 0;
    log.clear();
    hg.form().mouse_down(100, 80);
    hg.form().paint();
    std::set<std::string> faces;
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Picture && c.what.rfind("card", 0) == 0 && c.what != kBack &&
          c.y > 400)
        faces.insert(c.what);
    return faces;
  }
  void expect_fresh_table() {
    ASSERT_EQ(g.game_id, GAME_HOLDEM);
    EXPECT_EQ(hg.platform().boxes.size(), 1u) << "the automatic save was offered";
    EXPECT_EQ(g.hand_over, 0);
    EXPECT_EQ(g.tournament_on, 0);
    EXPECT_EQ(g.folded[9], 0) << "the human plays the hand";
    for (int s = 0; s < 10; ++s) {
      if (g.seat_out[s] == 0) {
        EXPECT_EQ(g.cash[s], g.initial_cash) << "seat " << s;
      }
    }
  }
};

TEST_F(HoldemDeclined, DecliningDealsOneHandAndNoOther) {
  const std::set<std::string> faces = launch_declining();
  expect_fresh_table();
  EXPECT_EQ(faces.size(), 2u) << "the human's cards of one hand";
}

// After a tournament the player lost, the table he comes back to holds that tournament's
// stacks; declining the saved cash game clears them for a fresh table.
TEST_F(HoldemDeclined, DecliningAfterATournamentBustStartsAFreshTable) {
  g.game_id = GAME_HOLDEM;
  g.tournament_on = 0;
  g.table_seats = 9;
  for (int s = 0; s < 9; ++s) {
    g.seat_out[s] = s % 3 == 0 ? 1 : 0;
    g.cash[s] = g.seat_out[s] == 0 ? 7000 + 1000 * s : 0;
  }
  g.cash[9] = 0;
  g.big_blind = 400;
  const std::set<std::string> faces = launch_declining();
  expect_fresh_table();
  EXPECT_EQ(faces.size(), 2u) << "the human's cards of one hand";
}

INSTANTIATE_TEST_SUITE_P(Table, HoldemPlaythrough,
                         ::testing::Values(TableRun{GAME_HOLDEM, 800}, TableRun{GAME_HOLDEM, 1280},
                                           TableRun{GAME_OMAHA, 800}, TableRun{GAME_OMAHA, 1280}),
                         [](const auto& info) {
                           return std::string(info.param.game_id == GAME_HOLDEM ? "Holdem"
                                                                                : "Omaha") +
                                  std::to_string(info.param.screen_w);
                         });

} // namespace
