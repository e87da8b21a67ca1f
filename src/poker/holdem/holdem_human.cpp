// The human's clicks at the Hold'em and Omaha table: the gauges, the player count, the next
// hand, the betting structure, Check, Call, Raise and Fold, and the raise-amount entry.
#include <algorithm>
#include <string>

#include "table/form.h"
#include "platform/platform.h"
#include "poker/holdem/holdem_internal.h"
#include "poker/poker_limits.h"
#include "table/draw.h"
#include "table/services.h"

using namespace holdem;

void holdem_new_game(GameState& game);

namespace {

bool inside(int v, int lo, int hi) {
  return lo < v && v < hi;
}

int screen_width() {
  return plat::platform().screen_width();
}

bool slider_visible(const GameState& game) {
  return game.form && game.form->TrackBar1->visible();
}

int top_bet(GameState& game) {
  return poker_bet_extremes(game, 0);
}

int top_bet_of(const GameState& game) {
  int top = 0;
  for (int s = 0; s < 10; ++s) top = std::max({top, game.round_bets[s], game.prev_bets[s]});
  return top;
}

void warn(const char* text) {
  plat::platform().message_box(text, "Warning", plat::MsgButtons::OkCancel);
}

// A raise the betting does not allow now says why, instead of doing nothing.
void refuse_raise(const char* text) {
  plat::platform().message_box(text, "Raise", plat::MsgButtons::Ok);
}

std::string most_text(int most) {
  return "You may raise by " + std::to_string(most) + " at most now.";
}

// Why the human may not raise now; nullptr when he may.
const char* raise_barred(const GameState& game) {
  if (holdem_cap_reached(game)) return "No more raises this round.";
  if (!holdem_may_raise(game, 9))
    return "The last all-in was less than a full raise: the betting is not open again, you may "
           "call or fold.";
  if (game.cash[9] > top_bet_of(game) && holdem_human_raise_bounds(game).most <= 0)
    return "Every other player still in is all in: nobody could call a raise.";
  return nullptr;
}

// Every computer seat still betting must answer the human's raise.
void reopen_computers(GameState& game) {
  for (int s = 0; s < 9; ++s) {
    if (game.folded[s] != 0 || all_in(game, s)) continue;
    game.to_act[s] = 1;
    game.reopen_count[s] += 1;
  }
}

bool anyone_to_act(const GameState& game) {
  for (int v : game.to_act)
    if (v != 0) return true;
  return false;
}

bool all_computers_to_act(const GameState& game) {
  for (int s = 0; s < 9; ++s)
    if (game.to_act[s] == 0) return false;
  return true;
}

bool computer_raised(const GameState& game) {
  for (int s = 0; s < 9; ++s)
    if (game.last_action[s] >= 10) return true;
  return false;
}

// After the human's raise: a computer seat raised again, or pushed all in over his raise (an
// all-in is booked as no raise, but he still owes the difference).
bool answer_owed(GameState& game) {
  if (computer_raised(game)) return true;
  return game.folded[9] == 0 && !all_in(game, 9) && top_bet(game) > game.round_bets[9];
}

// The status panel as play redraws it, with the bookkeeping that goes with it.
void status_in_play(GameState& game) {
  holdem_status_update(game);
  poker_draw_status(game, 0);
}

// His chips, his cell and, with them, the Total: on his nameplate (the large table's chip
// stack redraws the plate itself; the small table has no stack to do it).
void draw_human_chips(GameState& game) {
  poker_draw_seat_chips(game, 2 * game.seat_step + 2, 391, 9);
  if (!large_layout(game)) poker_draw_nameplate(game, 9);
}

void draw_human_box(GameState& game) {
  draw_picture(game, 745, 2 * game.seat_step + 1, 391, 0);
}

// What drawing his chips notes besides (the chips of the round, the pot they were drawn
// for), where the table is left as it stands.
void note_human_chips(GameState& game) {
  int m = 0;
  for (int b : game.bets_this_round) m += b;
  game.chips_level[9] = m;
  game.chips_pot_mark = game.pot;
}

// The human's cell after a betting button: his move, as the table painter draws it. Once the
// hand is over the showdown has the table: its cards and marks stand over the cell.
void redraw_human_cell(GameState& game) {
  if (game.table_phase == 5 || game.hand_over != 0) return;
  holdem_draw_human_cell(game);
}

void draw_check_or_call(GameState& game) {
  bool all_in_ahead = false;
  for (int s = 0; s < 10; ++s) all_in_ahead = all_in_ahead || all_in(game, s);
  const bool check =
      !computer_raised(game) && !(all_in_ahead && game.round_bets[9] < top_bet(game));
  draw_picture(game, check ? 769 : 763, 250, 200, 0);
  holdem_draw_blinds_line(game);
}

// The amount the human enters or books: his cell as a repaint draws it (the figure of a
// booked raise always, of one being entered beside the slider only), and the amount box
// beside the slider. The figure goes into a fresh box: written over the one there it would
// thicken.
void show_human_amount(GameState& game, int amount) {
  redraw_human_cell(game);
  if (amount > 0 && slider_visible(game)) poker_draw_amount_figure(game, amount);
}

// The slider back at its start; where the panel stands, its amount box follows.
void slider_to_minimum(GameState& game) {
  if (!game.form) return;
  holdem_set_bet_slider(game, game.form->TrackBar1->min());
  if (game.form->TrackBar1->visible()) poker_draw_amount_box(game);
}

int& planned_total(GameState& game, int phase) {
  return phase == 10 ? game.planned_bet[9] : game.planned_bet_late[9];
}

// Screen coordinates of the 1000 x 750 table back onto the 800 x 592 one.
void map_large_click(const GameState& game, int& x, int& y) {
  if (game.layout_dy == 0) return;
  const int dx = game.layout_dx, dy = game.layout_dy, dyl = game.layout_dy_low;
  const int w = screen_width();
  if (x > 2 * dx + 350)
    x -= 2 * dx;
  else if (x > dx + 90)
    x -= dx;
  if (x < 650) {
    if (y > dyl + 355)
      y -= dyl;
    else if (y > dy + 120)
      y -= dy;
    return;
  }
  if (x > 693 && x < 737 && y > 2 * dyl / 3 + 365 && y < 2 * dyl / 3 + 410 && w < 899) {
    y = 380;
  } else if (x > 746 && x < 788 && y > dy + 100 && y < dy + 414 && w > 899) {
    // The player-count column, its lowest button whole: it reaches below the line from which
    // a click goes to the sound icon.
    y -= dy;
  } else if (y > dyl + 379) {
    y -= dyl;
    if (w > 899) x = 750;
  } else if (y > dy + 407 && w > 899) {
    y -= dyl;
    x = 951;
  } else if (y < dyl + 346 && x > 750 && w > 899) {
    y -= dy;
  } else if (y < 326 && x > 750 && w < 899) {
    y -= dy;
  } else if (y < dy + 355) {
    y -= dy;
  } else {
    y = 0;
  }
}

bool speed_click(GameState& game, int x, int y) {
  const bool on_gauge = large_layout(game) ? x == 750 : inside(x, 746, 779);
  if (!on_gauge || !inside(y, 379, 544)) return false;
  if (y > 510) {
    game.game_speed = slower_speed(game.game_speed);
    holdem_draw_speed_gauge(game);
    draw_picture(game, 747, 0, 0, 0);
  } else if (y < 410) {
    game.game_speed = faster_speed(game.game_speed);
    draw_picture(game, 747, 0, 0, 0);
  }
  return true;
}

bool sound_click(GameState& game, int x, int y) {
  const bool narrow = !large_layout(game);
  if (narrow ? !(inside(x, 693, 737) && inside(y, 341, 390)) : x != 951) return false;
  const int on = game.sound_on == 0 ? 1 : 0;
  if (on == 0) stop_sound(game);
  game.sound_on = game.sound_result = on;
  holdem_draw_sound_mark(game, on != 0);
  return true;
}

bool player_count_click(GameState& game, int x, int y) {
  // The buttons are drawn 35 pixels apart and 33 high, "10" at the top, from y 20 of the small
  // table and 160 of the large one, "2" lowest; a click comes 10 lower, and the large table's
  // is mapped 70 up. A hidden button (a count above the table's) takes no click.
  const int top = large_layout(game) ? 100 : 30;
  if (game.tournament_on != 0 || !inside(x, 737, 788) || y < top || y > top + 8 * 35 + 33)
    return false;
  const int n = (top + 314 - y) / 35 + 2;
  if (n >= holdem_shown_player_count(game)) return false;
  // Like the options page, the choice is seated at the next hand; the column shows it now.
  holdem_choose_players(game, n);
  holdem_draw_count_column(game);
  return true;
}

bool next_hand_click(GameState& game, int x, int y) {
  if (game.table_phase != 5 || !inside(x, 200, 410) || !inside(y, 256, 330)) return false;
  holdem_next_hand(game);
  return true;
}

bool structure_click(GameState& game, int x, int y) {
  if (game.tournament_on != 0 || !inside(x, 650, 750) || !inside(y, 180, 315)) return false;
  for (int k = 0; k < 3; ++k) {
    if (!inside(y, 194 + 40 * k, 239 + 40 * k)) continue;
    game.bet_structure = k + 1;
    if (k == 0) {
      game.raise_cap = 4;
    } else if (game.big_blind == 20) {
      game.big_blind = 40;
      game.raise_cap = 999;
      game.initial_cash = 4000;
    }
    holdem_new_game(game);
  }
  return true;
}

bool phase_betting(int phase) {
  return phase == 0 || phase == 1 || phase == 3 || phase == 4;
}

// The amount bar drawn again over the betting area after a click on it.
void redraw_amount_bar(GameState& game) {
  game.bar_redraw_mark = 77;
  draw_picture(game, 770, 151, 176, 0);
}

void raise_entry_click(GameState& game, int x, int y) {
  const bool limit = game.bet_structure == 1;
  const bool panel_erased = inside(y, 340, 380) && x < 330 && !limit;
  if (panel_erased) {
    game.aux_code = 21;
    erase_rect(game, 175, 372, 151, 442);
    game.aux_code = 1;
  }
  game.bet_widgets_off = 117;
  if (inside(y, 340, 380) && x < 270 && !limit) {
    poker_enter_bet(game, game.table_phase, 400, 382);
    game.table_phase = game.phase_before_raise;
    holdem_human_action(game, x, y);
  } else {
    poker_enter_bet(game, game.table_phase, x, y + 10);
  }
  if (game.poker_street == 3 && (game.to_act[9] == 0 || game.folded[9] != 0) &&
      game.table_phase < 5)
    game.table_phase = 5;
  if (game.hand_over == 0 && game.round_bets[9] < top_bet(game) && game.form &&
      game.form->TrackBar1->position() <= game.big_blind && game.to_act[9] == 0) {
    draw_picture(game, 728, 151, 326, 0);
    redraw_human_cell(game);
  }
  game.bet_widgets_off = 0;
  if (game.table_phase < 5)
    redraw_amount_bar(game);
  else if (panel_erased && (game.table_phase == 10 || game.table_phase == 11))
    // The click took the panel away and left the entry open (a click beside OK, a refused
    // amount): the entry's panel stands again with what was composed.
    holdem_redraw_entry_panel(game);
}

void betting_buttons_click(GameState& game, int x, int y) {
  const bool limit = game.bet_structure == 1;
  const bool in_block = limit ? inside(x, 280, 388) && inside(y, 230, 340)
                              : inside(x, 150, 440) && inside(y, 185, 380);
  if (!in_block) return;
  const int phase = game.table_phase;
  const bool lower_buttons = inside(y, 340, 380) && x < 330 && !limit;
  if (lower_buttons) {
    game.bet_widgets_off = 117;
    game.aux_code = 21;
    erase_rect(game, 175, 372, 151, 442);
    game.aux_code = 1;
  }
  if (phase == 1) poker_end_first_round(game);
  holdem_human_action(game, x, y);
  if (game.table_phase > 9 && !limit) poker_enter_bet(game, game.table_phase, x, y + 10);
  if (phase == 1 && game.poker_street == 3 && game.table_phase < 5) game.table_phase = 5;
  if ((phase == 3 || phase == 4) && game.poker_street == 3 &&
      (game.to_act[9] == 0 || game.folded[9] != 0) && game.table_phase < 5)
    game.table_phase = 5;
  if (game.hand_over == 0 && game.round_bets[9] < top_bet(game) && game.form &&
      game.form->TrackBar1->position() <= game.big_blind) {
    draw_picture(game, 728, 151, 326, 0);
    redraw_human_cell(game);
  }
  game.bet_widgets_off = 0;
  // A click that opened the raise entry composed its first amount: the panel shows it with
  // the entry's own buttons.
  const bool entry = game.table_phase == 10 || game.table_phase == 11;
  if ((lower_buttons || entry) && game.table_phase != 5 && game.folded[9] == 0)
    redraw_amount_bar(game);
}

} // namespace

