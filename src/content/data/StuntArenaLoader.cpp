/*
 * Turns an arena's data node into a StuntArenaData, leaving range checks to DataNode. The size is
 * read first, because it limits the poses read after it; one ArenaReader then handles the layouts
 * in turn. Within a layout, a ramp's dimensions come before its pose, since they decide how far
 * from the walls it has to stand.
 */
#include "content/data/StuntArenaLoader.h"

#include <cmath>

#include "content/data/DataNode.h"
#include "content/geometry/LoopShape.h"

namespace dg {

namespace {

constexpr float kWallMargin = 5.0f;  // poses keep this far from the walls

class ArenaReader {
 public:
  explicit ArenaReader(const StuntArenaData& arena) : arena_(arena) {}

  StuntArenaData::Layout readLayout(const DataNode& l) const {
    StuntArenaData::Layout out;
    out.name = l.getString("name");
    out.start = readPose(l["start"], 0.0f);
    for (const DataNode& c : l["checkpoints"].elements(StuntArenaData::kMinCheckpoints, 40)) {
      out.checkpoints.push_back(readPose(c, 0.0f));
    }
    out.finish = readPose(l["finish"], 0.0f);
    for (const DataNode& r : l["ramps"].elements(1, 40)) out.ramps.push_back(readRamp(r));
    return out;
  }

 private:
  // A pose whose footprint (radius metres around it) stays inside the walls.
  StuntArenaData::Pose readPose(const DataNode& p, float radius) const {
    StuntArenaData::Pose out;
    const auto xz = p["position"].elements(2, 2);
    // Positions are measured from the arena's middle. With a width of 100 m, a bare point may lie
    // up to 45 m out, and a ramp with a reach of 15 m up to 30 m. size.y is the extent along z.
    const float halfX = arena_.size.x * 0.5f - kWallMargin - radius;
    const float halfZ = arena_.size.y * 0.5f - kWallMargin - radius;
    out.position = {xz[0].asFloat(-halfX, halfX), xz[1].asFloat(-halfZ, halfZ)};
    out.yaw = p.getFloat("yaw", -360.0f, 360.0f);
    return out;
  }

  static StuntArenaData::RampKind readKind(const DataNode& field) {
    const std::string kind = field.asString();
    if (kind == "kicker") return StuntArenaData::RampKind::Kicker;
    if (kind == "tabletop") return StuntArenaData::RampKind::Tabletop;
    if (kind == "gap") return StuntArenaData::RampKind::Gap;
    if (kind == "loop") return StuntArenaData::RampKind::Loop;
    // Relies on fail() not returning, as there is no kind to give back here.
    field.fail("unknown ramp kind \"" + kind + "\" (kicker, tabletop, gap or loop)");
  }

  StuntArenaData::Ramp readRamp(const DataNode& r) const {
    StuntArenaData::Ramp out;
    out.kind = readKind(r["kind"]);
    out.setPiece = readSetPiece(r, out.kind);
    float reach = 0.0f;
    if (out.kind == StuntArenaData::RampKind::Loop) {
      out.radius = r.getFloat("radius", 3.0f, 12.0f);
      out.width = r.getFloat("width", 2.5f, 6.0f);
      out.length = LoopShape::footprintLength(out.radius);
      out.height = 2.0f * out.radius;
      // The pose marks the foot of the entry, not the middle, so the whole diagonal counts. The
      // width is doubled because the way out runs beside the way in.
      reach = std::hypot(out.length, 2.0f * out.width);  // from the entry's foot
    } else {
      out.length = r.getFloat("length", 3.0f, 60.0f);
      out.width = r.getFloat("width", 2.0f, 30.0f);
      out.height = r.getFloat("height", 0.3f, 8.0f);
      if (out.kind == StuntArenaData::RampKind::Gap) out.gap = r.getFloat("gap", 2.0f, 40.0f);
      // Here the pose is the middle, and half the diagonal covers the ramp at any yaw. A gap ramp
      // with length 10, gap 10 and width 4 has a footprint of 30 m and a reach of about 15.1 m.
      reach = std::hypot(footprintLength(out), out.width) * 0.5f;
    }
    out.pose = readPose(r, reach);
    return out;
  }

  // A loop is always a loop section; flips start at a lip with open ground after it.
  static SetPiece readSetPiece(const DataNode& ramp, StuntArenaData::RampKind kind) {
    using setpiece::bit;
    switch (kind) {
      case StuntArenaData::RampKind::Loop:
        return setpiece::read(ramp, SetPiece::Loop, bit(SetPiece::Loop));
      case StuntArenaData::RampKind::Tabletop:
        return setpiece::read(ramp, SetPiece::None, bit(SetPiece::None) | bit(SetPiece::Jump));
      case StuntArenaData::RampKind::Kicker:
      case StuntArenaData::RampKind::Gap:
        break;
    }
    return setpiece::read(ramp, SetPiece::None,
                          bit(SetPiece::None) | bit(SetPiece::Jump) | bit(SetPiece::Flip));
  }

  // A gap has a ramp of the full length on either side of the opening, hence twice the length.
  static float footprintLength(const StuntArenaData::Ramp& ramp) {
    return ramp.kind == StuntArenaData::RampKind::Gap ? 2.0f * ramp.length + ramp.gap : ramp.length;
  }

  // The arena must outlive the reader. Only its size is used, so read() can append layouts to the
  // same object meanwhile.
  const StuntArenaData& arena_;
};

}  // namespace

StuntArenaData StuntArenaLoader::load(const std::filesystem::path& folder,
                                      const std::string& relativePath) {
  return read(DataNode::load(folder, relativePath));
}

StuntArenaData StuntArenaLoader::read(const DataNode& root) {
  StuntArenaData arena;
  const auto size = root["size"].elements(2, 2);
  arena.size = {size[0].asFloat(60.0f, 2000.0f), size[1].asFloat(60.0f, 2000.0f)};
  arena.wallHeight = root.getFloat("wallHeight", 0.5f, 20.0f);
  const ArenaReader reader(arena);
  const size_t count = StuntArenaData::kLayouts;
  for (const DataNode& l : root["layouts"].elements(count, count))
    arena.layouts.push_back(reader.readLayout(l));
  return arena;
}

}  // namespace dg
