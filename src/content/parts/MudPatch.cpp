/*
 * Samples the caller's surface on a grid, lifts each vertex along the surface's up and gives it a
 * colour whose alpha makes the outline. The shape therefore comes from fading, not from the mesh's
 * edge, and needs a blended material to show.
 */
#include "content/parts/MudPatch.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/ValueNoise.h"
#include "platform/math/MathUtil.h"

namespace dg {

std::shared_ptr<const Mesh> MudPatch::mesh(float start, float length, const Surface& surface,
                                           const Look& look) {
  constexpr float kStep = 1.0f;
  constexpr int kAcross = 9;
  const ValueNoise noise(static_cast<uint32_t>(start * 10.0f) + 17u);
  // About one row per metre, both ends included: 10 metres give 11 rows. Short patches still get
  // 3, so there is a middle row to stay solid between the faded ends.
  const int rows = std::max(3, static_cast<int>(length / kStep) + 1);
  MeshBuilder b;
  for (int r = 0; r < rows; ++r) {
    const float along = static_cast<float>(r) / static_cast<float>(rows - 1);
    const float s = start + length * along;
    for (int c = 0; c < kAcross; ++c) {
      const float across = static_cast<float>(c) / (kAcross - 1) * 2.0f - 1.0f;
      const float wobble = (noise.at(s * 0.4f, across * 2.0f) - 0.5f) * 0.5f;
      const float lengthwise = along * 2.0f - 1.0f;
      const float reach = (look.round ? std::hypot(across, lengthwise)
                                      : std::max(std::fabs(across), std::fabs(lengthwise))) +
                          wobble;
      // Full mud up to a reach of 0.45, gone from 0.95: 0.7 gives 0.5. The wobble shifts this
      // limit from place to place.
      const float solid = 1.0f - math::clamp01((reach - 0.45f) / 0.5f);
      const float sheen = math::clamp01((noise.at(s * 0.3f + 40.0f, across * 1.5f) - 0.5f) * 3.0f);
      const Point p = surface(s, across);
      b.vertex(p.position + p.up * kLift, p.up, {(across + 1.0f) * 0.5f, s / 4.0f});
      // One colour per vertex, pushed right after it, so that both lists keep the same order.
      b.mesh().colors.push_back(
          lerp(look.dark, look.wet, sheen * solid).withAlpha(solid * look.opacity));
    }
  }
  for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rows); ++r) {
    for (uint32_t c = 0; c + 1 < static_cast<uint32_t>(kAcross); ++c) {
      const uint32_t a = r * kAcross + c, n = (r + 1) * kAcross + c;
      b.quad(a, n, n + 1, a + 1);
    }
  }
  return b.build("MudPatch", true);
}

}  // namespace dg
