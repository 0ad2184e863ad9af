#include "content/stunt/StuntRamps.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SetPieceLayout.h"

namespace dg {

namespace {

// A wedge of the given length rising toward +Z (or, turned round, falling) with its centre at z.
void wedgeAt(MeshBuilder& b, float length, float width, float height, float z, bool falling) {
  const Quat turn = falling ? Quat::euler(0.0f, 180.0f, 0.0f) : Quat::identity();
  b.append(shapes::wedge(length, width, height), Mat4::trs({0.0f, 0.0f, z}, turn, Vec3::one()));
}

// The takeoff of a gap is a kicker ending at the near edge of the gap; the landing is a hump
// whose top (the knuckle) marks the far edge. A bike in the air falls far faster than it rises,
// so the knuckle stands lower than the lip: a step-down a good run-up clears. The knuckle's face
// toward the takeoff is a slope a bike that comes up short can ride up from the pit floor.
void gapAt(MeshBuilder& b, const StuntArenaData::Ramp& r) {
  const float knuckle = r.height * StuntRamps::kKnuckleShare;
  const float face =
      std::min(knuckle / std::tan(StuntRamps::kFaceSlope), r.gap * StuntRamps::kMaxFaceShare);
  const float edge = r.gap * 0.5f;
  wedgeAt(b, r.length, r.width, r.height, -edge - r.length * 0.5f, false);
  wedgeAt(b, face, r.width, knuckle, edge - face * 0.5f, false);
  wedgeAt(b, r.length, r.width, knuckle, edge + r.length * 0.5f, true);
}

}  // namespace

StuntRamps::Flight StuntRamps::flight(const StuntArenaData::Ramp& r) {
  switch (r.kind) {
    case StuntArenaData::RampKind::Tabletop: {
      const float top = r.length * 0.4f, slope = r.length * 0.3f;
      return {{0.0f, r.height, -top * 0.5f},
              {0.0f, r.height * 0.5f, top * 0.5f + slope * 0.5f},
              r.height / slope};
    }
    case StuntArenaData::RampKind::Gap: {
      const float edge = r.gap * 0.5f;
      return {{0.0f, r.height, -edge},
              {0.0f, r.height * kKnuckleShare * 0.5f, edge + r.length * 0.5f},
              r.height / r.length};
    }
    case StuntArenaData::RampKind::Kicker:
    case StuntArenaData::RampKind::Loop:
      break;
  }
  // The lip a little inside the wedge's end, where its face still stands at full height.
  constexpr float kInsideTheEnd = 0.3f;
  const float lip = r.length * 0.5f - kInsideTheEnd;
  return {{0.0f, r.height * (1.0f - kInsideTheEnd / r.length), lip},
          {0.0f, 0.0f, lip + setpieces::flightRun(r.length, r.height)},
          r.height / r.length};
}

std::shared_ptr<const Mesh> StuntRamps::mesh(const StuntArenaData::Ramp& r) {
  MeshBuilder b;
  switch (r.kind) {
    case StuntArenaData::RampKind::Kicker:
      wedgeAt(b, r.length, r.width, r.height, 0.0f, false);
      break;
    case StuntArenaData::RampKind::Tabletop: {
      const float slope = r.length * 0.3f, top = r.length * 0.4f;
      wedgeAt(b, slope, r.width, r.height, -(top + slope) * 0.5f, false);
      b.append(shapes::box({r.width, r.height, top}),
               Mat4::translation({0.0f, r.height * 0.5f, 0.0f}));
      wedgeAt(b, slope, r.width, r.height, (top + slope) * 0.5f, true);
      break;
    }
    case StuntArenaData::RampKind::Gap:
      gapAt(b, r);
      break;
    case StuntArenaData::RampKind::Loop:
      break;  // built by LoopSection along its path
  }
  return b.build("StuntRamp");
}

}  // namespace dg
