// Terts melds: runs and sets found in the packed holdings, the announcements and their
// comparison, the declarations, the human's buttons (Bela, set, exchange) and meld list.
#include <algorithm>
#include <string>

#include "bela_terts/terts.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

enum Group { kLong = 0, kFifty = 1, kTerz = 2 };

// The whole suit in one run: above every run the finder codes.
constexpr int kEightKey = 50;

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

} // namespace

bool terts_side_has_new_run(const GameState& game, int side) {
  for (int cell = 0; cell < 12; ++cell) {
    const int v = game.terts_meld_cells[cell];
    const int code = side == 0 ? v % 10 : v / 100;
    if (code != 0 && key_of(cell / 4, code) > game.terts_declared[side * 4 + cell % 4]) return true;
  }
  return false;
}

namespace {

// A pair whose higher part is already declared has nothing left to declare.
bool part_declared(int key, int declared) {
  return (declared >= 6 && (key == 8 || key == 9)) || (declared >= 5 && key == 7) ||
         (declared >= 11 && key == 16) || (declared >= 15 && key == 17);
}

// The run codes of one suit's holding by cell group (long, fifty, terz), 0 where there is
// none; returns the runs found, 1 per terz and 3 per longer run.
int find_runs(const GameState& game, int low, int count, int suit, int codes[3]) {
  codes[kLong] = codes[kFifty] = codes[kTerz] = 0;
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
        codes[kTerz] = e - 2;
      else if (len == 4)
        codes[kFifty] = e - 3;
      else if (len == 5)
        codes[kLong] = e - 4;
      else if (len == 6)
        codes[kLong] = e - 1;
      else
        codes[kLong] = e + 1;
    } else if (found == 2) {
      // A second terz in the suit: the pair has a code of its own.
      codes[kTerz] = e == 7 ? 7 : (first_end == 3 ? 8 : 9);
    } else {
      codes[kFifty] = len == 3 ? 6 : 7;
      codes[kTerz] = 0;
    }
    first_end = e;
  }
  return found;
}

// The key a side may still declare in a suit, or 0. It is read from the hand itself, not from
// the run cells, which the computer's play works in too.
int open_key(const GameState& game, int side, int suit) {
  const int declared = game.terts_declared[side * 4 + suit];
  int codes[3];
  find_runs(game, game.suit_codes[side][suit], game.suit_codes[side][4 + suit], suit, codes);
  int best = 0;
  for (int group = kLong; group <= kTerz; ++group) {
    const int code = codes[group];
    if (code == 0) continue;
    int key = key_of(group, code);
    if (key == 29 && game.suit_codes[side][4 + suit] == 27) key = kEightKey;
    if (part_declared(key, declared)) continue;
    const int k = lowered_key(key, declared);
    if (k > declared) best = std::max(best, k);
  }
  return best;
}

int run_value(int key) {
  return terts_run_points(key);
}

// A pair is declared once: later runs of its suit must beat the whole pair.
int stored_key(int key) {
  if (key >= 7 && key <= 9) return 9;
  if (key == 16 || key == 17) return 17;
  return key;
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
  case kEightKey:
    start[0] = 0, len[0] = 8;
    return 1;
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

int cards_of_key(int key) {
  int start[2], len[2];
  const int n = runs_of_key(key, start, len);
  return n == 2 ? len[0] + len[1] : len[0];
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
  case 7:
    return 28 + start;
  default:
    return kEightKey;
  }
}

// The forms in which a run can be announced, lowest first: its two parts and itself for a
// pair, else every shorter run inside it and itself. At most 21 (the whole suit).
int forms_of(int key, int out[24]) {
  int start[2], len[2];
  const int runs = runs_of_key(key, start, len);
  int n = 0;
  if (runs == 2) {
    out[n++] = key_of_run(start[0], len[0]);
    out[n++] = key_of_run(start[1], len[1]);
    out[n++] = key;
  } else {
    for (int l = 3; l <= len[0]; ++l)
      for (int s = start[0]; s + l <= start[0] + len[0]; ++s) out[n++] = key_of_run(s, l);
  }
  std::sort(out, out + n);
  return static_cast<int>(std::unique(out, out + n) - out);
}

