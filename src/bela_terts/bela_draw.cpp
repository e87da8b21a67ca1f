// Bela's table: the click handler, the repaint, the hands, the score panel and the controls.
#include "table/form.h"
#include "bela_terts/bela_internal.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

// Turns clicks at Bela's table into control changes or calls to the routine of the current deal
// phase, and paints the table from the game state. Clicking and painting both work from deal_phase
// and advance_flag: a pending flag already counts as one more phase when painting, and the next
// click makes it a real phase before dispatching. The repaint works in layers, from bare felt
// through controls and score to offers and cards, using smaller painters that other routines can
// also call alone. Keep the argument orders apart: erase_rect takes top, bottom, left, right,
// while the drawing calls take x before y.
bool in(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

int mode_marker(int mode) {
  switch (mode) {
  case MODE_DEMO:
    return 743;
  case MODE_TEST:
    return 741;
  case MODE_SHARPER:
    return 744;
  default:
    return 742;
  }
}

void number(GameState& game, int value, int x, int y) {
  draw_number(game, value, 773, x, y, 12);
}

void cross(GameState& game, int colour, int x1, int y1, int x2, int y2) {
  game.form->setcolor(colour);
  game.form->line_(x1, y1, x2, y2);
  game.form->line_(x2, y1, x1, y2);
}

} // namespace

void bela_draw_controls(GameState& game) {
  draw_game_picture(game, 737, 519, 285);
  draw_game_picture(game, mode_marker(game.play_mode), 604, 342);
  draw_picture(game, 747, 0, 0, 0);
  draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);
}

// The marker stands at one side only, so the other side's place is erased before the leader's is
// drawn. Changing the leader and calling this is enough to move it.
void bela_draw_lead_marker(GameState& game) {
  if (game.leader == 0) {
    erase_rect(game, 367, 394, 354, 461);
    draw_game_picture(game, 105, 298, 52);
  } else {
    erase_rect(game, 51, 78, 297, 403);
    draw_game_picture(game, 105, 356, 368);
  }
}

void bela_draw_trump_shown(GameState& game) {
  // An unset or out-of-range trump draws nothing; otherwise the suit number plus one is the number
  // of its picture.
  if (!in(game.trump_suit, 0, 3)) return;
  draw_game_picture(game, 738, 667, 0);
  draw_game_picture(game, game.trump_suit + 1, 720, 21);
  draw_picture(game, 302, 650, 69, 0);
}

void bela_draw_talon(GameState& game, int backs, int dy) {
  const int x0 = backs >= 15 ? 646 : 642;
  // The farthest back goes down first, so that each nearer one overlaps it. With 15 backs and dy 2
  // the first lies at x 646 - 70 = 576, y 159 - 28 = 131, and the last at 646, 159.
  for (int k = backs - 1; k >= 0; --k) draw_game_picture(game, 700, x0 - 5 * k, 159 - dy * k);
  // The up-card lies on the talon, where the player can read it.
  draw_card(game, 672, 162, game.bt_stock_list[18]);
}

// n does not say how many cards are drawn: it only decides whether the cards appear with pauses.
// The repaint passes -1 to draw the hand at once.
void bela_draw_hand(GameState& game, int side, int n) {
  if (side == 0)
    erase_rect(game, 0, 120, 0, 281);
  else
    erase_rect(game, 369, 471, 0, 289);
  int cards = 0;
  // The number of cards comes from the holdings, not from the hand list, so both must be up to
  // date before this is called.
  for (int s = 0; s < 4; ++s) cards += bt_cards_in(game.suit_codes[side][4 + s]);
  const int* list = bt_hand_list(game, side);
  const bool face_up = side == 1 || game.play_mode == MODE_TEST || game.play_mode == MODE_SHARPER;
  const bool slow = game.sound_on && n >= 0 && (n == 9 || game.deal_phase + game.advance_flag < 6);
  for (int k = 0; k < cards && k < 9; ++k) {
    const int id = list[k];
    // A skipped entry leaves its gap, because the position comes from k.
    if (!bt_valid_card(id)) continue;
    if (slow) pause(game, 1, 0);
    const int s = bt_card_suit(id);
    // Each suit number adds 12 pixels, which sets the suits apart: the human's fourth card (k = 3)
    // in suit 1 lies at 11 + 66 + 12 = 89. The face-down hand is spaced by k alone, so the gaps
    // give away nothing about the computer's suits.
    if (side == 1)
      draw_card(game, 11 + 22 * k + 12 * s, 370, id);
    else if (face_up)
      draw_card(game, 12 + 21 * k + 12 * s, 1, id);
    else
      draw_card(game, 20 + 22 * k, 1, 0);
  }
  bela_draw_name(game, side);
}

