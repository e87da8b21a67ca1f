// Bezique's cards: the deal, the hand lists and the packed suit codes derived from them, and
// the human's card click with the follow rules of the last eight tricks.
#include <algorithm>
#include <string>

#include "bezique_piquet/bezique.h"
#include "bezique_piquet/bp_estimate.h"
#include "platform/platform.h"
#include "table/form.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"

namespace {

// Each pair of weights shares a decimal digit: for up to two copies each, 1 and 3 give at most 8,
// 10 and 30 at most 80, 100 and 300 at most 800. Two 7s, a 9 and a K pack to 312. 10 and A weigh
// nothing here; the count code carries them.
constexpr int kLowWeights[8] = {1, 3, 10, 30, 100, 300, 0, 0};

int count_weight(int pos) {
  return pos <= BZK ? 1 : pos == BZ10 ? 7 : 20;
}

// Display order within a suit: A, 10, K, Q, J, 9, 8, 7.
int display_key(int id) {
  return bez_suit_of(id) * 8 + (7 - bez_pos_of(id));
}

// Only places 0..7 move up, so the card laid on the table in element 9 stays.
void remove_slot(int* hand, int n) {
  for (int i = n; i < 7; ++i) hand[i] = hand[i + 1];
  hand[7] = 0;
}

} // namespace

// Elements 0..7 of the list are the hand, 0 meaning an empty place; element 9 is the card the side
// has on the table.
int* bez_hand(GameState& game, int side) {
  return side == 0 ? game.bez_hand_list0 : game.bez_hand_list1;
}
const int* bez_hand(const GameState& game, int side) {
  return side == 0 ? game.bez_hand_list0 : game.bez_hand_list1;
}

int bez_hand_size(const GameState& game, int side) {
  const int* h = bez_hand(game, side);
  int n = 0;
  for (int i = 0; i < 8; ++i)
    if (h[i] >= 1 && h[i] <= 32) ++n;
  return n;
}

// On false, `copies` may already be partly written, so callers must not use it.
bool bez_decode(int low, int count, int copies[8]) {
  if (low < 0 || count < 0 || low > 888) return false;
  // 312 reads back as 2 % 3 = 2 sevens, 2 / 3 = 0 eights, 12 / 10 = 1 nine, no jack or queen, and
  // 312 / 300 = 1 king.
  copies[BZ7] = (low % 10) % 3;
  copies[BZ8] = (low % 10) / 3;
  copies[BZ9] = ((low % 100) % 30) / 10;
  copies[BZJ] = (low % 100) / 30;
  copies[BZQ] = (low % 300) / 100;
  copies[BZK] = low / 300;
  int low_cards = 0;
  for (int p = 0; p < 6; ++p) {
    // A digit of 9, for example, would read as three eights; the pack has two of each card.
    if (copies[p] > 2) return false;
    low_cards += copies[p];
  }
  // Aces and tens are what the count code holds beyond the low cards; 7 and 20 keep them
  // apart for up to two of each.
  const int rest = count - low_cards;
  // With a count of 29 and two low cards the rest is 27: one ace (20) and one ten (7). A remainder
  // that is no multiple of 7 fits no holding.
  if (rest < 0 || (rest % 20) % 7 != 0) return false;
  copies[BZA] = rest / 20;
  copies[BZ10] = (rest % 20) / 7;
  return copies[BZA] <= 2 && copies[BZ10] <= 2;
}

// A code of 29 gives 1 + 1 + 2 = 4 cards. There is no low code here to tell seven low cards from
// one ten, so the reading presumes fewer than seven low cards, and tens and low cards together
// below 20.
int bez_count_cards(int count) {
  return count / 20 + (count % 20) / 7 + (count % 20) % 7;
}

// Trumps give 9..16, the led suit 1..8 and other suits -1..-8, so the seven of trumps (9) is above
// the led ace (8). Trump is tested first, which keeps a led trump in the upper range.
int bez_trick_value(const GameState& game, int suit, int pos) {
  if (suit == game.trump_suit) return pos + 9;
  if (suit == game.led_suit) return pos + 1;
  return -(pos + 1);
}

