// Terts trick play: the human's card and its follow rules, the trick, the stock draws after it,
// the score panel, the deal's end with its score sheet and the next deal.
#include <string>

#include "bela_terts/terts.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

bool computer_plays_human(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

int& row_points(GameState& game, int side) {
  return game.terts_sheet[(game.deal_no % 9) * 2 + side];
}

int total(const GameState& game, int side) {
  return game.terts_sheet[kTertsTotals + side];
}

bool below_501(const GameState& game) {
  return total(game, 0) < 501 && total(game, 1) < 501;
}

int side_cards(const GameState& game, int side) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += terts_suit_cards(game.suit_codes[side][4 + s]);
  return n;
}

// Rebuilds a side's hand list from its holding and draws it.
void show_hand(GameState& game, int side) {
  const int n = side_cards(game, side);
  terts_list_hand(game, side, n);
  terts_draw_hand(game, side, n);
}

// The left edge of each card of the human's row and its width on the table.
constexpr int kCardWidth = 71;

int card_left(const GameState& game, int k) {
  const int id = game.bt_hand_list1[k];
  return k * 22 + 12 * ((id - 1) / 8) + 1;
}

// The hand position under a click of the human's row, or -1.
int card_under(const GameState& game, int x, int y) {
  if (y < 406 || y > 544) return -1;
  const int n = side_cards(game, 1);
  for (int k = n - 1; k >= 0; --k) {
    const int left = card_left(game, k);
    const int right = k == n - 1 ? left + kCardWidth : card_left(game, k + 1);
    if (x >= left && x < right) return k;
  }
  return -1;
}

void redraw_stock(GameState& game, int t) {
  erase_rect(game, 95, 283, 570, 796);
  if (t < 6) terts_draw_stock_pile(game, 11 - 2 * t, t);
}

void end_deal(GameState& game, int end_code);

// The human's exchange of the seven of trump on the exchange button.
void human_exchange(GameState& game) {
  const int seven = game.bt_card_ids[game.trump_suit * 8];
  int pos = -1;
  for (int k = 0; k < 9; ++k)
    if (game.bt_hand_list1[k] == seven) pos = k;
  if (pos < 0 || game.trick_no >= 6) {
    game.seven_exchange = 0;
    return;
  }
  if (game.sound_on) play_sound(game, "open.wav", true);
  write_prompt(game, 3);
  terts_swap_seven(game, 1, pos);
  game.seven_exchange = -1;
  erase_rect(game, 119, 368, 94, 343);
  erase_rect(game, 95, 283, 570, 796);
  // The stock as the repaint draws it, so that a repaint does not move it.
  const int t = game.trick_no;
  terts_draw_stock_pile(game, 13 - 2 * t, t == 0 ? 0 : t - 1);
  terts_pack_hand(game, 2, side_cards(game, 1));
  show_hand(game, 1);
  terts_close_meld_list(game);
  if (terts_declare_melds(game, game.leader, -1) != 0) end_deal(game, 1);
}

// The meld buttons and list of True game and Sharper; true when one of them took the click.
bool meld_controls(GameState& game, int x, int y) {
  int result = 0;
  if (terts_meld_list_click(game, x, y, &result)) {
    if (result != 0) end_deal(game, result);
    return true;
  }
  const bool on_set = x >= 241 && x <= 319 && y >= 321 && y <= 379;
  const bool on_bela = x >= 121 && x <= 199 && y >= 321 && y <= 379;
  if (on_set && game.terts_quartet_offer > 0) {
    if (terts_declare_melds(game, 1, 700) != 0) end_deal(game, 1);
    return true;
  }
  if (on_bela && game.terts_bela_offer) {
    if (terts_declare_melds(game, 1, 800) != 0) end_deal(game, 1);
    return true;
  }
  // The exchange waits while the computer's announced run lies on the table.
  if (on_set && game.seven_exchange > 0 && game.terts_quartet_offer == 0 &&
      game.terts_saved_meld < 0) {
    human_exchange(game);
    return true;
  }
  return false;
}

