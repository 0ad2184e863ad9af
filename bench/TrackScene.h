#pragma once
// A track-sized scene for the physics and navigation benchmarks: a closed road of about
// 1.4 km, 12 m wide, rising and falling over hills, laid over a 560 m terrain grid, with
// route points along the road. About 61,000 triangles in all.

#include <cmath>
#include <memory>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg::bench {

struct TrackScene {
  static constexpr int kSegments = 600;
  static constexpr int kStrips = 8;
  static constexpr float kWidth = 12.0f;
  static constexpr int kTerrainCells = 160;
  static constexpr float kTerrainSize = 560.0f;

  std::shared_ptr<Mesh> road = std::make_shared<Mesh>();
  std::shared_ptr<Mesh> terrain = std::make_shared<Mesh>();
  std::vector<Vec3> route;  // centre-line points, in riding order

  TrackScene() {
    buildRoad();
    buildTerrain();
  }

  static Vec3 centre(float t) {
    const float r = 220.0f + 40.0f * std::sin(3.0f * t);
    return {r * std::cos(t), 6.0f * std::sin(2.0f * t) + 3.0f * std::sin(5.0f * t),
            r * std::sin(t)};
  }

  // Quads as two triangles facing up: a and b along one edge, c and d along the next.
  static void quad(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const uint32_t i = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {a, b, c, d});
    const Vec3 n = cross(b - a, c - a);
    if (n.y >= 0) {
      m.indices.insert(m.indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    } else {
      m.indices.insert(m.indices.end(), {i, i + 2, i + 1, i + 2, i + 3, i + 1});
    }
  }

  void buildRoad() {
    road->name = "Road";
    const float step = 2.0f * 3.14159265f / kSegments;
    for (int s = 0; s < kSegments; ++s) {
      const float t0 = s * step, t1 = (s + 1) * step;
      const Vec3 p0 = centre(t0), p1 = centre(t1);
      const Vec3 side0 = cross(Vec3::up(), (centre(t0 + step) - centre(t0 - step))).normalized();
      const Vec3 side1 = cross(Vec3::up(), (centre(t1 + step) - centre(t1 - step))).normalized();
      for (int k = 0; k < kStrips; ++k) {
        const float u0 = (static_cast<float>(k) / kStrips - 0.5f) * kWidth;
        const float u1 = (static_cast<float>(k + 1) / kStrips - 0.5f) * kWidth;
        quad(*road, p0 + side0 * u0, p0 + side0 * u1, p1 + side1 * u0, p1 + side1 * u1);
      }
      if (s % 30 == 0) route.push_back(p0);
    }
  }

  void buildTerrain() {
    terrain->name = "Terrain";
    const float cell = kTerrainSize / kTerrainCells;
    auto height = [](float x, float z) {
      return -3.0f + 2.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f);
    };
    for (int i = 0; i < kTerrainCells; ++i) {
      for (int j = 0; j < kTerrainCells; ++j) {
        const float x0 = -kTerrainSize / 2 + i * cell, z0 = -kTerrainSize / 2 + j * cell;
        const float x1 = x0 + cell, z1 = z0 + cell;
        quad(*terrain, {x0, height(x0, z0), z0}, {x0, height(x0, z1), z1}, {x1, height(x1, z0), z0},
             {x1, height(x1, z1), z1});
      }
    }
  }
};

}  // namespace dg::bench
