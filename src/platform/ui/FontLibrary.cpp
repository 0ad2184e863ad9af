/*
 * Loads each face at most once and hands out the cached pointer.
 */
#include "platform/ui/FontLibrary.h"

#include <cstdio>

#include "platform/ui/Font.h"

namespace dg {

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

Font* FontLibrary::face(bool bold) {
  return bold ? load(bold_, triedBold_, kBoldPath) : load(regular_, triedRegular_, kRegularPath);
}

Font* FontLibrary::load(std::shared_ptr<Font>& slot, bool& tried, const char* path) {
  if (!tried) {
    // Set before the outcome is known, so a failed face leaves its slot null and isn't read or
    // reported again.
    tried = true;
    std::string error;
    slot = Font::load(path, glyphs_, error);
    if (!slot) std::fprintf(stderr, "warning: %s; its text is not drawn\n", error.c_str());
  }
  return slot.get();
}

}  // namespace dg
