// Bela: the trump-seven exchange, the start of play, BELA, the tricks and the deal's
// settlement with its score sheet.
#include "table/form.h"
#include "bela_terts/bela_internal.h"
#include "platform/platform.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

int& deal_points(GameState& game, int side) {
  return game.bela_score_sheet[game.deal_no * 2 + side];
}
int total(const GameState& game, int side) {
  return game.bela_score_sheet[38 + side];
}

int trump_w(const GameState& game, int side) {
  const int t = game.trump_suit;
  return in(t, 0, 3) ? game.suit_codes[side][t] : 0;
}
int trump_c(const GameState& game, int side) {
  const int t = game.trump_suit;
  return in(t, 0, 3) ? game.suit_codes[side][4 + t] : 0;
}

const char* rank_text(int raw) {
  static const char* const kRanks[8] = {"7", "8", "9", "J", "Q", "K", "10", "A"};
  return in(raw, 0, 7) ? kRanks[raw] : "";
}

// Ends the deal at once: a side's points and total passed 500.
void end_deal_now(GameState& game) {
  game.trick_no = 0;
  bela_score_deal(game);
  game.advance_flag = 1;
  game.deal_phase = 1;
}

bool past_500(const GameState& game, int side) {
  return game.bela_score_sheet[game.deal_no * 2 + side] + total(game, side) > kBelaGameEnd;
}

// Whether side s would hold its BELA back for now.
bool bela_waits(const GameState& game, int s) {
  const int w = trump_w(game, s), c = trump_c(game, s);
  const int t = total(game, s), p = game.bela_pending_melds[s];
  return w % 100 < 10 || (w % 100 >= 30 && t + p <= 480 && (p == 0 || (w < 200 && c < 14)));
}

void computer_lead_now(GameState& game) {
  game.trick_values[0] = game.trick_values[1] = 0;
  bela_choose_lead(game, 0);
  // The hand is a card short at once, the meld list waiting or not, as a repaint draws it.
  bela_draw_hand(game, 0, 9 - game.trick_no);
  // Where the repaint draws it, so a repaint moves nothing; while the human's meld list waits
  // too, so that the card the hand is short of lies on the table.
  draw_card(game, 25, 131, game.bt_hand_list0[9]);
}

// Adds a card to the played tallies by its position (trump order in trump).
void count_played(GameState& game, int id) {
  if (!bt_valid_card(id)) return;
  const int suit = bt_card_suit(id);
  bt_add_pos(game.bt_played_weights[suit], game.bt_played_counts[suit], bt_card_pos(game, id));
}

int cards_held(const GameState& game, int side) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += bt_cards_in(game.suit_codes[side][4 + s]);
  return n;
}

} // namespace

bool bela_human_turn(const GameState& game) {
  if (game.deal_phase != 8 || game.advance_flag != 0 || !in(game.trick_no, 0, 8)) return false;
  if (!in(game.trump_suit, 0, 3)) return false;
  // The human leads, or answers the card the computer has led.
  if (game.leader == 0 && game.trick_values[0] == 0) return false;
  // One card a trick: the hand still holds its share for this trick.
  return cards_held(game, 1) == 9 - game.trick_no;
}

int bela_refused_human_plays(const GameState& game) {
  return game.bela_refused_plays;
}

bool bela_holds_k_or_q(const GameState& game, int side) {
  return trump_w(game, side) % 100 >= 10;
}
bool bela_holds_k_and_q(const GameState& game, int side) {
  return trump_w(game, side) % 100 >= 30;
}

// The trump sign and the points above the word, which lies inside the click area (x 213..269,
// rows 278..326 of the table).
void bela_draw_bela_offer(GameState& game) {
  draw_game_picture(game, 738, 193, 277);
  draw_game_picture(game, game.trump_suit + 1, 222, 282);
  draw_text(game, 258, 288, "20", 5, -3, 2);
  draw_text(game, 220, 312, "BELA", 5, -3, 2);
}

