/*
 * Keeps the state of a form, its controls and its menus apart from the window system, which is
 * reached through peer objects. Setters store a value and then call changed(), which has the peer
 * sync; where a handler exists for the change, it runs last and so sees the new state. Input takes
 * the other direction, through methods such as click(), key_up() and mouse_down() that call the
 * handlers. Controls form a tree of raw pointers, while the form's own list holds the controls it
 * owns. Peers may be absent, and state changes work without them.
 */
#include "platform/controls.h"

#include <algorithm>

namespace plat {

// The parent gets a plain pointer, not ownership. Creation order becomes the order in which find()
// searches.
Control::Control(Kind kind, std::string name, Control* parent)
    : kind_(kind), name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

// The links are cut both ways, so neither the parent nor a surviving child keeps a pointer to a
// dead control. Children are orphaned here, not deleted.
Control::~Control() {
  if (peer_) peer_->detach();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Control* c : children_) c->parent_ = nullptr;
}

void Control::set_bounds(int l, int t, int w, int h) {
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  changed();
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

// Covering is decided for the ancestor directly under the form, since only panels at that level
// are compared. Edges that merely touch do not count: a control spanning 0 to 100 and a panel
// starting at 100 fail the test 100 < 100.
bool Control::covered() const {
  const Control* top = this;
  while (top->parent_ && top->parent_->kind_ != Kind::Form) top = top->parent_;
  if (top->covering_ || !top->parent_) return false;
  for (const Control* k : top->parent_->children_) {
    if (k == top || !k->covering_ || !k->visible_) continue;
    if (top->left_ < k->left_ + k->width_ && k->left_ < top->left_ + top->width_ &&
        top->top_ < k->top_ + k->height_ && k->top_ < top->top_ + top->height_)
      return true;
  }
  return false;
}

bool Control::takes_input() const {
  return enabled_ && showing() && !covered();
}

void Control::click() {
  // A hidden widget gets no click from the window.
  if (on_click && enabled_ && !covered()) on_click();
}
void Control::mouse_move(int x, int y) {
  if (on_mouse_move) on_mouse_move(x, y);
}
void Control::mouse_leave() {
  if (on_mouse_leave) on_mouse_leave();
}

Control* Control::find(const std::string& name) {
  if (name_ == name) return this;
  for (Control* c : children_)
    if (Control* f = c->find(name)) return f;
  return nullptr;
}

void Control::set_peer(std::unique_ptr<ControlPeer> p) {
  peer_ = std::move(p);
}

void Control::changed() {
  if (peer_) peer_->sync();
  // What a covering panel lies over shows or hides with it.
  if (covering_ && parent_ && parent_->kind_ == Kind::Form)
    for (Control* k : parent_->children_)
      if (k != this && !k->covering_ && k->peer_) k->peer_->sync();
}

// The early return also ends the recursion when a change handler writes the same text back.
void Edit::set_text(const std::string& s) {
  if (s == caption_) return;
  caption_ = s;
  changed();
  if (on_change) on_change();
}

void Edit::key_up(int key) {
  // A box the player cannot see keeps no hold on the keyboard: a stray Enter would save or
  // restore through a panel long closed.
  if (on_key_up && takes_input()) on_key_up(key);
}

void CheckBox::set_checked(bool v) {
  checked_ = v;
  changed();
}

// Radio buttons with the same parent form one group. Unchecking touches no sibling, so a group can
// end up with none checked.
void RadioButton::set_checked(bool v) {
  checked_ = v;
  if (v && parent_) {
    for (Control* c : parent_->children())
      if (c != this && c->kind() == Kind::RadioButton) {
        auto* r = static_cast<RadioButton*>(c);
        if (r->checked_) {
          r->checked_ = false;
          r->changed();
        }
      }
  }
  changed();
}

// The maximum is raised first because std::clamp needs its bounds in order. With range 0 to 10 and
// position 3, set_min(20) makes the range 20 to 20 and moves the position to 20, which fires
// on_change.
void TrackBar::set_min(int v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  if (position_ < min_) set_position(min_);
  changed();
}

void TrackBar::set_max(int v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  if (position_ > max_) set_position(max_);
  changed();
}

// Clamping comes before the comparison, so asking for 15 while already at a maximum of 10 counts
// as no change and fires nothing.
void TrackBar::set_position(int v) {
  v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  changed();
  if (on_change) on_change();
}

// The flag is up while on_change runs, letting a handler tell a user's move from one made by code.
void TrackBar::user_set_position(int v) {
  by_user_ = true;
  set_position(v);
  by_user_ = false;
}

// --- menus ------------------------------------------------------------------------------

MenuItem* MenuItem::add(std::string n, std::string c, std::string s) {
  items.push_back(std::make_unique<MenuItem>(std::move(n), std::move(c), std::move(s)));
  return items.back().get();
}

MenuItem* MenuItem::find(const std::string& n) {
  if (name == n) return this;
  for (auto& i : items)
    if (MenuItem* f = i->find(n)) return f;
  return nullptr;
}

void MenuItem::trigger() {
  if (enabled && visible && on_click) on_click();
}

MenuItem* MenuBar::add(std::string n, std::string c) {
  items.push_back(std::make_unique<MenuItem>(std::move(n), std::move(c)));
  return items.back().get();
}

MenuItem* MenuBar::find(const std::string& n) {
  for (auto& i : items)
    if (MenuItem* f = i->find(n)) return f;
  return nullptr;
}

namespace {
// A disabled or hidden item shuts off its whole submenu. Items without a shortcut are passed over,
// or an empty key would match them.
MenuItem* find_key(MenuItem& item, const std::string& key) {
  if (!item.enabled || !item.visible) return nullptr;
  if (!item.shortcut.empty() && item.shortcut == key) return &item;
  for (auto& i : item.items)
    if (MenuItem* f = find_key(*i, key)) return f;
  return nullptr;
}
} // namespace

MenuItem* MenuBar::find_shortcut(const std::string& key) {
  for (auto& i : items)
    if (MenuItem* f = find_key(*i, key)) return f;
  return nullptr;
}

// --- form -------------------------------------------------------------------------------

// The back buffer starts empty and grows with the client area (see changed()), so a form
// never holds or fills more picture than its window can show.
Form::Form(std::string name) : Control(Kind::Form, std::move(name), nullptr), canvas_(0, 0) {}

Form::~Form() {
  // Children go first, while the form they point at still exists.
  owned_.clear();
  if (form_peer_) form_peer_.reset();
}

int Form::client_width() const {
  return std::max(0, width_ - kFrameWidth);
}
int Form::client_height() const {
  return std::max(0, height_ - kFrameHeight);
}

std::vector<MenuBar*> Form::menu_bars() const {
  std::vector<MenuBar*> out;
  for (auto& b : bars_) out.push_back(b.get());
  return out;
}

MenuBar* Form::make_menu_bar(const std::string& n) {
  bars_.push_back(std::make_unique<MenuBar>(n));
  return bars_.back().get();
}

void Form::activate() {
  if (on_activate) on_activate();
}
void Form::close() {
  if (on_close) on_close();
}
void Form::mouse_down(int x, int y) {
  if (on_mouse_down) on_mouse_down(x, y);
}
void Form::key_down(int key) {
  if (on_key_down) on_key_down(key);
}
void Form::paint() {
  if (!on_paint) return;
  // The destructor ends repaint mode even if the handler leaves by an exception.
  struct Repainting {
    Canvas& c;
    explicit Repainting(Canvas& canvas) : c(canvas) { c.set_repainting(true); }
    ~Repainting() { c.set_repainting(false); }
  } repainting(canvas_);
  on_paint();
}
// The buffer grows before the handler runs, so drawing done there has the whole new area.
void Form::resize() {
  canvas_.ensure_size(client_width(), client_height());
  if (on_resize) on_resize();
}

// True means an item matched, even one that has no click handler.
bool Form::shortcut(const std::string& key) {
  if (!menu_) return false;
  MenuItem* item = menu_->find_shortcut(key);
  if (!item) return false;
  item->trigger();
  return true;
}

void Form::invalidate() {
  ++invalidate_count_;
  if (form_peer_) form_peer_->invalidate();
}

void Form::set_form_peer(std::unique_ptr<FormPeer> p) {
  form_peer_ = std::move(p);
}

std::vector<Control*> Form::all_controls() const {
  std::vector<Control*> out;
  for (auto& c : owned_) out.push_back(c.get());
  return out;
}

} // namespace plat

namespace plat {
void Form::changed() {
  canvas_.ensure_size(client_width(), client_height());
  if (form_peer_) form_peer_->sync();
}
} // namespace plat
