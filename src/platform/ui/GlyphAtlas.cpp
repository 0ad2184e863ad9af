#include "platform/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>

#include "platform/ui/FontAtlas.h"

namespace dg {

namespace {
// Small text is drawn from glyphs twice as wide, which keeps its strokes even.
constexpr float kOversampleBelow = 40.0f;
}  // namespace

struct GlyphAtlas::Packer {
  stbtt_pack_context context{};
  bool open = false;
};

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>("glyphs", kSide, kSide, TextureFormat::Alpha8)),
      packer_(std::make_unique<Packer>()) {
  texture_->wrap = TextureWrap::Clamp;
  texture_->filter = TextureFilter::Bilinear;
  texture_->keepPixels = true;
  startOver();
}

GlyphAtlas::~GlyphAtlas() {
  if (packer_->open) stbtt_PackEnd(&packer_->context);
}

void GlyphAtlas::startOver() {
  if (packer_->open) stbtt_PackEnd(&packer_->context);
  std::vector<uint8_t>& pixels = texture_->mutablePixels();
  std::fill(pixels.begin(), pixels.end(), 0);
  texture_->markChanged();
  // The packer writes its rows from the top of the buffer, which is the picture's bottom row:
  // glyphs stand upside down in it, and their texture coordinates say so.
  packer_->open = stbtt_PackBegin(&packer_->context, pixels.data(), kSide, kSide, 0, 1, nullptr);
  ++generation_;
}

std::optional<Glyph> GlyphAtlas::add(const unsigned char* fontData, float pixelHeight,
                                     uint32_t codepoint) {
  if (std::optional<Glyph> g = pack(fontData, pixelHeight, codepoint)) return g;
  startOver();
  return pack(fontData, pixelHeight, codepoint);
}

std::optional<Glyph> GlyphAtlas::pack(const unsigned char* fontData, float pixelHeight,
                                      uint32_t codepoint) {
  if (!packer_->open) return std::nullopt;
  stbtt_PackSetOversampling(&packer_->context, pixelHeight < kOversampleBelow ? 2 : 1, 1);
  stbtt_packedchar p{};
  stbtt_pack_range range{};
  range.font_size = pixelHeight;
  range.first_unicode_codepoint_in_range = static_cast<int>(codepoint);
  range.num_chars = 1;
  range.chardata_for_range = &p;
  if (!stbtt_PackFontRanges(&packer_->context, fontData, 0, &range, 1)) return std::nullopt;
  texture_->markChanged();
  const float s = static_cast<float>(kSide);
  Glyph g;
  g.x0 = p.xoff, g.x1 = p.xoff2, g.y0 = -p.yoff2, g.y1 = -p.yoff;
  g.u0 = p.x0 / s, g.u1 = p.x1 / s, g.v0 = p.y1 / s, g.v1 = p.y0 / s;
  g.advance = p.xadvance;
  return g;
}

}  // namespace dg
