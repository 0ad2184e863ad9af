#pragma once
// Where a key-value store keeps its values between runs. The store reads everything once at
// start and hands each batch of changes to write(), which must apply all of it or none.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dg {

using StoreValue = std::variant<int32_t, float, std::string>;

struct StoreChange {
  std::string key;
  std::optional<StoreValue> value;  // empty: the key was deleted
};

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::vector<std::pair<std::string, StoreValue>> loadAll() = 0;
  // Applies the changes atomically. Returns false (with a reason in error) when it could not;
  // nothing of the batch is then applied.
  virtual bool write(const std::vector<StoreChange>& changes, std::string& error) = 0;
};

}  // namespace dg
