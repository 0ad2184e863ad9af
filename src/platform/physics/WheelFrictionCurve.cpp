/*
 * Maps a slip to a signed grip factor in three stretches (parabola, smooth fall, flat tail) and
 * gives the bound on its size.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace dg {

float WheelFrictionCurve::evaluate(float slip) const {
  const float s = std::fabs(slip);
  float value;
  if (extremumSlip > 0.0f && s < extremumSlip) {
    // Rises steeply from zero and flattens into the peak.
    const float t = s / extremumSlip;
    // A slip of half extremumSlip gives t = 0.5 and 0.75 of the peak; the slope reaches zero at t
    // = 1.
    value = extremumValue * t * (2.0f - t);
  } else if (s < asymptoteSlip) {
    // The divisor is positive here, as s is at least extremumSlip and below asymptoteSlip.
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    const float smooth = t * t * (3.0f - 2.0f * t);
    value = extremumValue + (asymptoteValue - extremumValue) * smooth;
  } else {
    value = asymptoteValue;
  }
  return (slip < 0.0f ? -value : value) * stiffness;
}

float WheelFrictionCurve::peak() const {
  return std::max(extremumValue, asymptoteValue) * std::max(stiffness, 0.0f);
}

}  // namespace dg
