#pragma once
// An offscreen picture with its depth buffer, for drawing the 3D view at a lower resolution
// than the screen and then stretching it over the screen (smoothed, not blocky). Made at
// the size first asked for and made again only when that size changes.

#include <string>

namespace dg {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Draws from now on go into the target, sized width x height; false with the reason when
  // the driver cannot make it (drawing then stays on the screen).
  bool bind(int width, int height, std::string& error);
  // Stretches the target over the screen's whole width x height and draws on the screen
  // again.
  void presentTo(int screenWidth, int screenHeight) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();

  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace dg
