#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dg {

namespace {
constexpr unsigned short kWalkFlag = 1;
constexpr int kVertsPerPoly = 6;

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

int nextPowerOfTwoBits(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}
}  // namespace

struct NavMeshBuilder::Tile {
  int x = 0, z = 0;
  rcConfig config{};
  unsigned char* data = nullptr;
  int dataSize = 0;
  int polygons = 0;
};

NavMeshBuilder::MeshPtr NavMeshBuilder::build(const Geometry& g, int& polygonCount) const {
  polygonCount = 0;
  MeshPtr mesh(nullptr, dtFreeNavMesh);
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  if (vertexCount == 0 || g.triangles.empty()) return mesh;
  float bmin[3], bmax[3];
  rcCalcBounds(g.vertices.data(), vertexCount, bmin, bmax);
  const NavMeshBuildSettings& s = settings_;
  const int tileCells = std::max(s.tileSize, 8);
  const float tileWorld = tileCells * s.cellSize;
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));

  // Put every triangle in the bucket of each tile its box touches (with the tile border).
  const float border = (std::ceil(s.agentRadius / s.cellSize) + 3) * s.cellSize;
  std::vector<std::vector<int>> buckets(static_cast<size_t>(tilesX * tilesZ));
  for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[static_cast<size_t>(g.triangles[t + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    const int x0 = std::max(0, static_cast<int>((lo[0] - border - bmin[0]) / tileWorld));
    const int x1 = std::min(tilesX - 1, static_cast<int>((hi[0] + border - bmin[0]) / tileWorld));
    const int z0 = std::max(0, static_cast<int>((lo[1] - border - bmin[2]) / tileWorld));
    const int z1 = std::min(tilesZ - 1, static_cast<int>((hi[1] + border - bmin[2]) / tileWorld));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z * tilesX + x)].push_back(static_cast<int>(t / 3));
    }
  }

  const int tileBits = std::min(nextPowerOfTwoBits(static_cast<unsigned>(tilesX * tilesZ)), 14);
  dtNavMeshParams params{};
  rcVcopy(params.orig, bmin);
  params.tileWidth = params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  mesh.reset(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) return MeshPtr(nullptr, dtFreeNavMesh);

  for (int z = 0; z < tilesZ; ++z) {
    for (int x = 0; x < tilesX; ++x) {
      const std::vector<int>& tris = buckets[static_cast<size_t>(z * tilesX + x)];
      if (tris.empty()) continue;
      Tile tile;
      tile.x = x, tile.z = z;
      rcVcopy(tile.config.bmin, bmin);
      rcVcopy(tile.config.bmax, bmax);
      tile.config.bmin[0] = bmin[0] + x * tileWorld;
      tile.config.bmin[2] = bmin[2] + z * tileWorld;
      tile.config.bmax[0] = tile.config.bmin[0] + tileWorld;
      tile.config.bmax[2] = tile.config.bmin[2] + tileWorld;
      if (!buildTile(g, tris, tile)) continue;
      if (dtStatusFailed(mesh->addTile(tile.data, tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(tile.data);
        continue;
      }
      polygonCount += tile.polygons;
    }
  }
  if (polygonCount == 0) mesh.reset();
  return mesh;
}

bool NavMeshBuilder::buildTile(const Geometry& g, const std::vector<int>& tris, Tile& tile) const {
  const NavMeshBuildSettings& s = settings_;
  rcConfig& c = tile.config;
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(s.maxEdgeLength / c.cs);
  c.maxSimplificationError = s.maxSimplificationError;
  c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (c.cs * c.cs));
  c.maxVertsPerPoly = kVertsPerPoly;
  c.tileSize = std::max(s.tileSize, 8);
  c.borderSize = c.walkableRadius + 3;
  c.width = c.height = c.tileSize + 2 * c.borderSize;
  c.detailSampleDist = s.detailSampleDistance;
  c.detailSampleMaxError = s.detailSampleMaxError;
  c.bmin[0] -= c.borderSize * c.cs;
  c.bmin[2] -= c.borderSize * c.cs;
  c.bmax[0] += c.borderSize * c.cs;
  c.bmax[2] += c.borderSize * c.cs;

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  std::vector<int> local(tris.size() * 3);
  for (size_t i = 0; i < tris.size(); ++i) {
    for (int k = 0; k < 3; ++k) local[i * 3 + k] = g.triangles[static_cast<size_t>(tris[i]) * 3 + k];
  }
  const int count = static_cast<int>(tris.size());
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  std::vector<unsigned char> areas(tris.size(), 0);
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), vertexCount, local.data(),
                          count, areas.data());
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, local.data(), areas.data(), count,
                            *solid, c.walkableClimb)) {
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return false;
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return false;
  if (!rcBuildDistanceField(&ctx, *chf)) return false;
  if (!rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return false;
  Contours cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset)) return false;
  if (cset->nconts == 0) return false;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pmesh)) return false;
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, c.detailSampleDist, c.detailSampleMaxError, *dmesh)) {
    return false;
  }
  if (pmesh->npolys == 0) return false;
  for (int i = 0; i < pmesh->npolys; ++i) {
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  p.tileX = tile.x;
  p.tileY = tile.z;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  if (!dtCreateNavMeshData(&p, &tile.data, &tile.dataSize)) return false;
  tile.polygons = pmesh->npolys;
  return true;
}

}  // namespace dg
