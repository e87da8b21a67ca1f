// The human at the Draw Poker table: the clicks of the table, the check/call, raise and fold
// buttons with the flow of the hand they start, the stake panel of a raise, the draw and the
// next hand.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "poker/draw/dpoker_options.h"
#include "poker/draw/dpoker_rules.h"
#include "poker/draw/dpoker_table.h"
#include "poker/poker_limits.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/services.h"

namespace {

constexpr int H = DPOKER_HUMAN;

void quiet_pause(GameState& game, int n) {
  if (game.sound_on == 0 || game.sound_result == 0) pause(game, n, 30000);
}

int count_actions(const GameState& game, int a, int b) {
  int n = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) n += game.last_action[s] == a || game.last_action[s] == b;
  return n;
}
// Opens and raises of the round, and checks.
int raises(const GameState& game) {
  return count_actions(game, 10, 20);
}
int checks(const GameState& game) {
  return count_actions(game, 1, 1);
}

int computer_top(const GameState& game) {
  int top = 0;
  for (int s = 0; s < 5; ++s) top = game.round_bets[s] > top ? game.round_bets[s] : top;
  return top;
}

bool computer_raised(const GameState& game) {
  for (int s = 0; s < 5; ++s)
    if (game.last_action[s] >= 10) return true;
  return false;
}

bool nobody_to_act(const GameState& game) {
  for (int s = 0; s < DPOKER_SEATS; ++s)
    if (game.to_act[s] != 0) return false;
  return true;
}

int folded_count(const GameState& game) {
  int n = 0;
  for (int s = 0; s < DPOKER_SEATS; ++s) n += game.folded[s] != 0;
  return n;
}

void action_button(GameState& game) {
  draw_picture(game, computer_raised(game) ? 763 : 769, 230, 200, 0);
}

// What the human can still put in beyond the highest stake.
int room_to_raise(GameState& game) {
  const int rest = game.cash[H] - dpoker_bet_extremes(game, 0);
  return rest > 0 ? rest : 0;
}

// The human's stake after matching `stake`: never more than the human holds.
void human_stakes(GameState& game, int stake) {
  const int most = game.cash[H] > game.round_bets[H] ? game.cash[H] : game.round_bets[H];
  game.round_bets[H] = stake < most ? stake : most;
}

// The human's label, plate and what the stake changes in the status panel.
void show_human(GameState& game) {
  dpoker_show_action(game, H);
}

// The human checks or calls the highest stake.
void check_or_call(GameState& game) {
  const DpokerBeforeAction before = dpoker_before_action(game);
  const int top = dpoker_bet_extremes(game, 0);
  const bool check = game.round_bets[H] >= top;
  game.last_action[H] = check ? 1 : 5;
  human_stakes(game, top);
  show_human(game);
  play_sound(game, check ? "ping.wav" : "drop.wav", false);
  dpoker_acted(game, H, before);
}

// The first-round answers after the human's check or call: the seats behind the human, then
// those in front of it, until the draw can start or the human must act again.
void after_first_call(GameState& game) {
  dpoker_betting_round(game, 1);
  game.turn_seat = dpoker_last_raiser(game);
  if (raises(game) <= 1 && (checks(game) == 0 || checks(game) == game.players_in)) {
    dpoker_start_draw(game);
  } else {
    dpoker_betting_round(game, 0);
    game.turn_seat = dpoker_last_raiser(game);
  }
  bool no_plans = true;
  for (int s = 0; s < DPOKER_SEATS; ++s) no_plans = no_plans && game.planned_bet[s] == 0;
  if (no_plans) dpoker_start_draw(game);
  if (game.table_phase == 1) draw_picture(game, 763, 230, 200, 0);
}

void after_later_call(GameState& game) {
  dpoker_betting_round(game, 1);
  game.turn_seat = dpoker_last_raiser(game);
  if (raises(game) <= 1 && (checks(game) == 0 || checks(game) == game.players_in)) {
    dpoker_start_draw(game);
    return;
  }
  dpoker_betting_round(game, 0);
  game.turn_seat = dpoker_last_raiser(game);
  if (raises(game) <= 1 && checks(game) == 0) {
    dpoker_start_draw(game);
  } else {
    game.table_phase = 1;
    draw_picture(game, 763, 230, 200, 0);
  }
}

void after_second_call(GameState& game, int top1) {
  dpoker_betting_round(game, 4);
  if (raises(game) > 1 || (checks(game) != 0 && checks(game) != game.players_in))
    dpoker_betting_round(game, 3);
  if (computer_top(game) == top1) {
    erase_rect(game, 165, 371, 160, 512);
    dpoker_go_showdown(game);
  } else {
    game.table_phase = 4;
    draw_picture(game, 763, 230, 200, 0);
  }
}

