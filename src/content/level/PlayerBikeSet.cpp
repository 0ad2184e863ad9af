/*
 * Assembles each built bike of the level content into a record and collects its probe and add-on
 * material along the way.
 */
#include "content/level/PlayerBikeSet.h"

#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/GameData.h"
#include "content/level/LevelContent.h"

namespace dg {

PlayerBikeSet PlayerBikeSet::assemble(Scene& scene, const GameData& data,
                                      const LevelContent& content) {
  PlayerBikeSet set;
  for (size_t b = 0; b < content.playerBikes.size(); ++b) {
    // Model and catalogue entry are paired by index, so the catalogue needs an entry for every
    // built bike, in the same order.
    const BuiltBike& bike = content.playerBikes[b];
    set.records.push_back(
        assemblePlayerBike(scene, bike, data.bikes.bikes[b], data.bikes.surfaces));
    // Bikes without a probe are left out, so a probe's index may differ from its bike's; records
    // and add-ons keep bike order.
    if (bike.groundProbe) set.probes.push_back(bike.groundProbe);
    set.addOns.push_back(bike.addOnMaterial);
  }
  return set;
}

}  // namespace dg
