/*
 * Supplies the input, process and fixture helpers of the window tests. Clicks are queued and take
 * effect when the event loop next runs, while keys are delivered before the call returns. The
 * fixture installs its platform before it builds the form and removes it only after the form is
 * gone; a test adds its controls in between and then calls open().
 */
#include "qt_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>

void post_click(QWidget* w, QPoint p) {
  const QPointF local(p), global(w->mapToGlobal(p));
  // The event queue takes ownership of posted events and deletes them, so they must come from the
  // heap.
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  // The last button argument is the state after the event: no button is held any more once the
  // left one is released.
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void send_key(QWidget* w, int key, int modifiers, const char* text) {
  auto mods = Qt::KeyboardModifiers(modifiers);
  // A sent event is handled before sendEvent returns, so it can live on the stack.
  QKeyEvent press(QEvent::KeyPress, key, mods, QString::fromUtf8(text));
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, QString::fromUtf8(text));
  QCoreApplication::sendEvent(w, &release);
}

::testing::AssertionResult passes_in_fresh_process(const char* variable, const char* test) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(variable, "1");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
  if (!child.waitForFinished(60000)) return ::testing::AssertionFailure() << test << " never ended";
  const QString out = QString::fromLocal8Bit(child.readAll());
  // The exit code alone is not enough: a run whose test was skipped, or whose filter matched
  // nothing, also ends with 0. Only a test that really passed prints this line.
  if (child.exitCode() != 0 || !out.contains("[  PASSED  ] 1 test"))
    return ::testing::AssertionFailure() << out.toStdString();
  return ::testing::AssertionSuccess();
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
  // The form goes first, while the platform is still installed, and the events its end leaves
  // behind are run before the platform is taken away.
  form.reset();
  run_events(5);
  plat::set_platform(nullptr);
}

void QtWindowTest::open() {
  window = plat::attach_qt_window(*form, &platform);
  window->show();
  EXPECT_TRUE(run_until([&] { return window->idle(); })) << "the window never settled";
}
