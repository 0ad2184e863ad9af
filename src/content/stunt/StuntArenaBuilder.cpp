/*
 * Builds the stunt arena's objects under one root and returns references to them in a
 * BuiltStuntArena. build() places the root, adds the ground and walls shared by all layouts, then
 * has buildLayout() make a subtree for each layout with its gates, start, finish, ramps and set
 * pieces. Poses in the data are flat, so they pass through onGround() and facing() and stay
 * relative to the arena, not the scene. The arena root and each layout root are left inactive, so
 * both have to be switched on before a layout can be ridden.
 */
#include "content/stunt/StuntArenaBuilder.h"

#include <cstdio>
#include <string>

#include "content/data/StuntArenaData.h"
#include "content/geometry/LoopShape.h"
#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/geometry/ValueNoise.h"
#include "content/parts/FinishArch.h"
#include "content/parts/LoopSection.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "content/parts/SetPieceLayout.h"
#include "content/stunt/StuntRamps.h"
#include "content/textures/TrackTextures.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "state/Constants.h"

namespace dg {

namespace {

// The data's second coordinate is the scene's z; height is always 0.
Vec3 onGround(const StuntArenaData::Pose& p) {
  return {p.position.x, 0.0f, p.position.y};
}
Quat facing(const StuntArenaData::Pose& p) {
  return Quat::euler(0.0f, p.yaw, 0.0f);
}

// The floor as a grid whose corners are tinted by slow noise (worn, darker lines and paler
// loose dirt, tens of metres across), so the dirt picture's repeat does not show.
std::shared_ptr<const Mesh> groundMesh(const Vec2& size) {
  // The number of cells is fixed, so they stretch with the arena, while the texture coordinates
  // are in metres and repeat the picture every 8 metres whatever the size.
  constexpr int kCells = 40;
  constexpr float kTextureMetres = 8.0f;
  const ValueNoise noise(4111u);
  MeshBuilder b;
  const float x0 = -size.x * 0.5f, z0 = -size.y * 0.5f;
  const float dx = size.x / kCells, dz = size.y / kCells;
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      const float x = x0 + dx * static_cast<float>(i), z = z0 + dz * static_cast<float>(j);
      b.vertex({x, 0, z}, Vec3::up(), {x / kTextureMetres, z / kTextureMetres});
      const float wear = noise.fractal(x / 45.0f, z / 45.0f, 3);
      // Shade is 0.78 at wear 0 and passes 1 at about 0.61. Green and blue are cut slightly more
      // than red, which warms the tint.
      const float shade = 0.78f + 0.36f * wear;
      // Pushed straight after its vertex, so that colours and vertices stay in step.
      b.mesh().colors.push_back(Color(shade, shade * 0.97f, shade * 0.93f, 1.0f));
    }
  }
  // Vertices were written row by row with i running fastest, so a row is kCells + 1 = 41 long:
  // corner (2, 3) is 3 * 41 + 2 = 125.
  const auto at = [](int i, int j) { return static_cast<uint32_t>(j * (kCells + 1) + i); };
  for (int j = 0; j < kCells; ++j) {
    // The order of the corners decides which way a face looks; reversing it would turn the floor
    // over.
    for (int i = 0; i < kCells; ++i) b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  }
  return b.build("ArenaGround");
}

void buildWalls(Scene& scene, Node& root, const StuntArenaData& data, const Palette& palette) {
  // Walls are 1 metre thick and stand outside the floor, so their centres lie half a metre past
  // its edge. The two along x are 2 metres longer to close the corners: for a width of 200 they
  // reach 101, the outer face of the side walls.
  const float x = data.size.x * 0.5f, z = data.size.y * 0.5f, h = data.wallHeight;
  const struct {
    Vec3 centre, size;
  } walls[] = {{{0, h * 0.5f, z + 0.5f}, {data.size.x + 2.0f, h, 1.0f}},
               {{0, h * 0.5f, -z - 0.5f}, {data.size.x + 2.0f, h, 1.0f}},
               {{x + 0.5f, h * 0.5f, 0}, {1.0f, h, data.size.y}},
               {{-x - 0.5f, h * 0.5f, 0}, {1.0f, h, data.size.y}}};
  MeshBuilder b;
  SceneObject& holder = parts::child(scene, "Walls", root);
  // Each wall gets its own collider but all are drawn as one mesh, so the same centre is used
  // twice: baked into the mesh and as the collider object's position.
  for (const auto& w : walls) {
    b.append(shapes::box(w.size), Mat4::translation(w.centre));
    parts::child(scene, "Wall", holder.node(), w.centre).addComponent<BoxCollider>(w.size);
  }
  parts::meshObject(scene, "WallMesh", holder.node(), b.build("ArenaWalls"), palette.wall);
}

