#pragma once
// Scalar helpers with the engine's conventions: angles in degrees, interpolation factors
// clamped to [0, 1] unless the name says otherwise.

#include <algorithm>
#include <cmath>

namespace dg::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}

inline float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
  return lerpUnclamped(a, b, clamp01(t));
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float inverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// Moves current toward target by at most maxDelta, never overshooting.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// t wrapped into [0, length).
inline float repeat(float t, float length) {
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Lerp on angles in degrees, taking the shorter way round.
inline float lerpAngle(float a, float b, float t) {
  return a + deltaAngle(a, b) * clamp01(t);
}

inline float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

// An angle in degrees wrapped into [0, 360).
inline float wrapDegrees(float a) {
  float w = std::fmod(a, 360.0f);
  if (w < 0.0f) w += 360.0f;
  return w >= 360.0f ? 0.0f : w;
}

inline float sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

// Rounds to the nearest integer with halves going to the even neighbour.
inline int roundToEven(float v) {
  return static_cast<int>(std::nearbyint(v));
}

// A critically damped spring toward target; velocity is kept between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);

}  // namespace dg::math
