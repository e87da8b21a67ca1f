// The form's controls as plain C++ objects. Game code sets their properties and wires their
// events; a backend peer (Qt widgets in the program, nothing headless) mirrors every change.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plat {

enum class Kind {
  Form,
  Label,
  Panel,
  Button,
  Edit,
  CheckBox,
  RadioButton,
  TrackBar,
  ProgressBar,
  ListBox,
  RichEdit,
  Shape,
  Image
};

struct Font {
  std::string face = "System";
  int height = -13; // negative: character height in pixels; positive: cell height
  Color color{0, 0, 0};
  bool bold = false, italic = false, underline = false;
  bool operator==(const Font&) const = default;
};

class Control;

// Text boxes and lists start white; every other control starts in the button-face grey.
inline constexpr Color kWindowColor{255, 255, 255};

// What a backend attaches to a control to mirror it.
class ControlPeer {
public:
  virtual ~ControlPeer() = default;
  virtual void sync() = 0;   // a property changed
  virtual void detach() = 0; // the control is going away
};

class Control {
public:
  Control(Kind kind, std::string name, Control* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int v) {
    left_ = v;
    changed();
  }
  void set_top(int v) {
    top_ = v;
    changed();
  }
  void set_width(int v) {
    width_ = v;
    changed();
  }
  void set_height(int v) {
    height_ = v;
    changed();
  }
  void set_bounds(int l, int t, int w, int h);

  bool visible() const { return visible_; }
  void set_visible(bool v) {
    visible_ = v;
    changed();
  }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Visible and every parent visible.
  bool showing() const;
  // A panel that lies over the table (a help page, a question box). While it is visible, the
  // form's other top-level controls that it overlaps neither show nor take clicks; they come
  // back as they were when it goes.
  bool covering() const { return covering_; }
  void set_covering(bool v) {
    covering_ = v;
    changed();
  }
  // Under a visible covering control (itself or through its top-level parent).
  bool covered() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool v) {
    enabled_ = v;
    changed();
  }

  // Caption of labels, buttons, panels, check and radio buttons; the text of an edit.
  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& s) {
    caption_ = s;
    changed();
  }

  const Font& font() const { return font_; }
  void set_font(const Font& f) {
    font_ = f;
    changed();
  }
  Color color() const { return color_; }
  void set_color(Color c) {
    color_ = c;
    changed();
  }
  bool transparent() const { return transparent_; }
  void set_transparent(bool v) {
    transparent_ = v;
    changed();
  }
  bool hand_cursor() const { return hand_cursor_; }
  void set_hand_cursor(bool v) {
    hand_cursor_ = v;
    changed();
  }

  // Enabled, showing and not covered: only such a control takes a key.
  bool takes_input() const;

  // Events. Backends and tests raise them through the calls below.
  std::function<void()> on_click;
  std::function<void(int x, int y)> on_mouse_move;
  std::function<void()> on_mouse_leave;
  void click();
  void mouse_move(int x, int y);
  void mouse_leave();

  // Finds a descendant by name (itself included); nullptr when none.
  Control* find(const std::string& name);

  ControlPeer* peer() const { return peer_.get(); }
  void set_peer(std::unique_ptr<ControlPeer> p);
  // Called by every setter; tells the peer.
  virtual void changed();

protected:
  Kind kind_;
  std::string name_;
  Control* parent_;
  std::vector<Control*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  bool covering_ = false;
  std::string caption_;
  Font font_;
  Color color_{240, 240, 240};
  bool transparent_ = false, hand_cursor_ = false;
  std::unique_ptr<ControlPeer> peer_;
};

class Label : public Control {
public:
  Label(std::string name, Control* parent) : Control(Kind::Label, std::move(name), parent) {
    transparent_ = true;
  }
  bool auto_size = true;
};

class Panel : public Control {
public:
  Panel(std::string name, Control* parent) : Control(Kind::Panel, std::move(name), parent) {}
};

class Button : public Control {
public:
  Button(std::string name, Control* parent) : Control(Kind::Button, std::move(name), parent) {}
};

