// Terts melds: runs and sets found in the packed holdings, their comparison and declaration,
// the human's buttons (Bela, set, exchange) and meld list.
#include <algorithm>
#include <string>

#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

enum Group { kLong = 0, kFifty = 1, kTerz = 2 };

int digit(const GameState& game, int cell, int side) {
  const int v = game.terts_meld_cells[cell];
  return side == 0 ? v % 10 : v / 100;
}

void set_digit(GameState& game, int cell, int side, int code) {
  int& v = game.terts_meld_cells[cell];
  v = side == 0 ? (v / 100) * 100 + code : v % 100 + code * 100;
}

int key_of(int group, int code) {
  return code + 10 * (2 - group);
}

// What a run already declared in its suit leaves of a pair: the pair's other run.
int lowered_key(int key, int declared) {
  if (declared == 1 && key == 8) return 6;
  if (declared == 1 && key == 7) return 5;
  if (declared == 2 && key == 9) return 6;
  if (declared == 6 && key == 16) return 11;
  if (declared == 1 && key == 17) return 15;
  return key;
}

// The key a side may still declare in a suit, or 0.
int open_key(const GameState& game, int side, int suit) {
  const int declared = game.terts_declared[side * 4 + suit];
  int best = 0;
  for (int group = kLong; group <= kTerz; ++group) {
    const int code = digit(game, group * 4 + suit, side);
    if (code == 0) continue;
    const int key = key_of(group, code);
    const bool part_declared = (declared >= 6 && (key == 8 || key == 9)) ||
                               (declared >= 5 && key == 7) || (declared >= 11 && key == 16) ||
                               (declared >= 15 && key == 17);
    if (part_declared) continue;
    const int k = lowered_key(key, declared);
    if (k > declared) best = std::max(best, k);
  }
  return best;
}

int run_value(int key) {
  if (key < 10) return key >= 7 ? 40 : 20;
  if (key < 20) return key >= 16 ? 70 : 50;
  return 100;
}

// The runs (natural start, length) of a key; two for the pairs.
int runs_of_key(int key, int start[2], int len[2]) {
  switch (key) {
  case 7:
    start[0] = 0, len[0] = 3, start[1] = 4, len[1] = 3;
    return 2;
  case 8:
    start[0] = 0, len[0] = 3, start[1] = 5, len[1] = 3;
    return 2;
  case 9:
    start[0] = 1, len[0] = 3, start[1] = 5, len[1] = 3;
    return 2;
  case 16:
    start[0] = 0, len[0] = 4, start[1] = 5, len[1] = 3;
    return 2;
  case 17:
    start[0] = 0, len[0] = 3, start[1] = 4, len[1] = 4;
    return 2;
  default:
    break;
  }
  if (key < 10)
    start[0] = key - 1, len[0] = 3;
  else if (key < 20)
    start[0] = key - 11, len[0] = 4;
  else if (key <= 24)
    start[0] = key - 21, len[0] = 5;
  else if (key <= 27)
    start[0] = key - 25, len[0] = 6;
  else
    start[0] = key - 28, len[0] = 7;
  return 1;
}

// The key of one run of `len` cards from natural position `start`.
int key_of_run(int start, int len) {
  switch (len) {
  case 3:
    return start + 1;
  case 4:
    return 11 + start;
  case 5:
    return 21 + start;
  case 6:
    return 25 + start;
  default:
    return len == 7 ? 28 + start : 29;
  }
}

// The natural position of a rank among J, Q, K, A (0..3) and its packed position.
int set_rank_pos(const GameState& game, int suit, int rank) {
  static const int kNat[4] = {4, 5, 6, 7};
  return terts_nat_to_pos(game, suit, kNat[rank]);
}

void score(GameState& game, int side, int points) {
  game.terts_sheet[(game.deal_no % 9) * 2 + side] += points;
}

void plates_and_score(GameState& game) {
  draw_game_picture(game, 736, 414, 2);
  draw_game_picture(game, 736, 343, 420);
  terts_draw_score(game);
}

