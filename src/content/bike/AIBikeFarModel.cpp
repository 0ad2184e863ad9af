/*
 * Turns an AI bike's model into one coarse mesh coloured by vertex. The still parts and two disc
 * wheels are merged with a group number on each vertex, then simplified by clustering. That shape
 * is made once for each model; each build copies it and turns the group numbers into the rider's
 * colours.
 */
#include "content/bike/AIBikeFarModel.h"

#include <map>

#include "content/geometry/Shapes.h"
#include "content/geometry/VertexClustering.h"
#include "platform/math/Mat4.h"

namespace dg {

namespace {

constexpr int kWheelSides = 8;

void add(GroupedMesh& into, const Mesh& part, const Mat4& transform, int group) {
  Mesh& m = into.mesh;
  // A part's indices count from its own first vertex, so they move up by what is already merged:
  // index 2 after 100 vertices becomes 102.
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (size_t i = 0; i < part.positions.size(); ++i) {
    m.positions.push_back(transform.transformPoint(part.positions[i]));
    m.normals.push_back(i < part.normals.size()
                            ? transform.transformDirection(part.normals[i]).normalized()
                            : Vec3::up());
  }
  // Growing to the new vertex count gives this group to the added vertices alone; earlier entries
  // keep theirs.
  into.groups.resize(m.positions.size(), static_cast<uint8_t>(group));
  for (uint32_t index : part.indices) m.indices.push_back(base + index);
}

GroupedMesh simplified(const AIBikeModel& model) {
  GroupedMesh all;
  for (const AIBikeModel::Part& part : model.parts)
    add(all, *part.mesh, Mat4::identity(), part.paint);
  // Each wheel a plain disc the size of its tyre: a few pixels across, tread and spokes
  // do not show.
  const Vec3 halfWidth{model.tyre->bounds().extents.x, 0.0f, 0.0f};
  for (const Vec3& axle : {model.frontAxle, model.rearAxle}) {
    const Mesh disc =
        shapes::cylinderBetween(axle - halfWidth, axle + halfWidth, model.wheelRadius, kWheelSides);
    add(all, disc, Mat4::identity(), AIBikeFarModel::kTyre);
  }
  return VertexClustering::simplify(all, AIBikeFarModel::kCell);
}

// The shapes live as long as the models they come from, which are kept for the process.
const GroupedMesh& shapeOf(const AIBikeModel& model) {
  // A std::map does not move its elements as it grows, so references returned earlier stay good.
  static std::map<const AIBikeModel*, GroupedMesh> made;
  auto it = made.find(&model);
  if (it == made.end()) it = made.emplace(&model, simplified(model)).first;
  return it->second;
}

}  // namespace

std::shared_ptr<const Mesh> AIBikeFarModel::build(const AIBikeModel& model, const Colours& colours,
                                                  std::string name) {
  const GroupedMesh& shape = shapeOf(model);
  // A copy, so one rider's name and colours do not reach the shape shared with others.
  auto mesh = std::make_shared<Mesh>(shape.mesh);
  mesh->name = std::move(name);
  mesh->colors.reserve(shape.groups.size());
  for (uint8_t group : shape.groups) mesh->colors.push_back(colours[group]);
  ++mesh->revision;
  return mesh;
}

}  // namespace dg