void holdem_table_click(GameState& game, int x, int y) {
  if (game.overlay_page == 5) return;
  map_large_click(game, x, y);
  if (speed_click(game, x, y) || sound_click(game, x, y) || player_count_click(game, x, y) ||
      next_hand_click(game, x, y))
    return;
  const bool limit = game.bet_structure == 1;
  if (phase_betting(game.table_phase) && inside(x, 265, 330) && inside(y, 334, 372) && !limit) {
    if (const char* why = raise_barred(game)) {
      refuse_raise(why);
      return;
    }
    // Check, Call and Fold during the entry go back to the phase the raise began in.
    game.phase_before_raise = game.table_phase;
    game.table_phase = game.table_phase < 2 ? 10 : 11;
  }
  if (structure_click(game, x, y)) return;
  // The slider position a restore brought back has been shown; from this click on the slider
  // moves with the human's betting.
  if (phase_betting(game.table_phase) || game.table_phase == 10 || game.table_phase == 11)
    game.bet_slider_saved = 0;
  const bool entering = game.table_phase == 10 || game.table_phase == 11;
  if (entering && inside(y, 340, 380) && x < 270 && !limit) {
    const int top = top_bet(game);
    for (int s = 0; s < 9; ++s)
      if (game.round_bets[s] >= top && game.to_act[s] == 0) game.bet_slider_on = 1;
  }
  if (entering) {
    raise_entry_click(game, x, y);
    return;
  }
  if (phase_betting(game.table_phase)) betting_buttons_click(game, x, y);
}

