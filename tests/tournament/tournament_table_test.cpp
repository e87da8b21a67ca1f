// What the human's table shows of a tournament: the entrants on the nameplates, and the notes
// of players who moved, kept on view until the next deal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <QImage>

#include "headless_fixture.h"
#include "platform/canvas_impl.h"
#include "poker/holdem/holdem_seat.h"
#include "repaint_compare.h"
#include "repaint_truth.h"
#include "poker/holdem/holdem.h"
#include "poker/poker_eval.h"
#include "trn_table_click.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"
#include "tournament/tournament.h"
#include "tournament/tournament_table.h"
#include "tournament/trn_internal.h"

namespace {

class TournamentTable : public ::testing::Test {
protected:
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();
  std::vector<DrawCall> log;

  void SetUp() override {
    f.activate();
    f.mouse_down(100, 80); // Texas Hold'em on the start screen
    f.paint();
    f.MainMenu1->find("N81_9")->trigger();
    set_draw_log(&log);
  }
  void TearDown() override { set_draw_log(nullptr); }

  bool wrote(const std::string& text) const {
    for (const DrawCall& c : log)
      if (c.kind == DrawCall::Text && c.what == text) return true;
    return false;
  }
};

TEST_F(TournamentTable, NameplatesShowTheEntrants) {
  ASSERT_EQ(g.tournament_on, 1);
  for (int s = 0; s < 9; ++s) {
    const int e = trn_entrant_of_seat(g, s);
    if (e < 0) continue;
    log.clear();
    poker_draw_nameplate(g, s);
    EXPECT_TRUE(wrote(g.trn_name_buf[e])) << "seat " << s;
  }
}

TEST_F(TournamentTable, NotesOfArrivalsAndDeparturesAreRedrawn) {
  // Seat 3's player has left (the seat is out), seat 6's has arrived.
  g.seat_out[3] = 1;
  g.trn_transfer_marks[3] = 2;
  std::snprintf(g.trn_note_names[3], sizeof g.trn_note_names[3], "Zod");
  g.trn_transfer_marks[6] = 1;
  std::snprintf(g.trn_note_names[6], sizeof g.trn_note_names[6], "Mutant");
  g.table_phase = 5;
  poker_draw_status(g, 0);
  EXPECT_TRUE(wrote("                    Player Zod"));
  EXPECT_TRUE(wrote("        is transferring to other table"));
  EXPECT_TRUE(wrote("                    Player Mutant"));
  EXPECT_TRUE(wrote("      is transferring from other table"));
  for (const DrawCall& c : log)
    EXPECT_EQ(c.what.find("transfering"), std::string::npos) << "one wording: " << c.what;
}

TEST_F(TournamentTable, WinningTheLastHandEndsOnTheStartScreen) {
  // The other tables are out; every opponent here has staked all he has, or has nothing left;
  // the human holds four aces.
  for (int e = g.trn_seats; e < g.trn_tables * g.trn_seats; ++e) g.trn_chips[e] = 0;
  for (int s = 0; s < 9; ++s) {
    if (g.seat_out[s] != 0) continue;
    if (g.round_bets[s] > 0) {
      g.cash[s] = g.round_bets[s];
    } else {
      g.cash[s] = 0;
      g.folded[s] = 1;
      g.to_act[s] = 0;
    }
  }
  const SuitRank aces[2] = {{3, 12}, {2, 12}};
  for (int i = 0; i < 2; ++i) g.human_cards[i] = g.human_cards[11 + i] = aces[i];
  const SuitRank board[5] = {{0, 12}, {1, 12}, {3, 11}, {2, 5}, {1, 0}};
  for (int i = 0; i < 5; ++i) g.board_cards[i] = board[i];
  holdem_build_combos(g);
  ASSERT_EQ(g.to_act[9], 1);
  for (int c = 0; c < 20 && g.tournament_on == 1; ++c) trn_table_click(g, f, 250, 345); // call
  EXPECT_EQ(g.tournament_on, 0);
  EXPECT_EQ(g.start_screen_on, 1);
  EXPECT_GT(g.cash[9], 0) << "won, not bust";
  int banner = -1, title = -1, button = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].what.find("zstv4") != std::string::npos) title = i;
    if (log[i].what.find("kn11a") != std::string::npos) button = i;
    if (log[i].what.find("winnr") != std::string::npos) banner = i;
  }
  EXPECT_GE(banner, 0) << "the winner's banner was shown";
  EXPECT_GT(title, button) << "the start screen covers what the hand's end drew";
}

