#pragma once
// A curve through keys (x ascending), linear between them and flat beyond the ends: the
// touch-input bike's steering limit in degrees by speed.

#include <utility>
#include <vector>

namespace dg {

class SpeedCurve {
 public:
  SpeedCurve(std::initializer_list<std::pair<float, float>> keys) : keys_(keys) {}

  float evaluate(float x) const {
    if (keys_.empty()) return 0.0f;
    if (x <= keys_.front().first) return keys_.front().second;
    for (size_t i = 1; i < keys_.size(); ++i) {
      const auto& [x1, y1] = keys_[i];
      if (x > x1) continue;
      const auto& [x0, y0] = keys_[i - 1];
      return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return keys_.back().second;
  }

 private:
  std::vector<std::pair<float, float>> keys_;
};

}  // namespace dg