void holdem_human_action(GameState& game, int x, int y) {
  const bool limit = game.bet_structure == 1;
  const bool counts = (inside(y, 334, 375) && x < 270) ||
                      (inside(y, 181, 197) && (x < 200 || x > 385)) || inside(y, 196, 345) || limit;
  if (!counts) return;
  const bool on_raise = limit
                            ? x > 335 && y < 299
                            : (inside(y, 181, 197) && (x < 200 || x > 385)) || inside(y, 196, 335);
  const bool on_check_or_call = limit ? y < 299 : inside(y, 334, 355) && x < 270;
  // Where checking is free no Fold is offered: Check reaches over its place (at the Limit
  // table down the left column only, the rest stays bare).
  if (!on_raise && !on_check_or_call && top_bet(game) <= game.round_bets[9]) {
    if (limit && x > 335) return;
    x = limit ? 300 : 265;
    y = limit ? 250 : 345;
  }
  const bool preflop_click = game.poker_street == 0;
  game.human_action_count += 1;
  if (game.table_phase % 3 == 0) game.table_phase += 1;
  game.driver_pass_mark = 0;
  game.human_turn_pending[std::clamp(game.poker_street, 0, 3)] = 0;
  game.turn_seat = holdem_last_raiser(game);
  std::snprintf(game.text_buf, sizeof game.text_buf, "%d%d", x, y);
  for (int s = 0; s < 9; ++s)
    if (all_in(game, s) && game.to_act[s] != 0) {
      game.to_act[s] = 0;
      game.folded[s] = 1;
      game.last_action[s] = 0;
    }

  const bool raise_area =
      limit ? x > 335 && y < 299
            : (inside(y, 181, 197) && (x < 200 || x > 385)) || inside(y, 196, 335);
  if (!limit && raise_area && top_bet(game) >= game.cash[9]) {
    x = 265;
    y = 345;
  }
  const bool raise_now =
      limit ? raise_area : ((inside(y, 181, 197) && (x < 200 || x > 385)) || inside(y, 196, 335));
  if (raise_now) {
    if (game.cash[9] <= game.round_bets[9]) {
      warn("You haven't money. You cannot rise.");
      return;
    }
    if (game.cash[9] <= top_bet(game)) {
      warn("You may only all-in.");
      return;
    }
    if (const char* why = raise_barred(game)) {
      refuse_raise(why);
      return;
    }
    if (limit) {
      poker_enter_bet(game, game.table_phase / 3 + 10, 215, 270);
    } else {
      game.phase_before_raise = game.table_phase;
      game.table_phase = game.table_phase / 3 + 10;
    }
  } else {
    game.to_act[9] = 0;
    const bool check_or_call = limit ? y < 299 : inside(y, 334, 355) && x < 270;
    if (check_or_call) {
      const int base = 2 * game.seat_step;
      draw_human_box(game);
      const int top = top_bet(game);
      if (game.round_bets[9] == top || game.shown_button == 769) {
        game.last_action[9] = 1;
        game.cell_words[9] = 3;
        draw_number(game, 3, 776, base + 21, 394, 0);
        if (game.sound_on) play_sound(game, "ping.wav", false);
      } else {
        game.cell_words[9] = 2;
        draw_number(game, 2, 776, base + 23, 394, 0);
        if (game.sound_on) play_sound(game, "drop.wav", false);
        if (game.last_action[9] < 5) game.raises += 1;
        game.last_action[9] = 5;
      }
      game.round_bets[9] = top;
      if (game.round_bets[9] >= game.cash[9]) {
        game.round_bets[9] = game.cash[9];
        holdem_set_all_in(game, 9);
        game.allin_count += 1;
        poker_draw_nameplate(game, 9);
        holdem_finish_without_human(game, 0);
        int out = 0;
        for (int s = 0; s < 10; ++s) out += game.folded[s] != 0 ? 1 : 0;
        // The others played the hand out: his chips went down with his call.
        if (out > 7 || game.hand_over != 0) return;
      }
      // A call that played the hand out leaves the showdown on the table: its cards lie over
      // his plates.
      if (game.hand_over == 0) {
        draw_human_chips(game);
        poker_draw_nameplate(game, 9);
      } else {
        note_human_chips(game);
      }
      show_table(game);
      poker_betting_round(game, game.table_phase);
      game.turn_seat = holdem_last_raiser(game);
      int raisers = 0, checkers = 0;
      for (int s = 0; s < 10; ++s) {
        raisers += game.last_action[s] >= 10 ? 1 : 0;
        checkers += game.last_action[s] == 1 ? 1 : 0;
      }
      const bool settled = raisers < 2 && (checkers == 0 || checkers == game.players_in);
      bool run_pass = true;
      if (settled && game.table_phase < 2) {
        draw_picture(game, 728, 151, 326, 0);
        const int street = game.poker_street;
        poker_end_first_round(game);
        if (game.poker_street != street) return;
      }
      if (run_pass && game.hand_over == 0) {
        poker_betting_round(game, game.poker_street != 0 ? 3 : 0);
        game.turn_seat = holdem_last_raiser(game);
      }
      if (game.hand_over == 0) {
        game.table_phase = preflop_click ? 1 : 4;
        draw_picture(game, 763, 250, 200, 0);
      } else if (preflop_click) {
        poker_end_first_round(game);
      }
    } else {
      holdem_finish_without_human(game, 0);
    }
  }

  if ((game.folded[9] != 0 || all_in(game, 9)) && game.table_phase < 5) {
    holdem_close_betting(game);
    poker_end_round(game);
  }
  if (game.table_phase < 5) {
    int out = 0;
    for (int s = 0; s < 10; ++s) out += (game.folded[s] != 0 || all_in(game, s)) ? 1 : 0;
    // With nobody else left to bet the hand closes, unless the human still owes part of a
    // call: then he answers it first.
    const bool owes = game.folded[9] == 0 && top_bet(game) > game.round_bets[9];
    if (out > 8 && owes) game.to_act[9] = 1;
    if (out > 8 && !owes) {
      holdem_close_betting(game);
      poker_end_round(game);
    }
  }
  if (game.table_phase != 5) {
    status_in_play(game);
    if (!anyone_to_act(game)) {
      if (game.poker_street == 0)
        poker_end_first_round(game);
      else if (game.table_phase > 2)
        poker_end_round(game);
    }
  }
}

