#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>

#include "platform/canvas_impl.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/gate.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_platform.h"

namespace plat {

namespace {

QString qstr(const std::string& s) {
  return QString::fromUtf8(s.c_str());
}
QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}
qtb::HandlerGate& gate() {
  return qtb::HandlerGate::instance();
}

// A size or place we asked the window system for is taken as its own echo for this long.
constexpr qint64 kEchoMs = 1500;

QString item_text(const MenuItem& item) {
  QString text = qstr(item.caption);
  if (!item.shortcut.empty()) {
    QKeyCombination k = qtb::shortcut_combination(item.shortcut);
    text += '\t';
    text +=
        k.toCombined() ? QKeySequence(k).toString(QKeySequence::NativeText) : qstr(item.shortcut);
  }
  return text;
}

// The first enabled, visible item under `item` whose shortcut is `key`.
MenuItem* find_combination(MenuItem& item, QKeyCombination key) {
  if (!item.enabled || !item.visible) return nullptr;
  if (!item.shortcut.empty() && qtb::shortcut_combination(item.shortcut) == key &&
      key.toCombined() != 0)
    return &item;
  for (auto& i : item.items)
    if (MenuItem* f = find_combination(*i, key)) return f;
  return nullptr;
}

class QtFormPeer : public FormPeer {
public:
  explicit QtFormPeer(FormWindow* w) : w_(w) {}
  ~QtFormPeer() override { delete w_.data(); }
  void sync() override {
    if (w_) w_->sync_form();
  }
  void control_added(Control& c) override {
    if (w_) w_->add_control(c);
  }
  void invalidate() override {
    if (w_) w_->request_full_paint();
  }

private:
  QPointer<FormWindow> w_;
};

// The menu bar's extension button (shown when the menus do not fit the window), drawn as two
// chevrons when it is shown. The style's own icon is an image file whose reading makes Qt load
// every image-format plugin while the first menu bar is being made.
class ChevronIconEngine : public QIconEngine {
public:
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
    const QColor ink = QApplication::palette().color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    const int s = std::min(r.width(), r.height());
    if (s < 4) return;
    const QRectF box(r.x() + (r.width() - s) / 2.0, r.y() + (r.height() - s) / 2.0, s, s);
    const qreal h = s * 0.25, w = s * 0.2;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(ink, std::max(1.0, s / 10.0)));
    for (qreal x : {box.center().x() - w, box.center().x() + w * 0.2}) {
      const QPointF tip(x + w, box.center().y());
      p->drawLine(QPointF(x, tip.y() - h), tip);
      p->drawLine(tip, QPointF(x, tip.y() + h));
    }
    p->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, pm.rect(), mode, state);
    return pm;
  }
  QIconEngine* clone() const override { return new ChevronIconEngine; }
  bool isNull() override { return false; }
};

class ProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new ChevronIconEngine);
    return QProxyStyle::standardIcon(which, option, widget);
  }
  // With an animation time, the main window's layout moves the table through a geometry
  // animation on every resize, and a resize arriving while one runs starts another on top of
  // it (the crash seen while the poker table was dragged between sizes). Nothing in the
  // program animates a widget, so the layout sets geometries at once.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* out) const override {
    if (hint == SH_Widget_Animation_Duration || hint == SH_Widget_Animate) return 0;
    return QProxyStyle::styleHint(hint, option, widget, out);
  }
};

// Once, before the first window: the program's style is the platform's with that one icon
// drawn instead of read.
void use_program_style() {
  if (dynamic_cast<ProgramStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

} // namespace

// --- client area ------------------------------------------------------------------------

ClientArea::ClientArea(Form& form, FormWindow& window)
    : QWidget(&window), form_(form), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click on the table leaves the keyboard focus where it was (in the name box, say).
  setFocusPolicy(Qt::NoFocus);
}

void ClientArea::paintEvent(QPaintEvent* e) {
  // Only the back buffer goes to the screen here: game code never runs from a paint event.
  QPainter p(this);
  const QImage& img = form_.canvas().impl().image;
  const QRect r = e->rect();
  const QRect have = r.intersected(img.rect());
  if (!have.isEmpty()) p.drawImage(have.topLeft(), img, have);
  QRegion rest = QRegion(r).subtracted(QRegion(img.rect()));
  for (const QRect& x : rest) p.fillRect(x, qcolor(form_.color()));
  window_.shown_generation_ = form_.canvas().generation();
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  // A press that a control let through is still the control's, not the table's.
  if (childAt(pos)) return;
  gate().run(&window_, [f = &form_, pos] { f->mouse_down(pos.x(), pos.y()); });
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press like any other.
  mousePressEvent(e);
}

void ClientArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  window_.client_resized();
}

// --- window -----------------------------------------------------------------------------

FormWindow::FormWindow(Form& form) : form_(form), client_(new ClientArea(form, *this)) {
  use_program_style();
  setCentralWidget(client_);
  menuBar()->setNativeMenuBar(false);
  // The menu line keeps one height whichever bar it shows, none included, so that switching
  // bars never resizes the client area.
  menuBar()->addAction(QStringLiteral("Game"));
  menuBar()->setMinimumHeight(menuBar()->sizeHint().height());
  menuBar()->clear();
  paint_timer_.setSingleShot(true);
  paint_timer_.setInterval(0);
  connect(&paint_timer_, &QTimer::timeout, this, [this] { run_paint(); });
  geometry_timer_.setSingleShot(true);
  geometry_timer_.setInterval(0);
  // Inside a handler the change waits for it to return (the listener takes it up).
  connect(&geometry_timer_, &QTimer::timeout, this, [this] {
    if (geometry_pending_ && !gate().busy()) gate().run(this, [] {});
  });
  gate().set_listener(this, [this] { after_handlers(); });
  qApp->installEventFilter(this);
}

FormWindow::~FormWindow() {
  qApp->removeEventFilter(this);
  gate().forget(this);
  // The controls' widgets die with the window; their peers must not touch them afterwards.
  for (Control* c : form_.all_controls())
    if (control_widget(*c)) c->set_peer(nullptr);
}

QWidget* FormWindow::widget_for(Control* c) {
  if (!c || c->kind() == Kind::Form) return client_;
  return control_widget(*c);
}

namespace {

// Stands in for the widgets of a hidden panel on the form until the panel is first shown:
// most panels (the tournament lobby with its hundreds of labels, help, about, the save
// panels) are never opened in a session, and making their widgets at start-up costs more
// than drawing the start screen.
class WaitingPeer : public ControlPeer {
public:
  WaitingPeer(Control& c, FormWindow& win) : c_(c), win_(win) {}
  void sync() override {
    // The last thing done here: realize() replaces this peer.
    if (c_.visible()) win_.realize(c_);
  }
  void detach() override {}

private:
  Control& c_;
  FormWindow& win_;
};

bool inside(const Control* c, const Control* panel) {
  for (; c; c = c->parent())
    if (c == panel) return true;
  return false;
}

} // namespace

void FormWindow::add_control(Control& c) {
  if (c.parent() == &form_ && c.kind() == Kind::Panel && !c.visible() && !c.peer()) {
    c.set_peer(std::make_unique<WaitingPeer>(c, *this));
    return;
  }
  QWidget* parent = widget_for(c.parent());
  if (!parent) return; // its parent has no widget (yet): it cannot be shown
  attach_control_peer(c, *this, parent);
}

void FormWindow::realize(Control& panel) {
  const std::vector<Control*> all = form_.all_controls();
  panel.set_peer(nullptr);
  attach_control_peer(panel, *this, client_);
  QWidget* w = control_widget(panel);
  if (!w) return;
  // Controls made later lie over earlier ones: the panel goes under the first later
  // sibling that has a widget.
  bool after = false;
  for (Control* c : all) {
    if (c == &panel) {
      after = true;
    } else if (after && c->parent() == &form_) {
      if (QWidget* above = control_widget(*c)) {
        w->stackUnder(above);
        break;
      }
    }
  }
  for (Control* c : all)
    if (c != &panel && inside(c, &panel)) add_control(*c);
}

void FormWindow::flush_now() {
  sync_menu();
  if (form_.canvas().generation() != shown_generation_) client_->repaint();
}

void FormWindow::request_paint(const QRegion& erase) {
  erase_ += erase;
  paint_pending_ = true;
  if (!gate().busy() && !paint_timer_.isActive()) paint_timer_.start();
}

void FormWindow::request_full_paint() {
  request_paint(QRegion(0, 0, std::max(client_->width(), form_.client_width()),
                        std::max(client_->height(), form_.client_height())));
}

void FormWindow::run_paint() {
  // Until the start-up handler has run there is nothing to paint; inside a handler the paint
  // waits for it to return (the listener starts it again).
  if (!paint_pending_ || !activated_ || gate().busy()) return;
  gate().run(this, [this] {
    if (!paint_pending_) return;
    paint_pending_ = false;
    QRegion erase = erase_;
    erase_ = QRegion();
    if (!erase.isEmpty()) {
      CanvasImpl& d = form_.canvas().impl();
      QPainter p(&d.image);
      for (const QRect& r : erase) p.fillRect(r, qcolor(form_.color()));
      ++d.generation;
    }
    form_.paint();
  });
}

