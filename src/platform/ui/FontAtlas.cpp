#include "platform/ui/FontAtlas.h"

#include "platform/ui/GlyphAtlas.h"

namespace dg {

namespace {
// The characters the interface writes: printable ASCII, Latin-1 and common punctuation (dashes,
// quotes, the bullet, the ellipsis, the euro sign). Others are drawn as '?'.
bool drawable(uint32_t c) {
  return (c >= 32 && c < 127) || (c >= 160 && c < 256) || c == 0x2013 || c == 0x2014 ||
         c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D || c == 0x2022 || c == 0x2026 ||
         c == 0x20AC;
}
}  // namespace

FontAtlas::FontAtlas(GlyphAtlas& glyphs, const unsigned char* fontData, int height)
    : pixelHeight(height), glyphs_(&glyphs), fontData_(fontData) {}

TexturePtr FontAtlas::texture() const {
  return glyphs_ ? glyphs_->texture() : nullptr;
}

const Glyph* FontAtlas::glyph(uint32_t codepoint) const {
  if (const Glyph* g = placed(codepoint)) return g;
  return placed('?');
}

const Glyph* FontAtlas::placed(uint32_t codepoint) const {
  if (!glyphs_ || !drawable(codepoint)) return nullptr;
  if (generation_ != glyphs_->generation()) {
    placed_.clear();
    generation_ = glyphs_->generation();
  }
  if (auto it = placed_.find(codepoint); it != placed_.end()) return &it->second;
  const std::optional<Glyph> g =
      glyphs_->add(fontData_, static_cast<float>(pixelHeight), codepoint);
  if (!g) return nullptr;
  // Placing it may have started the picture over: the glyphs placed before are gone.
  if (generation_ != glyphs_->generation()) {
    placed_.clear();
    generation_ = glyphs_->generation();
  }
  return &placed_.emplace(codepoint, *g).first->second;
}

}  // namespace dg
