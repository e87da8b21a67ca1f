// Bezique in the shell: its entry in the game table, its mode items and its settings panel.
#include "table/form.h"
#include "bezique_piquet/bezique.h"
#include "state/codes.h"
#include "state/game_state.h"

namespace {

// Connects Bezique to the shell. bezique_register fills one table entry with the game's handlers
// and registers it; among them is bez_wire_menu, which needs the form's menu bar to exist already.
// That function ties the mode items to bez_choose_mode and builds a hidden settings panel, which
// the Setup item opens and its own button closes. The handlers keep references to the form and its
// game, so both must outlive the menu.
plat::Font font(const char* face, int height, bool bold = false) {
  plat::Font f;
  f.face = face;
  f.height = height;
  f.bold = bold;
  return f;
}

// Returns the control it was given, so that a call can be chained with set_font. An empty caption
// leaves the control's own caption alone.
template <class T>
T* place(T* c, int left, int top, int width, int height, const std::string& caption = {}) {
  c->set_bounds(left, top, width, height);
  if (!caption.empty()) c->set_caption(caption);
  return c;
}

} // namespace

void bez_wire_menu(TForm1& form) {
  plat::MenuBar* bar = form.MainMenu3;
  if (!bar) return;
  GameState& game = form.game;
  const struct {
    const char* item;
    int mode;
  } kModes[] = {{"TrueGame1", MODE_TRUE},
                {"Demo1", MODE_DEMO},
                {"Test1", MODE_TEST},
                {"Sharper1", MODE_SHARPER}};
  for (const auto& m : kModes)
    if (plat::MenuItem* item = bar->find(m.item)) {
      // Copied to a local because the table is gone by the time the click arrives; the handler
      // must own its mode.
      const int mode = m.mode;
      item->on_click = [&game, mode] { bez_choose_mode(game, mode); };
    }

  auto* panel = place(form.make<plat::Panel>("HlpBeziquePan"), 227, 135, 407, 194);
  panel->hide();
  auto* title = place(form.make<plat::Label>("BezSettingsTitle", panel), 8, 4, 390, 20, "Settings");
  title->set_font(font("Times New Roman", -16, true));
  const char* const kHistory[4] = {
      "A game that a famous writer of spy novels liked to play.",
      "This game is interesting by the fact that there two card packs are mixed together.",
      "It brings a vast variety of combinations.  At the meantime Bezique was very",
      " popular in France in all liers of society from bankers down to jardcleaners."};
  // The lines step by 16 from 28, so the fourth starts at 76 and ends at 92, just clear of the
  // check box at 100.
  for (int i = 0; i < 4; ++i)
    place(form.make<plat::Label>("BezHistory" + std::to_string(i + 1), panel), 8, 28 + 16 * i, 390,
          16, kHistory[i])
        ->set_font(font("Arial", -11));
  auto* check = place(form.make<plat::CheckBox>("IsPictures", panel), 8, 100, 390, 20,
                      "Do players score points by taking Jack,Queen,King?");
  place(form.make<plat::Label>("BezPointsNote", panel), 26, 122, 370, 16,
        "Otherwise Ace and Ten values in 10 points both. Another cards values in 0.")
      ->set_font(font("Arial", -11));
  auto* close =
      place(form.make<plat::Button>("BtBzRl", panel), 150, 152, 110, 28, "Close settings");
  // Ticking the box changes nothing by itself: the rule is taken over only here, when the panel is
  // closed.
  close->on_click = [&game, check, panel] {
    game.bez_score_jqk = check->checked() ? 1 : 0;
    panel->hide();
  };
  if (plat::MenuItem* setup = bar->find("Setup1"))
    setup->on_click = [panel, &form] {
      // Ignored while the form reports an open panel, so the settings do not come up over it.
      if (!form.panel_open()) panel->show();
    };
}

void bezique_register() {
  GameEntry entry;
  bezique_shell_entry(entry);
  entry.click_dy = 10;
  entry.enter = bez_enter;
  entry.click = bez_mouse_down;
  // A pointer to the member, not a value: the flag is 1 while a click's step runs, even during a
  // pause.
  entry.step_flag = &GameState::bez_step_running;
  entry.repaint = bez_redraw;
  entry.new_game = bez_restart_match;
  entry.save = bez_write_save;
  entry.load = bez_read_save;
  entry.opponent_name = "Rur";
  entry.check_state = bez_check_state;
  entry.wire_menu = bez_wire_menu;
  register_game(GAME_BEZIQUE, entry);
}