// Makes one gate across the course. The posts and the arrow are children of the trigger, so they
// share its pose, and the caller switches the returned gate on or off.
SceneObject& checkpoint(Scene& scene, Node& holder, int number, const StuntArenaData::Pose& pose,
                        const Palette& palette, BuiltStuntArena::Layout& out) {
  char name[32];
  std::snprintf(name, sizeof name, "CheckPoint_%02d", number);
  const float half = StuntArenaBuilder::kGateHalfWidth;
  SceneObject& gate = parts::triggerBox(scene, name, holder, onGround(pose), facing(pose),
                                        {2.0f * half, 10.0f, 2.0f}, Constants::WayPointTag);
  MeshBuilder posts;
  for (float side : {-1.0f, 1.0f})
    posts.append(shapes::cylinder(0.15f, 4.0f, 6), Mat4::translation({side * half, 2.0f, 0}));
  posts.append(shapes::box({2.0f * half, 0.4f, 0.3f}), Mat4::translation({0, 4.0f, 0}));
  parts::meshObject(scene, "Gate", gate.node(), posts.build("CheckpointGate"), palette.marker);
  MeshBuilder arrow;  // points down at the gate
  arrow.append(shapes::cone(0.6f, 1.2f, 6), Mat4::rotation(Quat::euler(180.0f, 0.0f, 0.0f)));
  SceneObject& marker =
      parts::meshObject(scene, "DistanceMarker", gate.node(), arrow.build("MarkerArrow"),
                        palette.flagYellow, {0.0f, StuntArenaBuilder::kMarkerHeight, 0.0f});
  // Both lists grow together, so distanceMarkers[i] belongs to checkpoints[i].
  out.checkpoints.push_back(gate);
  out.distanceMarkers.push_back(marker.node());
  return gate;
}

// The jump or flip ramp at the lip of a ramp.
SetPieceSite flightSite(Scene& scene, Node& holder, const StuntArenaData::Ramp& r) {
  // The flight is in the ramp's own frame, riding toward +z, so lip and landing are turned by the
  // ramp's yaw before its foot is added. With the foot at (10, 0, 20) and a yaw of 90 degrees, a
  // lip at (0, 2, 5) ends up at (15, 2, 20).
  const StuntRamps::Flight flight = StuntRamps::flight(r);
  const Vec3 foot = onGround(r.pose);
  const Quat rotation = facing(r.pose);
  return setpieces::jumpSite(scene, holder, foot + rotation * flight.lip,
                             foot + rotation * flight.landing, rotation, r.width + 2.0f,
                             flight.launchSlope, r.setPiece);
}

// A loop standing on the arena's floor, its way out beside its way in.
SetPieceSite loopSite(Scene& scene, Node& holder, const StuntArenaData::Ramp& r,
                      const MaterialPtr& road) {
  const LoopSection::Placement at{
      {r.pose.position.x, 0.0f, r.pose.position.y}, r.pose.yaw, r.radius, r.width, r.width};
  // The points use the same radius and width as the placement above; change them together or the
  // path and its placement no longer agree.
  return LoopSection::build(scene, holder, at, LoopShape::points(r.radius, r.width), road);
}

// An "AIJump" volume from a little before the ramp to its set piece's trigger, so the autopilot
// takes the set piece at the speed it is laid out for.
void slowZone(Scene& scene, Node& holder, const StuntArenaData::Ramp& r) {
  constexpr float kRunUp = 6.0f;
  // Start and end of the zone along the riding direction, in the ramp's frame. A ramp kind without
  // a case below would leave both at 0, a box with no depth.
  float from = 0.0f, to = 0.0f;
  switch (r.kind) {
    case StuntArenaData::RampKind::Loop:
      // The zone ends at 0, the loop's own position.
      from = -kRunUp;
      break;
    case StuntArenaData::RampKind::Gap:
      // A gap's frame is centred on the gap, so the takeoff lies wholly before it. With a gap of
      // 12 and a length of 10 the zone runs from -22 to the lip at -6, which is 16 long and
      // centred on -14.
      from = -r.gap * 0.5f - r.length - kRunUp;
      to = StuntRamps::flight(r).lip.z;
      break;
    case StuntArenaData::RampKind::Kicker:
    case StuntArenaData::RampKind::Tabletop:
      // These are centred on their own footprint. A tabletop 20 long gives -16 to its near lip at
      // -4, while a kicker's zone covers nearly the whole wedge, since its lip is at the far end.
      from = -r.length * 0.5f - kRunUp;
      to = StuntRamps::flight(r).lip.z;
      break;
  }
  const Quat rotation = facing(r.pose);
  const Vec3 middle = onGround(r.pose) + rotation * Vec3(0.0f, 0.0f, (from + to) * 0.5f);
  parts::triggerBox(scene, "AIJumpZone", holder, middle, rotation,
                    {r.width + 4.0f, 12.0f, to - from}, Constants::AIJumpTag);
}

