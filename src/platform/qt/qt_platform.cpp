#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "platform/qt/form_window.h"
#include "platform/qt/gate.h"
#include "platform/qt/nested_wait.h"
#include "platform/qt/sound_backend.h"

namespace plat {

namespace {

// Where the sound module is looked for: next to the program, then where the build put it.
QStringList sound_module_paths() {
  QStringList paths{QCoreApplication::applicationDirPath() + QStringLiteral("/libkv_sound.so")};
#ifdef KV_SOUND_MODULE
  paths << QStringLiteral(KV_SOUND_MODULE);
#endif
  return paths;
}

} // namespace

int caption_width(const QString& caption) {
  // Frames write captions in a bold face a little larger than the dialog's; the window icon and
  // the close, minimise and maximise buttons take about 150 pixels beside it.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.25 : 12);
  return QFontMetrics(font).horizontalAdvance(caption) + 150;
}

QtPlatform::QtPlatform() {
  clock_.start();
  qtb::HandlerGate::instance().set_listener(this, [this] { after_handlers(); });
}

QtPlatform::~QtPlatform() {
  qtb::HandlerGate::instance().forget(this);
  sound_.reset();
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
  // A short text makes a narrow box, and the window frame cuts its caption to a letter beside
  // the frame's own buttons: the box is made wide enough for the whole caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(caption_width(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  // The box's own loop serves the box; whatever reaches the table meanwhile waits.
  qtb::HandlerGate::Scope scope;
  box.exec();
  if (cancel && box.clickedButton() != ok) return MsgResult::Cancel;
  return MsgResult::Ok;
}

SoundBackend* QtPlatform::sound_backend() {
  if (sound_tried_) return sound_.get();
  sound_tried_ = true;
  for (const QString& path : sound_module_paths()) {
    // The module stays loaded for the program's life: its objects outlive any one sound.
    QLibrary module(path);
    auto create = reinterpret_cast<KvSoundBackendCreate>(module.resolve("kv_sound_backend_create"));
    if (create) {
      sound_.reset(create());
      break;
    }
  }
  return sound_.get();
}

bool QtPlatform::has_sound_output() {
  SoundBackend* sound = sound_backend();
  return sound && sound->has_output();
}

bool QtPlatform::play_sound(const std::string& file, bool async) {
  // The waits below keep the table on screen; nothing else reaches the game meanwhile.
  qtb::HandlerGate::Scope scope;
  stop_sound();
  if (file.empty() || !file_exists(file)) return false;
  if (!has_sound_output()) return false;
  if (!sound_->start(QFileInfo(QString::fromStdString(file)).absoluteFilePath(), window_.data()))
    return false;
  if (async) return true;
  flush();
  sound_->wait_until_done(kLongestSoundMs, window_.data());
  return true;
}

void QtPlatform::stop_sound() {
  if (sound_) sound_->stop();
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
