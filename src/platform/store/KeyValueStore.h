#pragma once
// The persistent key-value store: integers, floats and strings under text keys. Reads are
// served from memory; writes collect until commit(), which hands them to the backend as one
// batch (the engine commits once per frame, and at once on pause and quit). Without a backend
// the store lives in memory only, as unit tests want.
//
// A key holds one kind of value; reading it as another kind gives the default.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/StoreBackend.h"

namespace dg {

class KeyValueStore {
 public:
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend = nullptr);
  // In memory only, starting from these values (a profile that can be read but not written).
  explicit KeyValueStore(std::vector<std::pair<std::string, StoreValue>> values);

  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const;

  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  std::vector<std::string> keys() const;
  size_t size() const { return values_.size(); }

  // Writes pending changes as one batch. On failure they stay pending for the next commit and
  // error says why.
  bool hasPendingChanges() const { return !pending_.empty(); }
  bool commit(std::string& error);

 private:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, StoreValue, StringHash, std::equal_to<>>;

  void set(std::string_view key, StoreValue value);
  void markChanged(std::string_view key);

  std::unique_ptr<StoreBackend> backend_;
  Map values_;
  // Keys changed since the last commit, in first-change order.
  std::vector<std::string> pending_;
  std::unordered_map<std::string, bool, StringHash, std::equal_to<>> pendingSet_;
};

}  // namespace dg
