// Thousand's own menu items (Distribute, the play modes, Setup) and its settings panel.
#include <cstdlib>
#include <functional>
#include <string>

#include "state/game_state.h"
#include "table/form.h"
#include "thousand/thousand.h"

namespace {

// Builds the hidden settings panel on a form and connects Thousand's menu items to the game. The
// struct carries pointers to the controls that are read back later, and both the close button's
// handler and the Setup item keep a copy of it. Choices stay in the controls until the close
// button passes them to thou_apply_settings, while a mode item acts at once through thou_set_mode.
struct SettingsPanel {
  plat::Panel* panel = nullptr;
  plat::RadioButton* points[4] = {};
  plat::CheckBox* win_without_barrel = nullptr;
  plat::CheckBox* two_concessions = nullptr;
};

// One panel per form; the panel lives as long as its form.
SettingsPanel build_panel(TForm1& f) {
  SettingsPanel s;
  s.panel = f.make<plat::Panel>("Hlp1000pan");
  s.panel->set_bounds(150, 120, 500, 300);
  s.panel->set_color({255, 251, 240});
  s.panel->hide();
  auto* title = f.make<plat::Label>("Hlp1000Title", s.panel);
  title->set_bounds(200, 4, 100, 18);
  title->set_caption("Settings");
  // Left, top and text of each line, all held as strings; the two positions go through atoi below.
  static const char* const kLines[4][3] = {
      {"34", "25", "Russian interpretation of popular Czech game. It looks like the"},
      {"23", "42", "trip of mountain-climber. You can slide down from the most though"},
      {"22", "59", "and  severe part of the rout but later you can rise up again. Children"},
      {"22", "76", "willingly play in 1000. This game is wide-spreaded in East Europe."}};
  for (int i = 0; i < 4; ++i) {
    auto* l = f.make<plat::Label>("Hlp1000Line" + std::to_string(i + 1), s.panel);
    l->set_bounds(std::atoi(kLines[i][0]), std::atoi(kLines[i][1]), 460, 16);
    l->set_caption(kLines[i][2]);
  }
  auto* group = f.make<plat::Panel>("Bar_Point", s.panel);
  group->set_bounds(22, 100, 220, 120);
  auto* caption = f.make<plat::Label>("Bar_PointCaption", group);
  caption->set_bounds(8, 4, 200, 16);
  caption->set_caption("Point of jumping on barrel");
  static const char* const kPoints[4] = {"850 points", "870 points", "880 points", "900 points"};
  for (int i = 0; i < 4; ++i) {
    s.points[i] = f.make<plat::RadioButton>("Bar_Point" + std::to_string(i + 1), group);
    // Rows are 22 apart: the fourth starts at 24 + 66 = 90 and ends at 110, inside the group's
    // height of 120.
    s.points[i]->set_bounds(12, 24 + 22 * i, 150, 20);
    s.points[i]->set_caption(kPoints[i]);
    plat::RadioButton* r = s.points[i];
    r->on_click = [r] { r->set_checked(true); };
  }
  s.points[2]->set_checked(true);
  s.win_without_barrel = f.make<plat::CheckBox>("IsBarrel", s.panel);
  s.win_without_barrel->set_bounds(22, 226, 460, 20);
  s.win_without_barrel->set_caption("Possibility to win finally without jumping to barrel");
  s.two_concessions = f.make<plat::CheckBox>("Dist2", s.panel);
  s.two_concessions->set_bounds(22, 248, 460, 20);
  s.two_concessions->set_caption("Player can distribute equally 2 times (alternative is 3 times)");
  s.two_concessions->set_checked(true);
  auto* close = f.make<plat::Button>("Rl1000Bt", s.panel);
  close->set_bounds(200, 272, 100, 24);
  close->set_caption("Close settings");
  // The struct is captured by value because the local one is gone once build_panel returns; the
  // form is held by reference and must outlive the handler.
  close->on_click = [s, &f] {
    // The order must match the captions in kPoints, since the index alone links a button to its
    // value. With none checked 900 stands; the third button, checked when the panel is built,
    // gives 880.
    static const int kValues[4] = {850, 870, 880, 900};
    int point = 900;
    for (int i = 0; i < 4; ++i)
      if (s.points[i]->checked()) point = kValues[i];
    thou_apply_settings(f.game, point, s.win_without_barrel->checked(),
                        s.two_concessions->checked());
    s.panel->hide();
  };
  return s;
}

} // namespace

void thou_wire_menu(TForm1& f) {
  plat::MenuBar* bar = f.MainMenu2;
  if (!bar) return;
  const SettingsPanel settings = build_panel(f);
  // An item that the menu bar lacks is skipped silently, so the rest are still wired.
  auto wire = [bar](const char* item, std::function<void()> fn) {
    if (plat::MenuItem* m = bar->find(item)) m->on_click = std::move(fn);
  };
  auto mode = [&f](int m) {
    // The mode is copied into each handler, since the outer lambda's parameter ends with the call
    // that makes the handler.
    return [&f, m] {
      if (f.game.start_screen_on == 1 || f.panel_open() || f.game.game_id != GAME_THOUSAND) return;
      // Not from inside a step that waits in a pause: the new match would start under it.
      if (f.game.thou_step_running) return;
      thou_set_mode(f.game, m);
    };
  };
  wire("TrueGame1", mode(MODE_TRUE));
  wire("Demo1", mode(MODE_DEMO));
  wire("Test1", mode(MODE_TEST));
  wire("Sharper1", mode(MODE_SHARPER));
  wire("Distribute1", [&f] { thou_distribute(f.game); });
  // Setup shows the controls as they were last left; it does not reload them from the game.
  wire("Setup1", [&f, settings] {
    if (f.game.start_screen_on == 1 || f.game.game_id != GAME_THOUSAND) return;
    settings.panel->show();
  });
}