void bela_draw_exchange_notice(GameState& game, int side, int y0) {
  const int t = game.trump_suit;
  const int colour = t >= 2 ? kRedOnLight : 0;
  const int dy = 60 * side;
  draw_game_picture(game, 735, 261, y0 + dy);
  draw_text(game, 415, y0 + 36 + dy, "7", colour, -1, 2);
  draw_suit_icon(game, t + 1, 380, y0 + 6 + dy);
  draw_text(game, 268, y0 + 36 + dy, rank_text(bt_card_raw(game.bt_stock_list[18])), colour, -1, 2);
}

// The human's offer names its choices over the areas that take them: "Take" over x 305..351
// and "Keep" over x 352..399 (rows 194..259 of the table).
void bela_draw_exchange_offer(GameState& game) {
  const int t = game.trump_suit;
  draw_game_picture(game, 735, 261, 190);
  const std::string question =
      std::string("Your 7 for the ") + rank_text(bt_card_raw(game.bt_stock_list[18])) + "?";
  draw_text(game, 272, 197, question.c_str(), 0, -3, 2);
  draw_suit_icon(game, t + 1, 404, 194);
  set_pen(game, 0);
  const int top = 222, bottom = 254;
  for (const int left : {306, 353}) {
    const int right = left + 45;
    draw_line(game, left, top, right, top);
    draw_line(game, right, top, right, bottom);
    draw_line(game, right, bottom, left, bottom);
    draw_line(game, left, bottom, left, top);
  }
  draw_text(game, 310, 229, "Take", 0, -3, 2);
  draw_text(game, 356, 229, "Keep", 0, -3, 2);
}

void bela_exchange_seven(GameState& game, int pos, int seven_index, int side) {
  const bool computer_decides = side == 0 || bela_demo(game);
  const int up_raw = bt_card_raw(game.bt_stock_list[18]);
  const int w = trump_w(game, side), c = trump_c(game, side);
  if (computer_decides) {
    const bool up_10_or_j = up_raw == 6 || up_raw == 3;
    if (!up_10_or_j && w % 10 == 3 && (c % 14) / 7 > 0) return;
    if (c == 2 && w >= 100 && (up_raw == 6 || up_raw == 7)) return;
  }
  if (!computer_decides) {
    bela_draw_exchange_offer(game);
    game.seven_exchange = pos + 1;
    write_prompt(game, 1);
    return;
  }
  bela_draw_exchange_notice(game, side, 130);
  write_prompt(game, side == 0 ? 2 : 3);
  bela_sound(game, "drop.wav", 0);
  pause_long(game);
  erase_rect(game, 119 + 60 * side, 216 + 60 * side, 260, 446);
  game.bt_talon_list[1] = seven_index;
  int* list = bt_hand_list(game, side);
  const int up = game.bt_stock_list[18];
  game.bt_stock_list[18] = list[pos];
  list[pos] = up;
  erase_rect(game, 126, 284, 520, 796);
  draw_card(game, 672, 162, game.bt_stock_list[18]);
  bela_draw_talon(game, 9, 3);
  draw_card(game, 600, 130, game.bt_talon_list[0] + 1);
  bt_clear_row(game, side);
  for (int s = 0; s < 4; ++s) game.suit_codes[2][4 + s] = 0;
  for (int& v : game.run_codes) v = 0;
  bela_rate_hand(game, side + 1, 9);
  bela_build_hand_list(game, side, 9);
  bela_draw_hand(game, side, 9);
  pause(game, side == 0 ? 15 : 5, 0);
}

