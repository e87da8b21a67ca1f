// Thousand's auction, the talon, the cards passed after it and the contract.
#include <algorithm>

#include "platform/platform.h"
#include "thousand/thousand_internal.h"

namespace {

// The human may raise only with a marriage in hand or while both other bids are below 120.
bool may_raise(const GameState& game, int p) {
  const int o1 = (p + 1) % 3, o2 = (p + 2) % 3;
  return thou_has_marriage(game, p) || (game.thou_bids[o1] < kThouBidWithoutMarriage &&
                                        game.thou_bids[o2] < kThouBidWithoutMarriage);
}

void raise_bid(GameState& game, int p) {
  const int o1 = (p + 1) % 3, o2 = (p + 2) % 3;
  int bid = std::max(game.thou_bids[o1], game.thou_bids[o2]) + kThouBidStep;
  if (thou_on_barrel(game, p) && bid < thou_barrel_min(game)) bid = thou_barrel_min(game);
  game.thou_bids[p] = bid;
  if (thou_on_barrel(game, p))
    thou_draw_bids(game);
  else
    thou_draw_bid_number(game, p, bid);
}

void mark_passed(GameState& game, int p) {
  game.thou_passes += 1;
  game.thou_passed[p] = 1;
  // The plaques are drawn afresh, so that the pass cross replaces the bid instead of lying
  // over part of it.
  thou_draw_bids(game);
}

// The pass of a player who could no longer bid: a notice instead of the pass sound.
void pass_notice(GameState& game, int erase_bottom) {
  play_sound(game, "rise.wav", true);
  draw_game_picture(game, 697, 370, 400);
  pause(game, 30, 0);
  // The speed panel starts at column 518.
  erase_rect(game, 398, erase_bottom, 360, 518);
}

void pass_sound(GameState& game) {
  if (!game.sound_on) return;
  play_sound(game, "pas.wav", false);
  if (game.sound_result != 0) game.sound_result = 2;
}

} // namespace

void thou_draw_bid_number(GameState& game, int player, int value) {
  draw_number(game, value, 773, kThouBidX[player], kThouBidY[player], 12);
}

void thou_computer_bid(GameState& game, int p) {
  // A player who has passed is out of the auction for good.
  if (game.thou_passed[p]) return;
  if (p != 2) pause(game, 12, 0);
  const int o1 = (p + 1) % 3, o2 = (p + 2) % 3;
  int& limit = game.bid_limits[p];
  if (game.thou_barrel_deals[p] == kThouBarrelDeals) {
    limit = std::max(limit, thou_barrel_min(game));
    if (thou_has_marriage(game, p) && limit < 180) limit = 180;
  }
  if (game.thou_bids[o1] < limit && game.thou_bids[o2] < limit && may_raise(game, p)) {
    raise_bid(game, p);
    return;
  }
  if (p == 2 && !may_raise(game, p))
    pass_notice(game, 427);
  else
    pass_sound(game);
  mark_passed(game, p);
}

void thou_bid_first(GameState& game) {
  thou_computer_bid(game, 0);
}
void thou_bid_second(GameState& game) {
  thou_computer_bid(game, 1);
}

void thou_bid_click(GameState& game, int x, int y) {
  if (thou_demo_or_test(game)) {
    game.thou_human_acted = 1;
    thou_computer_bid(game, 2);
    return;
  }
  game.thou_human_acted = 0;
  if (game.thou_passed[2]) return;
  const bool in_column = x >= 263 && x <= 371;
  const bool can_raise = may_raise(game, 2);
  if (in_column && y >= 256 && y <= 310 && can_raise) {
    raise_bid(game, 2);
    game.thou_human_acted = 1;
    return;
  }
  // Without the right to raise any click passes: the only choice left.
  if (!(in_column && y >= 311 && y <= 371) && can_raise) return;
  erase_rect(game, 180, 371, 229, 406);
  if (!can_raise)
    pass_notice(game, 429);
  else
    pass_sound(game);
  game.thou_human_acted = 1;
  mark_passed(game, 2);
}