// A tournament at the real table, from the start screen, with the cash table set to another
// starting stack than the tournament's.
struct TableFromStart {
  HeadlessGame hg;
  GameState& g = hg.game();
  TForm1& f = hg.form();

  explicit TableFromStart(const char* item, int screen_width = 0) {
    if (screen_width != 0) {
      hg.platform().screen_w = screen_width;
      hg.platform().screen_h = screen_width >= 1000 ? 1024 : 720;
    }
    f.activate();
    f.mouse_down(100, 80);
    f.paint();
    g.initial_cash = 2000;
    f.MainMenu1->find(item)->trigger();
  }
  long long table_chips() const {
    long long sum = 0;
    for (int s = 0; s < 10; ++s) sum += g.seat_out[s] == 0 ? g.cash[s] : 0;
    return sum;
  }
  long long record_chips() const {
    long long sum = 0;
    for (int e = 0; e < kTrnMaxEntrants; ++e) sum += g.trn_chips[e];
    return sum;
  }
  // Folds (or lets the table go on) until the hand is over.
  void finish_hand() {
    for (int c = 0; c < 60 && g.table_phase != 5 && g.tournament_on == 1; ++c)
      trn_table_click(g, f, 250, g.folded[9] != 0 || g.to_act[9] == 0 ? 345 : 365);
    ASSERT_EQ(g.table_phase, 5);
  }
};

