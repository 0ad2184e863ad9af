/*
 * Places the finish gates and their celebration decorations at distances along the road. Each is
 * positioned from the road's frame at its distance and sized from the width of road and shoulders
 * there, so it fits wherever the data puts it. The decoration's poles, flags and balloons are each
 * merged into a single mesh covering both sides of the road. Results go into the track's record,
 * the decorations switched off.
 */
#include "content/track/TrackGates.h"

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/FinishArch.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

std::shared_ptr<const Mesh> flagPoles(float halfSpan, float height) {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    b.append(shapes::cylinder(0.08f, height, 6),
             Mat4::translation({side * halfSpan, height * 0.5f, 0.0f}));
  }
  return b.build("FlagPoles");
}

std::shared_ptr<const Mesh> flags(float halfSpan, float height) {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    b.append(shapes::pennant(2.6f, 1.6f),
             Mat4::translation({side * halfSpan, height - 0.9f, 0.0f}));
  }
  return b.build("FinishFlags");
}

std::shared_ptr<const Mesh> balloons(float halfSpan) {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      // Going outwards, the three balloons of a side hang 1.2, 2.1 and 3.0 beyond the pole, at
      // heights 3.2, 3.7 and 3.2.
      const Vec3 at(side * (halfSpan + 1.2f + 0.9f * static_cast<float>(i)),
                    3.2f + 0.5f * static_cast<float>(i % 2), 0.0f);
      b.append(shapes::sphere(0.55f, 4, 6), Mat4::translation(at));
      // The string starts 0.5 below the balloon's centre, inside its radius of 0.55, so no gap
      // shows, and ends at the height of the decoration's origin.
      b.append(shapes::cylinderBetween(at - Vec3(0, 0.5f, 0), {at.x, 0.0f, 0.0f}, 0.02f, 3));
    }
  }
  return b.build("Balloons");
}

}  // namespace

SceneObject& TrackGates::gate(TrackContext& t, const std::string& name, float at) {
  const RoadSurface::Frame f = t.road.frameAt(at);
  return parts::finishArch(t.scene, name, t.root, f.position, f.uprightRotation(),
                           t.edge(at) + 1.0f, t.palette);
}

SceneObject& TrackGates::decoration(TrackContext& t, const std::string& name, float at) {
  const RoadSurface::Frame f = t.road.frameAt(at);
  // Wider than the 1.0 the arch adds, which keeps the poles outside it: with a road 8 wide and
  // shoulders of 2 the edge is 6, the arch gets 7 and the poles stand at 9.
  const float halfSpan = t.edge(at) + 3.0f;
  SceneObject& d = parts::child(t.scene, name, t.root, f.position, f.uprightRotation());
  parts::meshObject(t.scene, "Poles", d.node(), flagPoles(halfSpan, 7.0f), t.palette.pole);
  parts::meshObject(t.scene, "Flags", d.node(), flags(halfSpan, 7.0f), t.palette.chequer);
  parts::meshObject(t.scene, "Balloons", d.node(), balloons(halfSpan), t.palette.flagRed);
  d.setActive(false);
  return d;
}

void TrackGates::build(TrackContext& t) {
  t.out.finishGate = gate(t, "StartFinish", 0.0f);
  Environment_Class& e = t.out.environment;
  e.GameWinCOM_OBJ = decoration(t, "GameWinCOM", 0.0f);
  // Every track has a half-lap decoration, since ending a ride switches it off on any track;
  // without a half finish it stays at the line, never shown.
  e.GameWinHalf_OBJ = decoration(t, "GameWinHalf", t.data.halfFinishAt.value_or(0.0f));
  // Without a half finish the record's field is left as it was, so its users must expect it to be
  // unset.
  if (t.data.halfFinishAt) e.HalfStartFinishObject = gate(t, "HalfFinish", *t.data.halfFinishAt);
}

}  // namespace dg
