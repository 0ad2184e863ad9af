/*
 * Samples the road's centre line at even distances, files each sample in a 20 m square cell by its
 * x and z, and finds the sample nearest to a query point by searching cells outwards in rings. The
 * constructor fills the samples, bounds and buckets, and nearest() only reads them. Height plays
 * no part in the search; it only comes back in the result.
 */
#include "content/geometry/RoadProximity.h"

#include <algorithm>
#include <cmath>

namespace dg {

RoadProximity::RoadProximity(const RoadSurface& road, float sampleStep) {
  const int n = std::max(3, static_cast<int>(road.length() / sampleStep));
  minX_ = minZ_ = 1e30f;
  maxX_ = maxZ_ = -1e30f;
  for (int i = 0; i < n; ++i) {
    const RoadSurface::Frame f =
        road.frameAt(road.length() * static_cast<float>(i) / static_cast<float>(n));
    const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
    samples_.push_back({f, level});
    minX_ = std::min(minX_, f.position.x);
    maxX_ = std::max(maxX_, f.position.x);
    minZ_ = std::min(minZ_, f.position.z);
    maxZ_ = std::max(maxZ_, f.position.z);
  }
  // The bounds must be final before anything is filed, hence the second loop. A 130 m extent gives
  // cellOf 6 for the far edge, so 7 columns.
  columns_ = cellOf(maxX_, minX_) + 1;
  rows_ = cellOf(maxZ_, minZ_) + 1;
  buckets_.resize(static_cast<size_t>(columns_ * rows_));
  for (int i = 0; i < n; ++i) {
    const Vec3& p = samples_[static_cast<size_t>(i)].frame.position;
    buckets_[static_cast<size_t>(cellOf(p.z, minZ_) * columns_ + cellOf(p.x, minX_))].push_back(i);
  }
}

int RoadProximity::cellOf(float v, float origin) const {
  return static_cast<int>(std::floor((v - origin) / kCell));
}

RoadProximity::Near RoadProximity::nearest(float x, float z) const {
  const int cx = std::clamp(cellOf(x, minX_), 0, columns_ - 1),
            cz = std::clamp(cellOf(z, minZ_), 0, rows_ - 1);
  // Distance from the query to the grid, so rings start counting where the grid begins.
  const float outside =
      std::hypot(std::max({minX_ - x, x - maxX_, 0.0f}), std::max({minZ_ - z, z - maxZ_, 0.0f}));
  int best = -1;
  float bestSq = 1e30f;
  for (int ring = 0; ring <= std::max(columns_, rows_); ++ring) {
    // Cells in this ring are at least ring - 1 whole cells away, as the query may stand at the
    // edge of its own cell. With a best of 15 m, ring 1 is still searched and ring 2 (20 m) ends
    // the loop.
    const float reach = std::max(outside, static_cast<float>(ring - 1) * kCell);
    if (best >= 0 && reach > 0.0f && reach * reach > bestSq) break;
    for (int gz = cz - ring; gz <= cz + ring; ++gz) {
      // The ring's cells in this row: all of its top and bottom rows, else its two ends.
      const int step = std::abs(gz - cz) == ring ? 1 : std::max(1, 2 * ring);
      for (int gx = cx - ring; gx <= cx + ring; gx += step) {
        if (gx < 0 || gz < 0 || gx >= columns_ || gz >= rows_) continue;
        for (int i : buckets_[static_cast<size_t>(gz * columns_ + gx)]) {
          const Vec3& p = samples_[static_cast<size_t>(i)].frame.position;
          const float sq = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
          if (sq < bestSq) {
            bestSq = sq;
            best = i;
          }
        }
      }
    }
  }
  const Sample& s = samples_[static_cast<size_t>(best)];
  Near out;
  out.distance = std::sqrt(bestSq);
  out.lateral = dot(Vec3(x - s.frame.position.x, 0.0f, z - s.frame.position.z), s.levelRight);
  out.along = s.frame.distance;
  out.halfWidth = s.frame.width * 0.5f;
  out.centreHeight = s.frame.position.y;
  // Dividing by the horizontal run gives rise per level metre, matching lateral. Banked 10 degrees
  // on level ground, right.y / run is -0.176, so 5 m right lies 0.88 m lower.
  const float run = std::hypot(s.frame.right.x, s.frame.right.z);
  out.slope = run > 1e-4f ? s.frame.right.y / run : 0.0f;
  return out;
}

}  // namespace dg
