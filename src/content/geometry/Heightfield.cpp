/*
 * Works out the ground once per grid point in the constructor and answers from those stored
 * heights afterwards. groundHeight() starts from the nearest road surface and adds noise hills
 * faded in by distance. heightAt() blends four stored heights, while meshes() cuts the same grid
 * into pieces through chunk() and gridNormal(). Each side has one more grid point than cells, and
 * indexing into heights_ depends on that.
 */
#include "content/geometry/Heightfield.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/ValueNoise.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {
constexpr float kApron = 5.0f;   // flat ground kept beside the shoulders
constexpr float kBlend = 35.0f;  // distance over which the hills rise to full height
constexpr float kMinCell = 3.0f;

float smoothstep(float t) {
  t = math::clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Heightfield::Heightfield(const RoadProximity& road, const Settings& settings)
    : settings_(settings) {
  const float width = road.maxX() - road.minX() + 2.0f * settings.margin;
  const float depth = road.maxZ() - road.minZ() + 2.0f * settings.margin;
  const float side = std::max(width, depth);
  // A 320 m side over 128 cells would give 2.5 m, so the cell becomes 3 m and 107 cells cover 321
  // m; the origin is then set so that the surplus falls evenly on both sides.
  cell_ = std::max(side / static_cast<float>(settings.maxCells), kMinCell);
  cells_ = static_cast<int>(std::ceil(side / cell_));
  originX_ = (road.minX() + road.maxX()) * 0.5f - cell_ * static_cast<float>(cells_) * 0.5f;
  originZ_ = (road.minZ() + road.maxZ()) * 0.5f - cell_ * static_cast<float>(cells_) * 0.5f;
  heights_.resize(static_cast<size_t>((cells_ + 1) * (cells_ + 1)));
  lowest_ = 1e30f;
  for (int iz = 0; iz <= cells_; ++iz) {
    for (int ix = 0; ix <= cells_; ++ix) {
      const float h = groundHeight(road, originX_ + cell_ * static_cast<float>(ix),
                                   originZ_ + cell_ * static_cast<float>(iz));
      heights_[static_cast<size_t>(iz * (cells_ + 1) + ix)] = h;
      lowest_ = std::min(lowest_, h);
    }
  }
}

float Heightfield::groundHeight(const RoadProximity& road, float x, float z) const {
  const RoadProximity::Near near = road.nearest(x, z);
  const float edge = near.halfWidth + settings_.shoulderWidth;
  // Beyond the shoulder the height stays that of the shoulder's edge, so a banked road's tilt is
  // not carried on outwards.
  const float under = near.surfaceHeight(std::clamp(near.lateral, -edge, edge)) - kBelowRoad;
  // With the edge at 7 m the hills are nil up to 12 m, at half strength at 29.5 m and full from 47
  // m.
  const float away = smoothstep((near.distance - edge - kApron) / kBlend);
  const ValueNoise noise(settings_.seed);
  // Noise of 0.45 is level ground; 0.7 gives 0.5, a 5 m rise at hillHeight 10, and values below
  // 0.45 make hollows.
  const float hills =
      (noise.fractal(x / settings_.hillSize, z / settings_.hillSize, 4) - 0.45f) * 2.0f;
  return under + hills * settings_.hillHeight * away;
}

float Heightfield::heightAt(float x, float z) const {
  // Stopping just short of the last grid line keeps ix + 1 and iz + 1 on the grid.
  const float fx = math::clamp((x - originX_) / cell_, 0.0f, static_cast<float>(cells_) - 1e-3f);
  const float fz = math::clamp((z - originZ_) / cell_, 0.0f, static_cast<float>(cells_) - 1e-3f);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  const float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
  const float near = math::lerpUnclamped(gridHeight(ix, iz), gridHeight(ix + 1, iz), tx);
  const float far = math::lerpUnclamped(gridHeight(ix, iz + 1), gridHeight(ix + 1, iz + 1), tx);
  return math::lerpUnclamped(near, far, tz);
}

std::shared_ptr<const Mesh> Heightfield::chunk(float uvMetres, int fromX, int fromZ, int toX,
                                               int toZ) const {
  MeshBuilder b;
  const int columns = toX - fromX + 1;
  for (int iz = fromZ; iz <= toZ; ++iz) {
    for (int ix = fromX; ix <= toX; ++ix) {
      const float x = originX_ + cell_ * static_cast<float>(ix),
                  z = originZ_ + cell_ * static_cast<float>(iz);
      // The texture coordinates come from the world position, so the pattern runs on across chunk
      // borders.
      b.vertex({x, gridHeight(ix, iz), z}, gridNormal(ix, iz), {x / uvMetres, z / uvMetres});
    }
  }
  const auto at = [&](int ix, int iz) {
    return static_cast<uint32_t>((iz - fromZ) * columns + (ix - fromX));
  };
  for (int iz = fromZ; iz < toZ; ++iz) {
    for (int ix = fromX; ix < toX; ++ix)
      b.quad(at(ix, iz), at(ix, iz + 1), at(ix + 1, iz + 1), at(ix + 1, iz));
  }
  return b.build("Terrain");
}

// From the neighbouring heights, so chunks share their normals along their edges.
Vec3 Heightfield::gridNormal(int ix, int iz) const {
  const auto h = [&](int x, int z) {
    return gridHeight(std::clamp(x, 0, cells_), std::clamp(z, 0, cells_));
  };
  // Heights of 1 m to the left and 2.5 m to the right with 3 m cells give (-1.5, 6, 0), which
  // leans downhill.
  return Vec3(h(ix - 1, iz) - h(ix + 1, iz), 2.0f * cell_, h(ix, iz - 1) - h(ix, iz + 1))
      .normalized();
}

std::vector<std::shared_ptr<const Mesh>> Heightfield::meshes(float uvMetres, int chunks) const {
  std::vector<std::shared_ptr<const Mesh>> out;
  // Multiplying first spreads the remainder: 107 cells in 4 chunks are cut at 0, 26, 53, 80 and
  // 107, with no gap.
  const auto edge = [&](int i) { return cells_ * i / chunks; };
  for (int cz = 0; cz < chunks; ++cz) {
    for (int cx = 0; cx < chunks; ++cx)
      out.push_back(chunk(uvMetres, edge(cx), edge(cz), edge(cx + 1), edge(cz + 1)));
  }
  return out;
}

}  // namespace dg
