// The menus every game bar shares. Items keep one name in every bar, so the shell wires the
// shared commands by name and a game finds its own items by name in its bar.
#pragma once
#include <initializer_list>

namespace plat {
class MenuBar;
}

// "Game": (Distribute), New game, Restore, Save, Exit current game, Quit Kelvaro.
void add_game_menu(plat::MenuBar& bar, bool distribute);
// "Options": Speed up, Speed down, Sound, (the four play modes), (Setup).
void add_options_menu(plat::MenuBar& bar, bool modes, bool setup);
// "Help": items named Help1, Help2, ... in their order (F1 on the first); "About" ends it.
void add_help_menu(plat::MenuBar& bar, std::initializer_list<const char*> items);