// Each name on its own felt: drawn again over itself, its letters' soft edges would darken.
void bela_draw_name(GameState& game, int side) {
  if (side == 0) {
    erase_rect(game, 16, 34, 334, 402);
    draw_text(game, 337, 20, game.bela_opponent, kTextOnFelt, -3, 2);
  } else {
    erase_rect(game, 500, 518, 332, 400);
    draw_text(game, 335, 504, game.seat_name, kTextOnFelt, -3, 2);
  }
}

void bela_draw_score(GameState& game) {
  draw_game_picture(game, 736, 403, 1);
  draw_game_picture(game, 736, 296, 407);
  const int* sheet = game.bela_score_sheet;
  // Each deal has a pair of cells on the sheet, computer first; cells 38 and 39 hold the totals.
  // The running score is the total plus the current deal's row. The x positions below move left as
  // a number gains digits, keeping it roughly centred in its box.
  const int d0 = sheet[game.deal_no * 2], d1 = sheet[game.deal_no * 2 + 1];
  const int w0 = game.bela_games_won[0], w1 = game.bela_games_won[1];
  number(game, w0, w0 >= 10 ? 448 : 454, 42);
  number(game, w1, w1 >= 10 ? 340 : 345, 448);
  const int a0 = d0 + sheet[38], a1 = d1 + sheet[39];
  number(game, a0, a0 >= 100 ? 560 : a0 >= 10 ? 566 : 570, 42);
  number(game, a1, a1 >= 100 ? 452 : a1 >= 10 ? 458 : 462, 448);
  number(game, d0, d0 >= 100 ? 501 : d0 >= 10 ? 506 : 510, 42);
  number(game, d1, d1 >= 100 ? 390 : d1 >= 10 ? 395 : 400, 448);
}

void bela_draw_risk(GameState& game, int side) {
  // Yellow: the felt leaves no darker colour readable.
  constexpr int kRiskColour = 14;
  // Written again over itself the words' edges would thicken: their strip is laid bare first.
  if (side == 0) {
    erase_rect(game, 90, 107, 289, 350);
    draw_text(game, 287, 93, "I RISK", kRiskColour, -1, 2);
  } else {
    erase_rect(game, 387, 404, 292, 353);
    draw_text(game, 290, 390, "I RISK", kRiskColour, -1, 2);
  }
}

void bela_draw_all_passed(GameState& game) {
  erase_rect(game, 0, 595, 0, 796);
  bela_draw_controls(game);
  bela_draw_lead_marker(game);
  bela_draw_score(game);
  bela_draw_name(game, 0);
  bela_draw_name(game, 1);
  draw_picture(game, 698, 50, 205, 0);
  draw_game_picture(game, 734, 8, 410);
}

void bela_set_mode(GameState& game, int mode) {
  if (game.start_screen_on) return;
  // The mode is stored before the restart, so the new game begins under it.
  game.play_mode = mode;
  draw_game_picture(game, mode_marker(mode), 634, 337);
  bela_restart(game);
}

