/*
 * Turns the open map's data node into an OpenMapData, stopping at the first value that breaks a
 * rule. OpenMapLoader::read fills one map from top to bottom, while a MapReader holds a reference
 * to it and checks new parts against what is already stored. So the order of calls matters: size
 * before roads, roads and roadFlatWidth before what is placed along them, and jumps before pickup
 * layouts and mud. The reader also keeps two lists of its own, the road lengths and the wet
 * stretches read so far.
 */
#include "content/data/OpenMapLoader.h"

#include <cmath>

#include "content/data/DataNode.h"

namespace dg {

namespace {

using Map = OpenMapData;

constexpr size_t kMaxRoads = 32;
constexpr size_t kMaxRoadPoints = 200;
// Metres a pickup keeps from either end of a jump on its road, so it floats over the road
// and not inside the ramp.
constexpr float kJumpClearance = 4.0f;
constexpr size_t kMaxStunts = 16;
constexpr float kMaxRollZoneLift = 10.0f;

// `half` bounds both coordinates to a square about the origin, and callers pass less than half the
// map to keep a margin from its edge. The second number is z, which Vec2 holds as y.
Vec2 readXZ(const DataNode& field, float half) {
  const std::vector<DataNode> xz = field.elements(2, 2);
  return {xz[0].asFloat(-half, half), xz[1].asFloat(-half, half)};
}

Map::Terrain readTerrain(const DataNode& t) {
  Map::Terrain out;
  // Each size is the lower limit of the next, so cell <= coarseCell <= chunk <= detailDistance
  // holds and these lines must stay in this order.
  out.cell = t.getFloat("cell", 1.0f, 20.0f);
  out.coarseCell = t.getFloat("coarseCell", out.cell, 80.0f);
  out.chunk = t.getFloat("chunk", out.coarseCell, 400.0f);
  // fmod gives what is left over: chunk 100 with coarseCell 20 and cell 5 leaves nothing and
  // passes, while coarseCell 30 would leave 10 and fail. The small tolerance allows for float
  // rounding.
  if (std::fmod(out.chunk, out.coarseCell) > 1e-3f || std::fmod(out.coarseCell, out.cell) > 1e-3f)
    t.fail("chunk must be a whole number of coarse cells, and a coarse cell of cells");
  out.detailDistance = t.getFloat("detailDistance", out.chunk, 2000.0f);
  out.hillHeight = t.getFloat("hillHeight", 0.0f, 80.0f);
  out.hillSize = t.getFloat("hillSize", 20.0f, 2000.0f);
  out.octaves = t.getInt("octaves", 1, 6);
  out.seed = static_cast<unsigned>(t.getInt("seed", 0, 1 << 30));
  return out;
}

Map::LandmarkKind readKind(const DataNode& field) {
  static const std::pair<const char*, Map::LandmarkKind> kinds[] = {
      {"waterTower", Map::LandmarkKind::WaterTower},
      {"windmill", Map::LandmarkKind::Windmill},
      {"barn", Map::LandmarkKind::Barn},
      {"rocks", Map::LandmarkKind::Rocks},
      {"radioMast", Map::LandmarkKind::RadioMast},
      {"lookout", Map::LandmarkKind::Lookout}};
  const std::string kind = field.asString();
  for (const auto& [name, value] : kinds) {
    if (kind == name) return value;
  }
  field.fail("unknown landmark kind \"" + kind +
             "\" (waterTower, windmill, barn, rocks, radioMast or lookout)");
}

class MapReader {
 public:
  explicit MapReader(Map& map) : map_(map) {}

  void readRoads(const DataNode& roads) {
    const float half = map_.size * 0.5f;
    for (const DataNode& r : roads.elements(1, kMaxRoads)) {
      Map::Road road;
      road.name = r.getString("name");
      road.width = r.getFloat("width", 4.0f, 20.0f);
      road.loop = r.getBool("loop", false);
      // Points stay a full road width inside the map's edge: with size 1400 and width 9 each
      // coordinate lies within 691 metres of the origin.
      for (const DataNode& p : r["points"].elements(2, kMaxRoadPoints))
        road.points.push_back(readXZ(p, half - road.width));
      map_.roads.push_back(road);
      // One length is added per road, in the order of map_.roads, so a road index is valid for
      // both lists.
      lengths_.push_back(OpenMapLoader::polylineLength(road));
    }
  }

  // The road index is checked first because it then picks the length that limits `at`. Needs
  // readRoads to have run.
  Map::RoadPlace readPlace(const DataNode& p) const {
    Map::RoadPlace out;
    out.road = p.getInt("road", 0, static_cast<int>(map_.roads.size()) - 1);
    out.at = p.getFloat("at", 0.0f, lengths_[static_cast<size_t>(out.road)]);
    return out;
  }