void show_table_card(GameState& game, int side) {
  if (side == 0)
    draw_card(game, 25, 131, game.bt_hand_list0[9]);
  else
    draw_card(game, 57, 160, game.bt_hand_list1[9]);
}

void finish_trick(GameState& game) {
  pause(game, 1, 0);
  if (below_501(game)) show_table_card(game, 1);
  // The human's card is on the screen before the computer plans its answer.
  show_table(game);
  if (game.leader == 1) {
    if (!computer_plays_human(game) && !game.terts_melds_done && game.terts_quartet_offer != -1) {
      // Before it follows, the computer announces what the human's lead left unanswered.
      if (game.terts_quartet_offer > 0) {
        erase_rect(game, 281, 366, 216, 345);
        game.terts_quartet_offer = 0;
      }
      if (terts_declare_melds(game, 0, 0) != 0) {
        end_deal(game, 1);
        return;
      }
    }
    if (game.terts_no_melds && below_501(game) && terts_declare_melds(game, 0, -1) != 0) {
      end_deal(game, 1);
      return;
    }
    terts_choose_follow(game, 0);
    pause(game, 1, 0);
    show_table_card(game, 0);
  }

  const int t = game.trick_no;
  const int v0 = game.trick_values[0], v1 = game.trick_values[1];
  game.leader = v0 > v1 ? 0 : 1;
  if ((v1 == 11 || v1 == 12) && game.terts_bela_offer) {
    // The pair is broken: its button goes, and the offers it overlapped are drawn again.
    game.terts_bela_offer = 0;
    erase_rect(game, 281, 366, 94, 221);
    terts_announce(game, 4);
  }
  erase_rect(game, 83, 308, 344, 492);
  game.terts_comp_melds_shown = 0;
  game.terts_quartet_offer = 0;
  if (game.leader == 1 && game.sound_on && (v1 == 7 || v1 == 8 || v1 > 12))
    play_sound(game, "ping.wav", true);

  for (int v : {v0, v1}) {
    terts_clear_marks(game, v);
    row_points(game, game.leader) += terts_card_points(v);
  }
  if (t == 15) row_points(game, game.leader) += kTertsLastTrick;
  game.bt_hand_list0[9] = game.bt_hand_list1[9] = 0;
  game.trick_values[0] = game.trick_values[1] = 0;

  if (t < 7) {
    const int seven_index = game.trump_suit * 8;
    terts_draw_stock(game, seven_index, 0);
    terts_draw_stock(game, seven_index, 1);
    const int seven = game.bt_card_ids[seven_index];
    const bool offer = !computer_plays_human(game) && t < 5;
    // The seven of trump just drawn is shown on its own before it joins the hand, so that the
    // exchange button that comes with it is not missed.
    const bool drew_seven = offer && t > 0 && game.bt_hand_list1[8] == seven;
    terts_list_hand(game, 0, 9);
    terts_list_hand(game, 1, 9);
    terts_draw_hand(game, 0, 9);
    terts_draw_hand(game, 1, 9);
    if (drew_seven) {
      draw_card(game, 355, 192, seven);
      pause(game, 15, 0);
      erase_rect(game, 191, 322, 343, 420);
    }
    if (offer) {
      for (int k = 0; k < 9; ++k)
        if (game.bt_hand_list1[k] == seven) game.seven_exchange = k + 1;
    } else {
      // The offer made at the deal lapses with the first draw when the computer plays the human.
      if (game.seven_exchange > 0 && game.terts_quartet_offer <= 0)
        erase_rect(game, 271, 366, 216, 345);
      game.seven_exchange = 0;
    }
  } else {
    pause(game, 1, 0);
    show_hand(game, 0);
    show_hand(game, 1);
  }

  game.terts_melds_done = game.terts_meld_owner = 0;
  terts_close_meld_list(game);
  game.terts_saved_meld = -1;
  pause(game, 11, 0);
  erase_rect(game, 119, 280, 0, 130);
  terts_draw_lead_marker(game);

  draw_game_picture(game, 736, 414, 2);
  draw_game_picture(game, 736, 343, 420);
  int end = terts_draw_score(game);
  int melds = 0;
  if (end == 0) {
    // When the computer plays both sides, a winner with nothing new to declare leaves the
    // comparison to the other side's next card.
    const bool check = !computer_plays_human(game) || terts_side_has_new_run(game, game.leader);
    game.terts_no_melds = check ? 0 : 1;
    if (check) melds = terts_declare_melds(game, game.leader, -1);
    if (game.seven_exchange > 0) terts_announce(game, 1);
  }
  game.trick_no = t + 1;
  if (t < 7) redraw_stock(game, t);
  if (end == 0) end = terts_draw_score(game);
  if (end != 0 || melds != 0 || game.trick_no == 16) {
    end_deal(game, end != 0 || melds != 0 ? 1 : 0);
    return;
  }
  if (game.leader == 0) {
    terts_choose_lead(game, 0);
    pause(game, 1, 0);
    show_table_card(game, 0);
  }
  if (game.trick_no < 2) write_prompt(game, 1);
}

