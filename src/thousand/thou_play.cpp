// Thousand's trick play: the human's card, marriages, and the tricks between two clicks.
#include <cstdlib>

#include "platform/platform.h"
#include "table/services.h"
#include "thousand/thousand_internal.h"

void (*thou_card_observer)(const GameState& game, int player, int id) = nullptr;

int thou_human_card_x(int j, int suit) {
  return 40 + 22 * j + 12 * suit;
}

int thou_trick_value(const GameState& game, int suit, int kind) {
  const int r = kind + 1;
  if (suit == game.trump_suit) return r + 6;
  if (suit == game.led_suit) return r;
  return -r;
}

void thou_draw_table_card(GameState& game, int player, int id) {
  draw_card(game, kThouTableX[player], kThouTableY[player], id);
}

void thou_draw_lead_marker(GameState& game, int player) {
  static const int kMarkX[3] = {308, 298, 348}, kMarkY[3] = {102, 200, 372};
  draw_game_picture(game, 105, kMarkX[player], kMarkY[player]);
}

namespace {

// The trump display: the suit icon flashed, then the trump plate.
void show_new_trump(GameState& game, int suit, int icon_y) {
  for (int i = 0; i < 5; ++i) {
    draw_game_picture(game, 738, 670, 0);
    pause(game, 2, 0);
    draw_game_picture(game, suit + 1, 724, icon_y);
    pause(game, 7, 0);
  }
  pause(game, 7, 0);
  draw_game_picture(game, 738, 670, 0);
  draw_game_picture(game, suit + 1, 724, 22);
  draw_picture(game, 302, 650, 66, 0);
}

struct Pick {
  int where = 0; // 0 outside the hand row, 1 a card that may not be played, 2 a card to play
  int id = 0;
};

// The human's card under a click: the hand lies left to right in suit order with a gap
// between suits.
Pick hit_test(GameState& game, int follow, int x, int y) {
  Pick pick;
  if (y < 429 || y > 543) return pick;
  const int* list = game.thou_human_list;
  const int n = thou_hand_size(game, 2);
  if (n == 0) return pick;
  int edge[10];
  for (int j = 0; j < n; ++j) edge[j] = thou_human_card_x(j, thou_suit_of(list[j]));
  int chosen = 0;
  for (int j = 0; j < n; ++j)
    if (edge[j] <= x) chosen = j;

  bool held[4];
  for (int s = 0; s < 4; ++s) held[s] = thou_count(game, 2, s) > 0;
  const bool passing = n >= 9;
  int allowed = -1; // the suit the human must play, or -1 for any card
  if (follow && !passing) {
    if (game.led_suit >= 0 && game.led_suit < 4 && held[game.led_suit])
      allowed = game.led_suit;
    else if (game.trump_suit >= 0 && game.trump_suit < 4 && held[game.trump_suit])
      allowed = game.trump_suit;
  }
  int first = 0, last = n - 1, reach = 73;
  if (allowed >= 0) {
    first = -1;
    for (int j = 0; j < n; ++j)
      if (thou_suit_of(list[j]) == allowed) {
        if (first < 0) first = j;
        last = j;
      }
    // The last card of the last suit shows whole; any other is covered by its neighbour.
    bool later = false;
    for (int s = allowed + 1; s < 4; ++s) later = later || held[s];
    reach = later ? 33 : 73;
  }
  const bool in_span = x > edge[first] && x < edge[last] + reach;
  if (in_span && (allowed < 0 || thou_suit_of(list[chosen]) == allowed)) {
    pick.where = 2;
    pick.id = list[chosen];
  } else if (y <= 537 && x < edge[n - 1] + 73) {
    pick.where = 1;
  }
  return pick;
}

} // namespace

void thou_card_click(GameState& game, int follow, int x, int y) {
  const Pick pick = hit_test(game, follow, x, y);
  if (pick.where == 1) {
    plat::platform().message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::OkCancel);
    return;
  }
  if (pick.where != 2) return;
  const int id = pick.id, suit = thou_suit_of(id), kind = thou_kind_of(id);
  const int n = thou_hand_size(game, 2);
  game.thou_human_acted = 1;
  if (n >= 9) {
    // Passing after the talon: the first card to player 1, the second to player 0.
    thou_give_card(game, 2, suit, kind, n == 10 ? 0 : 1);
    thou_clear_row(game, 2);
    thou_evaluate_hand(game, 3, n - 1);
    thou_build_hand_list(game, 2, n - 1);
    return;
  }
  thou_note_play(game, 2, suit, kind);
  if (!follow) {
    game.led_suit = suit;
    if (thou_trick_no(game) > 0 && thou_low(game, 2, suit) >= 30 && (kind == 2 || kind == 3)) {
      play_sound(game, "bmbm2.wav", true);
      game.trump_suit = suit;
      thou_prompt(game, 40);
      show_new_trump(game, suit, 21);
      stop_sound(game);
    }
  }
  game.trick_values[2] = thou_trick_value(game, suit, kind);
  thou_remove_card_code(game, kind, 2, suit);
  thou_build_hand_list(game, 2, 8);
  game.thou_human_list[8] = id;
  thou_draw_hand(game, 2, n - 1);
}

