#include "launch/HeadlessCampaign.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "content/data/GameData.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessGame.h"
#include "launch/HeadlessRide.h"
#include "launch/ProfileSnapshot.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "riding/autopilot/AutopilotRide.h"
#include "riding/autopilot/RideRecorder.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr int kTriesPerLevel = 3;
// Frames a scene change may take (a background load through the loading scene).
constexpr int kSceneChangeFrames = 3000;

enum class Outcome { Completed, Stopped, Broken };

// Presses a shown button of the result panel by its label.
bool press(Engine& engine, const char* label) {
  SceneObject* object = engine.scenes().activeScene().find(std::string(label) + "Button");
  Button* button = object ? object->getComponent<Button>() : nullptr;
  if (!button || !button->accepts()) return false;
  // As a click on the screen does, inside a frame: a scene it asks for is then switched in at
  // the frame's end, not while the button, which goes with the old scene, is still handling it.
  SceneManager& scenes = engine.scenes();
  scenes.setInFrame(true);
  button->click();
  scenes.setInFrame(false);
  return true;
}

// Steps until the level scene has been loaded again after a button asked for it (through
// the loading scene, so the old level scene is gone before the new one is built, and a new
// manager may well sit where the old one was: the scene's load is what tells).
bool awaitNewLevelScene(Engine& engine) {
  const std::string level = Constants::sceneName(Constants::GamePlayScene);
  bool loaded = false;
  const uint64_t listener = engine.scenes().sceneLoaded.add(
      [&](const std::string& name) { loaded = loaded || name == level; });
  HeadlessDriver driver(engine);
  for (int frame = 0; frame < kSceneChangeFrames && !(loaded && GameManager::Instance); ++frame) {
    driver.step();
  }
  engine.scenes().sceneLoaded.remove(listener);
  return loaded && GameManager::Instance;
}

class Campaign {
 public:
  Campaign(Engine& engine, int mode, std::ostream& out) : engine_(engine), mode_(mode), out_(out) {}

  Outcome run(int firstLevel) {
    ride_ = std::make_unique<HeadlessRide>(engine_);
    if (!ride_->load(mode_, firstLevel)) return Outcome::Broken;
    for (;;) {
      const RideReport report = rideOnce();
      if (report.ended == RideEnd::SetUpFailed) return Outcome::Broken;
      if (report.result && report.result->won) {
        tries_ = 0;
        if (!press(engine_, "NEXT")) return Outcome::Completed;
      } else if (tries_ >= kTriesPerLevel) {
        say("stopped", report.level);
        return Outcome::Stopped;
      } else if (!tryAgain(report)) {
        say("no retry button", report.level);
        return Outcome::Broken;
      }
      if (!awaitNewLevelScene(engine_)) return Outcome::Broken;
      ride_ = std::make_unique<HeadlessRide>(engine_);
      ride_->attach(mode_);
    }
  }

 private:
  // A lost ride is tried again with its result panel's RETRY; one that never ended (the bike
  // stuck somewhere) is restarted from the pause panel, as a player would.
  bool tryAgain(const RideReport& report) {
    if (report.result) return press(engine_, "RETRY");
    return press(engine_, "Pause") && press(engine_, "RESTART");
  }

  RideReport rideOnce() {
    const ProfileSnapshot before = ProfileSnapshot::of(*PlayerPrefsManager_Script::_Instance);
    AutopilotRide& pilot =
        AutopilotRide::ride(engine_.scenes().activeScene(), RunController::ofSceneOrThrow());
    ride_->playerRides = true;
    ride_->skipIntroductions = true;
    RideReport report = ride_->run();
    if (pilot.recorder) {
      report.playerRide = RideReport::PlayerRide{pilot.recorder->crashes, pilot.recorder->respawns,
                                                 pilot.recorder->maxSpeed};
    }
    ride_->runResults(report, before);
    ++tries_;
    nlohmann::json line = nlohmann::json::parse(rideReportJson(report));
    line["try"] = tries_;
    out_ << line.dump() << '\n';
    return report;
  }

  void say(const char* what, int level) {
    out_ << nlohmann::json{{"campaign", what}, {"mode", mode_}, {"level", level}, {"tries", tries_}}
                .dump()
         << '\n';
  }

  Engine& engine_;
  int mode_;
  std::ostream& out_;
  std::unique_ptr<HeadlessRide> ride_;
  int tries_ = 0;
};

}  // namespace

int runHeadlessCampaign(const LaunchOptions& options, std::ostream& out) {
  const std::unique_ptr<Engine> engine = startHeadlessGame(options);
  if (!engine) return 1;
  const int mode = *options.campaign;
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  const int levels = static_cast<int>(GameData::load().levelsForMode(mode).size());
  const int first = std::max(1, profile.GetLevelsUnlocked_Func(mode));
  Outcome outcome = Outcome::Completed;
  if (first <= levels) {
    outcome = Campaign(*engine, mode, out).run(first);
  } else {
    out << nlohmann::json{{"campaign", "every level already won"}, {"mode", mode}}.dump() << '\n';
  }
  out << ProfileSnapshot::of(profile).json().dump() << '\n';
  switch (outcome) {
    case Outcome::Completed:
      return 0;
    case Outcome::Stopped:
      return 3;
    case Outcome::Broken:
      return 1;
  }
  return 1;
}

}  // namespace dg
