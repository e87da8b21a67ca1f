// The program: one state object, one form, the Qt window and the event loop.
#include <QApplication>
#include <memory>

#include "table/game_table.h"
#include "table/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_platform.h"
#include "state/game_state.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kelvaro");
  plat::QtPlatform platform;
  plat::set_platform(&platform);

  auto game = std::make_unique<GameState>();
  g_game = game.get();
  register_all_games();

  int rc = 0;
  {
    // Pictures, sounds and the icon are read from the working folder.
    TForm1 form(*game);
    Form1 = &form;
    plat::FormWindow* window = plat::attach_qt_window(form, &platform);
    window->show();
    rc = QApplication::exec();
    platform.stop_sound();
    Form1 = nullptr;
  }
  g_game = nullptr;
  plat::set_platform(nullptr);
  return rc;
}
