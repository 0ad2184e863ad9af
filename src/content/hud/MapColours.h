#pragma once
// The mini-map in the colours of the ride's weather: its ground around roads of its dirt, edged
// darker (green grass and brown dirt, sand and darker sand, snow and grey slush).

#include "content/textures/Weather.h"
#include "platform/math/Color.h"

namespace dg {

struct MapColours {
  Color ground, road, edge;

  static MapColours of(Weather weather);
};

}  // namespace dg
