// The human's clicks on the Gin Rummy table and the order of turns.
#include "gin/gin_internal.h"
#include "platform/platform.h"

namespace {

bool inside(int v, int lo, int hi) {
  return lo < v && v < hi;
}

void error_box(const char* text) {
  plat::platform().message_box(text, "Error", plat::MsgButtons::OkCancel);
}

// The pile card shown beside the stock while the human holds a drawn card.
void draw_pile_under_drawn(GameState& game) {
  const int slot = game.gin_draw_count - game.gin_draw_source;
  if (game.gin_draw_count == 0 || slot < 0) return;
  const int code = get_pile_card(game, slot);
  if (code >= 0) draw_picture(game, code, 360, 200, 0);
}

void speed_control(GameState& game, int y) {
  if (y > 467) {
    game.game_speed = slower_speed(game.game_speed);
    // The panel is laid whole, in the order a repaint lays it: the sound marker it touches
    // goes back over its corner.
    draw_picture(game, 765, 720, 339, 0);
    draw_picture(game, 747, 0, 0, 0);
    draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);
  } else if (y < 374) {
    game.game_speed = faster_speed(game.game_speed);
    draw_picture(game, 747, 0, 0, 0);
  }
}

void continue_after_result(GameState& game) {
  gin_continue_bookkeeping(game);
  game.page_code = 0;
  gin_reset_hand(game);
  game.gin_first_player = 1 - game.gin_first_player;
  game.gin_phase = 0;
  gin_erase_table(game);
  gin_deal(game);
}

void take_upcard(GameState& game) {
  game.gin_draw_source = 2;
  game.human_cards[10] = game.card_slots[0];
  gin_play(game, kGinCardSound, 7);
  gin_analyse_melds(game, 11, kGinHumanRow);
  gin_draw_human_hand(game, 11, true);
  erase_rect(game, 200, 320, 359, 440);
  draw_picture(game, 56, 15, 180, 0);
  game.gin_phase = 2;
  erase_rect(game, 250, 370, 0, 140);
  gin_erase_prompt(game);
  gin_write_prompt(game);
}

void draw_from(GameState& game, bool from_stock) {
  if (game.gin_draw_source != 0) {
    error_box("You have 11 cards. You should discard now.");
    return;
  }
  gin_show_analysis(game, 0);
  if (from_stock) {
    const int top = get_deck_card(game, game.gin_draw_count);
    draw_picture(game, top, 120, 290, 0);
    pause(game, 29, 0);
    erase_rect(game, 289, 409, 119, 196);
    erase_rect(game, 174, 399, 157, 440);
    erase_rect(game, 390, 410, 0, 120);
    gin_play(game, kGinCardSound, 7);
    game.human_cards[10] = game.board_cards[game.gin_draw_count];
    game.gin_draw_source = 1;
  } else {
    erase_rect(game, 169, 399, 157, 440);
    erase_rect(game, 390, 410, 0, 120);
    gin_play(game, kGinCardSound, 7);
    game.gin_draw_source = 2;
    game.human_cards[10] = gin_slot_of(gin_pile_top(game));
  }
  gin_analyse_melds(game, 11, kGinHumanRow);
  gin_draw_human_hand(game, 11, true);
  // A knock pressed before the draw stands: its pressed button, which the stock card's erase
  // cut, shows whole and the button to press does not come back.
  if (game.gin_knock_flag)
    draw_picture(game, 55, 30, 320, 0);
  else
    draw_picture(game, 56, 15, 180, 0);
  draw_text(game, 175, 370, "Please discard one card.", kTextOnFelt, -5, 2);
  gin_draw_stock(game);
  draw_pile_under_drawn(game);
  game.gin_upcard_offer = 0;
}

// The human knocks after the discard. Returns false when the knock is refused.
bool human_knock(GameState& game) {
  gin_reanalyse_hand(game, kGinHumanRow, 10);
  gin_evaluate_knock(game, kGinHumanRow, 10);
  gin_count_deadwood(game, 10);
  // The knock limit holds against the hand's best arrangement, whatever the marks found.
  const int deadwood = gin_best_arrangement(gin_hand_cards(game, kGinHumanRow, 10)).deadwood;
  game.gin_history[1][gin_hand_slot(game)] = deadwood;
  if (deadwood > kGinKnockLimit) {
    gin_low_card_bonus(game, kGinHumanRow, 10, +1);
    gin_play(game, "play.wav", 7);
    draw_picture(game, 761, 30, 270, 0);
    pause(game, 20, 0);
    pause(game, 20, 0);
    erase_rect(game, 260, 360, 10, 187);
    // The knock is off: the pressed button goes as well, not only its upper part.
    erase_rect(game, 319, 395, 29, 160);
    for (auto& r : game.gin_best_lists) r[1] = -1;
    gin_clear_meld_rows(game, 1);
    game.gin_knock_flag = 0;
    return false;
  }
  gin_reanalyse_hand(game, kGinComputerRow, 10);
  gin_evaluate_knock(game, kGinComputerRow, 10);
  gin_settle_knock(game, 1);
  erase_rect(game, 170, 370, 200, 480);
  // The pressed knock button would show through the result's rows of cards.
  erase_rect(game, 319, 395, 29, 160);
  game.gin_knock_flag = 0;
  game.gin_result_shown = 0;
  gin_show_hand_result(game, gin_score_hand(game, 1));
  gin_check_game_end(game);
  game.gin_draw_source = 0;
  return true;
}

