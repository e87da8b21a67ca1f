// What the shell and the drawing layer look up for Thousand.
#include "state/game_state.h"
#include "table/draw.h"
#include "table/game_table.h"
#include "table/menus.h"
#include "thousand/thousand.h"

namespace {

void build_menu(plat::MenuBar& bar) {
  add_game_menu(bar, true);
  add_options_menu(bar, true, true);
  add_help_menu(
      bar, {"Rules of the game 1000", "Scoring", "To play first trick as leader", "How to learn"});
}

// Trump 5 lies outside the suits 0 to 3, so no suit is trump at launch; `thou_prev_trump` starts
// from the same value.
void launch_values(GameState& game) {
  game.thou_max_concessions = kThouDefaultConcessions;
  game.thou_barrel_point = kThouDefaultBarrelPoint;
  game.bid_limits[0] = -1;
  game.trump_suit = 5;
}

int game_picture(GameState&, int code) {
  if (code >= 701 && code <= 724) {
    // The 24 cards (nine to ace) sit on the 32-card codes of the same cards.
    const int card = code - 701;
    // Each group of six cards skips two more codes than the group before, the places of the cards
    // this deck lacks. Code 701 becomes 703 and 706 becomes 708, but 707 becomes 711, and 724 ends
    // at 732.
    return card32_face(code + 2 * (card / 6 + 1), true);
  }
  switch (code) {
  case 733:
    return 334;
  case 735:
    return 335;
  case 736:
    return 638;
  default:
    // -1 marks a code that has no picture here.
    return -1;
  }
}

} // namespace

// Sets only the shell's share of the entry; `thousand_register` calls it first and then adds the
// rest.
void thousand_shell_entry(GameEntry& e) {
  e.menu_bar = "MainMenu2";
  e.build_menu = build_menu;
  e.launch_values = launch_values;
  e.repaint_after_restore = false;
  e.prompt = thousand_prompt;
  e.prompt_band[0] = 493;
  e.prompt_band[3] = 328;
  e.button_clears_prompt = true;
  e.has_gauge = true;
  e.gauge_x = 553;
  e.gauge_y = 358;
  e.draw_speed_marks = [](GameState& g) { draw_card_game_marks(g, 518, 285, 603, 342); };
  e.draw_sound_mark = [](GameState& g, bool on) { draw_game_picture(g, on ? 10 : 11, 491, 481); };
  e.ten_after_king = true;
  e.game_picture = game_picture;
}
