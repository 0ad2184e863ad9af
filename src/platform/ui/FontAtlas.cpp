#include "platform/ui/FontAtlas.h"

namespace dg {

const Glyph* FontAtlas::glyph(uint32_t codepoint) const {
  auto it = glyphs.find(codepoint);
  if (it == glyphs.end()) it = glyphs.find('?');
  return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace dg