// The prompt's card count of an announced key: 3 for the terz cell, 4 for the fifty cell, the
// run's length for the long cell.
int prompt_cards(int key) {
  if (key < 10) return 3;
  if (key < 20) return 4;
  return cards_of_key(key);
}

bool human_chooses(const GameState& game) {
  return game.play_mode == MODE_TRUE || game.play_mode == MODE_SHARPER;
}

int total_and_deal(const GameState& game, int side) {
  return game.terts_sheet[kTertsTotals + side] + game.terts_sheet[(game.deal_no % 9) * 2 + side];
}

// The form the side puts forward for its run `whole` in `suit` against an announcement `prev`:
// the lowest form still above both `prev` and what the side declared there, unless the deal's
// progress, the cards still out and the points the side lacks for 500 make it take more of the
// run now (a form declared now lets a longer one of the same run be declared later). 0 when
// nothing beats `prev`.
int shortened_form(const GameState& game, int side, int suit, int whole, int prev) {
  const int declared = game.terts_declared[side * 4 + suit];
  const int floor = std::max(prev, declared);
  if (whole <= floor) return 0;
  if (whole < 10) return whole;
  int forms[24];
  const int m = forms_of(whole, forms);
  const int run = cards_of_key(whole);
  const int count = game.suit_codes[side][4 + suit];
  const int own = terts_suit_cards(count);
  const int unseen = terts_suit_cards(27 - game.bt_played_counts[suit] - count);
  const int t = game.trick_no;
  int limit;
  if (unseen == 0 || t < 4)
    limit = 15 - t - run;
  else if (own - run < unseen)
    limit = t < 7 ? 7 - t + own - run : own - run;
  else
    limit = 15 - t - run;
  const int tr = game.trump_suit & 3, trumps = game.suit_codes[side][4 + tr];
  int sum = 0;
  if (game.bt_played_counts[tr] >= 14 && (trumps % 14) / 7 > 0)
    sum = 13;
  else if (trumps >= 14)
    sum = 20;
  const int needed = 501 - total_and_deal(game, side);
  int stop = m - 1;
  for (int i = m - 1, steps = 1; i >= 0; --i, ++steps) {
    sum += run_value(forms[i]);
    stop = i;
    if (steps >= limit || sum > needed) break;
  }
  for (int i = stop; i < m; ++i)
    if (forms[i] > floor) return forms[i];
  return whole;
}

// Each suit's run as the side would declare it, shortened where it is put forward against
// `prev`; the best form put forward is returned, its suit in *best_suit (0 and -1: none).
int put_forward(GameState& game, int side, int prev, int forms[4], int* best_suit) {
  int best = 0;
  *best_suit = -1;
  for (int s = 0; s < 4; ++s) {
    const int whole = open_key(game, side, s);
    forms[s] = whole;
    if (whole <= prev) continue;
    forms[s] = shortened_form(game, side, s, whole, prev);
    if (forms[s] > best) best = forms[s], *best_suit = s;
  }
  if (best > 0) {
    // The other side's play watches the rest of a run kept back for a later declaration.
    const int marker = best < open_key(game, side, *best_suit) ? *best_suit : -1;
    (side == 0 ? game.terts_comp_meld_marker : game.terts_human_meld_marker) = marker;
  }
  return best;
}

// The natural positions of a key's cards, top card first.
int key_cards(int key, int nat[8]) {
  int start[2], len[2];
  const int runs = runs_of_key(key, start, len);
  int n = 0;
  for (int r = runs - 1; r >= 0; --r)
    for (int i = len[r] - 1; i >= 0; --i) nat[n++] = start[r] + i;
  return n;
}