void human_folds(GameState& game) {
  const int tp = game.table_phase;
  const DpokerBeforeAction before = dpoker_before_action(game);
  game.to_act[H] = 0;
  erase_rect(game, 165, 371, 160, 512);
  game.folded[H] = 1;
  game.last_action[H] = 0;
  dpoker_acted(game, H, before);
  show_human(game);
  play_sound(game, "pas.wav", false);
  if (tp >= 2) {
    dpoker_betting_round(game, 4);
    dpoker_betting_round(game, 100);
    dpoker_go_showdown(game);
    return;
  }
  game.table_phase = 1;
  dpoker_betting_round(game, 1);
  dpoker_betting_round(game, 100);
  dpoker_draw_without_human(game);
  // The computer seats' second round reads the thresholds of a second round.
  game.table_phase = 3;
  int t = game.dealer <= 3 ? game.dealer : 0;
  for (int i = 0; i < DPOKER_SEATS; ++i) {
    const int k = (t + i) % DPOKER_SEATS;
    if (game.folded[k] == 0) {
      t = k;
      break;
    }
  }
  game.turn_seat = t;
  for (int s = 0; s < DPOKER_SEATS; ++s) {
    if (game.folded[s] != 0) continue;
    game.last_action[s] = -1;
    game.to_act[s] = game.round_bets[s] < game.cash[s];
  }
  if (folded_count(game) < 5) {
    dpoker_betting_round(game, 4);
    dpoker_betting_round(game, 100);
  }
  dpoker_go_showdown(game);
}

// The raise button opens the stake panel; with nothing left beyond a call there is nothing to
// raise with, and the panel would hold the human in it for good.
void open_stake_panel(GameState& game) {
  draw_picture(game, 770, 200, 166, 0);
  game.table_phase = game.table_phase < 2 ? 10 : 11;
}

// The steps every click of the first or second round ends with.
void after_action(GameState& game, int phase, int top0, int top1, bool raise_button) {
  // The stake panel waits for the amount: nothing is settled under it.
  if (game.table_phase == 5 || game.table_phase == 10 || game.table_phase == 11) return;
  // With every opponent gone the pot is the human's: there is nobody left to draw or bet.
  if (folded_count(game) >= 5 && game.table_phase != 10 && game.table_phase != 11) {
    dpoker_go_showdown(game);
    return;
  }
  dpoker_draw_status(game);
  if (phase < 2) {
    if (game.table_phase < 2 && nobody_to_act(game)) dpoker_start_draw(game);
    if ((game.table_phase == 3 || game.table_phase == 4) && nobody_to_act(game) &&
        computer_top(game) == top0)
      dpoker_go_showdown(game);
  } else if (nobody_to_act(game) && computer_top(game) == (raise_button ? top0 : top1)) {
    dpoker_go_showdown(game);
  }
}

enum class Button { Raise, CheckCall, Fold, None };

// Every other seat still in has put in all it holds: a raise could never be called.
bool nobody_can_call(const GameState& game) {
  for (int s = 0; s < 5; ++s)
    if (game.folded[s] == 0 && game.cash[s] > game.round_bets[s]) return false;
  return true;
}

bool human_all_in(const GameState& game) {
  return game.folded[H] == 0 && game.round_bets[H] >= game.cash[H];
}

bool nothing_to_decide(GameState& game) {
  if (human_all_in(game)) return true;
  return nobody_can_call(game) && game.round_bets[H] >= dpoker_bet_extremes(game, 0);
}

// A button that would do nothing says why instead of staying silent.
bool refused(GameState& game, Button b) {
  const char* why = nullptr;
  if (b == Button::Raise && game.to_act[H] == kCallOrFold)
    why = "The last all-in was less than a full raise: the betting is not open again, you may "
          "call or fold.";
  else if (b == Button::Raise && room_to_raise(game) < 1)
    why = "You have no chips left to raise with.";
  else if (b == Button::Raise && nobody_can_call(game))
    why = "Every other player still in is all in: nobody could call a raise.";
  if (why == nullptr) return false;
  plat::platform().message_box(why, b == Button::Fold ? "Fold" : "Raise", plat::MsgButtons::Ok);
  return true;
}

