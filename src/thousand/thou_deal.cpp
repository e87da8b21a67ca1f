// Thousand's start, the deal and the opening of the auction.
#include <cstdio>

#include "table/step_guard.h"
#include "thousand/thousand_internal.h"

// Resets a Thousand match and lays out each deal up to the human's first decision. Entering the
// game starts a match, which clears the scores and runs straight into thou_deal; later deals reach
// thou_deal with the coordinates of a click. A deal shuffles, fills the card lists, draws the
// table and runs the computers' bids that come before the human's. The steps share GameState,
// where deal_phase and advance_flag together tell the repaint what to show.
void thou_startup(GameState& game) {
  game.thou_max_concessions = kThouDefaultConcessions;
}

void thou_enter(GameState& game) {
  thou_start(game);
}

void thou_start(GameState& game) {
  const StepGuard step(game.thou_step_running);
  std::snprintf(game.opponent_name, sizeof game.opponent_name, "%.4s", "Zod ");
  std::snprintf(game.opponent_name2, sizeof game.opponent_name2, "%.4s", "Rur ");
  game.play_mode = MODE_TRUE;
  game.aux_code = 1;
  for (int& v : game.thou_score_sheet) v = 0;
  thou_clear_codes(game);
  for (int p = 0; p < 3; ++p) {
    game.thou_barrel_deals[p] = game.thou_empty_deals[p] = 0;
    game.thou_concessions[p] = game.thou_games_won[p] = 0;
  }
  game.thou_winner = 0;
  game.thou_dealer = 0;
  game.deal_no = 0;
  game.deal_phase = 2;
  game.advance_flag = 0;
  play_sound(game, "st2.wav", true);
  thou_erase_table(game);
  game.game_speed = 10;
  game.session_on = 1;
  game.table_closed = 0;
  // The point (3, 1) lies outside the sheet's button, yet it is accepted because deal_no is
  // already 0; the resets above must therefore come first.
  thou_deal(game, 3, 1);
}

void thou_deal(GameState& game, int x, int y) {
  // After a won game any click goes on to the next game; otherwise the sheet's button.
  if (game.deal_no > 0 && game.thou_winner == 0 && !(x >= 9 && x <= 139 && y >= 457 && y <= 529)) {
    game.advance_flag = 0;
    return;
  }
  if (game.thou_winner > 0) thou_clear_won_game(game);
  game.game_speed = 9;
  thou_erase_table(game);
  game.table_closed = 0;

  // A fresh deal: nobody has bid, passed or played yet. The plaques drawn below read the
  // passes: the last deal's would hide the human's opening bid.
  thou_clear_codes(game);
  game.thou_passes = 0;
  for (int p = 0; p < 3; ++p) {
    game.thou_passed[p] = 0;
    game.trick_values[p] = 0;
    int* list = thou_list(game, p);
    for (int i = 0; i < 14; ++i) list[i] = 0;
    game.contracts[p] = 0;
    game.thou_declared[p] = 0;
  }
  // Suits run from 0 to 3, so 5 stands for none. The first trump named then differs from
  // thou_prev_trump, which is how resolve_trick finds a marriage to score.
  game.led_suit = 5;
  game.trump_suit = 5;
  game.thou_prev_trump = 5;
  game.thou_human_acted = 0;
  game.thou_deal_settled = 0;
  game.thou_concede_scoring = 0;
  game.thou_sheet_notes = 0;

  for (int k = 0; k < 24; ++k) game.thou_shuffle_deck[k] = k + 1;
  int left = 24;
  for (int i = 0; i < 24; ++i) {
    // Draws without replacement: j picks among the cards left and the tail closes over the gap. At
    // i = 0, j = 4 takes id 5 and ids 6 to 24 move down one place, leaving 23.
    const int j = pick_random(24 - i);
    const int id = game.thou_shuffle_deck[j];
    for (int k = j; k < left - 1; ++k) game.thou_shuffle_deck[k] = game.thou_shuffle_deck[k + 1];
    --left;
    if (i < 3) {
      game.thou_talon_list[i] = id - 1;
      game.thou_stock_list[i] = id;
      draw_card(game, 14 + 30 * i, 140, 0);
    } else if (i < 10) {
      game.thou_hand_list1[i - 3] = id;
    } else if (i < 17) {
      game.thou_human_list[i - 10] = id;
    } else {
      game.thou_hand_list0[i - 17] = id;
    }
  }
  for (int p = 0; p < 3; ++p) thou_evaluate_hand(game, p + 1, 7);
  for (int p = 0; p < 3; ++p) thou_build_hand_list(game, p, 7);
  // These three erases go round the block left of column 145 between rows 129 and 361, where the
  // talon's backs already lie.
  erase_rect(game, 0, 129, 0, 796);
  erase_rect(game, 361, 549, 0, 796);
  erase_rect(game, 0, 449, 145, 796);
  for (int k = 0; k < 24; ++k) game.thou_shuffle_deck[k] = k + 1;

  for (int p = 0; p < 3; ++p) {
    if (game.sound_on) {
      play_sound(game, "zvcart1.wav", true);
      pause(game, 7, 0);
    }
    thou_draw_hand(game, p, 7);
  }
  thou_draw_dealer_marker(game, game.thou_dealer);
  // With dealer 2, (2 + 1) % 3 makes player 0 the opener. The opener is held to the opening bid
  // even on a weaker hand; the others start at their own limit, capped at that bid.
  const int opener = (game.thou_dealer + 1) % 3;
  for (int p = 0; p < 3; ++p)
    game.thou_bids[p] = (game.bid_limits[p] > kThouOpeningBid || p == opener) ? kThouOpeningBid
                                                                              : game.bid_limits[p];
  thou_draw_bids(game);
  for (int p = 0; p < 3; ++p) {
    if (p != opener && game.thou_barrel_deals[p] == 0) continue;
    if (game.thou_barrel_deals[p] > 0)
      thou_draw_barrel_marks(game, p, game.thou_barrel_deals[p]);
    else
      thou_draw_bid_number(game, p, kThouOpeningBid);
  }
  draw_game_picture(game, 737, 518, 285);
  draw_game_picture(game, thou_mode_marker(game.play_mode), 603, 342);
  game.aux_code = 1;
  draw_picture(game, 747, 0, 0, 0);
  draw_game_picture(game, game.sound_on ? 10 : 11, 491, 481);
  game.thou_passes = 0;
  game.advance_flag = 1;
  for (int p = 0; p < 3; ++p) thou_draw_name(game, p);
  thou_prompt(game, 2 + game.thou_dealer);

  // The opener's bid is already in, so only the turns before the human's run here: none for dealer
  // 0, both for dealer 1, where the human opened, and the second alone for dealer 2.
  if (game.thou_dealer == 1) {
    thou_bid_first(game);
    thou_bid_second(game);
  } else if (game.thou_dealer == 2) {
    thou_bid_second(game);
  }
  if (!thou_demo_or_test(game) && game.thou_passes < 2) draw_game_picture(game, 733, 230, 210);
  if (game.thou_passes >= 2) {
    for (int& b : game.thou_bids) b = kThouOpeningBid;
    thou_end_auction(game);
    // A deal settled by thou_end_auction keeps the phase it was left in. Otherwise phase 3 with
    // the flag at 1 makes stage 4 in thou_redraw, a human declarer's first card to give.
    if (game.thou_deal_settled == 0) game.deal_phase = thou_demo_or_test(game) ? 6 : 3;
  }
  game.advance_flag = 1;
}