// The raise entry stays open after a refused amount or a move of the slider: its panel comes
// back over whatever stood there (a notice, the strip's Raise), also where the click that
// confirmed had put the betting widgets away, and the amounts composed so far stay as they
// were.
void holdem_redraw_entry_panel(GameState& game) {
  const KeepRaiseEntry keep(game);
  game.bet_widgets_off = 0;
  game.bar_redraw_mark = 77;
  draw_picture(game, 770, 151, 176, 0);
}

namespace {

// A raise is being booked. While the click keeps the betting widgets off, the table painter
// shows no panel: it goes now, also where the click that confirmed left it up, and stands
// again with the widgets. Taking it away asks for no repaint of the table: the marks of the
// slider stay as the click left them. The amount previewed on his cell shows beside the
// slider only: it goes with it.
void take_panel_away(GameState& game) {
  if (game.bet_widgets_off == 0) {
    erase_rect(game, 175, 372, 151, 442);
  } else {
    const int mark = game.bar_redraw_mark, slider_on = game.bet_slider_on;
    game.aux_code = 21;
    erase_rect(game, 175, 372, 151, 442);
    game.aux_code = 1;
    game.bar_redraw_mark = mark;
    game.bet_slider_on = slider_on;
  }
  redraw_human_cell(game);
}

} // namespace