void human_action(GameState& game, Button b, int top0) {
  if (refused(game, b)) return;
  const int phase = game.table_phase;
  int top1 = top0;
  if (phase == 0) {
    game.table_phase = 1;
    game.turn_seat = dpoker_last_raiser(game);
  } else if (phase == 1) {
    dpoker_start_draw(game);
    // The round was already over: this click has opened the draw.
    if (game.table_phase != 1) return;
    game.turn_seat = dpoker_last_raiser(game);
  } else {
    game.turn_seat = dpoker_last_raiser(game);
    top1 = computer_top(game);
  }
  if (b == Button::Raise) {
    open_stake_panel(game);
  } else if (b == Button::Fold) {
    human_folds(game);
  } else {
    game.to_act[H] = 0;
    erase_rect(game, 165, 371, 160, 512);
    check_or_call(game);
    if (phase == 0)
      after_first_call(game);
    else if (phase == 1)
      after_later_call(game);
    else
      after_second_call(game, top1);
  }
  after_action(game, phase, top0, top1, b == Button::Raise);
}

bool acting_phase(const GameState& game) {
  return game.table_phase == 0 || game.table_phase == 1 || game.table_phase == 4;
}

void refuse_amount(GameState& game, const char* what, int amount, int amount_size, int pauses) {
  play_sound(game, "rise.wav", true);
  erase_rect(game, 166, 200, 192, 492);
  // The message stands on a plate of its own over the panel's caption, not on the bare felt.
  draw_picture(game, 757, 225, 167, 0);
  draw_text(game, 266, 175, what, 5, 1, 2);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", amount);
  draw_text(game, 366, 175, buf, 5, amount_size, 2);
  for (int i = 0; i < pauses; ++i) quiet_pause(game, 30);
}

// The human's bet label: "Open" when no computer seat plans a bet in the round, else "Rise".
void label_bet(GameState& game, bool open) {
  std::snprintf(game.text_buf, sizeof game.text_buf, "%s%d", open ? "Open " : "Rise ",
                game.chosen_raise);
  std::snprintf(game.bet_texts[H], sizeof game.bet_texts[H], "%d", game.chosen_raise);
}

// A refused amount leaves the panel up; true when the amount stands (cut to the maximum bet
// when above it).
bool amount_allowed(GameState& game, bool second) {
  // A stack too short for the minimum bet may still go in whole.
  const int room = room_to_raise(game);
  const int least = game.big_blind < room ? game.big_blind : room;
  if (game.chosen_raise < least || game.chosen_raise < 1) {
    refuse_amount(game, "Min.Bet is", game.big_blind, second ? -1 : 1, second ? 1 : 2);
    if (!second) draw_picture(game, 770, 200, 166, 0);
    return false;
  }
  if (game.chosen_raise > game.raise_cap) {
    refuse_amount(game, "Max.Bet is", game.raise_cap, second ? -1 : 1, second ? 1 : 2);
    game.chosen_raise = game.raise_cap;
    erase_rect(game, 166, 199, 192, second ? 489 : 492);
  }
  return true;
}

void confirm_first_round(GameState& game) {
  if (!amount_allowed(game, false)) return;
  const DpokerBeforeAction before = dpoker_before_action(game);
  game.table_phase = 1;
  game.to_act[H] = 0;
  erase_rect(game, 165, 371, 160, 512);
  human_stakes(game, before.top + game.chosen_raise);
  dpoker_answer_raise(game, H, before.top);
  const bool open = dpoker_no_computer_plan(game, 1);
  game.last_action[H] = open ? 10 : 20;
  play_sound(game, open ? "open.wav" : "bmbm2.wav", false);
  game.last_raiser = H;
  label_bet(game, open);
  show_human(game);
  dpoker_acted(game, H, before);
  quiet_pause(game, 30);
  game.chosen_raise = 0;
  if (game.planned_bet[H] == 0) {
    action_button(game);
    return;
  }
  game.turn_seat = 0;
  dpoker_betting_round(game, 1);
  if (computer_raised(game)) {
    draw_picture(game, 763, 230, 200, 0);
  } else if (folded_count(game) >= 5) {
    dpoker_go_showdown(game);
  } else {
    dpoker_start_draw(game);
  }
}

