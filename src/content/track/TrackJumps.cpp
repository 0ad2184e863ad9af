#include "content/track/TrackJumps.h"

#include <string>

#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kCameraSide = 14.0f;
constexpr float kCameraHeight = 6.0f;

// A volume over the road from one distance to another, laid out at its middle.
SceneObject& stretchVolume(TrackContext& t, const std::string& name, Node& parent, float from,
                           float to, std::string_view tag) {
  const float middle = (from + to) * 0.5f;
  const RoadSurface::Frame f = t.road.frameAt(middle);
  const float base = std::min(t.road.frameAt(from).position.y, t.road.frameAt(to).position.y);
  return parts::triggerBox(t.scene, name, parent, {f.position.x, base, f.position.z},
                           f.uprightRotation(), {2.0f * t.edge(middle) + 2.0f, 12.0f, to - from},
                           tag);
}

BuiltTrack::JumpSite buildSite(TrackContext& t, const RoadSurface::Jump& jump, Node& holder,
                               int n) {
  BuiltTrack::JumpSite site;
  site.flight = true;
  SceneObject& root = parts::child(t.scene, "Jump_" + std::to_string(n), holder);
  site.root = root;
  const RoadSurface::Frame foot = t.road.frameAt(jump.at);
  site.trigger =
      parts::triggerBox(t.scene, "JumpTrigger", root.node(), foot.position, foot.uprightRotation(),
                        {2.0f * t.edge(jump.at) + 2.0f, 6.0f, 2.0f}, "Untagged");
  const RoadSurface::Frame lip = t.road.frameAt(jump.at + jump.climbLength());
  site.startPosition = parts::child(t.scene, "JumpStartpos", root.node(),
                                    lip.position + lip.up * 0.3f, lip.surfaceRotation())
                           .node();
  const RoadSurface::Frame landing = t.road.frameAt(jump.end() + 4.0f);
  site.landingPosition =
      parts::child(t.scene, "LandingPos", root.node(), landing.position, landing.surfaceRotation())
          .node();
  const RoadSurface::Frame middle = t.road.frameAt(jump.at + jump.length * 0.5f);
  const Vec3 camera =
      middle.point(-(t.edge(middle.distance) + kCameraSide)) + Vec3(0.0f, kCameraHeight, 0.0f);
  site.cameraPosition = parts::child(t.scene, "FixedCamPos", root.node(), camera,
                                     Quat::lookRotation(middle.position - camera))
                            .node();
  site.aiJumpZone =
      stretchVolume(t, "AIJumpZone", root.node(), jump.at, jump.end(), Constants::AIJumpTag);
  site.aiSlowDown = stretchVolume(t, "AISlowDown", root.node(), jump.at - TrackJumps::kApproach,
                                  jump.end(), "Untagged");
  return site;
}

}  // namespace

void TrackJumps::build(TrackContext& t) {
  Node& holder = parts::child(t.scene, "Jumps", t.root).node();
  int n = 0;
  for (const RoadSurface::Jump& jump : t.data.jumps) {
    if (jump.kind == RoadSurface::JumpKind::Rollers) continue;
    t.out.jumps.push_back(buildSite(t, jump, holder, n++));
  }
}

}  // namespace dg
