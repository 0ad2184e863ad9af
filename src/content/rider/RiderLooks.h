#pragma once
// The materials and pictures of the two riders, made once per scene from the rider catalogue
// and shared by every figure of that rider (on each bike, on the podium): the suit material
// with one texture per suit (the wardrobe swaps its main texture), the add-on material
// (RidersAdon) with one texture per decal, helmet materials per helmet, and skin and gear.

#include <array>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace dg {

class RiderCatalog;

class RiderLooks {
 public:
  struct Rider {
    MaterialPtr suit;
    std::vector<TexturePtr> suitTextures;
    MaterialPtr addOn;
    std::vector<TexturePtr> addOnTextures;
    std::vector<MaterialPtr> helmetShells;  // one per helmet
    std::vector<MaterialPtr> helmetVisors;  // one per helmet
    MaterialPtr skin;
    MaterialPtr gear;  // boots and gloves
  };

  std::array<Rider, 2> riders;  // 0 male, 1 female

  static RiderLooks create(const RiderCatalog& catalog);
};

}  // namespace dg