  Map::Jump readJump(const DataNode& j) const {
    Map::Jump out;
    out.place = readPlace(j);
    out.length = j.getFloat("length", 6.0f, 40.0f);
    out.height = j.getFloat("height", 0.3f, 4.0f);
    return out;
  }

  Map::Landmark readLandmark(const DataNode& l) const {
    Map::Landmark out;
    out.name = l.getString("name");
    out.kind = readKind(l["kind"]);
    out.position = readXZ(l["position"], map_.size * 0.5f - 20.0f);
    out.yaw = l.getFloat("yaw", -360.0f, 360.0f, 0.0f);
    return out;
  }

  Map::PickupLayout readLayout(const DataNode& l) const {
    Map::PickupLayout out;
    out.first = readPlace(l);
    out.spacing = l.getFloat("spacing", 3.0f, 80.0f);
    out.count = l.getInt("count", Map::kMinPickups, Map::kMaxPickups);
    // `count` pickups have count - 1 gaps between them: 8 pickups 15 metres apart, starting at
    // 100, end at 205. A layout does not wrap round, so on a looped road too it must end within
    // the length.
    const float last = out.first.at + out.spacing * static_cast<float>(out.count - 1);
    if (last > lengths_[static_cast<size_t>(out.first.road)])
      l.fail("the layout's last pickup lies beyond the end of its road");
    for (int k = 0; k < out.count; ++k) {
      const float at = out.first.at + out.spacing * static_cast<float>(k);
      for (size_t j = 0; j < map_.jumps.size(); ++j) {
        const Map::Jump& jump = map_.jumps[j];
        // A jump's place is its middle, so a 14 metre jump keeps pickups 7 + 4 = 11 metres away
        // along the road; one at exactly 11 metres passes. Jumps on other roads don't count.
        if (jump.place.road == out.first.road &&
            std::fabs(at - jump.place.at) < jump.length * 0.5f + kJumpClearance) {
          l.fail("pickup " + std::to_string(k) + " lies on jumps[" + std::to_string(j) + "]");
        }
      }
    }
    return out;
  }

  // A pool or muddy stretch: on its road, clear of the jumps and of the wet stretches read
  // before it (the dirt around it is cut where it lies, once).
  Map::MudStretch readMud(const DataNode& m, bool pool) {
    Map::MudStretch out;
    out.place = readPlace(m);
    out.length = m.getFloat("length", 4.0f, pool ? 30.0f : 200.0f);
    const size_t road = static_cast<size_t>(out.place.road);
    if (pool) {
      out.width = m.getFloat("width", 3.0f, 30.0f);
      // A pool's middle may lie off the road, but no farther than the outer edge of the level
      // ground beside it: 4.5 + 8 = 12.5 metres for a 9 metre road with 8 metres of flat ground.
      const float reach = map_.roads[road].width * 0.5f + map_.roadFlatWidth;
      out.side = m.getFloat("side", -reach, reach, 0.0f);
    }
    const float end = out.place.at + out.length;
    if (end > lengths_[road]) m.fail("it runs beyond the end of its road");
    for (size_t j = 0; j < map_.jumps.size(); ++j) {
      const Map::Jump& jump = map_.jumps[j];
      const float half = jump.length * 0.5f + kJumpClearance;
      // Two spans overlap when each begins before the other ends. A 14 metre jump at 100 takes up
      // 89 to 111 with its clearance, so a stretch beginning at 111 passes and one beginning at
      // 110 fails.
      if (jump.place.road == out.place.road && out.place.at < jump.place.at + half &&
          end > jump.place.at - half) {
        m.fail("it lies on jumps[" + std::to_string(j) + "]");
      }
    }
    // wet_ holds pools and muddy stretches together, so each kind is checked against the other as
    // well as its own. Only the distance along the road counts: two pools on opposite sides of the
    // same metres still fail.
    for (const Map::MudStretch& other : wet_) {
      if (other.place.road == out.place.road && out.place.at < other.place.at + other.length &&
          end > other.place.at) {
        m.fail("it overlaps another mud pool or muddy stretch of its road");
      }
    }
    // Added only after the checks, or the stretch would be found to overlap itself.
    wet_.push_back(out);
    return out;
  }

  Map::DrumGroup readDrums(const DataNode& d) const {
    Map::DrumGroup out;
    out.place = readPlace(d);
    const float reach =
        map_.roads[static_cast<size_t>(out.place.road)].width * 0.5f + map_.roadFlatWidth;
    out.side = d.getFloat("side", -reach, reach);
    out.count = d.getInt("count", 1, Map::kMaxDrumsInGroup);
    return out;
  }

