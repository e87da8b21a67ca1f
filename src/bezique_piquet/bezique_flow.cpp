// Bezique's play flow: the start of a game and of a match, the click dispatcher, one trick
// with its stock draws and the sevens of trumps, the end of a deal and the score screen.
#include <algorithm>

#include "table/form.h"
#include "bezique_piquet/bezique.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/services.h"
#include "table/step_guard.h"

namespace {

bool demo_or_test(const GameState& game) {
  return game.play_mode == MODE_DEMO || game.play_mode == MODE_TEST;
}

int seven_of_trumps(const GameState& game) {
  return bez_id(game.trump_suit, BZ7);
}

void sound(GameState& game, const char* name, bool async) {
  if (game.sound_on) play_sound(game, name, async);
}

// What every new deal starts from: codes and tallies, declarations and the four counters.
void clear_deal_state(GameState& game) {
  for (int i = 0; i < 8; ++i) game.bez_meld_counters[i] = 5;
  for (int i = 8; i < 12; ++i) game.bez_meld_counters[i] = 3;
  for (auto& row : game.suit_codes)
    for (int& v : row) v = 0;
  game.bez_quartet_code = 0;
  for (int& v : game.bez_work_codes) v = 0;
  for (int& v : game.bez_spare_codes) v = 0;
  for (int s = 0; s < 4; ++s) game.bp_played_weights[s] = game.bp_played_counts[s] = 0;
  for (auto& side : game.bez_kvinta_declared)
    for (int& v : side) v = 0;
  for (int& v : game.bez_decl_spare) v = 0;
  for (auto& side : game.bez_marriages_declared)
    for (int& v : side) v = 0;
  game.bez_bezique_declared[0] = game.bez_bezique_declared[1] = 0;
}

void clear_sheet(GameState& game) {
  for (auto& row : game.bez_sheet) row[0] = row[1] = 0;
  game.bez_totals[0] = game.bez_totals[1] = 0;
}

void draw_score_panels(GameState& game, bool wait = true) {
  draw_game_picture(game, 736, 384, 2);
  draw_game_picture(game, 736, 308, kBezLowPanelY);
  bez_draw_score_panel(game);
  // The new figures stay a moment before play goes on.
  if (wait) pause(game, 8, 0);
}

bool over_1000(const GameState& game, int side) {
  return bez_standing(game, side) > kBezGameTarget;
}

// The felt over the human's seven panel (185 x 70 at (301, 300)), its last column included.
void erase_seven_panel(GameState& game) {
  erase_rect(game, 260, 390, 299, 487);
}

// Whether the turned-up card still lies under the stock when `side` draws. At the last draw
// the computer draws first: the turned-up card is still there only when it won the trick (it
// then draws the card above it, and the loser the turned-up card).
bool turnup_still_there(const GameState& game, int side) {
  if (game.trick_no < 23) return true;
  return game.trick_no == 23 && side == 0 && game.leader == 0;
}

// The swap of a seven of trumps at hand slot k for the card under the stock; only while that
// card is still under the stock.
void swap_seven(GameState& game, int side, int k) {
  if (!turnup_still_there(game, side)) return;
  int* h = bez_hand(game, side);
  const int seven = seven_of_trumps(game);
  if (game.bez_stock_list[47] == seven || h[k] != seven) return;
  h[k] = game.bez_stock_list[47];
  game.bez_stock_list[47] = seven;
  game.bez_talon_list[0] = seven - 1;
}

// The computer's card of a trick: lead or reply, drawn, and its declaration after a lead.
bool computer_card(GameState& game) {
  if (game.leader == 0)
    bez_computer_lead(game, 0);
  else
    bez_computer_reply(game, 0);
  if (game.trick_no > 23) bez_draw_hand(game, 0, 32 - game.trick_no);
  draw_card(game, 25, 131, game.bez_hand_list0[9]);
  // The human's card always lies over the computer's, whoever led, as a repaint shows them.
  if (game.bez_hand_list1[9] != 0) draw_card(game, 57, 160, game.bez_hand_list1[9]);
  if (game.leader == 0 && game.bez_tricks_won[0] > 3 && game.trick_no < 24)
    bez_declare(game, 0, -1);
  if (over_1000(game, 0)) {
    bez_end_deal(game);
    return false;
  }
  return true;
}

// Decides the trick, draws from the stock, scores the cards; false when the deal ended.
bool resolve_trick(GameState& game) {
  const int t = game.trick_no;
  if (game.trick_values[1] == 9) {
    game.bez_seven_offer = 0;
    erase_seven_panel(game);
  }
  // Both cards stay on the table long enough to be seen (at the default speed about a
  // second); the speed gauge still sets the time.
  pause(game, 24, 0);
  const int v0 = game.trick_values[0], v1 = game.trick_values[1];
  if (v0 != v1) game.leader = v0 > v1 ? 0 : 1;
  bez_draw_lead_marker(game);
  const int winner = game.leader, loser = 1 - winner;
  game.bez_tricks_won[winner] += 1;
  // The won trick counts on the panel at once: the waits that follow show it.
  if (t > 0) draw_score_panels(game, false);
  if (game.bez_tricks_won[winner] == 4 || t == 23)
    sound(game, "st2.wav", true);
  else if (winner == 1 && v0 / 7 + v1 / 7 > 0)
    sound(game, "ping.wav", true);

  if (t < 24) {
    bez_draw_stock_card(game, 0);
    if (demo_or_test(game)) {
      bez_draw_stock_card(game, 1);
    } else {
      game.bez_hand_list1[7] = game.bez_stock_list[winner == 1 ? 2 * t : 2 * t + 1];
      for (int k = 0; k < 8 && t < 23; ++k) {
        if (game.bez_hand_list1[k] != seven_of_trumps(game) || game.bez_turnup_seven >= 6) continue;
        game.bez_seven_offer = game.bez_turnup_seven == 3 ? (k + 1) * 10 : k + 1;
        if (k == 7) draw_card(game, 305, 195, game.bez_hand_list1[k]);
        pause_long(game);
        if (k == 7) erase_rect(game, 194, 314, 293, 370);
        sound(game, "open.wav", true);
        draw_game_picture(game, 735, 301, 300);
        bez_draw_trump_label(game, 1);
      }
    }
    // The last card under the stock is gone: an offer still open has nothing to swap with.
    if (t == 23 && game.bez_seven_offer != 0) {
      game.bez_seven_offer = 0;
      erase_seven_panel(game);
    }
    for (int side : {winner, loser}) {
      bez_tally_hand(game, side + 1, 8);
      bez_build_hand_list(game, side, 8);
      bez_draw_hand(game, side, 8);
    }
  } else {
    pause(game, 2, 0);
    bez_draw_hand(game, winner, 32 - t);
    pause(game, 1, 0);
    bez_draw_hand(game, loser, 32 - t);
  }
  game.bez_meld_menu_open = 0;
  bez_draw_lead_marker(game);
  bez_deal_points(game, winner) += bez_card_points(game, v0) + bez_card_points(game, v1);
  if (t < 24 && !over_1000(game, 0) && !over_1000(game, 1)) {
    // Down to the speed panel's top row, not into it.
    erase_rect(game, 110, 280, 500, 796);
    if (t < 23) {
      for (int i = 0; i <= 44 - 2 * t; ++i) draw_card(game, 686 - 3 * i, 164 - i, 0);
      draw_card(game, 538 + 6 * t, 112 + 2 * t, game.bez_talon_list[0] + 1);
    }
  }
  if (t == 31) bez_deal_points(game, winner) += kBezLastTrickPoints;
  game.bez_hand_list0[9] = game.bez_hand_list1[9] = 0;
  if (over_1000(game, 0) || over_1000(game, 1)) {
    game.trick_no = t + 1;
    bez_end_deal(game);
    return false;
  }
  if (t > 23) game.bez_quartet_code = 0;
  // The trick is taken away before the new score shows, so that the table then shows the
  // state as it is.
  erase_rect(game, 119, 368, 0, 140);
  game.trick_no = t + 1;
  draw_score_panels(game);
  if (game.trick_no == 32) {
    draw_game_picture(game, 734, 8, 410);
    game.deal_phase = 2;
    for (int side = 0; side < 2; ++side) game.bez_totals[side] += bez_deal_points(game, side);
    bez_draw_score_sheet(game, 119);
    game.advance_flag = 1;
    return false;
  }
  return true;
}

} // namespace

