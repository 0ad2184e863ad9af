#pragma once
// A flat, untagged ground and one player bike made by the assembly on the minimal model,
// standing on its wheels at the origin facing +Z. Helpers put it in motion, hold the
// throttle and make tagged trigger volumes.

#include <string>

#include "content/data/BikeSpec.h"
#include "state/PlayerBikes_Class.h"
#include "support/GameFixture.h"

namespace dg {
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

  // Builds ground and bike (call once, after setting Constants for the case).
  void build(const BikeSpec& spec = {});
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
