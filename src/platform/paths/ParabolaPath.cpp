#include "platform/paths/ParabolaPath.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"

namespace dg {

namespace {

// Gravity the flight time is worked out for, as the physics world's own (m/s^2).
constexpr float kGravity = 9.81f;
// A top point placed over (or beyond) the start or end leaves no parabola through the three
// points: its run fraction is kept this far inside the run.
constexpr float kTopFractionMargin = 0.05f;
// A moved node found this far (metres) from where the path last put it was placed by someone
// else (a respawn, a reset of the ride): the flight gives it up there. Well above what a rider
// steering in the air slides the bike in a step (a few centimetres), well below a respawn.
constexpr float kTakenOverDistance = 1.0f;
// Flight time of a curve that does not arch (no time under gravity), seconds: about a short
// ramp's hop.
constexpr float kFallbackDuration = 1.0f;

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

bool ParabolaPath::play() {
  if (!startPoint || !topPoint || !endPoint || !movedObject) return false;
  if (playing_) finish();
  readPoints();
  elapsed_ = 0.0f;
  u_ = 0.0f;
  playing_ = true;
  body_ = movedObject->object().getComponent<Rigidbody>();
  if (body_) {
    bodyWasKinematic_ = body_->isKinematic();
    body_->setKinematic(true);
  }
  place();
  onFlightStarted.invoke();
  return true;
}

void ParabolaPath::readPoints() {
  start_ = startPoint->position();
  end_ = endPoint->position();
  const Vec3 top = topPoint->position();
  const Vec3 run = flat(end_ - start_);
  const float runSq = run.sqrMagnitude();
  float u1 = runSq > 1e-8f ? dot(flat(top - start_), run) / runSq : 0.5f;
  u1 = math::clamp(u1, kTopFractionMargin, 1.0f - kTopFractionMargin);
  const float rise = end_.y - start_.y;
  c_ = start_.y;
  a_ = (top.y - start_.y - rise * u1) / (u1 * (u1 - 1.0f));
  b_ = rise - a_;
  flightTime_ = duration > 0.0f ? duration
                : a_ < 0.0f     ? std::sqrt(-2.0f * a_ / kGravity)
                                : kFallbackDuration;
}

Vec3 ParabolaPath::pointAt(float u) const {
  const Vec3 ground = start_ + (end_ - start_) * u;
  return {ground.x, (a_ * u + b_) * u + c_, ground.z};
}

Vec3 ParabolaPath::velocityAt(float u) const {
  const Vec3 run = flat(end_ - start_);
  const Vec3 perUnit{run.x, 2.0f * a_ * u + b_, run.z};
  return flightTime_ > 0.0f ? perUnit / flightTime_ : Vec3::zero();
}

void ParabolaPath::fixedUpdate() {
  if (!playing_) return;
  if (!movedObject) {
    finish();
    return;
  }
  if (distance(movedObject->position(), placed_) > kTakenOverDistance) {
    giveUp();
    return;
  }
  elapsed_ += time().deltaTime();
  u_ = math::clamp01(elapsed_ / flightTime_);
  place();
  if (u_ >= 1.0f) finish();
}

void ParabolaPath::place() {
  placed_ = pointAt(u_);
  // Through the body when there is one: a move of its node alone would be undone by a turn
  // queued on the body (moveRotation) at the next step. The kinematic body travels there in
  // the step, so it has the flight's velocity meanwhile (what reads its speed sees the
  // flight's, not a standstill) and pushes what it meets.
  if (body_) {
    body_->movePosition(placed_);
  } else {
    movedObject->setPosition(placed_);
  }
}

void ParabolaPath::giveUp() {
  playing_ = false;
  if (body_) body_->setKinematic(bodyWasKinematic_);
  body_ = nullptr;
  onFlightEnded.invoke();
}

void ParabolaPath::stop() {
  if (playing_) finish();
}

void ParabolaPath::finish() {
  playing_ = false;
  if (body_) {
    body_->setKinematic(bodyWasKinematic_);
    if (!bodyWasKinematic_) body_->setVelocity(velocityAt(u_));
    body_ = nullptr;
  }
  onFlightEnded.invoke();
}

void ParabolaPath::onDisable() {
  stop();
}

}  // namespace dg