void FormWindow::after_handlers() {
  if (geometry_pending_) pull_geometry();
  if (close_pending_) {
    close_pending_ = false;
    close();
  }
  if (activated_) {
    const QSize client(form_.client_width(), form_.client_height());
    if (client != reported_client_) {
      reported_client_ = client;
      gate().run(this, [this] { form_.resize(); });
      request_full_paint();
    }
  }
  sync_menu();
  if (form_.canvas().generation() != shown_generation_) client_->update();
  if (paint_pending_ && !paint_timer_.isActive()) paint_timer_.start();
}

// --- geometry -----------------------------------------------------------------------------

bool FormWindow::settling(qint64& asked_at, bool matches_model) {
  if (matches_model) {
    asked_at = 0;
    return true;
  }
  // Not what the form says while an answer to our own request is still due: a step on the
  // way, not the user.
  return asked_at != 0 && QDateTime::currentMSecsSinceEpoch() - asked_at <= kEchoMs;
}

void FormWindow::client_resized() {
  const QSize model(form_.client_width(), form_.client_height());
  if (settling(size_asked_at_, client_->size() == model)) return;
  geometry_changed();
}

void FormWindow::geometry_changed() {
  // The game's resize handler moves and resizes widgets: run from here, inside Qt's layout
  // of this window, it would re-enter that layout.
  geometry_pending_ = true;
  if (!geometry_timer_.isActive()) geometry_timer_.start();
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (settling(place_asked_at_, pos() == QPoint(form_.left(), form_.top()))) return;
  geometry_changed();
}

void FormWindow::pull_geometry() {
  geometry_pending_ = false;
  const int l = pos().x(), t = pos().y();
  const int w = client_->width() + Form::kFrameWidth, h = client_->height() + Form::kFrameHeight;
  if (l == form_.left() && t == form_.top() && w == form_.width() && h == form_.height()) return;
  syncing_ = true;
  form_.set_bounds(l, t, w, h);
  syncing_ = false;
}

void FormWindow::apply_geometry() {
  const QSize client(form_.client_width(), form_.client_height());
  const QPoint place(form_.left(), form_.top());
  if (client_->size() != client || !isVisible()) {
    const int extra = isVisible() ? height() - client_->height() : menuBar()->sizeHint().height();
    if (client_->size() != client) size_asked_at_ = QDateTime::currentMSecsSinceEpoch();
    syncing_ = true;
    resize(client.width(), client.height() + extra);
    syncing_ = false;
  }
  if (pos() != place) {
    place_asked_at_ = QDateTime::currentMSecsSinceEpoch();
    syncing_ = true;
    move(place);
    syncing_ = false;
  }
}

// --- form properties ------------------------------------------------------------------------

void FormWindow::sync_form() {
  if (syncing_) return;
  setWindowTitle(qstr(form_.caption()));
  const std::string& icon = form_.icon();
  if (!icon.empty() && icon != shown_icon_) {
    shown_icon_ = icon;
    const std::string dir = form_.canvas().picture_dir();
    QString path = qstr(dir.empty() ? icon : dir + "/" + icon);
    // An .ico needs an image-format plugin (Qt loads several to find it); the PNG copy of the
    // same icon beside it reads without any.
    if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
      const QString png = path.chopped(4) + QLatin1String(".png");
      if (QFileInfo::exists(png)) path = png;
    }
    const QImage image = read_image_file(path);
    QIcon ic;
    if (!image.isNull()) ic.addPixmap(QPixmap::fromImage(image));
    // A missing or unreadable icon file leaves the window's icon as it was.
    if (!ic.isNull()) setWindowIcon(ic);
  }
  QPalette pal = client_->palette();
  if (pal.color(QPalette::Window) != qcolor(form_.color())) {
    pal.setColor(QPalette::Window, qcolor(form_.color()));
    client_->setPalette(pal);
    // A new form colour repaints the whole form, as on the desktop.
    if (activated_) request_full_paint();
  }
  if (form_.menu() != shown_bar_) rebuild_menu();
  const QSize least(std::max(0, form_.min_width() - Form::kFrameWidth),
                    std::max(0, form_.min_height() - Form::kFrameHeight));
  if (client_->minimumSize() != least) client_->setMinimumSize(least);
  apply_geometry();
}

// --- menus ----------------------------------------------------------------------------------

void FormWindow::collect(MenuItem& item, std::vector<MenuItem*>& out) {
  out.push_back(&item);
  for (auto& i : item.items) collect(*i, out);
}