// Key codes passed to on_key_up: the virtual-key numbers the desktop uses (13 Enter, 27 Esc,
// 48..57 digits, 65..90 letters, 112..123 F1..F12).
class Edit : public Control {
public:
  Edit(std::string name, Control* parent) : Control(Kind::Edit, std::move(name), parent) {
    color_ = kWindowColor;
  }
  const std::string& text() const { return caption_; }
  // Runs on_change when the text differs, as typing does.
  void set_text(const std::string& s);
  std::function<void()> on_change;
  std::function<void(int key)> on_key_up;
  void key_up(int key);
  int max_length = 0; // 0: no limit
  // Puts the keyboard in the box with its text selected, so typing replaces it.
  void focus_and_select() {
    ++focus_requests_;
    changed();
  }
  int focus_requests() const { return focus_requests_; }

private:
  int focus_requests_ = 0;
};

class CheckBox : public Control {
public:
  CheckBox(std::string name, Control* parent) : Control(Kind::CheckBox, std::move(name), parent) {}
  bool checked() const { return checked_; }
  void set_checked(bool v);

protected:
  CheckBox(Kind k, std::string name, Control* parent) : Control(k, std::move(name), parent) {}
  bool checked_ = false;
};

// Checking a radio button unchecks the radio buttons that share its parent.
class RadioButton : public CheckBox {
public:
  RadioButton(std::string name, Control* parent)
      : CheckBox(Kind::RadioButton, std::move(name), parent) {}
  void set_checked(bool v);
};

class TrackBar : public Control {
public:
  TrackBar(std::string name, Control* parent) : Control(Kind::TrackBar, std::move(name), parent) {}
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  void set_min(int v);
  void set_max(int v);
  // Clamped to min..max; runs on_change synchronously when the position changes.
  void set_position(int v);
  // The same for a move made by the player on the window's slider: on_change can tell it
  // from a position the program sets.
  void user_set_position(int v);
  bool changed_by_user() const { return by_user_; }
  std::function<void()> on_change;
  int frequency = 1;

private:
  int min_ = 0, max_ = 10, position_ = 0;
  bool by_user_ = false;
};

class ProgressBar : public Control {
public:
  ProgressBar(std::string name, Control* parent)
      : Control(Kind::ProgressBar, std::move(name), parent) {}
  int min = 0, max = 100;
  int position() const { return position_; }
  void set_position(int v) {
    position_ = v;
    changed();
  }

private:
  int position_ = 0;
};

class ListBox : public Control {
public:
  ListBox(std::string name, Control* parent) : Control(Kind::ListBox, std::move(name), parent) {
    color_ = kWindowColor;
  }
  std::vector<std::string> items;
  int item_index = -1;
  void items_changed() { changed(); }
};

class RichEdit : public Control {
public:
  RichEdit(std::string name, Control* parent) : Control(Kind::RichEdit, std::move(name), parent) {
    color_ = kWindowColor;
  }
  std::vector<std::string> lines;
  void lines_changed() { changed(); }
};

enum class ShapeKind { Rectangle, RoundRect, Ellipse };

class Shape : public Control {
public:
  Shape(std::string name, Control* parent) : Control(Kind::Shape, std::move(name), parent) {}
  ShapeKind shape = ShapeKind::Rectangle;
  Color brush{255, 255, 255};
  Color pen{0, 0, 0};
  bool brush_clear = false;
};

class Image : public Control {
public:
  Image(std::string name, Control* parent) : Control(Kind::Image, std::move(name), parent) {}
  // A picture file in the working folder (the canvas's picture folder).
  std::string picture;
  bool stretch = false;
};

// --- menus ------------------------------------------------------------------------------

class MenuItem {
public:
  MenuItem(std::string name, std::string caption, std::string shortcut = {})
      : name(std::move(name)), caption(std::move(caption)), shortcut(std::move(shortcut)) {}
  std::string name;
  std::string caption;
  std::string shortcut; // "F4", "Ctrl+F10", "Ctrl+S", "Ins", or empty
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  std::function<void()> on_click;
  std::vector<std::unique_ptr<MenuItem>> items;

