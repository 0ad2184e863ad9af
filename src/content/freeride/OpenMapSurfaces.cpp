#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/freeride/OpenMapBuilder.h"
#include "content/freeride/OpenMapContext.h"
#include "content/geometry/MeshBuilder.h"
#include "content/parts/MudPatch.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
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
// Samples of road per piece of a surface skin: short pieces have small bounds, so a ray or
// the wheel's sensor meets only the pieces near it. A skin is coarser than the drawn road
// (one quad across, a row every other sample): it need only lie within the sensor's reach
// of the ground, and fewer triangles are quicker to build and to test.
constexpr size_t kSkinPiece = 50;
constexpr size_t kSkinRow = 2;
// Pools: dark and wet, oval. Muddy road: browner and duller, the road's own width.
const MudPatch::Look kPoolLook{Color::rgb8(58, 40, 25), Color::rgb8(112, 104, 98), 0.95f, true};
const MudPatch::Look kMuddyLook{Color::rgb8(86, 60, 36), Color::rgb8(116, 96, 76), 0.8f, false};

// The road's skin from sample `from` to sample `to`, at `lift` above the ground.
std::shared_ptr<const Mesh> skin(const OpenMapContext& c, const RoadLine& road, size_t from,
                                 size_t to, float lift) {
  MeshBuilder b;
  uint32_t rows = 0;
  for (size_t i = from;; i = std::min(to, i + kSkinRow), ++rows) {
    const float along = RoadLine::kStep * static_cast<float>(i);
    const Vec2 d = road.direction(along), side{d.y, -d.x};
    for (float across : {-road.halfWidth(), road.halfWidth()}) {
      const Vec2 p = road.samples()[i] + side * across;
      b.vertex({p.x, c.ground.heightAt(p.x, p.y) + lift, p.y}, Vec3::up(), {});
    }
    if (i == to) break;
  }
  for (uint32_t r = 0; r < rows; ++r) b.quad(2 * r, 2 * r + 2, 2 * r + 3, 2 * r + 1);
  return b.build("SurfaceSkin");
}

struct Span {
  float from = 0.0f;
  float to = 0.0f;
};

class SurfaceBuild {
 public:
  explicit SurfaceBuild(OpenMapContext& c)
      : c_(c), holder_(parts::child(c.scene, "Surfaces", c.root).node()), wet_(c.roads.size()) {}

  void pools() {
    for (size_t i = 0; i < c_.data.mudPools.size(); ++i) {
      const OpenMapData::MudStretch& pool = c_.data.mudPools[i];
      const int road = pool.place.road;
      const float start = pool.place.at, end = start + pool.length;
      // Tilted with the road, so a pool on a slope holds the ground along its whole length.
      const Vec3 first = c_.beside({road, start}, pool.side, 0.0f);
      const Vec3 last = c_.beside({road, end}, pool.side, 0.0f);
      parts::triggerBox(c_.scene, "MudPool_" + std::to_string(i), holder_, (first + last) * 0.5f,
                        Quat::lookRotation(last - first), {pool.width, kPoolHeight, pool.length},
                        Constants::MudTag);
      drawPatch("MudPoolPatch_" + std::to_string(i), pool, pool.width * 0.5f, kPoolLook);
      // The dirt is cut across the whole road beside a pool too: the wheel passing it runs
      // clean for those metres.
      wet(road, {start - kPoolMargin, end + kPoolMargin});
    }
  }

  void muddyStretches() {
    for (size_t i = 0; i < c_.data.muddyStretches.size(); ++i) {
      const OpenMapData::MudStretch& muddy = c_.data.muddyStretches[i];
      const int road = muddy.place.road;
      const Span span{muddy.place.at, muddy.place.at + muddy.length};
      ribbon(road, span, Constants::MuddyTag, "Muddy_" + std::to_string(i));
      drawPatch("MuddyPatch_" + std::to_string(i), muddy,
                c_.roads[static_cast<size_t>(road)].halfWidth(), kMuddyLook);
      wet(road, span);
    }
  }

  // Every stretch of road between the wet ones is dirt.
  void dirt() {
    for (size_t r = 0; r < c_.roads.size(); ++r) {
      std::vector<Span> wet = wet_[r];
      std::sort(wet.begin(), wet.end(),
                [](const Span& a, const Span& b) { return a.from < b.from; });
      float from = 0.0f;
      int piece = 0;
      const std::string name = c_.data.roads[r].name + "_Dirt_";
      for (const Span& w : wet) {
        ribbon(static_cast<int>(r), {from, w.from}, Constants::GroundTag,
               name + std::to_string(piece++));
        from = std::max(from, w.to);
      }
      ribbon(static_cast<int>(r), {from, c_.roads[r].length()}, Constants::GroundTag,
             name + std::to_string(piece));
    }
  }

 private:
  void wet(int road, const Span& span) { wet_[static_cast<size_t>(road)].push_back(span); }

  // A trigger skin on the road's surface over the span (whole samples inside it), in pieces
  // that meet edge to edge. Only the wheel's sensor feels it: bodies pass it untested.
  void ribbon(int road, const Span& span, std::string_view tag, const std::string& name) {
    const RoadLine& line = c_.roads[static_cast<size_t>(road)];
    const size_t last = line.samples().size() - 1;
    const auto from = static_cast<size_t>(std::max(0.0f, std::ceil(span.from / RoadLine::kStep)));
    const size_t to =
        std::min(last, static_cast<size_t>(std::max(0.0f, std::floor(span.to / RoadLine::kStep))));
    for (size_t start = from, piece = 0; start < to; start += kSkinPiece, ++piece) {
      const size_t end = std::min(to, start + kSkinPiece);
      SceneObject& o = parts::child(c_.scene, name + "_" + std::to_string(piece), holder_);
      auto& trigger =
          o.addComponent<MeshCollider>(skin(c_, line, start, end, OpenMapBuilder::kRoadLift));
      trigger.setTrigger(true);
      trigger.setMeetsSolids(false);
      o.setTag(std::string(tag));
    }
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
        parts::meshObject(c_.scene, name, holder_,
                          MudPatch::mesh(mud.place.at, mud.length, surface, look), c_.palette.mud);
    patch.getComponent<MeshRenderer>()->castShadows = false;
  }

  OpenMapContext& c_;
  Node& holder_;
  std::vector<std::vector<Span>> wet_;
};

}  // namespace

void buildSurfaces(OpenMapContext& c) {
  SurfaceBuild build(c);
  build.pools();
  build.muddyStretches();
  build.dirt();
}

}  // namespace dg::openmap
