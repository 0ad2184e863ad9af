/*
 * Reads a track node into a TrackData and stops at the first fault, reported on the field that
 * caused it. The control points become a spline, and the later checks measure length, width,
 * height and heading on that spline. Placements are then read in an order where each can be tested
 * against what is already stored: the grid limits jumps, jumps limit loops, and both limit
 * hurdles. TrackLoader's functions only wrap a TrackReader, which gathers the result in data_ and
 * returns it once everything has passed.
 */
#include "content/data/TrackLoader.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "content/data/DataNode.h"
#include "content/geometry/LoopShape.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Wide enough for any distance on a track, so that the tighter check that follows can explain a
// bad value in terms of this road.
constexpr float kFar = 1e5f;
constexpr float kClearanceStep = 2.0f;    // metres between centre-line samples checked
constexpr float kSameStretch = 100.0f;    // samples closer than this along the road are neighbours
constexpr float kGapBetweenRoads = 2.0f;  // ground kept between two stretches of road
constexpr float kJumpSpacing = 20.0f;     // flat road kept between jumps
constexpr float kMaxClimbSlope = 0.577f;  // tan 30 degrees
constexpr float kEndMargin = 10.0f;       // placements keep this far from the start line
// A loop stands on a straight: the road turns this little under it and leans this little
// across, so its run-in and run-out lie along the road.
constexpr float kLoopMaxTurn = 5.0f;     // degrees of heading from foot to way out
constexpr float kLoopMaxBanking = 6.0f;  // degrees

// Rounds to whole metres, so 12.4 reads "12 m". Meant for messages only; the checks compare the
// unrounded values.
std::string metres(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f m", v);
  return text;
}

// Serves a single read(): the lists in data_ are appended to, so a second call would add every
// entry again.
class TrackReader {
 public:
  explicit TrackReader(const DataNode& root) : root_(root) {}

  // The order matters. Clearance needs the shoulder width, jumps need the grid's front, the
  // half-lap finish needs the jumps, loops need both grid and jumps, and mud and hurdles need the
  // loops. Moving a step ahead of one it depends on would test against default values or empty
  // lists without any error.
  TrackData read() {
    data_.file = root_.file();
    data_.name = root_.getString("name");
    readControlPoints();
    checkLength();
    checkGradient();
    data_.shoulderWidth = root_.getFloat("shoulderWidth", 0.5f, 10.0f);
    checkClearance();
    readGrid();
    readJumps();
    readRoute();
    readMarkers();
    readLoops();
    data_.mudZones = readStretches(root_["mudZones"]);
    data_.resetZones = readSideAreas(root_["resetZones"]);
    data_.restrictedAreas = readSideAreas(root_["restrictedAreas"]);
    readHurdleLayouts();
    readScenery();
    readTerrain();
    return data_;
  }

 private:
  // Both helpers dereference spline_, so they may be called only after readControlPoints() has
  // filled it.
  float length() const { return spline_->length(); }
  float halfWidth(float at) const { return spline_->at(at).width * 0.5f; }

  // A distance along the road that must lie between from and to.
  float alongRoad(const DataNode& node, std::string_view key, float from, float to) const {
    const DataNode field = node[key];
    const float at = field.asFloat(-kFar, kFar);
    // Both limits are allowed values. If the track is too short for the placement, from exceeds to
    // and every distance is refused.
    if (at < from || at > to) {
      field.fail(metres(at) + " is not between " + metres(from) + " and " + metres(to) +
                 " along the track, which is " + metres(length()) + " long");
    }
    return at;
  }

