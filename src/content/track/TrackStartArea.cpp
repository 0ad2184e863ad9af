/*
 * Fills both sides of the start straight with banners and standing figures, all gathered in one
 * builder and drawn as a single mesh without shadows. Places are worked out along the road, moved
 * sideways past its edge and then set on the terrain's height. One random sequence is shared by
 * placement and looks, so the order of the draws decides the crowd.
 */
#include "content/track/TrackStartArea.h"

#include <cmath>
#include <iterator>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

constexpr float kBefore = 15.0f;  // metres of crowd behind the last grid row
constexpr float kAfter = 25.0f;   // and beyond the front row
constexpr float kBannerLength = 4.0f;

const Color kShirts[] = {Color::rgb8(214, 40, 40),  Color::rgb8(37, 99, 235),
                         Color::rgb8(250, 204, 21), Color::rgb8(240, 240, 240),
                         Color::rgb8(30, 30, 34),   Color::rgb8(22, 163, 74),
                         Color::rgb8(234, 88, 12),  Color::rgb8(147, 51, 234)};
const Color kBanners[] = {Color::rgb8(220, 38, 38), Color::rgb8(250, 250, 250),
                          Color::rgb8(37, 99, 235), Color::rgb8(250, 204, 21)};
const Color kSkins[] = {Color::rgb8(233, 192, 160), Color::rgb8(198, 142, 102),
                        Color::rgb8(141, 94, 62)};

// Appends a part in one colour.
void add(MeshBuilder& b, const Mesh& part, const Mat4& at, const Color& colour) {
  b.append(part, at);
  // The resize fills only the vertices just appended; earlier ones keep their colours. Each part
  // must therefore be added through here, or the next call would paint the uncoloured vertices
  // too.
  b.mesh().colors.resize(b.vertexCount(), colour);
}

void spectator(MeshBuilder& b, const Vec3& foot, float yaw, Random& random) {
  // The parts scale with the height, apart from the fixed-size head: at 1.8 m the legs end at
  // 0.85, the shirt at 1.41 and the head at 1.73. An extra draw here would change each later
  // spectator.
  const float h = random.range(1.6f, 1.9f);
  const Quat turn = Quat::euler(0.0f, yaw, 0.0f);
  const auto at = [&](float up) { return Mat4::trs(foot + Vec3(0, up, 0), turn, Vec3::one()); };
  const Color shirt = kShirts[random.range(0, static_cast<int>(std::size(kShirts)))];
  const Color skin = kSkins[random.range(0, static_cast<int>(std::size(kSkins)))];
  add(b, shapes::box({0.34f, h * 0.47f, 0.22f}), at(h * 0.235f), Color::rgb8(50, 56, 72));
  add(b, shapes::box({0.44f, h * 0.33f, 0.26f}), at(h * 0.62f), shirt);
  add(b, shapes::box({0.2f, 0.22f, 0.2f}), at(h * 0.9f), skin);
}

void banners(MeshBuilder& b, const TrackContext& t, float side, float from, float to) {
  int n = 0;
  // Only whole banners are placed: a 42 m stretch gets ten and leaves 2 m bare. The frame is taken
  // at the banner's middle so that it follows the road there.
  for (float s = from; s + kBannerLength <= to; s += kBannerLength, ++n) {
    const RoadSurface::Frame f = t.road.frameAt(s + kBannerLength * 0.5f);
    const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
    Vec3 at = f.position + level * (side * (t.edge(s) + TrackStartArea::kBannerGap));
    at.y = t.ground.heightAt(at.x, at.z);
    const Mat4 place = Mat4::trs(at + Vec3(0, 0.75f, 0), f.uprightRotation(), Vec3::one());
    // The cloth is 10 cm shorter than its slot and hangs from 0.3 to 1.2 m above the ground, with
    // the colours repeating in turn.
    add(b, shapes::box({0.08f, 0.9f, kBannerLength - 0.1f}), place,
        kBanners[static_cast<size_t>(n) % std::size(kBanners)]);
    for (float end : {-0.5f, 0.5f}) {
      add(b, shapes::box({0.08f, 1.5f, 0.08f}),
          Mat4::trs(at + Vec3(0, 0.75f, 0) + f.forward * (end * kBannerLength), f.uprightRotation(),
                    Vec3::one()),
          Color::rgb8(180, 180, 186));
    }
  }
}

}  // namespace

void TrackStartArea::build(TrackContext& t) {
  const int spectators = t.data.scenery.spectators;
  // With no spectators the banners are left out as well.
  if (spectators <= 0) return;
  // An offset of its own from the scenery seed, so changes to the trees or rocks leave the crowd
  // as it was.
  Random random(t.data.scenery.seed + 101u);
  const float from = t.data.grid.back() - kBefore, to = t.data.grid.front + kAfter;
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) banners(b, t, side, from, to);
  for (int i = 0; i < spectators; ++i) {
    // Alternating sides keeps the two halves equal to within one figure.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float s = random.range(from, to);
    const RoadSurface::Frame f = t.road.frameAt(s);
    const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
    // Puts the figures 1 to 6 m behind the line of banners.
    const float out = t.edge(s) + kBannerGap + 1.0f + random.range(0.0f, kCrowdDepth);
    Vec3 foot = f.position + level * (side * out);
    foot.y = t.ground.heightAt(foot.x, foot.z);
    // Facing the road, give or take.
    const Vec3 toRoad = -level * side;
    const float yaw =
        std::atan2(toRoad.x, toRoad.z) * math::kRadToDeg + random.range(-25.0f, 25.0f);
    spectator(b, foot, yaw, random);
  }
  // Small figures in a crowd: their shadows would cost the shadow map more than they show.
  parts::meshObject(t.scene, "StartCrowd", t.root, b.build("StartCrowd"), t.palette.crowd)
      .getComponent<MeshRenderer>()
      ->castShadows = false;
}

}  // namespace dg
