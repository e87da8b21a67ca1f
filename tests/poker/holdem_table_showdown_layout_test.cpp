// The showdown as a player reads it: every seat's hole cards, best five, name and the winner's
// winnings stand apart, and the dealer button lies on no card, at both table sizes, in Hold'em
// and Omaha, with few seats and many. Each table is also written out for a look by eye.
#include <cstdint>
#include <map>
#include <set>

#include "holdem_table_util.h"
#include "poker/holdem/holdem_seat.h"

using namespace holdemtest;

namespace {

struct ShowdownTable {
  int screen_w, game_id, seats;
  const char* tournament = nullptr; // the menu item of a tournament played instead
};

void PrintTo(const ShowdownTable& t, std::ostream* os) {
  *os << (t.tournament              ? t.tournament
          : t.game_id == GAME_OMAHA ? "Omaha"
                                    : "Hold'em")
      << ", " << t.seats << " seats, screen " << t.screen_w;
}

struct CardBox {
  int x1, y1, x2, y2;
  bool meets(const CardBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

struct LaidCard {
  std::string file;
  CardBox box;
};

class HoldemShowdownLayout : public HoldemTable,
                             public ::testing::WithParamInterface<ShowdownTable> {
protected:
  void SetUp() override {
    HoldemTable::SetUp();
    const ShowdownTable l = GetParam();
    // A tournament is chosen from the menu of a cash table.
    open_from_start(l.tournament ? GAME_HOLDEM : l.game_id, l.screen_w);
    if (l.tournament) {
      g.initial_cash = 2000;
      hg.form().MainMenu1->find(l.tournament)->trigger();
      ASSERT_EQ(g.tournament_on, 1);
      ASSERT_EQ(g.game_id, l.game_id);
      hg.form().paint();
      return;
    }
    g.table_seats = l.seats;
    g.table_request = 0;
    for (int& out : g.seat_out) out = 1;
    g.session_on = 0;
    holdem_new_session(g);
    hg.form().paint();
  }
  // Every seat calls 400 to the river; the cards as dealt.
  void play_to_the_showdown() {
    for (int s = 0; s < 10; ++s) {
      if (g.seat_out[s] != 0) continue;
      g.folded[s] = 0;
      g.last_action[s] = 5;
      g.to_act[s] = 0;
      g.round_bets[s] = g.prev_bets[s] = 400;
    }
    g.poker_street = 3;
    g.table_phase = 4;
    g.hand_over = 0;
    g.pot = 0;
    for (int b : g.round_bets) g.pot += b;
    river_from = log.size();
    hg.form().paint();
    showdown_from = log.size();
    poker_end_round(g);
    ASSERT_EQ(g.table_phase, 5);
  }
  size_t river_from = 0, showdown_from = 0; // the river's repaint, then the showdown
  std::string face(const SuitRank& c) const { return picture_file(g, c.suit * 13 + c.rank, 0); }
  CardBox box_of(const DrawCall& c) {
    int w = c.w, h = c.h;
    if (c.kind == DrawCall::Picture) hg.form().canvas().picture_size(c.what, w, h);
    return {c.x, c.y, c.x + w, c.y + h};
  }
  // The cards laid from log entry `from` to `to`, the last one at each place.
  std::vector<LaidCard> cards_from(size_t from, size_t to = SIZE_MAX) {
    std::map<std::pair<int, int>, LaidCard> at;
    for (size_t i = from; i < std::min(to, log.size()); ++i) {
      const DrawCall& c = log[i];
      if (c.kind == DrawCall::Text || c.what.rfind("card", 0) != 0) continue;
      at[{c.x, c.y}] = {c.what, box_of(c)};
    }
    std::vector<LaidCard> out;
    for (auto& [place, laid] : at) out.push_back(laid);
    return out;
  }
  // The seat's column and row: the cards whose left edge lies in it, by their top row.
  std::map<int, std::vector<LaidCard>> seat_rows(const std::vector<LaidCard>& cards, int s) {
    const int x0 = holdem_seat_column(s) * g.seat_step;
    const bool top = holdem_top_row(s);
    std::map<int, std::vector<LaidCard>> rows;
    for (const LaidCard& c : cards) {
      const bool in_row = top ? c.box.y1 < 130 : c.box.y1 > 400 + g.layout_dy_low;
      if (in_row && c.box.x1 >= x0 - 10 && c.box.x1 < x0 + g.seat_step - 10)
        rows[c.box.y1].push_back(c);
    }
    for (auto& [y, row] : rows)
      std::sort(row.begin(), row.end(),
                [](const LaidCard& a, const LaidCard& b) { return a.box.x1 < b.box.x1; });
    return rows;
  }
  static std::vector<std::string> files(const std::vector<LaidCard>& row) {
    std::vector<std::string> out;
    for (const LaidCard& c : row) out.push_back(c.file);
    return out;
  }
};

TEST_P(HoldemShowdownLayout, EachSeatsCardsNameButtonAndWinningsStandApart) {
  const ShowdownTable l = GetParam();
  int seated = 0;
  for (int out : g.seat_out) seated += out == 0 ? 1 : 0;
  ASSERT_EQ(seated, l.seats);
  const std::string name = l.tournament
                               ? std::string("tournament_") + l.tournament
                               : std::string(l.game_id == GAME_OMAHA ? "omaha" : "holdem") + "_" +
                                     std::to_string(l.screen_w > 1000 ? 1000 : 800) + "_" +
                                     std::to_string(l.seats);
  ASSERT_NO_FATAL_FAILURE(play_to_the_showdown());
  hg.snapshot("showdown_" + name);
  const std::vector<LaidCard> cards = cards_from(showdown_from);
  plat::Canvas& canvas = hg.form().canvas();

  for (int s = 0; s < 10; ++s) {
    if (g.seat_out[s] != 0) continue;
    SCOPED_TRACE(testing::Message() << "seat " << s);
    std::vector<std::string> hole, best;
    for (int i = 0; i < (l.game_id == GAME_OMAHA ? 4 : 2); ++i)
      hole.push_back(face(s == 9 ? g.human_cards[11 + i] : g.pocket_cards[s][i]));
    for (int i = 0; i < 5; ++i)
      best.push_back(face(s == 9 ? g.human_cards[i] : g.seat_cards[s][i]));
    // The hole cards in one row, the best five in another, neither reaching into the other.
    const auto rows = seat_rows(cards, s);
    bool hole_row = false, best_row = false;
    for (const auto& [y, row] : rows) {
      hole_row = hole_row || files(row) == hole;
      best_row = best_row || files(row) == best;
      for (const auto& [y2, other] : rows) {
        if (y2 == y) continue;
        for (const LaidCard& a : row)
          for (const LaidCard& b : other)
            EXPECT_FALSE(a.box.meets(b.box))
                << a.file << " at row " << y << " over " << b.file << " at row " << y2;
      }
    }
    EXPECT_TRUE(hole_row) << "the hole cards in a row of their own";
    EXPECT_TRUE(best_row) << "the best five in a row of their own";
  }

  // No card lies under or over a seat's name: a cash table's name pictures, a tournament's
  // written names.
  std::map<std::pair<int, int>, CardBox> names;
  for (const DrawCall& c : log) {
    if (c.what.find("names1.bmp") != std::string::npos) names[{c.x, c.y}] = box_of(c);
    if (c.kind == DrawCall::Text && (c.y == 106 || c.y == 411 + g.layout_dy_low)) {
      canvas.set_font_face(c.face);
      canvas.set_font_points(c.points);
      names[{c.x, c.y}] = {c.x, c.y, c.x + canvas.text_width(c.what), c.y + 15};
    }
  }
  EXPECT_FALSE(names.empty());
  for (const auto& [at, name] : names)
    for (const LaidCard& card : cards)
      EXPECT_FALSE(card.box.meets(name))
          << "the name at " << at.first << "," << at.second << " meets " << card.file;
  // The human's name shows again once his hand is over, clear of his cards.
  const char* own = std::strlen(g.seat_name) >= 7 ? g.seat_name : g.player_name;
  bool named = false;
  for (size_t i = showdown_from; i < log.size(); ++i) {
    const DrawCall& c = log[i];
    if (c.kind != DrawCall::Text || c.what != own) continue;
    named = true;
    const CardBox name{c.x, c.y, c.x + 60, c.y + 15};
    for (const LaidCard& card : cards)
      EXPECT_FALSE(card.box.meets(name)) << "his name under " << card.file;
  }
  EXPECT_TRUE(named) << "the human's name";

  // The dealer button lies on no card, on the river as at the showdown.
  auto button_in = [&](size_t from, size_t to) {
    CardBox b{0, 0, 0, 0};
    for (size_t i = from; i < to; ++i)
      if (log[i].what == "f_hand2.bmp") b = box_of(log[i]);
    return b;
  };
  const CardBox river_button = button_in(river_from, showdown_from);
  const CardBox button = button_in(showdown_from, log.size());
  ASSERT_GT(river_button.x2, 0);
  ASSERT_GT(button.x2, 0);
  for (const LaidCard& card : cards_from(river_from, showdown_from))
    EXPECT_FALSE(card.box.meets(river_button)) << "on the river, button on " << card.file;
  for (const LaidCard& card : cards)
    EXPECT_FALSE(card.box.meets(button)) << "button on " << card.file;

  // A winner's winnings stand on its own action cell in letters at least 11 pixels high.
  int winners = 0;
  for (int s = 0; s < 10; ++s) {
    const int won = g.pot_table[s].seat_won;
    if (won <= 0) continue;
    ++winners;
    SCOPED_TRACE(testing::Message() << "winner " << s << " $" << won);
    EXPECT_TRUE(wrote("$" + std::to_string(won)));
    const int cx = holdem_seat_column(s) * g.seat_step + (s == 9 ? 1 : 2);
    const int cy = (holdem_top_row(s) ? 127 : 391 + g.layout_dy_low);
    std::set<int> lit;
    for (int y = cy; y < cy + 18; ++y)
      for (int x = cx; x < cx + 94; ++x) {
        const plat::Color p = canvas.pixel(x, y);
        if (p.r > 200 && p.g > 200 && p.b < 120) lit.insert(y);
      }
    EXPECT_GE(lit.size(), 11u) << "rows of the figure on the cell";
  }
  EXPECT_GT(winners, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HoldemShowdownLayout,
    ::testing::Values(ShowdownTable{800, GAME_HOLDEM, 2}, ShowdownTable{800, GAME_HOLDEM, 6},
                      ShowdownTable{800, GAME_HOLDEM, 8}, ShowdownTable{800, GAME_OMAHA, 8},
                      ShowdownTable{1280, GAME_HOLDEM, 2}, ShowdownTable{1280, GAME_HOLDEM, 6},
                      ShowdownTable{1280, GAME_HOLDEM, 10}, ShowdownTable{1280, GAME_OMAHA, 6},
                      ShowdownTable{1280, GAME_OMAHA, 10},
                      ShowdownTable{1280, GAME_HOLDEM, 9, "N81_9"},
                      ShowdownTable{1280, GAME_OMAHA, 6, "O102_6"}),
    [](const testing::TestParamInfo<ShowdownTable>& info) {
      const ShowdownTable& l = info.param;
      return std::string(l.tournament ? "Tournament" : "") +
             (l.game_id == GAME_OMAHA ? "Omaha" : "Holdem") +
             (l.tournament        ? ""
              : l.screen_w > 1000 ? "Large"
                                  : "Small") +
             std::to_string(l.seats);
    });

} // namespace
