// The touch-input bike's set pieces on the open map. A roll zone is a trigger floating over
// the road, so only a bike flying over it (off the jump below) is rolled. A spiral ramp is a
// kicker whose lip holds the "JumpTrigger": the bike that rides into it is carried up and
// forward along a corkscrew (one turn about the vertical) by the trigger's own animation and
// let go at its top; the trigger then returns to the lip.

#include <cmath>
#include <memory>
#include <string>

#include "content/data/StuntArenaData.h"
#include "content/freeride/OpenMapContext.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "content/stunt/StuntRamps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "riding/JumpStyles.h"
#include "riding/SpiralJumpScript.h"
#include "state/Constants.h"

namespace dg::openmap {

namespace {

const Vec3 kRollZoneSize{0.0f, 4.0f, 10.0f};  // width: the road's
constexpr float kSpiralRampLength = 6.0f;
constexpr float kSpiralRampHeight = 1.2f;
const Vec3 kSpiralTriggerSize{0.0f, 2.5f, 1.5f};
// The corkscrew: up and forward over kRiseSeconds (the ramp lets the bike go at 0.9 s), held
// there, then back at the lip before the ramp takes a bike again (1.8 s).
constexpr float kRiseSeconds = 0.85f;
constexpr float kHoldUntil = 1.2f;
constexpr float kBackAt = 1.25f;
constexpr float kRise = 4.5f;
constexpr float kForward = 10.0f;
constexpr float kSwing = 2.0f;
constexpr int kSpiralKeys = 9;

AnimatorControllerPtr spiral(const Vec3& rest) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Spiral";
  clip->length = kBackAt;
  AnimationTrack position{"", AnimatedProperty::LocalPosition, {}};
  AnimationTrack turn{"", AnimatedProperty::LocalEulerAngles, {}};
  for (int k = 0; k < kSpiralKeys; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(kSpiralKeys - 1);
    const Vec3 offset(kSwing * std::sin(f * 2.0f * math::kPi), kRise * f * (2.0f - f),
                      kForward * f);
    position.keys.push_back({kRiseSeconds * f, rest + offset});
    turn.keys.push_back({kRiseSeconds * f, {0.0f, 360.0f * f, 0.0f}});
  }
  position.keys.push_back({kHoldUntil, position.keys.back().value});
  turn.keys.push_back({kHoldUntil, turn.keys.back().value});
  position.keys.push_back({kBackAt, rest});
  turn.keys.push_back({kBackAt, Vec3::zero()});
  clip->tracks = {position, turn};
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"StartSpiral", ParameterType::Trigger}};
  c->states = {{"Idle", nullptr}, {"Spiral", clip}};
  c->defaultState = "Idle";
  c->transitions = {{"", "Spiral", {{"StartSpiral", ConditionMode::If, 0.0f}}, false, 1.0f},
                    {"Spiral", "Idle", {}, true, 1.0f}};
  return c;
}

void spiralRamp(OpenMapContext& c, Node& holder, size_t k, const OpenMapData::TouchBikeStunt& s) {
  StuntArenaData::Ramp ramp;
  ramp.kind = StuntArenaData::RampKind::Kicker;
  ramp.length = kSpiralRampLength;
  ramp.height = kSpiralRampHeight;
  ramp.width = c.data.roads[static_cast<size_t>(s.place.road)].width - 1.0f;
  SceneObject& o =
      parts::solidMesh(c.scene, "SpiralRamp_" + std::to_string(k), holder, StuntRamps::mesh(ramp),
                       c.palette.rampDirt, Constants::GroundTag);
  o.node().setPositionAndRotation(c.onRoad(s.place, -0.1f), c.alongRoad(s.place));
  const Vec3 lip(0.0f, kSpiralRampHeight, kSpiralRampLength * 0.5f);
  SceneObject& trigger =
      parts::triggerBox(c.scene, "JumpTrigger", o.node(), lip, Quat::identity(),
                        {ramp.width, kSpiralTriggerSize.y, kSpiralTriggerSize.z}, "Untagged");
  trigger.addComponent<Animator>().controller = spiral(lip);
  trigger.addComponent<SpiralJumpScript>();
}

}  // namespace

void buildTouchBikeStunts(OpenMapContext& c) {
  if (c.data.rollZones.empty() && c.data.spiralRamps.empty()) return;
  Node& holder = parts::child(c.scene, "TouchBikeStunts", c.root).node();
  for (size_t k = 0; k < c.data.rollZones.size(); ++k) {
    const OpenMapData::TouchBikeStunt& z = c.data.rollZones[k];
    const float width = c.data.roads[static_cast<size_t>(z.place.road)].width;
    SceneObject& zone =
        parts::triggerBox(c.scene, "RollZone_" + std::to_string(k), holder,
                          c.onRoad(z.place, z.lift + parts::kTriggerSink), c.alongRoad(z.place),
                          {width, kRollZoneSize.y, kRollZoneSize.z}, "Untagged");
    zone.addComponent<JumpStyles>();
  }
  for (size_t k = 0; k < c.data.spiralRamps.size(); ++k)
    spiralRamp(c, holder, k, c.data.spiralRamps[k]);
}

}  // namespace dg::openmap