void end_deal(GameState& game, int end_code) {
  if (game.sound_on) play_sound(game, end_code != 0 ? "rise.wav" : "st2.wav", true);
  terts_score_sheet(game);
}

} // namespace

void terts_draw_lead_marker(GameState& game) {
  if (game.leader == 1) {
    erase_rect(game, 51, 78, 297, 403);
    draw_game_picture(game, 105, 356, 368);
  } else {
    erase_rect(game, 367, 394, 354, 461);
    draw_game_picture(game, 105, 298, 52);
  }
}

int terts_trick_value(const GameState& game, int suit, int pos) {
  if (suit == game.trump_suit) return pos + 9;
  if (suit == game.led_suit) return pos + 1;
  return -(pos + 1);
}

bool terts_card_allowed(const GameState& game, int side, int suit, int pos) {
  const int row = side == 0 ? 0 : 1;
  if (suit < 0 || suit > 3 || pos < 0 || pos > 7) return false;
  if (!terts_pos_held(game.suit_codes[row][suit], game.suit_codes[row][4 + suit], pos))
    return false;
  if (game.trick_no < 7 || game.leader == side) return true;
  const int led = game.led_suit, tr = game.trump_suit;
  if (led < 0 || led > 3) return true;
  const int ov = game.trick_values[1 - side];
  const int led_low = game.suit_codes[row][led], led_count = game.suit_codes[row][4 + led];
  const int trump_count = game.suit_codes[row][4 + tr];
  const bool lone_jack = trump_count == 14 && game.suit_codes[row][tr] == 0;
  const bool no_trump = terts_suit_cards(trump_count) == 0;
  if (led != tr) {
    if (terts_suit_cards(led_count) > 0) {
      if (suit == tr && pos == 7) return true; // the jack of trump may stand in
      if (suit != led) return false;
      bool higher = false;
      for (int p = 0; p < 8; ++p)
        if (terts_pos_held(led_low, led_count, p) && p + 1 > ov) higher = true;
      return !higher || pos + 1 > ov;
    }
    if (no_trump || lone_jack) return true;
    return suit == tr;
  }
  if (no_trump || lone_jack) return true;
  if (suit != tr) return false;
  bool higher = false;
  for (int p = 0; p < 7; ++p)
    if (terts_pos_held(led_low, led_count, p) && p + 9 > ov) higher = true;
  return !higher || pos + 9 > ov;
}