// An announced run lies face down with its ranks written on the backs, from its top card down,
// closer together when it would reach the meld list's column.
void draw_announced(GameState& game, int side, int key) {
  const int x0 = side == 0 ? 155 : 135, y0 = side == 0 ? 122 : 222;
  int nat[8];
  const int n = key_cards(key, nat);
  const int step = n > 1 ? std::min(30, 128 / (n - 1)) : 30;
  static const char* const kLabels[8] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
  for (int i = 0; i < n; ++i) draw_card(game, x0 + step * i, y0, 0);
  // Red on the patterned back is hard to read: each rank gets a white patch, like a card's
  // index, drawn over the backs once they all lie there.
  set_pen(game, 13);
  for (int i = 0; i < n; ++i) {
    const int x = x0 + step * i, w = nat[i] == 3 ? 21 : 14;
    for (int y = y0 + 8; y <= y0 + 24; ++y) draw_line(game, x, y, x + w, y);
    draw_text(game, x + 1, y0 + 8, kLabels[nat[i]], kRedOnLight, -1, 2);
  }
}

// A J, Q, K or A seen in a run cannot be part of the other side's four of a kind.
void note_shown_ranks(GameState& game, int side, int key) {
  int nat[8];
  const int n = key_cards(key, nat);
  for (int i = 0; i < n; ++i)
    if (nat[i] >= 4) game.terts_quartet_open[(1 - side) * 4 + (7 - nat[i])] = 0;
}

void announce_run(GameState& game, int side, int key, bool shown) {
  if (!shown || key <= 0) return;
  draw_announced(game, side, key);
  write_prompt(game, side * 1000 + prompt_cards(key) + 10);
  note_shown_ranks(game, side, key);
  pause(game, 21, 0);
}

// At a check the human's side is shown only when the computer plays it and it leads; the
// computer's side is hidden while the human leads, until the computer is about to follow.
bool announcement_shown(const GameState& game, int side, int arg) {
  if (arg >= 2) return true;
  if (side == 1) return !human_chooses(game) && game.leader == 1;
  return !(game.leader == 1 && arg != 0);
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
  for (int i = 0; i < len; ++i) {
    const int nat = start + len - 1 - i;
    draw_card(game, x0 + 30 * i, y0, terts_card_id(game, suit, terts_nat_to_pos(game, suit, nat)));
  }
  write_prompt(game, side * 1000 + std::min(len, 8) + 10);
  if (game.sound_on) play_sound(game, "drop.wav", true);
  pause_long(game);
  pause(game, 8, 0);
  erase_rect(game, 83, 308, 344, 492);
  erase_rect(game, 121, 281, 124, 384);
  // The eighth card of the human's run reaches x 416, below the list's column.
  erase_rect(game, 280, 366, 94, 420);
  erase_rect(game, 271, 366, 216, 345);
}

// Declares the side's run of each suit in the form given for it, where it beats what the side
// declared there before.
void declare_runs(GameState& game, int side, const int forms[4]) {
  bool any = false;
  for (int suit = 0; suit < 4; ++suit) {
    const int key = forms[suit];
    int& declared = game.terts_declared[side * 4 + suit];
    if (key <= declared) continue;
    score(game, side, run_value(key));
    declared = stored_key(key);
    note_shown_ranks(game, side, key);
    int start[2], len[2];
    const int n = runs_of_key(key, start, len);
    for (int i = n - 1; i >= 0; --i) show_run(game, side, suit, start[i], len[i]);
    plates_and_score(game);
    any = true;
  }
  game.terts_melds_done = 1;
  if (side == 0) game.terts_comp_melds_shown = 1;
  if (!any) return;
  game.seven_exchange = 0;
  terts_announce(game, 4);
}

void declare_bela(GameState& game, int side) {
  write_prompt(game, side == 0 ? 4 : 5);
  score(game, side, kTertsBelaPoints);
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
  erase_rect(game, 281, 366, 94, 221); // the whole button; the offers beside it are redrawn
  erase_rect(game, y - 1, y + 128, x + 89, x + 201);
  terts_announce(game, 4);
}

// The natural position of a rank among J, Q, K, A (0..3) and its packed position.
int set_rank_pos(const GameState& game, int suit, int rank) {
  static const int kNat[4] = {4, 5, 6, 7};
  return terts_nat_to_pos(game, suit, kNat[rank]);
}

