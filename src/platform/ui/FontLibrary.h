#pragma once
// The interface's two faces, regular and bold (DejaVu Sans from the system's font folder),
// loaded on first use and kept for the process. A face that cannot be loaded is reported
// once to standard error and its text is not drawn; nothing else fails.

#include <memory>
#include <string>

namespace dg {

class Font;

class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static FontLibrary& shared();
  // Null when the face is missing.
  Font* face(bool bold);

 private:
  Font* load(std::shared_ptr<Font>& slot, bool& tried, const char* path);

  std::shared_ptr<Font> regular_, bold_;
  bool triedRegular_ = false, triedBold_ = false;
};

}  // namespace dg
