// Game code is synchronous: one handler runs at a time, to its end. Everything the desktop
// hands to game code (clicks, keys, menu commands, control events, repaints, resizes, close)
// goes through this gate. While a handler runs - it may sit in a pause, a synchronous sound or
// a modal box, whose nested event loops keep the table on screen - whatever arrives is queued
// and runs after that handler has returned, in arrival order.
#pragma once
#include <deque>
#include <functional>
#include <vector>

namespace plat::qtb {

class HandlerGate {
public:
  static HandlerGate& instance();

  // A handler is running (the caller is inside game code or one of its nested loops).
  bool busy() const { return depth_ > 0; }

  // Runs `fn` now, or queues it while a handler runs. `owner` tags the entry so that a
  // window going away can drop what it queued.
  void run(const void* owner, std::function<void()> fn);
  // Drops the queued entries and the listener of `owner`.
  void forget(const void* owner);

  // Called each time the outermost handler (and everything queued behind it) has returned:
  // windows show the canvas, apply deferred resizes and closes, refresh their menus.
  void set_listener(const void* owner, std::function<void()> fn);

  // Marks code that runs as a handler without going through run() (nested loops test it).
  class Scope {
  public:
    Scope() { ++instance().depth_; }
    // The outermost scope's end lets what was queued meanwhile run.
    ~Scope() {
      if (--instance().depth_ == 0) instance().settle();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

private:
  void settle();

  struct Entry {
    const void* owner;
    std::function<void()> fn;
  };
  int depth_ = 0;
  bool settling_ = false;
  std::deque<Entry> queue_;
  std::vector<Entry> listeners_;
};

} // namespace plat::qtb