// Lays a declared run face up with its prompt.
void show_run(GameState& game, int side, int suit, int start, int len) {
  const int x0 = side == 0 ? 155 : 135, y0 = side == 0 ? 122 : 222;
  const int shown = std::min(len, 7);
  for (int i = 0; i < shown; ++i) {
    const int nat = start + len - 1 - i;
    draw_card(game, x0 + 30 * i, y0, terts_card_id(game, suit, terts_nat_to_pos(game, suit, nat)));
  }
  write_prompt(game, side * 1000 + shown + 10);
  // A declared J, Q, K or A cannot be part of the other side's four of a kind.
  for (int nat = std::max(start, 4); nat < start + len; ++nat)
    game.terts_quartet_open[(1 - side) * 4 + (7 - nat)] = 0;
  if (game.sound_on) play_sound(game, "drop.wav", true);
  pause_long(game);
  pause(game, 8, 0);
  erase_rect(game, 83, 301, 344, 492);
  erase_rect(game, 121, 281, 124, 384);
  erase_rect(game, 280, 366, 94, 384);
  erase_rect(game, 271, 366, 216, 345);
  if (side == 1) game.terts_shown_run = 1;
}

// Declares every run of the side that it may still declare; `chosen` replaces the whole run of
// the list's suit with the form the human picked.
void declare_runs(GameState& game, int side, int chosen_suit, int chosen_key) {
  for (int suit = 0; suit < 4; ++suit) {
    const int key = suit == chosen_suit ? chosen_key : open_key(game, side, suit);
    if (key <= 0) continue;
    score(game, side, run_value(key));
    game.terts_declared[side * 4 + suit] = key;
    int start[2], len[2];
    const int n = runs_of_key(key, start, len);
    for (int i = 0; i < n; ++i) show_run(game, side, suit, start[i], len[i]);
    plates_and_score(game);
  }
  game.terts_melds_done = 1;
  if (side == 0) game.terts_comp_melds_shown = 1;
  game.seven_exchange = 0;
  terts_announce(game, 4);
}

void declare_bela(GameState& game, int side) {
  write_prompt(game, side == 0 ? 4 : 5);
  score(game, side, 20);
  plates_and_score(game);
  const int x = side == 0 ? 5 : 25, y = side == 0 ? 125 : 195;
  const int tr = game.trump_suit;
  draw_card(game, x + 100, y, terts_card_id(game, tr, 3));
  draw_card(game, x + 130, y, terts_card_id(game, tr, 2));
  if (game.sound_on) play_sound(game, "open.wav", true);
  game.terts_declared[12] = 1;
  // Only one side can hold the trump king and queen.
  game.terts_quartet_open[(1 - side) * 4 + 1] = 0;
  game.terts_quartet_open[(1 - side) * 4 + 2] = 0;
  pause_long(game);
  game.terts_bela_offer = 0;
  erase_rect(game, 281, 366, 94, 214);
  erase_rect(game, y - 1, y + 128, x + 89, x + 201);
  terts_announce(game, 4);
}

void declare_set(GameState& game, int side, int rank) {
  write_prompt(game, (rank + 2) * 10 + (side == 0 ? 40 : 0));
  game.terts_quartet_open[8 + rank] = 0;
  for (int suit = 0; suit < 4; ++suit)
    draw_card(game, 135 + 25 * suit, side == 0 ? 125 : 155,
              terts_card_id(game, suit, set_rank_pos(game, suit, rank)));
  score(game, side, rank == 0 ? 200 : 100);
  if (side == 0) game.terts_comp_melds_shown = 1;
  if (game.sound_on) play_sound(game, "drop.wav", true);
  pause_long(game);
  plates_and_score(game);
  game.terts_quartet_offer = side == 0 ? -2 : -1;
  erase_rect(game, 119, 368, 94, 345);
  terts_announce(game, 4);
  game.terts_quartet_code = 0;
}

bool human_chooses(const GameState& game) {
  return game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER;
}

bool holds_bela(const GameState& game, int side) {
  return (game.suit_codes[side][game.trump_suit & 3] % 100) >= 30;
}

