/*
 * Gives each control a Qt widget and keeps the two in step. attach_control_peer() builds the
 * widget, hands the control a WidgetPeer and syncs once; later property changes reach sync(),
 * which copies the control's state to the widget. Player input runs the other way: widget events
 * and signals go through fire() to the control's own methods. sync() blocks the widget's signals,
 * so a change made by the program does not come back as player input. Queued handlers hold plain
 * pointers to the control, which must still exist when they run.
 */
#include "platform/qt/control_peers.h"

#include <QCheckBox>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/canvas_impl.h"
#include "platform/qt/form_window.h"
#include "platform/qt/gate.h"
#include "platform/qt/keys.h"

namespace plat {

namespace {

QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}
QString qstr(const std::string& s) {
  // Control strings are taken as UTF-8.
  return QString::fromUtf8(s.c_str());
}

// Runs a control event as a handler (queued while another handler runs).
void fire(FormWindow& win, std::function<void()> fn) {
  qtb::HandlerGate::instance().run(&win, std::move(fn));
}

// Graphic controls (labels, images, shapes) take clicks only while enabled; otherwise the
// click falls through to what lies below, as on the desktop.
void pass_clicks_when_disabled(QWidget* w, bool enabled) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

// A widget that goes out of sight gives up the keyboard. Qt passes the focus on to the next
// widget that can take it, and when none can (a card table shows no other control) the hidden
// one keeps it: every key would still reach the name box of a closed panel.
void release_keyboard(QWidget* w) {
  QWidget* top = w->window();
  QWidget* f = top ? top->focusWidget() : nullptr;
  // The focus may sit on a child of the widget just hidden, such as an edit in a panel, hence the
  // ancestor test. A focus widget that is still visible keeps the keyboard.
  if (f && (f == w || w->isAncestorOf(f)) && !f->isVisible()) f->clearFocus();
}

// --- widgets ----------------------------------------------------------------------------

// A widget that turns a left-button release over itself into the control's click, and
// keeps presses from reaching the table below.
template <class W> class ClickWidget : public W {
public:
  ClickWidget(Control& c, FormWindow& win, QWidget* parent) : W(parent), c_(c), win_(win) {}

protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    // Qt sends the release to the widget that got the press, even when the pointer has left it.
    // The rectangle test lets the player drag off to cancel: on a 100 x 20 label, a release at
    // (120, 5) raises no click.
    if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
      fire(win_, [c = &c_] { c->click(); });
  }

  Control& c_;
  FormWindow& win_;
};

class LabelWidget : public ClickWidget<QLabel> {
public:
  LabelWidget(Control& c, FormWindow& win, QWidget* parent) : ClickWidget(c, win, parent) {
    // Without tracking, Qt reports moves only while a button is held, and hovering would never
    // reach on_mouse_move.
    setMouseTracking(true);
    // Keeps Qt from reading a caption that looks like markup as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    // The point is copied because the event is gone by the time a queued handler runs.
    fire(win_, [c = &c_, p] { c->mouse_move(p.x(), p.y()); });
  }
  void leaveEvent(QEvent*) override {
    fire(win_, [c = &c_] { c->mouse_leave(); });
  }
};

class PanelWidget : public ClickWidget<QFrame> {
public:
  PanelWidget(Control& c, FormWindow& win, QWidget* parent) : ClickWidget(c, win, parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
  }

protected:
  void paintEvent(QPaintEvent* e) override {
    // The frame is painted first so that the caption lies on top of it. The caption is read from
    // the control at each paint, which is why sync() only has to call update() for a panel.
    QFrame::paintEvent(e);
    if (c_.caption().empty()) return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, qstr(c_.caption()));
  }
};

class EditWidget : public QLineEdit {
public:
  EditWidget(Edit& c, FormWindow& win, QWidget* parent) : QLineEdit(parent), c_(c), win_(win) {
    // textEdited comes only from the player's editing, not from setText(), so text set by the
    // program does not return through here.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& s) {
      fire(win_, [c = &c_, t = s.toStdString()] { c->set_text(t); });
    });
  }