void bela_start_play(GameState& game) {
  count_played(game, game.bt_talon_list[1] + 1);
  count_played(game, game.bt_talon_list[0] + 1);
  game.trick_no = 0;
  game.meld_rows = 0;
  game.bela_saved_meld = -1;
  game.bela_meld_owner = 0;
  // A pair left over from an earlier deal must never score in this one.
  game.bela_bela_pending = 0;
  if (bela_holds_k_and_q(game, 0) || (bela_demo(game) && bela_holds_k_and_q(game, 1)))
    game.bela_bela_pending = 1;
  bela_declare_melds(game, game.leader, -1);
  if (!bela_demo(game) && bela_holds_k_and_q(game, 1)) {
    game.bela_bela_pending = 1;
    bela_draw_bela_offer(game);
  }
  game.deal_phase = game.meld_rows < 3 ? 8 : 7;
  bela_draw_score(game);
  for (int side = 0; side < 2; ++side) bela_start_side_facts(game, side);
  game.trick_no = 0;
  game.advance_flag = 0;
  if (game.leader == 0) computer_lead_now(game);
  bela_draw_lead_marker(game);
  write_prompt(game, 1);
}

void bela_declare_bela(GameState& game, int, int mode) {
  for (int s = 0; s < 2; ++s) {
    if (!game.bela_bela_pending) return;
    const int w = trump_w(game, s), c = trump_c(game, s);
    const int held = (w % 100) / 10;
    if (held == 0) continue;
    const int t = total(game, s), p = game.bela_pending_melds[s];
    const bool due = held != 3 || t + p > 480 || (p > 0 && (w >= 200 || c >= 14));
    bool declare;
    if (s == 1 && !bela_demo(game))
      declare = mode == 700;
    else
      declare = due && (s == 0 || bela_demo(game));
    if (!declare) continue;
    write_prompt(game, s == 0 ? 4 : 5);
    bela_sound(game, "drop.wav", 0);
    deal_points(game, s) += kBelaBelaPoints;
    bela_draw_score(game);
    const int t_suit = game.trump_suit;
    const int king = t_suit * 8 + 6, queen = t_suit * 8 + 5;
    if (s == 0) {
      draw_card(game, 165, 125, king);
      draw_card(game, 195, 125, queen);
    } else {
      draw_card(game, 170, 177, king);
      draw_card(game, 200, 177, queen);
    }
    pause_long(game);
    game.bela_bela_pending = 0;
    // The cards go, and nothing right of them: a meld list waiting for the human's choice
    // starts at x 345.
    erase_rect(game, 120, 369, 150, 345);
    write_prompt(game, 1);
  }
}

void bela_play_card(GameState& game, int side, int suit, int pos) {
  bt_move_to_table(game, side, suit, pos);
  bela_draw_hand(game, side, 9 - game.trick_no);
}

bool bela_card_allowed(const GameState& game, int follow, int suit, int pos) {
  if (follow == 0) return true;
  const int led = game.led_suit, tr = game.trump_suit;
  auto holds_suit = [&](int s) { return in(s, 0, 3) && game.suit_codes[1][4 + s] > 0; };
  int allowed;
  if (holds_suit(led))
    allowed = led;
  else if (holds_suit(tr))
    allowed = tr;
  else
    return true;
  if (suit != allowed) return false;
  if (led == tr && allowed == tr) {
    const int led_pos = (game.trick_values[0] - 1) % 8;
    bool higher = false;
    for (int p = led_pos + 1; p < 8; ++p)
      if (bt_holds(game.suit_codes[1][tr], game.suit_codes[1][4 + tr], p)) higher = true;
    if (higher) return pos > led_pos;
  }
  return true;
}

