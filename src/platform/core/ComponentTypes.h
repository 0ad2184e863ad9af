#pragma once
// Type tests for component look-ups (getComponent<T> and its relatives), cheaper than a
// dynamic_cast per component asked.
//
// Contract:
// - Every component class gets a small number the first time one of its components is
//   attached to an object (classOf).
// - as<T>(component) gives the component as a T when its class is, or derives from, T, and
//   null otherwise: the same answer as dynamic_cast<T*>. The first question for a pair of
//   class and T runs the dynamic_cast and remembers its answer (and the pointer adjustment it
//   made); later ones read it from a table indexed by the class number. Each thread keeps
//   its own tables. Classes numbered past the tables' size are always cast.

#include "platform/core/Component.h"

namespace dg {

class ComponentTypes {
 public:
  // The number of the component's most derived class.
  static int classOf(const Component& component);

  template <class T>
  static T* as(Component* component);

 private:
  static constexpr int kRemembered = 256;  // far more component classes than the game has

  struct Answer {
    int offset = 0;
    signed char known = 0;  // 0 not asked yet, 1 it is a T, -1 it is not
  };
  template <class T>
  static void remember(Answer& answer, Component* component) {
    T* cast = dynamic_cast<T*>(component);
    answer.known = cast ? 1 : -1;
    if (cast) {
      answer.offset = static_cast<int>(reinterpret_cast<const char*>(cast) -
                                       reinterpret_cast<const char*>(component));
    }
  }
};

template <class T>
T* ComponentTypes::as(Component* component) {
  const int id = component->classId_;
  if (id < 0 || id >= kRemembered) return dynamic_cast<T*>(component);
  thread_local Answer answers[kRemembered];
  Answer& answer = answers[id];
  if (answer.known == 0) remember<T>(answer, component);
  if (answer.known < 0) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset);
}

}  // namespace dg
