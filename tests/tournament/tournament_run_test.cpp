// Whole tournaments of every kind played headless through the real Hold'em and Omaha table:
// started from the Tournaments menu, the human folding or pushing all in with clicks on the
// table, the other tables simulated after each hand, the blinds rising on the virtual clock,
// to a win or a bust back on the start screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../poker/holdem_engine_util.h"
#include "app/shell.h"
#include "frame_list.h"
#include "headless_fixture.h"
#include "poker/holdem/holdem.h"
#include "poker/holdem/holdem_seat.h"
#include "trn_table_click.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "table/services.h"
#include "tournament/tournament.h"
#include "sanitizer_scale.h"

namespace {

constexpr bool kSanitized = sanitized_build();

// Virtual seconds that pass between two hands, besides the table's own pauses: a level every
// few hands, so that a run reaches its end in a few hundred hands.
constexpr uint32_t kSecondsPerHand = kSanitized ? 150 : 40;
constexpr int kMaxHands = 2000;

enum class Style { Fold, AllIn, Mixed };

struct RunCase {
  int kind;
  Style style;
  int screen_w;
  int seed = 0;
};

// One tournament from the start screen to its end.
class TableRun {
public:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();
  std::mt19937 rng{7};
  int all_ins = 0; // pushes that put the human's whole stack in
  int regroups = 0;
  std::vector<DrawCall> drawn;

  // The computer seats' turns are watched as at the cash table: raises where the betting lets
  // them, and every street starting from a closed round.
  TableRun() {
    set_draw_log(&drawn);
    engine_test::watch_computer_turns();
  }
  ~TableRun() {
    holdem_watch_turns(nullptr);
    set_draw_log(nullptr);
  }

  // Runs after every click the run makes on the table.
  std::function<void()> after_click;

  void click(int x, int y) {
    trn_table_click(g, f, x, y);
    if (after_click) after_click();
  }

  // A named player with the sound on, as at home: the table plays its sounds and writes his
  // files (a guest's table writes none).
  bool as_player = false;

  void launch_holdem(int screen_w) {
    hg.platform().screen_w = screen_w;
    hg.platform().screen_h = screen_w > 1000 ? 1024 : 600;
    f.activate();
    if (as_player) {
      f.RadioButton1Click();
      set_player_name(g, "Frames");
    }
    f.mouse_down(100, 80); // Texas Hold'em on the start screen
    f.paint();
    g.game_speed = 200;
  }

  bool limit() const { return g.bet_structure == 1; }

  void fold() { click(limit() ? 300 : 250, limit() ? 320 : 365); }
  void call() { click(limit() ? 300 : 250, limit() ? 250 : 345); }
  // All in: the raise panel opens the amount entry, the bar's far end books the largest bet.
  // Under Limit the nearest thing is raising whenever the cap allows. A raise the table
  // refuses leaves the human to act: then a call.
  void push() {
    if (limit()) {
      click(350, 250);
    } else {
      click(300, 250);
      if (g.table_phase == 10 || g.table_phase == 11) {
        click(420, 205);
        all_ins += g.allin_info[9][0] != 0 || g.table_phase == 5;
      }
      if (g.table_phase == 10 || g.table_phase == 11) click(250, 345); // refused: call
    }
    if (g.table_phase != 5 && g.to_act[9] != 0 && g.folded[9] == 0) call();
  }

  void play_hand(Style style, bool push_this_hand) {
    int clicks = 0;
    while (g.table_phase != 5 && g.tournament_on == 1) {
      ASSERT_LT(++clicks, 120) << "the hand is stuck in phase " << g.table_phase << " street "
                               << g.poker_street << " to_act " << g.to_act[9] << " folded "
                               << g.folded[9] << " cash " << g.cash[9] << " bets "
                               << g.round_bets[9] << " allin " << g.allin_info[9][0];
      if (g.folded[9] != 0 || g.to_act[9] == 0) {
        call(); // nothing to do for the human: the click lets the table go on
        continue;
      }
      if (style == Style::Fold || (style == Style::Mixed && !push_this_hand))
        fold();
      else
        push();
      // The table's own check of its state after every step of the human's table.
      if (g.tournament_on == 1) {
        ASSERT_EQ(holdem_check_state(g), "");
      }
    }
  }

