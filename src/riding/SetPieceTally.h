#pragma once
// How many set pieces a scene's player bike has gone through so far: flights off jump ramps,
// flips and loops started, counted by each set piece.

namespace dg {

class Scene;

int setPiecesRidden(const Scene& scene);

}  // namespace dg