  MenuItem* add(std::string name, std::string caption, std::string shortcut = {});
  MenuItem* find(const std::string& name);
  // Runs on_click when the item and its parents are enabled; a menu bar's peer calls this.
  void trigger();
};

class MenuBar {
public:
  explicit MenuBar(std::string name) : name(std::move(name)) {}
  std::string name;
  std::vector<std::unique_ptr<MenuItem>> items;
  MenuItem* add(std::string name, std::string caption);
  MenuItem* find(const std::string& name);
  // The enabled, visible item with this shortcut, searched through the submenus.
  MenuItem* find_shortcut(const std::string& shortcut);
};

// --- the form ---------------------------------------------------------------------------

class FormPeer {
public:
  virtual ~FormPeer() = default;
  virtual void sync() = 0; // caption, size, place, icon, colour, menu changed
  virtual void control_added(Control& c) = 0;
  virtual void invalidate() = 0; // a repaint is wanted: raise on_paint from the event loop
};

class Form : public Control {
public:
  explicit Form(std::string name);
  ~Form() override;

  // Outer bounds are left/top/width/height; the client area is what the canvas shows.
  int client_width() const;
  int client_height() const;
  // A classic desktop frame: 4-pixel borders, a 19-pixel caption and a 19-pixel menu line.
  // The tables draw down to y 539 in an 800 x 585 window, which this leaves on view.
  static constexpr int kFrameWidth = 8;   // outer width - client width
  static constexpr int kFrameHeight = 46; // outer height - client height (caption + menu)

  Canvas& canvas() { return canvas_; }

  // The smallest outer size the player can drag the window to (0: no limit).
  int min_width() const { return min_width_; }
  int min_height() const { return min_height_; }
  void set_min_size(int w, int h) {
    min_width_ = w;
    min_height_ = h;
    changed();
  }

  const std::string& icon() const { return icon_; }
  void set_icon(const std::string& file) {
    icon_ = file;
    changed();
  }

  MenuBar* menu() const { return menu_; }
  // Only this bar's shortcuts are live.
  void set_menu(MenuBar* bar) {
    menu_ = bar;
    changed();
  }

  // Controls are owned by the form; the returned pointer lives as long as the form.
  template <class T> T* make(const std::string& name, Control* parent = nullptr) {
    auto c = std::make_unique<T>(name, parent ? parent : this);
    T* raw = c.get();
    owned_.push_back(std::move(c));
    if (form_peer_) form_peer_->control_added(*raw);
    return raw;
  }
  std::vector<MenuBar*> menu_bars() const;
  MenuBar* make_menu_bar(const std::string& name);

  // Events, raised by the backend (or by tests).
  std::function<void()> on_activate;
  std::function<void()> on_close;
  std::function<void(int x, int y)> on_mouse_down;
  std::function<void()> on_paint;
  std::function<void()> on_resize;
  // A key pressed that no control kept for itself and no menu shortcut took (virtual-key code,
  // as on_key_up): Esc, say, or Enter once a name box has passed it on.
  std::function<void(int key)> on_key_down;
  void activate();
  void close();
  void mouse_down(int x, int y);
  void key_down(int key);
  void paint();
  void resize();
  // Presses a key of the live menu bar; true when an item took it.
  bool shortcut(const std::string& key);

  // Asks for a repaint from the event loop (headless: counted, run by paint()).
  void invalidate();
  int invalidate_count() const { return invalidate_count_; }

  FormPeer* form_peer() const { return form_peer_.get(); }
  void set_form_peer(std::unique_ptr<FormPeer> p);
  std::vector<Control*> all_controls() const;
  void changed() override;

private:
  Canvas canvas_;
  std::string icon_;
  MenuBar* menu_ = nullptr;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<std::unique_ptr<MenuBar>> bars_;
  std::unique_ptr<FormPeer> form_peer_;
  int invalidate_count_ = 0;
  int min_width_ = 0, min_height_ = 0;
};

} // namespace plat
