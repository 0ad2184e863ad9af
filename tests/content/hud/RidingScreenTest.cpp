// The riding screen through a race: the countdown, the panel and its views shown from GO to
// the end, the speedometer, the mini-map picture, the engine heard by the rider, the pause
// keys, and R.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "RidingScreenFixture.h"
#include "content/hud/MiniMapPicture.h"
#include "content/hud/Speedometer.h"
#include "content/level/LevelCameras.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/StartFinishScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg {
namespace {

using testing::RidingScreenFixture;

class RidingScreen : public RidingScreenFixture {
 protected:
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
  // Stricter than shown(): the camera component must be enabled as well as its object active. A
  // camera can be shown and still draw nothing, which is its state before GO.
  bool drawing(const std::string& camera) {
    return object(camera).getComponent<Camera>()->isActiveAndEnabled();
  }
  float timeScale() { return engine().time().timeScale(); }
  // Down for one frame and up for the next, so a second call counts as a new press and not as a
  // key still held.
  void pressKey(Key key) {
    engine().input().setKey(key, true);
    step();
    engine().input().setKey(key, false);
    step();
  }
  // The gamepad is connected first and stays connected afterwards; the button goes down and up
  // over two frames like a key.
  void pressStart() {
    Input& input = engine().input();
    input.setGamepadConnected(true);
    input.setGamepadButton(GamepadButton::Start, true);
    step();
    input.setGamepadButton(GamepadButton::Start, false);
    step();
  }
};

// The count's pictures show one at a time, each with its own spoken word, and the bikes go
// 0.6 s after GO (a knockout ride, after the first day's introduction of track 1).
TEST_F(RidingScreen, TheCountdownShowsThreeTwoOneAndGoEachWithItsWord) {
  ASSERT_TRUE(load(3, 1, false));
  const SceneObject& holder = object("123GO");
  const AudioSource& voice = *holder.getComponent<AudioSource>();
  std::vector<std::string> seen;
  std::vector<AudioClipPtr> heard;
  double goAt = -1.0;
  const bool went = stepUntil(
      [&] {
        for (Node* picture : holder.node().children()) {
          const std::string& name = picture->object().name();
          // A picture stays up for many frames, so it is recorded only when it differs from the
          // last one. Two pictures up together for several frames would add repeats and fail the
          // comparison with the four names.
          if (picture->object().activeInHierarchy() && (seen.empty() || seen.back() != name)) {
            seen.push_back(name);
            // Read in the frame the picture appears, so each entry pairs with the same entry in
            // seen.
            heard.push_back(voice.clip);
            if (name == "Go") goAt = engine().time().realtimePrecise();
          }
        }
        // The manager is checked first because the condition also runs before the instance is
        // known to exist.
        return PositionManager::Instance && PositionManager::Instance->GameGo_Bool;
      },
      60.0f);
  ASSERT_TRUE(went);
  EXPECT_EQ(seen, (std::vector<std::string>{"Three", "Two", "One", "Go"}));
  std::vector<AudioClipPtr> words;
  for (const DeferredClipPtr& word : GamePlayLoadingGo::Instance->GameStart321GO_Clips) {
    words.push_back(word->get());
  }
  EXPECT_EQ(heard, words) << "each word made in time for its step";
  for (const AudioClipPtr& word : heard) EXPECT_TRUE(word && !word->samples.empty());
  // The tolerance of 0.03 s leaves room for a frame of 0.02 s, since both moments are only noticed
  // on a step.
  EXPECT_NEAR(engine().time().realtimePrecise() - goAt, 0.6, 0.03) << "released after GO";
  step(60);
  // activeSelf looks at each picture's own switch, so hiding just the parent would not pass.
  for (Node* picture : holder.node().children()) EXPECT_FALSE(picture->object().activeSelf());
}

TEST_F(RidingScreen, ThePanelAndItsViewsShowFromGoUntilTheRideEnds) {
  ASSERT_TRUE(load(2, 1, false));
  ASSERT_TRUE(stepUntil([&] { return shown("MiniMapCamera"); }, 5.0f))
      << "the set-up shows the map camera";
  EXPECT_FALSE(shown("GamePlay_Panel"));
  // The camera's object is already active here, so it must be the camera component that is off.
  EXPECT_FALSE(drawing("MiniMapCamera")) << "nothing to see before GO";
  EXPECT_FALSE(drawing("BackCamera"));
  ASSERT_TRUE(ride().runToGo());
  step();
  EXPECT_TRUE(shown("GamePlay_Panel"));
  EXPECT_TRUE(drawing("MiniMapCamera"));
  EXPECT_TRUE(drawing("BackCamera"));

  // Ends the ride directly through the controller, without having to ride into hurdles.
  GamePlayUI_Controller::instance->hurdleKnockedOut();
  step();
  EXPECT_FALSE(shown("GamePlay_Panel")) << "a knock-out ends the riding screen";
  EXPECT_FALSE(drawing("MiniMapCamera"));
  EXPECT_FALSE(drawing("BackCamera"));
}

TEST_F(RidingScreen, TheSpeedometerFollowsTheBike) {
  ASSERT_TRUE(load());
  engine().input().setKey(Key::UpArrow, true);
  // With the key held, 120 frames give 2.4 s of throttle.
  step(120);
  const BikeControl& bike = this->bike();
  // Without a real deflection the angle check below would also pass for a needle that never moved.
  ASSERT_GT(bike.NeedleAngle, 30.0f);
  const Node& needle = object("Needle").node();
  const float turned = needle.localEulerAngles().z;
  // Euler angles may come back as 320 rather than -40, so the sum is wrapped: with a NeedleAngle
  // of 40, 320 + 40 + 360 is 720, which leaves 0.
  EXPECT_NEAR(std::fmod(turned + bike.NeedleAngle + 360.0f, 360.0f), 0.0f, 0.01f)
      << "turned by -NeedleAngle";
  const Text& speed = *object("Speedometer").getComponent<Speedometer>()->Speedometer_Text;
  // The text must be the rounded speed, not the truncated one: 41.6 reads 42.
  EXPECT_EQ(speed.text, std::to_string(static_cast<int>(std::lround(bike.speed))));
}

TEST_F(RidingScreen, TheMiniMapDrawsItsOwnPictureOfTheRouteWithTheRiders) {
  ASSERT_TRUE(load());
  step(100);
  const MiniMapPicture& map = *object("MiniMapCamera").getComponent<MiniMapPicture>();
  ASSERT_NE(map.shownPicture(), nullptr);
  const int layer = LevelCameras::kMiniMapLayer;
  EXPECT_EQ(map.shownPicture()->layer(), layer);
  const Camera& mapCamera = *object("MiniMapCamera").getComponent<Camera>();
  // The layer works both ways: the map camera sees the picture and not layer 0, and the other
  // cameras do not see the picture.
  EXPECT_TRUE(mapCamera.seesLayer(layer));
  EXPECT_FALSE(mapCamera.seesLayer(0)) << "the map camera leaves the world out";
  for (const char* other : {"BikeMainCam", "BackCamera", "GameStartAnimCam", "MainMenuCam"}) {
    EXPECT_FALSE(object(other).getComponent<Camera>()->seesLayer(layer)) << other;
  }
  // The picture lies below the map camera, inside its view.
  const float below = mapCamera.node().position().y - map.shownPicture()->node().position().y;
  // The camera's height above the picture must lie between its clip planes, or the picture would
  // be cut away; 2 units are kept spare at the far plane.
  EXPECT_GT(below, mapCamera.nearClipPlane);
  EXPECT_LT(below, mapCamera.farClipPlane - 2.0f);

  const GameManager& manager = *GameManager::Instance;
  const Vec3 bike = manager.Player_Bikes_OBJ[static_cast<size_t>(manager.Player_Bike_Index)]
                        .PlayerBike_Transform->position();
  const Vec3 marker = object("PlayerMarker").node().position();
  // Only x and z are compared, as the marker's height belongs to the picture and not to the bike.
  EXPECT_NEAR(marker.x, bike.x, 0.01f);
  EXPECT_NEAR(marker.z, bike.z, 0.01f);
  const Node& bikeNode = *manager.Player_Bikes_OBJ[static_cast<size_t>(manager.Player_Bike_Index)]
                              .PlayerBike_Transform;
  // The heading is flattened to the ground, so a bike pitched up or down on a slope still gives
  // the direction a flat arrow should have.
  const Vec3 heading = Vec3(bikeNode.forward().x, 0.0f, bikeNode.forward().z).normalized();
  const Vec3 arrow = object("PlayerMarker").node().forward();
  EXPECT_NEAR(arrow.y, 0.0f, 1e-4f) << "the arrow lies flat";
  // For unit vectors a dot product of 0.9999 is an angle of about 0.8 degrees.
  EXPECT_GT(dot(arrow, heading), 0.9999f) << "the arrow points where the bike heads";
  int riders = 0;
  for (Node* child : map.shownPicture()->node().children()) {
    // Markers that are switched off are not counted.
    if (child->object().name() == "RiderMarker" && child->object().activeSelf()) ++riders;
  }
  EXPECT_EQ(riders, manager.LevelManager->CurrentLevel_OBJ.AiCount)
      << "one marker per computer rider";
}

// A stunt course has no computer riders and no track to ride them on. Set up in the scene
// after a race (whose track and riders are put away), it leaves the navigation mesh as the
// race left it and has no "no walkable surface" to report.
TEST_F(RidingScreen, AStuntRideAfterARaceSaysNothingOfTheNavigationMesh) {
  ASSERT_TRUE(load(2, 1));
  step(50);
  GameManager& manager = *GameManager::Instance;
  manager.StopGame();
  // The mode and level are set between stopping the race and the new set-up, so the set-up finds
  // the stunt ride's values and not the race's.
  Constants::Current_Mode = ModeNumber::Stunt;
  Constants::Current_Level = 1;
  manager.SetupGame_Func();
  step(100);
  ASSERT_TRUE(manager.StuntModeEnvironment && manager.StuntModeEnvironment->activeSelf());
  // The lines go back to the load, so the race before the stunt ride must not have logged such a
  // line either.
  for (const std::string& line : logLines())
    EXPECT_EQ(line.find("Navigation mesh"), line.npos) << line;
}

TEST_F(RidingScreen, TheRiderHearsTheEngineRiseWithTheRevs) {
  ASSERT_TRUE(load());
  const BikeControl& bike = this->bike();
  auto voiceOf = [&](const Ref<AudioSource>& source) -> const MixVoice* {
    // Static because the returned pointer points into this snapshot and would dangle if it were
    // local. Each call replaces the snapshot, so a voice must be read before the next one is
    // looked up, as idle is below before high.
    static MixSnapshot mix;
    mix = MixSnapshot::of(engine().scenes());
    for (const MixVoice& v : mix.voices) {
      // Voices are matched by clip, so the first voice playing the same clip is taken.
      if (v.clip == source->clip) return &v;
    }
    return nullptr;
  };
  step(25);
  const MixVoice* idle = voiceOf(bike.bikeSounds.IdleEngine);
  ASSERT_NE(idle, nullptr) << "the engine ticks over at the start";
  // Loudness is judged by both ears together, so the side the sound comes from does not matter.
  EXPECT_GT(idle->gainLeft + idle->gainRight, 1.0f)
      << "heard from by the bike, not from the camera";
  engine().input().setKey(Key::UpArrow, true);
  step(100);
  const MixVoice* high = voiceOf(bike.bikeSounds.HighEngine);
  ASSERT_NE(high, nullptr) << "the engine note of a climbing engine";
  // The bound shows that the note has risen; the next check ties it to the bike's own value, which
  // alone would also pass at a low pitch.
  EXPECT_GT(high->pitch, 1.3f);
  EXPECT_FLOAT_EQ(high->pitch, bike.Pitch) << "the note's pitch is the bike's";
  EXPECT_GT(high->gainLeft + high->gainRight, 0.8f);
}

// P and the controller's start button each pause the race and resume it, as the screen's
// buttons do; the back key shows the quit panel, paused or not, and changes nothing else.
TEST_F(RidingScreen, PAndTheStartButtonPauseAndResumeTheRace) {
  ASSERT_TRUE(load());
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  for (const Case& c :
       {Case{"P", [&] { pressKey(Key::P); }}, Case{"start", [&] { pressStart(); }}}) {
    // The first press pauses and the second resumes, so each case leaves the race running for the
    // next one.
    c.press();
    EXPECT_TRUE(shown("Pause_Panel")) << c.name;
    EXPECT_FALSE(shown("GamePlay_Panel")) << c.name;
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << c.name;
    c.press();
    EXPECT_FALSE(shown("Pause_Panel")) << c.name;
    EXPECT_TRUE(shown("GamePlay_Panel")) << c.name;
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << c.name;
  }
  pressKey(Key::Escape);
  EXPECT_TRUE(shown("ExitPanel"));
  EXPECT_FALSE(shown("Pause_Panel"));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  // Closed by hand, so that the check for the panel after the second Escape cannot pass on the
  // first one's panel.
  object("ExitPanel").setActive(false);
  pressKey(Key::P);
  pressKey(Key::Escape);
  EXPECT_TRUE(shown("ExitPanel"));
  EXPECT_TRUE(shown("Pause_Panel")) << "still paused under the quit panel";
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
}

// The countdown runs in real time, so a pause there would reach GO under the pause panel;
// after the finish the results own the screen.
TEST_F(RidingScreen, ThePauseKeyWaitsForGoAndIsDoneAtTheFinish) {
  ASSERT_TRUE(load());             // the first day's ride
  // The second load starts a new engine on the same profile, so the first day is already behind
  // this ride.
  ASSERT_TRUE(load(3, 1, false));  // a knockout ride counts down at once
  // Taken after the second load, because objects of the first engine are gone by then.
  Node& count = object("123GO").node();
  // Waits for a picture of the count, so that P is pressed during the countdown and not before it.
  ASSERT_TRUE(stepUntil([&] { return count.child(0).object().activeSelf(); }, 5.0f));
  pressKey(Key::P);
  EXPECT_FALSE(shown("Pause_Panel"));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  ASSERT_TRUE(stepUntil([&] { return PositionManager::Instance->GameGo_Bool; }, 10.0f));
  // Announces the finish directly instead of riding the laps.
  StartFinishScript::GameComplete_Event.invoke();
  step();
  pressKey(Key::P);
  EXPECT_FALSE(shown("Pause_Panel"));
  // A pause would have set the scale to 0; the exact speed after the finish is left open.
  EXPECT_GT(timeScale(), 0.0f);
}

TEST_F(RidingScreen, RRidesTheLevelAgain) {
  ASSERT_TRUE(load());
  // Kept only to compare addresses and not to be read through, since the old scene's manager may
  // be destroyed by the reload.
  const GameManager* first = GameManager::Instance.get();
  engine().input().setKey(Key::R, true);
  step();
  engine().input().setKey(Key::R, false);
  step();
  ASSERT_NE(GameManager::Instance.get(), nullptr);
  EXPECT_NE(GameManager::Instance.get(), first) << "a new level scene";
  const std::set<std::string> services = {"PlayerPrefsManager", "RemoteValues",
                                          "AnalyticsInitialization", "AdsManager"};
  // Objects in the persistent scene outlive a scene change, so anything left over from the old
  // ride would show up among these roots.
  for (const SceneObject* kept : engine().scenes().persistentScene().rootObjects()) {
    EXPECT_TRUE(services.contains(kept->name()))
        << "nothing of the old scene survives but the boot scene's services: " << kept->name();
  }
  // Goes to GO without calling load, so the scene tested is the one that R made.
  HeadlessRide again(engine());
  ASSERT_TRUE(again.runToGo());
  step();
  ASSERT_TRUE(camSwitcher::instance) << "the new scene's camera rig follows";
  // Compares identity, as an instance still set to the old scene's rig would pass the check above.
  EXPECT_EQ(&camSwitcher::instance->object(), &object("CameraRig"));
  engine().input().setKey(Key::UpArrow, true);
  step();
  EXPECT_EQ(bike().accelFwd, 1.0f) << "the controls work in the new ride";
}

}  // namespace
}  // namespace dg
