// Bela: the game start, the deal, the computer's hand rating and both bidding rounds.
#include "table/form.h"
#include "bela_terts/bela_internal.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"
#include "table/step_guard.h"

namespace {

bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// The deal number is reset together with the sheet because it selects the sheet's row.
void clear_scores(GameState& game) {
  for (int& v : game.bela_score_sheet) v = 0;
  game.deal_no = 0;
  game.bela_hanging = 0;
  game.bela_spare4[0] = game.bela_spare4[1] = game.bela_spare4[2] = 0;
}

// The three suits other than the up-card's, in suit order.
int other_suit(const GameState& game, int k) {
  // With up-card suit 1, k of 0, 1 and 2 gives suits 0, 2 and 3. A larger k gives -1. The second
  // round's pictures and clicks rely on this same order.
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    if (s == game.bela_upcard_suit) continue;
    if (n++ == k) return s;
  }
  return -1;
}

// Rates a side's six cards with `suit` as trump and rebuilds its hand list in that order.
int rate_with_trump(GameState& game, int side, int suit) {
  // Both fields are needed: packing places cards by trump_suit, while bela_rate_hand takes
  // led_suit as the suit to rate as trump. They stay changed afterwards, as do the row and the
  // stored rating, so callers restore the up-card suit when they have finished comparing.
  game.trump_suit = game.led_suit = suit;
  bt_clear_row(game, side);
  bela_rate_hand(game, side + 1, 6);
  bela_build_hand_list(game, side, 6);
  return bela_rating(game, side);
}

// After rating other suits the side's row is packed again with the up-card suit as trump,
// so that a save made while the bidding waits rebuilds the hand in the order shown.
void restore_upcard_packing(GameState& game, int side) {
  game.trump_suit = game.led_suit = game.bela_upcard_suit;
  bt_clear_row(game, side);
  bt_pack_hand(game, side, 6);
  bela_build_hand_list(game, side, 6);
}

int total(const GameState& game, int side) {
  return game.bela_score_sheet[38 + side];
}

// Callers pass colour 1 for side 0 and 6 for side 1.
void pass_cross_round1(GameState& game, int colour) {
  game.form->setcolor(colour);
  game.form->line_(313, 177, 348, 205);
  game.form->line_(348, 177, 313, 205);
}
void pass_cross_round2(GameState& game, int colour) {
  game.form->setcolor(colour);
  game.form->line_(80, 175, 204, 203);
  game.form->line_(204, 175, 80, 203);
}

// Candidate amounts of the hand rating for count codes 7..13 (second top held, top not).
int amount_second_top(int c, int w, bool candidate) {
  // 200 stands for position 5 and 100 for position 4, so w100m means both are held. As trump, c 9
  // with w 300 gives 31, and with w 210 it gives 25.
  const bool w200 = w >= 200, w100m = (w % 200) >= 100, w100 = w >= 100;
  if (!candidate) {
    switch (c) {
    case 7:
      return 2;
    case 8:
      return 4;
    case 9:
      return 3;
    case 10:
      return 2;
    case 11:
      return w200 ? 2 : 1;
    default:
      return w200 ? 2 : 1;
    }
  }
  if (w200) {
    switch (c) {
    case 7:
      return 10; // w >= 200 needs a sixth low card: not reachable with c 7
    case 8:
      return 23;
    case 9:
      return w100m ? 31 : 25;
    case 10:
      return w100m ? 36 : 27;
    default:
      return w100m ? 47 : 34;
    }
  }
  switch (c) {
  case 7:
    return 10;
  case 8:
    return w100 ? 22 : 15;
  case 9:
    return w100 ? 24 : 15;
  case 10:
    return w100 ? 30 : 20;
  case 11:
    return w100 ? 34 : 27;
  default:
    return 46;
  }
}

// By thresholds 300, 200, 100 and below.
int by_w(int w, int a300, int a200, int a100, int below) {
  // Positions 0 to 3 add up to at most 33, so they cannot lift w over a threshold. 300 means
  // positions 4 and 5 are both held, 200 only position 5 and 100 only position 4.
  return w >= 300 ? a300 : w >= 200 ? a200 : w >= 100 ? a100 : below;
}