void bela_check_human_card(GameState& game, int follow, int x, int y) {
  if (!in(y, 403, 541)) return;
  if (!bela_human_turn(game)) {
    ++game.bela_refused_plays;
    return;
  }
  const int n = 9 - game.trick_no;
  int chosen = -1, right = 0;
  for (int k = 0; k < n; ++k) {
    const int id = game.bt_hand_list1[k];
    if (!bt_valid_card(id)) continue;
    const int left = 1 + 22 * k + 12 * bt_card_suit(id);
    if (x >= left) chosen = k;
    right = left + 72;
  }
  if (chosen < 0 || x >= right) return;
  const int id = game.bt_hand_list1[chosen];
  const int suit = bt_card_suit(id), pos = bt_card_pos(game, id);
  if (!bela_card_allowed(game, follow, suit, pos)) {
    plat::platform().message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::OkCancel);
    return;
  }
  game.bela_card_played = 1;
  if (follow == 0) game.led_suit = suit;
  game.trick_values[1] = bt_trick_value(game, suit, pos);
  bela_remove_card(game, pos, 1, suit);
  bt_move_to_table(game, 1, suit, pos);
  bela_draw_hand(game, 1, 8 - game.trick_no);
  if (suit == game.trump_suit) bela_trumps_shown_estimate(game, 1) -= 1;
  if (follow == 1) {
    if (suit != game.led_suit || (game.trick_values[1] == 7 && game.trick_values[0] == 8))
      bela_mark_void(game, 0, game.led_suit);
    if (suit != game.led_suit && suit != game.trump_suit) bela_trumps_shown_estimate(game, 1) = 0;
  }
}

void bela_play_trick(GameState& game, int x, int y) {
  const bool demo = bela_demo(game);
  if (game.bela_bela_pending) {
    bool called = false;
    if (!bela_waits(game, 0)) {
      bela_declare_bela(game, 0, 0);
      called = true;
    } else if (!bela_waits(game, 1) && demo) {
      bela_declare_bela(game, 1, 0);
      called = true;
    }
    if (called && (past_500(game, 0) || past_500(game, 1))) {
      end_deal_now(game);
      return;
    }
  }
  if (game.bela_bela_pending && !demo && bela_holds_k_or_q(game, 1) && in(x, 213, 269) &&
      in(y, 301, 371)) {
    bela_declare_bela(game, 1, 700);
    if (past_500(game, 1)) end_deal_now(game);
    return;
  }
  // Every card of the human's hand that reaches a trick, clicked or played for the human in
  // Demo, passes here: outside the human's turn in trick play nothing leaves the hand.
  if (!bela_human_turn(game)) {
    ++game.bela_refused_plays;
    return;
  }
  game.advance_flag = 0;
  game.bela_card_played = 0;
  if (!demo) {
    bela_check_human_card(game, game.leader == 0 ? 1 : 0, x, y);
  } else if (game.leader == 0) {
    bela_choose_follow(game, 1);
  } else {
    bela_choose_lead(game, 1);
    if (game.deal_phase != 7) bela_draw_hand(game, 1, 9 - game.trick_no);
  }
  if (!demo && game.bela_card_played != 1) return;
  draw_card(game, 57, 160, game.bt_hand_list1[9]);
  show_table(game);
  for (int k = 0; k < 2; ++k) {
    const int prev_leader = game.leader;
    bela_draw_score(game);
    if (game.leader != k) {
      if (game.leader == 0) {
        bela_choose_lead(game, 0);
        if (game.deal_phase != 7) bela_draw_hand(game, 0, 9 - game.trick_no);
      } else {
        bela_choose_follow(game, 0);
      }
      draw_card(game, 25, 131, game.bt_hand_list0[9]);
      continue;
    }
    if (game.bela_bela_pending && trump_w(game, 0) % 100 < 10 && trump_w(game, 1) % 100 < 10) {
      game.bela_bela_pending = 0;
      erase_rect(game, 276, 345, 192, 319); // the whole offer
    }
    const int v0 = game.trick_values[0], v1 = game.trick_values[1];
    if (game.sound_on && v0 < v1 && ((v0 / 7 + v1 / 7) > 0 || v1 > 12))
      play_sound(game, "ping.wav", true);
    pause(game, 18, 0);
    game.leader = v0 <= v1 ? 1 : 0;
    bela_draw_lead_marker(game);
    const int winner = game.leader;
    deal_points(game, winner) += bela_card_points(v0) + bela_card_points(v1);
    if (game.bela_pending_melds[winner] > 0) {
      deal_points(game, winner) += game.bela_pending_melds[winner];
      game.bela_pending_melds[winner] = 0;
    }
    if (game.trick_no == 8) deal_points(game, winner) += kBelaLastTrick;
    bela_draw_score(game);
    if (past_500(game, 0) || past_500(game, 1)) {
      end_deal_now(game);
      return;
    }
    erase_rect(game, 120, 279, 0, 180);
    pause(game, 4, 0);
    game.trick_no += 1;
    if (game.trick_no > 8 || game.deal_phase == 1) {
      bela_score_deal(game);
      game.advance_flag = 1;
      game.deal_phase = 1;
      return;
    }
    if (game.leader != prev_leader) {
      if (game.leader == 1) return;
      computer_lead_now(game);
      return;
    }
  }
}

