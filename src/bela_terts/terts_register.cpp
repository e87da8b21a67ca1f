// Terts on the table: the click handler, the full repaint, the play modes and the game's entry.
#include "bela_terts/terts.h"
#include "platform/controls.h"
#include "table/form.h"
#include "state/game_state.h"
#include "table/draw.h"
#include "table/prompt.h"
#include "table/services.h"

namespace {

// Connects Terts to the table through the callbacks that terts_register puts in a GameEntry. A
// click is sorted by deal_phase and advance_flag: it may move a waiting deal on, work the sound
// marker or speed gauge, or go to the trick or next-deal code. The repaint redraws the table from
// the game state alone, so what must survive it has to be kept there. The play-mode menu items
// store a mode and restart the game.
bool deal_settled(const GameState& game) {
  return game.deal_phase == 3 || (game.deal_phase == 2 && game.advance_flag == 1);
}

void draw_controls(GameState& game) {
  draw_game_picture(game, 737, 569, 285);
  draw_game_picture(game, terts_mode_marker(game.play_mode), 654, 342);
  draw_picture(game, 747, 0, 0, 0);
  draw_game_picture(game, game.sound_on ? 10 : 11, 524, 372);
}

void draw_trump(GameState& game) {
  draw_game_picture(game, 738, 667, 0);
  // The mask keeps the picture within 1 to 4 even for the suit value 5 that terts_next_deal sets
  // before dealing: 5 & 3 is 1, giving picture 2.
  draw_game_picture(game, (game.trump_suit & 3) + 1, 720, 22);
  draw_picture(game, 302, 650, 69, 0);
}

int held_cards(const GameState& game, int side) {
  int n = 0;
  // The second half of suit_codes holds count codes, which add 7 and 14 for the two top cards, so
  // they need converting before they are summed: 9 is two low cards and one top card, three in
  // all.
  for (int s = 0; s < 4; ++s) n += terts_suit_cards(game.suit_codes[side][4 + s]);
  return n;
}

void speed_click(GameState& game, int y) {
  // Clicks from 384 to 500 leave the speed as it is.
  if (y > 500) {
    game.game_speed = slower_speed(game.game_speed);
    draw_game_picture(game, 737, 569, 285);
    draw_game_picture(game, terts_mode_marker(game.play_mode), 654, 342);
  } else if (y < 384) {
    game.game_speed = faster_speed(game.game_speed);
    if (game.game_speed > 500) game.game_speed = 500;
  }
  draw_picture(game, 747, 0, 0, 0);
}

} // namespace

void terts_click(GameState& game, int x, int y) {
  if (game.sound_on) stop_sound(game);
  // The trick and next-deal steps hold advance_flag at -1 while they work, so a click arriving
  // during one of their pauses is dropped instead of starting a second step.
  if (game.advance_flag == -1 && game.overlay_page == 0) return;
  // The sound marker and the speed gauge do their own job only: a click on them neither moves
  // the deal on nor plays, in Demo and Test, for the human.
  const bool sound_marker = x >= 526 && x <= 566 && y >= 413 && y <= 444;
  const bool gauge = x >= 601 && x <= 639 && y >= 356 && y <= 528;
  // The click that ends the wait also acts in the new phase: on the score sheet it raises 2 to 3
  // and then reaches terts_next_deal, so one click on its button is enough.
  if (game.advance_flag == 1 && !(game.overlay_page == 0 && (sound_marker || gauge))) {
    game.deal_phase += 1;
    game.advance_flag = 0;
  }
  if (game.overlay_page != 0) return;
  if (sound_marker) {
    const int on = game.sound_on ? 0 : 1;
    game.sound_on = game.sound_result = on;
    draw_game_picture(game, on ? 10 : 11, 524, 372);
    return;
  }
  if (gauge) {
    speed_click(game, y);
    return;
  }
  if (game.deal_phase == 2) {
    terts_play_trick(game, x, y);
    // A deal that just ended has set the flag to 1 and written its own prompt, which this must not
    // overwrite.
    if (game.deal_phase > 1 && game.advance_flag != 1) write_prompt(game, 1);
  } else if (game.deal_phase == 3) {
    terts_next_deal(game, x, y);
  }
}

