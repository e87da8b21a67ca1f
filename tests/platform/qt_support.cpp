#include "qt_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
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
    static int argc = 1;
    static char arg0[] = "test_platform";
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
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  run_events(10); // and whatever would wrongly follow
  return true;
}

void post_click(QWidget* w, QPoint p) {
  const QPointF local(p), global(w->mapToGlobal(p));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void send_key(QWidget* w, int key, int modifiers, const char* text) {
  auto mods = Qt::KeyboardModifiers(modifiers);
  QKeyEvent press(QEvent::KeyPress, key, mods, QString::fromUtf8(text));
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, QString::fromUtf8(text));
  QCoreApplication::sendEvent(w, &release);
}

QtWindowTest::QtWindowTest() {
  plat::set_platform(&platform);
  form = std::make_unique<plat::Form>("Form1");
  form->set_caption("Test table");
  form->set_color({0, 128, 0});
  form->set_bounds(20, 20, 400 + plat::Form::kFrameWidth, 300 + plat::Form::kFrameHeight);
  form->canvas().set_picture_dir(KV_ASSET_DIR);
}

QtWindowTest::~QtWindowTest() {
  form.reset();
  run_events(5);
  plat::set_platform(nullptr);
}

void QtWindowTest::open() {
  window = plat::attach_qt_window(*form, &platform);
  window->show();
  EXPECT_TRUE(run_until([&] { return window->idle(); })) << "the window never settled";
}