protected:
  // A key-up handler may open a modal box; the key that closes that box is pressed there and
  // released here. Only a release whose press this box received counts, or Enter on the box
  // would act on the name box again and reopen the box, endlessly.
  void keyPressEvent(QKeyEvent* e) override {
    if (!e->isAutoRepeat()) pressed_.insert(e->key());
    QLineEdit::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    QLineEdit::keyReleaseEvent(e);
    // remove() is false for a key that was not pressed here, and it also forgets the key, so one
    // press gives at most one key_up().
    if (e->isAutoRepeat() || !pressed_.remove(e->key())) return;
    int vk = qtb::virtual_key(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (vk) fire(win_, [c = &c_, vk] { c->key_up(vk); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    // A key held while the focus leaves is released elsewhere. Left in the set, it would make a
    // later stray release of the same key count as ours.
    pressed_.clear();
    QLineEdit::focusOutEvent(e);
  }

private:
  Edit& c_;
  FormWindow& win_;
  QSet<int> pressed_;
};

class ShapeWidget : public QWidget {
public:
  ShapeWidget(Shape& c, QWidget* parent) : QWidget(parent), c_(c) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, c_.shape != ShapeKind::Rectangle);
    p.setPen(QPen(qcolor(c_.pen), 1));
    if (c_.brush_clear)
      p.setBrush(Qt::NoBrush);
    else
      p.setBrush(qcolor(c_.brush));
    // A one-pixel pen is centred on its path, so half a pixel is taken off each side to keep the
    // whole outline inside the widget. A 40 x 20 shape is drawn from 0.5 to 39.5 across and 0.5 to
    // 19.5 down.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (c_.shape) {
    case ShapeKind::Rectangle:
      p.drawRect(r);
      break;
    case ShapeKind::RoundRect: {
      // A quarter of the shorter side: the 39 x 19 outline of a 40 x 20 shape gets a radius of
      // 4.75.
      qreal radius = std::min(r.width(), r.height()) / 4;
      p.drawRoundedRect(r, radius, radius);
      break;
    }
    case ShapeKind::Ellipse:
      p.drawEllipse(r);
      break;
    }
  }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
  Shape& c_;
};

class ImageWidget : public ClickWidget<QLabel> {
public:
  ImageWidget(Control& c, FormWindow& win, QWidget* parent) : ClickWidget(c, win, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  std::string loaded; // the picture shown, as "dir/file"
  QSize loaded_for;   // the control's size it was chosen for
};

// A file that holds one picture in several sizes (an icon) shows the largest that fits the
// control; any other file shows as it is.
QPixmap picture_for(const QString& path, QSize box) {
  QImageReader reader(path);
  QImage best;
  // Files with a single picture skip the loop and load below. For a 40 x 40 control and an icon
  // with sizes 16, 32 and 48, the 48 is passed over and the 32 wins. Of equal widths the first is
  // kept.
  for (int i = 0; reader.imageCount() > 1 && i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage img = reader.read();
    if (img.isNull() || img.width() > box.width() || img.height() > box.height()) continue;
    if (best.isNull() || img.width() > best.width()) best = img;
  }
  // Also reached when no size fits the control: the file then loads in Qt's default way.
  return best.isNull() ? QPixmap(path) : QPixmap::fromImage(best);
}

// Stops a click on a control from falling through to the table below.
template <class W> class Solid : public W {
public:
  using W::W;

protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The base class goes first because it may ignore the event, which would send it on to the
    // parent; accept() must have the last word.
    W::mousePressEvent(e);
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    W::mouseReleaseEvent(e);
    e->accept();
  }
};

// --- the peer -----------------------------------------------------------------------------

class WidgetPeer : public ControlPeer {
public:
  WidgetPeer(Control& c, FormWindow& win, QWidget* w) : c_(c), win_(win), w_(w) {}
  ~WidgetPeer() override { detach(); }

  QWidget* widget() const { return w_.data(); }

