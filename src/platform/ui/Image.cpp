/*
 * Clamps the shown fraction, so 1.4 is stored as 1.
 */
#include "platform/ui/Image.h"

#include "platform/math/MathUtil.h"

namespace dg {

void Image::setFillAmount(float amount) {
  fillAmount_ = math::clamp01(amount);
}

}  // namespace dg
