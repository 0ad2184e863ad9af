#pragma once
// How much grip a tyre gives for a given slip, as a multiple of the load on the wheel.
//
// The curve rises from 0 at no slip to extremumValue at extremumSlip (the peak grip), falls
// smoothly to asymptoteValue at asymptoteSlip (a sliding tyre) and stays there beyond. It is
// odd in the slip (negative slip gives negative force) and scaled by stiffness, so lowering
// the stiffness makes a wheel slide sooner and grip less. The defaults are those of a
// forward (rolling-direction) curve; WheelCollider starts its sideways curve at 0.2 / 1 /
// 0.5 / 0.75.

namespace dg {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  float evaluate(float slip) const;
  // The largest value the curve reaches (the friction limit per unit load).
  float peak() const;
};

}  // namespace dg
