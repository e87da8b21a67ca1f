// The "GAME OPTIONS" page of the Hold'em and Omaha table: stakes, the raise cap, the number
// of players, the starting cash and the twelve named opponents. The page is painted over the
// table and its buttons are fixed rectangles.
#include <algorithm>
#include <cstring>

#include "table/form.h"
#include "platform/platform.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/poker_options.h"
#include "table/draw.h"
#include "table/services.h"

using namespace holdem;

namespace {

int table_limit() {
  return plat::platform().screen_width() >= 1000 ? 10 : 8;
}

bool wide_screen() {
  return holdem_wide_screen();
}

void fill_choices(GameState& game) {
  static const int kMin[4][4] = {
      {20, 30, 40, 60}, {20, 30, 50, 80}, {20, 40, 60, 100}, {20, 40, 100, 160}};
  static const int kMax[4][4] = {
      {100, 150, 200, 250}, {100, 200, 300, 500}, {150, 300, 500, 700}, {200, 400, 700, 1000}};
  const int row = game.initial_cash / 1000 - 1;
  if (game.initial_cash % 1000 == 0 && row >= 0 && row < 4) {
    std::memcpy(game.min_bet_choices, kMin[row], sizeof game.min_bet_choices);
    std::memcpy(game.max_bet_choices, kMax[row], sizeof game.max_bet_choices);
  }
  if (game.bet_structures_on == 1) {
    static const int kCaps[4] = {2, 3, 4, 999};
    std::memcpy(game.max_bet_choices, kCaps, sizeof game.max_bet_choices);
  }
}

int players_value(int i, int limit) {
  static const int kEight[4] = {2, 4, 6, 8}, kTen[4] = {2, 6, 8, 10};
  return limit == 10 ? kTen[i] : kEight[i];
}

void paint_players(GameState& game, int limit) {
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2;
    const int opponents = players_value(i, limit) - 1;
    const bool current = limit == 10 ? (i + 2 == game.players / 2 || (i == 0 && game.players < 6))
                                     : i + 1 == game.players / 2;
    options_button(game, current, 13, 168 + 78 * c, 75 + 80 * r, opponents, 198 + 78 * c,
                   98 + 80 * r, true);
  }
}

void paint_cash(GameState& game) {
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2, v = (i + 1) * 1000;
    options_button(game, game.initial_cash == v, 13, 168 + 78 * c, 285 + 80 * r, v, 189 + 78 * c,
                   308 + 80 * r, true);
  }
}

// The computer seats the session seats for a number of players. Four players (offered only
// at the eight-seat table) sit as the player-count column leaves a table of six.
bool seat_in_pattern(int seat, int players, bool wide) {
  if (players == 4) return wide ? options_one_of(seat, {2, 4, 6}) : options_one_of(seat, {0, 4, 8});
  return holdem_session_pattern(players, seat);
}

// A new number of players chooses the first opponents of the list; they sit down at the next
// hand.
void choose_players(GameState& game) {
  game.seating_changed = 1;
  for (int k = 0; k < 12; ++k) game.opp_selected[k] = k < game.players - 1 ? 1 : 0;
  game.page_code = 5;
}

// The page only chooses who sits at the table: the hand being played keeps its seats, bets
// and dealer, and the choice is seated before the next deal.
void close_options(GameState& game) {
  TForm1& f = *game.form;
  game.overlay_page = 0;
  game.page_code = 0;
  for (int i = 1; i <= 4; ++i) {
    f.Stak[i]->set_top(game.layout_dy + 320);
    f.Stak[i]->set_left(game.layout_dx + 450 + 35 * (i - 1));
    f.Stak[i]->show();
  }
  f.TrackBar2->set_left(game.layout_dx + 450);
  f.TrackBar2->set_top(game.layout_dy + 183);
  f.TrackBar2->show();
  draw_text(game, 450, 168, "Tactic", 7, -5, 2);
  draw_text(game, 450, 195, "Tide        Agressive", 7, -5, 2);
  erase_rect(game, 0, 581, 0, 796);
  holdem_repaint(game);
  holdem_draw_stake_selector(game, 13);
}

