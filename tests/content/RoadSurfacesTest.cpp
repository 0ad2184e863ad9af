#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "content/data/OpenMapData.h"
#include "content/freeride/OpenMapGround.h"
#include "content/freeride/RoadLine.h"
#include "content/freeride/RoadSurfaces.h"
#include "state/Constants.h"

namespace dg {
namespace {

constexpr float kLift = 0.1f;
constexpr float kBall = 0.5f;

// A map with `hills` metres of hills: a straight north road from z -200 to 200 (10 m wide,
// muddy from 100 to 150 m along it, cut for a pool in its left half from 250 to 270 m), crossed at
// z 0 by an east road (8 m wide, muddy where it crosses), and a square loop round (100, 100) to
// (140, 140), muddy for its first 10 m.
struct Map {
  explicit Map(float hills) {
    data.size = 600.0f;
    data.terrain.hillHeight = hills;
    data.roads = {{"North", 10.0f, false, {{0.0f, -200.0f}, {0.0f, 200.0f}}},
                  {"East", 8.0f, false, {{-200.0f, 0.0f}, {200.0f, 0.0f}}},
                  {"Loop",
                   6.0f,
                   true,
                   {{100.0f, 100.0f}, {100.0f, 140.0f}, {140.0f, 140.0f}, {140.0f, 100.0f}}}};
    for (const OpenMapData::Road& road : data.roads) lines.emplace_back(road);
    ground = std::make_unique<OpenMapGround>(data, lines);
    surfaces.build(lines,
                   {{{100.0f, 150.0f, Constants::MuddyTag}, {250.0f, 270.0f, {}}},
                    {{190.0f, 210.0f, Constants::MuddyTag}},
                    {{0.0f, 10.0f, Constants::MuddyTag}}},
                   *ground, kLift);
    // A pool in the left half of the road where its dirt is cut.
    surfaces.addPool({{-2.5f, ground->heightAt(-2.5f, 60.0f) + 0.5f, 60.0f},
                      Quat::identity(),
                      {5.0f, 3.0f, 20.0f}});
  }
  // What a ball touches at (x, z), `above` metres over the road's surface there.
  std::string_view at(float x, float z, float above = 0.2f) const {
    return surfaces.surfaceTouching({x, ground->heightAt(x, z) + kLift + above, z}, kBall);
  }

  OpenMapData data;
  std::vector<RoadLine> lines;
  std::unique_ptr<OpenMapGround> ground;
  RoadSurfaces surfaces;
};

struct Case {
  const char* what;
  float x, z, above;
  std::string_view tag;
};
const Case kCases[] = {
    {"dirt, near the edge", 4.5f, -150.0f, 0.2f, Constants::GroundTag},
    {"just off the edge", 5.5f, -150.0f, 0.2f, {}},
    {"muddy stretch", 0.0f, -75.0f, 0.2f, Constants::MuddyTag},
    {"the dirt just before it", 0.0f, -101.5f, 0.2f, Constants::GroundTag},
    {"in the pool", -2.5f, 60.0f, 0.2f, Constants::MudTag},
    {"the road beside the pool", 3.5f, 60.0f, 0.2f, {}},
    {"over the pool", -2.5f, 60.0f, 3.0f, {}},
    {"the ball just reaching down", 2.0f, -150.0f, 0.45f, Constants::GroundTag},
    {"the ball in the air", 2.0f, -150.0f, 0.8f, {}},
    {"just before the road's end", 0.0f, 199.0f, 0.0f, Constants::GroundTag},
    {"past its end", 0.0f, 203.0f, 0.0f, {}},
    {"a muddy road across dirt", 2.0f, 1.0f, 0.0f, Constants::MuddyTag},
    {"the crossing road's dirt", 100.0f, 0.0f, 0.0f, Constants::GroundTag},
    {"off the grid", 1000.0f, 1000.0f, 0.0f, {}},
};

TEST(RoadSurfacesTest, AnswersTheRoadsSurfaceUnderTheBallFromTheLines) {
  for (float hills : {0.0f, 18.0f}) {
    const Map map(hills);
    for (const Case& c : kCases)
      EXPECT_EQ(map.at(c.x, c.z, c.above), c.tag) << c.what << ", hills " << hills;
    // Round a loop, the metres just behind its first point are its last.
    const RoadLine& loop = map.lines[2];
    const float end = RoadLine::kStep * static_cast<float>(loop.samples().size() - 1);
    for (auto [along, tag] :
         {std::pair{4.0f, Constants::MuddyTag}, std::pair{end - 1.0f, Constants::GroundTag}}) {
      const Vec2 p = loop.at(along);
      EXPECT_EQ(map.at(p.x, p.y), tag) << along << " m round the loop, hills " << hills;
    }
  }
}

}  // namespace
}  // namespace dg
