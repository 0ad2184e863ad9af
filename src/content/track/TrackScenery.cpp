#include "content/track/TrackScenery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

constexpr float kFencePostSpacing = 5.0f;
constexpr float kFenceStretch = 40.0f;  // fences are laid out in stretches of this length
constexpr float kFlagSpacing = 45.0f;
constexpr float kSolidCell = 150.0f;  // trees and fences share one collider per square

using Cells = std::map<std::pair<int, int>, MeshBuilder>;

std::pair<int, int> cellOf(const Vec3& p) {
  return {static_cast<int>(std::floor(p.x / kSolidCell)),
          static_cast<int>(std::floor(p.z / kSolidCell))};
}

// One static collider for the scenery solids of each square: the physics world then holds a
// few meshes instead of hundreds of small shapes, which keeps its queries and broad phase
// cheap.
void addSolids(TrackContext& t, Node& holder, const std::string& name, Cells& cells) {
  int n = 0;
  for (auto& [cell, solid] : cells) {
    const std::string piece = name + "_" + std::to_string(n++);
    parts::child(t.scene, piece, holder).addComponent<MeshCollider>(solid.build(piece));
  }
}

// Tries random points of the ground (margin in from its edges), twenty tries for each of
// count, and places those whose clearance from the shoulders the judge accepts.
template <class Accepts, class Place>
void scatter(TrackContext& t, Random& random, int count, float margin, Accepts accepts,
             Place place) {
  int placed = 0;
  for (int attempt = 0; attempt < count * 20 && placed < count; ++attempt) {
    const float x = random.range(t.ground.minX() + margin, t.ground.maxX() - margin);
    const float z = random.range(t.ground.minZ() + margin, t.ground.maxZ() - margin);
    const RoadProximity::Near near = t.proximity.nearest(x, z);
    if (!accepts(near.distance - near.halfWidth - t.data.shoulderWidth)) continue;
    place(x, z);
    ++placed;
  }
}

// Heading change over 20 m around a distance, degrees.
float bendAt(const RoadSurface& road, float at) {
  return angle(road.frameAt(at - 10.0f).forward, road.frameAt(at + 10.0f).forward);
}

}  // namespace

void TrackScenery::build(TrackContext& t) {
  Random random(t.data.scenery.seed);
  buildTrees(t, random);
  buildFences(t, random);
  buildFlags(t);
  Random rocks(t.data.scenery.seed + 7u);
  buildRocks(t, rocks);
}

// Rocks lie half sunk beside the road, most near it, a few far out; each a squashed, turned
// ball, so no two look alike. They are scenery only: the nearest stand clear of the shoulders.
void TrackScenery::buildRocks(TrackContext& t, Random& random) {
  MeshBuilder stones;
  // Twice as likely near the road as far out.
  const auto accepts = [&](float clear) {
    const float band = random.value() < 0.65f ? kRockNearBand : kTreeBand;
    return clear >= kRockClearance && clear <= band;
  };
  scatter(t, random, t.data.scenery.rocks, 5.0f, accepts, [&](float x, float z) {
    const float size = random.range(0.4f, 1.6f);
    const Vec3 scale(size * random.range(0.8f, 1.4f), size * random.range(0.45f, 0.8f),
                     size * random.range(0.8f, 1.3f));
    const Quat turn = Quat::euler(random.range(-12.0f, 12.0f), random.range(0.0f, 360.0f), 0.0f);
    const Vec3 at(x, t.ground.heightAt(x, z) - scale.y * 0.25f, z);
    stones.append(shapes::sphere(1.0f, 3, 6), Mat4::trs(at, turn, scale));
  });
  SceneObject& holder = parts::child(t.scene, "Rocks", t.root);
  // Low and scattered, their shadows would cost the shadow map more than they show.
  parts::meshObject(t.scene, "Stones", holder.node(), stones.build("Rocks"), t.palette.stone)
      .getComponent<MeshRenderer>()
      ->castShadows = false;
}

void TrackScenery::buildTrees(TrackContext& t, Random& random) {
  SceneObject& holder = parts::child(t.scene, "Trees", t.root);
  MeshBuilder trunks, crowns;
  Cells solids;
  const auto accepts = [](float clear) { return clear >= kTreeClearance && clear <= kTreeBand; };
  scatter(t, random, t.data.scenery.trees, 10.0f, accepts, [&](float x, float z) {
    const float height = random.range(5.0f, 11.0f), radius = height * 0.035f;
    const Vec3 base(x, t.ground.heightAt(x, z) - 0.2f, z);
    trunks.append(shapes::cylinder(radius, height * 0.4f, 6),
                  Mat4::translation(base + Vec3(0, height * 0.2f, 0)));
    crowns.append(shapes::cone(height * 0.22f, height * 0.55f, 7),
                  Mat4::translation(base + Vec3(0, height * 0.3f, 0)));
    crowns.append(shapes::cone(height * 0.16f, height * 0.4f, 7),
                  Mat4::translation(base + Vec3(0, height * 0.6f, 0)));
    solids[cellOf(base)].append(shapes::cylinder(radius + 0.1f, height * 0.5f, 6),
                                Mat4::translation(base + Vec3(0, height * 0.25f, 0)));
  });
  addSolids(t, holder.node(), "TreeTrunks", solids);
  parts::meshObject(t.scene, "Trunks", holder.node(), trunks.build("TreeTrunks"), t.palette.bark);
  parts::meshObject(t.scene, "Crowns", holder.node(), crowns.build("TreeCrowns"), t.palette.leaves);
}