void bez_start(GameState& game) {
  const StepGuard step(game.bez_step_running);
  game.advance_flag = 0;
  game.play_mode = MODE_TRUE;
  game.leader = 1;
  game.bez_games_won[0] = game.bez_games_won[1] = 0;
  clear_sheet(game);
  clear_deal_state(game);
  game.deal_no = 0;
  game.deal_phase = 0;
  sound(game, "st2.wav", true);
  game.game_speed = 14;
  game.session_on = 1;
  bez_deal(game);
}

void bez_enter(GameState& game) {
  game.bez_score_jqk = 0;
  game.trick_values[0] = game.trick_values[1] = game.trick_values[2] = 0;
  bez_start(game);
}

bool bez_restart_match_asked(GameState& game) {
  const StepGuard step(game.bez_step_running);
  if (game.aux_code == 21 || (game.aux_code == 1 && game.play_mode == MODE_TRUE)) {
    // A finished deal is in the totals already.
    const bool finished = game.deal_phase == 3 || (game.deal_phase == 2 && game.advance_flag);
    const int comp = finished ? game.bez_totals[0] : bez_standing(game, 0);
    const int human = finished ? game.bez_totals[1] : bez_standing(game, 1);
    if (comp - human > 100 && comp > 400) {
      // Cancel keeps the match on the table: nothing is counted and nothing changes.
      if (plat::platform().message_box("You have cancelled the game. It means your defeat.",
                                       "Alert",
                                       plat::MsgButtons::OkCancel) == plat::MsgResult::Cancel)
        return false;
      game.bez_games_won[0] += 1;
      draw_game_picture(game, 734, 8, 410);
    }
  }
  game.leader = 1;
  game.aux_code = 1;
  game.deal_no = 0;
  clear_sheet(game);
  clear_deal_state(game);
  game.led_suit = 5;
  game.trump_suit = 5;
  game.bez_tricks_won[0] = game.bez_tricks_won[1] = 0;
  bez_deal(game);
  return true;
}

