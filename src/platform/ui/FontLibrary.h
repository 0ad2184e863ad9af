#pragma once
// The interface's two faces, regular and bold (DejaVu Sans from the system's font folder),
// loaded on first use and kept for the process, drawing their glyphs into one shared glyph
// picture. A face that cannot be loaded is reported once to standard error and its text is
// not drawn; nothing else fails.

#include <memory>
#include <string>

#include "platform/ui/GlyphAtlas.h"

namespace dg {

class Font;

class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static FontLibrary& shared();
  // Null when the face is missing.
  Font* face(bool bold);
  // The picture every face draws its glyphs into.
  const TexturePtr& glyphTexture() const { return glyphs_.texture(); }

 private:
  Font* load(std::shared_ptr<Font>& slot, bool& tried, const char* path);

  GlyphAtlas glyphs_;
  std::shared_ptr<Font> regular_, bold_;
  bool triedRegular_ = false, triedBold_ = false;
};

}  // namespace dg
