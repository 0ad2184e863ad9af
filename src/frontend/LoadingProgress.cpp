#include "frontend/LoadingProgress.h"

#include <algorithm>
#include <cmath>

namespace dg {

namespace {
// The progress at which a background build is complete, before the scene is switched in.
constexpr double kBuilt = 0.9;

double share(float progress) {
  return std::clamp(static_cast<double>(progress) / kBuilt, 0.0, 1.0);
}
}  // namespace

float LoadingProgress::fraction(float progress) {
  return static_cast<float>(share(progress));
}

std::string LoadingProgress::percentText(float progress) {
  // The default rounding mode rounds halves to even.
  return std::to_string(static_cast<int>(std::nearbyint(share(progress) * 100.0))) + "%";
}

}  // namespace dg
