/*
 * Paints the options page and turns clicks on it into button and opponent indices, numbering both
 * row by row. The static page has to be drawn first, because it fills the whole background and the
 * button groups lay their highlights over it. Stakes and chosen opponents are read from the game
 * state, while the hit functions return just an index, or -1 for a miss, and change nothing. Seats
 * are tied to the roster by comparing names, so a seat whose name is not in opp_names counts as no
 * listed opponent.
 */
#include "poker/poker_options.h"

#include <cstring>

#include "poker/holdem/holdem_engine.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/form.h"

namespace {

void line(GameState& game, int x1, int y1, int x2, int y2) {
  game.form->line_(x1, y1, x2, y2);
}

// Vertical pen lines at every x of [x1, x2) from y1 to y2.
void fill_box(GameState& game, int x1, int x2, int y1, int y2) {
  for (int x = x1; x < x2; ++x) line(game, x, y1, x, y2);
}

void frame(GameState& game, int x1, int y1, int x2, int y2) {
  line(game, x1, y1, x2, y1);
  line(game, x2, y1, x2, y2);
  line(game, x2, y2, x1, y2);
  line(game, x1, y2, x1, y1);
}

// Wider numbers start further left to stay within the button: 50 is shifted by 35, 100 by 32, 1000
// by 28 and 10000 by 24. The limits are exclusive, so 99 already gets 32.
int value_dx(int v) {
  return v < 99 ? 35 : v < 999 ? 32 : v < 9999 ? 28 : 24;
}

// Relies on ascending choices, taking the last as the largest. With 5, 10, 20 and 50, a value of
// 70 becomes 50, but 30 drops to 5 and not to a neighbour.
void correct_to_choices(int& value, const int (&choices)[4]) {
  for (int c : choices)
    if (value == c) return;
  value = value > choices[3] ? choices[3] : choices[0];
}

// Button i of a 2 x 2 group whose click areas start at (x0, y0), 43 wide, 43 high, `step_x`
// apart across and 80 down.
int group_hit(int x, int y, int x0, int step_x, int y0) {
  for (int i = 0; i < 4; ++i) {
    // Both bounds are exclusive: with x0 = 20 and step_x = 78 the columns accept x from 21 to 62
    // and from 99 to 140, and a click between them hits nothing.
    const int c = i % 2, r = i / 2;
    if (options_inside(x, x0 + step_x * c, x0 + 43 + step_x * c) &&
        options_inside(y, y0 + 80 * r, y0 + 43 + 80 * r))
      return i;
  }
  return -1;
}

} // namespace

bool options_inside(int v, int lo, int hi) {
  return lo < v && v < hi;
}

bool options_one_of(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (v == x) return true;
  return false;
}

void options_button(GameState& game, bool current, int other, int box_x, int box_y, int value,
                    int vx, int vy, bool show_value) {
  game.form->setcolor(current ? 4 : other);
  // The fill must precede the picture and the number, which are drawn on top of it; the offset of
  // 5 leaves a strip of the highlight colour showing at the left and top.
  fill_box(game, box_x, box_x + 67, box_y, box_y + 56);
  draw_picture(game, 739, box_x + 5, box_y + 5, 0);
  if (show_value) draw_number(game, value, 771, vx, vy, 7);
}

void options_minimum_group(GameState& game) {
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2, v = game.min_bet_choices[i];
    options_button(game, game.big_blind == v, 13, 7 + 78 * c, 75 + 80 * r, v, 78 * c + value_dx(v),
                   98 + 80 * r, true);
  }
}

void options_maximum_group(GameState& game) {
  for (int i = 0; i < 4; ++i) {
    const int c = i % 2, r = i / 2, v = game.max_bet_choices[i];
    // A last choice of 999 means no cap, so its button is drawn without a number.
    options_button(game, game.raise_cap == v, 13, 7 + 78 * c, 285 + 80 * r, v, 78 * c + value_dx(v),
                   308 + 80 * r, !(i == 3 && v == 999));
  }
}