std::vector<MenuItem*> FormWindow::live_items() {
  std::vector<MenuItem*> out;
  if (MenuBar* bar = form_.menu())
    for (auto& i : bar->items) collect(*i, out);
  return out;
}

void FormWindow::fill_menu(QMenu* menu, MenuItem& parent) {
  for (auto& child : parent.items) {
    MenuItem* item = child.get();
    QAction* a = nullptr;
    if (item->caption == "-") {
      a = menu->addSeparator();
    } else if (!item->items.empty()) {
      QMenu* sub = menu->addMenu(qstr(item->caption));
      fill_menu(sub, *item);
      a = sub->menuAction();
    } else {
      a = menu->addAction(item_text(*item));
      connect(a, &QAction::triggered, this, [this, item] {
        gate().run(this, [this, item] {
          // The bar may have changed since the item was chosen.
          auto live = live_items();
          if (std::find(live.begin(), live.end(), item) != live.end()) item->trigger();
        });
      });
    }
    actions_.emplace_back(item, a);
  }
}

void FormWindow::rebuild_menu() {
  QMenuBar* mb = menuBar();
  for (QMenu* m : mb->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) m->deleteLater();
  for (QAction* a : mb->actions())
    if (!a->menu()) a->deleteLater();
  mb->clear();
  actions_.clear();
  shown_bar_ = form_.menu();
  shown_items_ = live_items();
  if (!shown_bar_) return;
  for (auto& top : shown_bar_->items) {
    MenuItem* item = top.get();
    if (item->items.empty()) {
      QAction* a = mb->addAction(qstr(item->caption));
      connect(a, &QAction::triggered, this, [this, item] {
        gate().run(this, [this, item] {
          auto live = live_items();
          if (std::find(live.begin(), live.end(), item) != live.end()) item->trigger();
        });
      });
      actions_.emplace_back(item, a);
    } else {
      QMenu* m = mb->addMenu(qstr(item->caption));
      fill_menu(m, *item);
      actions_.emplace_back(item, m->menuAction());
    }
  }
  sync_menu();
}

void FormWindow::sync_menu() {
  if (form_.menu() != shown_bar_ || live_items() != shown_items_) {
    rebuild_menu();
    return;
  }
  for (auto& [item, a] : actions_) {
    if (!a->isSeparator()) {
      QString text = a->menu() || a->parent() == menuBar() ? qstr(item->caption) : item_text(*item);
      if (a->menu()) a->menu()->setTitle(text);
      if (a->text() != text) a->setText(text);
      a->setCheckable(item->checked);
      a->setChecked(item->checked);
    }
    a->setEnabled(item->enabled);
    a->setVisible(item->visible);
  }
}

// --- events -------------------------------------------------------------------------------

void FormWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  closing_ = false;
  if (shown_) return;
  shown_ = true;
  // The start-up handler runs once, from the event loop, before the first paint.
  QTimer::singleShot(0, this, [this] {
    apply_geometry(); // now that the menu bar has its real height
    activated_ = true;
    request_full_paint();
    gate().run(this, [this] { form_.activate(); });
  });
}

void FormWindow::closeEvent(QCloseEvent* e) {
  if (closing_) {
    e->accept();
    return;
  }
  if (gate().busy()) {
    e->ignore();
    close_pending_ = true;
    return;
  }
  gate().run(this, [this] { form_.close(); });
  closing_ = true;
  e->accept();
  QMainWindow::closeEvent(e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  // Keys no control took reach the form (Esc closes what lies over the table).
  const int vk =
      e->isAutoRepeat() ? 0 : qtb::virtual_key(e->key(), e->modifiers() & Qt::KeypadModifier);
  if (!vk) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  e->accept();
  gate().run(this, [f = &form_, vk] { f->key_down(vk); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this) return false;
  auto* ke = static_cast<QKeyEvent*>(e);
  MenuBar* bar = form_.menu();
  if (!bar || ke->key() == 0 || ke->key() == Qt::Key_unknown) return false;
  const QKeyCombination key = qtb::press_combination(ke->key(), ke->modifiers());
  MenuItem* hit = nullptr;
  for (auto& i : bar->items)
    if ((hit = find_combination(*i, key))) break;
  if (!hit) return false;
  gate().run(this, [this, sc = hit->shortcut] { form_.shortcut(sc); });
  return true;
}

FormWindow* attach_qt_window(Form& form, QtPlatform* platform) {
  auto* w = new FormWindow(form);
  form.set_form_peer(std::make_unique<QtFormPeer>(w));
  for (Control* c : form.all_controls()) w->add_control(*c);
  w->sync_form();
  if (platform) platform->set_window(w);
  return w;
}

} // namespace plat