void thou_auction_click(GameState& game, int x, int y) {
  if (game.thou_passes >= 2) return;
  const int passes_before = game.thou_passes;
  const bool passed_before = game.thou_passed[2] != 0;
  thou_bid_click(game, x, y);
  const bool human_passed =
      !passed_before && game.thou_passed[2] && game.thou_passes > passes_before;
  if (!human_passed) {
    if (game.thou_human_acted && game.thou_passes < 2) thou_bid_first(game);
    if (game.thou_human_acted && game.thou_passes < 2) thou_bid_second(game);
  } else {
    // Every bid raises the highest by 5 and no limit is endless, so the two computers settle
    // it between them; the bound only guards against a limit that keeps growing.
    for (int turn = 0; game.thou_passes < 2; ++turn) {
      const int p = turn % 2;
      if (turn >= 400 && !game.thou_passed[p]) {
        pass_sound(game);
        mark_passed(game, p);
        continue;
      }
      thou_computer_bid(game, p);
    }
  }
  if (game.thou_passes >= 2)
    thou_end_auction(game);
  else if (thou_demo_or_test(game))
    thou_prompt(game, 1);
}

int thou_contract_for(const GameState& game, int p) {
  const int declared = game.thou_declared[p], limit = game.bid_limits[p];
  const int total = thou_totals(game)[p];
  if (limit <= declared) return declared;
  if (!thou_on_barrel(game, p) && game.thou_barrel_point < total + limit &&
      (total + limit < 1001 || !game.thou_win_without_barrel))
    return declared + total < game.thou_barrel_point ? game.thou_barrel_point - total : declared;
  return limit;
}

namespace {

// The declarer takes its eight cards and names its contract.
void computer_contract(GameState& game, int p) {
  game.leader = p;
  thou_clear_row(game, p);
  thou_evaluate_hand(game, p + 1, 8);
  if (thou_on_barrel(game, p)) game.bid_limits[p] = thou_barrel_min(game);
  const int contract = thou_contract_for(game, p);
  for (int q = 0; q < 3; ++q) game.contracts[q] = q == p ? contract : 0;
  thou_build_hand_list(game, p, 8);
  if (p == 0 && thou_on_barrel(game, 0))
    thou_draw_bids(game);
  else
    thou_draw_bid_number(game, p, contract);
  thou_prompt(game, 6 + p);
  thou_draw_hand(game, p, 8);
  if (p == 0) {
    thou_erase_fan(game, 110, 190, 180, 260);
    thou_erase_fan(game, 250, 140, 345, 180);
    erase_rect(game, 134, 234, 0, 157);
  } else if (p == 1) {
    thou_erase_fan(game, 460, 360, 370, 405);
    thou_erase_fan(game, 340, 140, 255, 180);
    erase_rect(game, 182, 289, 162, 326);
  }
}

// Whether the declarer gives the deal up instead of playing it.
bool wants_to_concede(const GameState& game, int d) {
  for (int p = 0; p < 3; ++p)
    if (thou_on_barrel(game, p)) return false;
  if (game.thou_concessions[d] >= game.thou_max_concessions) return false;
  const int short_by = game.thou_declared[d] - game.bid_limits[d];
  if (d == 2) return thou_demo_or_test(game) && short_by > 25;
  if (thou_has_marriage(game, d)) return false;
  return short_by > (d == 1 ? 20 : 15);
}

} // namespace

void thou_draw_fan(GameState& game, int colour, int x1, int y1, int x2, int y2) {
  set_pen(game, colour);
  for (int k = -2; k <= 2; ++k) draw_line(game, x1, y1 + 3 * k, x2, y2 + 6 * k);
}

void thou_erase_fan(GameState& game, int x1, int y1, int x2, int y2) {
  // The outer lines start 6 pixels either side of (x1, y1) and end 12 either side of (x2, y2).
  // erase_rect leaves its last row and column, so both ends reach one past the lines.
  erase_rect(game, std::min(y1 - 6, y2 - 12) - 1, std::max(y1 + 6, y2 + 12) + 3,
             std::min(x1, x2) - 1, std::max(x1, x2) + 2);
}

