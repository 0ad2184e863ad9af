/*
 * Converts between weather names and the enum; matching is exact, so "snow" in lower case falls
 * back to Green like an unknown name.
 */
#include "content/textures/Weather.h"

namespace dg {

Weather weatherFromName(std::string_view name) {
  if (name == "Desert") return Weather::Desert;
  if (name == "Snow") return Weather::Snow;
  return Weather::Green;
}

const char* weatherName(Weather weather) {
  switch (weather) {
    case Weather::Desert:
      return "Desert";
    case Weather::Snow:
      return "Snow";
    case Weather::Green:
      break;
  }
  return "Green";
}

}  // namespace dg