int holdem_apply_human_bet(GameState& game, int phase, int amount, int) {
  const int top = top_bet(game);
  // Under Limit every bet and raise is the street's fixed step; elsewhere a raise is at least
  // the last full bet or raise of the round and at most what the structure and the stacks
  // allow. Only an all-in may be short of the least.
  const HoldemRaiseBounds bounds = holdem_human_raise_bounds(game);
  const int least = bounds.least;
  if (game.bet_structure == 1 && game.bet_structures_on != 0) amount = least;
  if (bounds.most <= 0) {
    refuse_raise(raise_barred(game) ? raise_barred(game) : "You cannot raise now.");
    return amount;
  }
  if (amount > bounds.most) {
    // Refused with the limit; the entry then holds the most he may raise, which OK books.
    refuse_raise(most_text(bounds.most).c_str());
    game.entry_amount = bounds.most;
    if (game.form && game.bet_structure != 1) holdem_set_bet_slider(game, bounds.most);
    if (slider_visible(game)) poker_draw_amount_box(game);
    redraw_human_cell(game);
    return amount;
  }
  if (amount < least) {
    if (game.sound_on) play_sound(game, "rise.wav", true);
    if (game.bet_widgets_off != 0) {
      take_panel_away(game);
    } else {
      erase_rect(game, 175, 209, 151, 442);
      redraw_human_cell(game);
    }
    draw_picture(game, 743, 212, 176, 0);
    game.shown_button = 743;
    char buf[24];
    set_number(buf, least);
    // The figure goes on the notice's lower half, under its caption.
    draw_text(game, 249, 201, buf, 5, 3, 2);
    for (int units : {30, 30, 10}) pause(game, units, 0);
    // The entry starts again from the box, the slider at the least he may raise: nothing
    // entered shows on his seat.
    game.entry_amount = 0;
    if (game.form) holdem_set_bet_slider(game, game.form->TrackBar1->min());
    holdem_redraw_entry_panel(game);
    redraw_human_cell(game);
    return amount;
  }
  game.table_phase = phase == 10 ? 1 : 4;
  game.to_act[9] = 0;
  // The Limit table's Check/Raise block stands through the betting, as after a call; the
  // other tables' panel goes while the others answer.
  if (game.bet_structure == 1)
    redraw_human_cell(game);
  else
    take_panel_away(game);
  game.round_bets[9] = std::min(top + amount, game.cash[9]);
  holdem_note_raise(game, game.round_bets[9] - top);
  if (game.round_bets[9] < game.cash[9]) {
    bool rise = false;
    bool others_more = false;
    for (int s = 0; s < 9; ++s)
      others_more = others_more || game.bets_this_round[s] > game.bets_this_round[9];
    if (others_more) {
      rise = true;
    } else {
      rise = game.poker_street == 0 && game.bets_this_round[9] == 1;
    }
    if (game.last_action[9] < 5) game.raises += 1;
    game.last_action[9] = rise ? 20 : 10;
    // His cell shows the raise from now on, whatever word his earlier move this street had.
    game.cell_words[9] = -1;
    game.last_raiser = 9;
    std::snprintf(game.text_buf, sizeof game.text_buf, "%s%d", rise ? "Rise " : "Open ", amount);
    set_number(game.bet_texts[9], amount);
    game.entry_figure = amount;
    game.bet_made = 1;
    show_human_amount(game, amount);
    // His chips go in and his Total: follows before the raise is heard.
    holdem_show_seat_bet(game, kHumanSeat);
    if (game.sound_on == 0)
      pause(game, 30, 0);
    else
      poker_play_raise_sound(game, 5);
  } else {
    if (game.last_action[9] < 5) game.raises += 1;
    game.last_action[9] = 0;
    game.round_bets[9] = game.cash[9];
    holdem_set_all_in(game, 9);
    game.allin_flag = 1;
    game.allin_count += 1;
    poker_draw_nameplate(game, 9);
    holdem_finish_without_human(game, 0);
  }
  return amount;
}

