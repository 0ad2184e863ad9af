/*
 * Drives the navigation agent and leans the bike by a small state machine kept in two fields.
 * While Tilting_Bool is set the bike leans in; once it clears, a positive Tilt_Time_Count means
 * the bike is coming upright; with neither, startLeanIfSliding may begin a new lean. update runs
 * the current phase before that check, so a recovery that ends this frame can be followed by a
 * lean at once. Jump triggers write the agent's speed directly and leave Bike_Speed alone.
 */
#include "pvp/AIMovementScript.h"

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kArrivalDistance = 5.0f;
constexpr float kJumpSpeed = 15.0f;
constexpr float kAfterJumpSpeed = 10.0f;
constexpr float kJumpResetDelay = 3.0f;
constexpr float kLeanMeasureScale = 50.0f;
constexpr float kLeanPerMeasure = 2.5f;
// Ten measures at 2.5 degrees each cap the lean at 25 degrees.
constexpr float kLeanMeasureLimit = 10.0f;
constexpr float kWheelDegreesPerSpeed = 2.0f;

}  // namespace

void AIMovementScript::SetUpBaseValues(int Current_PosREV, float Max_LapsREV,
                                       const std::vector<Ref<Node>>& Waypoints_REV,
                                       const std::vector<Ref<Node>>& AdditionalPoints_REV) {
  Current_Pos = Current_PosREV;
  Max_Laps = Max_LapsREV;
  Waypoints = Waypoints_REV;
  Additional_Points = AdditionalPoints_REV;
  Current_Laps = 0.0f;
  path2 = false;
}

float AIMovementScript::CalcShortestRot(float from, float to) {
  // Negative input gains one turn. From 350 to 10 gives up 20 and down 340, so +20; from 10 to 350
  // gives -20. An exact half turn counts as positive.
  if (from < 0.0f) from += 360.0f;
  if (to < 0.0f) to += 360.0f;
  if (from == to || (from == 0.0f && to == 360.0f) || (from == 360.0f && to == 0.0f)) return 0.0f;
  float up = 0.0f;
  float down = 0.0f;
  if (from < to) {
    up = to - from;
    down = from + 360.0f - to;
  } else {
    up = 360.0f - from + to;
    down = from - to;
  }
  return up <= down ? up : -down;
}

void AIMovementScript::awake() {
  onMessage("jumpreset", &AIMovementScript::jumpreset);
}

void AIMovementScript::onEnable() {
  NVAgent->resetPath();
  WP_Index = 0;
  Tilting_Bool = false;
  Injump = false;
  Current_Laps = Bike_Speed = Tilting_Value = Tilt_Time = Tilt_Assigned = Tilt_Time_Count =
      returner = 0.0f;
  // Taken once per enable, so the route has to be filled first and later changes to its length go
  // unnoticed.
  Max_WP_Index = static_cast<int>(Waypoints.size());
  if (Max_WP_Index > 0) NVAgent->setDestination(Waypoints[0]->position());
}

void AIMovementScript::update() {
  const float now = time().timeSinceLevelLoad();
  rampSpeed();
  spinWheels();
  if (Tilting_Bool) {
    leanIn(now);
  } else if (Tilt_Time_Count > 0.0f) {
    leanOut(now);
  }
  startLeanIfSliding(now);
  if (NVAgent->hasPath() && NVAgent->remainingDistance() < kArrivalDistance) advanceWaypoint();
}

// No clamp at the target: the speed steps across it every frame, as the riders always have.
void AIMovementScript::rampSpeed() {
  const float step = time().deltaTime() * Speed_Multiplayer;
  if (Bike_Speed < Max_Bike_Speed) {
    Bike_Speed += step;
    NVAgent->setSpeed(Bike_Speed);
  } else if (Bike_Speed > Max_Bike_Speed) {
    Bike_Speed -= step;
    NVAgent->setSpeed(Bike_Speed);
  }
}

// Per frame, not per second: the wheels are only a visual hint of speed.
void AIMovementScript::spinWheels() {
  const float degrees = kWheelDegreesPerSpeed * NVAgent->velocity().magnitude();
  if (Visual_Wheel_Front) Visual_Wheel_Front->rotate({degrees, 0.0f, 0.0f});
  if (Visual_Wheel_Rear) Visual_Wheel_Rear->rotate({degrees, 0.0f, 0.0f});
}

