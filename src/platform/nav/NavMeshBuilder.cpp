/*
 * Turns a triangle soup into a tiled Detour mesh. build() lays a grid of square tiles over the
 * bounds, sorts the triangles into per-tile buckets and lets a few threads run buildTile() on the
 * tiles that have any. Each tile goes through Recast's chain (voxels, walkable floor, regions,
 * contours, polygons, height detail) and pack() turns the result into Detour data. Only the
 * calling thread touches the dtNavMesh: it adds the finished tiles after all threads have joined.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace dg {

namespace {
// Detour's default query filter passes over polygons without flags, so a polygon needs this bit to
// be walked on.
constexpr unsigned short kWalkFlag = 1;
// Detour's own limit per polygon; dtCreateNavMeshData refuses more.
constexpr int kVertsPerPoly = 6;
// Tiles are built side by side on up to this many threads: each tile's voxels are its own.
constexpr size_t kMostBuildThreads = 4;

// Deleter for Recast's objects, so that every early return in the build steps frees them.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Smallest number of bits whose power of two is at least v: 5 gives 3 (8 slots), 1 gives 0.
int nextPowerOfTwoBits(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}
}  // namespace

// One occupied grid cell. It owns data, allocated by Detour, until addTile accepts it.
struct NavMeshBuilder::Tile {
  int x = 0, z = 0;
  rcConfig config{};
  unsigned char* data = nullptr;
  int dataSize = 0;
  int polygons = 0;
};

namespace {

// Triangles per tile: each triangle goes to every tile its box touches, border included.
std::vector<std::vector<int>> bucketTriangles(const NavMeshBuilder::Geometry& g, const float* bmin,
                                              float tileWorld, float border, int tilesX,
                                              int tilesZ) {
  std::vector<std::vector<int>> buckets(static_cast<size_t>(tilesX * tilesZ));
  auto tileOf = [&](float v, float origin, int count) {
    // The clamp puts values past the grid's rim, as the border makes them, into the outermost
    // tiles.
    return std::clamp(static_cast<int>((v - origin) / tileWorld), 0, count - 1);
  };
  for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[static_cast<size_t>(g.triangles[t + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    // With 25.6 m tiles and a 2 m border, a triangle from 24 m to 25 m along x reaches from 22 to
    // 27 and lands in tiles 0 and 1.
    const int x0 = tileOf(lo[0] - border, bmin[0], tilesX),
              x1 = tileOf(hi[0] + border, bmin[0], tilesX);
    const int z0 = tileOf(lo[1] - border, bmin[2], tilesZ),
              z1 = tileOf(hi[1] + border, bmin[2], tilesZ);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x)
        buckets[static_cast<size_t>(z * tilesX + x)].push_back(static_cast<int>(t / 3));
    }
  }
  return buckets;
}

// Voxelises the tile's triangles and keeps the walkable floor, shrunk by the agent radius.
Compact walkableFloor(rcContext& ctx, const rcConfig& c, const NavMeshBuilder::Geometry& g,
                      const std::vector<int>& tris) {
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
    return nullptr;
  // Recast wants the indices in one run, so the tile's are copied; the vertices stay shared and
  // are only read.
  std::vector<int> local(tris.size() * 3);
  for (size_t i = 0; i < tris.size(); ++i) {
    for (int k = 0; k < 3; ++k)
      local[i * 3 + k] = g.triangles[static_cast<size_t>(tris[i]) * 3 + k];
  }
  const int count = static_cast<int>(tris.size());
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  // Area 0 is not walkable. Triangles steeper than the limit keep it but are still rasterised, so
  // they stand as obstacles.
  std::vector<unsigned char> areas(tris.size(), 0);
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), vertexCount, local.data(),
                          count, areas.data());
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, local.data(), areas.data(), count,
                            *solid, c.walkableClimb)) {
    return nullptr;
  }
  // This filter makes low obstacles walkable again and the next two take walkability away, so it
  // has to run first or it would undo their work.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
  Compact chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf))
    return nullptr;
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return nullptr;
  return chf;
}

}  // namespace

NavMeshBuilder::MeshPtr NavMeshBuilder::build(const Geometry& g, int& polygonCount) const {
  polygonCount = 0;
  MeshPtr mesh(nullptr, dtFreeNavMesh);
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  if (vertexCount == 0 || g.triangles.empty()) return mesh;
  float bmin[3], bmax[3];
  rcCalcBounds(g.vertices.data(), vertexCount, bmin, bmax);
  // The same minimum of 8 cells as in configure(); if the two differed, tiles would no longer fit
  // the grid's spacing.
  const float tileWorld = std::max(settings_.tileSize, 8) * settings_.cellSize;
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
  // configure()'s borderSize in metres, so a bucket holds all that the padded tile samples. With
  // the defaults: 0.6 / 0.4 rounds up to 2, plus 3 is 5 cells, or 2 m.
  const float border =
      (std::ceil(settings_.agentRadius / settings_.cellSize) + 3) * settings_.cellSize;
  const auto buckets = bucketTriangles(g, bmin, tileWorld, border, tilesX, tilesZ);

  // Tile and polygon numbers share 22 bits of Detour's 32-bit references, as it wants at least 10
  // left for its salt. 70 tiles take 7 bits (128 slots) and leave 15, or 32768 polygons per tile;
  // the cap of 14 leaves 256.
  const int tileBits = std::min(nextPowerOfTwoBits(static_cast<unsigned>(tilesX * tilesZ)), 14);
  dtNavMeshParams params{};
  rcVcopy(params.orig, bmin);
  params.tileWidth = params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  mesh.reset(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) return MeshPtr(nullptr, dtFreeNavMesh);

  std::vector<Tile> tiles;
  for (int z = 0; z < tilesZ; ++z) {
    for (int x = 0; x < tilesX; ++x) {
      if (buckets[static_cast<size_t>(z * tilesX + x)].empty()) continue;
      Tile& tile = tiles.emplace_back();
      tile.x = x, tile.z = z;
      // These are the bare tile's bounds; configure() pads them later. The height range is the
      // whole scene's.
      tile.config.bmin[0] = bmin[0] + x * tileWorld, tile.config.bmin[1] = bmin[1];
      tile.config.bmin[2] = bmin[2] + z * tileWorld;
      tile.config.bmax[0] = tile.config.bmin[0] + tileWorld, tile.config.bmax[1] = bmax[1];
      tile.config.bmax[2] = tile.config.bmin[2] + tileWorld;
    }
  }
  buildTiles(g, buckets, tilesX, tiles);
  // Added in row order, as one thread would, so the mesh is the same however it was built.
  for (Tile& tile : tiles) {
    if (!tile.data) continue;
    // On success the flag hands the buffer to the mesh, which frees it. On failure it is still
    // ours to free.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(tile.data);
      continue;
    }
    polygonCount += tile.polygons;
  }
  // Callers get null rather than a mesh without polygons.
  if (polygonCount == 0) mesh.reset();
  return mesh;
}

void NavMeshBuilder::buildTiles(const Geometry& g, const std::vector<std::vector<int>>& buckets,
                                int tilesX, std::vector<Tile>& tiles) const {
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread, and tiles does not grow meanwhile, so the
    // threads write to separate elements without a lock.
    for (size_t i = next++; i < tiles.size(); i = next++) {
      Tile& tile = tiles[i];
      const auto& tris = buckets[static_cast<size_t>(tile.z * tilesX + tile.x)];
      // Null data marks the tile as failed; build() then skips it and its polygon count, which may
      // already be set.
      if (!buildTile(g, tris, tile)) {
        dtFree(tile.data);
        tile.data = nullptr;
      }
    }
  };
  // The calling thread is one of the helpers: 8 cores and 3 tiles start 2 threads.
  // hardware_concurrency() may return 0, and then the caller does all the work.
  const size_t helpers =
      std::min<size_t>({std::thread::hardware_concurrency(), kMostBuildThreads, tiles.size()});
  std::vector<std::thread> threads;
  for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

// Converts metres to voxels. Clearance and radius round up and climb rounds down, so rounding
// never favours the agent. Call it once per tile, as it widens the bounds in place.
void NavMeshBuilder::configure(rcConfig& c) const {
  const NavMeshBuildSettings& s = settings_;
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(s.maxEdgeLength / c.cs);
  c.maxSimplificationError = s.maxSimplificationError;
  // Recast counts region sizes in cells, hence the division by a cell's area.
  c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (c.cs * c.cs));
  c.maxVertsPerPoly = kVertsPerPoly;
  c.tileSize = std::max(s.tileSize, 8);
  c.borderSize = c.walkableRadius + 3;
  // By default 64 + 2 * 5 = 74 cells a side, matching the bounds widened below.
  c.width = c.height = c.tileSize + 2 * c.borderSize;
  c.detailSampleDist = s.detailSampleDistance;
  c.detailSampleMaxError = s.detailSampleMaxError;
  // Sample past the tile's edges so neighbouring tiles meet.
  c.bmin[0] -= c.borderSize * c.cs;
  c.bmin[2] -= c.borderSize * c.cs;
  c.bmax[0] += c.borderSize * c.cs;
  c.bmax[2] += c.borderSize * c.cs;
}

bool NavMeshBuilder::buildTile(const Geometry& g, const std::vector<int>& tris, Tile& tile) const {
  rcConfig& c = tile.config;
  configure(c);
  // One context per tile, with logging and timers off, so the threads share none.
  rcContext ctx(false);
  Compact chf = walkableFloor(ctx, c, g, tris);
  // The regions are grown from the distance field, so it comes first. Passing borderSize keeps the
  // padding out of them, so polygons end at the tile's edge.
  if (!chf || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) {
    return false;
  }
  Contours cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset) ||
      cset->nconts == 0) {
    return false;
  }
  PolyMesh pmesh(rcAllocPolyMesh());
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0 ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, c.detailSampleDist, c.detailSampleMaxError,
                             *dmesh)) {
    return false;
  }
  // Recast leaves the flags for the caller to fill.
  for (int i = 0; i < pmesh->npolys; ++i) {
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  tile.polygons = pmesh->npolys;
  return pack(*pmesh, *dmesh, tile);
}

// Turns the tile's polygons into Detour's tile data.
bool NavMeshBuilder::pack(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh,
                          Tile& tile) const {
  // The vertices are still in voxel units, and cs and ch let Detour scale them back. The agent's
  // sizes go in as metres, not as the cell counts in the config.
  dtNavMeshCreateParams p{};
  p.verts = pmesh.verts, p.vertCount = pmesh.nverts;
  p.polys = pmesh.polys, p.polyCount = pmesh.npolys, p.nvp = pmesh.nvp;
  p.polyAreas = pmesh.areas, p.polyFlags = pmesh.flags;
  p.detailMeshes = dmesh.meshes;
  p.detailVerts = dmesh.verts, p.detailVertsCount = dmesh.nverts;
  p.detailTris = dmesh.tris, p.detailTriCount = dmesh.ntris;
  p.walkableHeight = settings_.agentHeight;
  p.walkableRadius = settings_.agentRadius;
  p.walkableClimb = settings_.agentMaxClimb;
  // Detour's tile y is the grid's z.
  p.tileX = tile.x, p.tileY = tile.z;
  // Recast has already taken the border off these bounds, unlike those in tile.config.
  rcVcopy(p.bmin, pmesh.bmin);
  rcVcopy(p.bmax, pmesh.bmax);
  p.cs = tile.config.cs, p.ch = tile.config.ch;
  p.buildBvTree = true;
  return dtCreateNavMeshData(&p, &tile.data, &tile.dataSize);
}

}  // namespace dg
