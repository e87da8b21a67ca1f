#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/qt/form_window.h"
#include "platform/qt/gate.h"

namespace plat {

namespace {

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

} // namespace

QtPlatform::QtPlatform() {
  clock_.start();
  qtb::HandlerGate::instance().set_listener(this, [this] { after_handlers(); });
}

QtPlatform::~QtPlatform() {
  qtb::HandlerGate::instance().forget(this);
  if (playing_) playing_->stop();
  effects_.clear();
}

void QtPlatform::set_window(FormWindow* w) {
  window_ = w;
}
FormWindow* QtPlatform::window() const {
  return window_.data();
}

MsgResult QtPlatform::message_box(const std::string& text, const std::string& caption,
                                  MsgButtons buttons) {
  flush();
  QWidget* parent = window_ && window_->isVisible() ? window_.data() : nullptr;
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), body, QMessageBox::NoButton,
                  parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  QPushButton* cancel = nullptr;
  if (buttons == MsgButtons::OkCancel) cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel ? cancel : ok);
  // The box's own loop serves the box; whatever reaches the table meanwhile waits.
  qtb::HandlerGate::Scope scope;
  box.exec();
  if (cancel && box.clickedButton() != ok) return MsgResult::Cancel;
  return MsgResult::Ok;
}

QSoundEffect* QtPlatform::effect_for(const std::string& path) {
  auto it = effects_.find(path);
  if (it != effects_.end()) return it->second.get();
  auto fx = std::make_unique<QSoundEffect>();
  fx->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
  return (effects_[path] = std::move(fx)).get();
}

bool QtPlatform::play_sound(const std::string& file, bool async) {
  // The waits below keep the table on screen; nothing else reaches the game meanwhile.
  qtb::HandlerGate::Scope scope;
  stop_sound();
  if (file.empty() || !file_exists(file)) return false;
  if (QMediaDevices::audioOutputs().isEmpty()) return false;
  QSoundEffect* fx = effect_for(file);
  // Loading is quick for the short files the games play; it must be over before we can
  // tell whether the file plays at all.
  nested_wait(
      window_.data(), 2000, [fx] { return fx->status() != QSoundEffect::Loading; }, fx,
      SIGNAL(statusChanged()));
  if (fx->status() != QSoundEffect::Ready) {
    // A file that fails to load is read afresh next time (it may have been replaced).
    effects_.erase(file);
    return false;
  }
  fx->play();
  playing_ = fx;
  if (async) return true;
  flush();
  nested_wait(
      window_.data(), 500, [fx] { return fx->isPlaying(); }, fx, SIGNAL(playingChanged()));
  nested_wait(
      window_.data(), kLongestSoundMs, [fx] { return !fx->isPlaying(); }, fx,
      SIGNAL(playingChanged()));
  if (fx->isPlaying()) fx->stop();
  return true;
}

void QtPlatform::stop_sound() {
  if (playing_) playing_->stop();
  playing_ = nullptr;
}

uint32_t QtPlatform::tick_ms() {
  return static_cast<uint32_t>(clock_.elapsed());
}

int64_t QtPlatform::now_seconds() {
  return QDateTime::currentSecsSinceEpoch();
}

void QtPlatform::wait_ms(uint32_t ms) {
  flush();
  qtb::HandlerGate::Scope scope;
  QElapsedTimer t;
  t.start();
  const qint64 limit = static_cast<qint64>(ms) * 1000000;
  nested_wait(window_.data(), static_cast<qint64>(ms) + 1,
              [&] { return t.nsecsElapsed() > limit; });
  // Timers may fire a hair early; the wait is "more than ms" all the same.
  while (t.nsecsElapsed() <= limit) {
  }
}

void QtPlatform::flush() {
  if (window_) window_->flush_now();
}

int QtPlatform::screen_width() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int QtPlatform::screen_height() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

bool QtPlatform::open_url(const std::string& url) {
  QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  // Only the mail link and web pages: never a local file or program.
  const QString scheme = u.scheme().toLower();
  if (!u.isValid() || (scheme != "mailto" && scheme != "http" && scheme != "https")) return false;
  return QDesktopServices::openUrl(u);
}

void QtPlatform::quit() {
  quit_requested_ = true;
  if (!qtb::HandlerGate::instance().busy()) after_handlers();
}

void QtPlatform::after_handlers() {
  if (!quit_requested_) return;
  quit_requested_ = false;
  stop_sound();
  QCoreApplication::exit(0);
}

} // namespace plat
