#pragma once
// Builds one of the five player bikes from its data (see BuiltBike for the node layout): the
// model from simple solids in its livery, tyre and plastics colours, the nodes and components
// the bike's behaviours expect, and, unless asked not to, the male and female riders seated on
// it. No game behaviour is attached: the level scene's builder adds BikeControl and the rest
// and fills them from the returned references and the bike's data.

#include "content/bike/BuiltBike.h"

namespace dg {

class Scene;
class Node;
class BikeSpec;
class BikeCatalog;
class RiderCatalog;
class RiderLooks;

class BikeModelBuilder {
 public:
  struct Riders {
    const RiderCatalog& catalog;
    const RiderLooks& looks;
  };

  static BuiltBike build(Scene& scene, Node* parent, const BikeSpec& bikeData,
                         const BikeCatalog& catalog, const Riders* riders);

  static constexpr float kChassisWidth = 0.16f;
};

}  // namespace dg
