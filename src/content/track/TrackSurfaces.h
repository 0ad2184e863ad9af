#pragma once
// The ground of a track: the road surface, its shoulders and the terrain, each drawn with
// the track's road or ground material and solid (tag "Ground"). Road and shoulders are walkable
// for the navigation mesh; the terrain is not, so the AI riders keep to the road instead of
// cutting across the infield (and the mesh builds in a tenth of the time). All come in pieces
// (Road/Road_00.., Shoulders/.., Terrain/..) so drawing can skip what is out of view. Makes the
// track's two materials (green textures until the weather is chosen).

namespace dg {

struct TrackContext;

class TrackSurfaces {
 public:
  static void build(TrackContext& track);

  static constexpr int kTerrainChunks = 4;  // per side
};

}  // namespace dg
