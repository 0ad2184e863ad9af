#pragma once
// A TrueType face read from a file, with its metrics at each pixel height asked for (cached).
// Its glyphs are drawn on demand into a glyph picture shared with other faces.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace dg {

class GlyphAtlas;

class Font {
 public:
  // Null, with the reason, when the file cannot be read or is not a font.
  static std::shared_ptr<Font> load(const std::string& path, GlyphAtlas& glyphs,
                                    std::string& error);
  ~Font();

  const FontAtlas& atlas(int pixelHeight);
  const std::string& path() const { return path_; }

 private:
  Font() = default;

  std::string path_;
  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  GlyphAtlas* glyphs_ = nullptr;
  std::map<int, FontAtlas> atlases_;
};

}  // namespace dg
