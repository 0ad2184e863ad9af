/*
 * Builds a mipmap chain by repeated halving: mipLevelsBelow() feeds each level halve() returns
 * back in as the next source, until both sides are one texel. Rows must be packed without padding.
 * A 5 x 3 image gives 2 x 1, then 1 x 1; a 1 x 1 image gives an empty list.
 */
#include "platform/render/MipChain.h"

#include <algorithm>

namespace dg {

namespace {

MipLevel halve(const uint8_t* src, int width, int height, int channels) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) *
                    static_cast<size_t>(channels));
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(
        src[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                static_cast<size_t>(channels) +
            static_cast<size_t>(c)]);
  };
  uint8_t* dst = out.pixels.data();
  for (int y = 0; y < out.height; ++y) {
    // The clamp matters for a side of one texel, where both rows become row 0.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < channels; ++c) {
        // Adding 2 before dividing by 4 rounds to nearest: a sum of 43 gives 11, not 10.
        const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
        *dst++ = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace

std::vector<MipLevel> mipLevelsBelow(const uint8_t* pixels, int width, int height, int channels) {
  std::vector<MipLevel> levels;
  while (width > 1 || height > 1) {
    levels.push_back(halve(pixels, width, height, channels));
    const MipLevel& last = levels.back();
    // This points into the stored level. halve() has finished reading it before push_back can move
    // the list.
    pixels = last.pixels.data();
    width = last.width;
    height = last.height;
  }
  return levels;
}

}  // namespace dg