// The table writes the entrants' names at every bet and the info line at every repaint of a
// finished hand: written again, they look exactly as they did.
// Whether two pictures agree in rows y1 to y2 - 1.
bool same_rows(const QImage& a, const QImage& b, int y1, int y2) {
  for (int y = y1; y < y2; ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// On the large table and on a narrow screen's small one (only the names' rows are compared
// there), which offers tables of up to eight.
TEST(TournamentTableLook, NamesAndTheInfoLineLookTheSameWhenWrittenAgain) {
  for (const int screen_width : {1280, 960}) {
    SCOPED_TRACE(screen_width);
    TableFromStart t(screen_width > 1000 ? "N81_9" : "D96_8", screen_width);
    GameState& g = t.g;
    ASSERT_EQ(g.to_act[9], 1);
    const bool large = screen_width > 1000;
    ASSERT_EQ(g.layout_dx != 0, large);
    plat::CanvasImpl& canvas = t.f.canvas().impl();
    const QImage dealt = canvas.image.copy();
    for (int again = 0; again < 3; ++again)
      for (int s = 0; s < 10; ++s) poker_draw_nameplate(g, s);
    if (large) {
      EXPECT_TRUE(canvas.image == dealt) << "the names thickened";
    }
    EXPECT_TRUE(same_rows(canvas.image, dealt, 100, 121)) << "the top names thickened";
    EXPECT_TRUE(same_rows(canvas.image, dealt, 411 + g.layout_dy_low, 427 + g.layout_dy_low))
        << "the bottom names thickened";

    ASSERT_NO_FATAL_FAILURE(t.finish_hand());
    const QImage over = canvas.image.copy();
    for (int again = 0; again < 3; ++again) trn_hand_paid(g, trn_able_seats(g), false);
    EXPECT_TRUE(canvas.image == over) << "the info line thickened";
  }
}

// The window names the game the tournament plays, chosen at the Hold'em table; the first
// column's entrant names stand clear of the window's edge.
TEST(TournamentTableLook, AnOmahaTournamentNamesItsGameAndNamesStandInFromTheEdge) {
  TableFromStart t("O102_6", 1280);
  EXPECT_EQ(t.f.caption(), "Quorvel Omaha Poker");
  std::vector<DrawCall> log;
  set_draw_log(&log);
  t.f.paint();
  set_draw_log(nullptr);
  int names = 0;
  for (const DrawCall& c : log) {
    if (c.kind != DrawCall::Text || c.what.find_first_not_of(' ') == std::string::npos) continue;
    EXPECT_GE(c.x, 8) << c.what;
    ++names;
  }
  EXPECT_GT(names, 0);
}

// After a hand, a player leaves the human's table and another takes a seat there: each seat
// shows its note alone, on the table as the moves drew it and in a repaint alike.
TEST(TournamentTableLook, ASeatAPlayerMovedToOrFromShowsItsNoteAsARepaintDoes) {
  TableFromStart t("N81_9");
  GameState& g = t.g;
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  trn_vacate(g, g.trn_seats + 3);
  ASSERT_TRUE(trn_move_player(g, 0, 1));
  ASSERT_TRUE(trn_move_player(g, 2, 0));
  const QImage table = t.f.canvas().impl().image.copy().convertToFormat(QImage::Format_RGB32);
  const QImage repaint = full_repaint(t.hg);
  ASSERT_EQ(table.size(), repaint.size());
  int notes = 0;
  for (int s = 0; s < 9; ++s) {
    if (g.trn_transfer_marks[s] == 0) continue;
    ++notes;
    // The seat's place: its cards, name and plate.
    const int x1 = holdem_seat_column(s) * g.seat_step, x2 = x1 + 186;
    const int y1 = holdem_top_row(s) ? 0 : 391 + g.layout_dy_low;
    const int y2 = holdem_top_row(s) ? 146 : 539 + g.layout_dy_low;
    int differ = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) differ += table.pixel(x, y) != repaint.pixel(x, y);
    EXPECT_EQ(differ, 0) << "seat " << s << " (" << x1 << ", " << y1 << ")";
  }
  EXPECT_GT(notes, 0);
}

// While "WAIT COUPLE SECONDS !" shows, the players are where they sat and the info line is
// up: a repaint in the wait writes the same names and lines as the table shows.
TEST(TournamentTableLook, WhileThePlayersMoveARepaintWritesWhatTheTableShows) {
  TableFromStart t("N81_9");
  GameState& g = t.g;
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  RepaintTruth truth(t.hg);
  trn_vacate(g, g.trn_seats + 3);
  ASSERT_TRUE(trn_move_player(g, 0, 1));
  ASSERT_TRUE(trn_move_player(g, 2, 0));
  EXPECT_GT(truth.checks(), 0);
  // The message itself is the wait's own picture; the winnings' figures are the poker table's.
  auto tournament_text = [](const std::string& picture) {
    return picture.rfind("text", 0) == 0 && picture.find("WAIT COUPLE") == std::string::npos &&
           picture.rfind("text \"$", 0) != 0;
  };
  for (const RepaintDiff& d : truth.faults())
    EXPECT_FALSE(tournament_text(d.table_picture) || tournament_text(d.repaint_picture))
        << d.describe();
}

// A player leaves the human's table as the hand ends: while "WAIT COUPLE SECONDS !" shows, the
// hand's winnings (the winner's mark, its chips and the amount) are on the table already, as a
// repaint in the wait draws them, and the next-hand button has not cut them.
TEST(TournamentTableLook, WhilePlayersMoveAtTheHandsEndItsWinningsShow) {
  TableFromStart t("N81_9");
  GameState& g = t.g;
  // Every other table one short: the human's is the largest and gives up a player.
  for (int table = 1; table < g.trn_tables; ++table) trn_vacate(g, table * g.trn_seats);
  RepaintTruth truth(t.hg);
  std::vector<DrawCall> log;
  set_draw_log(&log);
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  set_draw_log(nullptr);
  bool waited = false;
  for (const DrawCall& c : log)
    waited |= c.kind == DrawCall::Text && c.what == "WAIT COUPLE SECONDS !";
  ASSERT_TRUE(waited) << "a player moved at the hand's end";
  auto winnings = [](const std::string& picture) {
    return picture.find("winner.bmp") != std::string::npos || picture.rfind("text \"$", 0) == 0;
  };
  for (const RepaintDiff& d : truth.faults())
    EXPECT_FALSE(d.at_pause && (winnings(d.table_picture) || winnings(d.repaint_picture)))
        << d.describe();
}

// The notes are wider than a seat's place: the winnings beside a note, and the info line under
// the lower row's, lie over it on the table as in a repaint.
TEST(TournamentTableLook, ANoteLeavesTheWinningsBesideItWhole) {
  TableFromStart t("N81_9");
  GameState& g = t.g;
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  // Seat 0 holds the only player who can leave; the human beside him won the hand.
  for (int e = 1; e < g.trn_seats - 1; ++e) {
    trn_vacate(g, e);
    g.seat_out[trn_poker_seat(g, e)] = 1;
    g.cash[trn_poker_seat(g, e)] = 0;
  }
  ASSERT_EQ(trn_poker_seat(g, 0), 0);
  g.pot_table[9].seat_won = 6805;
  t.f.paint();
  trn_vacate(g, g.trn_seats);
  ASSERT_TRUE(trn_move_player(g, 0, 1));
  ASSERT_EQ(g.trn_transfer_marks[0], 2);
  const QImage table = t.f.canvas().impl().image.copy().convertToFormat(QImage::Format_RGB32);
  const QImage repaint = full_repaint(t.hg);
  ASSERT_EQ(table.size(), repaint.size());
  int differ = 0;
  for (int y = 0; y < table.height(); ++y)
    for (int x = 0; x < table.width(); ++x) differ += table.pixel(x, y) != repaint.pixel(x, y);
  if (differ != 0) t.hg.snapshot("trn_note_beside_winnings");
  EXPECT_EQ(differ, 0) << "snapshot trn_note_beside_winnings";
}

// A shootout round closes while other tables still play: the time accelerator and the new
// round's message show for their pauses and are gone when the round is regrouped.
TEST(TournamentTableLook, TheNewRoundsMessagesLeaveNothingBehind) {
  TableFromStart t("S36_6");
  GameState& g = t.g;
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  RepaintTruth truth(t.hg);
  ASSERT_GT(trn_shootout_regroup(g), 1);
  truth.check("regrouped");
  EXPECT_GT(truth.checks(), 12) << "the messages' pauses";
  for (const RepaintDiff& d : truth.faults())
    if (!d.at_pause) ADD_FAILURE() << d.describe();
}

TEST(TournamentStart, EveryEntrantStartsFromTheTournamentsStake) {
  for (const char* item : {"D96_8", "N81_9"}) {
    SCOPED_TRACE(item);
    TableFromStart t(item);
    ASSERT_EQ(t.g.tournament_on, 1);
    const int stake = trn_stake(t.g);
    EXPECT_EQ(stake, std::string(item) == "D96_8" ? 8000 : 4000);
    const long long total = t.record_chips();
    EXPECT_EQ(total, static_cast<long long>(stake) * t.g.trn_entrants);
    EXPECT_EQ(t.table_chips(), static_cast<long long>(stake) * t.g.trn_seats);
    ASSERT_NO_FATAL_FAILURE(t.finish_hand());
    EXPECT_EQ(t.record_chips(), total) << "the first hand's copy of the table keeps every chip";
  }
}

TEST(TournamentStart, AShortStackPlaysItsChipsAndKeepsThemInTheRecord) {
  TableFromStart t("N81_9");
  GameState& g = t.g;
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  const long long total = t.record_chips();
  // Two opponents short of the big blind: one of them sits where a blind falls.
  const int short_seats[2] = {0, 1};
  for (int s : short_seats) {
    ASSERT_EQ(g.seat_out[s], 0);
    g.cash[9] += g.cash[s] - 25;
    g.cash[s] = 25;
  }
  trn_table_click(g, t.f, 300, 290); // next hand
  for (int s : short_seats) {
    EXPECT_EQ(g.seat_out[s], 0) << "seat " << s << " keeps its place";
    EXPECT_LE(g.round_bets[s], g.cash[s]) << "seat " << s << " bets only what it has";
  }
  ASSERT_NO_FATAL_FAILURE(t.finish_hand());
  EXPECT_EQ(t.record_chips(), total) << "no chips leave with a short stack";
  for (int s : short_seats) {
    const int e = trn_entrant_of_seat(g, s);
    EXPECT_EQ(g.trn_chips[e], g.seat_out[s] == 0 ? g.cash[s] : 0) << "seat " << s;
  }
}

} // namespace
