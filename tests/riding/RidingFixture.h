#pragma once
// A flat, untagged ground and one player bike of the game data, built and assembled as the
// level scene does and released as a ride start releases it, at the origin facing +Z. Helpers put
// it in motion, hold the throttle and make tagged trigger volumes.

#include <string>

#include "content/data/BikeSpec.h"
#include "state/PlayerBikes_Class.h"
#include "support/GameFixture.h"

namespace dg {
class GameData;
class BikeAnimation;
class BikeControl;
class Collider;
class Rigidbody;
}  // namespace dg

namespace dg::testing {

class RidingFixture : public GameFixture {
 protected:
  RidingFixture();

  BikeControl& bike() { return *record_.BikeControllerScript_REF; }
  Rigidbody& body() { return *record_.RigidbodyPlayer_REF; }
  BikeAnimation& rider();
  PlayerBikes_Class& record() { return record_; }

  // Builds ground and bike (call once, after setting Constants for the case); the first bike
  // of the game data unless a case changes its tuning.
  void build(const BikeSpec& bikeData = firstBike());
  static const GameData& data();
  static BikeSpec firstBike();
  // Lets the suspension settle after the build.
  void settle() { runFor(1.0f); }
  // Gives the bike a forward speed (the game's unit) at once.
  void launch(float gameSpeed);
  // A trigger volume with this tag and name (not touching the bike).
  Collider& volume(const std::string& tag, const std::string& name = "Volume");

 private:
  PlayerBikes_Class record_;
};

}  // namespace dg::testing
