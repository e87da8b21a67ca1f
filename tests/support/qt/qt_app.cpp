/*
 * Makes one QApplication for the whole test run through a GoogleTest environment, and lets tests
 * wait by turning its event loop in short slices until a time or a condition is reached.
 */
#include "qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>

namespace {

// Widgets need a QApplication; it must exist before anything makes a plainer one.
class QtApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (QCoreApplication::instance()) {
      ASSERT_TRUE(qobject_cast<QApplication*>(QCoreApplication::instance()))
          << "a QGuiApplication was made before the widget tests could make a QApplication";
      return;
    }
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps referring to argc and argv after its constructor, so both must outlive
    // SetUp.
    static int argc = 1;
    static char arg0[] = "kelvaro_tests";
    static char* argv[] = {arg0, nullptr};
    new QApplication(argc, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

void run_events(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool run_until(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  // The condition is tested before the clock, so one that already holds succeeds even with ms = 0.
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  run_events(10); // and whatever would wrongly follow
  return true;
}
