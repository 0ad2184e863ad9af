/*
 * Makes a still bike-and-rider model the first time a bike name, figure and height are asked for,
 * and hands back the stored one afterwards. The bike's meshes come straight from its layout, but
 * the figure has to be built as scene objects, dressed in marker materials and read back by
 * walking its nodes. Both end up in one mesh builder per paint, in the bike's frame. The wheels
 * stay out of the merge and go along as separate meshes with their axle positions.
 */
#include "content/bike/AIBikeModel.h"

#include <map>
#include <string>
#include <tuple>

#include "content/bike/BikeGeometry.h"
#include "content/bike/BikeLayout.h"
#include "content/geometry/MeshBuilder.h"
#include "content/parts/SceneParts.h"
#include "content/rider/RiderBuilder.h"
#include "content/rider/RiderLooks.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

using Paint = AIBikeModel::Paint;

// Stand-in materials, one per paint, that the figure is dressed in while it is merged: each
// drawn part's material then tells which paint it takes.
struct StandIns {
  std::array<MaterialPtr, AIBikeModel::kPaints> paints;
  RiderLooks looks;

  StandIns() {
    for (int p = 0; p < AIBikeModel::kPaints; ++p)
      paints[static_cast<size_t>(p)] = makeMaterial("Paint" + std::to_string(p), Color::white());
    for (RiderLooks::Rider& rider : looks.riders) {
      rider.suit = paints[Paint::Suit];
      rider.addOn = paints[Paint::AddOn];
      rider.skin = paints[Paint::Skin];
      rider.gear = paints[Paint::Gear];
      rider.helmetShells = {paints[Paint::Shell]};
      rider.helmetVisors = {paints[Paint::Visor]};
    }
  }

  // Compares addresses, not names or colours, so it knows only the materials of this very set; a
  // part wearing another material gives -1 and is left out of the merge.
  int paintOf(const Material* m) const {
    for (int p = 0; p < AIBikeModel::kPaints; ++p) {
      if (paints[static_cast<size_t>(p)].get() == m) return p;
    }
    return -1;
  }
};

// Every drawn part under node, in the frame of the scene's origin, into its paint's mesh.
void merge(const Node& node, const StandIns& standIns,
           std::array<MeshBuilder, AIBikeModel::kPaints>& into) {
  // An inactive node ends the walk for its whole subtree, so hidden parts of the figure add no
  // triangles.
  if (!node.object().activeSelf()) return;
  if (const MeshRenderer* r = node.object().getComponent<MeshRenderer>()) {
    const int paint = standIns.paintOf(r->material.get());
    if (paint >= 0 && r->mesh)
      into[static_cast<size_t>(paint)].append(*r->mesh, node.localToWorld());
  }
  for (const Node* child : node.children()) merge(*child, standIns, into);
}

// The seated figure, built at the scene's origin on stand-in grips and pegs, merged, and
// taken away.
void addFigure(Scene& scene, const BikeLayout& l, bool female, float height,
               std::array<MeshBuilder, AIBikeModel::kPaints>& into) {
  static const StandIns standIns;
  SceneObject& root = scene.createObject("AIRiderTemplate");
  Node& body = parts::child(scene, "MainBody", root.node(), l.mainBody).node();
  Node& leftHand = parts::child(scene, "LeftGrip", root.node(), l.leftGrip).node();
  Node& rightHand = parts::child(scene, "RightGrip", root.node(), l.rightGrip).node();
  Node& leftFoot = parts::child(scene, "LeftPeg", root.node(), l.leftPeg).node();
  Node& rightFoot = parts::child(scene, "RightPeg", root.node(), l.rightPeg).node();
  // The hands and feet are nodes, but the seat is a point in the body's frame, hence inBody.
  const RiderBuilder::Seat seat{body, l.inBody(l.seat), leftHand, rightHand, leftFoot, rightFoot};
  RiderBuilder::seated(scene, seat, {height, female}, standIns.looks, female ? 1 : 0,
                       standIns.paints[Paint::AddOn]);
  // Has to come before the root is switched off: merge returns at once on an inactive node and
  // would collect nothing.
  merge(root.node(), standIns, into);
  root.setActive(false);
  root.destroy();
}

AIBikeModel make(Scene& scene, const BikeSpec& bike, bool female, float height) {
  const BikeLayout l(bike);
  std::array<MeshBuilder, AIBikeModel::kPaints> merged;
  // BikeGeometry subtracts these same two points from its vertices, so adding them back returns
  // each mesh to the bike's frame. The steering head is already a bike-frame point and needs no
  // body offset on top.
  const Mat4 body = Mat4::translation(l.mainBody), steer = Mat4::translation(l.steeringHead);
  merged[Paint::Frame].append(*BikeGeometry::frame(l, bike.look.exhaust), body);
  merged[Paint::Livery].append(*BikeGeometry::livery(l), body);
  merged[Paint::Plastics].append(*BikeGeometry::plastics(l), body);
  merged[Paint::Seat].append(*BikeGeometry::seat(l), body);
  merged[Paint::Metal].append(*BikeGeometry::fork(l), steer);
  merged[Paint::Plastics].append(*BikeGeometry::frontPlastics(l), steer);
  merged[Paint::Metal].append(*BikeGeometry::handlebar(l), steer);
  addFigure(scene, l, female, height, merged);
  AIBikeModel out;
  for (int p = 0; p < AIBikeModel::kPaints; ++p) {
    MeshBuilder& b = merged[static_cast<size_t>(p)];
    // A paint without triangles gets no part, so parts can be shorter than kPaints; find a part by
    // its paint, not by its index.
    if (b.triangleCount() == 0) continue;
    out.parts.push_back({b.build("AIBike" + bike.name + std::to_string(p)), static_cast<Paint>(p)});
  }
  out.frontAxle = l.frontAxle;
  out.rearAxle = l.rearAxle;
  out.wheelRadius = l.wheelRadius;
  out.wheelbase = l.wheelbase;
  out.tyre = BikeGeometry::tyre(l.wheelRadius);
  out.rim = BikeGeometry::rim(l.wheelRadius);
  return out;
}

}  // namespace

const AIBikeModel& AIBikeModel::of(Scene& scene, const BikeSpec& bike, bool female, float height) {
  static std::map<std::tuple<std::string, bool, float>, AIBikeModel> made;
  const auto key = std::make_tuple(bike.name, female, height);
  auto it = made.find(key);
  // Map entries don't move when others are added, so returned references stay good. The name
  // stands for the whole spec: a second spec of the same name gets the first one's model.
  if (it == made.end()) it = made.emplace(key, make(scene, bike, female, height)).first;
  return it->second;
}

}  // namespace dg
