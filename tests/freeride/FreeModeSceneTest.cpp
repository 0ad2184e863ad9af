/*
 * Loads the real free-ride scene into a headless engine and plays it with simulated frames, keys,
 * touches and mouse presses, then inspects the live objects. The fixture holds the engine, the
 * captured log and a pointer to the scene's FreeModeHandler, through which the tests reach the
 * pickups, bikes, cameras and weather. Tests that ride first run 1.7 s, which covers the set-up
 * and the arrival of the skip button, and then click that button to end the introduction. Bike
 * swaps, respawns and pauses only make sense after that set-up has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/BootScene.h"
#include "content/data/DataDirectory.h"
#include "content/freeride/OpenMapBuilder.h"
#include "content/hud/MapColours.h"
#include "content/hud/OpenMapMarkers.h"
#include "content/hud/RidingInputRelay.h"
#include "freeride/FreeModeHandler.h"
#include "freeride/FreeRideBikeStyle.h"
#include "freeride/FreemodeManager.h"
#include "freeride/freemodeondisable.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessFreeRide.h"
#include "launch/HeadlessGame.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "riding/BikeControl.h"
#include "riding/BikeController.h"
#include "riding/JumpStyles.h"
#include "riding/MobileInput.h"
#include "riding/camSwitcher.h"
#include "riding/controlHub.h"
#include "state/Constants.h"
#include "support/FreshRideState.h"
#include "support/TouchBikeApproach.h"

namespace dg {
namespace {

// The game's own free-ride scene, loaded as the mode screen loads it, with the log kept.
class FreeModeSceneTest : public ::testing::Test {
 protected:
  // The data directory has to be known before the engine starts, and the handler can only be
  // fetched after the load, because the scene creates it. The handler stays owned by the scene, so
  // the pointer is good only while that scene is loaded.
  void SetUp() override {
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
    LaunchOptions options;
    options.profileDir = state.profileDir().string();
    engine = startHeadlessGame(options);
    ASSERT_TRUE(engine);
    // Installed before the load so that messages from the scene's start are kept too. Each line is
    // copied into a string, since the view need not outlive the call.
    engine->log().setSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(HeadlessFreeRide(*engine).load());
    handler = FreeModeHandler::Instance.get();
    ASSERT_TRUE(handler);
  }
  // The engine must go first, by hand: members are destroyed in reverse order, so lines would
  // otherwise be gone while the engine, whose log sink writes into it, was still shutting down.
  void TearDown() override { engine.reset(); }

  void runFor(float seconds) { HeadlessDriver(*engine).runFor(seconds); }
  bool logged(const std::string& text) const {
    for (const std::string& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The player presses and lets go of P, a frame each.
  void pressPauseKey() {
    // The frame after the release lets the game see the key up, so the next call counts as a new
    // press and not as one long hold.
    engine->input().setKey(Key::P, true);
    HeadlessDriver(*engine).step();
    engine->input().setKey(Key::P, false);
    HeadlessDriver(*engine).step();
  }
  // Needs both the visible panel and the stopped clock. An ad break stops the clock too, so the
  // time scale alone could not tell the two apart.
  bool paused() const {
    SceneObject* panel = engine->scenes().activeScene().find("Pause_Panel");
    return panel && panel->activeInHierarchy() && engine->time().timeScale() == 0.0f;
  }
  FreemodeManager& manager() const { return *handler->FreeModeManager; }
  freemodeondisable& root() const { return *handler->Free_Mode->getComponent<freemodeondisable>(); }

  // Declared before the engine and so destroyed after it: the profile directory outlasts its user.
  testing::FreshRideState state;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> lines;
  FreeModeHandler* handler = nullptr;
};

TEST_F(FreeModeSceneTest, TheMapIsAKilometreAcrossAndEveryPickupPlaceSitsOnTheGround) {
  EXPECT_GE(handler->MapHalfSize * 2.0f, 1000.0f);
  EXPECT_GE(handler->RespawnPositions.size(), 4u);
  ASSERT_EQ(manager().ParentDiamondPosers.size(), 16u);
  EXPECT_EQ(manager().Picksups.size(), 23u);
  runFor(0.1f);  // the colliders join the physics world
  PhysicsWorld& physics = engine->scenes().activeScene().system<PhysicsWorld>();
  for (const Ref<Node>& layout : manager().ParentDiamondPosers) {
    ASSERT_GE(layout->childCount(), 6) << layout->object().name();
    for (int c = 0; c < layout->childCount(); ++c) {
      const Vec3 at = layout->child(c).position();
      RaycastHit hit;
      // The ray starts 20 m above the pickup and is 40 m long, so it finds ground up to 20 m below
      // as well. Starting that high, it also meets a collider hanging over the pickup, and the
      // height then comes out wrong and fails the check.
      ASSERT_TRUE(physics.raycast(at + Vec3(0, 20, 0), Vec3::down(), hit, 40.0f))
          << layout->object().name() << " pickup " << c;
      EXPECT_NEAR(at.y - hit.point.y, OpenMapBuilder::kPickupHeight, 0.35f)
          << layout->object().name() << " pickup " << c << " is not just above the ground";
    }
  }
}

// The set-up at 0.5 s starts the introduction: skip button at 1 s, bike back at 19 s, the
// ride's view and clock at 26 s of it.
TEST_F(FreeModeSceneTest, TheIntroductionHidesTheBikeAndStartsTheClockAtItsEnd) {
  // 1.7 s on the scene's clock is 1.2 s into the introduction, just past the skip button's
  // arrival. The two later runs reach 19.2 s and 26.2 s of it, each 0.2 s after the step being
  // checked.
  runFor(1.7f);
  ASSERT_TRUE(manager().isActiveAndEnabled()) << "set up after half a second";
  EXPECT_TRUE(root().CutScene->activeSelf());
  EXPECT_FALSE(BikeControl::Instance->PlayerBike->activeSelf());
  EXPECT_TRUE(root().SkipBtn->activeSelf());
  runFor(18.0f);
  EXPECT_TRUE(BikeControl::Instance->PlayerBike->activeSelf()) << "shown again at 19 s";
  EXPECT_FALSE(manager().CanShowTime);
  runFor(7.0f);
  EXPECT_TRUE(manager().CanShowTime);
  EXPECT_FALSE(root().CutScene->activeSelf());
  EXPECT_TRUE(handler->Camera_SwitcherScript->BikeMainCam->object().activeSelf());
}

TEST_F(FreeModeSceneTest, SkippingStartsTheClockAtOnceAndTheIntroductionsLaterStepsDoNotRun) {
  runFor(1.7f);
  Button& skip = *root().SkipBtn->getComponent<Button>();
  // Asks first whether the button takes input at this moment, so that a failure below points at
  // the skip itself and not at a button that was not ready.
  ASSERT_TRUE(skip.accepts());
  skip.click();
  EXPECT_TRUE(manager().CanShowTime);
  EXPECT_FALSE(root().CutScene->activeSelf());
  EXPECT_TRUE(BikeControl::Instance->PlayerBike->activeSelf());
  // Carries the scene to 21.2 s after the set-up, past the 19 s at which the introduction would
  // have shown the bike again. A step left running would have acted by now.
  runFor(20.0f);
  EXPECT_TRUE(BikeControl::Instance->PlayerBike->activeSelf());
  EXPECT_FALSE(root().CutScene->activeSelf());
  // The clock counts from the click, not from the scene's load, which would give 21.7.
  EXPECT_NEAR(manager().GameTime, 20.0f, 0.1f);
}

TEST_F(FreeModeSceneTest, LeavingBeforeTheFirstBreakLogsTheSummaryWithTheTwoMinuteBucket) {
  // Leaves while the introduction is still running, so nothing has been collected and no ad
  // watched: the zeros in the expected log lines.
  runFor(5.0f);
  // Read before the scene changes, so the expected text has the number in force during the ride.
  const std::string ui = std::to_string(Constants::UINumber);
  // Loading another scene is what ends the ride and brings out the summary. The handler must not
  // be used after this.
  ASSERT_TRUE(engine->scenes().loadScene(std::string(kBootSceneName)));
  EXPECT_TRUE(logged("TotalFreemode_Gems_Acquired0_With_UI_" + ui));
  EXPECT_TRUE(logged("TotalFreemode_GameTime_2Mins_With_UI_" + ui));
  EXPECT_TRUE(logged("Total_AdsWatched0_With_UI_" + ui));
}

TEST_F(FreeModeSceneTest, ABikeThatLeavesTheMapIsPutDownAtARespawnPoint) {
  runFor(1.2f);
  Node& bike = *handler->currentBike().PlayerBike_Transform;
  // 50 m beyond the edge on one axis is enough to count as off the map.
  bike.setPosition({handler->MapHalfSize + 50.0f, 10.0f, 0.0f});
  runFor(0.1f);
  bool atRespawn = false;
  for (const Ref<Node>& point : handler->RespawnPositions)
    atRespawn = atRespawn || distance(point->position(), bike.position()) < 1.0f;
  EXPECT_TRUE(atRespawn);
}

// The key pauses as the on-screen button does: the ride under way, not its intro nor an ad
// break, which has stopped the game already.
TEST_F(FreeModeSceneTest, ThePauseKeyPausesTheRideButNotItsIntroductionOrAnAdBreak) {
  runFor(1.7f);
  pressPauseKey();
  EXPECT_FALSE(paused()) << "during the introduction";
  root().SkipBtn->getComponent<Button>()->click();
  pressPauseKey();
  EXPECT_TRUE(paused()) << "riding";
  pressPauseKey();
  EXPECT_FALSE(paused()) << "the key again goes on riding";
  EXPECT_EQ(engine->time().timeScale(), 1.0f);

  // Moves the due time of the next break to now, which spares the test the two minutes of waiting.
  manager().FreeMode_AdTime = engine->time().timeSinceLevelLoad();
  runFor(0.1f);
  ASSERT_TRUE(manager().showadsbool) << "the ad break begins";
  pressPauseKey();
  EXPECT_FALSE(paused()) << "during an ad break";
}

// The second bike style, ridden headless from the keys: B swaps to the touch-input bike where
// the profile's bike stands, the throttle key rides it up the road (over the spiral ramp in
// its way) and B swaps back.
TEST_F(FreeModeSceneTest, KeyBSwapsToTheTouchBikeWhichRidesTheRoadAndBack) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  ASSERT_TRUE(handler->BikeStyle);
  FreeRideBikeStyle& style = *handler->BikeStyle;
  PlayerBikes_Class& profileBike = handler->currentBike();
  const Vec3 start = profileBike.PlayerBike_Transform->position();
  // Holds the key for one frame and lets it go for one, so that a press of B swaps exactly once.
  auto press = [&](Key key) {
    engine->input().setKey(key, true);
    HeadlessDriver(*engine).step();
    engine->input().setKey(key, false);
    HeadlessDriver(*engine).step();
  };
  press(Key::B);
  ASSERT_TRUE(style.touchBikeRidden());
  Node& touch = style.touchBikeNode();
  EXPECT_TRUE(touch.object().activeInHierarchy());
  EXPECT_FALSE(profileBike.Player_Bike->activeSelf());
  // The swap must leave the rider where he was, so the touch bike has to stand within a metre of
  // the spot the other bike was left on.
  EXPECT_LT(distance(touch.position(), start), 1.0f);
  EXPECT_EQ(handler->Camera_SwitcherScript->cameraTarget.get(), &touch);

  BikeController& bike = *touch.object().getComponent<BikeController>();
  engine->input().setKey(Key::W, true);
  // Gathered over the whole run, because a flag that was up for only some frames would be missed
  // by a look at the end.
  bool spiral = false, crashed = false;
  for (int frame = 0; frame < 400; ++frame) {
    HeadlessDriver(*engine).step();
    spiral = spiral || bike.spiraljumpbool;
    crashed = crashed || bike.crashed;
  }
  engine->input().setKey(Key::W, false);
  EXPECT_GT(distance(touch.position(), start), 50.0f);
  EXPECT_TRUE(spiral) << "the spiral ramp on the road took the bike";
  EXPECT_FALSE(crashed);
  const Vec3 cam = handler->Camera_SwitcherScript->BikeMainCam->node().position();
  EXPECT_LT(distance(cam, touch.position()), 6.0f) << "the chase camera follows it";

  // Copied before the swap back, while the touch bike is still the one ridden. The profile's bike
  // is then expected here, with 2 m of slack for the movement during the two frames of the key
  // press.
  const Vec3 swappedAt = touch.position();
  press(Key::B);
  EXPECT_FALSE(style.touchBikeRidden());
  EXPECT_FALSE(touch.object().activeSelf());
  EXPECT_TRUE(profileBike.Player_Bike->activeSelf());
  EXPECT_LT(distance(profileBike.PlayerBike_Transform->position(), swappedAt), 2.0f);
}

TEST_F(FreeModeSceneTest, TheTouchBikeIsPutDownAtARespawnPointOffTheMapOrWhenAskedFor) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  // Swaps by direct call instead of the key; the result has to be true, and the pointer is tested
  // first because it is dereferenced right after.
  ASSERT_TRUE(handler->BikeStyle && handler->BikeStyle->SwapBikeStyle());
  Node& touch = handler->BikeStyle->touchBikeNode();
  // Reads the bike's position anew on each call, so the same check serves both respawns.
  auto atRespawn = [&] {
    for (const Ref<Node>& point : handler->RespawnPositions) {
      if (distance(point->position(), touch.position()) < 1.0f) return true;
    }
    return false;
  };
  touch.setPosition({handler->MapHalfSize + 50.0f, 10.0f, 0.0f});
  runFor(0.1f);
  EXPECT_TRUE(atRespawn());
  // High up but well inside the map's edges, so it is the request and not the edge check that
  // brings the bike back. No frame runs before the check: ResetBike has to move the bike within
  // the call.
  touch.setPosition({10.0f, 200.0f, 10.0f});
  handler->ResetBike();
  EXPECT_TRUE(atRespawn()) << "the respawn button";
  EXPECT_FALSE(handler->currentBike().Player_Bike->activeSelf()) << "the other bike stays away";
}

TEST_F(FreeModeSceneTest, OnATouchScreenTheRidingButtonsDriveTheTouchBike) {
  // Set before the set-up runs, so the scene comes up as on a phone. The mouse test below turns it
  // on only after the swap.
  engine->input().setTouchScreen(true);
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  ASSERT_TRUE(handler->BikeStyle && handler->BikeStyle->SwapBikeStyle());
  Node& touch = handler->BikeStyle->touchBikeNode();
  const Vec3 start = touch.position();
  RidingInputRelay& relay = *engine->scenes().activeScene().findObjectOfType<RidingInputRelay>();
  // Pressed once and held until the matching release; the relay is not fed again during the three
  // seconds.
  relay.press(RidingAction::Throttle, RidingInputRelay::Source::Button);
  runFor(3.0f);
  EXPECT_FLOAT_EQ(touch.object().getComponent<controlHub>()->Vertical, MobileInput::kThrottle);
  EXPECT_GT(distance(touch.position(), start), 5.0f);
  relay.release(RidingAction::Throttle, RidingInputRelay::Source::Button);
  // The release reaches the hub on the next frame, not at the call.
  HeadlessDriver(*engine).step();
  EXPECT_EQ(touch.object().getComponent<controlHub>()->Vertical, 0.0f);
}

// The riding buttons shown on the desktop (the game told to show them, or a first touch after
// the swap): a press of the mouse on them drives the touch bike as a finger does, and the keys
// take it back.
TEST_F(FreeModeSceneTest, TheMouseOnTheRidingButtonsDrivesTheTouchBikeAndTheKeysTakeItBack) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  ASSERT_TRUE(handler->BikeStyle && handler->BikeStyle->SwapBikeStyle());
  Input& in = engine->input();
  in.setTouchScreen(true);
  // Gives the riding buttons a frame to appear before their places are measured.
  HeadlessDriver(*engine).step();
  Scene& scene = engine->scenes().activeScene();
  const RidingInputRelay& relay = *scene.findObjectOfType<RidingInputRelay>();
  const Canvas& canvas = *relay.object().getComponent<Canvas>();
  // Turns a button's centre from canvas units into screen pixels, which the mouse position needs.
  // With a scale factor of 1.5, a centre at (200, 100) becomes (300, 150).
  auto centreOf = [&](const char* name) {
    const Application& app = engine->application();
    const Vec2 screen(static_cast<float>(app.screenWidth()),
                      static_cast<float>(app.screenHeight()));
    const Rect r = scene.find(name)->getComponent<RectTransform>()->canvasRect(canvas.size(screen));
    return r.center() * canvas.scaleFactor(screen);
  };
  Node& touch = handler->BikeStyle->touchBikeNode();
  const controlHub& hub = *touch.object().getComponent<controlHub>();
  const Vec3 start = touch.position();

  // The pointer is placed before the button goes down, so the press begins on the throttle and not
  // wherever the mouse was.
  in.setMousePosition(centreOf("ThrottleButton"));
  in.setMouseButton(0, true);
  runFor(2.0f);
  EXPECT_FLOAT_EQ(hub.Vertical, MobileInput::kThrottle) << "held while the mouse is down";
  EXPECT_GT(distance(touch.position(), start), 5.0f);
  in.setMouseButton(0, false);
  HeadlessDriver(*engine).step();
  EXPECT_EQ(hub.Vertical, 0.0f);
  in.setMousePosition(centreOf("LeftButton"));
  in.setMouseButton(0, true);
  // Steering moves gradually towards its end value, unlike the throttle, so it gets half a second
  // to reach -1 and as long again to return to 0.
  runFor(0.5f);
  EXPECT_FLOAT_EQ(hub.Horizontal, -1.0f) << "the steering eased in";
  in.setMouseButton(0, false);
  runFor(0.5f);
  EXPECT_FLOAT_EQ(hub.Horizontal, 0.0f);

  in.setKey(Key::W, true);
  // Left Control goes with W to get the full value of 1, where the on-screen throttle gives
  // MobileInput::kThrottle.
  in.setKey(Key::LeftControl, true);
  runFor(0.2f);
  EXPECT_FLOAT_EQ(hub.Vertical, 1.0f) << "the keyboard's full throttle";
  in.setKey(Key::W, false);
  in.setKey(Key::LeftControl, false);
  HeadlessDriver(*engine).step();
  EXPECT_EQ(hub.Vertical, 0.0f);
}

// The roll zones floating over two of the jumps, end to end: the touch bike ridden at each on
// the throttle key flies off the jump into the zone, which rolls it 70 degrees to a side while
// it flies, and is ready for the next bike five seconds after the roll.
TEST_F(FreeModeSceneTest, TheTouchBikeFlyingOffAJumpIsRolledByTheZoneAboveIt) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  ASSERT_TRUE(handler->BikeStyle && handler->BikeStyle->SwapBikeStyle());
  Scene& scene = engine->scenes().activeScene();
  Node& touch = handler->BikeStyle->touchBikeNode();
  const BikeController& bike = *touch.object().getComponent<BikeController>();
  // The numbers of jumps and zones do not run in step: RollZone_1 hangs over Jump_2. The pairs
  // therefore have to be spelled out.
  const struct {
    const char* jump;
    const char* zone;
  } stunts[] = {{"Jump_0", "RollZone_0"}, {"Jump_2", "RollZone_1"}};
  for (const auto& stunt : stunts) {
    SCOPED_TRACE(stunt.zone);
    const Node& jump = testing::putTouchBikeBeforeJump(*handler, stunt.jump, 60.0f);
    const Node& zoneNode = scene.find(stunt.zone)->node();
    const Vec3 across = zoneNode.position() - jump.position();
    // Only the sideways offset counts; the height difference is left out because the zone is meant
    // to float.
    EXPECT_LT(std::hypot(across.x, across.z), 1.0f) << "the zone floats over the jump";
    const JumpStyles& zone = *zoneNode.object().getComponent<JumpStyles>();

    engine->input().setKey(Key::W, true);
    bool enteredFlying = false;
    // Stops on the frame in which the zone takes the bike, so enteredFlying keeps the state of the
    // front wheel from that very frame. The limit of 500 frames ends the loop if the bike never
    // arrives.
    for (int frame = 0; frame < 500 && !zone.inalready; ++frame) {
      HeadlessDriver(*engine).step();
      enteredFlying = bike.isFrontWheelInAir;
    }
    ASSERT_TRUE(zone.inalready) << "the bike never reached the zone";
    EXPECT_TRUE(enteredFlying) << "entered off the jump, in the air";
    EXPECT_GT(touch.position().y, jump.position().y + 1.5f);
    float rolled = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
      HeadlessDriver(*engine).step();
      // Euler angles may be reported as 290 for a roll of -70; deltaAngle brings that back to -70
      // and fabs to 70, so a roll to either side counts. The maximum is kept because the bike may
      // already be coming upright again by the last frame.
      rolled = std::max(rolled, std::fabs(math::deltaAngle(0.0f, touch.eulerAngles().z)));
    }
    EXPECT_NEAR(rolled, 70.0f, 3.0f);
    // The throttle is let go here so that the next stunt starts with a press of its own.
    engine->input().setKey(Key::W, false);
    // Together with the 40 frames above this is still inside the five seconds; the further 1.5 s
    // then takes it past them.
    runFor(4.0f);
    EXPECT_TRUE(zone.inalready) << "busy until five seconds after the roll";
    runFor(1.5f);
    EXPECT_FALSE(zone.inalready) << "re-armed";
  }
}

// The headless free ride's line tells which bike was ridden at the end and how far on each;
// a respawn's jump across the map is not counted as ridden.
TEST_F(FreeModeSceneTest, TheRideReportsTheMetresRiddenOnEachBikeStyle) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  const FreeRideBikeStyle& style = *handler->BikeStyle;
  const Node& profileBike = *handler->currentBike().PlayerBike_Transform;
  const Vec3 start = profileBike.position();
  engine->input().setKey(Key::W, true);
  runFor(3.0f);
  engine->input().setKey(Key::W, false);
  const float ridden = distance(profileBike.position(), start);
  // Makes sure the bike really moved, as the check that follows allows a tenth of the distance and
  // would mean little near zero.
  ASSERT_GT(ridden, 10.0f);
  // Metres are added up along the path while ridden is the straight line between its ends, so they
  // agree only on a straight road. For 40 m the slack is 4 m.
  EXPECT_NEAR(style.profileBikeMetres(), ridden, ridden * 0.1f) << "up a straight road";
  ASSERT_TRUE(handler->BikeStyle->SwapBikeStyle());
  // Kept to be compared exactly later: once the bike is put away, its count may not change at all.
  const float profileMetres = style.profileBikeMetres();
  Node& touch = handler->BikeStyle->touchBikeNode();
  // If this leap and the trip back to a respawn point were counted, the total would be far above
  // the one metre allowed below.
  touch.setPosition({handler->MapHalfSize + 50.0f, 10.0f, 0.0f});
  runFor(0.1f);
  EXPECT_LT(style.touchBikeMetres(), 1.0f) << "put down at a respawn point, not ridden there";
  engine->input().setKey(Key::W, true);
  runFor(2.0f);
  engine->input().setKey(Key::W, false);
  EXPECT_EQ(style.profileBikeMetres(), profileMetres) << "put away";

  const FreeRideReport report =
      HeadlessFreeRide(*engine).run(static_cast<float>(engine->time().timeSinceLevelLoad()) + 0.1f);
  const nlohmann::json line = nlohmann::json::parse(freeRideReportJson(report));
  EXPECT_EQ(line["bikeStyles"]["ridingAtEnd"], "touchBike");
  EXPECT_NEAR(line["bikeStyles"]["profileBikeMetres"].get<float>(), profileMetres, 0.01f);
  EXPECT_GT(line["bikeStyles"]["touchBikeMetres"].get<float>(), 5.0f);
}

// The touch bike throws the tyre dust of the weather the ride drew for the map.
TEST_F(FreeModeSceneTest, TheTouchBikeThrowsTheDustOfTheRidesWeather) {
  // Neither the skip nor a swap is needed: the dust has to be chosen by the set-up, before the
  // touch bike is first ridden.
  runFor(1.7f);
  const Environment_Class& e = handler->Environment;
  const BikeController& bike = *handler->BikeStyle->touchBike;
  // The weather is worked out from the texture the road wears and not from the handler's weather
  // name, which gives an independent check. If no texture matches, drawn stays null and the assert
  // stops the test before it is used.
  const TexturePtr road = e.EnvironmentRoad_Mat->mainTexture;
  const std::vector<Particles_Tire_Class>* drawn = nullptr;
  if (road == e.GreenRoad_Tex) drawn = &bike.Tire_GrassParticles_Setup;
  if (road == e.DesertRoad_Tex) drawn = &bike.Tire_DessertParticles_Setup;
  if (road == e.SnowRoad_Tex) drawn = &bike.Tire_SnowParticles_Setup;
  ASSERT_NE(drawn, nullptr) << "the road wears one of the weathers";
  // The sizes must agree before the loop, which indexes both lists with the same k; an empty list
  // would let the loop pass without checking anything.
  ASSERT_EQ(bike.Current_Tire_Particle.size(), drawn->size());
  ASSERT_FALSE(drawn->empty());
  for (size_t k = 0; k < drawn->size(); ++k)
    EXPECT_EQ(bike.Current_Tire_Particle[k].Particle_Color, (*drawn)[k].Particle_Color);
}

// The profile's bike throws the ground of the map's weather from its roads, and the mini-map
// wears the weather's colours, those of a race's map: first for the weather the ride drew, then
// for each weather in turn.
TEST_F(FreeModeSceneTest, TheBikesDustAndTheMiniMapFollowTheRidesWeather) {
  runFor(1.7f);
  const Environment_Class& e = handler->Environment;
  const TexturePtr road = e.EnvironmentRoad_Mat->mainTexture;
  EXPECT_EQ(handler->Weather, road == e.DesertRoad_Tex ? "Desert"
                              : road == e.SnowRoad_Tex ? "Snow"
                                                       : "Green");
  const ParticleEffect& smoke = *handler->currentBike().BikeControllerScript_REF->DefaultSmoke;
  const Camera& map = *engine->scenes().activeScene().find("MiniMapCamera")->getComponent<Camera>();
  SceneObject& picture = *engine->scenes().activeScene().find("MiniMapPicture");
  const Material& roads = *picture.node().child(0).object().getComponent<MeshRenderer>()->material;
  // A copy, unlike smoke, which is a live reference: it keeps the first colour for comparison
  // after the weather is changed below.
  const Color drawnSmoke = smoke.startColor;

  // The tests compare colour channels instead of exact values. A dust of (0.7, 0.5, 0.4) passes as
  // desert, since red leads blue by 0.3 and green is above blue; an even grey of 0.6 passes as
  // green but not as snow.
  struct Case {
    const char* weather;
    bool (*looksRight)(const Color&);
  };
  const Case cases[] = {
      {"Green", [](const Color& c) { return std::fabs(c.r - c.b) < 0.05f && c.r < 0.8f; }},
      {"Desert", [](const Color& c) { return c.r > c.b + 0.2f && c.g > c.b; }},
      {"Snow", [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }},
  };
  for (const Case& c : cases) {
    if (c.weather != handler->Weather) continue;
    EXPECT_TRUE(c.looksRight(drawnSmoke)) << "the drawn weather " << c.weather;
  }
  for (const Case& c : cases) {
    // Written straight into the handler during the ride: the dust and the map have to notice the
    // change by themselves within a few frames.
    handler->Weather = c.weather;
    runFor(0.05f);
    EXPECT_TRUE(c.looksRight(smoke.startColor)) << c.weather << " dust";
    EXPECT_NEAR(smoke.startColor.a, drawnSmoke.a, 1e-6f) << "smoke stays as thin";
    const MapColours colours = MapColours::of(weatherFromName(c.weather));
    EXPECT_EQ(map.backgroundColor, colours.ground) << c.weather;
    EXPECT_EQ(roads.color, colours.road) << c.weather;
  }
}

// A free ride has no race start: the riding keys and buttons work from the end of its
// introduction.
TEST_F(FreeModeSceneTest, TheProfileBikeRidesFromTheKeysOnceTheIntroductionIsOver) {
  runFor(1.7f);
  Node& bike = *handler->currentBike().PlayerBike_Transform;
  // Pressed during the introduction and not let go until the test ends, so the same hold that
  // moved nothing before the skip has to drive the bike after it.
  engine->input().setKey(Key::W, true);
  const Vec3 during = bike.position();
  runFor(1.0f);
  EXPECT_LT(distance(during, bike.position()), 2.0f) << "held during the introduction";
  root().SkipBtn->getComponent<Button>()->click();
  const Vec3 start = bike.position();
  runFor(3.0f);
  EXPECT_GT(distance(start, bike.position()), 10.0f);
}

// The map follows the rider with its arrow and marks each pickup in play; a pickup taken
// leaves the map.
TEST_F(FreeModeSceneTest, TheMiniMapMarksTheRiderAndThePickupsInPlay) {
  runFor(1.7f);
  root().SkipBtn->getComponent<Button>()->click();
  runFor(1.0f);
  SceneObject& mapCamera = *engine->scenes().activeScene().find("MiniMapCamera");
  const Camera& camera = *mapCamera.getComponent<Camera>();
  ASSERT_TRUE(camera.isActiveAndEnabled());
  const SceneObject* marks = mapCamera.getComponent<OpenMapMarkers>()->markers();
  ASSERT_NE(marks, nullptr);
  ASSERT_TRUE(marks->activeInHierarchy());
  EXPECT_TRUE(camera.seesLayer(marks->layer()));
  // The marks have a layer of their own that the map's camera draws and the riding camera leaves
  // out; otherwise the big symbols would hang in the rider's view.
  EXPECT_FALSE(handler->Camera_SwitcherScript->BikeMainCam->seesLayer(marks->layer()));
  // Checks depth only: a mark has to lie below the camera, between its near and far planes, or it
  // would be clipped from the picture. It does not tell whether the mark is within the sides of
  // the map.
  auto insideView = [&](const Node& mark) {
    const float below = camera.node().position().y - mark.position().y;
    return below > camera.nearClipPlane && below < camera.farClipPlane;
  };

  const Node& bike = *handler->currentBike().PlayerBike_Transform;
  const Node* player = nullptr;
  std::vector<const Node*> pickupMarks;
  for (Node* child : marks->node().children()) {
    if (child->object().name() == "PlayerMarker") player = child;
    // Collected in child order, which the checks below rely on: mark i stands for
    // manager().Picksups[i].
    if (child->object().name() == "PickupMarker") pickupMarks.push_back(child);
  }
  ASSERT_NE(player, nullptr);
  const Node& rider = *player;
  ASSERT_TRUE(rider.object().activeSelf());
  EXPECT_NEAR(rider.position().x, bike.position().x, 0.01f);
  EXPECT_NEAR(rider.position().z, bike.position().z, 0.01f);
  EXPECT_TRUE(insideView(rider));
  // Flattened to the ground plane and brought back to length one, because the bike may pitch while
  // the arrow stays level. The limit of 0.9999 allows less than one degree between them.
  const Vec3 heading = Vec3(bike.forward().x, 0.0f, bike.forward().z).normalized();
  EXPECT_GT(dot(rider.forward(), heading), 0.9999f) << "the arrow points where the bike heads";

  ASSERT_EQ(pickupMarks.size(), manager().Picksups.size());
  auto meshOf = [](const Node& mark) {
    return mark.object().getComponent<MeshRenderer>()->mesh->name;
  };
  EXPECT_EQ(meshOf(*pickupMarks[FreemodeManager::kDiamond]), "MiniMapDiamond");
  EXPECT_EQ(meshOf(*pickupMarks[0]), "MiniMapCoin");
  int inPlay = 0;
  for (size_t i = 0; i < pickupMarks.size(); ++i) {
    const bool active = manager().pickupActive(static_cast<int>(i));
    EXPECT_EQ(pickupMarks[i]->object().activeSelf(), active) << "pickup " << i;
    // A pickup out of play only needs its mark hidden; where a hidden mark lies does not matter.
    if (!active) continue;
    ++inPlay;
    const Vec3 at = manager().Picksups[i]->position();
    EXPECT_NEAR(pickupMarks[i]->position().x, at.x, 0.01f) << "pickup " << i;
    EXPECT_NEAR(pickupMarks[i]->position().z, at.z, 0.01f) << "pickup " << i;
    EXPECT_TRUE(insideView(*pickupMarks[i])) << "pickup " << i;
  }
  // Guards the loop above, which would also pass with no pickup in play and so no position
  // checked.
  ASSERT_GE(inPlay, 6) << "a layout in play";

  // The bike takes coin 0: the pickup hides itself, then reports.
  manager().Picksups[0]->object().setActive(false);
  manager().DeactivePickup(0);
  runFor(0.1f);
  EXPECT_FALSE(pickupMarks[0]->object().activeSelf()) << "a coin taken leaves the map";
  // Taking a coin may hide only its own mark.
  EXPECT_TRUE(pickupMarks[FreemodeManager::kDiamond]->object().activeSelf());
}

}  // namespace
}  // namespace dg