// Modulo 8 brings trump, led and discarded cards to one scale: an ace is 8, 16 or -8 and gives 0,
// a ten gives 7. The value must be that of a real card, since 0 would count as an ace.
int bez_card_points(const GameState& game, int trick_value) {
  const int v = (trick_value < 0 ? -trick_value : trick_value) % 8;
  if (game.bez_score_jqk) {
    static const int kPoints[8] = {11, 0, 0, 0, 2, 3, 4, 10};
    return kPoints[v];
  }
  return v == 0 || v == 7 ? 10 : 0;
}

// The reference lets callers add points in place. Deal numbers outside the sheet fall on its first
// or last row.
int& bez_deal_points(GameState& game, int side) {
  const int row = std::clamp(game.deal_no, 0, kBezSheetRows - 1);
  return game.bez_sheet[row][side];
}

int bez_standing(const GameState& game, int side) {
  const int row = std::clamp(game.deal_no, 0, kBezSheetRows - 1);
  return game.bez_sheet[row][side] + game.bez_totals[side];
}

// Counts every id over hands, table, finished tricks and stock, and keeps the first fault found as
// the answer.
std::string bez_check_cards(const GameState& game) {
  int seen[33] = {};
  std::string why;
  auto add = [&](int id, const char* where) {
    if (id < 1 || id > 32) {
      if (why.empty()) why = std::string("a card of ") + where + " is not a card";
      return;
    }
    ++seen[id];
  };
  const int t = game.trick_no;
  for (int side = 0; side < 2; ++side) {
    const int* h = bez_hand(game, side);
    for (int i = 0; i < 8; ++i)
      if (h[i] != 0) add(h[i], side == 0 ? "the computer's hand" : "your hand");
    // The list holds its cards from place 0 on, with no gaps.
    for (int i = 1; i < 8; ++i)
      if (h[i] != 0 && h[i - 1] == 0 && why.empty()) why = "a hand list has a gap";
    if (h[9] != 0) add(h[9], "the table");
    // The codes are worked out afresh from the list, so a change to only one of the two shows up
    // here.
    int low[4] = {}, count[4] = {};
    for (int i = 0; i < 8; ++i)
      if (h[i] >= 1 && h[i] <= 32) {
        low[bez_suit_of(h[i])] += kLowWeights[bez_pos_of(h[i])];
        count[bez_suit_of(h[i])] += count_weight(bez_pos_of(h[i]));
      }
    for (int s = 0; s < 4; ++s)
      if ((low[s] != game.suit_codes[side][s] || count[s] != game.suit_codes[side][4 + s]) &&
          why.empty())
        why = "the packed codes do not match a hand";
  }
  // Cards of finished tricks are counted from the played tallies; the stock from the draw.
  for (int s = 0; s < 4; ++s) {
    int copies[8];
    if (!bez_decode(game.bp_played_weights[s], game.bp_played_counts[s], copies)) {
      if (why.empty()) why = "the played tallies are not a holding";
      continue;
    }
    for (int p = 0; p < 8; ++p) seen[bez_id(s, p)] += copies[p];
  }
  // Table cards are in the played tallies already.
  for (int side = 0; side < 2; ++side)
    if (bez_hand(game, side)[9] != 0) --seen[bez_hand(game, side)[9]];
  // Each of the first 24 tricks takes two cards from the front of the stock: after three tricks,
  // places 6 to 47 are still in it.
  const int drawn = std::min(t, 24) * 2;
  for (int i = drawn; i < 48; ++i) add(game.bez_stock_list[i], "the stock");
  for (int id = 1; id <= 32; ++id)
    if (seen[id] != 2 && why.empty())
      why = "card " + std::to_string(id) + " is there " + std::to_string(seen[id]) + " times";
  return why;
}

// `who` counts from 1, unlike `side` elsewhere. Places 0..3 receive the low codes and 4..7 the
// count codes, by suit; the order of the list does not matter.
void bez_tally_hand(GameState& game, int who, int count) {
  const int side = who - 1;
  int* codes = game.suit_codes[side];
  for (int i = 0; i < 8; ++i) codes[i] = 0;
  const int* h = bez_hand(game, side);
  for (int i = 0; i < count && i < 8; ++i) {
    if (h[i] < 1 || h[i] > 32) continue;
    const int s = bez_suit_of(h[i]), p = bez_pos_of(h[i]);
    codes[4 + s] += count_weight(p);
    codes[s] += kLowWeights[p];
  }
}

