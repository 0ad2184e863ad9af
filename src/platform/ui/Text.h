#pragma once
// A text label: the string, its size in canvas units, style and where it sits in its rect.

#include <string>

#include "platform/ui/Graphic.h"

namespace dg {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1.0f;
  // Shrinks the size (down to half) until the text fits its rect.
  bool bestFit = false;

  Text() { raycastTarget = false; }
};

}  // namespace dg