void declare_set(GameState& game, int side, int rank) {
  write_prompt(game, (rank + 2) * 10 + (side == 0 ? 40 : 0));
  game.terts_quartet_open[8 + rank] = 0;
  for (int suit = 0; suit < 4; ++suit)
    draw_card(game, 135 + 25 * suit, side == 0 ? 125 : 155,
              terts_card_id(game, suit, set_rank_pos(game, suit, rank)));
  score(game, side, terts_set_points(rank));
  if (side == 0) game.terts_comp_melds_shown = 1;
  if (game.sound_on) play_sound(game, "drop.wav", true);
  pause_long(game);
  plates_and_score(game);
  game.terts_quartet_offer = side == 0 ? -2 : -1;
  erase_rect(game, 119, 368, 94, 345);
  terts_announce(game, 4);
  game.terts_quartet_code = 0;
}

bool holds_bela(const GameState& game, int side) {
  return (game.suit_codes[side][game.trump_suit & 3] % 100) >= 30;
}

// The forms of the human's run in `suit` above `floor` and what it declared there, at most
// the nine highest, lowest first.
int list_forms(const GameState& game, int suit, int floor, int keys[9]) {
  const int whole = open_key(game, 1, suit);
  if (whole <= 0) return 0;
  floor = std::max(floor, game.terts_declared[4 + suit]);
  int all[24];
  const int n = forms_of(whole, all);
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (all[i] > floor) all[m++] = all[i];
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
  for (int k = 1; k < l; ++k) {
    const int x = 370 + k * 120 / l;
    draw_line(game, x, y + 127, x, y + 145);
  }
  draw_rank_row(game, 370, 490, y + 126, start[0], l, colour == 14 ? 1 : 0);
}

// The computer's announcement that waits for the human's answer, kept as cell x 10 + code.
int encode_form(int suit, int key) {
  const int group = key < 10 ? kTerz : (key < 20 ? kFifty : kLong);
  return (group * 4 + suit) * 10 + key - 10 * (2 - group);
}
int held_back_key(const GameState& game, int* suit) {
  const int v = game.terts_saved_meld;
  if (v <= 0) return 0;
  const int cell = v / 10;
  *suit = cell % 4;
  return key_of(cell / 4, v % 10);
}

// The human's runs with nothing to answer: on the list in True game and Sharper, declared at
// once when the computer plays the human's side.
void human_alone(GameState& game, int arg) {
  if (human_chooses(game)) {
    int suit = -1;
    if (terts_best_run(game, 1, &suit) > 0 && terts_open_meld_list(game, suit, 0)) {
      terts_draw_meld_list(game);
      write_prompt(game, 1);
    }
    return;
  }
  int forms[4], suit = -1;
  const int best = put_forward(game, 1, 0, forms, &suit);
  if (best <= 0) return;
  announce_run(game, 1, best, announcement_shown(game, 1, arg));
  declare_runs(game, 1, forms);
}

void computer_alone(GameState& game, int arg) {
  int forms[4], suit = -1;
  const int best = put_forward(game, 0, 0, forms, &suit);
  if (best <= 0) return;
  announce_run(game, 0, best, announcement_shown(game, 0, arg));
  declare_runs(game, 0, forms);
}

