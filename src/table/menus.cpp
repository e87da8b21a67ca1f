/*
 * Fills the three shared menus on a bar that the caller owns, keeping no state between calls; a
 * bar's builder picks the optional items through the flags.
 */
#include "table/menus.h"

#include <string>

#include "platform/controls.h"

void add_game_menu(plat::MenuBar& bar, bool distribute) {
  plat::MenuItem* m = bar.add("Game", "Game");
  // With `distribute` false the bar has no item of this name at all, rather than a disabled one.
  if (distribute) m->add("Distribute1", "Distribute", "Ctrl+F12");
  m->add("Newgame1", "New game", "F4");
  m->add("Restore1", "Restore", "F3");
  m->add("Save1", "Save", "F2");
  m->add("Quit1", "Exit current game", "F10");
  m->add("QuitKelvaro1", "Quit Kelvaro", "Ctrl+F10");
}

void add_options_menu(plat::MenuBar& bar, bool modes, bool setup) {
  plat::MenuItem* m = bar.add("Options", "Options");
  m->add("Speedup1", "Speed up", "F5");
  m->add("Speeddown1", "Speed down", "F6");
  m->add("Sound1", "Sound", "Ctrl+S");
  if (modes) {
    m->add("TrueGame1", "True game", "F7");
    m->add("Demo1", "Demo", "F8");
    m->add("Test1", "Test", "F9");
    m->add("Sharper1", "Sharper", "F11");
  }
  if (setup) m->add("Setup1", "Setup", "Ctrl+U");
}

void add_help_menu(plat::MenuBar& bar, std::initializer_list<const char*> items) {
  plat::MenuItem* m = bar.add("Help", "Help");
  int n = 0;
  for (const char* caption : items) {
    // Counted before use, so three captions give Help1 to Help3, with F1 on Help1 alone.
    ++n;
    m->add("Help" + std::to_string(n), caption, n == 1 ? "F1" : "");
  }
  m->add("About1", "About");
}
