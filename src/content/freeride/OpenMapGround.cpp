/*
 * Turns the terrain settings and the road lines into one square grid of heights, and answers
 * height, road distance and chunk mesh queries from it. The constructor's order matters: the
 * grid's size comes first because hills() measures the rim from it, then the road index, then the
 * heights, which look up the nearest road. The road samples kept for the levelling also serve
 * distanceFromRoad(). After construction the queries only read.
 */
#include "content/freeride/OpenMapGround.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/ValueNoise.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// The map's rim rises into a ring of hills that keeps riders in the basin.
constexpr float kRimWidth = 90.0f;
constexpr float kRimHeight = 30.0f;

// The clamp lets callers pass distances outside the blend: anything below 0 gives exactly 0 and
// anything above 1 gives exactly 1. Halfway, 0.5 gives 0.5.
float smoothstep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The moving average of a road's heights over `reach` samples each side.
std::vector<float> smoothProfile(const std::vector<float>& raw, int reach, bool loop) {
  const int n = static_cast<int>(raw.size());
  std::vector<float> out(raw.size());
  for (int i = 0; i < n; ++i) {
    float sum = 0.0f;
    int count = 0;
    for (int k = -reach; k <= reach; ++k) {
      int j = i + k;
      if (loop) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // remainder: with n = 100, j = -3 becomes 97.
        j = ((j % n) + n) % n;
      } else if (j < 0 || j >= n) {
        // An open road has nothing past its ends, so the window shrinks there and the sum is
        // divided by the samples really found. The sample itself always counts, so the divisor is
        // at least 1.
        continue;
      }
      sum += raw[static_cast<size_t>(j)];
      ++count;
    }
    out[static_cast<size_t>(i)] = sum / static_cast<float>(count);
  }
  return out;
}

}  // namespace

OpenMapGround::OpenMapGround(const OpenMapData& map, const std::vector<RoadLine>& roads)
    : terrain_(map.terrain),
      half_(map.size * 0.5f),
      flat_(map.roadFlatWidth),
      blend_(map.roadBlend) {
  chunks_ = std::max(1, static_cast<int>(std::lround(map.size / terrain_.chunk)));
  cellsPerChunk_ = std::max(1, static_cast<int>(std::lround(terrain_.chunk / terrain_.cell)));
  cells_ = chunks_ * cellsPerChunk_;
  // Replaces the half size taken from the data, since rounding to whole chunks can change the
  // extent. A 1000 m map with 64 m chunks and 2 m cells gets 16 chunks, 512 cells and a half size
  // of 512, not 500.
  half_ = terrain_.cell * static_cast<float>(cells_) * 0.5f;
  indexRoads(roads);
  heights_.resize(static_cast<size_t>((cells_ + 1) * (cells_ + 1)));
  lowest_ = 1e9f;
  for (int iz = 0; iz <= cells_; ++iz) {
    for (int ix = 0; ix <= cells_; ++ix) {
      const float x = -half_ + terrain_.cell * static_cast<float>(ix);
      const float z = -half_ + terrain_.cell * static_cast<float>(iz);
      float h = hills(x, z);
      float distance = 0.0f;
      if (const RoadSample* road = nearestRoad(x, z, distance)) {
        const float edge = distance - road->halfWidth;
        // On the road and its flat margin the factor is 0, so the ground has exactly the road's
        // height. With a margin of 2 m and a blend of 10 m, a point 7 m from the edge gets 0.5 and
        // lies halfway between road and hill.
        h = road->height + (h - road->height) * smoothstep((edge - flat_) / blend_);
      }
      heights_[static_cast<size_t>(iz * (cells_ + 1) + ix)] = h;
      lowest_ = std::min(lowest_, h);
    }
  }
}

float OpenMapGround::hills(float x, float z) const {
  const ValueNoise noise(terrain_.seed);
  const float n = noise.fractal(x / terrain_.hillSize + 100.0f, z / terrain_.hillSize + 100.0f,
                                terrain_.octaves);
  // The larger of the two offsets makes the rim follow the map's square outline. It adds nothing
  // 90 m or more from the edge, 15 m at 45 m and the full 30 m at the edge.
  const float toRim = half_ - std::max(std::fabs(x), std::fabs(z));
  const float rim = kRimHeight * smoothstep(1.0f - toRim / kRimWidth);
  return terrain_.hillHeight * (n - 0.5f) * 2.0f + rim;
}

void OpenMapGround::indexRoads(const std::vector<RoadLine>& roads) {
  float widest = 0.0f;
  for (const RoadLine& road : roads) {
    std::vector<float> raw;
    // The profile is taken from hills() and not from heightAt(), because the grid is still empty
    // when the roads are indexed.
    for (const Vec2& p : road.samples()) raw.push_back(hills(p.x, p.y));
    const int reach = static_cast<int>(kProfileWindow / RoadLine::kStep * 0.5f);
    const std::vector<float> profile = smoothProfile(raw, reach, road.loop());
    for (size_t i = 0; i < raw.size(); ++i)
      roadSamples_.push_back({road.samples()[i], profile[i], road.halfWidth()});
    widest = std::max(widest, road.halfWidth());
  }
  // A bucket as wide as the ground a road reshapes: the 3 x 3 buckets round a point hold every
  // sample that can reach it.
  bucketSize_ = widest + flat_ + blend_ + RoadLine::kStep;
  bucketColumns_ = static_cast<int>(std::ceil(2.0f * half_ / bucketSize_)) + 1;
  buckets_.assign(static_cast<size_t>(bucketColumns_ * bucketColumns_), {});
  for (size_t i = 0; i < roadSamples_.size(); ++i) {
    const Vec2& p = roadSamples_[i].position;
    // Samples on or past the border are put into the outermost buckets, so the index stays in
    // range.
    const int bx = std::clamp(static_cast<int>((p.x + half_) / bucketSize_), 0, bucketColumns_ - 1);
    const int bz = std::clamp(static_cast<int>((p.y + half_) / bucketSize_), 0, bucketColumns_ - 1);
    buckets_[static_cast<size_t>(bz * bucketColumns_ + bx)].push_back(static_cast<int>(i));
  }
}