// The hand list is the truth: rebuilding it puts its cards in display order, the copies of a
// card next to each other, and never makes up a card the codes cannot describe.
void bez_build_hand_list(GameState& game, int side, int count) {
  int* h = bez_hand(game, side);
  const int n = std::clamp(count, 0, 8);
  std::stable_sort(h, h + n, [](int a, int b) {
    // Empty places go behind the cards. By its key alone a 0 would get 8, the same as the ace of
    // suit 1, and land in the middle of the hand.
    if (a == 0 || b == 0) return a != 0 && b == 0;
    return display_key(a) < display_key(b);
  });
}

// Moves the card's weights from the side's codes to the played tallies, so their sum is unchanged.
// The hand list is left to the caller, and nothing checks that the card is held.
int bez_remove_card(GameState& game, int rank, int side, int suit) {
  int* codes = game.suit_codes[side];
  codes[4 + suit] -= count_weight(rank);
  game.bp_played_counts[suit] += count_weight(rank);
  codes[suit] -= kLowWeights[rank];
  game.bp_played_weights[suit] += kLowWeights[rank];
  for (int i = 0; i < 8; ++i) game.bez_work_codes[i] = codes[i];
  return rank;
}

// Walks from `from` up to but not including `to`, and returns the rank at which `need` cards are
// reached. With one ace and one king, going down from the ace, a need of 1 gives the ace and 2 the
// king. If the cards run short it returns the last held rank met; -1 means none was found or the
// codes are bad.
int bez_find_rank(int from, int to, int step, int low, int count, int need) {
  int copies[8];
  if (!bez_decode(low, count, copies) || step == 0) return -1;
  int sum = 0, result = -1;
  // The walk stays on the eight ranks whatever `to` says.
  for (int p = from; p != to && p >= 0 && p < 8 && sum < need; p += step) {
    if (copies[p] > 0) {
      sum += copies[p];
      result = p;
    }
  }
  return result;
}

// Works on the list and the table place; moving the packed codes is the business of
// bez_remove_card.
void bez_play_card(GameState& game, int side, int suit, int rank) {
  int* h = bez_hand(game, side);
  const int id = bez_id(suit, rank);
  h[9] = id;
  for (int i = 0; i < 8; ++i)
    if (h[i] == id) {
      remove_slot(h, i);
      // Stopping at the first match keeps a second copy of the same card in the hand.
      break;
    }
  // The human's row loses the card too when the computer plays it for the human.
  if (game.trick_no < 24 || side == 1) bez_draw_hand(game, side, 7);
  bez_update_meld_counters(game, game.trick_values[1 - side], game.led_suit, 1 - side);
  bez_update_meld_counters(game, rank + 1, suit, side);
}

