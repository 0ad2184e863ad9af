#pragma once
// The open map's ground: rolling hills of layered noise, levelled along the roads. Each road
// lies on a smoothed profile of the hills under it (a moving average over kProfileWindow
// metres, so it climbs and dips gently); beside the road the ground stays at the road's height
// for roadFlatWidth metres and then eases into the hills over roadBlend metres. The heights
// live on a regular grid of terrain.cell metres covering the map; heightAt() interpolates the
// grid exactly as the drawn and collided triangles do, so whatever is placed with it stands on
// the ground the bike rides.

#include <memory>
#include <vector>

#include "content/data/OpenMapData.h"
#include "content/freeride/RoadLine.h"
#include "platform/render/Mesh.h"

namespace dg {

class OpenMapGround {
 public:
  static constexpr float kProfileWindow = 60.0f;

  OpenMapGround(const OpenMapData& map, const std::vector<RoadLine>& roads);

  float heightAt(float x, float z) const;
  // The nearest road point within reach of the levelled ground: its distance from the road's
  // edge (negative on the road); a large value away from every road.
  float distanceFromRoad(float x, float z) const;
  float halfSize() const { return half_; }
  float lowest() const { return lowest_; }

  // The ground of one chunk (chunk column cx, row cz, each 0..chunksPerSide-1) with grid
  // points every `step` grid cells; texture coordinates in metres / uvMetres.
  std::shared_ptr<const Mesh> chunkMesh(int cx, int cz, int step, float uvMetres) const;
  int chunksPerSide() const { return chunks_; }
  // Centre of a chunk on the ground.
  Vec3 chunkCentre(int cx, int cz) const;

 private:
  struct RoadSample {
    Vec2 position;
    float height;
    float halfWidth;
  };
  float hills(float x, float z) const;
  void indexRoads(const std::vector<RoadLine>& roads);
  const RoadSample* nearestRoad(float x, float z, float& distance) const;
  float gridHeight(int ix, int iz) const {
    return heights_[static_cast<size_t>(iz * (cells_ + 1) + ix)];
  }

  OpenMapData::Terrain terrain_;
  float half_ = 0.0f;
  float flat_ = 0.0f, blend_ = 0.0f;
  int cells_ = 0, chunks_ = 0, cellsPerChunk_ = 0;
  std::vector<float> heights_;
  float lowest_ = 0.0f;
  std::vector<RoadSample> roadSamples_;
  std::vector<std::vector<int>> buckets_;
  int bucketColumns_ = 1;
  float bucketSize_ = 1.0f;
};

}  // namespace dg