// The forms of the human's run in `suit` that the list offers, lowest first.
int list_forms(const GameState& game, int suit, int keys[9]) {
  const int declared = game.terts_declared[4 + suit];
  const int whole = open_key(game, 1, suit);
  int all[40];
  int n = 0;
  int start[2], len[2];
  const int runs = runs_of_key(whole, start, len);
  if (runs == 2) {
    all[n++] = key_of_run(start[0], len[0]);
    all[n++] = key_of_run(start[1], len[1]);
    all[n++] = whole;
  } else {
    for (int l = 3; l <= len[0]; ++l)
      for (int s = start[0]; s + l <= start[0] + len[0]; ++s) all[n++] = key_of_run(s, l);
  }
  std::sort(all, all + n);
  n = static_cast<int>(std::unique(all, all + n) - all);
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (all[i] > declared) all[m++] = all[i];
  const int first = std::max(0, m - 9);
  for (int i = first; i < m; ++i) keys[i - first] = all[i];
  return m - first;
}

void draw_meld_row(GameState& game, int colour, int frame_colour, int row, int dy, int key) {
  const int y = row * 19 + dy;
  set_pen(game, colour);
  for (int k = 0; k < 19; ++k) draw_line(game, 370, y + 127 + k, 489, y + 127 + k);
  set_pen(game, frame_colour);
  draw_line(game, 370, y + 126, 489, y + 126);
  draw_line(game, 370, y + 145, 489, y + 145);
  if (key >= 7 && key <= 9) {
    draw_text(game, 374, y + 128, "TWO TERTS", frame_colour, -3, 2);
    return;
  }
  if (key == 16 || key == 17) {
    draw_text(game, 374, y + 128, "50 - TERZ", frame_colour, -3, 2);
    return;
  }
  int start[2], len[2];
  runs_of_key(key, start, len);
  const int l = len[0];
  for (int k = 0; k < l; ++k) {
    const int x = 370 + k * 120 / l;
    if (k > 0) draw_line(game, x, y + 127, x, y + 145);
    draw_rank_label(game, x + 3, y + 126, start[0] + k, colour == 14 ? 1 : 0);
  }
}

} // namespace

int terts_side_set(const GameState& game, int side) {
  int counts[4] = {};
  for (int rank = 0; rank < 4; ++rank) {
    if (!game.terts_quartet_open[8 + rank]) continue;
    for (int suit = 0; suit < 4; ++suit)
      if (terts_pos_held(game.suit_codes[side][suit], game.suit_codes[side][4 + suit],
                         set_rank_pos(game, suit, rank)))
        ++counts[rank];
  }
  // Queens, kings and aces before jacks, as the sets are looked at.
  for (int rank : {1, 2, 3, 0})
    if (counts[rank] == 4) return rank + 1;
  return 0;
}

int terts_find_melds(GameState& game, int low, int count, int suit4, int side1) {
  const int suit = (suit4 - 4) & 3;
  if (side1 >= 3) return terts_card_cost(game, low, count, suit, side1);
  const int side = side1 == 1 ? 0 : 1;
  const int set = terts_side_set(game, side);
  game.terts_quartet_code = set == 0 ? 0 : (set + 1) * 10 + (side == 0 ? 40 : 0);
  if (set == 0 && side == 1 && game.terts_quartet_offer > 0) game.terts_quartet_offer = 0;
  if (game.aux_code == 2) return 0;
  for (int group = kLong; group <= kTerz; ++group) set_digit(game, group * 4 + suit, side, 0);

  int found = 0, first_end = -1, run = 0;
  for (int n = 0; n < 8; ++n) {
    const bool held = terts_pos_held(low, count, terts_nat_to_pos(game, suit, n));
    if (held) ++run;
    if (held && n < 7) continue;
    const int e = held ? 8 : n;
    const int len = run;
    run = 0;
    if (len < 3) continue;
    found += len == 3 ? 1 : 3;
    if (first_end < 0) {
      if (len == 3)
        set_digit(game, kTerz * 4 + suit, side, e - 2);
      else if (len == 4)
        set_digit(game, kFifty * 4 + suit, side, e - 3);
      else if (len == 5)
        set_digit(game, kLong * 4 + suit, side, e - 4);
      else if (len == 6)
        set_digit(game, kLong * 4 + suit, side, e - 1);
      else
        set_digit(game, kLong * 4 + suit, side, e + 1);
    } else if (found == 2) {
      // A second terz in the suit: the pair has a code of its own.
      set_digit(game, kTerz * 4 + suit, side, e == 7 ? 7 : (first_end == 3 ? 8 : 9));
    } else {
      set_digit(game, kFifty * 4 + suit, side, len == 3 ? 6 : 7);
      set_digit(game, kTerz * 4 + suit, side, 0);
    }
    first_end = e;
  }
  return found;
}

