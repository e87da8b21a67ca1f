// Runs the event loop - repaints, timers, sound - leaving clicks and keys queued, until `ms`
// milliseconds have passed or `done` says so. Quits early when `source` emits `signal`.
#pragma once
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace plat {

template <class Done>
void nested_wait(qint64 ms, Done done, const QObject* source = nullptr,
                 const char* signal = nullptr) {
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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

} // namespace plat
