/*
 * Picks the ground, road and edge colours, in that order, for a weather; green is also the
 * fallback for a value outside the listed cases.
 */
#include "content/hud/MapColours.h"

namespace dg {

MapColours MapColours::of(Weather weather) {
  switch (weather) {
    case Weather::Desert:
      return {Color::rgb8(214, 182, 126), Color::rgb8(160, 118, 74), Color::rgb8(110, 78, 46)};
    case Weather::Snow:
      return {Color::rgb8(226, 234, 244), Color::rgb8(150, 146, 148), Color::rgb8(90, 96, 110)};
    case Weather::Green:
      break;
  }
  return {Color::rgb8(70, 124, 52), Color::rgb8(150, 112, 74), Color::rgb8(60, 44, 28)};
}

}  // namespace dg