// Searches the nine buckets round the point and compares squared distances, taking one root at the
// end. The distance is to a sample on the centre line, not to the road's edge. When no sample is
// found the result is null and the distance is 0, so callers must test the pointer before using
// it. A road found beyond the blend does no harm, as smoothstep() then leaves the hills unchanged.
const OpenMapGround::RoadSample* OpenMapGround::nearestRoad(float x, float z,
                                                            float& distance) const {
  const int bx = static_cast<int>((x + half_) / bucketSize_);
  const int bz = static_cast<int>((z + half_) / bucketSize_);
  const RoadSample* best = nullptr;
  float bestSquared = 0.0f;
  for (int dz = -1; dz <= 1; ++dz) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int cx = bx + dx, cz = bz + dz;
      if (cx < 0 || cz < 0 || cx >= bucketColumns_ || cz >= bucketColumns_) continue;
      for (int i : buckets_[static_cast<size_t>(cz * bucketColumns_ + cx)]) {
        const RoadSample& s = roadSamples_[static_cast<size_t>(i)];
        const float ex = s.position.x - x, ez = s.position.y - z;
        const float squared = ex * ex + ez * ez;
        if (!best || squared < bestSquared) {
          best = &s;
          bestSquared = squared;
        }
      }
    }
  }
  distance = std::sqrt(bestSquared);
  return best;
}

float OpenMapGround::distanceFromRoad(float x, float z) const {
  float distance = 0.0f;
  const RoadSample* road = nearestRoad(x, z, distance);
  return road ? distance - road->halfWidth : 1e9f;
}

float OpenMapGround::heightAt(float x, float z) const {
  // Points outside the map are clamped and take the height of the nearest border.
  const float gx = std::clamp((x + half_) / terrain_.cell, 0.0f, static_cast<float>(cells_));
  const float gz = std::clamp((z + half_) / terrain_.cell, 0.0f, static_cast<float>(cells_));
  // A point on the far border belongs to the last cell with a fraction of 1: with 512 cells, 512
  // becomes cell 511. Without this the lookup would read past the grid.
  const int ix = std::min(static_cast<int>(gx), cells_ - 1);
  const int iz = std::min(static_cast<int>(gz), cells_ - 1);
  const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
  const float a = gridHeight(ix, iz), b = gridHeight(ix, iz + 1);
  const float c = gridHeight(ix + 1, iz + 1), d = gridHeight(ix + 1, iz);
  // The cell's two triangles meet along its a-c diagonal, as the meshes split it.
  if (fz >= fx) return a + fx * (c - b) + fz * (b - a);
  // With a = 10, d = 12, c = 13, fx = 0.5 and fz = 0.25 this gives 10 + 1 + 0.25 = 11.25. On the
  // diagonal both formulas give the same height, so there is no step.
  return a + fx * (d - a) + fz * (c - d);
}

Vec3 OpenMapGround::chunkCentre(int cx, int cz) const {
  // Counts in metres where chunkMesh() counts in cells, so the two agree when a chunk is a whole
  // number of cells long.
  const float x = -half_ + terrain_.chunk * (static_cast<float>(cx) + 0.5f);
  const float z = -half_ + terrain_.chunk * (static_cast<float>(cz) + 0.5f);
  return {x, heightAt(x, z), z};
}

std::shared_ptr<const Mesh> OpenMapGround::chunkMesh(int cx, int cz, int step,
                                                     float uvMetres) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "OpenMapGround";
  const int x0 = cx * cellsPerChunk_, z0 = cz * cellsPerChunk_;
  // The step must divide the cells per chunk, or the mesh stops short of the chunk's far border:
  // 32 cells with step 4 give 9 points a side.
  const int points = cellsPerChunk_ / step + 1;
  for (int j = 0; j < points; ++j) {
    for (int i = 0; i < points; ++i) {
      const int ix = x0 + i * step, iz = z0 + j * step;
      const float x = -half_ + terrain_.cell * static_cast<float>(ix);
      const float z = -half_ + terrain_.cell * static_cast<float>(iz);
      // The slope is taken from the grid points one cell away whatever the step, reaching into the
      // neighbouring chunks. Fine and coarse forms thus share normals at common points, and
      // shading matches across chunk borders.
      const float left = gridHeight(std::max(ix - 1, 0), iz);
      const float right = gridHeight(std::min(ix + 1, cells_), iz);
      const float down = gridHeight(ix, std::max(iz - 1, 0));
      const float up = gridHeight(ix, std::min(iz + 1, cells_));
      mesh->positions.push_back({x, gridHeight(ix, iz), z});
      mesh->normals.push_back(Vec3(left - right, 2.0f * terrain_.cell, down - up).normalized());
      mesh->uvs.push_back({x / uvMetres, z / uvMetres});
    }
  }
  for (int j = 0; j + 1 < points; ++j) {
    for (int i = 0; i + 1 < points; ++i) {
      const uint32_t a = static_cast<uint32_t>(j * points + i);
      const uint32_t b = a + static_cast<uint32_t>(points), c = b + 1, d = a + 1;
      // Both triangles contain the a-c edge; splitting along b-d instead would put heightAt() off
      // the drawn surface.
      mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
    }
  }
  return mesh;
}

}  // namespace dg