// Covers suits with neither top card (up to 6), with position 7 (14 to 20) and with both (21 to
// 27). As trump, c 16 with w 210 gives 30. Codes 7 to 13 belong to amount_second_top and would
// yield 0 here.
int amount_other_codes(int c, int w, bool candidate) {
  if (candidate) {
    switch (c) {
    case 1:
      return by_w(w, 7, 7, 6, 0);
    case 2:
      return by_w(w, 16, 10, 9, 0);
    case 3:
      return by_w(w, 21, 15, 13, 1);
    case 4:
      return by_w(w, 29, 21, 19, 15);
    case 5:
      return by_w(w, 36, 31, 30, 30);
    case 6:
      return 62;
    case 14:
      return 15;
    case 15:
      return by_w(w, 29, 29, 26, 21);
    case 16:
      return by_w(w, 35, 30, 28, 25);
    case 17:
      return by_w(w, 37, 33, 32, 29);
    case 18:
      return by_w(w, 44, 40, 37, 34);
    case 19:
      return by_w(w, 50, 48, 46, 46);
    case 20:
      return 60;
    case 21:
      return 33;
    case 22:
      return by_w(w, 42, 42, 40, 34);
    case 23:
      return by_w(w, 50, 43, 41, 37);
    case 24:
      return by_w(w, 60, 50, 46, 38);
    case 25:
      return by_w(w, 61, 58, 47, 42);
    case 26:
      return 75;
    case 27:
      return 80;
    default:
      return 0;
    }
  }
  switch (c) {
  case 3:
    return 1;
  case 4:
    return 2;
  case 5:
    return 1;
  case 14:
    return 10;
  case 15:
    return 12;
  case 16:
    return 14;
  case 17:
    return 14;
  case 18:
    return 13;
  case 19:
    return by_w(w, 61, 59, 57, 57);
  case 20:
    return 9;
  case 21:
    return 22;
  case 22:
    return 23;
  case 23:
    return 18;
  case 24:
    return 14;
  case 25:
    return by_w(w, 72, 69, 58, 53);
  case 26:
    return 5;
  case 27:
    return 2;
  default:
    return 0;
  }
}

} // namespace

// Side 0 has no field of its own: its rating lives in trick_no. While the bidding runs, trick_no
// is therefore not a trick number, and storing a rating once play has begun would destroy the
// count.
int& bela_rating(GameState& game, int side) {
  return side == 0 ? game.trick_no : game.bela_rating_human;
}