void terts_repaint(GameState& game) {
  if (game.overlay_page != 0) return;
  erase_rect(game, 0, 595, 0, 796);
  set_pen(game, 0);
  draw_controls(game);
  draw_trump(game);
  if (deal_settled(game)) {
    terts_draw_sheet(game);
    return;
  }
  if (game.trick_no < 7) {
    // These match what redraw_stock drew after the last trick, so a repaint leaves the pile
    // unchanged: trick_no 3 gives 7 and 2, as 11 - 2 * 2 does there.
    const int backs = game.trick_no == 0 ? 13 : 13 - 2 * game.trick_no;
    const int t = game.trick_no == 0 ? 0 : game.trick_no - 1;
    terts_draw_stock_pile(game, backs, t);
  }
  if (game.leader == 1)
    draw_game_picture(game, 105, 356, 368);
  else
    draw_game_picture(game, 105, 298, 52);
  terts_draw_hand(game, 0, held_cards(game, 0));
  terts_draw_hand(game, 1, held_cards(game, 1));
  // Slot 9 of the hand list holds the card on the table, apart from the cards still in hand.
  if (game.trick_values[0] != 0) draw_card(game, 25, 131, game.bt_hand_list0[9]);
  terts_draw_name(game, 0);
  terts_draw_name(game, 1);
  terts_draw_score(game);
  terts_announce(game, 4);
  terts_draw_held_back(game);
  terts_draw_meld_list(game);
  write_prompt(game, 1);
}

void terts_set_mode(GameState& game, int mode) {
  if (game.start_screen_on == 1) return;
  // The mode is stored before the restart so that the new game is dealt under it.
  game.play_mode = mode;
  draw_game_picture(game, terts_mode_marker(mode), 654, 342);
  terts_restart(game);
}

namespace {

void terts_enter(GameState& game) {
  terts_new_game(game);
}

// The four play-mode items restart the game in their mode, unless the start screen or one of
// the about, save and restore panels is up.
void wire_modes(TForm1& form) {
  plat::MenuBar* bar = form.MainMenu6;
  if (!bar) return;
  static const struct {
    const char* item;
    int mode;
  } kModes[] = {{"TrueGame1", MODE_TRUE},
                {"Demo1", MODE_DEMO},
                {"Test1", MODE_TEST},
                {"Sharper1", MODE_SHARPER}};
  for (const auto& m : kModes) {
    plat::MenuItem* item = bar->find(m.item);
    if (!item) continue;
    TForm1* f = &form;
    const int mode = m.mode;
    // The form is captured by pointer and must outlive the menu item; the checks inside run at
    // click time, against the state of that moment.
    item->on_click = [f, mode] {
      if (f->Panel3->visible() || f->Panel6->visible() || f->Panel7->visible()) return;
      if (f->game.game_id != GAME_TERTS) return;
      // Not from inside a step that waits in a pause: the new game would start under it.
      if (f->game.bt_step_running) return;
      terts_set_mode(f->game, mode);
    };
  }
}

} // namespace

void terts_register() {
  GameEntry entry;
  terts_shell_entry(entry);
  entry.enter = terts_enter;
  entry.click = terts_click;
  // A pointer to the member, not to one game's flag, so it can be applied to whichever GameState
  // is in use.
  entry.step_flag = &GameState::bt_step_running;
  entry.repaint = terts_repaint;
  entry.new_game = terts_restart;
  entry.save = terts_save_game;
  entry.load = terts_load_game;
  entry.check_state = terts_check_state;
  entry.opponent_name = "Diro";
  entry.wire_menu = wire_modes;
  register_game(GAME_TERTS, entry);
}
