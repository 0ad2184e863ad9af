#pragma once
// One race track as the data file describes it, already checked: the closed centre line,
// where things stand along it (metres from the start line; lateral offsets in metres right
// of the centre, negative to the left) and the numbers the builder needs. The loader
// (TrackLoader) guarantees every placement lies on the track and clears the road where it
// must, so the builder can trust it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/data/SetPiece.h"
#include "content/geometry/RoadSurface.h"
#include "content/geometry/TrackSpline.h"

namespace dg {

class TrackData {
 public:
  struct StartGrid {
    float front = 30.0f;  // distance of the first row past the start line
    int rows = 4;
    int columns = 3;
    float rowSpacing = 6.0f;
    float columnSpacing = 3.5f;

    int slotCount() const { return rows * columns; }
    float back() const { return front - rowSpacing * static_cast<float>(rows - 1); }
  };
  // A stretch of road (mud): from `at` for `length` metres, `width` metres across (0: the
  // whole road with its shoulders) centred `offset` metres right of the centre line.
  struct Stretch {
    float at = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    float offset = 0.0f;
  };
  // A box beside the road (reset zones, restricted areas).
  struct SideArea {
    float at = 0.0f;      // centre, along the road
    float length = 0.0f;  // along the road
    float offset = 0.0f;  // centre, across the road
    float width = 0.0f;   // across the road
  };
  struct Hurdle {
    float at = 0.0f;
    float offset = 0.0f;
  };
  struct HurdleLayout {
    std::string name;
    std::vector<Hurdle> hurdles;
  };
  // A loop on a lane of its own beside the straight line: its entry's foot `at` metres from
  // the start line, `offset` metres right of the centre (negative: left); the way out runs
  // `width` metres further out, beside the way in. Riders choose the loop or the road beside it.
  struct Loop {
    float at = 0.0f;
    float offset = 0.0f;
    float radius = 6.0f;
    float width = 4.0f;

    // Metres right of the way in that the way out runs: away from the centre line.
    float side() const { return offset >= 0.0f ? width : -width; }
    // From the start of the lane's run-up to the end of the loop's way out, along the road.
    float laneFrom() const;
    float end() const;
  };
  struct StartCamera {
    float at = 0.0f;
    float height = 8.0f;
    float offset = 0.0f;
  };
  struct Scenery {
    int trees = 100;
    int rocks = 0;
    int spectators = 0;  // standing at the start
    int flags = 12;
    float fenceShare = 0.5f;  // share of the road edge lined with fences
    uint32_t seed = 1;
  };
  struct Terrain {
    float margin = 80.0f;  // ground beyond the outermost road
    float hillHeight = 10.0f;
    float hillSize = 120.0f;
    uint32_t seed = 1;
  };

  int number = 0;  // position in the content index, from 1
  std::string name;
  std::string file;
  std::vector<TrackSpline::Knot> controlPoints;
  float shoulderWidth = 3.0f;
  float routePointSpacing = 20.0f;
  float extraPointOffset = 2.5f;
  StartGrid grid;
  std::optional<float> halfFinishAt;
  float specialMarkerAt = 0.0f;
  StartCamera startCamera;
  float miniMapHeight = 150.0f;
  std::vector<RoadSurface::Jump> jumps;
  // The set piece of each jump, same index: a jump ramp (tabletops and doubles unless the data
  // says otherwise), a flip ramp (tabletops only) or none (always for rollers).
  std::vector<SetPiece> jumpSetPieces;
  std::vector<Loop> loops;
  std::vector<Stretch> mudZones;
  std::vector<SideArea> resetZones;
  std::vector<SideArea> restrictedAreas;
  std::vector<HurdleLayout> hurdleLayouts;
  Scenery scenery;
  Terrain terrain;

  // The riding surface these control points and jumps make.
  RoadSurface surface() const;

  // Width of one hurdle across the road: hurdles block part of the road, never all of it.
  static constexpr float kHurdleWidth = 3.0f;
  // Road a rider must be able to use around a route point: the AI aims up to 3 m off a
  // point in each horizontal axis (4.25 m diagonally) and needs half a bike's width beside it.
  static constexpr float kMinRoadWidth = 10.0f;
  // Metres of lane before a loop's foot where a rider lines up on it at the loop's speed.
  static constexpr float kLoopRunUp = 30.0f;
  // Half the road the AI riders use: their aim offsets and half a bike's width, as above, and
  // a metre of jostling. A loop's lane keeps out of it, so they ride the straight line.
  static constexpr float kAiRidersReach = 5.5f;
  // Road kept clear of hurdles past a loop's way out, where a rider leaves it at twice its speed,
  // and before its lane's run-up, where a rider swings over to the lane.
  static constexpr float kClearPastLoop = 45.0f;
  static constexpr float kClearBeforeLoop = 40.0f;
};

}  // namespace dg