void thou_end_auction(GameState& game) {
  game.thou_deal_settled = 0;
  game.advance_flag = 0;
  thou_prompt(game, 5);
  // The auction panel goes whole, its gold bottom edge included.
  if (!thou_demo_or_test(game)) erase_rect(game, 209, 358, 229, 406);

  const int o = (game.thou_dealer + 1) % 3, a = (o + 1) % 3, b = (o + 2) % 3;
  int* bids = game.thou_bids;
  const int opening = kThouOpeningBid;
  if (bids[o] == opening && bids[a] <= opening && bids[b] <= opening &&
      (bids[a] == opening || bids[b] == opening)) {
    bids[a] = bids[b] = 95;
    if (thou_on_barrel(game, o)) {
      thou_draw_bids(game);
      bids[o] = thou_barrel_min(game);
    }
  }
  for (int p = 0; p < 3; ++p) game.bid_limits[p] = game.thou_declared[p] = bids[p];

  for (int i = 0; i < 3; ++i) draw_card(game, 14 + 30 * i, 140, game.thou_stock_list[i]);
  pause(game, 30, 0);
  pause(game, 20, 0);
  erase_rect(game, 138, 270, 0, 140);

  int d = bids[0] > bids[1] && bids[0] > bids[2] ? 0 : bids[1] > bids[2] ? 1 : 2;
  // The one player still in the auction takes the talon, whatever the tie rule says.
  int still_in = -1, in_count = 0;
  for (int p = 0; p < 3; ++p)
    if (!game.thou_passed[p]) {
      still_in = p;
      ++in_count;
    }
  if (in_count == 1) d = still_in;

  thou_clear_row(game, d);
  int* list = thou_list(game, d);
  for (int i = 0; i < 3; ++i) list[7 + i] = game.thou_stock_list[i];
  thou_evaluate_hand(game, d + 1, 10);
  thou_build_hand_list(game, d, 10);
  thou_draw_hand(game, d, 10);
  if (d == 0 || d == 1) {
    const int px = d == 0 ? 0 : 164, py = d == 0 ? 135 : 187;
    draw_game_picture(game, 738, px, py);
    // Maroon: pure red reads poorly on the cream plate.
    draw_text(game, d == 0 ? 38 : 203, d == 0 ? 156 : 208, "Take my", 1, -3, 2);
    draw_text(game, d == 0 ? 47 : 212, d == 0 ? 168 : 220, "card", 1, -3, 2);
    if (d == 0) {
      thou_draw_fan(game, 9, 110, 190, 180, 260);
      thou_draw_fan(game, 9, 250, 140, 345, 180);
    } else {
      thou_draw_fan(game, 9, 460, 360, 370, 405);
      thou_draw_fan(game, 9, 340, 140, 255, 180);
    }
  } else {
    thou_prompt(game, 9);
    set_pen(game, 9);
    draw_line(game, 180, 380, 200, 360);
    draw_line(game, 200, 360, 220, 380);
    draw_line(game, 220, 380, 180, 380);
  }
  for (int p = 0; p < 3; ++p)
    if (p != d) game.bid_limits[p] = 0;
  game.led_suit = 5;
  game.trump_suit = 5;
  game.thou_prev_trump = 5;
  game.thou_trick_leader = d;
  for (int& v : game.trick_values) v = 0;
  pause(game, 30, 0);

  const bool computer_acts = d != 2 || thou_demo_or_test(game);
  if (d != 2) {
    thou_choose_follow(game, d);
    computer_contract(game, d);
  } else if (!thou_demo_or_test(game)) {
    game.deal_phase = 3;
    game.leader = 2;
    thou_draw_bids(game); // the human's winning bid on his plaque
  } else {
    thou_draw_fan(game, 9, 180, 400, 370, 385);
    thou_choose_follow(game, 2);
    erase_rect(game, 359, 412, 363, 468);
    thou_draw_fan(game, 12, 120, 400, 60, 260);
    game.leader = 2;
    computer_contract(game, 2);
    erase_rect(game, 163, 268, 19, 122);
    erase_rect(game, 249, 304, 180, 341);
    // Both fans and the triangle at the hand go whole; the plaque and the hand they crossed
    // are drawn again.
    thou_erase_fan(game, 180, 400, 370, 385);
    thou_erase_fan(game, 120, 400, 60, 260);
    erase_rect(game, 359, 383, 179, 222);
    thou_draw_bids(game);
    thou_draw_hand(game, 2, 8);
  }
  thou_count_human_suits(game);

  bool conceded = false;
  if (computer_acts && wants_to_concede(game, d)) {
    thou_concede(game, d, false);
    conceded = true;
  }
  if (!conceded && computer_acts) thou_prompt(game, d == 2 ? 8 : 1);
  if (!conceded && d != 2) {
    game.bid_limits[0] = 0;
    game.thou_prev_trump = game.trump_suit;
    game.thou_trick_leader = d;
    erase_rect(game, 209, 357, 229, 406);
    for (int& v : game.trick_values) v = 0;
    // The declarer's lead, and player 1's answer when player 0 leads, are on the table before
    // the human has to follow them.
    thou_draw_lead_marker(game, d);
    thou_choose_lead(game, d);
    if (const int id = thou_table_card(game, d)) thou_draw_table_card(game, d, id);
    pause(game, 3, 0);
    if (d == 0) {
      thou_choose_follow(game, 1);
      if (const int id = thou_table_card(game, 1)) thou_draw_table_card(game, 1, id);
    }
  }
  // The computer playing the human's hand leads: the marker shows it, as for any declarer.
  if (!conceded && d == 2 && computer_acts) thou_draw_lead_marker(game, 2);
  if (conceded) {
    game.aux_code = 1;
  } else if (computer_acts) {
    game.bid_limits[0] = 0;
    game.deal_phase = 6;
    // The declarer's contract and the others' pass crosses replace the bids.
    thou_draw_bids(game);
    play_sound(game, "drop.wav", true);
  }
  game.advance_flag = 1;
}

