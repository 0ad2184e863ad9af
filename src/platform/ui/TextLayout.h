#pragma once
// Places the glyphs of a text label in its rectangle: UTF-8 decoded, broken into lines at
// newlines and, where a line is too wide, between words (a word wider than the rectangle is
// broken between letters), each line aligned left, centre or right, the block at the top,
// middle or bottom. Sizes are in the rectangle's units; `unitsPerPixel` converts the atlas's
// pixels into them. With bestFit the size shrinks (to half at most) until the text fits.

#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/ui/Text.h"

namespace dg {

class FontAtlas;

struct GlyphQuad {
  Rect box;  // in the rectangle's units
  Rect uv;
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  int lines = 0;
  float size = 0;           // the font size used (after best fit)
  Vec2 extent;              // width of the widest line and height of all lines
  bool wordsSplit = false;  // a word too long for the width was broken across lines
};

class TextLayout {
 public:
  static TextBlock layOut(const FontAtlas& atlas, std::string_view text, const Rect& area,
                          float fontSize, TextAnchor alignment, float lineSpacing, bool bestFit);
  static std::vector<uint32_t> decodeUtf8(std::string_view text);

 private:
  static TextBlock atSize(const FontAtlas& atlas, const std::vector<uint32_t>& text,
                          const Rect& area, float fontSize, TextAnchor alignment,
                          float lineSpacing);
};

}  // namespace dg