namespace {
void draw_victory(GameState& game, int side) {
  const int y = side == 1 ? 230 : 130;
  draw_game_picture(game, 738, 260, y);
  draw_text(game, 293, y + 28, "VICTORY", kRedOnLight, -5, 2);
}
} // namespace

void bela_victory(GameState& game, int side) {
  pause(game, 10, 0);
  draw_victory(game, side);
  bela_sound(game, "oyeah.wav", 0);
  pause_long(game);
}

void bela_draw_score_sheet(GameState& game, bool repaint) {
  // A repaint comes after the deal's row was counted in.
  const int rows = repaint ? game.deal_no : game.deal_no + 1;
  draw_text(game, 15, 26, game.bela_opponent, kTextOnFelt, -1, 2);
  draw_text(game, 113, 26, game.player_name, kTextOnFelt, -1, 2);
  // The grid holds 13 deal rows above the totals: later rows scroll the earliest away.
  const int first = rows > 13 ? rows - 13 : 0;
  for (int r = first; r < rows && r < 19; ++r) {
    const int y = 53 + 25 * (r - first);
    const int a = game.bela_score_sheet[2 * r], b = game.bela_score_sheet[2 * r + 1];
    if (a == 0 && b == 0) {
      draw_text(game, 3, y, "GAME", kTextOnFelt, -1, 2);
      draw_text(game, 113, y, "HANGS", kTextOnFelt, -1, 2);
    } else {
      draw_text(game, 3, y, std::to_string(a).c_str(), kTextOnFelt, -1, 2);
      draw_text(game, 113, y, std::to_string(b).c_str(), kTextOnFelt, -1, 2);
    }
  }
  draw_text(game, 3, 375, std::to_string(total(game, 0)).c_str(), kTextOnFelt, -1, 2);
  draw_text(game, 113, 375, std::to_string(total(game, 1)).c_str(), kTextOnFelt, -1, 2);
  game.form->setcolor(13);
  for (int x : {1, 111, 221}) game.form->line_(x, 20, x, 395);
  for (int k = 0; k <= 15; ++k) game.form->line_(1, 20 + 25 * k, 220, 20 + 25 * k);
  draw_game_picture(game, 734, 8, 410);
  if (game.bela_spare4[0] == 1 || game.bela_spare4[0] == 2) {
    // The taker that lost the hand: the deal's points as they were before they passed over.
    const std::string lost = "Trump chooser   " + std::to_string(game.bela_spare4[1]) + " : " +
                             std::to_string(game.bela_spare4[2]);
    draw_text(game, 307, 355, lost.c_str(), 14, -1, 2);
    draw_text(game, 307, 378, "lose the hand", 14, -1, 2);
  }
  if (!repaint) pause(game, 3, 0);
  // A game won at the last deal: its sheet stays until the next deal.
  if (repaint && (total(game, 1) > 500 || total(game, 0) > 500))
    draw_victory(game, total(game, 1) > 500 ? 1 : 0);
}

