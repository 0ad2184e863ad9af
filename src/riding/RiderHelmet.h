#pragma once
// Setting the chosen helmet straight on a player bike's riders: the helmet the profile has
// for its current rider, under both riders' helmet holders, turned to (-90, 0, 0), with the
// holders themselves back at their rest pose. The rider behaviour does it on respawn and the
// button relay shortly after the ride starts.

namespace dg {

class RiderHelmet {
 public:
  // Sets the helmet straight on bike record `bikeIndex` of the scene's run controller;
  // nothing without a run controller.
  static void straighten(int bikeIndex);
};

}  // namespace dg