  void sync() override {
    QWidget* w = w_.data();
    if (!w) return;
    // Without this, setValue() on a slider or setCurrentRow() on a list would emit the signals
    // that make_widget() connects, and the program's change would be handled as the player's.
    QSignalBlocker block(w);
    // Both values are read before the geometry and visibility change, since the repaint at the end
    // needs the place the control is leaving. shown_once_ keeps the first sync from asking for
    // one.
    const bool was_shown = w->isVisibleTo(w->parentWidget()) && shown_once_;
    const QRect old_rect = w->geometry();

    w->setFont(to_qfont(c_.font()));
    QPalette pal = w->palette();
    const QColor fg = qcolor(c_.font().color);
    const QColor bg = qcolor(c_.color());
    pal.setColor(QPalette::WindowText, fg);
    pal.setColor(QPalette::Text, fg);
    pal.setColor(QPalette::ButtonText, fg);
    w->setEnabled(c_.enabled());
    w->setCursor(c_.hand_cursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);

    switch (c_.kind()) {
    case Kind::Label: {
      auto* l = static_cast<QLabel*>(w);
      l->setText(qstr(c_.caption()));
      pal.setColor(QPalette::Window, bg);
      w->setAutoFillBackground(!c_.transparent());
      pass_clicks_when_disabled(w, c_.enabled());
      break;
    }
    case Kind::Panel:
      pal.setColor(QPalette::Window, bg);
      w->update();
      break;
    case Kind::Button:
      static_cast<QPushButton*>(w)->setText(qstr(c_.caption()));
      break;
    case Kind::Edit: {
      auto& e = static_cast<Edit&>(c_);
      auto* le = static_cast<QLineEdit*>(w);
      // 32767 is the line edit's own default limit. The limit is set before the text because the
      // widget cuts text to it.
      le->setMaxLength(e.max_length > 0 ? e.max_length : 32767);
      // setText() moves the cursor to the end and drops the selection, so it is skipped when the
      // text already matches, as it does after ordinary typing.
      if (le->text() != qstr(e.text())) le->setText(qstr(e.text()));
      pal.setColor(QPalette::Base, bg);
      break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton: {
      auto& cb = static_cast<CheckBox&>(c_);
      auto* b = static_cast<QAbstractButton*>(w);
      b->setText(qstr(cb.caption()));
      b->setChecked(cb.checked());
      pal.setColor(QPalette::Window, bg);
      w->setAutoFillBackground(!c_.transparent());
      break;
    }
    case Kind::TrackBar: {
      auto& t = static_cast<TrackBar&>(c_);
      auto* s = static_cast<QSlider*>(w);
      // The range goes first: the slider clamps a value to the range it has at that moment.
      s->setRange(t.min(), t.max());
      s->setValue(t.position());
      s->setTickInterval(std::max(1, t.frequency));
      // Tick marks are drawn only on bars at least 30 pixels high.
      s->setTickPosition(c_.height() >= 30 ? QSlider::TicksBelow : QSlider::NoTicks);
      break;
    }
    case Kind::ProgressBar: {
      auto& p = static_cast<ProgressBar&>(c_);
      auto* b = static_cast<QProgressBar*>(w);
      b->setRange(p.min, std::max(p.min, p.max));
      // std::clamp needs its upper bound not below the lower, so a max under min is raised to min.
      // With 0..100, a position of 130 shows as 100.
      b->setValue(std::clamp(p.position(), p.min, std::max(p.min, p.max)));
      break;
    }
    case Kind::ListBox: {
      auto& lb = static_cast<ListBox&>(c_);
      auto* lw = static_cast<QListWidget*>(w);
      QStringList want;
      for (const std::string& s : lb.items) want << qstr(s);
      QStringList have;
      for (int i = 0; i < lw->count(); ++i) have << lw->item(i)->text();
      // Refilling loses the scroll position and the current row, so it happens only when the items
      // differ.
      if (want != have) {
        lw->clear();
        lw->addItems(want);
      }
      // An index outside the list selects nothing: with three items, an item_index of 5 becomes
      // -1.
      int row = lb.item_index >= 0 && lb.item_index < lw->count() ? lb.item_index : -1;
      if (lw->currentRow() != row) lw->setCurrentRow(row);
      pal.setColor(QPalette::Base, bg);
      break;
    }
    case Kind::RichEdit: {
      auto& re = static_cast<RichEdit&>(c_);
      auto* te = static_cast<QPlainTextEdit*>(w);
      QStringList lines;
      for (const std::string& s : re.lines) lines << qstr(s);
      QString text = lines.join('\n');
      // setPlainText() scrolls back to the top, so unchanged text is left alone.
      if (te->toPlainText() != text) te->setPlainText(text);
      pal.setColor(QPalette::Base, bg);
      break;
    }
    case Kind::Shape:
      pass_clicks_when_disabled(w, c_.enabled());
      w->update();
      break;
    case Kind::Image: {
      auto& im = static_cast<Image&>(c_);
      auto* iw = static_cast<ImageWidget*>(w);
      std::string dir = win_.form().canvas().picture_dir();
      std::string path =
          im.picture.empty() ? std::string() : (dir.empty() ? im.picture : dir + "/" + im.picture);
      const QSize box(c_.width(), c_.height());
      // sync() runs for every property change; the picture file is read again only when its path
      // or the control's size differs. The size counts because picture_for() chooses by it.
      if (path != iw->loaded || box != iw->loaded_for) {
        iw->loaded = path;
        iw->loaded_for = box;
        iw->setPixmap(path.empty() ? QPixmap() : picture_for(qstr(path), box));
      }
      iw->setScaledContents(im.stretch);
      pass_clicks_when_disabled(w, c_.enabled());
      break;
    }
    case Kind::Form:
      break;
    }
    w->setPalette(pal);

    QRect r(c_.left(), c_.top(), c_.width(), c_.height());
    // The size hint depends on the font and text set above, so it is asked for only now. An empty
    // caption still gets at least 1 x 1. The measured size stays in the widget; the control's
    // width and height are not updated.
    if (c_.kind() == Kind::Label && static_cast<Label&>(c_).auto_size)
      r.setSize(w->sizeHint().expandedTo(QSize(1, 1)));
    w->setGeometry(r);
    // Being covered hides only the widget. The control's own visible flag is untouched, so a later
    // sync can bring the widget back.
    w->setVisible(c_.visible() && !c_.covered());
    shown_once_ = true;
    if (!w->isVisible()) release_keyboard(w);

    if (c_.kind() == Kind::Edit) {
      const int asked = static_cast<Edit&>(c_).focus_requests();
      // The control counts its requests and the peer remembers the last count it served, so each
      // request takes the focus once and other property changes do not steal it. Starting from 0,
      // a request made before the peer existed is served by the first sync.
      if (asked != focus_seen_) {
        focus_seen_ = asked;
        w->setFocus(Qt::OtherFocusReason);
        static_cast<QLineEdit*>(w)->selectAll();
      }
    }

    // A control that leaves the table uncovers it: the form repaints that part.
    if (was_shown && !c_.visible() && c_.parent() && c_.parent()->kind() == Kind::Form)
      win_.request_paint(QRegion(old_rect));
  }

  void detach() override {
    if (w_) {
      QWidget* w = w_.data();
      // Cleared before the delete, so a sync() or widget() call made while the widget is being
      // destroyed finds null. A second detach(), from the destructor, then does nothing.
      w_.clear();
      delete w;
    }
  }

private:
  Control& c_;
  FormWindow& win_;
  // Deleting a parent widget deletes its children too. The QPointer turns null when that happens,
  // so a child's peer does not delete its widget twice.
  QPointer<QWidget> w_;
  bool shown_once_ = false;
  int focus_seen_ = 0;
};

QWidget* make_widget(Control& c, FormWindow& win, QWidget* parent) {
  switch (c.kind()) {
  case Kind::Label:
    return new LabelWidget(c, win, parent);
  case Kind::Panel:
    return new PanelWidget(c, win, parent);
  case Kind::Button: {
    auto* b = new Solid<QPushButton>(parent);
    QObject::connect(b, &QPushButton::clicked, b,
                     [&c, &win] { fire(win, [p = &c] { p->click(); }); });
    return b;
  }
  case Kind::Edit:
    return new EditWidget(static_cast<Edit&>(c), win, parent);
  case Kind::CheckBox: {
    auto* b = new Solid<QCheckBox>(parent);
    auto* cb = static_cast<CheckBox*>(&c);
    QObject::connect(b, &QCheckBox::clicked, b, [cb, &win](bool on) {
      fire(win, [cb, on] {
        // The state is stored before click() so that an on_click handler reads the new value.
        cb->set_checked(on);
        cb->click();
      });
    });
    return b;
  }
  case Kind::RadioButton: {
    auto* b = new Solid<QRadioButton>(parent);
    // With auto-exclusion on, Qt refuses to uncheck the group's checked button, and sync() could
    // not clear it.
    b->setAutoExclusive(false); // the control objects keep the group
    auto* rb = static_cast<RadioButton*>(&c);
    QObject::connect(b, &QRadioButton::clicked, b, [rb, &win] {
      fire(win, [rb] {
        // Without auto-exclusion, a click on a checked radio button turns the widget off. The
        // control is therefore told true, whatever state the widget has.
        rb->set_checked(true);
        rb->click();
      });
    });
    return b;
  }
  case Kind::TrackBar: {
    auto* s = new Solid<QSlider>(Qt::Horizontal, parent);
    auto* tb = static_cast<TrackBar*>(&c);
    // sync() blocks this signal while it sets the value, so what arrives here is the player's move
    // and goes to user_set_position().
    QObject::connect(s, &QSlider::valueChanged, s,
                     [tb, &win](int v) { fire(win, [tb, v] { tb->user_set_position(v); }); });
    return s;
  }
  case Kind::ProgressBar: {
    auto* b = new Solid<QProgressBar>(parent);
    b->setTextVisible(false);
    return b;
  }
  case Kind::ListBox: {
    auto* lw = new Solid<QListWidget>(parent);
    auto* lb = static_cast<ListBox*>(&c);
    // The index is written straight to the field, without items_changed(), because the list
    // already shows that row.
    QObject::connect(lw, &QListWidget::currentRowChanged, lw,
                     [lb, &win](int row) { fire(win, [lb, row] { lb->item_index = row; }); });
    QObject::connect(lw, &QListWidget::itemClicked, lw,
                     [lb, &win] { fire(win, [lb] { lb->click(); }); });
    return lw;
  }
  case Kind::RichEdit: {
    auto* te = new Solid<QPlainTextEdit>(parent);
    // Player edits would have no way back to the control's lines; reading and scrolling still
    // work.
    te->setReadOnly(true);
    return te;
  }
  case Kind::Shape:
    return new ShapeWidget(static_cast<Shape&>(c), parent);
  case Kind::Image:
    return new ImageWidget(c, win, parent);
  case Kind::Form:
    break;
  }
  return nullptr;
}

} // namespace

