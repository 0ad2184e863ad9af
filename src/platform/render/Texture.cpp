#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

#include "platform/core/WorkerPool.h"

namespace dg {

namespace {
// Rounds half up, as lround does on these values; adding a half and cutting is inlined where
// lround is a call into the maths library, and procedural textures set millions of channels.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      pixels_(byteCount(), 255) {}

void Texture::drawAside(PixelMaker make) {
  takeDrawnAside();
  std::vector<uint8_t>().swap(pixels_);  // the blank picture waits for nothing
  drawnAside_ = WorkerPool::run(std::move(make));
  ++revision_;
}

void Texture::takeDrawnAside() const {
  if (!drawnAside_.valid()) return;
  std::vector<uint8_t> drawn = drawnAside_.get();
  // A maker that got the size wrong leaves a blank picture rather than a short one.
  if (drawn.size() == byteCount()) {
    pixels_ = std::move(drawn);
  } else {
    pixels_.assign(byteCount(), 255);
  }
}

const std::vector<uint8_t>& Texture::pixels() const {
  takeDrawnAside();
  return pixels_;
}

size_t Texture::byteCount() const {
  return static_cast<size_t>(width_) * static_cast<size_t>(height_) *
         static_cast<size_t>(bytesPerPixel());
}

size_t Texture::offsetOf(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
         static_cast<size_t>(bytesPerPixel());
}

Color Texture::getPixel(int x, int y) const {
  takeDrawnAside();
  if (pixels_.empty()) return Color::white();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t i = offsetOf(x, y);
  if (format_ == TextureFormat::Alpha8) return Color::rgb8(255, 255, 255, pixels_[i]);
  return Color::rgb8(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::setPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::vector<uint8_t>& pixels = mutablePixels();
  const size_t i = offsetOf(x, y);
  if (format_ == TextureFormat::Alpha8) {
    pixels[i] = toByte(c.a);
  } else {
    pixels[i] = toByte(c.r);
    pixels[i + 1] = toByte(c.g);
    pixels[i + 2] = toByte(c.b);
    pixels[i + 3] = toByte(c.a);
  }
  ++revision_;
}

void Texture::fill(const Color& c) {
  std::vector<uint8_t>& pixels = mutablePixels();
  if (format_ == TextureFormat::Alpha8) {
    std::fill(pixels.begin(), pixels.end(), toByte(c.a));
  } else {
    const uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
  }
  ++revision_;
}

std::vector<uint8_t>& Texture::mutablePixels() {
  takeDrawnAside();
  if (pixels_.empty()) pixels_.assign(byteCount(), 255);
  return pixels_;
}

void Texture::releasePixels() {
  takeDrawnAside();
  std::vector<uint8_t>().swap(pixels_);
}

}  // namespace dg