bool bela_demo(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

// The wait happens with the sound off too. A caller that wants no delay then has to test sound_on
// itself, as the deal does.
void bela_sound(GameState& game, const char* name, int wait) {
  if (game.sound_on) play_sound(game, name, true);
  if (wait > 0) pause(game, wait, 0);
}

// Empties the packed rows, played cards, marks and meld codes, but not the hand lists, which the
// deal clears separately.
void bela_clear_card_state(GameState& game) {
  for (auto& row : game.suit_codes)
    for (int& v : row) v = 0;
  for (int& v : game.run_codes) v = 0;
  for (int s = 0; s < 4; ++s) game.bt_played_weights[s] = game.bt_played_counts[s] = 0;
  for (int& v : game.bela_suit_marks) v = 0;
  for (int& v : game.meld_flags) v = 0;
}

void bela_new_game(GameState& game) {
  const StepGuard step(game.bt_step_running);
  clear_scores(game);
  bela_clear_card_state(game);
  // Zero games won together with deal number 0 is what makes bela_deal accept the call below as a
  // first deal, whatever the coordinates.
  game.bela_games_won[0] = game.bela_games_won[1] = 0;
  game.play_mode = MODE_TRUE;
  game.leader = 0;
  game.led_suit = 6;
  game.trump_suit = 5;
  game.aux_code = 1;
  game.deal_phase = 1;
  game.bela_bela_pending = 0;
  game.bela_round2_mark = 0;
  game.seven_exchange = 0;
  game.meld_rows = 0;
  erase_rect(game, 0, 595, 0, 796);
  bela_sound(game, "st2.wav", 0);
  game.game_speed = 14;
  game.session_on = 1;
  game.table_closed = 0;
  game.advance_flag = 1;
  bela_deal(game, 100, 100);
}

void bela_restart(GameState& game) {
  const StepGuard step(game.bt_step_running);
  clear_scores(game);
  game.bela_round2_mark = 0;
  // The code 21 forces the deal, which is needed here because the games won are kept and the
  // coordinates passed lie outside the click area.
  game.aux_code = 21;
  game.leader = 1;
  game.led_suit = 6;
  game.trump_suit = 5;
  bela_clear_card_state(game);
  game.bela_bela_pending = 0;
  game.seven_exchange = 0;
  game.meld_rows = 0;
  game.deal_phase = 1;
  game.advance_flag = 1;
  bela_deal(game, 100, 450);
}

// Starts a deal on request, at the very first deal, or on a click in its area. In the demo modes
// it runs straight through both bidding rounds; otherwise it returns to wait for the player's
// click.
void bela_deal(GameState& game, int x, int y) {
  const bool forced = game.aux_code == 21;
  const bool first =
      game.deal_no == 0 && game.bela_games_won[0] == 0 && game.bela_games_won[1] == 0;
  if (!(forced || first || (in(x, 9, 183) && in(y, 451, 519)))) {
    game.advance_flag = 0;
    return;
  }
  // Resetting the code uses up the forced request, so the next call has to qualify again.
  game.aux_code = 1;
  game.deal_phase = 2;
  // A game was won at the last deal: its sheet gives way to a new one.
  if (game.bela_score_sheet[38] > 500 || game.bela_score_sheet[39] > 500) clear_scores(game);
  game.bela_spare4[0] = game.bela_spare4[1] = game.bela_spare4[2] = 0;
  erase_rect(game, 0, 595, 0, 796);
  game.trick_values[0] = game.trick_values[1] = 0;
  game.bela_trump_plan[0] = game.bela_trump_plan[1] = 0;
  game.bela_trick_spare[0] = game.bela_trick_spare[1] = 0;
  game.bela_bid_threshold = 37;
  game.seven_exchange = 0;
  game.meld_rows = 0;
  game.bela_bela_pending = 0;
  for (int i = 0; i < 14; ++i) game.bt_hand_list0[i] = game.bt_hand_list1[i] = 0;
  bela_clear_card_state(game);

  // Shuffle: draws 0..19 make the talon (18 the up-card, 19 the second shown card), 20..25
  // the human's six cards and 26..31 the computer's.
  for (int i = 0; i < 32; ++i) game.bt_shuffle_deck[i] = game.bt_card_ids[i];
  pick_random(32);
  // Each draw closes the gap it leaves, so the first 32 - i places hold the cards not yet drawn
  // and no card can come up twice.
  for (int i = 0; i < 32; ++i) {
    const int r = pick_random(32 - i);
    const int card = game.bt_shuffle_deck[r];
    for (int j = r; j < 31 - i; ++j) game.bt_shuffle_deck[j] = game.bt_shuffle_deck[j + 1];
    if (i < 20) {
      game.bt_stock_list[i] = card;
      if (i == 18) {
        // The talon list stores card numbers one lower than the stock and hand lists do, so
        // readers add 1 back. Draws 18 and 19 take slots 1 and 0, and the rest run backwards: draw
        // 17 goes to slot 2 and draw 0 to slot 19.
        game.bt_talon_list[1] = card - 1;
        game.led_suit = bt_card_suit(card);
      } else if (i == 19) {
        game.bt_talon_list[0] = card - 1;
      } else {
        game.bt_talon_list[19 - i] = card - 1;
      }
    } else if (i < 26) {
      game.bt_hand_list1[i - 20] = card;
    } else {
      game.bt_hand_list0[i - 26] = card;
    }
  }
  draw_card(game, 672, 162, game.bt_stock_list[18]);
  bela_draw_talon(game, 15, 2);

  game.bela_first_bidder = game.leader + 1;
  game.bela_bid_stage = 4;
  game.trump_suit = game.led_suit;
  // The up-card suit gets its own field because rating other suits overwrites trump_suit and
  // led_suit.
  game.bela_upcard_suit = game.led_suit;
  for (int k = 0; k < 2; ++k) {
    const int side = k == 0 ? game.leader : 1 - game.leader;
    bt_clear_row(game, side);
    bela_rate_hand(game, side + 1, 6);
  }
  game.bela_bid_stage = 5;

  erase_rect(game, 0, 159, 0, 276);
  erase_rect(game, 366, 493, 0, 286);
  for (int side = 0; side < 2; ++side) bela_build_hand_list(game, side, 6);
  for (int i = 0; i < 32; ++i) game.bt_shuffle_deck[i] = game.bt_card_ids[i];
  for (int side = 0; side < 2; ++side) {
    if (game.sound_on) bela_sound(game, "zvcart1.wav", 7);
    bela_draw_hand(game, side, 6);
  }
  if (bela_demo(game)) pause(game, 5, 0);

  // For now bela_chooser carries the ratings with the up-card suit as trump, which the first round
  // reads back after bela_rating has been overwritten. Once a bid is decided, the same two fields
  // become 0 or 1 flags for who took.
  game.bela_chooser[0] = bela_rating(game, 0);
  game.bela_chooser[1] = bela_rating(game, 1);
  game.deal_phase = 3;
  game.bela_bid_taken = 0;
  game.bela_computer_passed = 0;
  game.bela_round2_mark = 0;

  draw_game_picture(game, 733, 261, 130);
  draw_game_picture(game, game.bela_upcard_suit + 1, 302, 181);
  draw_game_picture(game, game.bela_upcard_suit + 1, 342, 181);
  game.bela_meld_suit = -1;
  game.bela_meld_list_on = 0;
  bela_draw_controls(game);
  bela_draw_lead_marker(game);
  for (int s = 0; s < 4; ++s) game.bela_suit_melded[s] = 0;
  game.bela_pending_melds[0] = game.bela_pending_melds[1] = 0;
  game.bela_meld_totals[0] = game.bela_meld_totals[1] = 0;
  bela_draw_score(game);
  write_prompt(game, 28);

  game.bela_ai_level = 3;
  // The random part runs from 0 to 17, so the threshold lies between 26 and 43 and the same hand
  // may be bid in one deal and passed in another.
  game.bela_bid_threshold = 37 + pick_random(18) - 11;
  bela_draw_name(game, 0);
  bela_draw_name(game, 1);
  if (game.sound_result == 2) game.sound_result = 1;

  if (!bela_demo(game)) {
    // The -500 tells the bidding that the computer speaks first, without a click. The advance flag
    // is then cleared and the player's click continues the round.
    if (game.leader == 0) bela_bid_round1(game, 0, -500);
    game.advance_flag = 0;
    return;
  }
  // In the demo modes the bidding functions return without going on to the next step, so the
  // sequence is driven from here, with the second round only if nobody took.
  bela_bid_round1(game, 0, 0);
  pause(game, 10, 0);
  if (game.bela_bid_taken == 0) {
    bela_open_round2(game);
    bela_bid_round2(game, 0, 0);
  }
  bela_finish_bidding(game);
}

// Packs n cards of a side, given as 1 or 2, and adds up an amount per suit plus 18 for what the
// sequence search reports. Trump_suit and led_suit must already agree. As trump, c 16 with w 30
// gives 25 + 19 = 44 before sequences.
void bela_rate_hand(GameState& game, int side1, int n) {
  const int side = side1 == 1 ? 0 : 1;
  bt_pack_hand(game, side, n);
  int rating = 0, melds = 0;
  for (int s = 0; s < 4; ++s) {
    const int w = game.suit_codes[side][s], c = game.suit_codes[side][4 + s];
    const bool candidate = s == game.led_suit;
    if (c >= 7 && c <= 13)
      rating += amount_second_top(c, w, candidate);
    else
      rating += amount_other_codes(c, w, candidate);
    // 30 is the sum of positions 2 and 3, so the bonus needs both cards of that trump pair.
    if (candidate && w % 100 >= 30) rating += 19;
    // 27 means all eight cards of the suit. Side 0 is recorded in the units and side 1 in the
    // tens. The value is added to what is there, so run_codes has to be cleared before a fresh
    // count.
    if (c == 27) game.run_codes[s] += side == 0 ? 9 : 90;
    melds += bela_find_sequences(game, w, s + 4, side1, c);
  }
  rating += 18 * melds;
  // The nine-card call is made for its packing and meld codes; skipping the store leaves the
  // ratings that decided the bidding, and with them trick_no, untouched.
  if (n < 9) bela_rating(game, side) = rating;
}

// Handles the first round, where the up-card suit is taken or passed. A click between y 195 and
// 255 takes and one from 256 to 307 passes. The turns run from the leader, so one click may settle
// the player's turn and then the computer's.
void bela_bid_round1(GameState& game, int x, int y) {
  const bool demo = bela_demo(game);
  const bool computer_first = y == -500;
  if (!(demo || computer_first || (in(x, 288, 350) && in(y, 195, 307)))) return;
  const int thr = game.bela_bid_threshold;
  const int up = game.bela_upcard_suit;
  bool h = false, b = false;
  {
    // The up-card suit as trump, whatever the row was last packed with.
    const int saved = game.trump_suit;
    // A card's position depends on the current trump, so the field is switched for this count and
    // put back. The cards come from the hand list, since the packed row may have been built for
    // another suit.
    game.trump_suit = up;
    int wk = 0, ck = 0;
    for (int k = 0; k < 6; ++k) {
      const int id = game.bt_hand_list0[k];
      if (bt_valid_card(id) && bt_card_suit(id) == up) bt_add_pos(wk, ck, bt_card_pos(game, id));
    }
    game.trump_suit = saved;
    h = wk % 100 >= 30;
    bool top = false;
    // 14 or more means position 7 is held in that suit. Such a card is required for b, which lets
    // the computer use the 500 rule when it bids second.
    for (int s = 0; s < 4; ++s)
      if (game.suit_codes[0][4 + s] >= 14) top = true;
    b = top && (total(game, 1) < 470 || game.suit_codes[0][4 + up] > 6);
  }

  for (int turn = 0; turn < 2; ++turn) {
    const int side = turn == 0 ? game.leader : 1 - game.leader;
    const bool second = turn == 1;
    if (side == 1 && !demo) {
      if (in(x, 288, 350) && in(y, 195, 255)) {
        bela_sound(game, "play.wav", 0);
        // A rating one above the threshold marks the player as taker, because bela_finish_bidding
        // decides by ratings alone.
        game.bela_rating_human = thr + 1;
        game.bela_chooser[1] = 1;
        bela_rating(game, 0) = 0;
        game.bela_chooser[0] = 0;
        game.bela_bid_taken = 1;
        game.trump_suit = game.led_suit = up;
        game.deal_phase = 6;
        break;
      }
      if (in(x, 288, 350) && in(y, 256, 307)) {
        pass_cross_round1(game, 6);
        pause(game, 4, 0);
        if (second) write_prompt(game, 29);
        game.bela_chooser[1] = 0;
        game.bela_rating_human = 0;
        game.deal_phase = 5;
      }
      continue;
    }
    // A computer turn replayed by the human's later click repeats the recorded pass: it
    // bid first, and a computer that took would have closed the round.
    if (side == 0 && !demo && !computer_first && turn == 0) {
      pass_cross_round1(game, 1);
      game.bela_computer_passed = 1;
      pause(game, 4, 0);
      continue;
    }
    // Starts below any possible rating, so the first suit tried replaces it.
    int best_other = -100000;
    for (int k = 0; k < 3; ++k) {
      const int r = rate_with_trump(game, side, other_suit(game, k));
      if (r > best_other) best_other = r;
    }
    restore_upcard_packing(game, side);
    const int u = game.bela_chooser[side];
    // When another suit rates higher, the gap is taken off the up-card suit: 40 against 45 becomes
    // 35. A hand that would rather name its own suit is thus slower to take this one.
    int r = u >= best_other ? u : 2 * u - best_other;
    bela_rating(game, side) = r;
    const int own_total = total(game, side);
    bool takes;
    if (side == 0) {
      const bool first = turn == 0;
      // The 500 rule scales the rating by 12 / 10 in whole numbers: 40 counts as 48, so a total of
      // 453 is enough. The second bidder also needs b, and the other side must not have shown a
      // taking hand.
      takes =
          ((own_total > 480 && h) || r > thr || (u * 12 / 10 + own_total > 500 && (first || b))) &&
          (first || (game.bela_rating_human <= thr &&
                     game.bela_chooser[1] * 12 / 10 + total(game, 1) < 501));
    } else {
      takes = (r > thr || u * 12 / 10 + own_total > 500) && bela_rating(game, 0) <= thr;
    }
    if (takes) {
      bela_sound(game, "play.wav", 0);
      if (demo) game.bela_bid_taken = 1;
      // A bid made for the score alone may rate below the threshold, so it is lifted just above it
      // to count as taken later.
      if (r <= thr) r = thr + 1;
      bela_rating(game, side) = r;
      bela_rating(game, 1 - side) = 0;
      game.bela_chooser[1 - side] = 0;
      game.bela_chooser[side] = 1;
      if (side == 0) game.bela_computer_passed = 0;
      if (side == 1) game.advance_flag = 1;
      game.trump_suit = game.led_suit = up;
      game.deal_phase = 6;
      break;
    }
    pass_cross_round1(game, side == 0 ? 1 : 6);
    if (side == 0) game.bela_computer_passed = 1;
    game.bela_chooser[side] = 0;
    bela_rating(game, side) = 0;
    pause(game, demo ? 18 : 4, 0);
    if (second) write_prompt(game, 29);
    if (second) game.deal_phase = 5;
    // After the computer's opening pass the round stops here; the player's click calls the
    // function again, and that call repeats the pass instead of rating anew.
    if (computer_first) break;
  }
  if (game.deal_phase == 6) {
    // Whatever the rating passes packed, the row holds the up-card suit as trump again.
    for (int side = 0; side < 2; ++side) {
      bt_clear_row(game, side);
      bt_pack_hand(game, side, 6);
      bela_build_hand_list(game, side, 6);
    }
  }
  if (demo) return;
  // The second round opens only after both sides have passed. An opening pass by the computer
  // alone leaves the phase unchanged and waits.
  if (game.deal_phase == 5 && !computer_first) {
    game.advance_flag = 1;
    bela_open_round2(game);
  } else if (game.deal_phase == 6) {
    bela_finish_bidding(game);
  }
}

// Clears the chooser flags and shows the three remaining suits. If the computer leads outside the
// demo modes it bids at once; in the demo modes the deal makes that call.
void bela_open_round2(GameState& game) {
  game.bela_bid_stage = 6;
  game.led_suit = game.bela_upcard_suit;
  game.bela_chooser[0] = game.bela_chooser[1] = 0;
  draw_game_picture(game, 739, 21, 130);
  for (int k = 0; k < 3; ++k) draw_game_picture(game, other_suit(game, k) + 1, 72 + 58 * k, 178);
  if (!bela_demo(game) && game.leader == 0) bela_bid_round2(game, 0, -500);
}

// Handles the second round, where a side names one of the other three suits or passes. A player's
// click down to y 256 names a suit, and one below that passes.
void bela_bid_round2(GameState& game, int x, int y) {
  game.advance_flag = 0;
  const bool demo = bela_demo(game);
  const bool computer_first = y == -500;
  if (!(demo || computer_first || (in(x, 53, 224) && in(y, 195, 307)))) return;
  const int thr = game.bela_bid_threshold;
  bool named = false;
  for (int turn = 0; turn < 2; ++turn) {
    const int side = turn == 0 ? game.leader : 1 - game.leader;
    game.bela_rating_human = 0;
    if (side == 1 && !demo) {
      if (in(y, 195, 256)) {
        // The column borders follow the pictures, drawn 58 apart from x 72, and the column number
        // is the k that other_suit expects.
        const int col = x <= 110 ? 0 : x <= 168 ? 1 : 2;
        bela_sound(game, "open.wav", 0);
        game.trump_suit = game.led_suit = other_suit(game, col);
        game.bela_chooser[1] = 1;
        game.bela_rating_human = thr + 1;
        bela_rating(game, 0) = 0;
        game.bela_chooser[0] = 0;
        named = true;
        break;
      }
      pass_cross_round2(game, 6);
      game.bela_round2_mark = 1;
      continue;
    }
    // The computer's turn already made before the human's click stands as a pass.
    if (side == 0 && !demo && !computer_first && turn == 0) {
      pass_cross_round2(game, 1);
      continue;
    }
    int best = -100000, best_suit = -1;
    for (int k = 0; k < 3; ++k) {
      const int s = other_suit(game, k);
      const int r = rate_with_trump(game, side, s);
      if (r > best) {
        best = r;
        best_suit = s;
      }
    }
    restore_upcard_packing(game, side);
    // The score rule is tried only when the rating alone falls short: a best of 30 counts as 36,
    // so a total of 465 reaches 501 and the suit is named.
    const bool by500 = !(best > thr) && best * 12 / 10 + total(game, side) > 500;
    if (best > thr || by500) {
      bela_sound(game, "open.wav", 0);
      game.trump_suit = game.led_suit = best_suit;
      game.bela_chooser[side] = 1;
      game.deal_phase = 6;
      // The stored rating is that of the suit named, so the bidding's end sees the taker.
      bela_rating(game, side) = best > thr ? best : thr + 1;
      bela_rating(game, 1 - side) = 0;
      game.bela_chooser[1 - side] = 0;
      if (demo) pause(game, 15, 0);
      named = true;
      break;
    }
    bela_rating(game, side) = 0;
    pass_cross_round2(game, side == 0 ? 1 : 6);
    if (side == 0)
      pause(game, 25, 0);
    else if (demo)
      pause(game, 15, 0);
    game.bela_round2_mark = 1;
    if (demo && turn == 0) pause(game, 5, 0);
    if (computer_first) break;
  }
  if (named) {
    // The trial ratings left the rows packed for the up-card suit, so both hands are packed again
    // for the suit just named.
    for (int side = 0; side < 2; ++side) {
      bt_clear_row(game, side);
      bt_pack_hand(game, side, 6);
      bela_build_hand_list(game, side, 6);
    }
  } else {
    // The trials changed both fields, so a round without a named suit puts the up-card suit back.
    game.trump_suit = game.led_suit = game.bela_upcard_suit;
  }
  // A computer pass made before the player's turn must not close the bidding, and in the demo
  // modes the deal closes it. In the other cases control runs on into bela_finish_bidding.
  if ((computer_first && !named) || demo) {
    game.advance_flag = 1;
    return;
  }
  bela_finish_bidding(game);
}

// Closes the bidding. If neither rating is above the threshold, the deal is abandoned and the next
// bidder set; otherwise each side is dealt up to nine cards, the trump seven exchange is tried and
// play begins.
void bela_finish_bidding(GameState& game) {
  const int thr = game.bela_bid_threshold;
  const bool taken = bela_rating(game, 0) > thr || game.bela_rating_human > thr;
  game.bela_bid_stage = taken ? 1 : 0;
  if (!taken) {
    bela_sound(game, "pas.wav", 0);
    bela_clear_card_state(game);
    erase_rect(game, 121, 368, 0, 400);
    erase_rect(game, 369, 493, 0, 289);
    draw_picture(game, 698, 50, 205, 0);
    pause(game, 2, 0);
    bela_next_first_bidder(game);
    bela_draw_all_passed(game);
    game.deal_phase = 1;
    game.advance_flag = 1;
    game.trump_suit = 5;
    return;
  }
  game.aux_code = 1;
  if (bela_demo(game)) {
    pause(game, 25, 0);
    pause(game, 25, 0);
  }
  erase_rect(game, 117, 363, 0, 400);
  // From here the two fields are plain flags, with exactly one of them set.
  game.bela_chooser[0] = bela_rating(game, 0) > thr ? 1 : 0;
  game.bela_chooser[1] = game.bela_chooser[0] ? 0 : 1;
  if (game.bela_chooser[0])
    bela_draw_risk(game, 0);
  else
    bela_draw_risk(game, 1);
  bela_draw_trump_shown(game);

  // The three further cards.
  for (int s = 0; s < 4; ++s) game.suit_codes[2][4 + s] = 0;
  // The meld codes are cleared before the nine-card count, which adds to them, so nothing from the
  // six-card ratings is counted again.
  for (int& v : game.run_codes) v = 0;
  for (int k = 0; k < 3; ++k) {
    // The first six stock cards go out alternately: entries 0, 2 and 4 to side 0, and 1, 3 and 5
    // to side 1. Draws 6 to 17 then stay undealt, which the computer's card counting depends on.
    game.bt_hand_list0[6 + k] = game.bt_stock_list[2 * k];
    game.bt_hand_list1[6 + k] = game.bt_stock_list[2 * k + 1];
  }
  for (int side = 0; side < 2; ++side) {
    bt_clear_row(game, side);
    bela_rate_hand(game, side + 1, 9);
    bela_build_hand_list(game, side, 9);
    bela_draw_hand(game, side, 9);
  }
  erase_rect(game, 120, 284, 520, 796);
  draw_card(game, 672, 162, game.bt_stock_list[18]);
  bela_draw_talon(game, 9, 3);
  draw_card(game, 600, 130, game.bt_talon_list[0] + 1);

  // The trump seven for the up-card, only when the up-card's suit became trump.
  game.seven_exchange = 0;
  game.trick_values[0] = game.trick_values[1] = 0;
  if (game.trump_suit == game.bela_upcard_suit) {
    // Cards are numbered from 1 in blocks of eight per suit with the seven first, so trump suit 2
    // gives 17. The exchange takes the number counted from 0, hence the seven - 1 below.
    const int seven = game.trump_suit * 8 + 1;
    for (int side = 0; side < 2; ++side) {
      const int* list = bt_hand_list(game, side);
      int pos = -1;
      for (int k = 0; k < 9; ++k)
        if (list[k] == seven) pos = k;
      if (pos < 0) continue;
      const int w = game.suit_codes[side][game.trump_suit];
      const int c = game.suit_codes[side][4 + game.trump_suit];
      const bool up_jack = bt_card_raw(game.bt_stock_list[18]) == 3;
      // The computer wants the exchange with a second low trump, with position 7 beside the seven,
      // or for a turned-up jack. Position 6 and the seven alone make c 8, and 1 + 1 is not above
      // 2. A remainder of 13 means positions 0, 1 and 2 are all held, and that rules it out.
      bool wants = (c % 7 > 1 || c / 7 + c % 7 > 2 || up_jack) && w % 20 != 13;
      // For the player the computer's test is skipped, and the exchange routine is called whenever
      // the seven is held.
      if (side == 1 && !bela_demo(game)) wants = true;
      if (!wants) continue;
      bela_exchange_seven(game, pos, seven - 1, side);
      // One card can lie in only one hand, so once an exchange is under way the other side needs
      // no check.
      if (game.seven_exchange != 0) break;
    }
  }
  // With no exchange under way, play starts straight away. Otherwise phase 7 is set and the
  // advance flag cleared, so play does not start from here.
  if (game.seven_exchange == 0) {
    bela_start_play(game);
  } else {
    game.deal_phase = 7;
    game.advance_flag = 0;
  }
}