// Returns true when the click ends here (a standing knock).
bool discard(GameState& game, int x) {
  if (game.gin_draw_source == 0) {
    error_box("Take a card from the discard pile or the stock.");
    return true;
  }
  erase_rect(game, 369, 399, 157, 440);
  const int slot = 10 - ((x < 229 ? x : 229) - 10) / 20;
  gin_play(game, kGinCardSound, 7);
  SuitRank* hand = game.human_cards;
  const SuitRank card = hand[slot];
  if (game.gin_draw_source == 1) {
    game.card_slots[game.gin_draw_count] = card;
    draw_picture(game, gin_slot_code(card), 360, 200, 0);
    gin_count_draw(game);
  } else {
    const int was = game.gin_draw_count;
    game.card_slots[was > 0 ? was - 1 : 0] = card;
    draw_picture(game, gin_slot_code(card), 360, 200, 0);
    if (was == 0) gin_count_draw(game);
  }
  // The card leaves the hand, and no copy of it stays behind in slot 10.
  gin_remove_slot(hand, slot);
  game.straights.marks[kGinHumanRow][10] = game.pairs.marks[kGinHumanRow][10] = 0;

  erase_rect(game, 130, 255, 14, 140);
  gin_clear_meld_rows(game, 1);
  gin_analyse_melds(game, 10, kGinHumanRow);
  gin_draw_human_hand(game, 10, true);
  gin_show_analysis(game, 0);
  gin_low_card_bonus(game, kGinHumanRow, 10, -1);

  if (game.gin_knock_flag == 1 && human_knock(game)) return true;
  // The human's turn is over before the computer plays, so that what the computer's turn
  // writes and repaints is the human's next step: a draw.
  game.gin_draw_source = 0;
  game.gin_knock_flag = 0;
  gin_computer_turn(game);
  return false;
}

} // namespace

void gin_click(GameState& game, int x, int y) {
  if (game.overlay_page != 0) return;

  if (inside(x, 685, 735) && inside(y, 491, 555)) {
    game.sound_on = 1 - (game.sound_on ? 1 : 0);
    game.sound_result = game.sound_on;
    if (!game.sound_on) stop_sound(game);
    draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);
  }
  if (inside(x, 726, 766) && inside(y, 345, 495)) {
    speed_control(game, y);
    return;
  }

  if (game.gin_phase == 5) {
    if (inside(x, 430, 520) && inside(y, 387, 420)) continue_after_result(game);
    return;
  }

  if (game.gin_phase == 0 && game.gin_upcard_offer == 1) {
    if (inside(x, 50, 150) && inside(y, 260, 340)) {
      erase_rect(game, 240, 350, 10, 180);
      gin_erase_prompt(game);
      game.gin_phase = 2;
      game.gin_upcard_offer = 0;
      game.gin_draw_count = 1;
      gin_computer_turn(game);
      return;
    }
    if (inside(x, 360, 435) && inside(y, 200, 315) && game.gin_draw_source == 0) {
      take_upcard(game);
      return;
    }
  } else if (game.gin_phase == 2) {
    if (inside(x, 50, 150) && inside(y, 190, 250)) {
      game.gin_knock_flag = 1;
      gin_play(game, "oyeah.wav", 17);
      draw_picture(game, 55, 30, 320, 0);
      erase_rect(game, 130, 255, 14, 140);
      return;
    }
    const bool stock = inside(x, 210, 285) && inside(y, 170, 315);
    const bool pile = inside(x, 360, 435) && inside(y, 200, 315);
    if (stock || pile) {
      draw_from(game, x < 300);
    } else if (inside(x, 10, 265) && inside(y, 410, 527)) {
      if (discard(game, x)) return;
    }
  }
  if (game.gin_phase != 5) gin_show_analysis(game, 0);
}
