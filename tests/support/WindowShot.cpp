/*
 * Keeps a copy of the window's pixels and its size, then answers colour queries from that copy.
 * capture() must come first, as an empty picture has no valid point.
 */
#include "support/WindowShot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace dg::testing {

// Sums the channel differences, from 0 for equal colours to 765 between black and white.
int Rgb::distance(const Rgb& o) const {
  return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void WindowShot::capture(WindowedRunner& runner, const std::string& keepAs) {
  pixels_ = runner.capture();
  width_ = runner.window().pixelWidth();
  height_ = runner.window().pixelHeight();
  std::string error;
  EXPECT_TRUE(PngFile::write(keepAs, width_, height_, pixels_, error)) << error;
}

Rgb WindowShot::at(float x, float y) const {
  // Written as a negated range check so that NaN coordinates are refused too.
  if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(width_) &&
        y < static_cast<float>(height_))) {
    ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the " << width_ << " x " << height_
                  << " picture";
    return {0, 0, 0};
  }
  // Rows are stored top first with four bytes a pixel, so y is flipped: in an 800 x 600 picture,
  // (10, 0) lies in row 599 at byte (599 * 800 + 10) * 4.
  const size_t i =
      (static_cast<size_t>(height_ - 1 - static_cast<int>(y)) * static_cast<size_t>(width_) +
       static_cast<size_t>(x)) *
      4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

Rgb WindowShot::atElement(const Scene& scene, const std::string& canvasName,
                          const std::string& name, Vec2 offset) const {
  const SceneObject* element = scene.find(name);
  EXPECT_NE(element, nullptr) << name;
  const SceneObject* canvasObject = scene.find(canvasName);
  EXPECT_NE(canvasObject, nullptr) << canvasName;
  // The expectations above do not stop the test, so null must not go further.
  if (!element || !canvasObject) return {};
  const Canvas& canvas = *canvasObject->getComponent<Canvas>();
  const Vec2 screen{static_cast<float>(width_), static_cast<float>(height_)};
  const Rect r = element->getComponent<RectTransform>()->canvasRect(canvas.size(screen));
  const float scale = canvas.scaleFactor(screen);
  // Canvas units become pixels through the scale; an offset of 0.5 reaches the element's edge.
  return at((r.center().x + offset.x * r.width) * scale,
            (r.center().y + offset.y * r.height) * scale);
}

}  // namespace dg::testing