// Fills the lists in data order, but their indices differ: loops go only into setPieces, and ramps
// without a set piece only into ramps. So out.ramps[k] need not come from data.ramps[k], while the
// number in a ramp's name is its index in the data.
BuiltStuntArena::Layout buildLayout(Scene& scene, Node& arena, const StuntArenaData::Layout& data,
                                    int number, const Palette& palette) {
  BuiltStuntArena::Layout out;
  SceneObject& root =
      parts::child(scene, "StuntLayout_" + std::to_string(number) + "_" + data.name, arena);
  out.root = root;
  SceneObject& holder = parts::child(scene, "CheckPoints", root.node());
  out.checkpointHolder = holder;
  for (size_t i = 0; i < data.checkpoints.size(); ++i) {
    // Gates are numbered from 1, and only the first starts active.
    checkpoint(scene, holder.node(), static_cast<int>(i) + 1, data.checkpoints[i], palette, out)
        .setActive(i == 0);
  }
  out.start =
      parts::child(scene, "StartPoint", root.node(), onGround(data.start), facing(data.start))
          .node();
  out.finish =
      parts::finishArch(scene, "Finish", root.node(), onGround(data.finish), facing(data.finish),
                        StuntArenaBuilder::kGateHalfWidth + 1.0f, palette);
  SceneObject& ramps = parts::child(scene, "Ramps", root.node());
  SceneObject& setPieces = parts::child(scene, "SetPieces", root.node());
  for (size_t i = 0; i < data.ramps.size(); ++i) {
    const StuntArenaData::Ramp& r = data.ramps[i];
    // A loop has no solid ramp and always yields a site, whatever its setPiece says; that field
    // still decides whether it gets a slow zone below.
    if (r.kind == StuntArenaData::RampKind::Loop) {
      out.setPieces.push_back(loopSite(scene, setPieces.node(), r, palette.concrete));
    } else {
      SceneObject& ramp =
          parts::solidMesh(scene, "Ramp_" + std::to_string(i), ramps.node(), StuntRamps::mesh(r),
                           palette.rampDirt, Constants::GroundTag);
      // The mesh is built about the origin in the ramp's own frame, so the pose has to be set on
      // the node.
      ramp.node().setLocalPosition(onGround(r.pose));
      ramp.node().setLocalRotation(facing(r.pose));
      out.ramps.push_back(ramp);
      if (r.setPiece != SetPiece::None)
        out.setPieces.push_back(flightSite(scene, setPieces.node(), r));
    }
    if (r.setPiece != SetPiece::None) slowZone(scene, setPieces.node(), r);
  }
  root.setActive(false);
  return out;
}

}  // namespace

BuiltStuntArena StuntArenaBuilder::build(Scene& scene, const StuntArenaData& data,
                                         const Palette& palette) {
  BuiltStuntArena out;
  SceneObject& root = scene.createObject("StuntModeEnvironment");
  root.node().setPosition(BuiltStuntArena::kOrigin);
  out.root = root;
  out.groundMaterial = makeMaterial("ArenaGround", Color::white(), TrackTextures::arenaDirt());
  parts::solidMesh(scene, "Ground", root.node(), groundMesh(data.size), out.groundMaterial,
                   Constants::GroundTag);
  buildWalls(scene, root.node(), data, palette);
  for (size_t i = 0; i < data.layouts.size(); ++i) {
    // Keeps the order of the data: out.layouts[i] is data.layouts[i], named with i + 1.
    out.layouts.push_back(
        buildLayout(scene, root.node(), data.layouts[i], static_cast<int>(i) + 1, palette));
  }
  root.setActive(false);
  return out;
}

}  // namespace dg
