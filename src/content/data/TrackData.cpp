/*
 * Derives from a track's stored numbers its riding surface and the stretch of road a loop's lane
 * takes.
 */
#include "content/data/TrackData.h"

#include "content/geometry/LoopShape.h"

namespace dg {

RoadSurface TrackData::surface() const {
  return RoadSurface(TrackSpline(controlPoints), jumps);
}

float TrackData::Loop::laneFrom() const {
  return at - kLoopRunUp;
}

float TrackData::Loop::end() const {
  return at + LoopShape::footprintLength(radius);
}

}  // namespace dg
