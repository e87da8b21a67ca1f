// The real Qt window over a test's form: waiting for the event loop, clicks, keys and grabs.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <string>

#include "platform/qt/form_window.h"
#include "qt_app.h"

// A left click on the table at client coordinates, as the mouse gives it.
inline void click_table(plat::FormWindow* w, int x, int y) {
  QWidget* c = w->client();
  const QPointF local(x, y);
  const QPointF global = c->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(c, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(c, &release);
}

inline void press_key(plat::FormWindow* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

// A key stroke as the window system delivers it: to the widget that holds the keyboard in the
// window, or to the window itself when none does.
inline void type_key(plat::FormWindow* w, int key, const QString& text = {}) {
  QWidget* target = w->focusWidget() ? w->focusWidget() : w;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  target = w->focusWidget() ? w->focusWidget() : w;
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

inline void type_text(plat::FormWindow* w, const std::string& text) {
  for (char c : text) {
    const char up = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    type_key(w, up, QString(QChar(c)));
  }
}

// The titles of the window's menu bar, joined with "|".
inline std::string menu_titles(plat::FormWindow* w) {
  QStringList titles;
  for (QAction* a : w->menuBar()->actions()) titles << a->text().remove('&');
  return titles.join("|").toStdString();
}

// The whole window, menu bar and controls included, to build/snapshots/<name>.png.
inline bool grab_window(plat::FormWindow* w, const std::string& name) {
  QPixmap pm = w->grab();
  // Joined as a QString: GCC 12 wrongly sees a bounds fault in the inlined string additions.
  return pm.save(QStringLiteral(KV_SNAPSHOT_DIR "/") + QString::fromStdString(name) +
                 QStringLiteral(".png"));
}