void confirm_second_round(GameState& game) {
  if (game.planned_bet_late[H] == 0) {
    // Nothing chosen: the human only matches the highest stake, and the computer seats answer
    // after the next click.
    const DpokerBeforeAction before = dpoker_before_action(game);
    game.table_phase = 4;
    game.to_act[H] = 0;
    erase_rect(game, 165, 371, 160, 512);
    human_stakes(game, before.top + game.chosen_raise);
    dpoker_draw_seat(game, H);
    dpoker_acted(game, H, before);
    action_button(game);
    return;
  }
  if (!amount_allowed(game, true)) return;
  const DpokerBeforeAction before = dpoker_before_action(game);
  game.table_phase = 4;
  game.to_act[H] = 0;
  erase_rect(game, 165, 371, 160, 512);
  human_stakes(game, before.top + game.chosen_raise);
  dpoker_answer_raise(game, H, before.top);
  game.turn_seat = 0;
  const bool open = dpoker_no_computer_plan(game, 4);
  game.last_action[H] = open ? 10 : 20;
  play_sound(game, open ? "open.wav" : "bmbm2.wav", false);
  game.last_raiser = H;
  label_bet(game, open);
  show_human(game);
  dpoker_acted(game, H, before);
  dpoker_betting_round(game, 4);
  if (!computer_raised(game) || folded_count(game) >= 5) {
    dpoker_go_showdown(game);
  } else {
    draw_picture(game, 763, 230, 200, 0);
    game.table_phase = 4;
  }
  game.chosen_raise = 0;
}

void stake_clicked(GameState& game, int phase, int value) {
  game.bet_step = value;
  // The amount never passes what the human holds beyond the highest stake.
  const int room = room_to_raise(game) - game.chosen_raise;
  const int add = value < room ? value : (room > 0 ? room : 0);
  (phase == 10 ? game.planned_bet[H] : game.planned_bet_late[H]) += add;
  game.chosen_raise += add;
  game.last_raiser = H;
  label_bet(game, dpoker_no_computer_plan(game, phase == 10 ? 1 : 4));
  dpoker_draw_status(game);
  // Who must answer is settled when the amount is confirmed: a short all-in reopens nothing.
}

void clear_clicked(GameState& game, int phase) {
  game.chosen_raise = 0;
  play_sound(game, dpoker_no_computer_plan(game, phase == 10 ? 1 : 4) ? "open.wav" : "bmbm2.wav",
             false);
  game.last_raiser = H;
  erase_rect(game, 370, 384, 1, 89);
  dpoker_draw_amount_box(game);
  draw_picture(game, 745, 1, 371, 0);
}

// The 1000 x 750 table's click mapped back to the 800 x 592 one.
void map_large_click(const GameState& game, int& x, int& y) {
  const int dx = game.layout_dx, dy = game.layout_dy, low = game.layout_dy_low;
  // The stake panel moves right by one offset only: its last column would otherwise answer
  // as the one before it.
  const bool panel = (game.table_phase == 10 || game.table_phase == 11) && x > dx + 200 &&
                     x < dx + 470 && y > dy + 160 && y < dy + 380;
  if (panel)
    x -= dx;
  else if (x > 2 * dx + 350)
    x -= 2 * dx;
  else if (x > dx + 90)
    x -= dx;
  if (x < 650) {
    if (y > low + 355)
      y -= low;
    else if (y > dy + 120)
      y -= dy;
    return;
  }
  // The marks and controls at the right edge keep their own places.
  if (y > low + 313)
    y -= low;
  else if (y < dy + 355)
    y -= dy;
  else
    y = 0;
}

void sound_clicked(GameState& game) {
  const bool on = game.sound_on == 0;
  game.sound_on = game.sound_result = on ? 1 : 0;
  draw_picture(game, on ? 110 : 111, 695, 341, 0);
}

void speed_clicked(GameState& game, int y) {
  if (y > 401) {
    game.game_speed = slower_speed(game.game_speed);
    draw_picture(game, 765, 741, 301, 0);
    draw_picture(game, 747, 0, 0, 0);
  }
  if (y < 354) {
    game.game_speed = faster_speed(game.game_speed);
    draw_picture(game, 747, 0, 0, 0);
  }
}

void next_hand_clicked(GameState& game) {
  game.page_code = 0;
  if (game.cash[H] < 1) {
    if (game.sound_on != 0 && game.sound_result != 0) play_sound(game, "rise.wav", true);
    erase_rect(game, 200, 341, 200, 512);
    erase_rect(game, 165, 330, 200, 220);
    draw_picture(game, 740, 200, 200, 0);
    for (int units : {20, 20, 30, 30}) pause(game, units, 0);
    erase_rect(game, 219, 340, 219, 430);
  }
  dpoker_next_hand(game);
}