// Until this has run, a stake or cap that matches no choice leaves its group without a highlighted
// button.
void options_correct_stakes(GameState& game) {
  correct_to_choices(game.big_blind, game.min_bet_choices);
  correct_to_choices(game.raise_cap, game.max_bet_choices);
}

int options_minimum_hit(int x, int y) {
  return group_hit(x, y, 20, 78, 87);
}
int options_maximum_hit(int x, int y) {
  return group_hit(x, y, 20, 78, 297);
}
int options_players_hit(int x, int y) {
  return group_hit(x, y, 180, 80, 87);
}
int options_cash_hit(int x, int y) {
  return group_hit(x, y, 180, 80, 297);
}

int options_opponent_hit(int x, int y) {
  for (int k = 0; k < 12; ++k) {
    // Cells repeat every 125 across and 120 down. A click at (480, 230) lies in column 1 (472 to
    // 515) and row 1 (227 to 270), which gives opponent 5.
    const int p = k % 4, q = k / 4;
    if (options_inside(x, 347 + 125 * p, 390 + 125 * p) &&
        options_inside(y, 107 + 120 * q, 150 + 120 * q))
      return k;
  }
  return -1;
}

bool options_ok_hit(int x, int y) {
  return options_inside(x, 618, 760) && options_inside(y, 455, 545);
}

void options_opponents_group(GameState& game) {
  // Hand-placed x of each name, by roster index: reordering opp_names or changing a name's length
  // calls for new values here.
  static const int kNameX[12] = {357, 476, 607, 733, 354, 484, 607, 726, 355, 481, 609, 728};
  for (int k = 0; k < 12; ++k) {
    const int p = k % 4, q = k / 4;
    const bool on = game.opp_selected[k] == 1;
    game.form->setcolor(on ? 4 : 13);
    const int x1 = 335 + 125 * p, x2 = 404 + 125 * p, y1 = 84 + 120 * q;
    // Four bars form the highlight and leave the middle open, so the portrait from the static page
    // survives a redraw. An unselected opponent gets the page's own colour 13, which wipes an
    // earlier highlight.
    fill_box(game, x1, x2, y1, 101 + 120 * q);
    fill_box(game, x1, x2, 160 + 120 * q, 165 + 120 * q);
    fill_box(game, x1, 339 + 125 * p, y1, 165 + 120 * q);
    fill_box(game, 400 + 125 * p, x2, y1, 165 + 120 * q);
    draw_text(game, kNameX[k], 85 + 120 * q, game.opp_names[k], on ? 14 : 1, -5, 2);
  }
}

