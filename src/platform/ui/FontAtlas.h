#pragma once
// A font's glyphs drawn at one pixel height into a texture (white, the glyph's coverage in
// alpha), with what text layout needs: each glyph's quad relative to the pen (pixels, y up),
// its texture coordinates and advance, and the face's vertical metrics.

#include <cstdint>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace dg {

struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, y up
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

struct FontAtlas {
  int pixelHeight = 0;
  float ascent = 0;   // above the baseline, pixels
  float descent = 0;  // below it (negative)
  float lineGap = 0;
  TexturePtr texture;
  std::unordered_map<uint32_t, Glyph> glyphs;

  // The glyph of a character, or of '?' for one the atlas lacks (null if neither).
  const Glyph* glyph(uint32_t codepoint) const;
  float lineHeight() const { return ascent - descent + lineGap; }
};

}  // namespace dg
