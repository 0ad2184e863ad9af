#include <string>
#include <vector>

#include "content/freeride/OpenMapBuilder.h"
#include "content/freeride/OpenMapContext.h"
#include "content/freeride/RoadSurfaces.h"
#include "content/parts/MudPatch.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "state/Constants.h"

namespace dg::openmap {

namespace {

// The dirt keeps this far from either end of a pool, so the wheel's sensor (a ball of about
// half a metre) never touches the pool and the dirt at once.
constexpr float kPoolMargin = 1.5f;
// A pool is a volume from a metre under the ground to two above it: the bike's chassis rides
// through it as well as the wheel (the mud slows the bike).
constexpr float kPoolHeight = 3.0f;
// Pools: dark and wet, oval. Muddy road: browner and duller, the road's own width.
const MudPatch::Look kPoolLook{Color::rgb8(58, 40, 25), Color::rgb8(112, 104, 98), 0.95f, true};
const MudPatch::Look kMuddyLook{Color::rgb8(86, 60, 36), Color::rgb8(116, 96, 76), 0.8f, false};

class SurfaceBuild {
 public:
  explicit SurfaceBuild(OpenMapContext& c)
      : c_(c), holder_(parts::child(c.scene, "Surfaces", c.root)), stretches_(c.roads.size()) {}

  void pools() {
    for (size_t i = 0; i < c_.data.mudPools.size(); ++i) {
      const OpenMapData::MudStretch& pool = c_.data.mudPools[i];
      const int road = pool.place.road;
      const float start = pool.place.at, end = start + pool.length;
      // Tilted with the road, so a pool on a slope holds the ground along its whole length.
      const Vec3 first = c_.beside({road, start}, pool.side, 0.0f);
      const Vec3 last = c_.beside({road, end}, pool.side, 0.0f);
      SceneObject& volume =
          parts::triggerBox(c_.scene, "MudPool_" + std::to_string(i), holder_.node(),
                            (first + last) * 0.5f, Quat::lookRotation(last - first),
                            {pool.width, kPoolHeight, pool.length}, Constants::MudTag);
      const BoxCollider& box = *volume.getComponent<BoxCollider>();
      pools_.push_back(
          {volume.node().transformPoint(box.center()), volume.node().rotation(), box.size()});
      drawPatch("MudPoolPatch_" + std::to_string(i), pool, pool.width * 0.5f, kPoolLook);
      // The dirt is cut across the whole road beside a pool too: the wheel passing it runs
      // clean for those metres.
      stretch(road, {start - kPoolMargin, end + kPoolMargin, {}});
    }
  }

  void muddyStretches() {
    for (size_t i = 0; i < c_.data.muddyStretches.size(); ++i) {
      const OpenMapData::MudStretch& muddy = c_.data.muddyStretches[i];
      const int road = muddy.place.road;
      stretch(road, {muddy.place.at, muddy.place.at + muddy.length, Constants::MuddyTag});
      drawPatch("MuddyPatch_" + std::to_string(i), muddy,
                c_.roads[static_cast<size_t>(road)].halfWidth(), kMuddyLook);
    }
  }

  // What the rear wheel feels: the roads' surfaces, dirt wherever no stretch says otherwise,
  // answered from their lines, and the pools from their boxes.
  void wheelSurfaces() {
    auto& surfaces = holder_.addComponent<RoadSurfaces>();
    surfaces.build(c_.roads, stretches_, c_.ground, OpenMapBuilder::kRoadLift);
    for (const RoadSurfaces::Box& pool : pools_) surfaces.addPool(pool);
  }

 private:
  void stretch(int road, const RoadSurfaces::Stretch& s) {
    stretches_[static_cast<size_t>(road)].push_back(s);
  }

  void drawPatch(const std::string& name, const OpenMapData::MudStretch& mud, float halfWidth,
                 const MudPatch::Look& look) {
    const int road = mud.place.road;
    const OpenMapContext& c = c_;
    const float side = mud.side;
    auto surface = [&c, road, halfWidth, side](float along, float across) {
      return MudPatch::Point{
          c.beside({road, along}, side + across * halfWidth, OpenMapBuilder::kRoadLift),
          Vec3::up()};
    };
    SceneObject& patch =
        parts::meshObject(c_.scene, name, holder_.node(),
                          MudPatch::mesh(mud.place.at, mud.length, surface, look), c_.palette.mud);
    patch.getComponent<MeshRenderer>()->castShadows = false;
  }

  OpenMapContext& c_;
  SceneObject& holder_;
  std::vector<std::vector<RoadSurfaces::Stretch>> stretches_;
  std::vector<RoadSurfaces::Box> pools_;
};

}  // namespace

void buildSurfaces(OpenMapContext& c) {
  SurfaceBuild build(c);
  build.pools();
  build.muddyStretches();
  build.wheelSurfaces();
}

}  // namespace dg::openmap
