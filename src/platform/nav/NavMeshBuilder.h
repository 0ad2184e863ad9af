#pragma once
// Internal to the navigation folder: builds a tiled Detour navigation mesh from world-space
// triangles with Recast. Triangles facing up within the slope limit are walkable; tiles are
// built from the triangles that touch them, several at once.

#include <memory>
#include <vector>

#include "platform/nav/NavMeshBuildSettings.h"

class dtNavMesh;
struct rcConfig;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace dg {

class NavMeshBuilder {
 public:
  struct Geometry {
    std::vector<float> vertices;  // x, y, z per vertex, world space
    std::vector<int> triangles;   // three vertex indices per triangle
  };
  using MeshPtr = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

  explicit NavMeshBuilder(const NavMeshBuildSettings& settings) : settings_(settings) {}

  // The mesh, or null when nothing is walkable. polygonCount receives its size.
  MeshPtr build(const Geometry& geometry, int& polygonCount) const;

 private:
  struct Tile;
  // Builds every tile's data, each from its bucket of triangles; a tile that fails or holds
  // nothing walkable is left without data.
  void buildTiles(const Geometry& geometry, const std::vector<std::vector<int>>& buckets,
                  int tilesX, std::vector<Tile>& tiles) const;
  bool buildTile(const Geometry& geometry, const std::vector<int>& triangles, Tile& tile) const;
  void configure(rcConfig& config) const;
  bool pack(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, Tile& tile) const;

  NavMeshBuildSettings settings_;
};

}  // namespace dg