void thou_announce_marriage(GameState& game, int player, int suit) {
  thou_note_play(game, player, suit, 3);
  play_sound(game, "bmbm2.wav", true);
  game.trump_suit = suit;
  thou_prompt(game, player == 0 ? 20 : player == 1 ? 30 : 40);
  show_new_trump(game, suit, 22);
  game.thou_suit_codes[player][suit + 4] -= 1;
  game.thou_suit_codes[player][suit] -= 20;
  game.thou_played_counts[suit] += 1;
  game.thou_played_weights[suit] += 20;
  if (player == 2) thou_count_human_suits(game);
  game.led_suit = suit;
}

void thou_remove_played_card(GameState& game, int player, int suit, int kind) {
  thou_build_hand_list(game, player, 8);
  thou_list(game, player)[8] = thou_id(suit, kind);
  thou_draw_hand(game, player, 8 - thou_trick_no(game));
}

int thou_table_card(const GameState& game, int player) {
  if (game.trick_values[player] == 0) return 0;
  const int* lists[3] = {game.thou_hand_list0, game.thou_hand_list1, game.thou_human_list};
  const int id = lists[player][8];
  return id >= 1 && id <= 24 ? id : 0;
}

namespace {

// A computer's card (or the human's in Demo and Test): it leads when it is the leader.
void computer_plays(GameState& game, int p) {
  if (p == game.leader)
    thou_choose_lead(game, p);
  else
    thou_choose_follow(game, p);
  const int id = thou_table_card(game, p);
  if (id) thou_draw_table_card(game, p, id);
}

// Resolves a complete trick; false when the deal ended with it.
bool resolve_trick(GameState& game) {
  const int* v = game.trick_values;
  game.thou_trick_leader = game.leader;
  const int w = v[0] > v[1] ? (v[0] > v[2] ? 0 : 2) : (v[1] > v[2] ? 1 : 2);
  game.leader = w;
  static const int kErase[3][4] = {
      {101, 142, 305, 414}, {199, 240, 295, 404}, {371, 412, 345, 464}};
  for (int p = 0; p < 3; ++p)
    if (p != w) erase_rect(game, kErase[p][0], kErase[p][1], kErase[p][2], kErase[p][3]);
  thou_draw_lead_marker(game, w);
  int* row = game.thou_score_sheet + 3 * game.deal_no;
  for (int p = 0; p < 3; ++p) {
    int r = std::abs(v[p]);
    if (r > 6) r -= 6;
    if (r >= 1) row[w] += kThouPoints[r - 1];
  }
  if (game.trump_suit != game.thou_prev_trump && thou_trick_no(game) > 0 && game.trump_suit < 4)
    row[game.thou_trick_leader] += thou_marriage_value(game.trump_suit);
  game.thou_prev_trump = game.trump_suit;
  thou_draw_bids(game);
  if (w == 2 && v[0] / 5 + v[1] / 5 + v[2] / 5 > 1) play_sound(game, "ping.wav", true);
  pause(game, 21, 0);
  erase_rect(game, 120, 300, 0, 180);
  pause(game, 1, 0);
  for (int p = 0; p < 3; ++p) {
    game.trick_values[p] = 0;
    thou_list(game, p)[8] = 0;
  }
  game.bid_limits[0] += 1;
  if (game.bid_limits[0] >= 8) {
    thou_end_deal(game);
    game.advance_flag = 1;
    game.deal_phase = 1;
    return false;
  }
  game.thou_trick_leader = w;
  return true;
}

} // namespace

void thou_play_trick(GameState& game, int x, int y) {
  game.advance_flag = 0;
  if (game.trick_values[2] != 0) return; // the human's card is already on the table
  if (!thou_demo_or_test(game)) {
    // A click that plays no card leaves everything as it was, the suit of player 1's
    // discard (kept for the repaint) included.
    const int before = thou_hand_size(game, 2);
    if (x >= 43 && x <= 349 && y >= 429 && y <= 549)
      thou_card_click(game, game.leader == 2 ? 0 : 1, x, y);
    if (thou_hand_size(game, 2) == before) return;
  } else {
    game.thou_human_acted = 1;
    if (game.leader == 2)
      thou_choose_lead(game, 2);
    else
      thou_choose_follow(game, 2);
  }
  const int id = thou_table_card(game, 2);
  if (id) thou_draw_table_card(game, 2, id);
  // His card is on the screen before the computers plan their answers.
  show_table(game);

  // The computers after the human in this trick, then the trick, then the computers up to
  // the human's next card.
  for (int p = 0; p < 2; ++p) {
    if (p == game.leader) break;
    computer_plays(game, p);
  }
  if (!resolve_trick(game)) return;
  if (game.leader == 0) {
    computer_plays(game, 0);
    computer_plays(game, 1);
  } else if (game.leader == 1) {
    computer_plays(game, 1);
  }
}
