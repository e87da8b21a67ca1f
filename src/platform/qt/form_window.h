// The program's window for a plat::Form: a menu bar built from the form's live menu bar, and
// a client area that shows the form's canvas and holds a real widget for every control.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <vector>

#include "platform/controls.h"

class QAction;
class QMenu;

namespace plat {

class QtPlatform;
class FormWindow;

// The client area: copies the canvas to the screen, nothing more, and turns mouse presses
// into the form's mouse-down event.
class ClientArea : public QWidget {
  Q_OBJECT
public:
  ClientArea(Form& form, FormWindow& window);

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  Form& form_;
  FormWindow& window_;
};

class FormWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  Form& form() { return form_; }
  ClientArea* client() { return client_; }

  // Shows what the canvas holds now (pauses and boxes call it before they wait).
  void flush_now();
  // Queues the form's paint event for the event loop; the erased part is filled with the
  // form's colour first, as the desktop does before it asks a window to paint.
  void request_paint(const QRegion& erase);
  void request_full_paint();

  // The start-up handler has run and no paint of the form is waiting.
  bool idle() const { return activated_ && !paint_pending_; }

  // Mirrors the form's caption, place, size, icon, colour and menu bar.
  void sync_form();
  void add_control(Control& c);
  // Makes the widgets of a panel whose widgets waited until it was first shown, with those
  // of everything inside it, in its place in the stacking order.
  void realize(Control& panel);
  // Brings the menu bar's items up to date with the model.
  void sync_menu();

  // The widget of a control, or the client area for the form itself.
  QWidget* widget_for(Control* c);

  // Frame offsets between the form's outer size and its client area.
  static int frame_width() { return Form::kFrameWidth; }
  static int frame_height() { return Form::kFrameHeight; }

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  friend class ClientArea;
  void client_resized();
  void geometry_changed();
  void after_handlers();
  void run_paint();
  void rebuild_menu();
  void fill_menu(QMenu* menu, MenuItem& item);
  void apply_geometry();
  void pull_geometry();
  // Whether a size or place the window system reports is the answer to our own request.
  bool settling(qint64& asked_at, bool matches_model);
  void collect(MenuItem& item, std::vector<MenuItem*>& out);
  std::vector<MenuItem*> live_items();

  Form& form_;
  ClientArea* client_;
  QTimer paint_timer_;
  // Sizes and places the window system reports are taken up from the event loop, a burst of
  // them at once, never from inside Qt's own resize or move handling.
  QTimer geometry_timer_;
  bool paint_pending_ = false;
  QRegion erase_;
  uint64_t shown_generation_ = ~uint64_t{0};
  bool shown_ = false;
  bool activated_ = false;
  bool close_pending_ = false;
  bool closing_ = false;
  bool geometry_pending_ = false;
  bool syncing_ = false;
  QSize reported_client_{-1, -1};
  // When we last asked the window system for a size or a place (0: nothing asked).
  qint64 size_asked_at_ = 0;
  qint64 place_asked_at_ = 0;
  MenuBar* shown_bar_ = nullptr;
  std::string shown_icon_;
  std::vector<MenuItem*> shown_items_;
  std::vector<std::pair<MenuItem*, QAction*>> actions_;
};

// Gives the form a window (and every control a widget); the form owns it from then on.
FormWindow* attach_qt_window(Form& form, QtPlatform* platform);

} // namespace plat
