#pragma once
// A picture: size, RGBA pixels (8 bits each, rows from the bottom up) and how it is sampled.
// Textures are shared assets (std::shared_ptr); materials and sprites point at them. The
// drawing code uploads the pixels and uploads them again when the revision changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace dg {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
 public:
  Texture(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, const Color& c);
  void fill(const Color& c);
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  // Call after writing pixels directly.
  void markChanged() { ++revision_; }
  uint64_t revision() const { return revision_; }

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Trilinear;

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace dg