int terts_best_run(const GameState& game, int side, int* suit) {
  int best = 0, best_suit = -1;
  for (int s = 0; s < 4; ++s) {
    const int k = open_key(game, side, s);
    if (k > best) best = k, best_suit = s;
  }
  if (suit) *suit = best_suit;
  return best;
}

int terts_declare_melds(GameState& game, int side, int arg) {
  const bool chooses = human_chooses(game);
  // Bela.
  if (game.terts_declared[12] == 0) {
    for (int s = 0; s < 2; ++s) {
      if (!holds_bela(game, s)) continue;
      if (s == 1 && chooses && arg != 800) {
        if (arg < 0 && !game.terts_bela_offer) {
          game.terts_bela_offer = 1;
          terts_announce(game, 2);
        }
        continue;
      }
      if (s == 1 || arg != 800) declare_bela(game, s);
    }
  }
  if (arg == 800) return terts_draw_score(game);

  // Fresh run cells for both sides.
  for (int s = 0; s < 4; ++s) {
    terts_find_melds(game, game.suit_codes[0][s], game.suit_codes[0][4 + s], s + 4, 1);
    terts_find_melds(game, game.suit_codes[1][s], game.suit_codes[1][4 + s], s + 4, 2);
  }

  // Sets.
  for (int s = 0; s < 2; ++s) {
    const int rank = terts_side_set(game, s) - 1;
    if (rank < 0) continue;
    if (s == 1 && chooses && arg != 700) {
      if (arg < 0 && game.terts_quartet_offer >= 0) {
        game.terts_quartet_offer = rank + 1;
        terts_announce(game, 3);
      }
      continue;
    }
    if (s == 1 || arg != 700) declare_set(game, s, rank);
  }
  if (arg == 700) return terts_draw_score(game);
  if (terts_draw_score(game) != 0) return 1;

  // Runs: the leader's side first; the other side must beat it.
  const int first = side & 1, second = 1 - first;
  const int k_first = terts_best_run(game, first), k_second = terts_best_run(game, second);
  int holder = -1;
  if (k_second > k_first)
    holder = second;
  else if (k_first > 0)
    holder = first;
  if (holder == 0 || (holder == 1 && !chooses)) {
    declare_runs(game, holder, -1, 0);
  } else if (holder == 1 && arg < 0 && game.meld_rows == 0) {
    int suit = -1;
    terts_best_run(game, 1, &suit);
    terts_reopen_meld_list(game, suit);
    if (game.meld_rows > 0) {
      terts_draw_meld_list(game);
      write_prompt(game, 1);
    }
  }
  return terts_draw_score(game);
}

void terts_reopen_meld_list(GameState& game, int suit) {
  game.terts_list_suit = suit;
  game.terts_list_rows = suit < 0 ? 0 : list_forms(game, suit, game.terts_list_code);
  if (game.terts_list_rows <= 0) return;
  game.meld_rows = (9 - game.terts_list_rows) * 19 + 125;
  game.terts_meld_suit = suit;
  game.terts_meld_owner = suit + 1;
}

void terts_draw_meld_list(GameState& game) {
  const int rows = game.terts_list_rows;
  if (game.meld_rows <= 0 || rows <= 0) return;
  const int dy = (9 - rows) * 19;
  set_pen(game, 7);
  for (int x = 345; x <= 369; ++x) draw_line(game, x, dy + 124, x, 300);
  draw_suit_icon(game, (game.terts_list_suit & 3) + 1, 347, (dy + 423) / 2 - 10);
  for (int r = 0; r < rows; ++r)
    draw_meld_row(game, r == 0 ? 14 : 6, r == 0 ? 5 : 15, r, dy, game.terts_list_code[r]);
}

