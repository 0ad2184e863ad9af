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

struct Range {
  int first;
  int count;
};
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2018, 2},
                             {0x201C, 2}, {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}};
constexpr int kMinHeight = 4, kMaxHeight = 256;

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the font file " + path + " cannot be read";
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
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
  if (it == atlases_.end()) it = atlases_.emplace(pixelHeight, bake(pixelHeight)).first;
  return it->second;
}

FontAtlas Font::bake(int pixelHeight) const {
  FontAtlas atlas;
  atlas.pixelHeight = pixelHeight;
  const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixelHeight));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  atlas.ascent = ascent * scale;
  atlas.descent = descent * scale;
  atlas.lineGap = gap * scale;
  // The smallest square power of two that fits every range.
  for (int side = 128; side <= 4096; side *= 2) {
    std::vector<unsigned char> coverage(static_cast<size_t>(side) * side);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) break;
    stbtt_PackSetOversampling(&pack, pixelHeight < 40 ? 2 : 1, 1);
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    for (const Range& r : kRanges) packed.emplace_back(static_cast<size_t>(r.count));
    for (size_t i = 0; i < std::size(kRanges); ++i) {
      stbtt_pack_range range{};
      range.font_size = static_cast<float>(pixelHeight);
      range.first_unicode_codepoint_in_range = kRanges[i].first;
      range.num_chars = kRanges[i].count;
      range.chardata_for_range = packed[i].data();
      ranges.push_back(range);
    }
    const bool fits = stbtt_PackFontRanges(&pack, data_.data(), 0, ranges.data(),
                                           static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&pack);
    if (!fits) continue;
    // Texture rows run from the bottom up; the packed bitmap's from the top down.
    atlas.texture = std::make_shared<Texture>("glyphs", side, side);
    atlas.texture->wrap = TextureWrap::Clamp;
    atlas.texture->filter = TextureFilter::Bilinear;
    auto& pixels = atlas.texture->mutablePixels();
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const size_t to = (static_cast<size_t>(side - 1 - y) * side + x) * 4;
        pixels[to] = pixels[to + 1] = pixels[to + 2] = 255;
        pixels[to + 3] = coverage[static_cast<size_t>(y) * side + x];
      }
    }
    atlas.texture->markChanged();
    const float s = static_cast<float>(side);
    for (size_t i = 0; i < std::size(kRanges); ++i) {
      for (int k = 0; k < kRanges[i].count; ++k) {
        const stbtt_packedchar& p = packed[i][static_cast<size_t>(k)];
        Glyph g;
        g.x0 = p.xoff, g.x1 = p.xoff2, g.y0 = -p.yoff2, g.y1 = -p.yoff;
        g.u0 = p.x0 / s, g.u1 = p.x1 / s, g.v0 = 1.0f - p.y1 / s, g.v1 = 1.0f - p.y0 / s;
        g.advance = p.xadvance;
        atlas.glyphs[static_cast<uint32_t>(kRanges[i].first + k)] = g;
      }
    }
    return atlas;
  }
  return atlas;
}

}  // namespace dg