// Shuffles and deals, derives the codes and the sorted lists, then draws the table. If the
// computer leads, its first card is out before the prompt appears.
void bez_deal(GameState& game) {
  game.bez_turnup_seven = -1;
  game.bez_reserved1 = -1;
  game.bez_reserved2 = 0;
  erase_rect(game, 0, 595, 0, 796);
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%s", "Rur");
  game.table_closed = 0;
  for (int i = 0; i < 47; ++i) draw_card(game, 686 - 3 * i, 164 - i, 0);

  for (int i = 0; i < 32; ++i) game.bez_shuffle_deck[i] = i + 1;
  bool marked[32] = {};
  int m = 32;
  for (int i = 0; i < 14; ++i) game.bez_hand_list0[i] = game.bez_hand_list1[i] = 0;
  // Every id is drawn twice: the first draw marks it, the second takes it out of the deck. The 64
  // draws thus use up all 32 ids exactly.
  for (int i = 0; i < 64; ++i) {
    const int j = pick_random(m);
    const int id = game.bez_shuffle_deck[j];
    if (i < 48) {
      game.bez_stock_list[i] = id;
      // The talon list runs the other way and holds ids from 0, so its place 0 is the turned-up
      // card.
      game.bez_talon_list[47 - i] = id - 1;
      // The last stock card lies face up and names trumps; led_suit carries the suit until the
      // loop is done.
      if (i == 47) {
        draw_card(game, 532, 110, id);
        game.led_suit = bez_suit_of(id);
        if (bez_pos_of(id) == BZ7) game.bez_turnup_seven = 3;
      }
    } else if (i < 56) {
      game.bez_hand_list1[i - 48] = id;
    } else {
      game.bez_hand_list0[i - 56] = id;
    }
    if (marked[j]) {
      for (int k = j; k < m - 1; ++k) {
        // Ids and marks shift together, otherwise a mark would pass to another card.
        game.bez_shuffle_deck[k] = game.bez_shuffle_deck[k + 1];
        marked[k] = marked[k + 1];
      }
      marked[m - 1] = false;
      --m;
    } else {
      marked[j] = true;
    }
  }
  game.trump_suit = game.led_suit;
  bez_tally_hand(game, 1, 8);
  bez_tally_hand(game, 2, 8);
  bez_build_hand_list(game, 0, 8);
  bez_build_hand_list(game, 1, 8);
  game.trick_no = 0;
  game.trick_values[0] = game.trick_values[1] = 0;
  // The draws have shifted the deck about, so it is filled again in order.
  for (int i = 0; i < 32; ++i) game.bez_shuffle_deck[i] = i + 1;

  draw_game_picture(game, 738, kBezTopPanelX, 0);
  draw_game_picture(game, game.trump_suit + 1, kBezTopPanelX + 54, 22);
  erase_rect(game, 0, 563, 0, 520);
  if (game.sound_on) {
    play_sound(game, "zvcart1.wav", true);
    pause(game, 7, 0);
  }
  // The cards are dealt one by one to the places a repaint puts them.
  const bool open = game.play_mode == MODE_TEST || game.play_mode == MODE_SHARPER;
  for (int i = 0; i < 8; ++i) {
    if (game.sound_on) pause(game, 1, 0);
    const int id = game.bez_hand_list0[i];
    // Face-down cards get no gaps between suits, as the gaps would show how the computer's hand is
    // divided.
    draw_card(game, 22 * i + (open ? 12 * bez_suit_of(id) : 0) + 11, 1, open ? id : 0);
  }
  if (game.sound_on) {
    play_sound(game, "zvcart1.wav", true);
    pause(game, 7, 0);
  }
  for (int i = 0; i < 8; ++i) {
    if (game.sound_on) pause(game, 1, 0);
    const int id = game.bez_hand_list1[i];
    draw_card(game, 22 * i + 12 * bez_suit_of(id) + 11, 370, id);
  }
  if (game.form) game.form->setcolor(0);
  bez_draw_mode_panel(game);
  pause(game, 28, 0);
  bez_draw_names(game);
  bez_draw_lead_marker(game);
  pause(game, 5, 0);
  game.bez_seven_offer = 0;
  game.bez_tricks_won[0] = game.bez_tricks_won[1] = 0;
  game.bez_meld_menu_open = 0;
  // The lead has to wait until hands, codes, trump and trick values are set for the new deal.
  if (game.leader == 0) {
    bez_computer_lead(game, 0);
    draw_card(game, 25, 131, game.bez_hand_list0[9]);
  }
  bez_prompt(game, 1);
  draw_game_picture(game, game.sound_on ? 10 : 11, 552, 375);
  game.deal_phase = 1;
  game.advance_flag = 1;
}

