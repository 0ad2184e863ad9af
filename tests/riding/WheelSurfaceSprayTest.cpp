/*
 * Checks which of the three wheel sprays run as the rear wheel's sensor meets tagged surfaces.
 * Most tests call the sensor's enter, stay and exit handlers directly, after setting the bike's
 * speed and forcing the sprays into a known state; two others let the simulation step, over a real
 * volume or with a surface map. The speed limit is 15 and the mode must be free ride. Since the
 * sensor keeps count of the pieces it is on, the order of enter and exit calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "RidingFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "riding/BikeControl.h"
#include "riding/WheelColisionDetector.h"
#include "riding/WheelSurfaceMap.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

// Which of the three sprays run: Mud, BrownDirt, DefaultSmoke.
struct Sprays {
  bool mud, brownDirt, defaultSmoke;
  bool operator==(const Sprays&) const = default;
};

// Lets gtest print a failed comparison as named flags instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Sprays& s) {
  return out << "{mud " << s.mud << ", brownDirt " << s.brownDirt << ", defaultSmoke "
             << s.defaultSmoke << "}";
}

class WheelSurfaceSprayTest : public RidingFixture {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so detector() is not dereferenced
  // when the bike has no sensor.
  void SetUp() override {
    Constants::Current_Mode = ModeNumber::FreeRide;
    build();
    settle();
    detector_ = bike().object().getComponentInChildren<WheelColisionDetector>();
    ASSERT_NE(detector_, nullptr) << "the player bike carries the rear wheel's sensor";
  }

  WheelColisionDetector& detector() { return *detector_; }

  // On: shown and emitting; anything else counts as off (and must be both hidden and silent).
  static bool on(const ParticleEffect& spray) {
    const bool shown = spray.object().activeSelf();
    EXPECT_EQ(shown, spray.isEmitting()) << spray.object().name() << " half switched";
    return shown && spray.isEmitting();
  }
  Sprays sprays() { return {on(*bike().Mud), on(*bike().BrownDirt), on(*bike().DefaultSmoke)}; }
  void setAll(bool running) {
    for (ParticleEffect* spray : {&*bike().Mud, &*bike().BrownDirt, &*bike().DefaultSmoke}) {
      // The object and its emission are switched together, because on() reports a failure when the
      // two disagree.
      spray->object().setActive(running);
      running ? spray->play() : spray->stop();
    }
  }

 private:
  WheelColisionDetector* detector_ = nullptr;
};

const Sprays kAllOff{false, false, false};
const Sprays kAllOn{true, true, true};

struct SurfaceRow {
  std::string_view tag;
  Sprays row;
};
// The five rows at speed: three tags run one spray each, while the common tag and the player's tag
// run none, so meeting either must also stop what was running.
const SurfaceRow kTable[] = {
    {Constants::MudTag, {true, false, false}},     {Constants::MuddyTag, {false, true, false}},
    {Constants::GroundTag, {false, false, true}},  {Constants::CommonTag, {false, false, false}},
    {Constants::PlayerTag, {false, false, false}},
};

TEST_F(WheelSurfaceSprayTest, EnteringOrStayingOnASurfaceAboveFifteenAppliesItsRow) {
  bike().speed = 15.5f;
  for (const SurfaceRow& surface : kTable) {
    // The local variable hides the fixture's method of the same name, hence this->. No volume is
    // left between rows, so each new surface must override the ones still entered.
    Collider& volume = this->volume(std::string(surface.tag), std::string(surface.tag));
    // Starting from off proves the row's spray is switched on; starting from on proves the others
    // are switched off.
    for (bool startOn : {false, true}) {
      setAll(startOn);
      detector().onTriggerEnter(volume);
      EXPECT_EQ(sprays(), surface.row) << "entering " << surface.tag << ", sprays on " << startOn;
      setAll(startOn);
      detector().onTriggerStay(volume);
      EXPECT_EQ(sprays(), surface.row) << "inside " << surface.tag << ", sprays on " << startOn;
    }
  }
}

TEST_F(WheelSurfaceSprayTest, AtExactlyFifteenNothingChangesAndBelowItAllStop) {
  Collider& ground = volume(std::string(Constants::GroundTag));
  for (const Sprays& before : {kAllOn, kAllOff}) {
    // One flag stands for all three, as both starting states are uniform.
    setAll(before.mud);
    // Both limits are strict: above 15 a row is applied, below it a stay stops the sprays, and 15
    // itself does neither. The value is exact in a float, so this really is the boundary.
    bike().speed = 15.0f;
    detector().onTriggerEnter(ground);
    EXPECT_EQ(sprays(), before) << "entering at 15";
    detector().onTriggerStay(ground);
    EXPECT_EQ(sprays(), before) << "inside at 15";
  }
  setAll(true);
  bike().speed = 14.9f;
  detector().onTriggerEnter(ground);
  EXPECT_EQ(sprays(), kAllOn) << "entering slowly switches nothing";
  detector().onTriggerStay(ground);
  EXPECT_EQ(sprays(), kAllOff) << "staying slowly switches all three off";
}

TEST_F(WheelSurfaceSprayTest, LeavingASurfaceSwitchesOffItsOwnSprayAtAnySpeed) {
  // Each row is what remains of three running sprays: the one false is the surface's own spray,
  // and the common tag has none to lose.
  const SurfaceRow leaving[] = {
      {Constants::MudTag, {false, true, true}},
      {Constants::MuddyTag, {true, false, true}},
      {Constants::GroundTag, {true, true, false}},
      {Constants::CommonTag, {true, true, true}},
  };
  // One speed lies below the limit of 15 and one above it. The volumes were not entered first, so
  // an exit alone is enough to switch the spray off.
  for (float speed : {0.0f, 40.0f}) {
    bike().speed = speed;
    for (const SurfaceRow& surface : leaving) {
      Collider& volume = this->volume(std::string(surface.tag));
      setAll(true);
      detector().onTriggerExit(volume);
      EXPECT_EQ(sprays(), surface.row) << "leaving " << surface.tag << " at " << speed;
    }
  }
}

// A long road comes in pieces that meet: across a seam the wheel is on the road all along.
TEST_F(WheelSurfaceSprayTest, ASurfaceIsLeftWithTheLastOfItsPieces) {
  Collider& first = volume(std::string(Constants::GroundTag), "RoadPiece0");
  Collider& second = volume(std::string(Constants::GroundTag), "RoadPiece1");
  Collider& pool = volume(std::string(Constants::MudTag), "Pool");
  bike().speed = 30.0f;
  setAll(false);
  detector().onTriggerEnter(first);
  // Two pieces of the same tag are now held, so leaving the first brings the count to one and the
  // smoke must go on.
  detector().onTriggerEnter(second);
  detector().onTriggerExit(first);
  EXPECT_EQ(sprays(), (Sprays{false, false, true})) << "still on the second piece";
  // An exit with another tag must not use up the ground piece that is still held.
  detector().onTriggerExit(pool);
  EXPECT_EQ(sprays(), (Sprays{false, false, true})) << "a pool never entered is no road";
  detector().onTriggerExit(second);
  EXPECT_EQ(sprays(), kAllOff);
  // No ground piece is held any more. A further exit must still stop the smoke, and it leaves the
  // other two sprays alone.
  setAll(true);
  detector().onTriggerExit(second);
  EXPECT_EQ(sprays(), (Sprays{true, true, false})) << "leaving again still switches it off";
}

TEST_F(WheelSurfaceSprayTest, OutsideFreeRideTheSensorSwitchesNothing) {
  Collider& mud = volume(std::string(Constants::MudTag));
  bike().speed = 30.0f;
  for (int mode : {ModeNumber::Race, ModeNumber::KnockOut, ModeNumber::Stunt, ModeNumber::PVP}) {
    Constants::Current_Mode = mode;
    // In free ride at 30 the mud row would be {true, false, false}, which differs from both
    // starting states, so any switching shows.
    for (const Sprays& before : {kAllOn, kAllOff}) {
      setAll(before.mud);
      detector().onTriggerEnter(mud);
      detector().onTriggerStay(mud);
      EXPECT_EQ(sprays(), before) << "mode " << mode;
      detector().onTriggerExit(mud);
      EXPECT_EQ(sprays(), before) << "mode " << mode;
    }
  }
}

// The solid ground is under every surface; only the volumes laid on it are surfaces.
TEST_F(WheelSurfaceSprayTest, SolidGroundIsNoSurface) {
  Collider& solid = volume(std::string(Constants::GroundTag));
  // Same tag as a road, but not a trigger. Were it counted, the stay would stop two of the three
  // sprays and the exit the third.
  solid.setTrigger(false);
  bike().speed = 30.0f;
  setAll(true);
  detector().onTriggerStay(solid);
  detector().onTriggerExit(solid);
  EXPECT_EQ(sprays(), kAllOn);
}

// Ridden for real: the wheel's ball meets a thin volume on the ground, the smoke runs over
// it and stops once the wheel has left it.
TEST_F(WheelSurfaceSprayTest, RidingAcrossADirtRoadVolumeSmokesOnlyOnIt) {
  SceneObject& road = scene().createObject("DirtRoad");
  road.setTag(std::string(Constants::GroundTag));
  // Centred on 18 and 20 long, the volume spans z 8 to 28. The checks use below 6, 12 to 24 and
  // past 40, leaving a margin because the sensor is on the rear wheel and not at the bike's
  // origin.
  road.node().setPosition({0.0f, 0.0f, 18.0f});
  road.addComponent<BoxCollider>(Vec3{6.0f, 0.2f, 20.0f}).setTrigger(true);
  setAll(false);
  bike().accelFwd = 1.0f;
  launch(40.0f);
  bool smokedOnRoad = false;
  // At most 400 steps of 0.02 s, or 8 s, so a bike that gets stuck ends in the assertion below
  // instead of an endless loop.
  for (int step = 0; step < 400 && bike().node().position().z < 40.0f; ++step) {
    runFor(0.02f);
    const float z = bike().node().position().z;
    // Seeing smoke at one step inside the window is enough, so the results are gathered with or.
    if (z > 12.0f && z < 24.0f) smokedOnRoad |= on(*bike().DefaultSmoke);
    if (z < 6.0f) {
      EXPECT_FALSE(on(*bike().DefaultSmoke)) << "before the road, at " << z;
    }
  }
  ASSERT_GT(bike().node().position().z, 40.0f) << "the bike got across";
  EXPECT_GT(bike().speed, 15.0f);
  EXPECT_TRUE(smokedOnRoad);
  EXPECT_EQ(sprays(), kAllOff) << "past the road";
}

// A map that answers one surface wherever the wheel is.
class OneSurfaceMap : public WheelSurfaceMap {
 public:
  // An empty tag means the wheel touches no surface. The view does not own its text, so what it
  // points to must outlive the step.
  std::string_view tag;
  std::string_view surfaceTouching(const Vec3&, float) const override { return tag; }
};

// Each physics step the scene's map is asked, and its answers are entered, stayed on and
// left as volumes are: they count with the volumes' pieces, and only in free ride.
TEST_F(WheelSurfaceSprayTest, TheMapsAnswersAreFeltLikeVolumes) {
  OneSurfaceMap& map = scene().createObject("Roads").addComponent<OneSurfaceMap>();
  Collider& piece = volume(std::string(Constants::GroundTag), "RoadPiece");
  // Throttle and launch keep the bike above 15, without which the sensor would not apply the rows.
  bike().accelFwd = 1.0f;
  launch(40.0f);
  auto step = [&](std::string_view tag) {
    map.tag = tag;
    runFor(0.02f);
    return sprays();
  };
  setAll(false);
  EXPECT_EQ(step(Constants::GroundTag), (Sprays{false, false, true})) << "onto dirt";
  // Clearing the sprays between two equal answers shows that staying on a surface applies its row
  // again, rather than leaving it as it was.
  setAll(false);
  EXPECT_EQ(step(Constants::GroundTag), (Sprays{false, false, true})) << "on dirt";
  EXPECT_EQ(step(Constants::MuddyTag), (Sprays{false, true, false})) << "dirt to muddy";
  EXPECT_EQ(step({}), kAllOff) << "off the road";
  step(Constants::GroundTag);
  // The map's dirt and this piece now count together, so when the map answers nothing one piece of
  // dirt still holds the smoke.
  detector().onTriggerEnter(piece);
  EXPECT_EQ(step({}), (Sprays{false, false, true})) << "still on a piece of dirt";
  detector().onTriggerExit(piece);
  EXPECT_EQ(sprays(), kAllOff);
  Constants::Current_Mode = ModeNumber::Race;
  EXPECT_EQ(step(Constants::GroundTag), kAllOff) << "outside free ride";
  Constants::Current_Mode = ModeNumber::FreeRide;
  EXPECT_TRUE(detector().getComponent<SphereCollider>()->enabled())
      << "the ball still meets the other triggers the wheel passes";
  // Smoke is running again before the coin is met, so its being switched off can be seen.
  step(Constants::GroundTag);
  Collider& coin = volume("Coin", "Pickup");
  detector().onTriggerEnter(coin);
  EXPECT_EQ(sprays(), kAllOff) << "any other trigger switches the sprays off";
}

}  // namespace
}  // namespace dg::testing