bool terts_check_human_card(GameState& game, int follow, int x, int y) {
  int k = card_under(game, x, y);
  if (k < 0) return false;
  int id = game.bt_hand_list1[k];
  int suit = (id - 1) / 8, pos = terts_raw_to_pos(game, suit, (id - 1) % 8);
  if (!terts_card_allowed(game, 1, suit, pos)) {
    plat::platform().message_box("Wrong lead. Follow rules.", "Error", plat::MsgButtons::OkCancel);
    return false;
  }
  // A lone card of the led suit is the card played for a click that misses it, but the jack of
  // trump may still stand in for it when clicked; a lone jack of trump on a trump lead stays
  // free, as the follow rules leave it.
  const int led = game.led_suit;
  const bool jack_of_trump = suit == game.trump_suit && pos == 7 && led != game.trump_suit;
  if (follow == 1 && game.trick_no >= 7 && led >= 0 && led < 4 && !jack_of_trump) {
    const int led_count = game.suit_codes[1][4 + led];
    if (led_count == 1 || led_count == 7 || (led_count == 14 && led != game.trump_suit)) {
      for (int j = 0; j < side_cards(game, 1); ++j)
        if ((game.bt_hand_list1[j] - 1) / 8 == led) k = j;
      id = game.bt_hand_list1[k];
      suit = led;
      pos = terts_raw_to_pos(game, suit, (id - 1) % 8);
    }
  }
  for (int s = 0; s < 4; ++s)
    game.human_suit_counts[s] = terts_suit_cards(game.suit_codes[1][4 + s]);
  terts_analyse_suits(game, 1);
  game.terts_card_played = 1;
  if (follow == 0) game.led_suit = suit;
  game.trick_values[1] = terts_trick_value(game, suit, pos);
  terts_remove_card(game, pos, 1, suit);
  game.bt_hand_list1[9] = id;
  for (int j = k; j < 8; ++j) game.bt_hand_list1[j] = game.bt_hand_list1[j + 1];
  game.bt_hand_list1[8] = 0;
  const int n = side_cards(game, 1);
  terts_draw_hand(game, 1, n);
  return true;
}

void terts_play_trick(GameState& game, int x, int y) {
  game.advance_flag = -1;
  const bool computer_human = computer_plays_human(game);
  if (!computer_human && meld_controls(game, x, y)) {
    if (game.advance_flag == -1) game.advance_flag = 0;
    return;
  }
  bool played = false;
  if (computer_human) {
    if (game.leader == 1) {
      terts_choose_lead(game, 1);
    } else {
      if (game.terts_no_melds && below_501(game) && terts_declare_melds(game, 1, -1) != 0) {
        end_deal(game, 1);
        if (game.advance_flag == -1) game.advance_flag = 0;
        return;
      }
      terts_choose_follow(game, 1);
    }
    played = game.bt_hand_list1[9] != 0;
  } else {
    played = terts_check_human_card(game, game.leader == 0 ? 1 : 0, x, y);
  }
  if (played) {
    // Playing a card passes on the declaration the list offered; a computer announcement the
    // human did not answer is declared.
    terts_close_meld_list(game);
    if (game.terts_saved_meld > 0 && terts_declare_melds(game, 0, 1) != 0) {
      end_deal(game, 1);
    } else {
      finish_trick(game);
    }
  }
  if (game.advance_flag == -1) game.advance_flag = 0;
}

int terts_draw_score(GameState& game) {
  const bool settled = game.deal_phase == 3 || (game.deal_phase == 2 && game.advance_flag == 1);
  const int deal0 = settled ? 0 : row_points(game, 0), deal1 = settled ? 0 : row_points(game, 1);
  const int sum0 = total(game, 0) + deal0, sum1 = total(game, 1) + deal1;
  auto at = [](int v, int big, int mid, int small) { return v > 99 ? big : (v > 9 ? mid : small); };
  draw_game_picture(game, 736, 414, 2);
  draw_game_picture(game, 736, 343, 420);
  const int w0 = game.terts_games_won[0], w1 = game.terts_games_won[1];
  draw_number(game, w0, 773, w0 >= 10 ? 459 : 465, 43, 12);
  draw_number(game, w1, 773, w1 >= 10 ? 387 : 392, 461, 12);
  draw_number(game, sum0, 773, at(sum0, 571, 577, 575), 43, 12);
  draw_number(game, sum1, 773, at(sum1, 499, 505, 509), 461, 12);
  draw_number(game, deal0, 773, at(deal0, 512, 517, 521), 43, 12);
  draw_number(game, deal1, 773, at(deal1, 437, 442, 447), 461, 12);
  if (sum1 > 500) return 290;
  if (sum0 > 500) return 130;
  return 0;
}

