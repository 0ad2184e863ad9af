#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace dg {

namespace {
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255) {}

Color Texture::getPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::rgb8(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::setPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = toByte(c.r);
  pixels_[i + 1] = toByte(c.g);
  pixels_[i + 2] = toByte(c.b);
  pixels_[i + 3] = toByte(c.a);
  ++revision_;
}

void Texture::fill(const Color& c) {
  const uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
  ++revision_;
}

}  // namespace dg