  // A `maxLift` of 0 leaves 0 as the only lift accepted, which is how spiral ramps are kept on the
  // road while roll zones may float.
  Map::TouchBikeStunt readStunt(const DataNode& s, float maxLift) const {
    Map::TouchBikeStunt out;
    out.place = readPlace(s);
    out.lift = s.getFloat("lift", 0.0f, maxLift, 0.0f);
    return out;
  }

  // The touch-input bike's set pieces; a map without them has none.
  void readTouchBikeStunts(const DataNode& root) {
    if (!root.has("touchBikeStunts")) return;
    const DataNode stunts = root["touchBikeStunts"];
    for (const DataNode& z : stunts["rollZones"].elements(0, kMaxStunts))
      map_.rollZones.push_back(readStunt(z, kMaxRollZoneLift));
    for (const DataNode& r : stunts["spiralRamps"].elements(0, kMaxStunts))
      map_.spiralRamps.push_back(readStunt(r, 0.0f));
  }

  Map::Shot readShot(const DataNode& s) const {
    Map::Shot out;
    out.at = s.getFloat("at", 0.0f, 60.0f);
    const Vec2 xz = readXZ(s["position"], map_.size * 0.5f);
    // The file gives x and z as a pair and the height apart; xz.y is therefore the z of the Vec3,
    // and the height becomes its y.
    out.position = {xz.x, s.getFloat("height", 2.0f, 400.0f), xz.y};
    out.lookAt = readXZ(s["lookAt"], map_.size * 0.5f);
    return out;
  }

 private:
  Map& map_;
  std::vector<float> lengths_;
  std::vector<Map::MudStretch> wet_;
};

}  // namespace

// The closing leg is added only from three points on, since with two it would run back over the
// single leg. Points (0,0), (30,0) and (30,40) give 30 + 40 = 70 metres, or 120 as a loop with the
// closing 50. Fewer than two points give 0.
float OpenMapLoader::polylineLength(const OpenMapData::Road& road) {
  float length = 0.0f;
  const size_t n = road.points.size();
  for (size_t i = 1; i < n; ++i) length += (road.points[i] - road.points[i - 1]).magnitude();
  if (road.loop && n > 2) length += (road.points[0] - road.points[n - 1]).magnitude();
  return length;
}

OpenMapData OpenMapLoader::read(const DataNode& root) {
  Map map;
  map.name = root.getString("name");
  map.size = root.getFloat("size", 1000.0f, 4000.0f);
  map.terrain = readTerrain(root["terrain"]);
  map.roadFlatWidth = root.getFloat("roadFlatWidth", 2.0f, 40.0f);
  map.roadBlend = root.getFloat("roadBlend", 1.0f, 80.0f);
  MapReader reader(map);
  reader.readRoads(root["roads"]);
  for (const DataNode& j : root["jumps"].elements(0, 64)) map.jumps.push_back(reader.readJump(j));
  for (const DataNode& l : root["landmarks"].elements(1, 32))
    map.landmarks.push_back(reader.readLandmark(l));
  map.start = reader.readPlace(root["start"]);
  for (const DataNode& p : root["respawnPoints"].elements(Map::kMinRespawnPoints, 64))
    map.respawnPoints.push_back(reader.readPlace(p));
  for (const DataNode& l : root["pickupLayouts"].elements(Map::kLayouts, Map::kLayouts))
    map.layouts.push_back(reader.readLayout(l));
  // Starts below the lowest time a shot may have, so a first shot at 0 passes. After that each
  // time must be greater than the one before; equal times fail.
  float last = -1.0f;
  for (const DataNode& s : root["introShots"].elements(2, 32)) {
    map.introShots.push_back(reader.readShot(s));
    if (map.introShots.back().at <= last) s.fail("the shots must come in time order");
    last = map.introShots.back().at;
  }
  if (root.has("mudPools")) {
    for (const DataNode& m : root["mudPools"].elements(0, 64))
      map.mudPools.push_back(reader.readMud(m, true));
  }
  if (root.has("muddyStretches")) {
    for (const DataNode& m : root["muddyStretches"].elements(0, 64))
      map.muddyStretches.push_back(reader.readMud(m, false));
  }
  if (root.has("drumGroups")) {
    for (const DataNode& d : root["drumGroups"].elements(0, 64))
      map.drumGroups.push_back(reader.readDrums(d));
  }
  reader.readTouchBikeStunts(root);
  const DataNode trees = root["trees"];
  map.trees = trees.getInt("count", 0, 5000);
  map.treeSeed = static_cast<unsigned>(trees.getInt("seed", 0, 1 << 30));
  return map;
}

OpenMapData OpenMapLoader::load(const std::filesystem::path& folder,
                                const std::string& relativePath) {
  return read(DataNode::load(folder, relativePath));
}

}  // namespace dg
