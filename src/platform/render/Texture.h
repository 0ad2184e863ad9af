#pragma once
// A picture: size, pixels (rows from the bottom up) and how it is sampled. RGBA pictures hold
// four bytes a pixel; alpha pictures one (coverage, as glyphs need), drawn as white with that
// alpha. Textures are shared assets (std::shared_ptr); materials and sprites point at them.
//
// The drawing code uploads the pixels, and again when the revision changes. Once uploaded, a
// texture lets its pixels go unless keepPixels is set (a picture that is edited in place, like
// the glyph atlas): the driver's copy is then the only one. Writing to a texture whose pixels
// were let go starts from a blank white picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace dg {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureFormat { Rgba8, Alpha8 };

class Texture {
 public:
  Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba8);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }

  // White for a texture whose pixels were let go.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, const Color& c);
  void fill(const Color& c);
  // Empty once the pixels were let go after an upload.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels();
  bool hasPixels() const { return !pixels_.empty(); }
  // Frees the pixels (the drawing code does so after uploading, unless keepPixels).
  void releasePixels();
  // Call after writing pixels directly.
  void markChanged() { ++revision_; }
  uint64_t revision() const { return revision_; }

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Trilinear;
  bool keepPixels = false;

 private:
  size_t byteCount() const;
  size_t offsetOf(int x, int y) const;

  std::string name_;
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace dg
