#include "content/data/TrackData.h"

namespace dg {

RoadSurface TrackData::surface() const {
  return RoadSurface(TrackSpline(controlPoints), jumps);
}

}  // namespace dg
