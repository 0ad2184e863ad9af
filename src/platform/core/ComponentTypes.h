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
//   its own tables.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"

namespace dg {

class ComponentTypes {
 public:
  // The number of the component's most derived class.
  static int classOf(const Component& component);

  template <class T>
  static T* as(Component* component);

 private:
  struct Answer {
    signed char known = 0;  // 0 not asked yet, 1 it is a T, -1 it is not
    std::ptrdiff_t offset = 0;
  };
  template <class T>
  static T* adjusted(Component* component, const Answer& answer) {
    if (answer.known < 0) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset);
  }
};

template <class T>
T* ComponentTypes::as(Component* component) {
  const int id = component->classId_;
  if (id < 0) return dynamic_cast<T*>(component);
  thread_local std::vector<Answer> answers;
  const auto slot = static_cast<std::size_t>(id);
  if (slot >= answers.size()) answers.resize(slot + 1);
  Answer& answer = answers[slot];
  if (answer.known == 0) {
    T* cast = dynamic_cast<T*>(component);
    answer.known = cast ? 1 : -1;
    if (cast) {
      answer.offset =
          reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
    }
  }
  return adjusted<T>(component, answer);
}

}  // namespace dg
