#pragma once
// The enabled components of one kind that a scene system steps: added when they are enabled,
// removed when disabled, kept in the order they came.

#include <algorithm>
#include <vector>

namespace dg {

template <class T>
class ComponentList {
 public:
  void add(T& item) {
    if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
  }
  void remove(T& item) { std::erase(items_, &item); }
  bool contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), &item) != items_.end();
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace dg