void draw_phase_click(GameState& game, int x, int y) {
  if (x > 158 && x < 558 && y > 200 && y < 300) {
    dpoker_human_draw(game);
    return;
  }
  if (x > 10 && x < 205 && y > 400 && y < 527) {
    const int i = (x - 10) / 25 < 4 ? (x - 10) / 25 : 4;
    dpoker_toggle_discard(game, i);
    bool marked = false;
    for (int j = 0; j < game.discard_count; ++j) marked = marked || game.discard_list[j] == i;
    draw_picture(game, marked ? 53 : 54, 25 * i + 11, 395, 0);
  }
}

} // namespace

bool dpoker_no_computer_plan(const GameState& game, int phase) {
  for (int s = 0; s < 5; ++s)
    if ((phase < 2 ? game.planned_bet[s] : game.planned_bet_late[s]) != 0) return false;
  return true;
}

void dpoker_human_check_or_call(GameState& game) {
  if (!acting_phase(game) || game.folded[H] != 0) return;
  human_action(game, Button::CheckCall, computer_top(game));
}

void dpoker_human_fold(GameState& game) {
  if (!acting_phase(game) || game.folded[H] != 0) return;
  // Where checking is free no Fold is offered.
  if (game.round_bets[H] >= dpoker_bet_extremes(game, 0)) return;
  human_action(game, Button::Fold, computer_top(game));
}

void dpoker_human_raise(GameState& game) {
  if (!acting_phase(game) || game.folded[H] != 0) return;
  human_action(game, Button::Raise, computer_top(game));
}

int dpoker_human_bet(GameState& game, int phase, int x, int y) {
  if (phase != 10 && phase != 11) return game.table_phase;
  if (!(x > 168 && x < 422 && y > 228 && y < 388)) return phase;
  game.bet_step = 0;
  if (y < 343) {
    static const int kValues[2][4] = {{10, 20, 30, 40}, {50, 100, 200, 500}};
    const int column = x < 221 ? 0 : x < 297 ? 1 : x < 359 ? 2 : 3;
    stake_clicked(game, phase, kValues[y < 295 ? 0 : 1][column]);
  } else if (y < 360 && !(x >= 257 && x <= 317)) {
    return phase;
  } else if (y > 359 && x > 140 && x < 257 && y < 388) {
    clear_clicked(game, phase);
  } else if (y > 339 && y < 388 && x > 256 && x < 318) {
    if (phase == 10)
      confirm_first_round(game);
    else
      confirm_second_round(game);
  }
  dpoker_draw_status(game);
  return game.table_phase;
}

void dpoker_mouse_down(GameState& game, int x, int y) {
  if (game.overlay_page == 5) {
    dpoker_options_click(game, x - game.layout_dx, y - game.layout_dy);
    return;
  }
  if (game.layout_dy != 0) map_large_click(game, x, y);
  if (x > 693 && x < 737 && y > 341 && y < 390) sound_clicked(game);
  if (x > 746 && x < 779 && y > 300 && y < 460) {
    speed_clicked(game, y);
    return;
  }
  const int phase = game.table_phase;
  const bool action_area = x > 260 && x < 368 && y > 250 && y < 360;
  if (phase == 10 || phase == 11) {
    dpoker_human_bet(game, phase, x - 40, y + 14);
  } else if (phase == 5) {
    if (x > 230 && x < 360 && y > 256 && y < 330) next_hand_clicked(game);
  } else if (acting_phase(game) && action_area && game.folded[H] == 0) {
    Button b = y >= 299 ? Button::Fold : (x > 315 ? Button::Raise : Button::CheckCall);
    const bool free = game.round_bets[H] >= dpoker_bet_extremes(game, 0);
    // Where checking is free no Fold is offered: Check reaches down over its left part, the
    // rest stays bare.
    if (b == Button::Fold && free) b = x > 315 ? Button::None : Button::CheckCall;
    if (b != Button::None) human_action(game, b, computer_top(game));
  } else {
    const int top0 = computer_top(game);
    if (phase == 2) draw_phase_click(game, x, y);
    if ((game.table_phase == 3 || game.table_phase == 4) && nobody_to_act(game) &&
        computer_top(game) == top0)
      dpoker_go_showdown(game);
    if (game.table_phase != 5) dpoker_draw_status(game);
  }
  // A human who has put in everything, or who owes nothing while nobody left could answer a
  // bet, has nothing to decide: the hand plays on without asking him until the draw or the
  // showdown.
  for (int i = 0; i < 8 && acting_phase(game) && game.folded[H] == 0 && nothing_to_decide(game);
       ++i)
    human_action(game, Button::CheckCall, computer_top(game));
  // Whatever the click did, the table now shows the hand as it stands.
  dpoker_redraw(game);
}
