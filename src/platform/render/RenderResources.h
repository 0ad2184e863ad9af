#pragma once
// What the drawing passes share during a frame: the uploaded meshes and textures, the
// frame number (for freeing what is no longer drawn) and the counts of what was drawn.

#include <cstdint>

#include "platform/render/MeshCache.h"
#include "platform/render/TextureCache.h"

namespace dg {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int64_t triangles = 0;
  int culledChunks = 0;
  int particles = 0;
  int canvasBatches = 0;
  int viewWidth = 0, viewHeight = 0;  // the size the 3D view was drawn at
};

struct RenderResources {
  MeshCache meshes;
  TextureCache textures;
  int64_t frame = 0;
  RenderStats stats;
};

}  // namespace dg
