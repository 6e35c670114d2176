#pragma once
// Multicast callback: subscribers add and remove themselves. Safe to add or
// remove (even oneself) while the event is being invoked.
#include <functional>
#include <vector>
#include <algorithm>

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id for Remove. An optional key (usually `this`) removes all of a subscriber's entries at once.
  int Add(Fn fn, const void* key = nullptr) {
    entries_.push_back({++nextId_, key, std::move(fn), true});
    return nextId_;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.alive = false;
    Compact();
  }
  void RemoveAll(const void* key) {
    for (auto& e : entries_)
      if (e.key == key) e.alive = false;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.alive = false;
    Compact();
  }
  size_t Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.alive; }));
  }
  void operator()(Args... args) { Invoke(args...); }
  void Invoke(Args... args) {
    ++depth_;
    // Entries added during the call wait for the next invocation.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (!entries_[i].alive) continue;
      Fn fn = entries_[i].fn;  // a copy: the entry may be removed inside the call
      fn(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    const void* key;
    Fn fn;
    bool alive;
  };
  void Compact() {
    if (depth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.alive; }), entries_.end());
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