void terts_close_meld_list(GameState& game) {
  if (game.meld_rows > 0) erase_rect(game, 95, 301, 344, 492);
  game.meld_rows = 0;
  game.terts_list_rows = 0;
  game.terts_meld_list_on = 0;
  game.terts_meld_suit = -1;
}

bool terts_meld_list_click(GameState& game, int x, int y, int* result) {
  *result = 0;
  if (game.meld_rows <= 0 || game.terts_list_rows <= 0) return false;
  if (x < 346 || x > 463 || y >= 335) return false;
  const int top = game.meld_rows + 37;
  if (y < top) return false;
  const int row = (y - top) / 19;
  if (row >= game.terts_list_rows) return false;
  const int suit = game.terts_list_suit, key = game.terts_list_code[row];
  terts_close_meld_list(game);
  game.terts_human_meld_marker = row + 1 < game.terts_list_rows ? suit : -1;
  game.terts_meld_owner = (suit + 1) * 100;
  declare_runs(game, 1, suit, key);
  *result = terts_draw_score(game);
  return true;
}

void terts_announce(GameState& game, int kind) {
  bool set_drawn = false;
  if ((kind == 3 || kind == 4) && game.terts_quartet_offer > 0) {
    static const char* const kWord[4] = {"JACKS", "Queens", "KINGS", "ACES"};
    const int r = (game.terts_quartet_offer - 1) & 3;
    draw_game_picture(game, 738, 217, 282);
    draw_text(game, r == 3 ? 257 : 255, 309, kWord[r], 4, -3, 2);
    set_drawn = true;
  }
  if ((kind == 0 || kind == 1 || kind == 4) && game.seven_exchange > 0 && !set_drawn &&
      game.terts_quartet_offer == 0) {
    static const char* const kTurned[8] = {"7", "8", "9", "J", "Q", "K", "10", "A"};
    const int raw = (game.bt_stock_list[13] - 1) & 7;
    const char* label = kTurned[raw];
    const int lx = raw == 4 ? 290 : (raw == 6 ? 294 : 296);
    if (kind != 0) {
      draw_game_picture(game, 738, 217, 282);
      draw_suit_icon(game, (game.trump_suit & 3) + 1, 273, 298);
      draw_text(game, 262, 321, "Exchange", game.trump_suit >= 2 ? 4 : 0, -6, 1);
      draw_text(game, 254, 331, "7", 4, -1, 2);
      draw_text(game, lx, 331, label, 4, -1, 2);
    } else {
      draw_game_picture(game, 735, 118, 125);
      draw_suit_icon(game, (game.trump_suit & 3) + 1, 144, 136);
      draw_text(game, 132, 162, "7", 4, -1, 2);
      draw_text(game, lx - 150, 162, label, 4, -1, 2);
    }
  }
  if ((kind == 2 || kind == 4) && game.terts_bela_offer) {
    draw_game_picture(game, 738, 95, 282);
    draw_suit_icon(game, (game.trump_suit & 3) + 1, 149, 301);
    draw_text(game, 147, 324, "Bela ", 5, -5, 2);
    draw_text(game, 172, 311, "20", 5, -5, 2);
  }
}

void terts_clear_marks(GameState& game, int value) {
  const int v = value < 0 ? -value : value;
  if (v == 9) {
    game.seven_exchange = 0;
    if (game.terts_quartet_offer <= 0) erase_rect(game, 271, 366, 216, 345);
    return;
  }
  int rank = -1; // jacks, queens, kings, aces
  if (v == 4 || v == 16)
    rank = 0;
  else if (v == 5 || v == 11)
    rank = 1;
  else if (v == 6 || v == 12)
    rank = 2;
  else if (v == 8 || v == 14)
    rank = 3;
  if (rank < 0) return;
  game.terts_quartet_open[3 - rank] = game.terts_quartet_open[7 - rank] = 0;
  game.terts_quartet_open[8 + rank] = 0;
  if (game.terts_quartet_offer == rank + 1) {
    erase_rect(game, 281, 366, 216, 345);
    game.terts_quartet_offer = 0;
  }
}
