/*
 * Reads a font file once and derives scaled metrics per pixel height. The macro makes the
 * stb_truetype include emit its function bodies, so it must precede that include and stand in a
 * single source file.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace dg {

struct Font::Info {
  stbtt_fontinfo font;
};

namespace {
constexpr int kMinHeight = 4, kMaxHeight = 256;
}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path, GlyphAtlas& glyphs, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the font file " + path + " cannot be read";
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
  font->glyphs_ = &glyphs;
  // The bytes stay in data_ for the font's life, since info_ and the atlases point into them.
  font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  font->info_ = std::make_unique<Info>();
  const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font->info_->font, font->data_.data(), offset)) {
    error = "the file " + path + " is not a TrueType font";
    return nullptr;
  }
  return font;
}

Font::~Font() = default;

const FontAtlas& Font::atlas(int pixelHeight) {
  pixelHeight = std::clamp(pixelHeight, kMinHeight, kMaxHeight);
  auto it = atlases_.find(pixelHeight);
  if (it != atlases_.end()) return it->second;
  FontAtlas atlas(*glyphs_, data_.data(), pixelHeight);
  // With ascent 1500, descent -500 and height 20 the scale is 0.01, giving 15 and -5.
  const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixelHeight));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  atlas.ascent = ascent * scale;
  atlas.descent = descent * scale;
  atlas.lineGap = gap * scale;
  // A std::map keeps its entries in place as it grows, so references handed out earlier stay
  // valid.
  return atlases_.emplace(pixelHeight, std::move(atlas)).first->second;
}

}  // namespace dg