void options_static_page(GameState& game, bool draw_poker) {
  // The page is the small table's size: on the large table the felt goes first, so nothing of
  // the table shows round the page.
  if (game.layout_dx != 0 || game.layout_dy != 0) erase_rect(game, 0, 581, 0, 796);
  game.form->setcolor(13);
  fill_box(game, 0, 796, 0, 581);
  draw_text(game, 275, 4, "GAME OPTIONS", 1, 1, 2);
  if (draw_poker) {
    draw_text(game, 35, 40, "MIN BET", 1, -1, 2);
    draw_text(game, 35, 255, "MAX BET", 1, -1, 2);
  } else if (game.bet_structures_on == 1) {
    draw_text(game, 30, 40, "Lower Stake", 1, -1, 2);
    draw_text(game, 20, 255, "Number of bets", 1, -1, 2);
    draw_text(game, 24, 272, "Maximum of bets per player", 1, -7, 1);
    draw_text(game, 5, 420, "Max.per all players     No raise cap", 1, -7, 1);
  } else {
    draw_text(game, 45, 40, "MIN BET", 1, -1, 2);
    draw_text(game, 45, 255, "MAX BET", 1, -1, 2);
  }
  draw_text(game, 202, 38, "Number of", 1, -1, 2);
  draw_text(game, 202, 54, "opponents", 1, -1, 2);
  draw_text(game, 186, 255, "   Initial cash", 1, -1, 2);
  game.form->setcolor(1);
  frame(game, 2, 35, 157, 240);
  frame(game, 2, 255, 157, 440);
  frame(game, 162, 35, 317, 240);
  frame(game, 162, 255, 317, 440);
  frame(game, 322, 35, 790, 440);
  draw_text(game, 475, 40, "OPPONENTS", 1, -1, 2);
  for (int k = 0; k < 12; ++k) draw_picture(game, 744, 340 + 125 * (k % 4), 100 + 120 * (k / 4), 0);
  struct Line {
    const char* text;
    int x, y;
  };
  // One row per opponent in roster order, but each text carries its own position, so swapping rows
  // alone moves nothing on the page.
  static const Line kLines[12][2] = {
      {{"Likes bluffing. Sometime", 331, 171}, {" gets married to a hand.", 331, 183}},
      {{"  Strong experienced", 453, 171}, {"        gifted player.", 453, 183}},
      {{"Good player. Slightly", 580, 171}, {"dislikes risky calling.", 581, 183}},
      {{"Agressive player, but", 699, 171}, {"    can be stone cold.", 699, 183}},
      {{"Prefers to play as", 333, 291}, {" a second number.", 333, 303}},
      {{"Desperately dashes in fight,", 435, 291}, {"but doesn't bear hard nocks.", 435, 303}},
      {{"    Careful player, maybe too", 567, 291}, {"careful, Always waits for worst.", 567, 303}},
      {{"Passive player, just", 707, 291}, {"waits for good cards.", 705, 303}},
      {{"    Plays neat, but can", 329, 411}, {"inflict unexpected nock. ", 331, 424}},
      {{"Plays without sparks ", 455, 411}, {"in eyes, like a robot.", 455, 424}},
      {{"Brave guy, sometime", 582, 411}, {"      even reckless.", 582, 424}},
      {{" Dislike bluffing,", 711, 411}, {"stubborn in fight.", 711, 424}},
  };
  for (const auto& pair : kLines)
    for (const Line& l : pair) draw_text(game, l.x, l.y, l.text, 1, -7, 1);
  draw_picture(game, 767, 588, 440, 0);
}

int options_selected_count(const GameState& game) {
  int n = 0;
  for (int v : game.opp_selected) n += v != 0 ? 1 : 0;
  return n;
}

int options_seated_opponent(const GameState& game, int s) {
  if (game.seat_out[s] != 0) return -1;
  for (int k = 0; k < 12; ++k)
    if (std::strcmp(poker_opponent_name(game.profiles[s]), game.opp_names[k]) == 0) return k;
  return -1;
}

// k must be a real roster index: -1 would match the first seat that is empty or holds an unlisted
// player.
int options_seat_of(const GameState& game, int k, int seats) {
  for (int s = 0; s < seats; ++s)
    if (options_seated_opponent(game, s) == k) return s;
  return -1;
}

int options_named_opponent(const GameState& game, int s) {
  for (int k = 0; k < 12; ++k)
    if (std::strcmp(poker_opponent_name(game.profiles[s]), game.opp_names[k]) == 0) return k;
  return -1;
}

// Two passes, so a seat in play wins over one sitting out even when it comes later. If opponent k
// is named at seat 2, which is out, and at seat 5, which plays, the result is 5.
int options_named_seat(const GameState& game, int k, int seats) {
  for (int s = 0; s < seats; ++s)
    if (game.seat_out[s] == 0 && options_named_opponent(game, s) == k) return s;
  for (int s = 0; s < seats; ++s)
    if (options_named_opponent(game, s) == k) return s;
  return -1;
}

void options_clear_empty_chairs(GameState& game, int seats) {
  for (int s = 0; s < seats; ++s) {
    if (game.seat_out[s] == 0) continue;
    const int k = options_named_opponent(game, s);
    // The seat test removes duplicates: of two seats that are out with the same name, only the
    // lower one is kept, and neither is when that opponent plays elsewhere.
    if (k >= 0 && game.opp_selected[k] != 0 && options_named_seat(game, k, seats) == s) continue;
    game.cash[s] = game.round_bets[s] = 0;
    // The new name takes the old player off this chair for the lookups of the seats that follow.
    // The three numbers equal the defaults of OpponentProfile.
    poker_fill_opponent(game.profiles[s], 10, 4, 10, "Nobody ");
  }
}