void toggle_opponent(GameState& game, int k, int limit) {
  const int n = options_selected_count(game);
  if (game.opp_selected[k] == 1) {
    game.opp_selected[k] = 0;
    game.seating_changed = 1;
    game.page_code = 5;
    if (game.players - 1 >= n) game.players -= 1;
    return;
  }
  if (n >= limit - 1) {
    if (game.sound_on) play_sound(game, "rise.wav", true);
    plat::platform().message_box(
        limit == 8 ? "There are 8 players in the game. If you'd like to play with other "
                     "player:\nStep 1 - remove one of 7 opponents;\nStep 2: add desired player."
                   : "There are 10 players in the game. If you'd like to play with other "
                     "player:\nStep 1 - remove one of 9 opponents;\nStep 2: add desired player.",
        "Warning", plat::MsgButtons::Ok);
    return;
  }
  game.opp_selected[k] = 1;
  game.seating_changed = 1;
  game.page_code = 5;
  if (game.players - 1 <= n) game.players += 1;
}

} // namespace

void holdem_options_screen(GameState& game) {
  if (!game.form) return;
  fill_choices(game);
  // The page shows, and corrects to its choices, the big blind chosen: the hand in play keeps
  // the one it was dealt with.
  struct ShowChosen {
    GameState& g;
    int dealt;
    explicit ShowChosen(GameState& game) : g(game), dealt(game.big_blind) {
      if (g.chosen_big_blind > 0) g.big_blind = g.chosen_big_blind;
    }
    ~ShowChosen() {
      g.chosen_big_blind = g.big_blind == dealt ? 0 : g.big_blind;
      g.big_blind = dealt;
    }
  } shown(game);
  options_correct_stakes(game);
  const int pc = game.page_code;
  if (pc == 16) options_static_page(game, false);
  if (options_one_of(pc, {16, 1, 4})) options_minimum_group(game);
  if (options_one_of(pc, {16, 2, 4})) options_maximum_group(game);
  if (options_one_of(pc, {16, 3, 5})) paint_players(game, table_limit());
  if (options_one_of(pc, {16, 4})) paint_cash(game);
  if (options_one_of(pc, {16, 5})) options_opponents_group(game);
}

void holdem_options_click(GameState& game, int x, int y, int limit) {
  if (!game.form) return;
  if (game.layout_dy != 0) {
    x -= game.layout_dx;
    y -= game.layout_dy;
  }
  if (options_ok_hit(x, y)) {
    if (game.players - 1 == options_selected_count(game) || game.seating_changed == 1)
      close_options(game);
    return;
  }
  if (const int i = options_players_hit(x, y); i >= 0) {
    game.players = players_value(i, limit);
    game.page_code = 3;
  }
  if (game.players - 1 != options_selected_count(game))
    choose_players(game);
  else if (const int k = options_opponent_hit(x, y); k >= 0)
    toggle_opponent(game, k, limit);
  if (const int i = options_minimum_hit(x, y); i >= 0) {
    const int v = game.min_bet_choices[i];
    game.chosen_big_blind = v == game.big_blind ? 0 : v;
    game.page_code = 1;
  }
  if (const int i = options_maximum_hit(x, y); i >= 0) {
    game.raise_cap = game.max_bet_choices[i];
    game.page_code = 2;
  }
  if (const int i = options_cash_hit(x, y); i >= 0) {
    // The cash a new game and a newly seated opponent start with: the stacks on the table
    // stay as they are.
    game.initial_cash = (i + 1) * 1000;
    game.page_code = 4;
  }
  holdem_options_screen(game);
  game.page_code = 0;
}

