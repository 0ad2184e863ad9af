#include "content/track/TrackJumps.h"

#include <algorithm>
#include <string>

#include "content/parts/SceneParts.h"
#include "content/parts/SetPieceLayout.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"

namespace dg {

namespace {

// A flight comes down at least this far past the foot of the jump's landing slope, on flat road.
constexpr float kLandingPastJump = 4.0f;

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

BuiltTrack::JumpSite buildSite(TrackContext& t, const RoadSurface::Jump& jump, SetPiece kind,
                               Node& holder, int n) {
  BuiltTrack::JumpSite site;
  site.flight = true;
  SceneObject& root = parts::child(t.scene, "Jump_" + std::to_string(n), holder);
  site.root = root;
  const RoadSurface::Frame lip = t.road.frameAt(jump.at + jump.climbLength());
  // Where a bike at the ramps' pace would come down, and never on the jump itself.
  const float flight = setpieces::flightRun(jump.climbLength(), jump.height);
  const float landingAt = std::max(jump.end() + kLandingPastJump, lip.distance + flight);
  const RoadSurface::Frame landing = t.road.frameAt(landingAt);
  site.setPiece = setpieces::jumpSite(t.scene, root.node(), lip.position, landing.position,
                                      lip.uprightRotation(), 2.0f * t.edge(lip.distance) + 2.0f,
                                      jump.height / jump.climbLength(), kind);
  site.trigger = site.setPiece.trigger;
  site.startPosition = site.setPiece.startPosition;
  site.landingPosition = site.setPiece.landingPosition;
  site.cameraPosition = site.setPiece.cameraPosition;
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
  for (size_t i = 0; i < t.data.jumps.size(); ++i) {
    const RoadSurface::Jump& jump = t.data.jumps[i];
    if (jump.kind == RoadSurface::JumpKind::Rollers) continue;
    t.out.jumps.push_back(buildSite(t, jump, t.data.jumpSetPieces[i], holder, n++));
  }
}

}  // namespace dg
