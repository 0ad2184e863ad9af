#include "content/parts/LoopSection.h"

#include <algorithm>

#include "content/geometry/LoopShape.h"
#include "content/geometry/MeshBuilder.h"
#include "content/parts/SceneParts.h"
#include "content/parts/SetPieceLayout.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/paths/SplinePath.h"

namespace dg {

namespace {

// The slab along the path in the loop's own frame: a top face on the path, a bottom face
// kRoadThickness under it, each with its own normals.
std::shared_ptr<const Mesh> roadMesh(const SplinePath& path, const Node& loop, float width) {
  MeshBuilder b;
  const Vec3 right = Vec3::right() * (width * 0.5f);
  uint32_t previousTop = 0, previousBottom = 0;
  for (int i = 0; i <= LoopSection::kRoadSamples; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(LoopSection::kRoadSamples);
    const Vec3 at = loop.inverseTransformPoint(path.pointAt(s));
    const Vec3 along = loop.inverseTransformDirection(path.directionAt(s));
    const Vec3 up = cross(along, Vec3::right()).normalized();
    const Vec3 under = at - up * LoopSection::kRoadThickness;
    const float v = s * path.length() / width;
    const uint32_t top = b.vertex(at - right, up, {0.0f, v});
    b.vertex(at + right, up, {1.0f, v});
    const uint32_t bottom = b.vertex(under - right, -up, {0.0f, v});
    b.vertex(under + right, -up, {1.0f, v});
    if (i > 0) {
      b.quad(previousTop, top, top + 1, previousTop + 1);
      b.quad(previousBottom + 1, bottom + 1, bottom, previousBottom);
    }
    previousTop = top;
    previousBottom = bottom;
  }
  return b.build("LoopRoad");
}

float travelRate(float pathLength) {
  // The bike goes round at twice the speed it came in at (it leaves the loop at that speed).
  return 2.0f * setpieces::kDesignSpeed / std::max(pathLength, 1.0f);
}

}  // namespace

SetPieceSite LoopSection::build(Scene& scene, Node& parent, const Placement& at,
                                const std::vector<Vec3>& points, const MaterialPtr& road) {
  const Quat facing = Quat::euler(0.0f, at.yaw, 0.0f);
  SceneObject& loop = parts::child(scene, "Loop", parent, at.foot, facing);
  SplinePath& path = loop.addComponent<SplinePath>();
  path.setPoints(points);
  path.followers.resize(1);
  parts::meshObject(scene, "LoopRoad", loop.node(), roadMesh(path, loop.node(), at.width), road);

  SetPieceSite site;
  site.kind = SetPiece::Loop;
  site.loop = path;
  site.heading = at.yaw;
  site.travelRate = travelRate(path.length());
  const float triggerWidth = at.width + 2.0f;
  site.trigger = setpieces::lipTrigger(scene, "LoopEntry", parent, at.foot, facing, triggerWidth);
  const Vec3 forward = facing * Vec3::forward();
  const Vec3 middle = at.foot + forward * LoopShape::kRunIn +
                      facing * Vec3::right() * at.side * 0.5f + Vec3(0.0f, at.radius, 0.0f);
  // Watched from the side the way out does not run to.
  const float away = at.side >= 0.0f ? 1.0f : -1.0f;
  site.cameraPosition = setpieces::cameraBeside(scene, parent, middle, forward,
                                                away * (3.0f * at.radius + 6.0f), at.radius * 0.3f);
  return site;
}

}  // namespace dg