// The runs of one round: the first side announces, the other answers only with a better run,
// and the side holding the better run declares all its runs; equal runs stay with the side
// that announced first. A four of a kind declared or offered in the round gives its holder
// the runs of that round unopposed.
void run_round(GameState& game, int first, int arg, bool computer_set_now) {
  if (game.terts_melds_done) return;
  const bool chooses = human_chooses(game);
  const bool human_set = game.terts_quartet_offer > 0 || game.terts_quartet_offer == -1;
  if (computer_set_now && !human_set) return computer_alone(game, arg);
  if (arg == 0) {
    // The computer is about to follow the human's lead: the human let its announcement go.
    if (!human_set) computer_alone(game, arg);
    return;
  }
  if (human_set || (first == 1 && chooses)) return human_alone(game, arg);

  const int second = 1 - first;
  int first_forms[4], first_suit = -1;
  const int announced = put_forward(game, first, 0, first_forms, &first_suit);
  announce_run(game, first, announced, announcement_shown(game, first, arg));
  int second_suit = -1;
  if (terts_best_run(game, second, &second_suit) > announced) {
    if (second == 1 && chooses) {
      // The computer's run waits while the human may answer from its list.
      if (announced > 0) game.terts_saved_meld = encode_form(first_suit, announced);
      if (terts_open_meld_list(game, second_suit, announced)) {
        terts_draw_meld_list(game);
        write_prompt(game, 1);
      }
      return;
    }
    int second_forms[4], suit = -1;
    const int answer = put_forward(game, second, announced, second_forms, &suit);
    announce_run(game, second, answer, announcement_shown(game, second, arg));
    declare_runs(game, second, second_forms);
    return;
  }
  if (announced > 0) declare_runs(game, first, first_forms);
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
  int codes[3];
  const int found = find_runs(game, low, count, suit, codes);
  for (int group = kLong; group <= kTerz; ++group)
    set_digit(game, group * 4 + suit, side, codes[group]);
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

  // The run cells as the hands stand; the computer's declaration of a run it announced
  // earlier keeps them as they were then.
  if (arg != 1) {
    for (int s = 0; s < 4; ++s) {
      terts_find_melds(game, game.suit_codes[0][s], game.suit_codes[0][4 + s], s + 4, 1);
      terts_find_melds(game, game.suit_codes[1][s], game.suit_codes[1][4 + s], s + 4, 2);
    }
  }

  // Sets.
  bool computer_set = false;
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
    if (s == 0 && arg == 700) continue;
    declare_set(game, s, rank);
    computer_set = computer_set || s == 0;
  }
  if (arg == 700) return terts_draw_score(game);
  if (terts_draw_score(game) != 0) return 1;

  if (arg == 1) {
    // The human played a card instead of answering: the computer's announcement stands.
    int suit = -1;
    const int key = held_back_key(game, &suit);
    game.terts_saved_meld = -1;
    if (key > 0 && !game.terts_melds_done) {
      int forms[4], best_suit = -1;
      put_forward(game, 0, 0, forms, &best_suit);
      forms[suit] = key;
      declare_runs(game, 0, forms);
    }
  } else {
    run_round(game, side & 1, arg, computer_set);
  }
  return terts_draw_score(game);
}

bool terts_open_meld_list(GameState& game, int suit, int floor) {
  game.terts_list_suit = suit;
  game.terts_list_rows = suit < 0 ? 0 : list_forms(game, suit & 3, floor, game.terts_list_code);
  if (game.terts_list_rows <= 0) {
    game.terts_list_rows = 0;
    return false;
  }
  game.meld_rows = (9 - game.terts_list_rows) * 19 + 125;
  game.terts_meld_suit = suit;
  game.terts_meld_owner = suit + 1;
  return true;
}

int terts_list_floor(const GameState& game) {
  int suit = -1;
  return held_back_key(game, &suit);
}

void terts_draw_held_back(GameState& game) {
  int suit = -1;
  const int key = held_back_key(game, &suit);
  if (key > 0) draw_announced(game, 0, key);
}

void terts_draw_meld_list(GameState& game) {
  const int rows = game.terts_list_rows;
  if (game.meld_rows <= 0 || rows <= 0) return;
  const int dy = (9 - rows) * 19;
  set_pen(game, 7);
  for (int x = 345; x <= 369; ++x) draw_line(game, x, dy + 124, x, 300);
  // The icon sits in the middle of the suit column, clear of the rows beside it.
  draw_small_suit_icon(game, (game.terts_list_suit & 3) + 1, 349, (dy + 424) / 2 - 8);
  for (int r = 0; r < rows; ++r)
    draw_meld_row(game, r == 0 ? 14 : 6, r == 0 ? 5 : 15, r, dy, game.terts_list_code[r]);
}