// The present roll is taken as a signed angle, so a lean to the right (a negative target)
// eases toward it instead of unwinding through a full turn from 359 degrees.
void AIMovementScript::leanIn(float now) {
  const float roll = CalcShortestRot(0.0f, currentRoll());
  // Blends from the roll already reached, by the time share stored last frame, so the first pass
  // moves nothing.
  setRoll(math::lerp(roll, Tilt_Assigned, Tilt_Time_Count));
  Tilt_Time_Count = now - Tilt_Time;
  if (Tilt_Time_Count > 1.0f) {
    Tilting_Bool = false;
    // Tilt_Time changes from the start of the lean to the end of the recovery, and Tilt_Assigned
    // from the target to the roll actually reached.
    Tilt_Time = now + 1.0f;
    Tilt_Assigned = CalcShortestRot(0.0f, currentRoll());
    returner = 0.0f;
  }
}

void AIMovementScript::leanOut(float now) {
  setRoll(math::lerp(Tilt_Assigned, 0.0f, returner));
  // With 0.25 seconds gone, returner is 0.5 and Tilt_Time_Count is 1.5. returner reaches 1 after
  // half a second, but the count falls to zero after a full one, and until then no new lean can
  // start.
  returner = (now - (Tilt_Time - 1.0f)) * 2.0f;
  Tilt_Time_Count = (Tilt_Time - now) * 2.0f;
}

void AIMovementScript::startLeanIfSliding(float now) {
  const Vec3 local = node().inverseTransformDirection(NVAgent->velocity());
  Tilting_Value = kLeanMeasureScale * local.x;
  if ((Tilting_Value > 1.0f || Tilting_Value < -1.0f) && !Tilting_Bool && Tilt_Time_Count <= 0.0f) {
    Tilting_Value = math::clamp(Tilting_Value, -kLeanMeasureLimit, kLeanMeasureLimit);
    Tilting_Bool = true;
    setRoll(0.0f);
    Tilt_Time = now;
    Tilt_Time_Count = 0.0f;
    // The roll opposes the slide: a local x speed of 0.1 measures 5, gives 12.5 degrees and a
    // target of -12.5.
    Tilt_Assigned = CalcShortestRot(kLeanPerMeasure * Tilting_Value, 0.0f);
  }
}

// At the last point a lap is counted without a new destination: the rider is still within
// reach next frame and heads for point 1, so point 0 is not visited again.
void AIMovementScript::advanceWaypoint() {
  if (WP_Index < Max_WP_Index - 1) {
    ++WP_Index;
    const size_t i = static_cast<size_t>(WP_Index);
    const bool alternative = path2 && i < Additional_Points.size() && Additional_Points[i];
    const Node& target = alternative ? *Additional_Points[i] : *Waypoints[i];
    // Whole steps from -3 to 2, as the upper bound is left out.
    const float dx = static_cast<float>(random().range(-3, 3));
    const float dz = static_cast<float>(random().range(-3, 3));
    NVAgent->setDestination(target.position() + Vec3{dx, 0.0f, dz});
  } else if (Current_Laps < Max_Laps) {
    Current_Laps += 1.0f;
    WP_Index = 0;
  }
}

void AIMovementScript::enterJump() {
  NVAgent->setSpeed(kJumpSpeed);
  Injump = true;
  // Ends the jump after three seconds if no exit has done so.
  invoke("jumpreset", kJumpResetDelay);
}

void AIMovementScript::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::AIJumpTag)) enterJump();
}

void AIMovementScript::onTriggerStay(Collider& other) {
  // If jumpreset fires while the bike is still inside the zone, this starts the jump again.
  if (other.compareTag(Constants::AIJumpTag) && !Injump) enterJump();
}

void AIMovementScript::onTriggerExit(Collider& other) {
  if (!other.compareTag(Constants::AIJumpTag)) return;
  NVAgent->setSpeed(kAfterJumpSpeed);
  Injump = false;
}

void AIMovementScript::jumpreset() {
  // An exit that came first has already set the after-jump speed.
  if (!Injump) return;
  NVAgent->setSpeed(kAfterJumpSpeed);
  Injump = false;
}

float AIMovementScript::currentRoll() const {
  return node().localEulerAngles().z;
}

void AIMovementScript::setRoll(float degrees) {
  Vec3 euler = node().localEulerAngles();
  euler.z = degrees;
  node().setLocalEulerAngles(euler);
}

}  // namespace dg
