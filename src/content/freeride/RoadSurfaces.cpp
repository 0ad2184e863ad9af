/*
 * Works out which surface tag a ball touches. build() copies each road's line into samples with
 * height and slope, then index() files them under the grid cells they may reach. surfaceTouching()
 * tries the pools, then tests the samples of one cell in turn and asks tagAt() for the tag at the
 * exact distance along the road. Cell entries are positions in roads_, so index() has to run again
 * whenever roads_ changes. Tags are views, so their text must outlive this object.
 */
#include "content/freeride/RoadSurfaces.h"

#include <algorithm>
#include <cmath>

#include "content/freeride/OpenMapGround.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Metres a sample's bit of road reaches along the line each way. A whole step each way, so
// that on the outside of a bend, where the neighbours' bits fan apart, they still meet.
constexpr float kAlongReach = RoadLine::kStep;
// Metres per side of a grid cell: a few samples of each road passing through it.
constexpr float kCellSize = 8.0f;

float cross(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}
float dot(const Vec2& a, const Vec2& b) {
  return a.x * b.x + a.y * b.y;
}

}  // namespace

void RoadSurfaces::build(const std::vector<RoadLine>& roads,
                         const std::vector<std::vector<Stretch>>& stretches,
                         const OpenMapGround& ground, float lift) {
  roads_.clear();
  for (size_t r = 0; r < roads.size(); ++r) {
    const RoadLine& line = roads[r];
    Road road;
    road.halfWidth = line.halfWidth();
    road.loop = line.loop();
    // Counted in sample steps rather than taken from line.length(), so that it agrees with each
    // sample's along and with RoadLine::at().
    road.length = RoadLine::kStep * static_cast<float>(line.samples().size() - 1);
    road.stretches = r < stretches.size() ? stretches[r] : std::vector<Stretch>{};
    for (size_t i = 0; i < line.samples().size(); ++i) {
      const Vec2 p = line.samples()[i];
      const float along = RoadLine::kStep * static_cast<float>(i);
      road.samples.push_back(
          {p, line.direction(along), along, ground.heightAt(p.x, p.y) + lift, 0.0f});
    }
    // Needs the next sample's height, hence a second pass. A rise from 10.0 to 10.5 m over the 2 m
    // step gives 0.25; the last sample keeps slope 0.
    for (size_t i = 0; i + 1 < road.samples.size(); ++i) {
      Sample& s = road.samples[i];
      s.slope = (road.samples[i + 1].height - s.height) / RoadLine::kStep;
    }
    roads_.push_back(std::move(road));
  }
  index();
}

void RoadSurfaces::index() {
  float reach = kAlongReach;
  Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Road& road : roads_) {
    reach = std::max(reach, std::hypot(road.halfWidth, kAlongReach));
    for (const Sample& s : road.samples) {
      low = {std::min(low.x, s.position.x), std::min(low.y, s.position.y)};
      high = {std::max(high.x, s.position.x), std::max(high.y, s.position.y)};
    }
  }
  cells_.clear();
  // With no samples the bounds are still inside out; cells_ stays empty and cellOf() answers -1.
  if (low.x > high.x) return;
  cellSize_ = kCellSize;
  // A margin of the widest road's reach keeps the cell numbers worked out below from going
  // negative.
  corner_ = {low.x - reach, low.y - reach};
  columns_ = static_cast<int>(std::ceil((high.x - low.x + 2.0f * reach) / cellSize_)) + 1;
  rows_ = static_cast<int>(std::ceil((high.y - low.y + 2.0f * reach) / cellSize_)) + 1;
  cells_.assign(static_cast<size_t>(columns_ * rows_), {});
  // Every cell the square round a sample's bit of road overlaps lists the sample.
  for (unsigned r = 0; r < roads_.size(); ++r) {
    const Road& road = roads_[r];
    // Half the diagonal of the sample's bit, so it holds at any heading: half width 3 and reach 2
    // give 3.6 m.
    const float own = std::hypot(road.halfWidth, kAlongReach);
    for (unsigned i = 0; i < road.samples.size(); ++i) {
      const Vec2 p = road.samples[i].position;
      const int x0 = static_cast<int>((p.x - own - corner_.x) / cellSize_);
      const int x1 = static_cast<int>((p.x + own - corner_.x) / cellSize_);
      const int z0 = static_cast<int>((p.y - own - corner_.y) / cellSize_);
      const int z1 = static_cast<int>((p.y + own - corner_.y) / cellSize_);
      for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x)
          cells_[static_cast<size_t>(z * columns_ + x)].push_back({r, i});
      }
    }
  }
}

int RoadSurfaces::cellOf(float x, float z) const {
  if (cells_.empty()) return -1;
  const float cx = (x - corner_.x) / cellSize_, cz = (z - corner_.y) / cellSize_;
  if (cx < 0.0f || cz < 0.0f || cx >= static_cast<float>(columns_) ||
      cz >= static_cast<float>(rows_))
    return -1;
  return static_cast<int>(cz) * columns_ + static_cast<int>(cx);
}

std::string_view RoadSurfaces::tagAt(const Road& road, float along) const {
  // The first stretch that holds the place wins, both ends included, so order matters where
  // stretches overlap.
  for (const Stretch& s : road.stretches) {
    if (along >= s.from && along <= s.to) return s.tag;
  }
  return Constants::GroundTag;
}

std::string_view RoadSurfaces::surfaceTouching(const Vec3& centre, float radius) const {
  for (const Box& pool : pools_) {
    const Vec3 local = pool.rotation.inverse() * (centre - pool.centre);
    const Vec3 reach = pool.size * 0.5f + Vec3(radius, radius, radius);
    if (std::fabs(local.x) <= reach.x && std::fabs(local.y) <= reach.y &&
        std::fabs(local.z) <= reach.z)
      return Constants::MudTag;
  }
  const int cell = cellOf(centre.x, centre.z);
  if (cell < 0) return {};
  const Vec2 p{centre.x, centre.z};
  std::string_view found;
  for (const Entry& e : cells_[static_cast<size_t>(cell)]) {
    const Road& road = roads_[e.road];
    const Sample& s = road.samples[e.sample];
    const Vec2 offset = p - s.position;
    // direction has unit length, so dot and cross are metres along and sideways: heading (0, 1)
    // and offset (3, 1) give t = 1 and 3 m to the side.
    const float t = dot(offset, s.direction);
    if (std::fabs(t) > kAlongReach || std::fabs(cross(s.direction, offset)) > road.halfWidth)
      continue;
    if (std::fabs(centre.y - (s.height + s.slope * t)) > radius) continue;
    float along = s.along + t;
    // t can reach back past the first sample: -1 m becomes length - 1 on a loop and is off the end
    // of an open road.
    if (road.loop) {
      along = std::fmod(std::fmod(along, road.length) + road.length, road.length);
    } else if (along < 0.0f || along > road.length) {
      continue;
    }
    const std::string_view tag = tagAt(road, along);
    // Muddy ends the search at once. An empty tag leaves found alone, so a crossing road's dirt
    // still counts inside the metres cut from this one.
    if (tag == Constants::MuddyTag) return tag;
    if (!tag.empty()) found = tag;
  }
  return found;
}

}  // namespace dg
