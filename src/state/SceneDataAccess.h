#pragma once
// Reaching into scene data with numbers and look-ups that come from data (track numbers,
// start slots, level numbers, components expected on an object): an index outside an array
// or a missing component ends the operation in progress with an error naming what was
// asked for, instead of reading past the end or through a null pointer.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dg {

template <class T>
T& sceneDataAt(std::vector<T>& items, int index, std::string_view field) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) {
    throw std::out_of_range(std::string(field) + "[" + std::to_string(index) + "] is outside the " +
                            std::to_string(items.size()) + " elements the scene data holds");
  }
  return items[static_cast<size_t>(index)];
}

template <class T>
const T& sceneDataAt(const std::vector<T>& items, int index, std::string_view field) {
  return sceneDataAt(const_cast<std::vector<T>&>(items), index, field);
}

// The component a look-up found; throws naming it when there is none.
template <class T>
T& required(T* found, std::string_view what) {
  if (!found) throw std::runtime_error(std::string(what) + " is missing from the scene data");
  return *found;
}

}  // namespace dg
