// The program: one state object, one form, the Qt window and the event loop.
#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "table/game_table.h"
#include "table/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_platform.h"
#include "state/game_state.h"

namespace {

// With no session bus to be found, the first D-Bus question Qt asks (menu bar, accessibility)
// makes libdbus try to launch one by forking the whole program, whose later writes then all
// copy pages. The program needs no bus of its own, so where none exists it names an address
// that simply fails; a desktop session's bus (named, or at its usual place) is left alone.
void skip_missing_session_bus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat st {};
    if (::stat((std::string(run) + "/bus").c_str(), &st) == 0) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvaro-has-no-session-bus", 1);
}

} // namespace

int main(int argc, char** argv) {
  skip_missing_session_bus();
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
