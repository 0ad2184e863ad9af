#pragma once
// A TrueType face read from a file, baking atlases of its glyphs on demand, one per pixel
// height (cached). Atlases hold printable ASCII, Latin-1 and common punctuation (dashes,
// quotes, the ellipsis, the euro sign).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace dg {

class Font {
 public:
  // Null, with the reason, when the file cannot be read or is not a font.
  static std::shared_ptr<Font> load(const std::string& path, std::string& error);
  ~Font();

  const FontAtlas& atlas(int pixelHeight);
  const std::string& path() const { return path_; }

 private:
  Font() = default;
  FontAtlas bake(int pixelHeight) const;

  std::string path_;
  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  std::map<int, FontAtlas> atlases_;
};

}  // namespace dg
