#pragma once
// Base of visible interface elements: a colour (with alpha), whether pointers hit it, and a
// cross-fade of its drawn alpha over time (scaled or real), separate from the colour.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace dg {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Fades the drawn alpha to `alpha` over `duration` seconds.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  float fadeAlpha() const { return fadeAlpha_; }
  // Colour as drawn: the colour with the fade applied.
  Color drawnColor() const { return color.withAlpha(color.a * fadeAlpha_); }

  // Advances a running fade (the interface system calls this every frame).
  void advanceFade(float scaledDt, float realDt);

 private:
  float fadeAlpha_ = 1.0f;
  float fadeFrom_ = 1.0f;
  float fadeTo_ = 1.0f;
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  bool fadeRealTime_ = false;
  bool fading_ = false;
};

}  // namespace dg
