#pragma once
// A non-owning reference to a scene object, node or component that becomes empty when its
// target is destroyed (or its scene unloaded). Use it for every field that refers to another
// object: `Ref<BikeControl> bike; if (bike) bike->speed;`. Going through an empty reference
// with -> or * throws MissingReference; the engine reports it with the object and hook it
// happened in and carries on with the frame, so a gap in scene data ends the operation in
// progress instead of the game.

#include <cstddef>
#include <memory>
#include <stdexcept>

#include "platform/core/Tracked.h"

namespace dg {

class MissingReference : public std::runtime_error {
 public:
  MissingReference()
      : std::runtime_error("a reference that is not set, or whose target was destroyed, was used") {
  }
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <class U>
  Ref(const Ref<U>& other) : target_(other.target_), lifeline_(other.lifeline_) {}

  Ref& operator=(T* target) {
    reset(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset(nullptr);
    return *this;
  }

  T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  T& checked() const {
    T* t = get();
    if (!t) throw MissingReference();
    return *t;
  }

  void reset(T* target) {
    target_ = target;
    lifeline_ = target ? target->lifeline() : nullptr;
  }

  T* target_ = nullptr;
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace dg
