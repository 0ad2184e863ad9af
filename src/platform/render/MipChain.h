#pragma once
// The smaller levels of a mipmapped texture, made on the processor: each level half the size
// of the one above, rounded down and never below one texel, every texel the average of the
// 2x2 texels it covers (an odd size leaves out its last row or column; a side of one texel
// averages with itself). A software driver makes them by drawing each level with shaders of
// its own, which it compiles the first time (a tenth of a second at the first ride's first
// frame), and spends a few milliseconds a texture after.

#include <cstdint>
#include <vector>

namespace dg {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Levels 1 and down to 1x1 of an image of `channels` bytes a texel (level 0 is the image).
std::vector<MipLevel> mipLevelsBelow(const uint8_t* pixels, int width, int height, int channels);

}  // namespace dg
