#pragma once
// How the loading screens read a background load's progress: the scene manager reports up to
// 0.9 while the scene is being built, so 0.9 counts as complete. The percentage is the nearest
// whole number, halves to even ("50%" at a progress of 0.45).

#include <string>

namespace dg {

struct LoadingProgress {
  // Shown instead of the percentage when the scene could not be built.
  static constexpr const char* kFailedText = "The next screen could not be loaded";

  // The share of the load done, 0..1.
  static float fraction(float progress);
  // "<percent>%".
  static std::string percentText(float progress);
};

}  // namespace dg