// Mode 0 is the human's lead; otherwise the human replies. The click is turned into a place in the
// hand list, which relies on the list being sorted by suit as bez_build_hand_list leaves it.
void bez_play_human_card(GameState& game, int mode, int x, int y) {
  if (game.form) game.form->setcolor(4);
  int held[4] = {};
  const int* h = game.bez_hand_list1;
  for (int i = 0; i < 8; ++i)
    if (h[i] >= 1 && h[i] <= 32) ++held[bez_suit_of(h[i])];
  for (int s = 0; s < 4; ++s) game.bez_human_suit_counts[s] = held[s];
  int left_gap = 0, right_gap = 0;
  // Cards stand 12 further right for each suit number, so empty suits at either end narrow the row
  // by 12 each.
  for (int s = 0; s < 3 && held[s] == 0; ++s) left_gap += 12;
  for (int s = 3; s > 0 && held[s] == 0; --s) right_gap += 12;
  const int t = game.trick_no;
  const int size = bez_hand_size(game, 1);
  if (size == 0) return;
  // Until the stock is gone the hand has eight cards; from trick 24 it shrinks, with 31 - t as the
  // last place: 7 at trick 24, 0 at trick 31.
  int last = std::min(t < 24 ? 7 : 31 - t, size - 1);
  int first = 0, lo = left_gap + 1, hi = 0, block = -1;
  if (mode == 0) {
    hi = 22 * last + 110 - right_gap;
  } else if (t < 24) {
    hi = 264 - right_gap;
  } else {
    const int led = game.led_suit, tr = game.trump_suit;
    const bool has_led = led >= 0 && led < 4 && held[led] > 0;
    const bool has_trump = tr >= 0 && tr < 4 && held[tr] > 0;
    if (has_led || has_trump) {
      // The led suit must be followed, failing that a trump played; only with neither is the whole
      // hand open.
      const int g = has_led ? led : tr;
      block = g;
      first = 0;
      for (int s = 0; s < g; ++s) first += held[s];
      last = first + held[g] - 1;
      // With 2, 3, 0 and 3 cards per suit and suit 1 led, places 2 to 4 may be clicked, from 44 +
      // 12 + 1 = 57 to 88 + 12 + 34 = 134.
      lo = 22 * first + 12 * g + 1;
      hi = 22 * last + 12 * g + 34;
      // The block reaches further right when the next suit is empty. In that example 12 is added,
      // giving 146, just short of the next card's edge at 110 + 36 + 1 = 147. The last card of the
      // row has nothing over it and shows wider.
      if (g == 3) hi += 36;
      if (g == 2 && held[3] == 0) hi += 36;
      if (g == 1 && held[2] == 0) hi += held[3] ? 12 : 34;
      if (g == 0 && held[1] == 0) hi += held[2] ? 12 : held[3] ? 24 : 36;
    } else {
      hi = 22 * last + 109 - right_gap;
    }
  }
  if (game.leader == 1) erase_rect(game, 135, 368, 0, 140);
  // Cards overlap, so the one clicked is the last whose left edge is not beyond x.
  int n = first;
  for (int k = first; k <= last; ++k) {
    const int s = block >= 0 ? block : bez_suit_of(h[k]);
    const int edge = 22 * k + 12 * s + 1;
    if (edge >= 308 || edge > x) break;
    n = k;
  }
  if (y > 365 && y < 465 && x > lo && x < hi) {
    // Runs while the clicked card is still in the hand and its codes.
    estimate_unseen_cards(game, 1);
    const int id = h[n];
    const int s = bez_suit_of(id), p = bez_pos_of(id);
    // A lead sets the led suit before the trick value is taken, as the next line compares with it.
    if (mode == 0) game.led_suit = s;
    game.trick_values[1] = (s == game.led_suit || s == game.trump_suit) ? p + 1 : -(p + 1);
    game.bez_click_acted = 1;
    bez_remove_card(game, p, 1, s);
    if (s == game.trump_suit) {
      // Together with p + 1 this makes p + 9, the same value bez_trick_value gives a trump.
      game.trick_values[1] += 8;
      if (p == BZ7) game.bez_seven_offer = 0;
    }
    game.bez_hand_list1[9] = id;
    // Removal is by the clicked place, after the id has been copied to the table place.
    remove_slot(game.bez_hand_list1, n);
    bez_draw_hand(game, 1, t < 24 ? 7 : 31 - t);
    return;
  }
  // From trick 24 the right bound follows the shrinking hand: 792 - 528 = 264 for eight cards,
  // then 22 less with each trick.
  if (y > 365 && y < 475 && x < 792 - 22 * t - right_gap)
    plat::platform().message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::OkCancel);
}
