/*
 * Shapes the bike's meshes from boxes and coarse cylinders, sized by fixed numbers and a few
 * layout values. Body parts are written in the bike's frame and shifted into the visible body's
 * frame by two helpers, while the steering parts are placed relative to the steering head. The
 * wheel meshes and the brake light sit about their own origin, and whoever uses them places them.
 * Nothing is cached, so each call builds a new mesh.
 */
#include "content/bike/BikeGeometry.h"

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/textures/LiveryTextures.h"

namespace dg {

namespace {

constexpr float kTube = 0.03f;

// Appends a box given in the bike's frame to a mesh in the visible body's frame.
void bodyBox(MeshBuilder& b, const BikeLayout& l, const Vec3& size, const Vec3& at,
             const Quat& turn = Quat::identity()) {
  b.append(shapes::box(size), Mat4::trs(l.inBody(at), turn, Vec3::one()));
}

// Moving just the two ends is enough, because the body's frame differs from the bike's by a shift
// alone.
void bodyTube(MeshBuilder& b, const BikeLayout& l, const Vec3& from, const Vec3& to, float radius) {
  b.append(shapes::cylinderBetween(l.inBody(from), l.inBody(to), radius, 6));
}

// side is 1 for the right and -1 for the left: a thin header runs to the bend, then a thicker
// muffler to the tail.
void exhaustPipe(MeshBuilder& b, const BikeLayout& l, float side) {
  const float h = l.seatHeight;
  const Vec3 header(side * 0.12f, l.rearAxle.y + 0.05f, 0.22f), bend(side * 0.17f, h - 0.2f, -0.3f);
  // BikeModelBuilder places the boost flames by the same 0.17 and seat height less 0.1, so change
  // both together.
  const Vec3 tail(side * 0.17f, h - 0.1f, l.rearAxle.z + 0.02f);
  bodyTube(b, l, header, bend, 0.025f);
  bodyTube(b, l, bend, tail, 0.055f);
}

}  // namespace

BikeGeometry::MeshPtr BikeGeometry::frame(const BikeLayout& l, BikeSpec::Exhaust exhaust) {
  MeshBuilder b;
  const float h = l.seatHeight, axle = l.rearAxle.y;
  // The two arms to the rear axle start here. The point follows the axle height, so a taller seat
  // stretches the tube above it and leaves the arms alone.
  const Vec3 head = l.steeringHead, pivot(0.0f, axle + 0.08f, -0.16f);
  bodyTube(b, l, head, {0.0f, axle - 0.02f, 0.26f}, kTube * 1.2f);
  bodyTube(b, l, head + Vec3(0, -0.05f, -0.05f), {0.0f, h - 0.08f, -0.22f}, kTube);
  bodyTube(b, l, {0.0f, h - 0.08f, -0.22f}, {0.0f, h - 0.04f, l.rearAxle.z + 0.08f}, kTube);
  bodyTube(b, l, {0.0f, h - 0.08f, -0.22f}, pivot, kTube);
  for (float side : {-1.0f, 1.0f})
    bodyTube(b, l, pivot + Vec3(side * 0.08f, 0, 0), l.rearAxle + Vec3(side * 0.08f, 0, 0), kTube);
  bodyBox(b, l, {0.28f, 0.3f, 0.42f}, l.engine);
  bodyBox(b, l, {0.2f, 0.12f, 0.2f}, l.engine + Vec3(0, 0.2f, -0.05f));
  // Each side is ruled out by the opposite value, so an exhaust that is neither Left nor Right
  // gets both pipes.
  if (exhaust != BikeSpec::Exhaust::Left) exhaustPipe(b, l, 1.0f);
  if (exhaust != BikeSpec::Exhaust::Right) exhaustPipe(b, l, -1.0f);
  return b.build("BikeFrame");
}

BikeGeometry::MeshPtr BikeGeometry::livery(const BikeLayout& l) {
  MeshBuilder b;
  const float h = l.seatHeight, t = l.tankSize;
  const Vec3 tank(0.0f, h + 0.02f, l.steeringHead.z - 0.3f);
  bodyBox(b, l, Vec3(0.28f, 0.18f, 0.42f) * t, tank, Quat::euler(-8.0f, 0.0f, 0.0f));
  // The shrouds move out with the tank size to stay on its flanks: at size 1 their inner faces are
  // at 0.15 and the tank's side at 0.14. The side panels follow the seat height instead.
  for (float side : {-1.0f, 1.0f}) {
    bodyBox(b, l, {0.04f, 0.26f, 0.34f}, tank + Vec3(side * 0.17f * t, -0.08f, 0.06f),
            Quat::euler(-20.0f, 0.0f, 0.0f));
    bodyBox(b, l, {0.03f, 0.17f, 0.36f}, {side * 0.13f, h - 0.12f, -0.38f});
  }
  return b.build("BikeLivery");
}

BikeGeometry::MeshPtr BikeGeometry::plastics(const BikeLayout& l) {
  MeshBuilder b;
  const float h = l.seatHeight;
  bodyBox(b, l, {0.2f, 0.04f, 0.62f}, {0.0f, h - 0.02f, l.rearAxle.z + 0.02f},
          Quat::euler(-12.0f, 0.0f, 0.0f));
  // The plates reach out to 0.16, past the livery side panels' 0.145, so they show on top of them.
  for (float side : {-1.0f, 1.0f})
    bodyBox(b, l, {0.02f, 0.2f, 0.24f}, {side * 0.15f, h - 0.1f, -0.44f});
  return b.build("BikePlastics");
}

BikeGeometry::MeshPtr BikeGeometry::seat(const BikeLayout& l) {
  MeshBuilder b;
  // Half the thickness of 0.08 puts the top at seatHeight + 0.04, the height of BikeLayout's seat
  // point.
  bodyBox(b, l, {0.24f, 0.08f, 0.72f}, {0.0f, l.seatHeight, -0.16f});
  return b.build("BikeSeat");
}

BikeGeometry::MeshPtr BikeGeometry::fork(const BikeLayout& l) {
  MeshBuilder b;
  const Vec3 axle = l.inSteer(l.frontAxle);
  for (float side : {-1.0f, 1.0f}) {
    b.append(shapes::cylinderBetween({side * 0.09f, 0.12f, 0.02f}, axle + Vec3(side * 0.09f, 0, 0),
                                     0.035f, 6));
  }
  b.append(shapes::box({0.26f, 0.05f, 0.08f}), Mat4::translation({0.0f, 0.12f, 0.02f}));
  b.append(shapes::box({0.26f, 0.05f, 0.08f}), Mat4::translation({0.0f, -0.06f, 0.04f}));
  return b.build("BikeFork");
}

BikeGeometry::MeshPtr BikeGeometry::frontPlastics(const BikeLayout& l) {
  MeshBuilder b;
  const Vec3 axle = l.inSteer(l.frontAxle);
  // Measured from the axle by the wheel radius, so the gap over the tyre stays the same for any
  // wheel size.
  const Vec3 fender = axle + Vec3(0.0f, l.wheelRadius + 0.07f, 0.05f);
  b.append(shapes::box({0.16f, 0.03f, 0.42f}),
           Mat4::trs(fender, Quat::euler(6.0f, 0.0f, 0.0f), Vec3::one()));
  b.append(shapes::box({0.24f, 0.22f, 0.03f}),
           Mat4::trs({0.0f, 0.02f, 0.1f}, Quat::euler(-15.0f, 0.0f, 0.0f), Vec3::one()));
  return b.build("BikeFrontPlastics");
}

BikeGeometry::MeshPtr BikeGeometry::handlebar(const BikeLayout& l) {
  MeshBuilder b;
  const Vec3 left = l.inSteer(l.leftGrip), right = l.inSteer(l.rightGrip);
  b.append(shapes::cylinderBetween(left, right, 0.014f, 6));
  b.append(shapes::cylinderBetween({0.0f, 0.12f, 0.02f}, (left + right) * 0.5f, 0.02f, 6));
  // Scales about the steering head, this frame's origin: with the grip at x = 0.33 the sleeve runs
  // from 0.297 to 0.337, just past the bar's end.
  for (const Vec3& grip : {left, right})
    b.append(shapes::cylinderBetween(grip * 0.9f, grip * 1.02f, 0.02f, 6));
  return b.build("Handlebar");
}

BikeGeometry::MeshPtr BikeGeometry::tyre(float radius) {
  MeshBuilder b;
  // The inner radius of 0.72 times the wheel's must match the rim's disc below, or a gap or
  // overlap appears between them.
  b.append(shapes::tyre(radius, radius * 0.72f, 0.13f, LiveryTextures::kSidewallShare));
  return b.build("Tyre");
}

BikeGeometry::MeshPtr BikeGeometry::rim(float radius) {
  MeshBuilder b;
  // Turns the cylinders to lie along X, the axis the wheel spins about.
  const Quat axle = Quat::euler(0.0f, 0.0f, 90.0f);
  b.append(shapes::cylinder(radius * 0.72f, 0.05f, 16), Mat4::rotation(axle));
  b.append(shapes::cylinder(0.06f, 0.16f, 8), Mat4::rotation(axle));
  return b.build("Rim");
}

BikeGeometry::MeshPtr BikeGeometry::brakeLight() {
  MeshBuilder b;
  b.append(shapes::box({0.1f, 0.05f, 0.02f}));
  return b.build("BrakeLight");
}

}  // namespace dg