  long long chips_in_play() const {
    long long sum = 0;
    for (int e = 0; e < g.trn_tables * g.trn_seats; ++e) sum += g.trn_chips[e];
    return sum;
  }

  // What must hold after every hand of the human's table.
  void check_record(const char* when) {
    SCOPED_TRACE(when);
    std::set<std::string> names;
    int with_chips = 0;
    for (int e = 0; e < 108; ++e) {
      const bool in_play = e < g.trn_tables * g.trn_seats;
      if (!in_play || g.trn_chips[e] <= 0) {
        if (!in_play) {
          EXPECT_EQ(g.trn_chips[e], 0) << "entrant " << e << " beyond the tables";
        }
        continue;
      }
      ++with_chips;
      EXPECT_NE(g.trn_names[e], "  ") << "entrant " << e << " has chips but no name";
      EXPECT_TRUE(names.insert(g.trn_names[e]).second) << "twice: " << g.trn_names[e];
      EXPECT_EQ(g.trn_names[e], std::string(g.trn_name_buf[e]));
    }
    int counted = 0;
    for (int t = 0; t < g.trn_tables; ++t) counted += g.trn_table_players[t];
    EXPECT_EQ(counted, with_chips) << "the tables' counts add up to the players in";
  }

  // Table sizes once the balancing has run: within one of each other, tables without players
  // apart.
  void check_balance() {
    int lo = 1000, hi = 0;
    std::string counts = "tables " + std::to_string(g.trn_tables) + ": ";
    for (int t = 0; t < g.trn_tables; ++t) {
      const int n = g.trn_table_players[t];
      counts += std::to_string(n) + " ";
      if (n <= 0) continue;
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    if (hi > 0) {
      EXPECT_LE(hi - lo, 1) << "tables left unbalanced: " << counts;
    }
  }

  // Where the showdown named the hand of poker seat r (the canvas rectangle of its label).
  struct Rect {
    int x, y, w, h;
  };
  Rect hand_label(int r) const {
    const int column = holdem_seat_column(r);
    const bool large = g.layout_dy != 0, top = holdem_top_row(r);
    const int x = (column == 3 && large ? 55 : 54) + column * g.seat_step + (large ? 43 : 29);
    return {x, !large ? (top ? 154 : 374) : top ? 179 : 342 + g.layout_dy_low, 100, 15};
  }

  // A player who left the human's table after the showdown takes his hand's label with him:
  // every pixel of a label drawn there is covered by felt drawn after it.
  void check_departed_labels() {
    for (int r = 0; r < 9; ++r) {
      if (g.trn_transfer_marks[r] != 2) continue;
      const Rect label = hand_label(r);
      std::vector<char> covered(label.w * label.h, 1);
      bool drawn_here = false;
      for (const DrawCall& c : drawn) {
        if (c.kind != DrawCall::Copy) continue;
        const bool is_label = c.what.find("combin") != std::string::npos;
        const bool is_felt = c.what.find("fon.bmp") != std::string::npos;
        if (!is_label && !is_felt) continue;
        const int h = is_label ? std::max(c.h, label.h) : c.h;
        for (int y = std::max(c.y, label.y); y < std::min(c.y + h, label.y + label.h); ++y)
          for (int x = std::max(c.x, label.x); x < std::min(c.x + c.w, label.x + label.w); ++x)
            covered[(y - label.y) * label.w + x - label.x] = is_felt;
        drawn_here = drawn_here || (is_label && c.x == label.x && c.y == label.y);
      }
      if (!drawn_here) continue;
      ++departed_labels;
      EXPECT_EQ(std::count(covered.begin(), covered.end(), 0), 0)
          << "a hand label is left at seat " << r << ", which its player left";
    }
  }
  int departed_labels = 0;
  // The hand after which "New game" starts the tournament again in place of the next hand.
  int new_game_at = -1;

  void play(const RunCase& run);
};

void TableRun::play(const RunCase& run) {
  const TrnKindRow& row = trn_kinds[run.kind];
  SCOPED_TRACE(row.caption);
  rng.seed(run.kind * 31 + static_cast<int>(run.style) + run.seed * 1009);
  launch_holdem(run.screen_w);
  // Start-up seeds from the clock, which is the same in every headless run.
  seed_random(run.kind * 101 + static_cast<int>(run.style) * 7 + run.screen_w + run.seed * 7919);
  ASSERT_EQ(g.session_on, 1);
  ASSERT_TRUE(f.TournamentStart1->enabled);

  plat::MenuItem* item = f.MainMenu1->find(row.item);
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_EQ(g.tournament_on, 1);
  EXPECT_EQ(g.game_id, row.game_id);
  EXPECT_EQ(g.trn_kind, row.kind);
  EXPECT_EQ(g.trn_tables, row.tables);
  EXPECT_EQ(g.trn_seats, row.seats);
  EXPECT_FALSE(f.TournamentStart1->enabled);

  const bool shootout = row.kind == TRN_SHOOTOUT;
  int hands = 0, levels_seen = 0, transfers = 0;
  int tables = g.trn_tables;
  const int stake = trn_stake(g);
  long long chips = static_cast<long long>(stake) * row.entrants;
  EXPECT_EQ(chips_in_play(), chips);
  int64_t round_start = g.trn_clock_start;
  while (g.tournament_on == 1) {
    ASSERT_LT(hands, kMaxHands) << "the tournament does not end";
    SCOPED_TRACE("hand " + std::to_string(hands));
    ASSERT_NO_FATAL_FAILURE(play_hand(run.style, rng() % 3 == 0));
    if (g.tournament_on != 1) break;
    ++hands;
    ASSERT_EQ(g.table_phase, 5);
    check_record("after the hand");
    ASSERT_EQ(holdem_check_state(g), "") << "after the hand";
    ASSERT_EQ(engine_test::computer_turn_fault(), "");

    EXPECT_LE(g.trn_tables, tables) << "tables never grow in number";
    tables = g.trn_tables;
    if (!shootout) check_balance();
    const bool regrouped = g.trn_clock_start != round_start;
    regroups += regrouped;
    round_start = g.trn_clock_start;
    // Chips only change hands; a shootout round starts every qualifier from the stake.
    if (regrouped) chips = static_cast<long long>(stake) * g.trn_remaining;
    EXPECT_EQ(chips_in_play(), chips) << "chips made or lost";
    for (int s = 0; s < 9; ++s) transfers += g.trn_transfer_marks[s] != 0;
    check_departed_labels();
    EXPECT_TRUE(f.ShowTournamentLobby1->enabled) << "the lobby is offered between hands";
    if (hands % 17 == 1) {
      ASSERT_TRUE(f.shortcut("Ins"));
      EXPECT_TRUE(f.TournamentsPanel->visible());
      f.Button4->click();
    }
    const size_t boxes = hg.platform().boxes.size();
    drawn.clear();
    hg.platform().clock_ms += kSecondsPerHand * 1000;
    if (hands == new_game_at) {
      f.Newgame1Click();
      if (after_click) after_click();
      // Every entrant starts again from the stake.
      chips = static_cast<long long>(stake) * row.entrants;
      round_start = g.trn_clock_start;
    } else {
      click(300, 290); // next hand
    }
    for (size_t i = boxes; i < hg.platform().boxes.size(); ++i)
      levels_seen += hg.platform().boxes[i].caption == "New Level";
    if (g.tournament_on == 1 && g.table_phase != 5) {
      EXPECT_FALSE(f.ShowTournamentLobby1->enabled);
    }
  }
  EXPECT_EQ(g.start_screen_on, 1) << "back to the start screen";
  if (g.cash[9] > 0) {
    // The winner holds every chip of the tournament (of the final, in a shootout).
    const int human = g.trn_seats - 1;
    EXPECT_EQ(g.trn_chips[human], chips);
    EXPECT_EQ(chips_in_play(), chips);
  } else {
    ASSERT_FALSE(hg.platform().boxes.empty());
    EXPECT_EQ(hg.platform().boxes.back().caption, "Tournament over") << "the place is told";
  }
  // What the ending click still drew of the table is covered by the start screen again.
  int last_title = -1, last_table = -1;
  for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
    if (drawn[i].what.find("zstv4") != std::string::npos) last_title = i;
    if (drawn[i].what.find("kn11a") != std::string::npos) last_table = i;
  }
  EXPECT_GT(last_title, last_table) << "the start screen is drawn last";
  EXPECT_EQ(g.table_seats, 9);
  EXPECT_FALSE(f.ShowTournamentLobby1->enabled);
  EXPECT_GT(hands, 0);
  if (hands > 20) {
    EXPECT_GT(levels_seen, 0) << "the blinds rose";
  }
  // Pot Limit caps the bar's far end at the pot, Limit has no bar.
  if (run.style == Style::AllIn && row.structure == 3) {
    EXPECT_GT(all_ins, 0) << "the all-in end of the amount bar was reached";
  }
  ::testing::Test::RecordProperty("departed_labels", departed_labels);
  ::testing::Test::RecordProperty("hands", hands);
  ::testing::Test::RecordProperty("transfers", transfers);
}

class TableTournament : public ::testing::TestWithParam<RunCase> {};

TEST_P(TableTournament, PlaysToAWinOrABust) {
  TableRun run;
  run.play(GetParam());
}

// Heads-up rounds pushed all in are won about half the time: the runs get through won rounds
// and the regroups that seat the qualifiers for the next, at the human's real table.
TEST(TableTournamentRounds, HeadsUpShootoutRoundsAreWonAndRegrouped) {
  int k = 0;
  while (std::string(trn_kinds[k].item) != "S64_2") ++k;
  int regroups = 0, furthest = 0;
  const int runs = kSanitized ? 12 : 60;
  for (int seed = 1; seed <= runs && !::testing::Test::HasFailure(); ++seed) {
    TableRun run;
    run.play({k, Style::AllIn, 1280, seed});
    regroups += run.regroups;
    furthest = std::max(furthest, run.regroups);
  }
  EXPECT_GT(regroups, 0);
  if (!kSanitized) {
    EXPECT_GE(furthest, 2) << "a qualifier won the next round as well";
  }
}

bool trn_seats_fit_narrow(int k) {
  return trn_kinds[k].seats <= 8;
}

std::vector<RunCase> runs() {
  std::vector<RunCase> out;
  for (int k = 0; k < kTrnKinds; ++k) {
    out.push_back({k, Style::Mixed, 1280});
    // A narrow screen offers only the kinds whose tables seat eight or fewer.
    const int width = k % 3 != 0 || !trn_seats_fit_narrow(k) ? 1280 : 800;
    if (!kSanitized) out.push_back({k, k % 2 ? Style::Fold : Style::AllIn, width});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableTournament, ::testing::ValuesIn(runs()), [](const auto& info) {
  const RunCase& r = info.param;
  const char* style = r.style == Style::Fold ? "Fold" : r.style == Style::AllIn ? "AllIn" : "Mixed";
  return std::string(trn_kinds[r.kind].item) + "_" + style + "_" + std::to_string(r.screen_w);
});

// --- every frame and file of a few runs, listed ---------------------------------------------

// What a player sees, hears and waits for at one moment of a run, as one line: the canvas, the
// window, the controls beside the canvas, the menu items the tournament turns on and off, the
// clock, the sounds and the message boxes so far.
std::string frame_line(TableRun& run, const std::string& when) {
  TForm1& f = run.f;
  std::ostringstream w;
  w << when << ' ' << frame_hex(canvas_hash(f.canvas())) << ' ' << f.left() << ',' << f.top() << ','
    << f.width() << ',' << f.height();
  auto control = [&](const char* name, plat::Control* c) {
    if (c) w << ' ' << name << (c->visible() ? '+' : '-') << c->left() << ',' << c->top();
  };
  for (plat::TrackBar* t : {f.TrackBar1, f.TrackBar2}) {
    control("T", t);
    if (t) w << ':' << t->min() << '/' << t->position() << '/' << t->max();
  }
  for (int i = 1; i <= 4; ++i) control("S", f.Stak[i]);
  control("L", f.TournamentsPanel);
  for (plat::MenuItem* m : {f.TournamentStart1, f.ShowTournamentLobby1})
    if (m) w << (m->enabled ? " on" : " off");
  const plat::HeadlessPlatform& p = run.hg.platform();
  w << " clock " << p.clock_ms << " sounds " << p.sounds.size();
  if (!p.sounds.empty()) w << ' ' << p.sounds.back().file;
  w << " boxes " << p.boxes.size();
  if (!p.boxes.empty())
    w << ' ' << frame_hex(frame_fnv(p.boxes.back().text.data(), p.boxes.back().text.size()));
  return w.str();
}

int kind_of(const char* item) {
  int k = 0;
  while (k < kTrnKinds - 1 && std::string(trn_kinds[k].item) != item) ++k;
  return k;
}

// A few whole tournaments with every frame a player is shown (at each pause and after each
// click) and the files they leave hashed into a list: a change meant to move code without
// changing what a player sees must leave the list as it was. The list goes to
// build/snapshots/tournament_frames.txt; with KV_TOURNAMENT_FRAMES naming a list made before
// the change, the two are compared and the first line that differs is named:
//     KV_TOURNAMENT_FRAMES=/tmp/before.txt ./test_tournament --gtest_filter='TournamentFrames.*'
TEST(TournamentFrames, EveryFrameAndFileAsListed) {
  struct Drive {
    const char* item;
    Style style;
    int screen_w;
    int seed;
    int new_game_at;
  };
  // A shootout on a narrow screen, an Omaha shootout won at the large table, Limit pushed, a
  // heads-up shootout whose rounds are won and regrouped, and a folding run that starts again
  // with New game.
  const Drive drives[] = {{"S36_6", Style::Mixed, 800, 0, -1},
                          {"O81_9", Style::AllIn, 1280, 5, -1},
                          {"L108_12", Style::AllIn, 1280, 0, -1},
                          {"S64_2", Style::AllIn, 1280, 3, -1},
                          {"D96_8", Style::Fold, 800, 0, 4}};
  std::vector<std::string> lines;
  for (const Drive& d : drives) {
    const std::string tag = std::string(d.item) + '@' + std::to_string(d.screen_w) + ' ';
    TableRun run;
    run.new_game_at = d.new_game_at;
    int clicks = 0, pauses = 0;
    run.hg.platform().on_wait = [&](uint32_t ms) {
      lines.push_back(
          frame_line(run, tag + "pause " + std::to_string(pauses++) + ' ' + std::to_string(ms)));
    };
    run.after_click = [&] {
      lines.push_back(frame_line(run, tag + "click " + std::to_string(clicks++)));
    };
    run.as_player = true;
    run.play({kind_of(d.item), d.style, d.screen_w, d.seed});
    lines.push_back(frame_line(run, tag + "end"));
    // The cash table after the tournament, and the file leaving it writes.
    run.f.mouse_down(100, 80);
    run.f.paint();
    run.after_click();
    run.click(300, 290);
    exit_current_game(run.g);
    run.hg.platform().on_wait = nullptr;
    lines.push_back(frame_line(run, tag + "left"));
    list_files(run.hg, tag + "left", lines);
    if (::testing::Test::HasFailure()) return;
  }
  compare_frame_list(lines, "tournament_frames", "KV_TOURNAMENT_FRAMES");
}

} // namespace