void bez_restart_match(GameState& game) {
  (void)bez_restart_match_asked(game);
}

void bez_mouse_down(GameState& game, int x, int y) {
  if (game.overlay_page != 0) return;
  if (game.sound_on) stop_sound(game);
  if (game.advance_flag) {
    game.deal_phase += 1;
    game.advance_flag = 0;
  }
  if (x >= 556 && x <= 579 && y >= 376 && y <= 414) {
    game.sound_on = game.sound_on ? 0 : 1;
    game.sound_result = game.sound_on;
    draw_game_picture(game, game.sound_on ? 10 : 11, 552, 375);
  } else if (x >= 631 && x <= 669 && y >= 320 && y <= 490) {
    if (y > 464 && game.game_speed > 1) {
      game.game_speed = slower_speed(game.game_speed);
      bez_draw_mode_panel(game);
    } else if (y < 369 && game.game_speed < 500) {
      game.game_speed = faster_speed(game.game_speed);
      draw_picture(game, 747, 0, 0, 0);
    }
    return;
  }
  if (game.deal_phase == 2) {
    bez_play_click(game, x, y + 30);
    if (game.advance_flag != 1) bez_prompt(game, 1);
  } else if (game.deal_phase == 3) {
    bez_score_screen_click(game, x, y);
  }
}

