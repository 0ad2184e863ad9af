/*
 * Holds typed values in memory and passes changes on to an optional backend. The constructor loads
 * what the backend has; reads and writes then touch memory, and changed keys gather in pending_
 * until commit() sends them as one batch. What is queued is the key, not the value, so commit()
 * sends the value current at that moment.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>

namespace dg {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) return;
  for (auto& [key, value] : backend_->loadAll()) values_.insert_or_assign(key, std::move(value));
}

KeyValueStore::KeyValueStore(std::vector<std::pair<std::string, StoreValue>> values) {
  // A key given twice keeps its later value.
  for (auto& [key, value] : values) values_.insert_or_assign(std::move(key), std::move(value));
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Types are not converted: a key that holds a float gives the fallback here.
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

bool KeyValueStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
  set(key, value);
}
void KeyValueStore::setFloat(std::string_view key, float value) {
  set(key, value);
}
void KeyValueStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void KeyValueStore::set(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Rewriting an equal value queues nothing. The stored type counts too, so int 1 replaced by
    // float 1 is a change.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  markChanged(key);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  markChanged(key);
}

void KeyValueStore::deleteAll() {
  for (const auto& [key, value] : values_) markChanged(key);
  values_.clear();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> all;
  all.reserve(values_.size());
  for (const auto& [key, value] : values_) all.push_back(key);
  std::sort(all.begin(), all.end());
  return all;
}

void KeyValueStore::markChanged(std::string_view key) {
  // A key changed several times is queued once, at the place of its first change.
  if (pendingSet_.find(key) != pendingSet_.end()) return;
  pendingSet_.emplace(std::string(key), true);
  pending_.emplace_back(key);
}

bool KeyValueStore::commit(std::string& error) {
  if (pending_.empty()) return true;
  if (backend_) {
    std::vector<StoreChange> changes;
    changes.reserve(pending_.size());
    for (const std::string& key : pending_) {
      auto it = values_.find(key);
      // A key no longer in values_ was deleted and goes out as nullopt: set a, set b, delete a
      // sends a as nullopt and b with its value.
      changes.push_back(
          {key, it == values_.end() ? std::nullopt : std::optional<StoreValue>(it->second)});
    }
    // On failure the queue stays, so the next commit() tries the same keys again.
    if (!backend_->write(changes, error)) return false;
  }
  pending_.clear();
  pendingSet_.clear();
  return true;
}

}  // namespace dg
