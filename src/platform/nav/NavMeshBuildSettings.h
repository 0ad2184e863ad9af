#pragma once
// Tuning of the navigation-mesh build: the voxel grid the walkable geometry is sampled on and
// the size of the agents the mesh is made for. Distances in metres, slopes in degrees.

namespace dg {

struct NavMeshBuildSettings {
  float cellSize = 0.4f;       // horizontal voxel size
  float cellHeight = 0.1f;     // vertical voxel size: the mesh lies up to this far above the ground
  float agentHeight = 2.0f;    // clearance needed above the surface
  float agentRadius = 0.6f;    // the mesh keeps this far from walls and edges
  float agentMaxClimb = 0.9f;  // highest step an agent walks up
  float agentMaxSlope = 45.0f;
  float minRegionArea = 8.0f;  // islands smaller than this (m^2) are dropped
  float mergeRegionArea = 20.0f;
  // Longest polygon edge along a wall: long enough that a straight stretch of road is a few
  // polygons, not one every dozen metres (every agent query walks the polygons it crosses).
  float maxEdgeLength = 40.0f;
  float maxSimplificationError = 1.3f;
  float detailSampleDistance = 2.4f;  // spacing of height samples on polygons
  float detailSampleMaxError = 0.2f;  // how far the detail surface may stray from the ground
  int tileSize = 64;                  // cells per tile side
};

}  // namespace dg