void bez_play_click(GameState& game, int x, int y) {
  game.advance_flag = 0;
  game.bez_click_acted = 0;
  bool refused = false;
  const bool manual = !demo_or_test(game);
  if (manual) {
    if (game.bez_meld_menu_open > 0 && game.bez_tricks_won[1] > 3 && game.trick_no < 24 &&
        game.leader == 1) {
      if (x > 141 && x < 393 && y > 185 && y < kBezMenuCellsBottom) {
        // Rows of 42 pixels, two cells a row; every option drawn has its cell.
        const int row = y < 250 ? 0 : 1 + (y - 250) / 42;
        const int cell = 3 + 2 * row + (x < 267 ? 0 : 1);
        // Closed first: the declaration's own messages end on the line for play, not on the
        // menu's guide, which would then stay through the computer's reply.
        game.bez_meld_menu_open = 0;
        bez_declare(game, 1, cell);
        if (game.prompt_code == kBezMsgMenu) bez_prompt(game, 1);
        if (over_1000(game, 1)) {
          bez_end_deal(game);
          return;
        }
        game.bez_click_acted = 1;
      } else {
        // The word "pass" or anywhere off the options: the whole menu panel goes.
        erase_rect(game, 119, 355, 140, 480);
        game.bez_meld_menu_open = 0;
        bez_draw_seven_panel(game);
        bez_prompt(game, 1);
        game.bez_click_acted = 1;
        refused = true;
      }
    }
    if (x > 334 && x < 398 && y > 340 && y < 402 && !refused && game.bez_seven_offer != 0 &&
        game.trick_no < 24) {
      const bool exchange = game.bez_seven_offer < 10;
      bez_deal_points(game, 1) += exchange ? kBezSevenExchangePoints : kBezSevenAnnouncePoints;
      draw_score_panels(game, false);
      game.bez_turnup_seven = game.bez_turnup_seven < 3 ? 3 : 6;
      if (exchange) {
        const int seven = seven_of_trumps(game);
        for (int k = 0; k < 8; ++k)
          if (game.bez_hand_list1[k] == seven) {
            game.bez_hand_list1[k] = game.bez_stock_list[47];
            game.bez_stock_list[47] = seven;
            game.bez_talon_list[0] = seven - 1;
            break;
          }
        const int t = game.trick_no;
        draw_card(game, 532 + 6 * t, 110 + 2 * t, seven);
        sound(game, "ping.wav", false);
        bez_tally_hand(game, 2, 8);
        bez_build_hand_list(game, 1, 8);
        bez_draw_hand(game, 1, 8);
      } else {
        draw_card(game, 305, 195, game.bez_talon_list[0] + 1);
        pause(game, 10, 0);
      }
      // The offer is taken: its panel goes before the new score waits on the table, or the
      // panel would name the card under the stock from before the exchange.
      game.bez_seven_offer = 0;
      erase_rect(game, 184, 354, 243, 436);
      erase_seven_panel(game);
      draw_score_panels(game);
    }
    if (over_1000(game, 1)) {
      bez_end_deal(game);
      return;
    }
  }
  if (!refused && (!manual || (y > 340 && y < 497 && x < 330))) {
    if (!manual) {
      if (game.leader == 1)
        bez_computer_lead(game, 1);
      else
        bez_computer_reply(game, 1);
      game.bez_click_acted = 1;
    } else if (game.leader == 1) {
      bez_play_human_card(game, 0, x, y - 35);
      game.bez_meld_menu_open = 0;
      if (game.bez_click_acted && game.bez_tricks_won[1] > 3 && game.trick_no < 24 &&
          bez_declare(game, 1, -1) == 1) {
        draw_card(game, 57, 160, game.bez_hand_list1[9]);
        return;
      }
    } else {
      bez_play_human_card(game, 1, x, y - 35);
    }
  }
  if (manual && game.bez_click_acted == 0) return;
  if (!refused) {
    draw_card(game, 57, 160, game.bez_hand_list1[9]);
    if (!manual && game.leader == 1 && game.bez_tricks_won[1] > 3 && game.trick_no < 24)
      bez_declare(game, 1, -1);
    if (over_1000(game, 1)) {
      bez_end_deal(game);
      return;
    }
  }
  // His card is on the screen before the computer plans its answer.
  if (!refused) show_table(game);
  // A refused menu leaves the human's led card waiting for the computer's answer.
  for (int i = 0; i < 2; ++i) {
    if (game.leader == i) {
      const int before = game.leader;
      if (!resolve_trick(game)) return;
      if (game.leader != before && game.trick_no < 32) {
        pause(game, 7, 0);
        if (game.leader == 1) return;
        if (!computer_card(game)) return;
      }
    } else if (!computer_card(game)) {
      return;
    }
  }
}

