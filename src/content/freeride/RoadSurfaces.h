#pragma once
// The open map's surfaces as the rear wheel feels them, answered from the road lines and the
// mud pools' boxes rather than by the wheel's own trigger ball meeting volumes. A ball touches
// a road where its centre lies within the road's width of the line, within the stretch of the
// line a sample stands for, and no farther than its radius above or below the road's surface
// there. Each road is dirt ("Ground") but for the stretches given with their own tag: the
// muddy ones ("Muddy") and the metres cut round its mud pools (no tag). A ball touches a pool
// ("Mud") where its centre lies within its radius of the pool's box; a pool wins over a road,
// and where two roads cross, a muddy one wins over dirt.
//
// A grid over the map lists, for each cell, the samples whose bit of road reaches into it, so
// a question looks at the few samples of one cell.

#include <string_view>
#include <vector>

#include "content/freeride/RoadLine.h"
#include "platform/math/Quat.h"
#include "riding/WheelSurfaceMap.h"

namespace dg {

class OpenMapGround;

class RoadSurfaces : public WheelSurfaceMap {
 public:
  // A stretch of one road, in metres from its first point, with its own surface's tag.
  struct Stretch {
    float from = 0.0f;
    float to = 0.0f;
    std::string_view tag;
  };

  // A mud pool's box in world space.
  struct Box {
    Vec3 centre;
    Quat rotation;
    Vec3 size;
  };

  // Takes the roads with the stretches of each (in the same order), their surfaces `lift`
  // metres above the ground.
  void build(const std::vector<RoadLine>& roads, const std::vector<std::vector<Stretch>>& stretches,
             const OpenMapGround& ground, float lift);
  void addPool(const Box& pool) { pools_.push_back(pool); }

  std::string_view surfaceTouching(const Vec3& centre, float radius) const override;

 private:
  struct Sample {
    Vec2 position;
    Vec2 direction;       // along the road, unit length
    float along = 0.0f;   // metres from the road's first point
    float height = 0.0f;  // of the road's surface
    float slope = 0.0f;   // its rise per metre along the road
  };
  struct Road {
    std::vector<Sample> samples;
    std::vector<Stretch> stretches;
    float halfWidth = 0.0f;
    float length = 0.0f;
    bool loop = false;
  };
  struct Entry {
    unsigned road = 0;
    unsigned sample = 0;
  };

  void index();
  // The cell a point lies in, or -1 off the grid.
  int cellOf(float x, float z) const;
  // The tag of the road's surface `along` metres from its first point.
  std::string_view tagAt(const Road& road, float along) const;

  std::vector<Road> roads_;
  std::vector<Box> pools_;
  std::vector<std::vector<Entry>> cells_;
  Vec2 corner_;  // the grid's lowest x and z
  float cellSize_ = 1.0f;
  int columns_ = 0, rows_ = 0;
};

}  // namespace dg
