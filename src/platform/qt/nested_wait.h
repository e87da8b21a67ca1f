// Runs the event loop - repaints, timers, sound - while the game waits, dropping the player's
// presses and keys to the table's window meanwhile.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace plat {

// While the game pauses, the presses and keys the player gives the table's window are
// dropped: kept back, they would all be acted on after the pause, long after they were made,
// and fast clicking in a demonstration would play the game on for minutes.
class PauseInputDrop : public QObject {
public:
  explicit PauseInputDrop(QWidget* window) : window_(window) {
    if (window_) qApp->installEventFilter(this);
  }
  ~PauseInputDrop() override {
    if (window_) qApp->removeEventFilter(this);
  }
  PauseInputDrop(const PauseInputDrop&) = delete;
  PauseInputDrop& operator=(const PauseInputDrop&) = delete;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
      break;
    default:
      return false; // releases pass: a press made before the pause may still end
    }
    if (!watched->isWidgetType() || !window_) return false;
    return static_cast<QWidget*>(watched)->window() == window_;
  }

private:
  QPointer<QWidget> window_;
};

// Runs the event loop - repaints, timers, sound - until `ms` milliseconds have passed or
// `done` says so; the player's input to the table's window is dropped meanwhile. Quits early
// when `signal_source` emits.
template <class Done>
void nested_wait(QWidget* window, qint64 ms, Done done, const QObject* source = nullptr,
                 const char* signal = nullptr) {
  PauseInputDrop drop(window);
  QElapsedTimer t;
  t.start();
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (source && signal) QObject::connect(source, signal, &loop, SLOT(quit()));
  while (!done()) {
    qint64 left = ms - t.elapsed();
    if (left < 0) break;
    timer.start(static_cast<int>(std::min<qint64>(left + 1, 1000)));
    loop.exec();
  }
}

} // namespace plat
