/*
 * Runs a handler at once when none is active and queues it otherwise. When the depth returns to
 * zero, settle() drains the queue in order, then calls the listeners, and repeats both if a
 * listener's work left something queued.
 */
#include "platform/qt/gate.h"

#include <algorithm>

namespace plat::qtb {

HandlerGate& HandlerGate::instance() {
  static HandlerGate gate;
  return gate;
}

void HandlerGate::run(const void* owner, std::function<void()> fn) {
  if (depth_ > 0) {
    queue_.push_back({owner, std::move(fn)});
    return;
  }
  Scope scope;
  fn();
}

void HandlerGate::forget(const void* owner) {
  std::erase_if(queue_, [owner](const Entry& e) { return e.owner == owner; });
  std::erase_if(listeners_, [owner](const Entry& e) { return e.owner == owner; });
}

void HandlerGate::set_listener(const void* owner, std::function<void()> fn) {
  std::erase_if(listeners_, [owner](const Entry& e) { return e.owner == owner; });
  listeners_.push_back({owner, std::move(fn)});
}

void HandlerGate::settle() {
  // A Scope that ends inside the loop below lands here again; settling_ turns that call away, so
  // the loop is not re-entered.
  if (settling_ || depth_ > 0) return;
  settling_ = true;
  for (;;) {
    while (!queue_.empty()) {
      Entry e = std::move(queue_.front());
      queue_.pop_front();
      Scope scope;
      e.fn();
    }
    // A listener may run handlers of its own (a deferred resize); they run at once.
    std::vector<const void*> owners;
    for (const Entry& l : listeners_) owners.push_back(l.owner);
    for (const void* o : owners) {
      auto it = std::find_if(listeners_.begin(), listeners_.end(),
                             [o](const Entry& e) { return e.owner == o; });
      if (it == listeners_.end()) continue;
      // The copy keeps the function alive if the listener replaces or forgets its own entry while
      // it runs.
      auto fn = it->fn;
      fn();
    }
    if (queue_.empty()) break;
  }
  settling_ = false;
}

} // namespace plat::qtb