void terts_close_meld_list(GameState& game) {
  // The last label of a row of eight reaches past the rows' right edge, to x 494.
  if (game.meld_rows > 0) erase_rect(game, 95, 308, 344, 496);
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
  const int suit = game.terts_list_suit & 3, form = game.terts_list_code[row];
  const int rows = game.terts_list_rows;
  terts_close_meld_list(game);
  game.terts_human_meld_marker = row + 1 < rows ? suit : -1;
  int forms[4];
  for (int s = 0; s < 4; ++s) forms[s] = open_key(game, 1, s);
  forms[suit] = form;
  const bool answering = game.terts_saved_meld > 0;
  const bool human_set = game.terts_quartet_offer > 0 || game.terts_quartet_offer == -1;
  game.terts_saved_meld = -1;
  if (!answering && !human_set) {
    // The human announced first: the computer answers when it holds a better run.
    announce_run(game, 1, form, true);
    if (terts_best_run(game, 0) > form) {
      int computer_forms[4], computer_suit = -1;
      const int answer = put_forward(game, 0, form, computer_forms, &computer_suit);
      announce_run(game, 0, answer, true);
      declare_runs(game, 0, computer_forms);
      game.terts_meld_owner = 10;
      *result = terts_draw_score(game);
      return true;
    }
  }
  declare_runs(game, 1, forms);
  game.terts_meld_owner = (suit + 1) * 100;
  *result = terts_draw_score(game);
  return true;
}

void terts_announce(GameState& game, int kind) {
  bool set_drawn = false;
  if ((kind == 3 || kind == 4) && game.terts_quartet_offer > 0) {
    static const char* const kWord[4] = {"JACKS", "Queens", "KINGS", "ACES"};
    const int r = (game.terts_quartet_offer - 1) & 3;
    draw_game_picture(game, 738, 217, 282);
    draw_text(game, r == 3 ? 257 : 255, 309, kWord[r], kRedOnLight, -3, 2);
    set_drawn = true;
  }
  if ((kind == 0 || kind == 1 || kind == 4) && game.seven_exchange > 0 && !set_drawn &&
      game.terts_quartet_offer == 0) {
    static const char* const kTurned[8] = {"7", "8", "9", "J", "Q", "K", "10", "A"};
    const int raw = (game.bt_stock_list[13] - 1) & 7;
    const char* label = kTurned[raw];
    const int lx = raw == 4 ? 290 : (raw == 6 ? 294 : 296);
    if (kind != 0) {
      // The trump sign and "7 for" the turned card above the word, all inside the button's
      // click area (x 241..319, rows 283..341).
      const int colour = game.trump_suit >= 2 ? kRedOnLight : 0;
      draw_game_picture(game, 738, 217, 282);
      draw_suit_icon(game, (game.trump_suit & 3) + 1, 244, 286);
      draw_text(game, 278, 291, (std::string("7 for ") + label).c_str(), colour, -5, 2);
      draw_text(game, 247, 317, "Exchange", colour, -3, 2);
    } else {
      draw_game_picture(game, 735, 118, 125);
      draw_suit_icon(game, (game.trump_suit & 3) + 1, 144, 136);
      draw_text(game, 132, 162, "7", kRedOnLight, -1, 2);
      draw_text(game, lx - 150, 162, label, kRedOnLight, -1, 2);
    }
  }
  if ((kind == 2 || kind == 4) && game.terts_bela_offer) {
    // The trump sign and the points above the word, inside the click area (x 121..199).
    draw_game_picture(game, 738, 95, 282);
    draw_suit_icon(game, (game.trump_suit & 3) + 1, 130, 286);
    draw_text(game, 166, 292, "20", 5, -3, 2);
    draw_text(game, 140, 317, "Bela", 5, -3, 2);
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

int terts_run_points(int key) {
  if (key < 10) return key >= 7 ? 40 : 20;
  if (key < 20) return key >= 16 ? 70 : 50;
  return 100;
}

int terts_set_points(int rank) {
  return rank == 0 ? 200 : 100;
}