void bela_next_first_bidder(GameState& game) {
  // Trick play has moved `leader` to the winner of the last trick; the next deal's first
  // bidder is the side that did not bid first in this one.
  const int first = game.bela_first_bidder - 1;
  game.leader = first == 0 || first == 1 ? 1 - first : 1 - game.leader;
}

void bela_score_deal(GameState& game) {
  int& d0 = deal_points(game, 0);
  int& d1 = deal_points(game, 1);
  int& t0 = game.bela_score_sheet[38];
  int& t1 = game.bela_score_sheet[39];
  // Hanging points of earlier ties.
  if (game.bela_hanging != 0 && d0 != d1 && d0 + t0 < 500 && d1 + t1 < 500) {
    const int owner = game.bela_hanging > 0 ? 0 : 1;
    const int amount = game.bela_hanging > 0 ? game.bela_hanging : -game.bela_hanging;
    const bool owner_more = owner == 0 ? d0 > d1 : d1 > d0;
    if (owner_more) {
      (owner == 0 ? d0 : d1) += amount;
    } else {
      d0 += amount / 2;
      d1 += amount / 2;
    }
    game.bela_hanging = 0;
  }
  // The taker that scored less loses the hand.
  int loser = -1;
  if (game.bela_chooser[0] == 1 && d1 > d0)
    loser = 0;
  else if (game.bela_chooser[1] == 1 && d0 > d1)
    loser = 1;
  game.bela_spare4[0] = game.bela_spare4[1] = game.bela_spare4[2] = 0;
  if (loser >= 0 && d0 + t0 < 500 && d1 + t1 < 500) {
    bela_sound(game, "pas.wav", 0);
    int& mine = loser == 0 ? d0 : d1;
    int& theirs = loser == 0 ? d1 : d0;
    game.bela_spare4[0] = loser + 1;
    game.bela_spare4[1] = theirs;
    game.bela_spare4[2] = mine;
    theirs += mine;
    mine = 0;
    const int other = 1 - loser;
    if (theirs + total(game, other) > 500) {
      // The game is won: its sheet is shown, and kept for a repaint, until the next deal.
      game.bela_score_sheet[38 + other] += theirs;
      game.bela_spare4[0] = 0;
      erase_rect(game, 0, 595, 0, 796);
      bela_draw_score_sheet(game, false);
      if (game.deal_no < 18) game.deal_no += 1;
      bela_victory(game, other);
      game.bela_games_won[other] += 1;
      game.bela_hanging = 0;
      game.bela_bela_pending = 0;
      bela_next_first_bidder(game);
      bela_clear_card_state(game);
      return;
    }
  } else {
    loser = -1;
  }
  // A tie hangs, owned by the side that did not choose the trump.
  if (d0 == d1 && d0 + t0 < 501 && d1 + t1 < 501) {
    if (game.bela_chooser[0] == 0)
      game.bela_hanging += 2 * d0;
    else
      game.bela_hanging -= 2 * d0;
    d0 = d1 = 0;
  }
  t0 += d0;
  t1 += d1;
  game.bela_bela_pending = 0;
  erase_rect(game, 0, 595, 0, 796);
  bela_draw_score_sheet(game, false);
  if (game.deal_no < 18) {
    game.deal_no += 1;
  } else {
    // The sheet is full: the oldest row goes (it is already in the totals).
    for (int i = 0; i < 36; ++i) game.bela_score_sheet[i] = game.bela_score_sheet[i + 2];
    game.bela_score_sheet[36] = game.bela_score_sheet[37] = 0;
  }
  bela_next_first_bidder(game);
  // The sheet of the game won stays on the table, and in the state that a repaint draws,
  // until the next deal starts a new one.
  auto won = [&](int side) {
    game.bela_games_won[side] += 1;
    bela_victory(game, side);
    game.bela_hanging = 0;
  };
  if (t1 > 500)
    won(1);
  else if (t0 > 500)
    won(0);
  bela_clear_card_state(game);
}