void terts_score_sheet(GameState& game) {
  // The totals take in the whole deal, whichever side passed 500 first.
  for (int side = 0; side < 2; ++side) {
    int sum = 0;
    for (int r = 0; r <= game.deal_no && r < 9; ++r) sum += game.terts_sheet[r * 2 + side];
    game.terts_sheet[kTertsTotals + side] = sum;
  }
  game.deal_phase = 2;
  game.advance_flag = 1;
  game.seven_exchange = 0;
  game.terts_bela_offer = 0;
  game.terts_quartet_offer = 0;
  terts_close_meld_list(game);
  terts_draw_sheet(game);
}

void terts_draw_sheet(GameState& game) {
  erase_rect(game, 0, 499, 0, 300);
  erase_rect(game, 281, 366, 216, 379);
  erase_rect(game, 83, 308, 344, 492);
  // A deal that ended at 500 may leave stock cards and a lead marker that mean nothing over
  // the sheet; a repaint would not draw them either.
  erase_rect(game, 95, 283, 570, 796);
  erase_rect(game, 51, 78, 297, 403);
  erase_rect(game, 367, 394, 354, 461);
  terts_draw_name(game, 0);
  terts_draw_name(game, 1);
  draw_text(game, 113, 10, game.player_name, kTextOnFelt, -1, 2);
  draw_text(game, 15, 10, game.opponent_name, kTextOnFelt, -1, 2);
  for (int r = 0; r <= game.deal_no && r < 9; ++r) {
    draw_text(game, 33, 25 * r + 32, std::to_string(game.terts_sheet[r * 2]).c_str(), kTextOnFelt,
              -1, 2);
    draw_text(game, 143, 25 * r + 32, std::to_string(game.terts_sheet[r * 2 + 1]).c_str(),
              kTextOnFelt, -1, 2);
  }
  draw_text(game, 33, 358, std::to_string(total(game, 0)).c_str(), kTextOnFelt, -1, 2);
  draw_text(game, 143, 358, std::to_string(total(game, 1)).c_str(), kTextOnFelt, -1, 2);
  set_pen(game, 15);
  for (int x : {1, 111, 221}) draw_line(game, x, 2, x, 377);
  for (int k = 0; k <= 15; ++k) draw_line(game, 1, 2 + 25 * k, 221, 2 + 25 * k);
  draw_game_picture(game, 734, 8, 410);
  terts_draw_score(game);
  write_prompt(game, 0);
}

void terts_next_deal(GameState& game, int x, int y) {
  game.advance_flag = -1;
  if (x < 9 || x > 183 || y < 451 || y > 519) {
    game.advance_flag = 0;
    return;
  }
  game.deal_no += 1;
  game.trick_no = 0;
  const int t0 = total(game, 0), t1 = total(game, 1);
  // Nine rows hold a whole game; a sheet full without a winner closes the game as well.
  if (t0 > 500 || t1 > 500 || game.deal_no > 8) {
    game.terts_games_won[t1 > t0 ? 1 : 0] += 1;
    for (auto& v : game.terts_sheet) v = 0;
    game.deal_no = 0;
  }
  terts_clear_deal_state(game);
  game.led_suit = game.trump_suit = 5;
  game.deal_phase = 0;
  // The deal leaves the table waiting for the first trick, or on the sheet when its first
  // look at the melds already decided the game.
  terts_deal(game);
}
