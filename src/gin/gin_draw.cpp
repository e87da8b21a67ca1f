// The full repaint of the Gin Rummy table.
#include "gin/gin_internal.h"

void gin_show_analysis(GameState& game, int /*flag*/) {
  erase_rect(game, 100, 400, 500, 660);
}

void gin_redraw(GameState& game) {
  if (game.overlay_page != 0) return;
  gin_erase_table(game);
  const bool dealing = game.page_code == 16 && game.sound_on;
  const bool result = game.gin_phase == 5;
  const int dc = game.gin_draw_count;

  if (game.gin_phase == 0 && dc == 0)
    draw_picture(game, 57, 15, 260, 0);
  else
    erase_rect(game, 259, 339, 8, 140);

  if (dealing) gin_play(game, kGinCardSound, 7);
  if (!result)
    for (int slot = 0; slot < 10; ++slot) {
      if (dealing) pause(game, 1, 0);
      draw_picture(game, PIC_CARD_BACK, 10 + 20 * slot, 10, 0);
    }
  if (dealing) gin_play(game, kGinCardSound, 7);

  if (!result) gin_draw_human_hand(game, game.gin_draw_source != 0 ? 11 : 10, dealing);
  gin_show_analysis(game, 1);

  game.aux_code = 0;
  if (game.gin_first_player == 1)
    draw_picture(game, 728, 354, 98, 0);
  else
    draw_picture(game, 728, 314, 484, 0);
  game.aux_code = 1;

  if (!result) {
    gin_draw_stock(game);
    int pile_slot;
    if (game.gin_draw_source != 0)
      pile_slot = dc - game.gin_draw_source;
    else
      pile_slot = dc > 1 ? dc - 1 : 0;
    if (pile_slot >= 0 && !(game.gin_draw_source != 0 && dc == 0)) {
      const int code = get_pile_card(game, pile_slot);
      if (code >= 0) draw_picture(game, code, 360, 200, 0);
    }
  } else {
    // A repaint shows the stored result without its sounds and without counting it again.
    game.gin_result_shown = 1;
    gin_show_hand_result(game, game.gin_result_kind);
    gin_draw_game_texts(game);
  }

  if (game.gin_phase == 2 && game.gin_draw_source != 0 && game.gin_knock_flag == 0)
    draw_picture(game, 56, 15, 180, 0);
  if (game.gin_knock_flag && !result) draw_picture(game, 55, 30, 320, 0);

  draw_picture(game, 765, 720, 339, 0);
  draw_picture(game, 747, 0, 0, 0);
  draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);

  draw_picture(game, 763, 414, 2, 0);
  draw_picture(game, 763, 443, 420, 0);
  gin_draw_scores(game);

  draw_text(game, 350, 508, game.seat_name[0] ? game.seat_name : game.player_name, kTextOnFelt, -3,
            2);
  draw_text(game, 384, 120, game.opponent_name, kTextOnFelt, -3, 2);
  gin_write_prompt(game);
}

void gin_erase_prompt(GameState& game) {
  erase_rect(game, 350, 385, 157, 440);
}

void gin_write_prompt(GameState& game) {
  if (game.gin_phase == 5) return;
  if (game.gin_draw_source != 0) {
    draw_text(game, 175, 370, "Please discard one card.", kTextOnFelt, -5, 2);
  } else if (game.gin_phase == 0 && game.gin_upcard_offer == 1) {
    // Without it a new player does not know that the first move is his.
    draw_text(game, 220, 355, "Take the upcard or pass:", kTextOnFelt, -6, 2);
    draw_text(game, 175, 370, "click the upcard or the pass button", kTextOnFelt, -6, 2);
  } else if (game.gin_phase == 2) {
    draw_text(game, 220, 355, "Take a card to exchange:", kTextOnFelt, -6, 2);
    // One place whichever card the computer took: the file does not say, and a restored table
    // shows the prompt where the play left it.
    draw_text(game, 180, 370, "top card of the stock or current upcard", kTextOnFelt, -6, 2);
  }
}
