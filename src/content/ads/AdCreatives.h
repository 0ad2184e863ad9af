#pragma once
// What the built-in ad network shows: the game's own bikes, each as a side view drawn in its
// frame, plastics and seat colours, with its name and a line about the game.

#include <vector>

#include "platform/services/AdCardPresenter.h"

namespace dg {

class BikeCatalog;

struct AdCreatives {
  static std::vector<AdCreative> ofBikes(const BikeCatalog& bikes);
};

}  // namespace dg
