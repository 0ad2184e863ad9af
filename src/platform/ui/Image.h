#pragma once
// A picture on the interface: a sprite tinted by the colour, drawn whole, sliced (borders kept,
// optionally without the middle) or filled (only fillAmount of it shown, horizontally,
// vertically or as a radial sweep).

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace dg {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
  // (sweeping clockwise) 0 top, 1 right, 2 bottom, 3 left.
  int fillOrigin = 0;
  bool preserveAspect = false;
  // Sliced pictures only: whether the middle part is drawn (off for frames around a view).
  bool fillCenter = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace dg
