#pragma once
// A picture: size, pixels (rows from the bottom up) and how it is sampled. RGBA pictures hold
// four bytes a pixel; alpha pictures one (coverage, as glyphs need), drawn as white with that
// alpha. Textures are shared assets (std::shared_ptr); materials and sprites point at them.
//
// The drawing code uploads the pixels, and again when the revision changes. Once uploaded, a
// texture lets its pixels go unless keepPixels is set (a picture that is edited in place, like
// the glyph atlas): the driver's copy is then the only one. Writing to a texture whose pixels
// were let go starts from a blank white picture.
//
// A picture drawn in code that is not wanted at once can be drawn aside, on one of the game's
// few worker threads (WorkerPool): the texture takes the drawn pixels the first time its pixels are
// read or written (the drawing code's upload when it is first shown, a test's getPixel), waiting
// for them then if need be. The drawing touches nothing shared; the texture itself is used from one
// thread.

#include <cstdint>
#include <functional>
#include <future>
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
  using PixelMaker = std::function<std::vector<uint8_t>()>;

  Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba8);
  // Starts drawing the pixels on a worker thread; make returns width x height pixels of this
  // format, rows from the bottom up.
  void drawAside(PixelMaker make);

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
  const std::vector<uint8_t>& pixels() const;
  std::vector<uint8_t>& mutablePixels();
  bool hasPixels() const { return !pixels().empty(); }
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
  void takeDrawnAside() const;

  std::string name_;
  int width_;
  int height_;
  TextureFormat format_;
  // Filled in from drawnAside_ on first use, so on a const read too. The drawing runs on the
  // shared WorkerPool; a texture that goes before its pixels were wanted leaves it to finish
  // there, as it owns all it reads.
  mutable std::vector<uint8_t> pixels_;
  mutable std::future<std::vector<uint8_t>> drawnAside_;
  uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace dg
