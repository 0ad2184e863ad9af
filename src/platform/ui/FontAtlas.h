#pragma once
// A font's glyphs at one pixel height, with what text layout needs: each glyph's quad relative
// to the pen (pixels, y up), its place in the shared glyph picture and its advance, and the
// face's vertical metrics. Glyphs are drawn into the picture the first time they are asked
// for; a lookup is const because, to the text being laid out, the glyphs were always there.

#include <cstdint>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace dg {

class GlyphAtlas;

struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, y up
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

class FontAtlas {
 public:
  FontAtlas() = default;
  FontAtlas(GlyphAtlas& glyphs, const unsigned char* fontData, int pixelHeight);

  int pixelHeight = 0;
  float ascent = 0;   // above the baseline, pixels
  float descent = 0;  // below it (negative)
  float lineGap = 0;

  // The glyph of a character, or of '?' for one the face lacks (null if neither).
  const Glyph* glyph(uint32_t codepoint) const;
  float lineHeight() const { return ascent - descent + lineGap; }
  // The picture the glyphs are drawn from (null for an empty atlas).
  TexturePtr texture() const;

 private:
  const Glyph* placed(uint32_t codepoint) const;

  GlyphAtlas* glyphs_ = nullptr;
  const unsigned char* fontData_ = nullptr;
  mutable std::unordered_map<uint32_t, Glyph> placed_;
  mutable uint64_t generation_ = 0;
};

}  // namespace dg