void holdem_apply_roster(GameState& game) {
  if (game.seating_changed == 0 || game.tournament_on != 0) return;
  game.seating_changed = 0;
  const bool wide = wide_screen();
  // A narrow window shows the chairs of its largest table only; the others lie past its edge.
  const auto on_window = [&](int s) { return wide || seat_in_pattern(s, 8, false); };
  options_clear_empty_chairs(game, 9);
  // An opponent who stays but sits past the window's edge moves to a chair on the table with
  // his stack.
  int carried[12];
  for (int& c : carried) c = -1;
  for (int s = 0; s < 9; ++s) {
    const int k = options_named_opponent(game, s);
    if (k < 0) continue;
    const bool stays = game.opp_selected[k] != 0;
    if (stays && on_window(s)) continue;
    // The opponent leaves between hands and takes his stack with him.
    if (stays) carried[k] = game.cash[s];
    game.seat_out[s] = 1;
    game.cash[s] = game.round_bets[s] = game.to_act[s] = 0;
    game.folded[s] = 1;
    game.last_action[s] = 0;
    poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
  }
  // A chosen opponent who sits out short of chips keeps his seat: only those without one sit
  // down, with the starting cash.
  for (int k = 0; k < 12; ++k) {
    if (game.opp_selected[k] == 0 || options_named_seat(game, k, 9) >= 0) continue;
    // The table's own pattern for its size first, then any empty chair on the window; a player
    // who brings a stack is never turned away.
    auto empty_chair = [&](int t) {
      return game.seat_out[t] != 0 && options_named_opponent(game, t) < 0;
    };
    int s = -1;
    for (int t = 0; t < 9 && s < 0; ++t)
      if (empty_chair(t) && seat_in_pattern(t, game.players, wide)) s = t;
    for (int t = 0; t < 9 && s < 0; ++t)
      if (empty_chair(t) && on_window(t)) s = t;
    for (int t = 0; t < 9 && s < 0 && carried[k] >= 0; ++t)
      if (empty_chair(t)) s = t;
    if (s < 0) break;
    game.seat_out[s] = 0;
    game.cash[s] = carried[k] >= 0 ? carried[k] : game.initial_cash;
    game.round_bets[s] = 0;
    holdem_joining_record(k, game.profiles[s]);
  }
}

void holdem_seat_chosen(GameState& game) {
  game.seating_changed = 1;
  holdem_apply_roster(game);
  int seated = 0;
  for (int s = 0; s < 9; ++s) {
    const int k = options_named_opponent(game, s);
    const bool chosen = k >= 0 && game.opp_selected[k] != 0;
    game.seat_out[s] = chosen ? 0 : 1;
    game.cash[s] = chosen ? holdem_starting_stake(game) : 0;
    game.round_bets[s] = 0;
    if (!chosen) poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
    seated += chosen ? 1 : 0;
  }
  game.seat_out[9] = 0;
  game.cash[9] = holdem_starting_stake(game);
  game.round_bets[9] = 0;
  game.players = game.players_in = seated + 1;
  // A table whose seats hold none of the twelve (nobody chosen) is seated by its size.
  if (seated == 0) {
    game.players = game.players_in = game.table_seats;
    poker_seat_players(game);
  }
}

void holdem_choose_players(GameState& game, int n) {
  if (n < 2 || n >= game.players) return;
  // Those chosen on the options page but not seated yet are the first to go.
  for (int k = 11; k >= 0 && options_selected_count(game) > n - 1; --k)
    if (game.opp_selected[k] != 0 && options_named_seat(game, k, 9) < 0) game.opp_selected[k] = 0;
  // Then the seats in the table's order of removal, from the place the count gives.
  static const int narrow[] = {2, 8, 3, 1, 5, 0};
  static const int wide[] = {2, 6, 7, 1, 5, 0, 8, 3};
  const bool is_wide = wide_screen();
  const int* order = is_wide ? wide : narrow;
  const int len = is_wide ? 8 : 6;
  auto held = [&](int s) {
    const int k = options_named_opponent(game, s);
    return k >= 0 && game.opp_selected[k] != 0 ? k : -1;
  };
  for (int j = 0; options_selected_count(game) > n - 1; ++j) {
    const int start = std::max(n - 2 + j, 0);
    int k = -1;
    for (int step = 0; step < len && k < 0; ++step) k = held(order[(start + step) % len]);
    // Seats the order does not name (4, and those a narrow screen never removes) go last.
    for (int s = 8; s >= 0 && k < 0; --s)
      if (s != 4) k = held(s);
    if (k < 0) k = held(4);
    if (k < 0) break;
    game.opp_selected[k] = 0;
  }
  game.players = options_selected_count(game) + 1;
  game.seating_changed = 1;
}