void bela_click(GameState& game, int x, int y) {
  if (game.sound_on) stop_sound(game);
  // Must come before the dispatch: a deal left at phase 1 with the flag set becomes phase 2 here,
  // and the same click then reaches bela_deal. An open overlay leaves the flag waiting.
  if (game.advance_flag && game.overlay_page == 0) {
    game.deal_phase += 1;
    game.advance_flag = 0;
  }
  if (game.overlay_page != 0) return;
  // The score sheet covers the table without the speed and sound controls: their places take
  // no clicks until the next deal shows them again.
  const bool controls_shown =
      !(game.deal_phase + game.advance_flag == 2 && game.bela_bid_stage != 0);
  if (controls_shown && in(x, 686, 726) && in(y, 536, 576)) {
    game.sound_on = game.sound_on ? 0 : 1;
    game.sound_result = game.sound_on;
    draw_picture(game, game.sound_on ? 110 : 111, 686, 491, 0);
    return;
  }
  if (controls_shown && in(x, 551, 589) && (in(y, 501, 528) || in(y, 356, 383))) {
    int& speed = game.game_speed;
    if (y > 500) {
      // The steps grow with the value: 4 goes to 3, but 100 goes to 80. The lower end stops at 1.
      if (speed > 1) speed -= speed < 10 ? 1 : speed / 5;
      draw_game_picture(game, 737, 519, 285);
      draw_game_picture(game, mode_marker(game.play_mode), 604, 342);
    } else if (speed < 500) {
      // The limit is tested before the step, so a value just under 500 can end above it: 450 goes
      // to 540.
      speed += speed < 5 ? 1 : speed / 5;
    }
    draw_picture(game, 747, 0, 0, 0);
    return;
  }
  switch (game.deal_phase) {
  case 2:
    bela_deal(game, x, y);
    break;
  case 3:
    bela_bid_round1(game, x, y);
    break;
  case 6:
    bela_bid_round2(game, x, y);
    break;
  case 7:
    bela_phase7_click(game, x, y);
    break;
  case 8:
    bela_play_trick(game, x, y);
    // Play can end the deal and drop the phase to 1; the prompt is then left alone.
    if (game.deal_phase > 1) write_prompt(game, 1);
    break;
  default:
    break;
  }
}

void bela_repaint(GameState& game) {
  if (game.overlay_page != 0) return;
  erase_rect(game, 0, 595, 0, 796);
  // The sum gives the same picture before and after the click that uses up advance_flag.
  const int s = game.deal_phase + game.advance_flag;
  if (s == 2) {
    // Nobody took a trump (the bidding's end marks it), or the deal was scored.
    if (game.bela_bid_stage == 0)
      bela_draw_all_passed(game);
    else
      bela_draw_score_sheet(game, true);
    return;
  }
  bela_draw_controls(game);
  bela_draw_lead_marker(game);
  bela_draw_score(game);
  if (s > 6) {
    bela_draw_trump_shown(game);
    write_prompt(game, 1);
  }
  if (s == 3 || s == 6) {
    if (s == 3) write_prompt(game, 28);
    draw_game_picture(game, 733, 261, 130);
    draw_game_picture(game, game.bela_upcard_suit + 1, 302, 181);
    draw_game_picture(game, game.bela_upcard_suit + 1, 342, 181);
    // The passes in the order they were made, the later on top.
    if (game.leader == 0) cross(game, 1, 313, 177, 348, 205);
    if (s == 6) cross(game, 6, 313, 177, 348, 205);
    if (s == 6 && game.leader == 1) cross(game, 1, 313, 177, 348, 205);
    if (s == 6) {
      draw_game_picture(game, 739, 21, 130);
      int k = 0;
      for (int suit = 0; suit < 4; ++suit)
        if (suit != game.bela_upcard_suit) draw_game_picture(game, suit + 1, 72 + 58 * k++, 178);
      write_prompt(game, 29);
      if (game.leader == 0) cross(game, 1, 80, 175, 204, 203);
    }
  }
  erase_rect(game, 125, 284, 600, 796);
  bela_draw_talon(game, s < 7 ? 15 : 9, s < 7 ? 2 : 3);
  if (game.meld_rows > 0 && !bela_demo(game) && s == 7) bela_draw_meld_list(game);
  if (game.bela_bela_pending && !bela_demo(game) && bela_holds_k_or_q(game, 1))
    bela_draw_bela_offer(game);
  if (s > 6 && game.seven_exchange) bela_draw_exchange_offer(game);
  // The talon list counts cards from 0 while draw_card counts from 1, 0 being a back.
  if (s > 6) draw_card(game, 600, 130, game.bt_talon_list[0] + 1);
  bela_draw_hand(game, 1, -1);
  if (s > 6 && game.bela_chooser[0] == 1) bela_draw_risk(game, 0);
  if (s > 6 && game.bela_chooser[1] == 1) bela_draw_risk(game, 1);
  bela_draw_hand(game, 0, -1);
  // Slot 9 lies behind the nine hand cards and holds the computer's lead while it waits on the
  // table for an answer.
  if (game.leader == 0 && game.trick_values[0] != 0 && s >= 7)
    draw_card(game, 25, 131, game.bt_hand_list0[9]);
  game.aux_code = 1;
}
