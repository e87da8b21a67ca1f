// Thousand's click handler, the speed gauge and the settings.
#include "thousand/thousand_internal.h"

void thou_sheet_click(GameState& game, int x, int y) {
  game.advance_flag = 0;
  if (x >= 9 && x <= 139 && y >= 441 && y <= 499) {
    game.advance_flag = 1;
    game.deal_phase = 1;
    thou_erase_table(game);
  }
}

void thou_click(GameState& game, int x, int y) {
  // The sound marker and the speed gauge do their own job only: a click on them neither moves
  // the deal on nor reaches the bid, card or sheet underneath.
  const bool sound_marker = x >= 491 && x <= 524 && y + 30 >= 522 && y + 30 <= 554;
  const bool gauge = x >= 551 && x <= 589 && y + 30 >= 346 && y + 30 <= 516;
  const bool control = game.overlay_page == 0 && (sound_marker || gauge);
  if (game.advance_flag && game.overlay_page == 0 && !control) {
    game.deal_phase += 1;
    game.advance_flag = 0;
  }
  if (game.sound_on && !(game.deal_phase == 4 && !game.thou_deal_settled)) stop_sound(game);
  if (game.overlay_page != 0) return;
  y += 30;
  if (sound_marker) {
    game.sound_on = game.sound_on ? 0 : 1;
    // The score sheet shows no sound marker.
    if (!thou_sheet_up(game)) draw_game_picture(game, game.sound_on ? 10 : 11, 491, 481);
    return;
  }
  if (gauge) {
    if (y >= 496 || y <= 378) {
      game.game_speed = y >= 496 ? slower_speed(game.game_speed) : faster_speed(game.game_speed);
      // The gauge is laid whole, in the order a repaint lays it: its frame, the marks the frame
      // touches (the mode and the sound), then the needle; the score sheet shows none.
      if (thou_sheet_up(game)) return;
      draw_game_picture(game, 737, 518, 285);
      draw_game_picture(game, thou_mode_marker(game.play_mode), 603, 342);
      draw_game_picture(game, game.sound_on ? 10 : 11, 491, 481);
      draw_picture(game, 747, 0, 0, 0);
    }
    return;
  }
  switch (game.deal_phase) {
  case 2:
    thou_deal(game, x, y);
    break;
  case 3:
    thou_auction_click(game, x, y);
    break;
  case 4:
  case 5:
    thou_talon_click(game, x, y, game.deal_phase);
    break;
  case 6:
    thou_contract_click(game, x, y);
    break;
  case 7:
    thou_play_trick(game, x, y);
    if (game.deal_phase == 7) thou_prompt(game, 1);
    break;
  case 8:
    thou_sheet_click(game, x, y);
    break;
  default:
    break;
  }
}

void thou_apply_settings(GameState& game, int barrel_point, bool win_without_barrel,
                         bool two_concessions) {
  game.thou_barrel_point =
      barrel_point == 850 || barrel_point == 870 || barrel_point == 880 ? barrel_point : 900;
  game.thou_max_concessions = two_concessions ? 2 : 3;
  game.thou_win_without_barrel = win_without_barrel ? 1 : 0;
}