QFont to_qfont(const Font& f) {
  QFont q(font_family_for(f.face));
  // A negative height is used as it is: -13 gives 13 pixels. A positive cell height counts four
  // fifths for the characters: 20 gives 16. Zero falls back to 13, and a height of 1, which would
  // round down to 0, becomes 1 because a pixel size must be positive.
  int px = f.height < 0 ? -f.height : (f.height > 0 ? std::max(1, f.height * 4 / 5) : 13);
  q.setPixelSize(std::max(1, px));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

void attach_control_peer(Control& c, FormWindow& window, QWidget* parent) {
  // A control that already has a peer is left as it is, so attaching twice does no harm. The form
  // gets no widget here.
  if (c.peer() || c.kind() == Kind::Form) return;
  QWidget* w = make_widget(c, window, parent);
  if (!w) return;
  w->setObjectName(qstr(c.name()));
  c.set_peer(std::make_unique<WidgetPeer>(c, window, w));
  // Properties set before the peer existed reach the widget through this first sync.
  c.peer()->sync();
}

QWidget* control_widget(const Control& c) {
  // Gives null for a control without a peer, for a peer of another type, and once the widget is
  // gone.
  auto* p = dynamic_cast<WidgetPeer*>(c.peer());
  return p ? p->widget() : nullptr;
}

} // namespace plat
