#pragma once
// A multicast event: handlers are added and removed, and invoking it calls each in the order
// added. A handler added for an object (add(this, &T::method)) is removed with the same pair
// and is skipped once that object is destroyed, so a static event can never call into an
// unloaded scene. Handlers added or removed while the event runs take effect afterwards.
// A handler may destroy the event itself (a button whose click unloads the scene holding
// it): the handlers already due are still called, and the event is not touched again.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Tracked.h"

namespace dg {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy has the handlers, not the running invocations.
  Event(const Event& other) : entries_(other.entries_), nextId_(other.nextId_) {}
  Event& operator=(const Event& other) {
    entries_ = other.entries_;
    nextId_ = other.nextId_;
    return *this;
  }
  ~Event() {
    if (destroyed_) *destroyed_ = true;
  }

  // Returns an id for remove(id).
  uint64_t add(Handler handler) {
    entries_.push_back({nextId_, nullptr, {}, {}, std::move(handler)});
    return nextId_++;
  }

  template <class T>
  uint64_t add(T* owner, void (T::*method)(Args...)) {
    Entry e{nextId_, owner, methodKey(method), lifelineOf(owner),
            [owner, method](Args... args) { (owner->*method)(args...); }};
    entries_.push_back(std::move(e));
    return nextId_++;
  }

  void remove(uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  // Removes the most recently added matching handler, as delegate removal does.
  template <class T>
  void remove(T* owner, void (T::*method)(Args...)) {
    const MethodKey key = methodKey(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->owner == owner && it->method == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  void invoke(Args... args) {
    const std::vector<Entry> snapshot = entries_;
    bool destroyed = false;
    bool* const outer = std::exchange(destroyed_, &destroyed);
    for (const Entry& e : snapshot) {
      if (e.life && !e.life->alive) continue;
      e.handler(args...);
    }
    if (destroyed) {
      if (outer) *outer = true;  // an invocation further out must not touch it either
      return;
    }
    destroyed_ = outer;
    std::erase_if(entries_, [](const Entry& e) { return e.life && !e.life->alive; });
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

 private:
  struct MethodKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const {
      return std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
  };

  struct Entry {
    uint64_t id;
    const void* owner;
    MethodKey method;
    std::shared_ptr<Lifeline> life;
    Handler handler;
  };

  template <class M>
  static MethodKey methodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  template <class T>
  static std::shared_ptr<Lifeline> lifelineOf(T* owner) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
      return owner->lifeline();
    } else {
      return nullptr;
    }
  }

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  bool* destroyed_ = nullptr;  // the innermost running invocation's flag
};

}  // namespace dg