  void readControlPoints() {
    const DataNode list = root_["controlPoints"];
    for (const DataNode& p : list.elements(4, TrackLoader::kMaxControlPoints)) {
      TrackSpline::Knot knot;
      knot.position = p.getVec3("position");
      knot.width = p.getFloat("width", 0.0f, 40.0f);
      // The width is read from 0 upwards so that a value such as 8 gets this explanation instead
      // of a plain range error.
      if (knot.width < TrackData::kMinRoadWidth) {
        p["width"].fail(metres(knot.width) + " is narrower than the " +
                        metres(TrackData::kMinRoadWidth) +
                        " the AI riders need around a route point");
      }
      knot.banking = p.getFloat("banking", -30.0f, 30.0f);
      if (!data_.controlPoints.empty() &&
          distance(knot.position, data_.controlPoints.back().position) < 5.0f) {
        p["position"].fail("closer than 5 m to the point before it");
      }
      data_.controlPoints.push_back(knot);
    }
    // The spline is built once all points are in; everything that asks for length or width depends
    // on it.
    spline_.emplace(data_.controlPoints);
  }

  // Runs before the gradient and clearance checks to bound their work. At the limit of 6000 m the
  // clearance check has 3000 samples, about 4.5 million pairs.
  void checkLength() const {
    if (length() > TrackLoader::kMaxRoadLength) {
      root_["controlPoints"].fail("the road is " + metres(length()) +
                                  " long; a track may be at most " +
                                  metres(TrackLoader::kMaxRoadLength));
    }
  }

  // The steepest stretch of the centre line, named by the higher of the two control points
  // it runs between (the one raised too far, where a single point is out of place).
  void checkGradient() const {
    // Slope is the height change over the horizontal distance between samples 2 m apart: 0.6 m up
    // over 2 m gives 0.3, above the limit of 0.268. The small floor on the divisor prevents a
    // division by zero where two samples share the same ground position.
    float steepest = 0.0f, steepestAt = 0.0f;
    for (float s = 0.0f; s < length(); s += kClearanceStep) {
      const Vec3 d = spline_->at(s + kClearanceStep).position - spline_->at(s).position;
      const float gradient = std::fabs(d.y) / std::fmax(std::hypot(d.x, d.z), 1e-3f);
      if (gradient > steepest) {
        steepest = gradient;
        steepestAt = s + 0.5f * kClearanceStep;
      }
    }
    if (steepest <= TrackLoader::kMaxRoadGradient) return;
    const size_t count = data_.controlPoints.size();
    // Finds the last control point at or before the steepest place. With points at 0, 50 and 120
    // m, a place at 71 m lies between points 1 and 2. One at 130 m lies between point 2 and point
    // 0, because the line is closed and the modulo wraps round.
    size_t from = 0;
    while (from + 1 < count && spline_->knotDistance(from + 1) <= steepestAt) ++from;
    const size_t to = (from + 1) % count;
    const bool fromHigher =
        data_.controlPoints[from].position.y >= data_.controlPoints[to].position.y;
    char reason[200];
    std::snprintf(reason, sizeof reason,
                  "the road %s %.0f m per 100 m at %s, toward controlPoints[%zu]; keep every "
                  "climb and descent within %.0f m per 100 m (15 degrees), which every bike can "
                  "climb",
                  fromHigher ? "falls" : "rises", steepest * 100.0f, metres(steepestAt).c_str(),
                  fromHigher ? to : from, TrackLoader::kMaxRoadGradient * 100.0f);
    // The error is placed on the higher point, while the text names the lower one, so the message
    // identifies both ends of the stretch.
    root_["controlPoints"][fromHigher ? from : to]["position"].fail(reason);
  }