int poker_enter_bet(GameState& game, int phase, int x, int y) {
  const bool limit = game.bet_structure == 1;
  const int bb = game.big_blind;
  auto on_confirm = [](int cx, int cy) { return inside(cx, 256, 318) && inside(cy, 335, 384); };
  if (on_confirm(x, y) && (game.entry_figure == bb || game.entry_amount < bb)) {
    // Nothing entered: OK books the amount the box shows.
    if (game.entry_amount < bb) game.entry_amount = poker_amount_box_value(game);
    if (phase == 10) {
      game.planned_bet[9] = bb;
    } else {
      game.planned_bet_late[9] = bb;
      game.human_turn_pending[std::clamp(game.poker_street, 0, 3)] = 0;
    }
    game.driver_pass_mark = 0;
    game.last_raiser = 9;
    game.bet_made = 1;
    game.human_action_count = 3;
    if (game.bet_slider_on == 0) reopen_computers(game);
  }
  const HoldemRaiseBounds bounds = holdem_human_raise_bounds(game);
  const int least = bounds.least, max = bounds.most;
  // What a button chooses is an amount the raise may have: the box shows what OK books.
  auto within = [&](long long v) {
    return static_cast<int>(max > 0 ? std::clamp<long long>(v, least, max) : v);
  };
  game.bet_made = 1;
  if (y < 295) y -= 6;
  game.street_raise_size = 1;
  const bool slider_point = x == 180 && y == 264;

  if (phase == 10 || phase == 11) {
    const bool in_panel = inside(x, 168, 422) && inside(y, 228, 388);
    const bool on_bar_rows = !limit && inside(x, 155, 436) && inside(y, 194, 219);
    if (!in_panel && !on_bar_rows) return game.table_phase;
    if (inside(y, 204, 219) && inside(x, 199, 386)) return game.table_phase;
    game.bet_step = 0;
    bool on_bar = false;
    if (inside(x, 155, 436) && inside(y, 186, 217)) {
      on_bar = true;
      if (y < 203) {
        if (!inside(x, 190, 396)) return game.table_phase;
        long long step = (static_cast<long long>(max - least) * (x - 192) / 2000) * 10 + least;
        if (x < 197) step = least;
        if (x > 385) step = max;
        game.bet_step = within(step);
      } else {
        int m = bb;
        for (int s = 0; s < 9; ++s) m = std::max(m, game.round_bets[s] - game.round_bets[9]);
        if (x < 168) {
          game.bet_step = within(2LL * m);
        } else if (x < 183) {
          game.bet_step = within(4LL * m);
        } else if (x < 200) {
          game.bet_step = within(8LL * m);
        } else if (x > 385 && x < 409) {
          game.bet_step =
              within(game.bet_structure == 2 ? holdem_structure_max_raise(game, 9) : game.pot);
        } else if (x >= 409) {
          game.bet_step = game.cash[9] - game.round_bets[9];
          game.entry_amount = max;
          planned_total(game, phase) = max;
          reopen_computers(game);
          x = 270;
          y = 350;
          on_bar = false;
        } else {
          return game.table_phase;
        }
      }
      set_number(game.text_buf, game.bet_step);
    }
    if (y < 344) {
      if (game.bet_step == 0) {
        const bool low = y < 295;
        if (x < 221)
          game.bet_step = low ? 10 : 200;
        else if (x < 297)
          game.bet_step = low ? 20 : 500;
        else if (x < 359)
          game.bet_step = low ? 50 : 1000;
        else if (y > 214)
          game.bet_step = low ? 100 : 2000;
      }
      if (limit && game.bet_structures_on != 0) game.bet_step = game.poker_street < 2 ? bb : 2 * bb;
      planned_total(game, phase) += game.bet_step;
      // A step adds to the amount the box shows.
      if (!(on_bar && y < 218) && !slider_point && game.entry_amount < bb)
        game.entry_amount = poker_amount_box_value(game);
      if (on_bar && y < 218) {
        game.entry_amount = game.bet_step;
      } else if (game.entry_amount == bb) {
        if (!slider_point) {
          if (game.bet_step > game.entry_amount)
            game.entry_amount = game.bet_step;
          else
            game.entry_amount += game.bet_step;
        }
      } else if (!slider_point) {
        if (game.entry_amount + game.bet_step < bb)
          game.entry_amount += bb + game.bet_step;
        else
          game.entry_amount += game.bet_step;
      }
      if (!limit && max > 0 && game.entry_amount > max) {
        // The step would pass the limit: the box stops at the most he may raise, and says so.
        refuse_raise(most_text(max).c_str());
        game.entry_amount = max;
      }
      const bool rise = human_raising(game);
      set_text(game.text_buf, rise ? "Rise " : "Open ");
      game.last_raiser = 9;
      // At the Limit table the raise is booked at once, and its word drawn with it: the status
      // below still shows the bets before it.
      const bool booked_now = limit && game.bet_structures_on != 0;
      draw_picture(game, 734, 337, 324, 0);
      game.entry_figure = game.entry_amount;
      game.bet_made = 1;
      if (!booked_now) show_human_amount(game, game.entry_amount);
      if (game.table_request != 1 && !limit) holdem_set_bet_slider(game, game.entry_amount);
      status_in_play(game);
      if (game.bet_slider_on == 0) reopen_computers(game);
    }
    if (y >= 344 && y <= 353 && !inside(x, 256, 318)) return game.table_phase;
  }

  if (inside(x, 337, 440) && inside(y, 365, 386)) {
    game.entry_amount = 0;
    slider_to_minimum(game);
    set_text(game.text_buf, human_raising(game) ? "Rise " : "Open ");
    game.last_raiser = 9;
    game.bet_made = 1;
    poker_play_raise_sound(game, 5);
    poker_draw_amount_box(game);
    // The amount previewed on his cell goes with it.
    redraw_human_cell(game);
  }
  if (limit && game.bet_structures_on != 0) {
    reopen_computers(game);
    x = 270;
    y = 350;
  }
  const int composed = game.entry_amount;
  if (game.table_request == 1 && !on_confirm(x, y) && game.form) {
    const plat::TrackBar& t = *game.form->TrackBar1;
    game.entry_amount = holdem_slider_amount(t.min(), t.max(), t.position(), bb);
    game.table_request = 0;
    if (!limit && inside(y, 202, 344) && t.position() < composed && !slider_point) {
      game.entry_amount = composed;
      holdem_set_bet_slider(game, composed);
    }
    // The amount came from the slider after the cell and the box showed the one composed.
    if (game.entry_amount != composed && game.entry_amount >= bb && (phase == 10 || phase == 11)) {
      show_human_amount(game, game.entry_amount);
    }
  }
  if (on_confirm(x, y)) {
    // A refused raise comes back unchanged and books nothing: only chips put in count.
    const int bet_before = game.round_bets[9];
    if (phase == 10) {
      // A refused amount leaves the entry as the refusal set it.
      holdem_apply_human_bet(game, 10, game.entry_amount, max);
      if (game.hand_over != 0) {
        game.entry_amount = 0;
        slider_to_minimum(game);
        return 5;
      }
      if (game.round_bets[9] != bet_before) {
        game.bets_this_round[9] += 1;
        draw_human_chips(game);
        game.entry_amount = 0;
        slider_to_minimum(game);
        if (game.planned_bet[9] == 0) {
          draw_check_or_call(game);
        } else {
          // His raise is on the screen before the computer seats plan their answers.
          show_table(game);
          game.turn_seat = 0;
          poker_betting_round(game, 1);
          if (all_computers_to_act(game)) poker_betting_round(game, 0);
          if (!answer_owed(game)) {
            bool called = false;
            for (int s = 0; s < 9; ++s) called = called || game.last_action[s] == 5;
            if (called)
              poker_end_first_round(game);
            else
              poker_end_round(game);
          } else {
            draw_picture(game, 763, 250, 200, 0);
          }
          draw_picture(game, 728, 151, 326, 0);
        }
      }
    } else if (phase == 11) {
      if (game.planned_bet_late[9] == 0) {
        draw_check_or_call(game);
      } else {
        holdem_apply_human_bet(game, 11, game.entry_amount, max);
        status_in_play(game);
        if (game.hand_over != 0) {
          game.entry_amount = 0;
          slider_to_minimum(game);
          return 5;
        }
        if (game.round_bets[9] != bet_before) {
          game.bets_this_round[9] += 1;
          draw_human_chips(game);
          show_table(game);
          game.turn_seat = 0;
          poker_betting_round(game, 4);
          if (all_computers_to_act(game)) poker_betting_round(game, 3);
          if (!answer_owed(game)) {
            poker_end_round(game);
          } else {
            draw_picture(game, 763, 250, 200, 0);
            game.table_phase = 4;
          }
          draw_picture(game, 728, 151, 326, 0);
        }
      }
      if (game.round_bets[9] != bet_before || game.table_phase != 11) {
        game.entry_amount = 0;
        slider_to_minimum(game);
      } else if (slider_visible(game)) {
        // A refused raise leaves the panel up with the entry the refusal left.
        poker_draw_amount_box(game);
        redraw_human_cell(game);
      }
    }
  }
  return game.table_phase;
}