void bez_draw_stock_card(GameState& game, int side) {
  const int t = game.trick_no;
  int* h = bez_hand(game, side);
  h[7] = game.bez_stock_list[game.leader == side ? 2 * t : 2 * t + 1];
  bez_tally_hand(game, side + 1, 8);
  // A four found at an earlier declaration may have been broken by the cards played since:
  // the next declaration looks at the hand afresh.
  game.bez_quartet_code = 0;
  for (int& v : game.bez_work_codes) v = 0;
  if (t >= 24) return;
  const int seven = seven_of_trumps(game);
  for (int k = 0; k < 8; ++k) {
    if (h[k] != seven) continue;
    const int s = side;
    if (game.bez_turnup_seven < 6) {
      bez_prompt(game, side + 2);
      draw_card(game, 255, 124 + 35 * side, seven);
      sound(game, "ping.wav", true);
      pause_long(game);
      bez_prompt(game, 1);
      bez_deal_points(game, side) += kBezSevenAnnouncePoints;
      draw_score_panels(game, false);
      game.bez_turnup_seven = game.bez_turnup_seven == 3 ? 6 : 3;
      if (game.bez_turnup_seven != 6 && game.bez_talon_list[0] % 8 > 0 &&
          turnup_still_there(game, side)) {
        draw_game_picture(game, 735, side == 1 ? 301 : 331, side == 1 ? 300 : 160);
        const int offer = game.bez_seven_offer;
        game.bez_seven_offer = 1;
        bez_draw_trump_label(game, side);
        game.bez_seven_offer = offer;
        if (!game.sound_on) {
          erase_rect(game, 120 + 35 * s, 242 + 35 * s, 244, 330);
          erase_rect(game, 159 + 140 * s, 253 + 140 * s, 299 - 30 * s, 517 - 31 * s);
        } else {
          pause_long(game);
        }
        // The exchange makes the announced seven worth what the human's exchange scores.
        bez_deal_points(game, side) += kBezSevenExchangePoints - kBezSevenAnnouncePoints;
        draw_score_panels(game, false);
        bez_prompt(game, 1);
        sound(game, "ping.wav", false);
      }
      erase_rect(game, 120 + 35 * s, 242 + 35 * s, 244, 330);
      erase_rect(game, 159 + 140 * s, 253 + 140 * s, 299 - 30 * s, 517 - 31 * s);
      draw_score_panels(game);
    }
    swap_seven(game, side, k);
  }
}

void bez_end_deal(GameState& game) {
  for (int side = 0; side < 2; ++side) game.bez_totals[side] += bez_deal_points(game, side);
  draw_picture(game, game.bez_totals[1] >= game.bez_totals[0] ? 741 : 740, 200, 200, 0);
  pause_long(game);
  erase_rect(game, 200, 300, 200, 380);
  sound(game, "rise.wav", false);
  pause(game, 3, 0);
  game.bez_hand_list0[9] = game.bez_hand_list1[9] = 0;
  game.bez_meld_menu_open = 0;
  game.bez_seven_offer = 0;
  game.deal_phase = 2;
  game.advance_flag = 1;
  bez_redraw(game);
}

void bez_score_screen_click(GameState& game, int x, int y) {
  game.advance_flag = 0;
  if (x < 9 || x > 183 || y < 421 || y > 489) return;
  game.trick_no = 0;
  if (game.bez_totals[0] > kBezGameTarget || game.bez_totals[1] > kBezGameTarget) {
    game.bez_games_won[game.bez_totals[1] > game.bez_totals[0] ? 1 : 0] += 1;
    clear_sheet(game);
    game.deal_no = 0;
  } else if (game.deal_no + 1 < kBezSheetRows) {
    game.deal_no += 1;
  } else {
    // The sheet scrolls: the oldest row gives way; the totals are kept apart.
    for (int r = 0; r + 1 < kBezSheetRows; ++r)
      for (int s = 0; s < 2; ++s) game.bez_sheet[r][s] = game.bez_sheet[r + 1][s];
    game.bez_sheet[kBezSheetRows - 1][0] = game.bez_sheet[kBezSheetRows - 1][1] = 0;
  }
  clear_deal_state(game);
  game.led_suit = 5;
  game.trump_suit = 5;
  game.bez_tricks_won[0] = game.bez_tricks_won[1] = 0;
  // Dealing is play, not the score screen: a repaint meanwhile draws the new deal.
  game.deal_phase = 1;
  bez_deal(game);
  game.deal_phase = 1;
  game.advance_flag = 1;
}

void bez_choose_mode(GameState& game, int mode) {
  TForm1* f = game.form;
  if (game.start_screen_on == 1 || (f && f->panel_open())) return;
  // Not from inside a step that waits in a pause: the new match would start under it.
  if (game.bez_step_running) return;
  const int was_mode = game.play_mode, was_aux = game.aux_code;
  if (mode == MODE_DEMO && game.play_mode == MODE_TRUE) game.aux_code = 21;
  if (mode == MODE_TEST) game.aux_code = game.play_mode == MODE_TRUE ? 21 : 22;
  game.play_mode = mode;
  // The new deal draws the mode marker in its place; drawn here it would cover the gauge.
  if (!bez_restart_match_asked(game)) {
    // The player kept his game: the mode stays the one he plays in.
    game.play_mode = was_mode;
    game.aux_code = was_aux;
  }
}
