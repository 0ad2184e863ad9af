/*
 * Numbers component classes by their runtime type, under a lock shared by all threads.
 */
#include "platform/core/ComponentTypes.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace dg {

int ComponentTypes::classOf(const Component& component) {
  static std::mutex guard;
  static std::unordered_map<std::type_index, int> numbers;
  const std::lock_guard<std::mutex> lock(guard);
  // Numbers are dense from 0, and emplace leaves an already known class's number unchanged.
  const auto [it, added] =
      numbers.emplace(std::type_index(typeid(component)), static_cast<int>(numbers.size()));
  return it->second;
}

}  // namespace dg
