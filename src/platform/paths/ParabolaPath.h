#pragma once
// A flight along a parabola through three points of a ramp (start, top, end), moving one node.
//
// The model:
// - The curve lies in the vertical plane through the start and end points. Across the ground
//   it runs straight from start to end at an even pace; the fraction u of that run (0 at the
//   start, 1 at the end) is the curve's parameter. The top point sits at u1, the fraction of
//   the run at which it lies (its position projected on the run), and the height is the one
//   quadratic in u through the three heights (Lagrange form). So the curve passes exactly
//   through the three points, whatever their order of height.
// - The flight takes `duration` seconds of scaled physics time. Left at 0, it takes the time a
//   body thrown along the curve would take under gravity: height'' = 2a / T^2 = -g gives
//   T = sqrt(-2a / g) for the quadratic's leading coefficient a < 0 (an arch). A curve that
//   does not arch has no such time and flies in kFallbackDuration.
// - The points are read when the flight starts (a ramp may move its start point to the rider
//   just before), then the node is placed on the curve once per physics step.
// - A moved node carrying a rigid body is made kinematic for the flight (moved along the curve
//   by movePosition, so it has the flight's velocity) and gets back its own setting when the
//   flight ends, with the curve's velocity where it ended, so the landing carries the flight's
//   speed on.
// - A moved node that someone else places elsewhere during the flight (a respawn, a reset of
//   the ride) is given up where it was put, its body back to its own setting and velocity.
// - onFlightStarted fires when a flight starts; onFlightEnded when it reaches the end or is
//   stopped (stop(), disabling the path), so whoever took something for the flight can always
//   give it back.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;
class Rigidbody;

class ParabolaPath : public Behaviour {
 public:
  Ref<Node> startPoint;
  Ref<Node> topPoint;
  Ref<Node> endPoint;
  Ref<Node> movedObject;
  float duration = 0.0f;  // seconds; 0 = the time under gravity

  Event<> onFlightStarted;
  Event<> onFlightEnded;

  // Starts a flight of movedObject from the current points; a flight under way starts anew.
  // Needs the three points and the moved node; returns whether it started.
  bool play();
  // Ends a flight under way where it is.
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds the current (or last) flight takes.
  float flightTime() const { return flightTime_; }

  // The point of the curve read at the last play() at run fraction u (0..1, not clamped).
  Vec3 pointAt(float u) const;
  // Velocity along the curve at run fraction u, for the current flight time.
  Vec3 velocityAt(float u) const;

  void fixedUpdate() override;
  void onDisable() override;

 private:
  void readPoints();
  void place();
  void finish();
  void giveUp();

  Vec3 start_, end_;
  Vec3 placed_;                           // where the path last put the node
  float a_ = 0.0f, b_ = 0.0f, c_ = 0.0f;  // height(u) = a u^2 + b u + c
  float flightTime_ = 0.0f;
  float elapsed_ = 0.0f;
  float u_ = 0.0f;
  bool playing_ = false;
  Ref<Rigidbody> body_;
  bool bodyWasKinematic_ = false;
};

}  // namespace dg
