// The partie: its start from the start screen, New game and the play modes, and the click
// dispatcher that turns table clicks into steps of the deal.

#include "bezique_piquet/piquet_internal.h"

namespace {

void clear_partie(GameState& game) {
  for (int& v : game.piq_score_sheet) v = 0;
  game.piq_tenth_deal[0] = game.piq_tenth_deal[1] = 0;
  game.piq_partie_totals[0] = game.piq_partie_totals[1] = 0;
  game.deal_no = 0;
  piq_clear_deal_tables(game);
}

// A partie is in progress from its deal until the deal that ends it is scored.
bool partie_in_progress(const GameState& game) {
  if (game.session_on == 0) return false;
  return !(game.trick_no == 12 &&
           piq_partie_over(game.deal_no, game.piq_score_sheet[18], game.piq_score_sheet[19]));
}

} // namespace

void piq_set_deal_phase(GameState& game) {
  if (game.leader == 1) {
    game.deal_phase = piq_true_or_sharper(game) ? 1 : 11;
  } else if (piq_true_or_sharper(game)) {
    piq_exchange_computer_elder(game);
    game.deal_phase = 3;
  } else {
    game.deal_phase = 11;
  }
  game.advance_flag = 1;
  if (game.leader == 1 && piq_true_or_sharper(game)) {
    piq_show_panel(game, PiqPanel::BeginGame, true);
    piq_show_panel(game, PiqPanel::OpenCapot, true);
    // Written once the deal's phase is set: it speaks of the step the deal is at.
    piq_prompt(game, 1);
  }
}

void piq_enter(GameState& game) {
  piq_start(game);
}

void piq_start(GameState& game) {
  game.top_pattern_class[1] = 5;
  game.led_suit = 0;
  erase_rect(game, 0, 595, 0, 796);
  piq_sound(game, "st2.wav");
  game.advance_flag = 0;
  game.play_mode = MODE_TRUE;
  game.piq_games_won[0] = game.piq_games_won[1] = 0;
  clear_partie(game);
  game.aux_code = 1;
  erase_rect(game, 0, 595, 0, 796);
  game.game_speed = 9;
  game.session_on = 1;
  game.deal_phase = 0;
  game.trick_no = -1;
  piq_hide_all_panels(game);
  piq_deal(game);
  piq_write_names(game);
  piq_set_deal_phase(game);
}

void piq_restart_partie(GameState& game, int) {
  if (game.play_mode == MODE_TRUE && partie_in_progress(game)) {
    // Leaving a partie the computer clearly leads counts as lost. A finished deal's points
    // are already in the totals.
    const bool open = game.trick_no != 12;
    const int c = (open ? piq_deal_points(game, 0) : 0) + game.piq_score_sheet[18];
    const int h = (open ? piq_deal_points(game, 1) : 0) + game.piq_score_sheet[19];
    if (c - h > 10 && c > 30) ++game.piq_games_won[0];
  }
  piq_hide_all_panels(game);
  clear_partie(game);
  game.trick_no = -1;
  piq_draw_score_panel(game);
  piq_deal(game);
  piq_set_deal_phase(game);
}

void piq_new_game(GameState& game) {
  piq_restart_partie(game, 0);
}

void piq_set_mode(GameState& game, int mode) {
  game.play_mode = mode;
  // The new deal's repaint draws the mode marker on its panel.
  piq_restart_partie(game, 0);
}

void piq_mouse_down(GameState& game, int x, int y) {
  stop_sound(game);
  if (game.overlay_page != 0) return;
  if (game.advance_flag) {
    ++game.deal_phase;
    game.advance_flag = 0;
  }
  if (x > 605 && x < 630 && y > 485 && y < 525) {
    game.sound_on = game.sound_on ? 0 : 1;
    game.sound_result = game.sound_on;
    draw_game_picture(game, game.sound_on ? 10 : 11, 606, 486);
    return;
  }
  // The arrows of the speed panel: faster at its top, slower at its foot.
  const int ax = x - kPiqPanelX, ay = y - kPiqPanelY;
  if (ax > 31 && ax < 71 && ay > 39 && ay < 211) {
    if (ay > 184) {
      game.game_speed = slower_speed(game.game_speed);
      piq_redraw(game, 1);
    } else if (ay < 84) {
      game.game_speed = faster_speed(game.game_speed);
      draw_picture(game, 747, 0, 0, 0);
    }
    return;
  }
  if (!(x > 2 && x < 422 && y > 380 && y < 515) || game.deal_phase <= 5) return;
  switch (game.deal_phase) {
  case 8:
    piq_next_deal_click(game, x, y);
    break;
  case 6:
    if (game.trick_no < 0)
      piq_exchange_click(game, x, y + 30);
    else
      piq_play_trick(game, x, y + 30);
    break;
  case 12:
    if (piq_demo_or_test(game) && game.trick_no < 0) {
      game.deal_phase = 0;
      if (game.leader == 1)
        piq_exchange_auto(game);
      else
        piq_exchange_computer_elder(game);
      game.deal_phase = 6;
      game.advance_flag = 1;
    }
    break;
  case 10:
  case 11:
    break;
  default:
    if (game.deal_phase == 7) piq_play_trick(game, x, y + 30);
    break;
  }
}
