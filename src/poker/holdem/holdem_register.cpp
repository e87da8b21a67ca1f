// How Texas Hold'em and Omaha plug into the shell: the launch, the clicks, the repaint, New
// game, the save file, the options screen and the table's own sliders and buttons; and the
// hooks of the table's moments, which what is played above the table fills.
#include "table/form.h"
#include "poker/holdem/holdem_hooks.h"
#include "poker/holdem/holdem_internal.h"
#include "table/draw.h"
#include "table/draw_group.h"
#include "table/game_table.h"
#include "table/services.h"
#include "table/start_screen.h"

using namespace holdem;

namespace {

HoldemHooks table_hooks;

bool holdem_on_table(const GameState& game) {
  return (game.game_id == GAME_HOLDEM || game.game_id == GAME_OMAHA) && game.start_screen_on == 0 &&
         game.game_speed != 0;
}

void holdem_enter(GameState& game) {
  if (table_hooks.table_opened) table_hooks.table_opened(game);
  poker_reset_hand(game);
  holdem_seat_opponents(game);
  holdem_post_blinds(game);
  if (game.launch_declined == 1) {
    // The saved game turned down: a fresh table and one hand, dealt now. The repaint that
    // follows only draws it, whatever the table held before (a tournament's stacks).
    game.table_request = 3;
    holdem_new_session(game);
    game.table_request = 0;
  }
}

} // namespace

void holdem_repaint(GameState& game) {
  // Painting the window again leaves the amount the human is entering as it stands, and the
  // widgets' mark the finished hand's picture sets. Its showdown runs under a pass mark of its
  // own: play set the one it had, and a later save holds it.
  const KeepRaiseEntry keep(game);
  const int pass = game.driver_pass_mark;
  // The window names the game on the table: a restored file or a tournament may have brought
  // the other of the two.
  if (game.form && game.form->caption() != game_caption(game.game_id))
    game.form->set_caption(game_caption(game.game_id));
  // The captions lie on the felt: chips a hand pays out are laid over them, in play as here.
  {
    const DrawGroup group(game, kGroupPokerCaptions);
    draw_text(game, 450, 168, "Tactic", 7, -5, 2);
    draw_text(game, 450, 195, "Tide        Agressive", 7, -5, 2);
  }
  if (game.tournament_on == 0) holdem_draw_stake_selector(game, 13);
  if (game.to_act[9] == 1) draw_picture(game, 770, 151, 176, 0);
  if (game.poker_street != 0 && game.table_phase == 5) {
    game.driver_pass_mark = 9;
    poker_showdown(game);
    game.driver_pass_mark = pass;
    draw_picture(game, 762, 151, 176, 0);
    holdem_draw_winnings(game);
  }
  holdem_draw_table(game);
  if (game.form) {
    game.form->TrackBar2->set_left(game.layout_dx + 450);
    game.form->TrackBar2->set_top(game.layout_dy + 183);
  }
  game.driver_pass_mark = pass;
}

namespace {

void holdem_wire(TForm1& form) {
  GameState& game = form.game;
  form.TrackBar1->on_change = [&game] {
    if (holdem_on_table(game)) holdem_bet_slider_changed(game);
  };
  form.TrackBar2->on_change = [&game] {
    if (game.game_id == GAME_HOLDEM || game.game_id == GAME_OMAHA) holdem_tactic_changed(game);
  };
  if (table_hooks.wire_menu) table_hooks.wire_menu(form);
  static const int kStakes[5] = {0, 20, 40, 100, 200};
  for (int i = 1; i <= 4; ++i) {
    const int stake = kStakes[i];
    form.Stak[i]->on_click = [&game, stake] {
      if (holdem_on_table(game)) holdem_stake_clicked(game, stake);
    };
  }
}

} // namespace

void holdem_new_game(GameState& game) {
  const int n = game.table_seats;
  game.overlay_page = 0;
  game.turn_seat = 0;
  game.dealer = 2;
  game.last_raiser = 0;
  game.players = game.players_in = n;
  for (int i = 0; i < n && i < 10; ++i) {
    game.free_seats[i] = -1;
    if (i < n - 1) game.opp_selected[i] = 1;
  }
  for (int i = 0; i < n && i < 10; ++i) game.seat_out[i] = 0;
  poker_seat_players(game);
  if (game.form) holdem_set_bet_slider(game, game.big_blind);
  // Every seat the table's size seats holds the opponent of the default line-up, named, and
  // he is the one chosen; the other seats are empty chairs.
  int seated = 0;
  for (int s = 0; s < 9; ++s) {
    const bool in = game.seat_out[s] == 0;
    holdem_default_record(in ? s : -1, game.profiles[s]);
    game.opp_selected[s] = in ? 1 : 0;
    seated += in ? 1 : 0;
  }
  for (int k = 9; k < 12; ++k) game.opp_selected[k] = 0;
  game.players = game.players_in = seated + 1;
  game.seating_changed = 0;
  poker_reset_hand(game);
  holdem_post_blinds(game);
  if (game.form) {
    game.form->TrackBar1->hide();
    game.form->TrackBar1->set_top(game.form->height() - 25);
  }
  game.bet_slider_on = 0;
  game.bet_slider_saved = 0;
  game.table_phase = 0;
  game.hand_over = 0;
  erase_rect(game, 0, 568, 0, 796);
  poker_new_deal(game);
}

void holdem_set_hooks(const HoldemHooks& h) {
  table_hooks = h;
}

const HoldemHooks& holdem_hooks() {
  return table_hooks;
}

void holdem_register() {
  GameEntry entry;
  holdem_shell_entry(entry);
  entry.click_dy = 10;
  entry.enter = holdem_enter;
  entry.click = [](GameState& game, int x, int y) {
    holdem_table_click(game, x, y);
    if (table_hooks.after_click) table_hooks.after_click(game);
  };
  entry.repaint = holdem_repaint;
  entry.new_game = holdem_new_game;
  entry.save = holdem_write_save;
  entry.load = holdem_read_save;
  entry.check_state = holdem_check_state;
  entry.wire_menu = holdem_wire;
  entry.new_session = holdem_new_session;
  entry.options_screen = holdem_options_screen;
  entry.options_click = holdem_options_click;
  entry.draw_stake_selector = holdem_draw_stake_selector;
  entry.tournament_restart = [](GameState& game) {
    if (table_hooks.new_game) table_hooks.new_game(game);
  };
  // Both games share one table; its default session is set up once at start-up.
  register_game(GAME_OMAHA, entry);
  entry.startup = holdem_reset_session;
  register_game(GAME_HOLDEM, entry);
}