void thou_give_card(GameState& game, int giver, int suit, int kind, int which) {
  static const int kReceiver[3][2] = {{1, 2}, {2, 0}, {1, 0}};
  const int receiver = kReceiver[giver][which ? 1 : 0];
  const int id = thou_id(suit, kind);
  int* from = thou_list(game, giver);
  for (int i = 0; i < 10; ++i)
    if (from[i] == id) {
      for (int k = i; k < 13; ++k) from[k] = from[k + 1];
      from[13] = 0;
      break;
    }
  int* to = thou_list(game, receiver);
  to[7] = id;
  // The receiver's codes are rebuilt from its eight cards, not added to.
  thou_clear_row(game, receiver);
  thou_evaluate_hand(game, receiver + 1, 8);
  thou_build_hand_list(game, receiver, 8);
  thou_draw_hand(game, receiver, 8);
}

void thou_talon_click(GameState& game, int x, int y, int phase) {
  const int before = thou_hand_size(game, 2);
  if (x >= 40 && x <= 340 && y >= 428 && y <= 550) thou_card_click(game, 1, x, y);
  if (thou_hand_size(game, 2) == before) {
    game.advance_flag = 0;
    return;
  }
  thou_draw_bid_number(game, 2, game.thou_declared[2]);
  if (phase == 4) {
    play_sound(game, "open.wav", true);
    thou_prompt(game, 9);
    erase_rect(game, 359, 412, 363, 468);
    // The triangle at the hand has done its work; the plaque it touches is drawn again.
    erase_rect(game, 359, 383, 179, 222);
    thou_draw_hand(game, 2, 9);
    thou_draw_fan(game, 12, 120, 400, 60, 260);
    thou_draw_bids(game);
  } else {
    play_sound(game, "open.wav", true);
    game.leader = 2;
    erase_rect(game, 163, 268, 19, 122);
    thou_erase_fan(game, 120, 400, 60, 260);
    game.bid_limits[0] = game.bid_limits[1] = 0;
    thou_draw_bids(game);
    draw_game_picture(game, 735, 230, 210);
    thou_prompt(game, 11);
    stop_sound(game);
    thou_draw_hand(game, 2, 8);
  }
  thou_draw_bid_number(game, 2, game.thou_declared[2]);
  game.advance_flag = 1;
}

void thou_contract_click(GameState& game, int x, int y) {
  if (game.leader != 2 || thou_demo_or_test(game)) {
    game.advance_flag = 1;
    return;
  }
  int& declared = game.thou_declared[2];
  const bool barrel = thou_on_barrel(game, 2);
  const int minimum = thou_barrel_min(game);
  if (x >= 263 && x <= 371 && y >= 256 && y <= 309) {
    pause(game, 1, 0);
    thou_draw_bid_number(game, 2, declared);
    if (x < 317) {
      play_sound(game, "ping.wav", true);
      if (!barrel || declared < minimum) declared += kThouBidStep;
      if (barrel && declared < minimum) declared = minimum;
    } else if (declared > game.thou_bids[2]) {
      play_sound(game, "pas.wav", true);
      declared -= 5;
    }
    thou_draw_bids(game);
  } else if (x >= 263 && x <= 371 && y >= 310 && y <= 371) {
    play_sound(game, "open.wav", true);
    if (barrel && declared < minimum) declared = minimum;
    erase_rect(game, 180, 371, 229, 406);
    for (int p = 0; p < 3; ++p) game.contracts[p] = p == 2 ? declared : 0;
    game.advance_flag = 1;
    game.thou_trick_leader = 2;
    game.thou_prev_trump = game.trump_suit;
    thou_draw_bids(game);
    thou_draw_lead_marker(game, 2);
    thou_prompt(game, 8);
  }
  game.bid_limits[0] = 0;
}