void TrackScenery::buildFences(TrackContext& t, Random& random) {
  SceneObject& holder = parts::child(t.scene, "Fences", t.root);
  MeshBuilder fence;
  const float length = t.road.length();
  const float from = t.data.grid.front + 10.0f, to = length - 15.0f;
  // A collider per stretch: merged by square, as the trees are, the fences held the autopilot's
  // bike fast on the canyon track's later levels.
  Cells solids;
  int stretch = 0;
  for (float start = from; start + kFenceStretch < to; start += kFenceStretch) {
    for (float side : {-1.0f, 1.0f}) {
      if (random.value() > t.data.scenery.fenceShare) continue;
      ++stretch;
      Vec3 previous;
      for (float s = start; s <= start + kFenceStretch + 0.01f; s += kFencePostSpacing) {
        const RoadSurface::Frame f = t.road.frameAt(s);
        const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
        Vec3 post = f.position + level * (side * (t.edge(s) + kFenceGap));
        post.y = t.ground.heightAt(post.x, post.z);
        fence.append(shapes::box({0.15f, 1.3f, 0.15f}),
                     Mat4::translation(post + Vec3(0, 0.65f, 0)));
        if (s > start) {
          const Vec3 mid = (previous + post) * 0.5f;
          const Quat along = Quat::lookRotation(post - previous);
          const float span = distance(previous, post);
          for (float h : {0.55f, 1.05f})
            fence.append(shapes::box({0.06f, 0.18f, span}),
                         Mat4::trs(mid + Vec3(0, h, 0), along, Vec3::one()));
          solids[{stretch, 0}].append(shapes::box({0.2f, 1.3f, span}),
                                      Mat4::trs(mid + Vec3(0, 0.65f, 0), along, Vec3::one()));
        }
        previous = post;
      }
    }
  }
  addSolids(t, holder.node(), "FenceSolids", solids);
  parts::meshObject(t.scene, "Rails", holder.node(), fence.build("Fences"), t.palette.wood);
}

void TrackScenery::buildFlags(TrackContext& t) {
  std::vector<std::pair<float, float>> bends;  // sharpness, distance
  for (float s = 0.0f; s < t.road.length(); s += 10.0f) bends.emplace_back(bendAt(t.road, s), s);
  std::sort(bends.begin(), bends.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<float> chosen;
  for (const auto& [sharpness, s] : bends) {
    if (static_cast<int>(chosen.size()) >= t.data.scenery.flags) break;
    const bool crowded = std::any_of(chosen.begin(), chosen.end(),
                                     [&](float c) { return std::fabs(c - s) < kFlagSpacing; });
    if (!crowded) chosen.push_back(s);
  }
  SceneObject& holder = parts::child(t.scene, "Flags", t.root);
  MeshBuilder poles, cloth[3];
  for (size_t i = 0; i < chosen.size(); ++i) {
    const float s = chosen[i];
    const RoadSurface::Frame f = t.road.frameAt(s);
    const float outside =
        cross(t.road.frameAt(s - 8.0f).forward, t.road.frameAt(s + 8.0f).forward).y > 0.0f ? -1.0f
                                                                                           : 1.0f;
    const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
    Vec3 foot = f.position + level * (outside * (t.edge(s) + 2.5f));
    foot.y = t.ground.heightAt(foot.x, foot.z);
    poles.append(shapes::cylinder(0.05f, 3.2f, 5), Mat4::translation(foot + Vec3(0, 1.6f, 0)));
    cloth[i % 3].append(shapes::pennant(1.0f, 0.6f),
                        Mat4::trs(foot + Vec3(0, 2.8f, 0), f.uprightRotation(), Vec3::one()));
  }
  parts::meshObject(t.scene, "Poles", holder.node(), poles.build("FlagPoles"), t.palette.pole);
  const MaterialPtr colours[3] = {t.palette.flagRed, t.palette.flagYellow, t.palette.flagBlue};
  for (int c = 0; c < 3; ++c) {
    parts::meshObject(t.scene, "Flags_" + std::to_string(c), holder.node(), cloth[c].build("Flags"),
                      colours[c]);
  }
}

}  // namespace dg
