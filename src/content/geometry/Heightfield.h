#pragma once
// The ground around a track: a regular grid of heights that lies just under the road and its
// shoulders, keeps a flat apron beside them and eases into rolling hills further out (the hills
// grow with the distance from the road, so the road never runs in a trench or on a wall).
// It answers ground heights for scenery and makes the terrain mesh.

#include <memory>
#include <vector>

#include "content/geometry/RoadProximity.h"
#include "platform/render/Mesh.h"

namespace dg {

class Heightfield {
 public:
  struct Settings {
    float margin = 80.0f;  // ground beyond the road's extent
    float hillHeight = 10.0f;
    float hillSize = 120.0f;
    uint32_t seed = 1;
    float shoulderWidth = 3.0f;
    int maxCells = 128;  // per side
  };

  // How far the ground sits below the road surface under and beside it.
  static constexpr float kBelowRoad = 0.6f;

  Heightfield(const RoadProximity& road, const Settings& settings);

  float heightAt(float x, float z) const;  // bilinear between grid points, clamped to the grid
  float minX() const { return originX_; }
  float minZ() const { return originZ_; }
  float maxX() const { return originX_ + cell_ * static_cast<float>(cells_); }
  float maxZ() const { return originZ_ + cell_ * static_cast<float>(cells_); }
  float lowest() const { return lowest_; }
  // The terrain in chunks x chunks square pieces (so drawing can skip what is out of view),
  // texture coordinates in metres / uvMetres.
  std::vector<std::shared_ptr<const Mesh>> meshes(float uvMetres, int chunks) const;

 private:
  float groundHeight(const RoadProximity& road, float x, float z) const;
  Vec3 gridNormal(int ix, int iz) const;
  std::shared_ptr<const Mesh> chunk(float uvMetres, int fromX, int fromZ, int toX, int toZ) const;
  float gridHeight(int ix, int iz) const {
    return heights_[static_cast<size_t>(iz * (cells_ + 1) + ix)];
  }

  Settings settings_;
  float originX_ = 0.0f, originZ_ = 0.0f, cell_ = 1.0f;
  int cells_ = 1;
  std::vector<float> heights_;
  float lowest_ = 0.0f;
};

}  // namespace dg
