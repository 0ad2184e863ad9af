#pragma once
// Deterministic smooth noise for generated terrain and textures: the same seed and point give
// the same value on every machine (integer hashing, no global random state). Values lie in
// 0..1; fractal() layers octaves of halving size.

#include <cstdint>

namespace dg {

class ValueNoise {
 public:
  explicit ValueNoise(uint32_t seed) : seed_(seed) {}

  float at(float x, float y) const;
  float fractal(float x, float y, int octaves) const;
  // Noise that repeats every period units in x and y (for seamless textures).
  float tiled(float x, float y, int period) const;
  float tiledFractal(float x, float y, int period, int octaves) const;
  // A hash of a lattice point, 0..1.
  float lattice(int x, int y) const;

 private:
  uint32_t seed_;
};

}  // namespace dg
