#pragma once
// The free ride's open map as read from its data file: a square of rolling terrain centred on
// the origin, dirt roads drawn through it (each a line of points the road is smoothed
// through), tabletop jumps and pickup layouts placed along the roads, the landmarks to ride
// to, respawn points, the introduction's camera shots and the scattered trees. Places along
// a road are given as (road index, metres from the road's first point), so whatever stands on
// a road is on it and reachable.

#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace dg {

struct OpenMapData {
  struct Terrain {
    float cell = 5.0f;              // metres between grid points near the viewer
    float coarseCell = 20.0f;       // metres between grid points far away
    float chunk = 100.0f;           // metres per side of a piece drawn and culled alone
    float detailDistance = 260.0f;  // the fine pieces show within this distance
    float hillHeight = 18.0f;
    float hillSize = 260.0f;
    int octaves = 3;
    unsigned seed = 1;
  };
  struct Road {
    std::string name;
    float width = 9.0f;
    bool loop = false;
    std::vector<Vec2> points;  // x, z
  };
  // A place on a road: which road and how far along it.
  struct RoadPlace {
    int road = 0;
    float at = 0.0f;
  };
  struct Jump {
    RoadPlace place;
    float length = 14.0f;
    float height = 1.6f;
  };
  enum class LandmarkKind { WaterTower, Windmill, Barn, Rocks, RadioMast, Lookout };
  struct Landmark {
    std::string name;
    LandmarkKind kind = LandmarkKind::Barn;
    Vec2 position;
    float yaw = 0.0f;
  };
  struct PickupLayout {
    RoadPlace first;
    float spacing = 15.0f;
    int count = 8;
  };
  // The wet surfaces laid on roads: a mud pool (tag "Mud", `width` metres across, its middle
  // `side` metres right of the road's centre line) or a muddy stretch of the road itself (tag
  // "Muddy", as wide as the road), from `place` for `length` metres. The rest of every road
  // is dirt (tag "Ground").
  struct MudStretch {
    RoadPlace place;
    float length = 10.0f;
    float width = 0.0f;  // pools only
    float side = 0.0f;   // pools only
  };
  // Oil drums standing together beside a road, `side` metres right of its centre line (left
  // when negative).
  struct DrumGroup {
    RoadPlace place;
    float side = 0.0f;
    int count = 3;
  };
  // A set piece of the touch-input bike: a roll zone floating `lift` metres over the road
  // (over a jump, to roll a bike in flight), or a spiral ramp standing on it.
  struct TouchBikeStunt {
    RoadPlace place;
    float lift = 0.0f;
  };
  struct Shot {
    float at = 0.0f;  // seconds into the introduction
    Vec3 position;    // y: metres above the ground there
    Vec2 lookAt;      // x, z on the ground
  };

  static constexpr int kLayouts = 16;
  static constexpr int kMinPickups = 6;  // the diamond is pickup 5
  static constexpr int kMaxPickups = 23;
  static constexpr int kMinRespawnPoints = 4;
  static constexpr int kMaxDrumsInGroup = 8;

  std::string name;
  float size = 1400.0f;  // metres per side
  Terrain terrain;
  float roadFlatWidth = 8.0f;  // metres of level ground beside a road's edge
  float roadBlend = 14.0f;     // metres over which that ground eases into the hills
  std::vector<Road> roads;
  std::vector<Jump> jumps;
  std::vector<Landmark> landmarks;
  RoadPlace start;
  std::vector<RoadPlace> respawnPoints;
  std::vector<PickupLayout> layouts;
  std::vector<Shot> introShots;
  std::vector<MudStretch> mudPools;
  std::vector<MudStretch> muddyStretches;
  std::vector<DrumGroup> drumGroups;
  std::vector<TouchBikeStunt> rollZones;
  std::vector<TouchBikeStunt> spiralRamps;
  int trees = 400;
  unsigned treeSeed = 1;
};

}  // namespace dg