  // Two stretches of road that are far apart along the track must not come close on the ground.
  void checkClearance() const {
    // Compares every pair of samples, using ground distance only. Height is left out, so a road
    // that crosses over itself on a bridge is refused too.
    const int n = static_cast<int>(length() / kClearanceStep);
    std::vector<TrackSpline::Sample> samples;
    for (int i = 0; i < n; ++i)
      samples.push_back(spline_->at(static_cast<float>(i) * kClearanceStep));
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        const float along = static_cast<float>(j - i) * kClearanceStep;
        // The line is closed, so two samples are apart by the shorter way round. On a 1500 m
        // track, samples at 10 and 1480 m are 1470 m apart one way but 30 m the other, which makes
        // them neighbours.
        if (along < kSameStretch || length() - along < kSameStretch) continue;
        const Vec3 d =
            samples[static_cast<size_t>(j)].position - samples[static_cast<size_t>(i)].position;
        // Half of each road, a shoulder on each side and the strip of ground between. Two 12 m
        // roads with 3 m shoulders need 12 + 6 + 2 = 20 m between centre lines.
        const float needed =
            (samples[static_cast<size_t>(i)].width + samples[static_cast<size_t>(j)].width) * 0.5f +
            2.0f * data_.shoulderWidth + kGapBetweenRoads;
        const float apart = std::sqrt(d.x * d.x + d.z * d.z);
        if (apart < needed) {
          root_["controlPoints"].fail(
              "the road at " + metres(static_cast<float>(i) * kClearanceStep) + " and at " +
              metres(static_cast<float>(j) * kClearanceStep) + " comes within " + metres(apart) +
              " of itself; keep " + metres(needed) + " between centre lines");
        }
      }
    }
  }

  void readGrid() {
    const DataNode g = root_["startGrid"];
    TrackData::StartGrid& grid = data_.grid;
    grid.rows = g.getInt("rows", 1, 12);
    grid.columns = g.getInt("columns", 1, 4);
    grid.rowSpacing = g.getFloat("rowSpacing", 3.0f, 15.0f);
    grid.columnSpacing = g.getFloat("columnSpacing", 1.5f, 6.0f);
    if (grid.slotCount() < TrackLoader::kMinStartSlots) {
      g["rows"].fail(std::to_string(grid.rows) + " rows of " + std::to_string(grid.columns) +
                     " make " + std::to_string(grid.slotCount()) +
                     " start slots; a race needs at least " +
                     std::to_string(TrackLoader::kMinStartSlots));
    }
    // Keeps the last row at least 5 m past the start line: four rows 6 m apart need a front of 3 *
    // 6 + 5 = 23 m or more.
    const float firstRowMinimum = grid.rowSpacing * static_cast<float>(grid.rows - 1) + 5.0f;
    grid.front = alongRoad(g, "front", firstRowMinimum, length() * 0.25f);
    // Half the spread of the columns plus 1 m for the outer bikes. Three columns 3.5 m apart reach
    // 4.5 m from the centre. Each row is tested because the road's width can change along the
    // grid.
    const float reach = grid.columnSpacing * static_cast<float>(grid.columns - 1) * 0.5f + 1.0f;
    for (int row = 0; row < grid.rows; ++row) {
      const float at = grid.front - grid.rowSpacing * static_cast<float>(row);
      if (reach > halfWidth(at))
        g["columnSpacing"].fail("the grid is wider than the road at " + metres(at));
    }
  }

  void readJumps() {
    // Jumps have to be listed in the order they stand, since each must start 20 m or more past the
    // end of the one before. The first is measured from the grid's front: with the front at 30 m
    // it can start at 50 m at the earliest.
    float previousEnd = data_.grid.front;
    for (const DataNode& j : root_["jumps"].elements(0, TrackLoader::kMaxPlacements)) {
      RoadSurface::Jump jump;
      jump.kind = readJumpKind(j["kind"]);
      jump.length = j.getFloat("length", 6.0f, 120.0f);
      jump.height = j.getFloat("height", 0.3f, 6.0f);
      if (jump.kind == RoadSurface::JumpKind::Rollers) jump.bumps = j.getInt("bumps", 1, 12);
      // The length must be known by now, because it is taken off the upper limit to end the jump
      // before the margin at the start line.
      jump.at = alongRoad(j, "at", previousEnd + kJumpSpacing, length() - kEndMargin - jump.length);
      // Height over climb length is the tangent of the slope. A height of 2 m climbed over 4 m
      // gives 0.5 and passes; over 3 m it gives 0.67 and fails.
      if (jump.height / jump.climbLength() > kMaxClimbSlope) {
        j["height"].fail("a climb of " + metres(jump.height) + " over " +
                         metres(jump.climbLength()) + " is steeper than 30 degrees");
      }
      previousEnd = jump.end();
      data_.jumps.push_back(jump);
      // Pushed together with the jump so that both lists keep the same index.
      data_.jumpSetPieces.push_back(readSetPiece(j, jump.kind));
    }
  }

  // Rollers throw nothing to fly from; a flip needs a tabletop's flat top to land back on.
  static SetPiece readSetPiece(const DataNode& jump, RoadSurface::JumpKind kind) {
    using setpiece::bit;
    // Only a tabletop leaves the switch for the last return, the one that also allows a flip.
    switch (kind) {
      case RoadSurface::JumpKind::Rollers:
        return setpiece::read(jump, SetPiece::None, bit(SetPiece::None));
      case RoadSurface::JumpKind::Double:
        return setpiece::read(jump, SetPiece::Jump, bit(SetPiece::None) | bit(SetPiece::Jump));
      case RoadSurface::JumpKind::Tabletop:
        break;
    }
    return setpiece::read(jump, SetPiece::Jump,
                          bit(SetPiece::None) | bit(SetPiece::Jump) | bit(SetPiece::Flip));
  }

  static RoadSurface::JumpKind readJumpKind(const DataNode& field) {
    const std::string kind = field.asString();
    if (kind == "tabletop") return RoadSurface::JumpKind::Tabletop;
    if (kind == "double") return RoadSurface::JumpKind::Double;
    if (kind == "rollers") return RoadSurface::JumpKind::Rollers;
    // Like the other checks here, this counts on fail() throwing; no kind is returned after it.
    field.fail("unknown jump kind \"" + kind + "\" (tabletop, double or rollers)");
  }

  // The limits themselves are free: with a margin of 5, a jump from 100 to 120 m blocks what lies
  // between 95 and 125 m, but not 95 or 125 exactly.
  bool onJump(float at, float margin) const {
    for (const RoadSurface::Jump& j : data_.jumps) {
      if (at > j.at - margin && at < j.end() + margin) return true;
    }
    return false;
  }

  // A placement from `from` to `to` that overlaps a loop's lane, from its run-up to its way out,
  // with `before` metres before and `past` metres beyond.
  const TrackData::Loop* onLoop(float from, float to, float before, float past) const {
    // Returns the first loop in list order that overlaps, or null. The pointer leads into
    // data_.loops and is valid only until another loop is added.
    for (const TrackData::Loop& l : data_.loops) {
      if (to > l.laneFrom() - before && from < l.end() + past) return &l;
    }
    return nullptr;
  }

  void readLoops() {
    if (!root_.has("loops")) return;
    for (const DataNode& l : root_["loops"].elements(0, TrackLoader::kMaxPlacements)) {
      TrackData::Loop loop;
      loop.radius = l.getFloat("radius", 4.0f, 10.0f);
      loop.width = l.getFloat("width", 3.0f, 6.0f);
      const float footprint = LoopShape::footprintLength(loop.radius);
      // The run-up may not begin before the grid's front. At the far end there must be room for
      // the loop itself, the clear road past it and the margin before the start line.
      loop.at = alongRoad(l, "at", data_.grid.front + TrackData::kLoopRunUp,
                          length() - kEndMargin - footprint - TrackData::kClearPastLoop);
      loop.offset = l.getFloat("offset", -30.0f, 30.0f);
      for (const RoadSurface::Jump& j : data_.jumps) {
        // Keeps 20 m between a jump and the lane on either side. After a jump that ends at 150 m
        // the run-up can start at 170 m, which puts the loop's foot at 200 m or later.
        if (j.end() + kJumpSpacing > loop.laneFrom() && j.at - kJumpSpacing < loop.end())
          l["at"].fail("the loop's lane runs onto the jump at " + metres(j.at));
      }
      // The new loop is stored only after this test, so it is compared with the loops read earlier
      // and not with itself.
      if (onLoop(loop.laneFrom(), loop.end(), 0.0f, TrackData::kClearPastLoop))
        l["at"].fail("the loop's lane runs onto the loop before it");
      checkLoopLane(loop, l);
      data_.loops.push_back(loop);
    }
  }

  // The lane keeps out of the AI riders' reach and within the road and its shoulders, on a
  // straight stretch of level road.
  void checkLoopLane(const TrackData::Loop& loop, const DataNode& l) const {
    // The absolute value treats lanes left and right of the centre alike. A 4 m wide lane at
    // offset 8 has its inner edge at 6 m and passes; at offset 7 the edge is at 5 m, inside the
    // 5.5 m the AI riders use.
    const float inner = std::fabs(loop.offset) - loop.width * 0.5f;
    if (inner < TrackData::kAiRidersReach) {
      l["offset"].fail("the loop's lane comes within " + metres(inner) +
                       " of the centre line, where the AI riders ride; keep it " +
                       metres(TrackData::kAiRidersReach) + " out");
    }
    // Headings are taken over the first metre after the foot and the last metre before the way
    // out. Height is dropped, so a climb does not count as a turn.
    const Vec3 in = spline_->at(loop.at + 1.0f).position - spline_->at(loop.at).position;
    const Vec3 out = spline_->at(loop.end()).position - spline_->at(loop.end() - 1.0f).position;
    if (angle(Vec3(in.x, 0.0f, in.z), Vec3(out.x, 0.0f, out.z)) > kLoopMaxTurn)
      l["at"].fail("the road bends under the loop; a loop stands on a straight");
    // The way out runs on the road itself; the edge of the loop's own road may reach onto the
    // shoulder.
    const float wayOut = std::fabs(loop.offset) + loop.width;
    // For offset 8 and width 4, the way out runs 12 m from the centre and its outer edge lies at
    // 14 m. The road must then be at least 24 m wide, and half the road plus the shoulder must
    // reach 14 m, at each sample along the loop.
    const float outer = wayOut + loop.width * 0.5f;
    for (float s = loop.at; s <= loop.end(); s += kClearanceStep) {
      const float edge = halfWidth(s) + data_.shoulderWidth;
      if (wayOut > halfWidth(s) || outer > edge) {
        l["offset"].fail("the loop's way out runs " + metres(wayOut) +
                         " from the centre, off the road at " + metres(s) + ", which is " +
                         metres(2.0f * halfWidth(s)) + " wide");
      }
      if (std::fabs(spline_->at(s).banking) > kLoopMaxBanking)
        l["at"].fail("the road leans too far across under the loop at " + metres(s));
    }
  }

  void readRoute() {
    data_.routePointSpacing = root_.getFloat("routePointSpacing", 8.0f, 60.0f);
    data_.extraPointOffset = root_.getFloat("extraPointOffset", 0.0f, 4.0f);
    // The route runs from the grid's front to the margin before the start line. A 1500 m track
    // with its front at 30 m leaves 1460 m, or 73 spacings of 20 m.
    const float routeLength = length() - data_.grid.front - kEndMargin;
    if (routeLength / data_.routePointSpacing < 8.0f) {
      root_["routePointSpacing"].fail("leaves fewer than 8 route points on this track");
    }
    // The half-lap finish is optional; without it halfFinishAt stays empty. The jump test needs
    // readJumps() to have run.
    if (root_.has("halfFinish")) {
      const DataNode half = root_["halfFinish"];
      const float at =
          alongRoad(half, "at", data_.grid.front + kJumpSpacing, length() - kJumpSpacing);
      if (onJump(at, 5.0f)) half["at"].fail("the half-lap finish stands on a jump");
      data_.halfFinishAt = at;
    }
  }

  void readMarkers() {
    // The marker and the camera may stand anywhere on the lap, both ends included, and are not
    // tested against jumps or loops.
    data_.specialMarkerAt = alongRoad(root_["specialMarker"], "at", 0.0f, length());
    const DataNode cam = root_["startCamera"];
    data_.startCamera.at = alongRoad(cam, "at", 0.0f, length());
    data_.startCamera.height = cam.getFloat("height", 1.0f, 60.0f);
    data_.startCamera.offset = cam.getFloat("offset", -60.0f, 60.0f);
    data_.miniMapHeight = root_.getFloat("miniMapHeight", 20.0f, 1000.0f);
  }

  // A patch narrower than the road lies across it within the road and its shoulders.
  std::vector<TrackData::Stretch> readStretches(const DataNode& list) const {
    std::vector<TrackData::Stretch> out;
    for (const DataNode& m : list.elements(0, TrackLoader::kMaxPlacements)) {
      TrackData::Stretch stretch;
      stretch.length = m.getFloat("length", 4.0f, 80.0f);
      // The patch's whole length has to fit before the end margin, which is why the length is read
      // first.
      stretch.at = alongRoad(m, "at", data_.grid.front, length() - kEndMargin - stretch.length);
      // Without a width the patch gets 0, which stands for the whole road and makes the edge check
      // below skip it.
      stretch.width = m.getFloat("width", 2.0f, 40.0f, 0.0f);
      stretch.offset = m.getFloat("offset", -kFar, kFar, 0.0f);
      if (onLoop(stretch.at, stretch.at + stretch.length, 0.0f, 0.0f))
        m["at"].fail("the patch lies on a loop's lane");
      // The narrower end decides. With half widths of 6 and 5 m and a 3 m shoulder the edge is at
      // 8 m: a 4 m wide patch fits at offset 6 but not at 6.5.
      const float edge = std::fmin(halfWidth(stretch.at), halfWidth(stretch.at + stretch.length)) +
                         data_.shoulderWidth;
      if (stretch.width > 0.0f && std::fabs(stretch.offset) + stretch.width * 0.5f > edge) {
        // Without an offset in the file the patch is centred, so the width must be what is too
        // large.
        m[m.has("offset") ? "offset" : "width"].fail(
            "a patch " + metres(stretch.width) + " wide " + metres(stretch.offset) +
            " off the centre reaches past the road's edge, " + metres(edge) + " from it");
      }
      out.push_back(stretch);
    }
    return out;
  }

  std::vector<TrackData::SideArea> readSideAreas(const DataNode& list) const {
    std::vector<TrackData::SideArea> out;
    for (const DataNode& a : list.elements(0, TrackLoader::kMaxPlacements)) {
      TrackData::SideArea area;
      // The distance marks the middle of the area, so the box may extend past the start line in
      // either direction.
      area.at = alongRoad(a, "at", 0.0f, length());
      area.length = a.getFloat("length", 2.0f, 400.0f);
      area.width = a.getFloat("width", 1.0f, 400.0f);
      area.offset = a.getFloat("offset", -500.0f, 500.0f);
      checkOffRoad(area, a);
      out.push_back(area);
    }
    return out;
  }

  // The box, laid out along the road frame at its centre, must keep clear of road and shoulders.
  void checkOffRoad(const TrackData::SideArea& area, const DataNode& field) const {
    const TrackSpline::Sample centre = spline_->at(area.at);
    // The direction comes from points 1 m behind and ahead, flattened so that the box lies level
    // even on a slope. The cross product then gives the side on which offsets are positive.
    const Vec3 ahead = spline_->at(area.at + 1.0f).position - spline_->at(area.at - 1.0f).position;
    const Vec3 forward = Vec3(ahead.x, 0.0f, ahead.z).normalized();
    const Vec3 right = cross(Vec3::up(), forward);
    const Vec3 boxCentre = centre.position + right * area.offset;
    // Walks the whole lap rather than the nearby road alone, because a box well off to one side
    // can reach a different stretch.
    for (float s = 0.0f; s < length(); s += kClearanceStep) {
      const TrackSpline::Sample road = spline_->at(s);
      const Vec3 d = road.position - boxCentre;
      // Both values tell how far the road point lies outside the box on that axis and are negative
      // within it. Clamped at 0, they give the distance to the box's nearest point. For a box 20 m
      // long and 10 m wide, a road point 13 m ahead and 9 m across gives 3 and 4, so a gap of 5 m;
      // a 12 m road with 3 m shoulders needs 9.
      const float along = std::fabs(dot(d, forward)) - area.length * 0.5f;
      const float across = std::fabs(dot(d, right)) - area.width * 0.5f;
      const float gap = std::hypot(std::max(along, 0.0f), std::max(across, 0.0f));
      if (gap < road.width * 0.5f + data_.shoulderWidth) {
        field["offset"].fail("the area reaches onto the road at " + metres(s));
      }
    }
  }

  void readHurdleLayouts() {
    for (const DataNode& l : root_["hurdleLayouts"].elements(1, TrackLoader::kMaxHurdleLayouts)) {
      TrackData::HurdleLayout layout;
      layout.name = l.getString("name");
      // A layout without hurdles is refused, as is a track without any layout.
      for (const DataNode& h : l["hurdles"].elements(1, TrackLoader::kMaxPlacements)) {
        layout.hurdles.push_back(readHurdle(h));
      }
      data_.hurdleLayouts.push_back(layout);
    }
  }

  TrackData::Hurdle readHurdle(const DataNode& h) const {
    TrackData::Hurdle hurdle;
    hurdle.at = alongRoad(h, "at", data_.grid.front + kEndMargin, length() - kEndMargin);
    if (onJump(hurdle.at, 5.0f)) h["at"].fail("the hurdle stands on a jump");
    // A hurdle counts as a single point along the road, so both ends of the range are the same.
    // For a loop at 200 m the run-up starts at 170 m, and hurdles are kept out from just past 130
    // m.
    if (const TrackData::Loop* loop =
            onLoop(hurdle.at, hurdle.at, TrackData::kClearBeforeLoop, TrackData::kClearPastLoop)) {
      h["at"].fail("the hurdle stands on the lane of the loop at " + metres(loop->at) +
                   ", within " + metres(TrackData::kClearBeforeLoop) + " before its run-up or " +
                   metres(TrackData::kClearPastLoop) + " past its way out");
    }
    hurdle.offset = h.getFloat("offset", -20.0f, 20.0f);
    // The hurdle must stand on the road itself; unlike mud, it may not use the shoulder. On a 12 m
    // road the 3 m wide hurdle fits at offset 4, reaching 5.5 m, but not at offset 5.
    if (std::fabs(hurdle.offset) + TrackData::kHurdleWidth * 0.5f > halfWidth(hurdle.at)) {
      h["offset"].fail("the hurdle sticks out beside the road");
    }
    return hurdle;
  }

  void readScenery() {
    const DataNode s = root_["scenery"];
    data_.scenery.trees = s.getInt("trees", 0, 2000);
    data_.scenery.rocks = s.getInt("rocks", 0, 2000);
    data_.scenery.spectators = s.getInt("spectators", 0, 400);
    data_.scenery.flags = s.getInt("flags", 0, 200);
    data_.scenery.fenceShare = s.getFloat("fenceShare", 0.0f, 1.0f);
    // The range starts at 0 and ends within int, so the conversion to unsigned keeps the value
    // unchanged.
    data_.scenery.seed = static_cast<uint32_t>(s.getInt("seed", 0, 1 << 30));
  }

  void readTerrain() {
    const DataNode t = root_["terrain"];
    data_.terrain.margin = t.getFloat("margin", 20.0f, 300.0f);
    data_.terrain.hillHeight = t.getFloat("hillHeight", 0.0f, 60.0f);
    data_.terrain.hillSize = t.getFloat("hillSize", 20.0f, 1000.0f);
    data_.terrain.seed = static_cast<uint32_t>(t.getInt("seed", 0, 1 << 30));
  }

  // Held by reference: the node must outlive the reader.
  const DataNode& root_;
  TrackData data_;
  // Empty until the control points are read, since the spline is built from the complete list.
  std::optional<TrackSpline> spline_;
};

}  // namespace

TrackData TrackLoader::load(const std::filesystem::path& folder, const std::string& relativePath) {
  // The loaded node is a temporary that lives until read() has returned, and the result holds its
  // own TrackData.
  return read(DataNode::load(folder, relativePath));
}

TrackData TrackLoader::read(const DataNode& root) {
  return TrackReader(root).read();
}

}  // namespace dg
