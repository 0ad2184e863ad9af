#pragma once
// The last frame a test's window drew, kept as a PNG picture for people to look at, and the
// colours it shows at a pixel or at an interface element.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace dg {

class Scene;
class WindowedRunner;

namespace testing {

struct Rgb {
  int r, g, b;
  int distance(const Rgb& o) const;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

class WindowShot {
 public:
  // Captures the window's last frame and writes it to keepAs (a failed write fails the test).
  void capture(WindowedRunner& runner, const std::string& keepAs);

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Pixel (x, y) with y measured from the bottom, as the engine measures; a point outside the
  // picture fails the test (and reads black).
  Rgb at(float x, float y) const;
  // The centre of an element of the scene's canvas `canvasName`, moved by a fraction of its
  // size.
  Rgb atElement(const Scene& scene, const std::string& canvasName, const std::string& name,
                Vec2 offset = {}) const;

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace testing
}  // namespace dg
